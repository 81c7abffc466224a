#include "app/Application.h"

#include "app/MainWindow.h"
#include "app/Prompts.h"
#include "barcode/AppError.h"
#include "translations/Translations.h"

#include <QTimer>

#include <csignal>
#include <exception>
#include <memory>

namespace vantrel {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // No display name of its own: Qt appends one to every window title that does not already end with it.
    setApplicationName(QStringLiteral("Vantrel"));
    // QSettings files its settings under the organisation; without one it reports an access error.
    setOrganizationName(QStringLiteral("Vantrel"));
    setDesktopFileName(QStringLiteral("vantrel"));
    installTranslations();
    // Under a file-size limit a write then fails with EFBIG and its error is shown, instead of the
    // signal killing the program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentException();
        return false;
    }
}

void Application::showCurrentException() {
    QString text;
    try {
        throw;
    } catch (const AppError& error) {
        text = error.text();
    } catch (const std::exception& error) {
        text = QString::fromUtf8(error.what());
    } catch (...) {
    }
    prompts().showMessage(activeWindow(), MessageKind::Error, text, MessageButtons::Ok);
}

int runMainWindow(Application& application, const std::function<void(MainWindow&)>& afterShow) {
    try {
        auto window = std::make_unique<MainWindow>();
        window->show();
        QTimer::singleShot(0, window.get(), [&] {
            window->offerUnsavedDataList();
            if (afterShow)
                afterShow(*window);
        });
        application.exec();
    } catch (...) {
        Application::showCurrentException();
    }
    return 0;
}

} // namespace vantrel
