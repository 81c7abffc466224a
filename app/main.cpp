#include "Application.h"
#include "CommandLine.h"

int main(int argc, char** argv) {
    if (const std::optional<int> status = answerInformationRequest(argc, argv))
        return *status;
    Application application(argc, argv);
    return runMainWindow(application);
}
