#include "QtPrinters.h"
#include "ScriptedPrompts.h"
#include "uAppError.h"
#include "uApplication.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

// This program brings its own main: the handler under test lives in the application object.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

TEST(Application, ShowsAnEscapingExceptionsTextAndGoesOn) {
    ScriptedPrompts prompts;
    QPushButton button(QStringLiteral("Go"));
    int clicks = 0;
    const std::function<void()> throws[] = {
        [] { throw AppError(QStringLiteral("Cannot create file \"/x/y.png\". No such file")); },
        [] { throw std::runtime_error("plain failure"); },
        [] { throw 42; },
    };
    QObject::connect(&button, &QPushButton::clicked, [&] { throws[clicks++](); });
    button.show();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 3) << "the program went on after every exception";
    EXPECT_EQ(prompts.messages, QStringList({QStringLiteral("Cannot create file \"/x/y.png\". No such file"),
                                             QStringLiteral("plain failure"), QString()}));
    EXPECT_EQ(prompts.kinds, std::vector<MessageKind>(3, MessageKind::Error));
}
