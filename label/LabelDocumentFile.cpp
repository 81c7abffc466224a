/*
 * Converts label documents to and from JSON. Writing builds the JSON tree straight from the
 * structs. Reading passes each JSON object through a Fields wrapper that removes every key it
 * reads, so that finish() can refuse any key left over; every refusal throws an AppError prefixed
 * with the field's dotted path. The version is checked before anything else, and the sheet, each
 * grid and each object get their own Fields with a nested path. readLabelDocument adds file checks
 * and puts the file name in front of any error; saving passes the finished JSON to
 * writeFileAtomically.
 */
#include "label/LabelDocumentFile.h"

#include "barcode/AppError.h"
#include "barcode/BarcodeSettingFields.h"
#include "export/AtomicFile.h"
#include "label/LabelImageDrawing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <filesystem>
#include <utility>

namespace vantrel {

namespace {

// Each enum value with its JSON name, used both to write the name and to read it back; the first
// entry is also what nameOf falls back to.
constexpr std::array<std::pair<const char*, TextAlignment>, 3> kAlignments = {{
    {"left", TextAlignment::Left},
    {"center", TextAlignment::Center},
    {"right", TextAlignment::Right},
}};
constexpr std::array<std::pair<const char*, TextFit>, 2> kFits = {{
    {"shrink", TextFit::Shrink},
    {"wrap", TextFit::Wrap},
}};
constexpr std::array<std::pair<const char*, BarcodeSizing>, 2> kSizings = {{
    {"module", BarcodeSizing::ModuleWidth},
    {"fit", BarcodeSizing::FitBox},
}};

// Searches the table in order. A value missing from the table gets the first entry's name, so
// writing never fails.
template <typename Enum, std::size_t N>
QString nameOf(const std::array<std::pair<const char*, Enum>, N>& names, Enum value) {
    for (const auto& [name, entry] : names) {
        if (entry == value)
            return QString::fromLatin1(name);
    }
    return QString::fromLatin1(names.front().first);
}

// Every message has the form "path: problem", e.g. "objects[2].rotation: must be 0, 90, 180 or
// 270.".
[[noreturn]] void refuse(const QString& field, const QString& problem) {
    throw AppError(QStringLiteral("%1: %2").arg(field, problem));
}

// The fields of one JSON object, taken one by one; finish() refuses any that were not taken.
class Fields {
public:
    // m_object is a copy of the caller's object, so take() can remove keys from it without
    // touching the caller's JSON.
    Fields(const QJsonObject& object, QString path) : m_object(object), m_path(std::move(path)) {}

    const QString& path() const { return m_path; }
    // An empty path (the root) gives just the key, e.g. "copies". Otherwise the key is joined with
    // a dot, e.g. "sheet.rows" or "objects[0].x".
    QString pathOf(const QString& key) const { return m_path.isEmpty() ? key : m_path + u'.' + key; }

