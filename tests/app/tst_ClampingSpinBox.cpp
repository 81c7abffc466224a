// Numbers typed into the windows' number fields in German and French: a point and a comma both stand for
// the decimal separator of a length, a grouping separator is never taken, and what is out of range is
// clamped when the edit ends.
#include "app/ClampingSpinBox.h"
#include "app/label/LabelDesigner.h"
#include "datalist/DataListModel.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/LanguageScope.h"

#include <QAbstractSpinBox>
#include <QPointer>
#include <QTabWidget>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {

namespace {

struct Typed {
    const char* text;
    double decimal; // what a field with decimals holds after it
    int whole;      // what a whole-number field holds: its separators were refused
};

constexpr Typed kTyped[] = {{"0.33", 0.33, 33}, {"0,33", 0.33, 33}, {"1.000", 1.0, 1000}};

struct FieldsCase {
    const char* name;
    // A shown window and the widget whose number fields are checked.
    std::function<std::unique_ptr<QWidget>(DataListModel&)> make;
    const char* root;
};

std::unique_ptr<QWidget> designerWith(DataListModel& list, const char* addAction, int tab) {
    BarcodeSettings settings;
    auto designer = std::make_unique<LabelDesigner>(nullptr, list, 0, settings);
    designer->findChild<QAction*>(QStringLiteral("newAction"))->trigger();
    designer->findChild<QAction*>(QString::fromLatin1(addAction))->trigger();
    designer->findChild<QTabWidget*>(QStringLiteral("designerTabs"))->setCurrentIndex(tab);
    return designer;
}

const FieldsCase kFields[] = {
    {"MainWindow",
     [](DataListModel&) {
         auto window = std::make_unique<MainWindow>();
         auto* symbology = window->findChild<QComboBox*>(QStringLiteral("symbologyBox"));
         const int qr = symbology->findText(QStringLiteral("QR Code (ISO 18004)"));
         symbology->setCurrentIndex(qr);
         emit symbology->activated(qr);
         return window;
     },
     "barcodePanel"},
    {"LabelBarcode", [](DataListModel& list) { return designerWith(list, "addBarcodeAction", 0); },
     "labelDesigner"},
    {"LabelText", [](DataListModel& list) { return designerWith(list, "addTextAction", 0); },
     "labelDesigner"},
    {"LabelBox", [](DataListModel& list) { return designerWith(list, "addBoxAction", 0); }, "labelDesigner"},
    {"LabelSheet", [](DataListModel& list) { return designerWith(list, "addBoxAction", 1); },
     "labelDesigner"},
};

void PrintTo(const FieldsCase& test, std::ostream* out) {
    *out << test.name;
}

class TypedNumberTest : public ::testing::TestWithParam<std::tuple<const char*, FieldsCase>> {
protected:
    ForgottenSettings m_forgotten;
    DataListModel m_list;
};

double expected(const QDoubleSpinBox& box, double typed) {
    const double scale = std::pow(10.0, box.decimals());
    return std::clamp(std::round(typed * scale) / scale, box.minimum(), box.maximum());
}

} // namespace

TEST_P(TypedNumberTest, APointAndACommaAreDecimalsAndGroupingIsRefused) {
    const auto& [language, test] = GetParam();
    const LanguageScope scope{QLocale(QString::fromLatin1(language))};
    m_list.appendNewCodes({QStringLiteral("A1"), QStringLiteral("B2")});
    const std::unique_ptr<QWidget> window = test.make(m_list);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QWidget* root = window->objectName() == QLatin1String(test.root)
                        ? window.get()
                        : window->findChild<QWidget*>(QString::fromLatin1(test.root));
    ASSERT_NE(root, nullptr) << test.root;
    std::vector<QPointer<QAbstractSpinBox>> fields;
    for (QAbstractSpinBox* field : root->findChildren<QAbstractSpinBox*>())
        if (field->isVisibleTo(root))
            fields.emplace_back(field);
    ASSERT_FALSE(fields.empty());
    for (const Typed& typed : kTyped) {
        for (QAbstractSpinBox* field : fields) {
            if (field == nullptr || !field->isEnabled())
                continue;
            const std::string name = std::string(test.name) + " " + field->objectName().toStdString() + " " +
                                     typed.text + " in " + language;
            EXPECT_TRUE(qobject_cast<ClampingSpinBox*>(field) || qobject_cast<ClampingDoubleSpinBox*>(field))
                << name << " is a " << field->metaObject()->className();
            field->setFocus(Qt::TabFocusReason);
            field->selectAll();
            QTest::keyClicks(field, QString::fromLatin1(typed.text));
            field->clearFocus();
            QCoreApplication::processEvents();
            if (auto* decimal = qobject_cast<QDoubleSpinBox*>(field)) {
                EXPECT_NEAR(decimal->value(), expected(*decimal, typed.decimal), 1e-9)
                    << name << ": " << decimal->text().toStdString();
            } else if (auto* whole = qobject_cast<QSpinBox*>(field)) {
                EXPECT_EQ(whole->value(), std::clamp(typed.whole, whole->minimum(), whole->maximum()))
                    << name << ": " << whole->text().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, TypedNumberTest,
                         ::testing::Combine(::testing::Values("de", "fr", "en"),
                                            ::testing::ValuesIn(kFields)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

} // namespace vantrel
