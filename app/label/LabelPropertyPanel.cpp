#include "app/label/LabelPropertyPanel.h"

#include "app/ClampingSpinBox.h"
#include "app/SymbologyBox.h"
#include "app/label/LabelImageChooser.h"
#include "barcode/PhysicalSize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vantrel {

enum class PropertyEditor {
    Millimetres,
    Module,
    Modules,
    Points,
    Text,
    Font,
    Check,
    Choice,
    Symbology,
    Image
};

struct PropertyChoice {
    const char* text;
    int value;
};

// One field of the panel: which objects have it, its editor, and how it reads and writes the object.
struct PropertyRow {
    const char* key;
    const char* label;
    PropertyEditor editor;
    bool (*appliesTo)(const LabelObject&);
    QVariant (*read)(const LabelObject&);
    void (*write)(LabelObject&, const QVariant&);
    std::vector<PropertyChoice> choices = {};
};

namespace {

template <typename Kind> bool isKind(const LabelObject& object) {
    return std::holds_alternative<Kind>(object.content);
}
bool anyKind(const LabelObject&) {
    return true;
}

template <typename Kind> Kind& as(LabelObject& object) {
    return std::get<Kind>(object.content);
}
template <typename Kind> const Kind& as(const LabelObject& object) {
    return std::get<Kind>(object.content);
}

const std::vector<PropertyRow>& propertyRows() {
    static const std::vector<PropertyRow> rows = {
        {"x", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Left:"), PropertyEditor::Millimetres, anyKind,
         [](const LabelObject& o) { return QVariant(o.rect.x()); },
         [](LabelObject& o, const QVariant& v) { o.rect.moveLeft(v.toDouble()); }},
        {"y", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Top:"), PropertyEditor::Millimetres, anyKind,
         [](const LabelObject& o) { return QVariant(o.rect.y()); },
         [](LabelObject& o, const QVariant& v) { o.rect.moveTop(v.toDouble()); }},
        {"width", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Width:"), PropertyEditor::Millimetres,
         sizedByBox, [](const LabelObject& o) { return QVariant(o.rect.width()); },
         [](LabelObject& o, const QVariant& v) { o.rect.setWidth(v.toDouble()); }},
        {"height", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Height:"), PropertyEditor::Millimetres,
         sizedByBox, [](const LabelObject& o) { return QVariant(o.rect.height()); },
         [](LabelObject& o, const QVariant& v) { o.rect.setHeight(v.toDouble()); }},
        {"symbology", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Symbology:"),
         PropertyEditor::Symbology, isKind<LabelBarcode>,
         [](const LabelObject& o) { return QVariant(as<LabelBarcode>(o).settings.symbology.number()); },
         [](LabelObject& o, const QVariant& v) {
             as<LabelBarcode>(o).settings.symbology = Symbology{v.toInt()};
         }},
        {"data", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Data:"), PropertyEditor::Text,
         isKind<LabelBarcode>, [](const LabelObject& o) { return QVariant(as<LabelBarcode>(o).data); },
         [](LabelObject& o, const QVariant& v) { as<LabelBarcode>(o).data = v.toString(); }},
        {"sizing",
         QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Size from:"),
         PropertyEditor::Choice,
         isKind<LabelBarcode>,
         [](const LabelObject& o) { return QVariant(int(as<LabelBarcode>(o).sizing)); },
         [](LabelObject& o, const QVariant& v) { as<LabelBarcode>(o).sizing = BarcodeSizing(v.toInt()); },
         {{QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Module width"), int(BarcodeSizing::ModuleWidth)},
          {QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Fit to the box"), int(BarcodeSizing::FitBox)}}},
        {"module", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Module width:"), PropertyEditor::Module,
         [](const LabelObject& o) { return isKind<LabelBarcode>(o) && !sizedByBox(o); },
         [](const LabelObject& o) { return QVariant(as<LabelBarcode>(o).settings.moduleMm); },
         [](LabelObject& o, const QVariant& v) { as<LabelBarcode>(o).settings.moduleMm = v.toDouble(); }},
        {"barHeight", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Bar height:"),
         PropertyEditor::Modules, isKind<LabelBarcode>,
         [](const LabelObject& o) { return QVariant(as<LabelBarcode>(o).settings.barHeight); },
         [](LabelObject& o, const QVariant& v) {
             as<LabelBarcode>(o).settings.barHeight = int(v.toDouble());
         }},
        {"showText", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Human-readable text"),
         PropertyEditor::Check, isKind<LabelBarcode>,
         [](const LabelObject& o) { return QVariant(as<LabelBarcode>(o).settings.showText); },
         [](LabelObject& o, const QVariant& v) { as<LabelBarcode>(o).settings.showText = v.toBool(); }},
        {"barcodeRotation",
         QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Rotation:"),
         PropertyEditor::Choice,
         isKind<LabelBarcode>,
         [](const LabelObject& o) { return QVariant(as<LabelBarcode>(o).settings.rotation); },
         [](LabelObject& o, const QVariant& v) { as<LabelBarcode>(o).settings.rotation = v.toInt(); },
         {{"0\u00b0", 0}, {"90\u00b0", 90}, {"180\u00b0", 180}, {"270\u00b0", 270}}},
        {"text", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Text:"), PropertyEditor::Text,
         isKind<LabelText>, [](const LabelObject& o) { return QVariant(as<LabelText>(o).text); },
         [](LabelObject& o, const QVariant& v) { as<LabelText>(o).text = v.toString(); }},
        {"font", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Font:"), PropertyEditor::Font,
         isKind<LabelText>, [](const LabelObject& o) { return QVariant(as<LabelText>(o).fontFamily); },
         [](LabelObject& o, const QVariant& v) { as<LabelText>(o).fontFamily = v.toString(); }},
        {"size", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Size:"), PropertyEditor::Points,
         isKind<LabelText>, [](const LabelObject& o) { return QVariant(as<LabelText>(o).pointSize); },
         [](LabelObject& o, const QVariant& v) { as<LabelText>(o).pointSize = v.toDouble(); }},
        {"bold", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Bold"), PropertyEditor::Check,
         isKind<LabelText>, [](const LabelObject& o) { return QVariant(as<LabelText>(o).bold); },
         [](LabelObject& o, const QVariant& v) { as<LabelText>(o).bold = v.toBool(); }},
        {"italic", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Italic"), PropertyEditor::Check,
         isKind<LabelText>, [](const LabelObject& o) { return QVariant(as<LabelText>(o).italic); },
         [](LabelObject& o, const QVariant& v) { as<LabelText>(o).italic = v.toBool(); }},
        {"alignment",
         QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Alignment:"),
         PropertyEditor::Choice,
         isKind<LabelText>,
         [](const LabelObject& o) { return QVariant(int(as<LabelText>(o).alignment)); },
         [](LabelObject& o, const QVariant& v) { as<LabelText>(o).alignment = TextAlignment(v.toInt()); },
         {{QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Left"), int(TextAlignment::Left)},
          {QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Centre"), int(TextAlignment::Center)},
          {QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Right"), int(TextAlignment::Right)}}},
        {"fit",
         QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Too long:"),
         PropertyEditor::Choice,
         isKind<LabelText>,
         [](const LabelObject& o) { return QVariant(int(as<LabelText>(o).fit)); },
         [](LabelObject& o, const QVariant& v) { as<LabelText>(o).fit = TextFit(v.toInt()); },
         {{QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Shrink to one line"), int(TextFit::Shrink)},
          {QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Wrap"), int(TextFit::Wrap)}}},
        {"rotation",
         QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Rotation:"),
         PropertyEditor::Choice,
         isKind<LabelText>,
         [](const LabelObject& o) { return QVariant(as<LabelText>(o).rotation); },
         [](LabelObject& o, const QVariant& v) { as<LabelText>(o).rotation = v.toInt(); },
         {{"0\u00b0", 0}, {"90\u00b0", 90}, {"180\u00b0", 180}, {"270\u00b0", 270}}},
        {"thickness", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Line thickness:"),
         PropertyEditor::Millimetres, isKind<LabelBox>,
         [](const LabelObject& o) { return QVariant(as<LabelBox>(o).thicknessMm); },
         [](LabelObject& o, const QVariant& v) { as<LabelBox>(o).thicknessMm = v.toDouble(); }},
        {"image", QT_TRANSLATE_NOOP("vantrel::LabelPropertyPanel", "Image:"), PropertyEditor::Image,
         isKind<LabelImage>, [](const LabelObject& o) { return QVariant(as<LabelImage>(o).data); },
         [](LabelObject& o, const QVariant& v) { as<LabelImage>(o).data = v.toByteArray(); }},
    };
    return rows;
}

QString panelText(const char* text) {
    return QCoreApplication::translate("vantrel::LabelPropertyPanel", text);
}

QDoubleSpinBox* numberSpin(double minimum, double maximum, int decimals, double step, const QString& suffix) {
    auto* spin = new ClampingDoubleSpinBox;
    spin->setRange(minimum, maximum);
    spin->setDecimals(decimals);
    spin->setSingleStep(step);
    spin->setSuffix(suffix);
    spin->setKeyboardTracking(false);
    return spin;
}

} // namespace

QDoubleSpinBox* LabelPropertyPanel::numberEditor(PropertyEditor kind) {
    switch (kind) {
    case PropertyEditor::Points:
        return numberSpin(kMinLabelPointSize, kMaxLabelPointSize, 1, 1, tr(" pt"));
    case PropertyEditor::Module:
        return numberSpin(kMinModuleMm, kMaxModuleMm, 3, 0.01, tr(" mm"));
    case PropertyEditor::Modules:
        return numberSpin(BarcodeSettings::kBarHeightRange.min, BarcodeSettings::kBarHeightRange.max, 0, 1,
                          tr(" modules"));
    default:
        return numberSpin(0, 2000, 2, 0.5, tr(" mm"));
    }
}

LabelPropertyPanel::LabelPropertyPanel(QWidget* parent) : QWidget(parent), m_form(new QFormLayout(this)) {
    setObjectName(QStringLiteral("propertyPanel"));
}

LabelPropertyPanel::~LabelPropertyPanel() = default;

void LabelPropertyPanel::showObject(const LabelObject* object) {
    const bool sameKind = m_hasObject && object && object->content.index() == m_object.content.index();
    m_hasObject = object != nullptr;
    if (!object) {
        while (m_form->rowCount() > 0)
            m_form->removeRow(0);
        m_editors.clear();
        return;
    }
    m_object = *object;
    if (!sameKind)
        rebuild(*object);
    refresh();
}

void LabelPropertyPanel::rebuild(const LabelObject& object) {
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    m_editors.clear();
    for (const PropertyRow& row : propertyRows()) {
        if (!row.appliesTo(object))
            continue;
        QWidget* editor = makeEditor(row);
        editor->setObjectName(QString::fromLatin1(row.key) + QStringLiteral("Field"));
        if (row.editor == PropertyEditor::Check)
            m_form->addRow(QString(), editor);
        else
            m_form->addRow(panelText(row.label), editor);
        m_editors.push_back({&row, editor});
    }
}

QWidget* LabelPropertyPanel::makeEditor(const PropertyRow& row) {
    const auto changed = [this, &row](const QVariant& value) { edit(row, value); };
    switch (row.editor) {
    case PropertyEditor::Millimetres:
    case PropertyEditor::Module:
    case PropertyEditor::Modules:
    case PropertyEditor::Points: {
        QDoubleSpinBox* spin = numberEditor(row.editor);
        connect(spin, &QDoubleSpinBox::valueChanged, this, [changed](double value) { changed(value); });
        return spin;
    }
    case PropertyEditor::Text: {
        auto* line = new QLineEdit;
        connect(line, &QLineEdit::textEdited, this, [changed](const QString& text) { changed(text); });
        return line;
    }
    case PropertyEditor::Font: {
        auto* box = new QFontComboBox;
        // Sized by its longest family name, it would push the panel wider than its column.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(12);
        connect(box, &QFontComboBox::currentFontChanged, this,
                [changed](const QFont& font) { changed(font.family()); });
        return box;
    }
    case PropertyEditor::Check: {
        auto* check = new QCheckBox(panelText(row.label));
        connect(check, &QCheckBox::toggled, this, [changed](bool on) { changed(on); });
        return check;
    }
    case PropertyEditor::Choice: {
        auto* box = new QComboBox;
        for (const PropertyChoice& choice : row.choices)
            box->addItem(panelText(choice.text), choice.value);
        connect(box, &QComboBox::activated, this,
                [box, changed](int index) { changed(box->itemData(index)); });
        return box;
    }
    case PropertyEditor::Symbology: {
        auto* box = new SymbologyBox;
        // Every name whole, as in the main window: the panel's scroll area widens to it.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        connect(box, &QComboBox::activated, this, [box, changed](int) {
            if (box->entry())
                changed(box->entry()->symbology.number());
        });
        return box;
    }
    case PropertyEditor::Image: {
        auto* button = new QPushButton(tr("Choose an image (PNG or SVG)..."));
        connect(button, &QPushButton::clicked, this, [this, &row] { chooseImage(row); });
        return button;
    }
    }
    return new QWidget;
}

void LabelPropertyPanel::refresh() {
    const bool refreshing = std::exchange(m_refreshing, true);
    for (const auto& [row, widget] : m_editors) {
        const QVariant value = row->read(m_object);
        if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget))
            spin->setValue(value.toDouble());
        else if (auto* fonts = qobject_cast<QFontComboBox*>(widget))
            fonts->setCurrentFont(QFont(value.toString()));
        else if (auto* symbology = qobject_cast<SymbologyBox*>(widget))
            symbology->selectSymbology(Symbology{value.toInt()});
        else if (auto* choice = qobject_cast<QComboBox*>(widget))
            choice->setCurrentIndex(choice->findData(value));
        else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (line->text() != value.toString())
                line->setText(value.toString());
        } else if (auto* check = qobject_cast<QCheckBox*>(widget))
            check->setChecked(value.toBool());
    }
    m_refreshing = refreshing;
}

void LabelPropertyPanel::edit(const PropertyRow& row, const QVariant& value) {
    if (m_refreshing || !m_hasObject)
        return;
    row.write(m_object, value);
    emit objectEdited(m_object, QString::fromLatin1(row.key));
}

void LabelPropertyPanel::chooseImage(const PropertyRow& row) {
    if (const std::optional<QByteArray> image = askLabelImage(this))
        edit(row, *image);
}

} // namespace vantrel