    // An absent key gives the fallback. A value that is present but is not a finite number, such
    // as a string, null or true, is refused.
    double number(const QString& key, double fallback) {
        const QJsonValue value = take(key);
        if (value.isUndefined())
            return fallback;
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            refuse(pathOf(key), QCoreApplication::translate("LabelDocument", "must be a number."));
        return value.toDouble();
    }
    // Goes through number() first, so its refusals come first; then 2.5 is refused, while 3.0 is
    // accepted as 3. The 1e9 bound keeps the conversion to int within range.
    int whole(const QString& key, int fallback) {
        const double value = number(key, fallback);
        if (value != std::floor(value) || std::abs(value) > 1e9)
            refuse(pathOf(key), QCoreApplication::translate("LabelDocument", "must be a whole number."));
        return int(value);
    }
    // Only a JSON boolean is accepted; 1 or "true" is refused.
    bool flag(const QString& key, bool fallback) {
        const QJsonValue value = take(key);
        if (value.isUndefined())
            return fallback;
        if (!value.isBool())
            refuse(pathOf(key), QCoreApplication::translate("LabelDocument", "must be true or false."));
        return value.toBool();
    }
    QString text(const QString& key, const QString& fallback) {
        const QJsonValue value = take(key);
        if (value.isUndefined())
            return fallback;
        if (!value.isString())
            refuse(pathOf(key), QCoreApplication::translate("LabelDocument", "must be a text."));
        return value.toString();
    }
    // Removing the key is what lets finish() find unknown fields. Taking the same key a second
    // time reads it as absent, so each key must be read exactly once.
    QJsonValue take(const QString& key) {
        const QJsonValue value = m_object.value(key);
        m_object.remove(key);
        return value;
    }
    // The fallback is passed in by its name, so an absent key goes through the same loop and comes
    // back as the fallback. Names are compared case-sensitively: "Left" is refused, and the
    // message lists every name, e.g. "left, center, right".
    template <typename Enum, std::size_t N>
    Enum choice(const QString& key, const std::array<std::pair<const char*, Enum>, N>& names, Enum fallback) {
        const QString value = text(key, nameOf(names, fallback));
        QStringList known;
        for (const auto& [name, entry] : names) {
            if (value == QLatin1String(name))
                return entry;
            known.append(QString::fromLatin1(name));
        }
        // refuse() does not return, so the function needs no return statement after the loop.
        refuse(pathOf(key), QCoreApplication::translate("LabelDocument", "must be one of %1, not \"%2\".")
                                .arg(known.join(QStringLiteral(", ")), printableText(value)));
    }
    // Must be called after all the expected keys have been taken. Only the first leftover key, in
    // the object's key order, is named.
    void finish() const {
        if (!m_object.isEmpty())
            refuse(printableText(pathOf(m_object.keys().front())),
                   QCoreApplication::translate("LabelDocument", "unknown field; this version of Vantrel "
                                                                "does not know what it means."));
    }

private:
    QJsonObject m_object;
    QString m_path;
};

// Writes the six fields of one grid. The same shape is used for the sheet's first grid, written at
// the sheet's top level, and for each entry of moreGrids.
QJsonObject gridToJson(const LabelGrid& grid) {
    return {{QStringLiteral("columns"), grid.columns},
            {QStringLiteral("rows"), grid.rows},
            {QStringLiteral("topMargin"), grid.topMargin},
            {QStringLiteral("leftMargin"), grid.leftMargin},
            {QStringLiteral("horizontalPitch"), grid.horizontalPitch},
            {QStringLiteral("verticalPitch"), grid.verticalPitch}};
}

// The first grid's fields sit in the sheet itself, as before sheets had more grids; the names and the
// further grids only where there are any, so that a sheet without them keeps its bytes.
QJsonObject sheetToJson(const LabelSheet& sheet) {
    QJsonObject json = gridToJson(sheet.firstGrid());
    json.insert(QStringLiteral("pageWidth"), sheet.pageWidth);
    json.insert(QStringLiteral("pageHeight"), sheet.pageHeight);
    json.insert(QStringLiteral("labelWidth"), sheet.labelWidth);
    json.insert(QStringLiteral("labelHeight"), sheet.labelHeight);
    if (!sheet.brand.isEmpty())
        json.insert(QStringLiteral("brand"), sheet.brand);
    if (!sheet.part.isEmpty())
        json.insert(QStringLiteral("part"), sheet.part);
    if (!sheet.moreGrids.empty()) {
        QJsonArray grids;
        for (const LabelGrid& grid : sheet.moreGrids)
            grids.append(gridToJson(grid));
        json.insert(QStringLiteral("moreGrids"), grids);
    }
    return json;
}

// Takes a starting grid so that absent fields keep its values: the sheet's first grid for the
// sheet's own fields, a default LabelGrid for each entry of moreGrids.
LabelGrid gridFromJson(Fields& fields, LabelGrid grid) {
    grid.columns = fields.whole(QStringLiteral("columns"), grid.columns);
    grid.rows = fields.whole(QStringLiteral("rows"), grid.rows);
    grid.topMargin = fields.number(QStringLiteral("topMargin"), grid.topMargin);
    grid.leftMargin = fields.number(QStringLiteral("leftMargin"), grid.leftMargin);
    grid.horizontalPitch = fields.number(QStringLiteral("horizontalPitch"), grid.horizontalPitch);
    grid.verticalPitch = fields.number(QStringLiteral("verticalPitch"), grid.verticalPitch);
    return grid;
}

LabelSheet sheetFromJson(Fields& fields) {
    LabelSheet sheet;
    sheet.pageWidth = fields.number(QStringLiteral("pageWidth"), sheet.pageWidth);
    sheet.pageHeight = fields.number(QStringLiteral("pageHeight"), sheet.pageHeight);
    sheet.labelWidth = fields.number(QStringLiteral("labelWidth"), sheet.labelWidth);
    sheet.labelHeight = fields.number(QStringLiteral("labelHeight"), sheet.labelHeight);
    // The first grid's six fields are read from the sheet object itself and copied back into the
    // sheet's flat members, mirroring sheetToJson.
    const LabelGrid first = gridFromJson(fields, sheet.firstGrid());
    sheet.columns = first.columns;
    sheet.rows = first.rows;
    sheet.topMargin = first.topMargin;
    sheet.leftMargin = first.leftMargin;
    sheet.horizontalPitch = first.horizontalPitch;
    sheet.verticalPitch = first.verticalPitch;
    sheet.brand = fields.text(QStringLiteral("brand"), sheet.brand);
    sheet.part = fields.text(QStringLiteral("part"), sheet.part);
    // The key is taken even when it is absent, so a moreGrids that is not a list is refused here
    // and not reported later as unknown.
    const QJsonValue grids = fields.take(QStringLiteral("moreGrids"));
    if (!grids.isUndefined() && !grids.isArray())
        refuse(fields.pathOf(QStringLiteral("moreGrids")),
               QCoreApplication::translate("LabelDocument", "must be a list."));
    const QJsonArray list = grids.toArray();
    // The sheet's own grid counts as one, so the list may hold at most kMaxSheetGrids - 1 further
    // grids.
    if (list.size() >= kMaxSheetGrids)
        refuse(fields.pathOf(QStringLiteral("moreGrids")),
               QCoreApplication::translate("LabelSheet", "A sheet takes at most %1 grids of labels.")
                   .arg(kMaxSheetGrids));
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The grid's index goes into the path, e.g. "sheet.moreGrids[1].rows".
        const QString path = fields.pathOf(QStringLiteral("moreGrids[%1]").arg(i));
        if (!list.at(i).isObject())
            refuse(path, QCoreApplication::translate("LabelDocument", "must be an object."));
        Fields gridFields(list.at(i).toObject(), path);
        sheet.moreGrids.push_back(gridFromJson(gridFields, LabelGrid{}));
        // Each grid is finished on its own, so an unknown key inside a grid is named with that
        // grid's index path.
        gridFields.finish();
    }
    // Runs after the grids have been taken, so only keys that are truly unknown remain.
    fields.finish();
    return sheet;
}

// Every setting the barcode's symbology takes, by the settings' table: the common ones always, the options
// where they differ from their start values, so that a file holds what its barcode was designed with.
void barcodeSettingsToJson(const BarcodeSettings& settings, QJsonObject& json) {
    // Writes the settings as flat keys beside "type" and "data", not as a nested object. A value
    // that is not valid is left out.
    for (const BarcodeSettingField& field : barcodeSettingFields()) {
        if (!takesSetting(settings.symbology, field))
            continue;
        const QVariant value = field.value(settings);
        if (value.isValid() && !(field.option && hasDefaultValue(field, settings)))
            json.insert(QLatin1String(field.documentField), QJsonValue::fromVariant(value));
    }
}

// Whether `value` is of the JSON kind `type` is written in; refuses it, naming the kind, when not.
void checkKind(const Fields& fields, const QString& key, const QJsonValue& value, SettingType type) {
    // Checks only the JSON kind; the range and allowed values are left to the field's setValue.
    switch (type) {
    case SettingType::Flag:
        if (!value.isBool())
            refuse(fields.pathOf(key),
                   QCoreApplication::translate("LabelDocument", "must be true or false."));
        break;
    case SettingType::Whole:
    case SettingType::Number:
        // Whole uses the same test and the same 1e9 bound as Fields::whole.
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            refuse(fields.pathOf(key), QCoreApplication::translate("LabelDocument", "must be a number."));
        if (type == SettingType::Whole &&
            (value.toDouble() != std::floor(value.toDouble()) || std::abs(value.toDouble()) > 1e9))
            refuse(fields.pathOf(key),
                   QCoreApplication::translate("LabelDocument", "must be a whole number."));
        break;
    case SettingType::Text:
        if (!value.isString())
            refuse(fields.pathOf(key), QCoreApplication::translate("LabelDocument", "must be a text."));
        break;
    case SettingType::Choice:
        // A choice may be written either as a name or as a number.
        if (!value.isString() && !value.isDouble())
            refuse(fields.pathOf(key),
                   QCoreApplication::translate("LabelDocument", "must be a name or a number."));
        break;
    }
}

// The settings over their start values: a field that is absent keeps its default. A field the symbology
// does not take is refused, as a value the settings do not allow is, so that nothing is dropped unsaid.
BarcodeSettings barcodeSettingsFromJson(Fields& fields) {
    // Starts from default settings. Each field is checked against the symbology read so far, so
    // the table's order decides which symbology governs a field.
    BarcodeSettings settings;
    for (const BarcodeSettingField& field : barcodeSettingFields()) {
        const QString key = QLatin1String(field.documentField);
        // Every field in the table is taken, read or absent, so finish() later sees only keys that
        // no setting owns.
        const QJsonValue value = fields.take(key);
        if (value.isUndefined())
            continue;
        if (!takesSetting(settings.symbology, field))
            refuse(fields.pathOf(key), settingNotTaken(settings.symbology));
        checkKind(fields, key, value, field.type);
        if (const QString problem = field.setValue(settings, value.toVariant()); !problem.isEmpty())
            refuse(fields.pathOf(key), problem);
    }
    // An options entry holding only start values is erased, leaving the map as if no options had
    // been read.
    if (settings.currentOptions() == SymbologyOptions())
        settings.options.erase(settings.symbology);
    // Checks the options as a whole once every field is set; the problem is named by the object's
    // path rather than by a key.
    if (const QString problem = optionsError(settings.symbology, settings.currentOptions());
        !problem.isEmpty())
        refuse(fields.path(), problem);
    return settings;
}

// Adds "type" and the content's own keys to a JSON object that already holds x, y, width and
// height.
struct ContentToJson {
    QJsonObject& json;

