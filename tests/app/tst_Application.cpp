#include "app/Application.h"
#include "barcode/AppError.h"
#include "export/AtomicFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedPrompts.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace vantrel {

namespace {

// An object whose event handler throws whatever the test gives it.
class Thrower : public QObject {
public:
    std::function<void()> action;
    int handled = 0;

protected:
    bool event(QEvent* event) override {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        action();
        return true;
    }
};

} // namespace

TEST(Application, ShowsAnEscapingExceptionsTextAndGoesOn) {
    ScriptedPrompts prompts;
    Thrower thrower;
    const std::function<void()> throws[] = {
        [] { throw AppError(QStringLiteral("Cannot create file \"/x/y.png\". No such file")); },
        [] { throw std::runtime_error("plain failure"); },
        [] { throw 42; },
    };
    for (const auto& action : throws) {
        thrower.action = action;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::processEvents(); // through the event loop, as a real handler runs
    }
    EXPECT_EQ(thrower.handled, 3) << "the program went on after every exception";
    EXPECT_EQ(prompts.messages, QStringList({QStringLiteral("Cannot create file \"/x/y.png\". No such file"),
                                             QStringLiteral("plain failure"), QString()}));
    EXPECT_EQ(prompts.kinds, std::vector<MessageKind>(3, MessageKind::Error));
}

TEST(Application, WriteBeyondTheFileSizeLimitFailsWithItsReasonInsteadOfKillingTheProgram) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big.bin"));
    QString error;
    {
        const FileSizeLimit limit(4096, false); // the signal as the application object left it
        try {
            writeFileAtomically(file, QByteArray(65536, 'x'));
        } catch (const AppError& raised) {
            error = raised.text();
        }
    }
    EXPECT_TRUE(error.endsWith(QStringLiteral("File too large"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST(Application, WindowTitlesGetNoSuffixFromTheDisplayName) {
    // Qt's platform title rule appends an explicitly set display name to every title that does not end
    // with it ("Add Sequence — Vantrel"). Without one, the display name follows the application name.
    const QString name = QCoreApplication::applicationName();
    EXPECT_EQ(name, QStringLiteral("Vantrel"));
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    const QString displayName = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(displayName, QStringLiteral("probe")) << "no display name set of its own";
}

} // namespace vantrel

// This program brings its own main: the handler under test lives in the application object.
int main(int argc, char** argv) {
    using namespace vantrel;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
