#pragma once

// Text on labels is laid out in real fonts, which need a QGuiApplication: one per process, made on first
// use, on the offscreen platform unless another is asked for.

#include <QGuiApplication>

namespace vantrel {

inline void ensureFuzzGuiApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication application(argc, argv);
}

} // namespace vantrel