    void operator()(const LabelBarcode& barcode) const {
        json.insert(QStringLiteral("type"), QStringLiteral("barcode"));
        json.insert(QStringLiteral("data"), barcode.data);
        barcodeSettingsToJson(barcode.settings, json);
        // Only when it differs from what older files mean, so that those still read the others.
        if (barcode.sizing != BarcodeSizing::ModuleWidth)
            json.insert(QStringLiteral("sizing"), nameOf(kSizings, barcode.sizing));
    }
    void operator()(const LabelText& text) const {
        json.insert(QStringLiteral("type"), QStringLiteral("text"));
        json.insert(QStringLiteral("text"), text.text);
        json.insert(QStringLiteral("font"), text.fontFamily);
        json.insert(QStringLiteral("pointSize"), text.pointSize);
        json.insert(QStringLiteral("bold"), text.bold);
        json.insert(QStringLiteral("italic"), text.italic);
        json.insert(QStringLiteral("alignment"), nameOf(kAlignments, text.alignment));
        json.insert(QStringLiteral("fit"), nameOf(kFits, text.fit));
        json.insert(QStringLiteral("rotation"), text.rotation);
    }
    void operator()(const LabelLine&) const { json.insert(QStringLiteral("type"), QStringLiteral("line")); }
    void operator()(const LabelBox& box) const {
        json.insert(QStringLiteral("type"), QStringLiteral("box"));
        json.insert(QStringLiteral("thickness"), box.thicknessMm);
    }
    void operator()(const LabelImage& image) const {
        json.insert(QStringLiteral("type"), QStringLiteral("image"));
        // The kind comes from the bytes; anything not recognised as SVG is written under "png".
        const bool svg = labelImageKind(image.data) == LabelImageKind::Svg;
        json.insert(svg ? QStringLiteral("svg") : QStringLiteral("png"),
                    QString::fromLatin1(image.data.toBase64()));
    }
};

int rotationFrom(Fields& fields) {
    // An absent rotation reads as 0. 90.5 is refused by whole(), and 45 by the test below.
    const int rotation = fields.whole(QStringLiteral("rotation"), 0);
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
        refuse(fields.pathOf(QStringLiteral("rotation")),
               QCoreApplication::translate("LabelDocument", "must be 0, 90, 180 or 270."));
    return rotation;
}

// The image's bytes under "png" or "svg"; which of the two it is, the bytes themselves tell.
LabelImage imageFromJson(Fields& fields) {
    // Both keys are taken first, so neither is left over for finish() to report.
    const QJsonValue png = fields.take(QStringLiteral("png"));
    const QJsonValue svg = fields.take(QStringLiteral("svg"));
    if (!png.isUndefined() && !svg.isUndefined())
        refuse(fields.pathOf(QStringLiteral("svg")),
               QCoreApplication::translate("LabelDocument", "an image has png or svg, not both."));
    // svg is used when present, otherwise png. With neither key, the value is absent, its text is
    // empty, and the image gets no bytes.
    const QString key = svg.isUndefined() ? QStringLiteral("png") : QStringLiteral("svg");
    const QJsonValue value = svg.isUndefined() ? png : svg;
    if (!value.isUndefined() && !value.isString())
        refuse(fields.pathOf(key), QCoreApplication::translate("LabelDocument", "must be a text."));
    // With AbortOnBase64DecodingErrors, an invalid character makes decoding fail instead of being
    // skipped; the result then tests false.
    const auto decoded =
        QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        refuse(fields.pathOf(key),
               QCoreApplication::translate("LabelDocument", "must be the image's bytes in base64."));
    return LabelImage{*decoded};
}

LabelContent contentFromJson(Fields& fields) {
    // A missing type reads as empty, so it reaches the refusal at the end, quoting "".
    const QString type = fields.text(QStringLiteral("type"), QString());
    if (type == QLatin1String("barcode")) {
        LabelBarcode barcode;
        barcode.data = fields.text(QStringLiteral("data"), barcode.data);
        // The barcode settings are read as flat keys from this same object, matching how
        // barcodeSettingsToJson writes them.
        barcode.settings = barcodeSettingsFromJson(fields);
        barcode.sizing = fields.choice(QStringLiteral("sizing"), kSizings, barcode.sizing);
        return barcode;
    }
    if (type == QLatin1String("text")) {
        LabelText text;
        text.text = fields.text(QStringLiteral("text"), text.text);
        text.fontFamily = fields.text(QStringLiteral("font"), text.fontFamily);
        text.pointSize = fields.number(QStringLiteral("pointSize"), text.pointSize);
        text.bold = fields.flag(QStringLiteral("bold"), text.bold);
        text.italic = fields.flag(QStringLiteral("italic"), text.italic);
        text.alignment = fields.choice(QStringLiteral("alignment"), kAlignments, text.alignment);
        text.fit = fields.choice(QStringLiteral("fit"), kFits, text.fit);
        text.rotation = rotationFrom(fields);
        return text;
    }
    if (type == QLatin1String("line"))
        return LabelLine{};
    if (type == QLatin1String("box")) {
        LabelBox box;
        box.thicknessMm = fields.number(QStringLiteral("thickness"), box.thicknessMm);
        return box;
    }
    if (type == QLatin1String("image"))
        return imageFromJson(fields);
    // refuse() does not return, so the function needs no final return.
    refuse(
        fields.pathOf(QStringLiteral("type")),
        QCoreApplication::translate("LabelDocument", "must be barcode, text, line, box or image, not \"%1\".")
            .arg(printableText(type)));
}

// Absent rect fields read as 0. Because finish() runs after the content is read, a key belonging
// to another type, such as "pointSize" on a line, is refused as unknown.
LabelObject objectFromJson(const QJsonValue& value, const QString& path) {
    if (!value.isObject())
        refuse(path, QCoreApplication::translate("LabelDocument", "must be an object."));
    Fields fields(value.toObject(), path);
    LabelObject object;
    object.rect =
        QRectF(fields.number(QStringLiteral("x"), 0), fields.number(QStringLiteral("y"), 0),
               fields.number(QStringLiteral("width"), 0), fields.number(QStringLiteral("height"), 0));
    object.content = contentFromJson(fields);
    fields.finish();
    return object;
}

// The path is made absolute and passed through printableText before it goes into the message.
QString readProblem(const QString& fileName, const QString& problem) {
    return QCoreApplication::translate("LabelDocument", "Cannot read label \"%1\". %2")
        .arg(printableText(QFileInfo(fileName).absoluteFilePath()), problem);
}

} // namespace

