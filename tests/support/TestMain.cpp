#include "tests/support/TestRun.h"

#include <QGuiApplication>

// The layers below the window draw on images, write PDF and EMF files and lay out text, which needs a
// GUI application, but no widgets.
int main(int argc, char** argv) {
    using namespace vantrel;
    useOffscreenPlatformByDefault();
    QGuiApplication app(argc, argv);
    return runAllTests(argc, argv);
}
