/*
 * Lists one barcode per family of settings, each with its symbology, template data and a function
 * that moves some settings away from their defaults. applyCase applies a case to a
 * BarcodeSettings, and settingsCaseNamed looks a case up by name so that a test can pick one out.
 * Several cases edit only the settings common to all symbologies, and applyCase then adds no
 * per-symbology options.
 */
#pragma once

// Barcodes with each family of settings changed from its start value, on a symbology that takes it: the
// cases that carry every row of the settings' table through a file and back.

#include "barcode/BarcodeGenerator.h"

#include <zint.h>

#include <stdexcept>

namespace vantrel {

// One family of settings on a barcode of a symbology that takes them.
struct SettingsCase {
    // The case's name, used both for lookup and as the key that settingsCaseNamed compares.
    const char* name;
    // A zint symbology constant.
    int symbology;
    // Template data; placeholders such as {code}, {row} and {column:lot} stand inside it.
    const char* data;
    // A plain function pointer, so each case's lambda must capture nothing. It receives the shared
    // settings and a default-constructed options object for this symbology.
    void (*edit)(BarcodeSettings& settings, SymbologyOptions& options);
};

// A case may edit both the common settings and the options, as the PDF417, Codablock and GS1-128
// composite cases do by also setting moduleMm.
inline const SettingsCase kSettingsCases[] = {
    {"QrErrorCorrectionSizeMask", BARCODE_QRCODE, "{code}",
     [](BarcodeSettings&, SymbologyOptions& o) {
         o.errorCorrection = 4;
         o.size = 5;
         o.mask = 3;
     }},
    {"MicroQrNamedSize", BARCODE_MICROQR, "{row}",
     [](BarcodeSettings&, SymbologyOptions& o) {
         o.size = 4;
         o.errorCorrection = 2;
     }},
    {"DataMatrixGs1", BARCODE_DATAMATRIX, "[01]09506000134352[10]{column:lot}",
     [](BarcodeSettings&, SymbologyOptions& o) {
         o.gs1 = true;
         o.gs1GsSeparator = true;
         o.dataMatrixShape = DataMatrixShape::SquareOnly;
     }},
    {"QrDigitalLink", BARCODE_QRCODE, "[01]09506000134352[10]{column:lot}",
     [](BarcodeSettings&, SymbologyOptions& o) { o.gs1DigitalLink = QStringLiteral("https://example.com"); }},
    {"DataMatrixSize", BARCODE_DATAMATRIX, "{code}",
     [](BarcodeSettings&, SymbologyOptions& o) { o.size = 10; }},
    {"Pdf417SecurityColumnsRows", BARCODE_PDF417, "{code}",
     [](BarcodeSettings& s, SymbologyOptions& o) {
         // The module width is changed together with the options, so that a case checks both parts
         // in one file.
         s.moduleMm = 0.25;
         o.security = 5;
         o.columns = 8;
         o.rows = 12;
     }},
    {"Code39CheckDigit", BARCODE_CODE39, "{code}",
     [](BarcodeSettings&, SymbologyOptions& o) { o.checkDigit = 1; }},
    {"MsiCheckDigit", BARCODE_MSI_PLESSEY, "1234{row}",
     [](BarcodeSettings&, SymbologyOptions& o) { o.checkDigit = 5; }},
    {"EanAddonGapCompliantHeight", BARCODE_EANX, "9501101531000+12",
     [](BarcodeSettings& s, SymbologyOptions& o) {
         // Text shown alongside the add-on options, so the options that act on printed text have
         // text to act on.
         s.showText = true;
         o.addonGap = 11;
         o.compliantHeight = true;
     }},
    {"MaxiCodeModePrimary", BARCODE_MAXICODE, "{code}",
     [](BarcodeSettings&, SymbologyOptions& o) {
         o.mode = 2;
         o.primary = QStringLiteral("152382802840001");
     }},
    {"QrEciStructuredAppend", BARCODE_QRCODE, "Grüße {code}",
     [](BarcodeSettings&, SymbologyOptions& o) {
         // ECI and structured append are set together on data containing non-ASCII characters.
         o.eci = 26;
         o.structuredAppend = {2, 3, QStringLiteral("17")};
     }},
    {"Code128ReaderInitTextStyle", BARCODE_CODE128, "{code}",
     [](BarcodeSettings& s, SymbologyOptions& o) {
         // The text style options are given shown text to act on.
         s.showText = true;
         o.readerInit = true;
         o.boldText = true;
         o.smallText = true;
     }},
    {"QrDotty", BARCODE_QRCODE, "{code}",
     [](BarcodeSettings&, SymbologyOptions& o) {
         // The dot size is set together with `dotty`.
         o.dotty = true;
         o.dotSize = 0.6f;
     }},
    {"HanXinFullMultibyte", BARCODE_HANXIN, "Ünïcödé {code}",
     [](BarcodeSettings&, SymbologyOptions& o) {
         o.fullMultibyte = true;
         o.errorCorrection = 3;
         o.mask = 2;
     }},
    {"AztecErrorCorrectionSize", BARCODE_AZTEC, "{code}",
     [](BarcodeSettings&, SymbologyOptions& o) {
         o.errorCorrection = 3;
         o.size = 6;
     }},
    {"CodablockRowsColumns", BARCODE_CODABLOCKF, "{code} CODABLOCK F",
     [](BarcodeSettings& s, SymbologyOptions& o) {
         s.moduleMm = 0.25;
         o.rows = 6;
         o.columns = 12;
     }},
    {"DotCodeColumnsMask", BARCODE_DOTCODE, "{code}",
     [](BarcodeSettings&, SymbologyOptions& o) {
         // DotCodeMask7 below repeats this symbology with another mask value.
         o.columns = 24;
         o.mask = 1;
         o.dotSize = 0.5f;
     }},
    {"HibcQrErrorCorrectionSizeMask", BARCODE_HIBC_QR, "A123{row}",
     [](BarcodeSettings&, SymbologyOptions& o) {
         o.errorCorrection = 3;
         o.size = 4;
         o.mask = 6;
     }},
    {"HibcDataMatrixShape", BARCODE_HIBC_DM, "A123{row}",
     [](BarcodeSettings&, SymbologyOptions& o) { o.dataMatrixShape = DataMatrixShape::AllowDmre; }},
    {"UpnQrMask", BARCODE_UPNQR, "{code}", [](BarcodeSettings&, SymbologyOptions& o) { o.mask = 7; }},
    {"DotCodeMask7", BARCODE_DOTCODE, "{code}", [](BarcodeSettings&, SymbologyOptions& o) { o.mask = 7; }},
    {"Gs1128CompositeCcC", BARCODE_GS1_128_CC, "[01]09506000134352",
     [](BarcodeSettings& s, SymbologyOptions& o) {
         // A composite type and a templated composite; Gs1128CompositeTemplate below keeps the
         // type at its default and sets only a composite.
         s.moduleMm = 0.25;
         o.compositeType = 3;
         o.composite = QStringLiteral("[10]{row}");
     }},
    {"ChannelSize", BARCODE_CHANNEL, "1{row}", [](BarcodeSettings&, SymbologyOptions& o) { o.size = 6; }},
    {"Gs1128CompositeTemplate", BARCODE_GS1_128_CC, "[01]09506000134352",
     [](BarcodeSettings&, SymbologyOptions& o) { o.composite = QStringLiteral("[10]{column:lot}"); }},
    {"CommonSettings", BARCODE_CODE128, "{code}",
     [](BarcodeSettings& s, SymbologyOptions&) {
         // Every common setting changed at once, with no symbology options, so applyCase stores no
         // options entry for this case.
         s.moduleMm = 0.3;
         s.barHeight = 30;
         s.whitespace = 3;
         s.showText = true;
         s.rotation = 90;
         s.borderFlags = borderFlagsOf(BorderType::Box);
         s.borderWidth = 2;
         s.foregroundColor = 0x3C2A1F;
         s.backgroundColor = 0xEEFFFF;
         s.scale = 2.5f;
         s.dpi = 300;
     }},
    {"VerticalWhitespaceQuietZones", BARCODE_QRCODE, "{code}",
     [](BarcodeSettings& s, SymbologyOptions&) {
         // Whitespace above and below together with quiet zones, again with no symbology options.
         s.verticalWhitespace = 4;
         s.quietZones = true;
     }},
    {"BindBorder", BARCODE_CODE128, "{code}",
     [](BarcodeSettings& s, SymbologyOptions&) {
         // The Bind border type, set through the same borderFlagsOf helper as the Box border
         // above.
         s.borderFlags = borderFlagsOf(BorderType::Bind);
         s.borderWidth = 3;
     }},
};

// `settings` with the case's symbology and settings.
inline void applyCase(const SettingsCase& c, BarcodeSettings& settings) {
    // The symbology is set first because the options are stored under it below.
    settings.symbology = Symbology{c.symbology};
    SymbologyOptions options;
    c.edit(settings, options);
    // Options are stored only when they differ from a default SymbologyOptions, so cases that edit
    // only common settings leave settings.options untouched.
    if (options != SymbologyOptions())
        settings.options[settings.symbology] = options;
}

// A linear search comparing names as Latin-1. An unknown name throws std::logic_error carrying
// that name, so a mistyped case stops the test instead of yielding some other case.
inline const SettingsCase& settingsCaseNamed(const char* name) {
    for (const SettingsCase& c : kSettingsCases)
        if (QLatin1String(c.name) == QLatin1String(name))
            return c;
    throw std::logic_error(name);
}

} // namespace vantrel
