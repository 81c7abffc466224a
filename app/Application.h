#pragma once

#include <QApplication>

#include <functional>

namespace vantrel {

// The application object: an exception that escapes an event handler is shown in an error box with its
// text, and the program goes on.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the text of the exception being handled (AppError, std::exception, or an empty text for
    // anything else) in an error box. Call it only inside a catch block.
    static void showCurrentException();
};

class MainWindow;

// Creates the main window, shows it and runs the event loop until it closes; returns 0. `afterShow`,
// when given, runs once from the loop after the window is shown.
int runMainWindow(Application& application, const std::function<void(MainWindow&)>& afterShow = {});

} // namespace vantrel