// Each object's rectangle is written first, and the visitor then adds the content's keys to the
// same JSON object.
QByteArray labelDocumentToJson(const LabelDocument& document) {
    QJsonArray objects;
    for (const LabelObject& object : document.objects) {
        QJsonObject json{{QStringLiteral("x"), object.rect.x()},
                         {QStringLiteral("y"), object.rect.y()},
                         {QStringLiteral("width"), object.rect.width()},
                         {QStringLiteral("height"), object.rect.height()}};
        std::visit(ContentToJson{json}, object.content);
        objects.append(json);
    }
    QJsonObject root{{QStringLiteral("version"), LabelDocument::kVersion},
                     {QStringLiteral("sheet"), sheetToJson(document.sheet)},
                     {QStringLiteral("firstSlot"), document.firstSlot},
                     {QStringLiteral("copies"), document.copies},
                     {QStringLiteral("minimumPointSize"), document.minimumPointSize},
                     {QStringLiteral("objects"), objects}};
    // Left out when empty, since an empty locale means the system's locale when read back.
    if (!document.locale.isEmpty())
        root.insert(QStringLiteral("locale"), document.locale);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// A syntax error is reported with its byte offset. After parsing, the root must be an object
// before any field is read.
LabelDocument labelDocumentFromJson(const QByteArray& json) {
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        throw AppError(QCoreApplication::translate("LabelDocument", "not a label document: %1 at byte %2.")
                           .arg(parseError.errorString())
                           .arg(parseError.offset));
    if (!parsed.isObject())
        throw AppError(QCoreApplication::translate("LabelDocument", "not a label document: no JSON object."));
    Fields fields(parsed.object(), QString());
    // The version is checked before any other field, so no part of a document of another version
    // is read. 2 gives the "newer" message; 0 or 0.5 gives "must be 1".
    const QJsonValue version = fields.take(QStringLiteral("version"));
    if (!version.isDouble())
        refuse(QStringLiteral("version"),
               QCoreApplication::translate("LabelDocument", "missing: this is no label document."));
    if (version.toDouble() > LabelDocument::kVersion)
        refuse(QStringLiteral("version"),
               QCoreApplication::translate("LabelDocument",
                                           "%1 is newer than this version of Vantrel reads (%2); update "
                                           "Vantrel to open it.")
                   .arg(version.toDouble())
                   .arg(LabelDocument::kVersion));
    if (version.toDouble() != LabelDocument::kVersion)
        refuse(QStringLiteral("version"),
               QCoreApplication::translate("LabelDocument", "must be %1.").arg(LabelDocument::kVersion));
    LabelDocument document;
    // With no sheet key, the document keeps the preset sheet it was created with.
    if (const QJsonValue sheet = fields.take(QStringLiteral("sheet")); !sheet.isUndefined()) {
        if (!sheet.isObject())
            refuse(QStringLiteral("sheet"),
                   QCoreApplication::translate("LabelDocument", "must be an object."));
        Fields sheetFields(sheet.toObject(), QStringLiteral("sheet"));
        document.sheet = sheetFromJson(sheetFields);
    }
    // Only the kind is checked here: each must be a whole number.
    document.firstSlot = fields.whole(QStringLiteral("firstSlot"), document.firstSlot);
    document.copies = fields.whole(QStringLiteral("copies"), document.copies);
    document.minimumPointSize = fields.number(QStringLiteral("minimumPointSize"), document.minimumPointSize);
    document.locale = fields.text(QStringLiteral("locale"), document.locale);
    // With no objects key, the value is absent and toArray() gives an empty list, so the document
    // has no objects.
    const QJsonValue objects = fields.take(QStringLiteral("objects"));
    if (!objects.isUndefined() && !objects.isArray())
        refuse(QStringLiteral("objects"), QCoreApplication::translate("LabelDocument", "must be a list."));
    const QJsonArray list = objects.toArray();
    // Each object's path carries its index, e.g. "objects[0]".
    for (qsizetype i = 0; i < list.size(); ++i)
        document.objects.push_back(objectFromJson(list.at(i), QStringLiteral("objects[%1]").arg(i)));
    // Runs after every known root key has been taken.
    fields.finish();
    return document;
}

LabelDocument readLabelDocument(const QString& fileName) {
    // Before opening: a FIFO would wait for a writer, a device would never end.
    std::error_code statError;
    // The error_code form of status() does not throw. A path that does not exist passes this
    // check, and open() then reports it.
    const auto status = std::filesystem::status(fileName.toStdString(), statError);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw AppError(
            readProblem(fileName, QCoreApplication::translate("LabelDocument",
                                                              "It is not a regular file: a label document "
                                                              "is read from a file, not a device, a pipe "
                                                              "or a folder.")));
    // Built once because both size checks below use it.
    const QString tooLarge =
        QCoreApplication::translate("LabelDocument",
                                    "The file is larger than the %1 MiB a label document may take.")
            .arg(kMaxLabelDocumentBytes / (1024 * 1024));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(readProblem(fileName, file.errorString()));
    // The size from the file system refuses an oversized file before anything is read.
    if (file.size() > kMaxLabelDocumentBytes)
        throw AppError(readProblem(fileName, tooLarge));
    // The file may grow while it is read: one byte beyond the bound tells.
    const QByteArray json = file.read(kMaxLabelDocumentBytes + 1);
    if (json.size() > kMaxLabelDocumentBytes)
        throw AppError(readProblem(fileName, tooLarge));
    // Checked after the size, so a file that grew is reported as too large rather than as a read
    // error.
    if (file.error() != QFileDevice::NoError)
        throw AppError(readProblem(fileName, file.errorString()));
    // A parse or field error gets the file name in front of it, e.g. "Cannot read label
    // "/abs/a.json". objects[0].x: must be a number.".
    try {
        return labelDocumentFromJson(json);
    } catch (const AppError& error) {
        throw AppError(readProblem(fileName, error.text()));
    }
}

// The whole JSON is built in memory first and handed to writeFileAtomically in one call.
void saveLabelDocument(const QString& fileName, const LabelDocument& document) {
    writeFileAtomically(fileName, labelDocumentToJson(document));
}

} // namespace vantrel
