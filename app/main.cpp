/*
 * An information request on the command line ends the program with its status before any
 * application object is created. Otherwise the arguments after the program name are opened in the
 * main window.
 */
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"

int main(int argc, char** argv) {
    using namespace vantrel;
    if (const std::optional<int> status = answerInformationRequest(argc, argv))
        return *status;
    Application application(argc, argv);
    const FilesToOpen files = sortFilesToOpen(QCoreApplication::arguments().mid(1));
    return runMainWindow(application, [&files](MainWindow& window) { window.openFiles(files); });
}
