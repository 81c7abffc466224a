#include "tests/support/TestRun.h"

#include <QApplication>

// Widget tests need an application object for widgets.
int main(int argc, char** argv) {
    using namespace vantrel;
    useOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    return runAllTests(argc, argv);
}
