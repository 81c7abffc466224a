#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    using namespace vantrel;
    if (const std::optional<int> status = answerInformationRequest(argc, argv))
        return *status;
    Application application(argc, argv);
    return runMainWindow(application);
}
