// Starts exactly as the program does and quits once the main window has been painted, so that the
// start-up benchmark times process start to a shown window without a hook in the program itself.
#include "app/Application.h"
#include "app/MainWindow.h"

int main(int argc, char** argv) {
    using namespace vantrel;
    Application application(argc, argv);
    return runMainWindow(application, [&application](MainWindow& window) {
        window.repaint();
        application.quit();
    });
}
