#pragma once

#include "barcode/Symbology.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace vantrel {

enum class SymbologyKind : int {
    Linear = 1,         // single-line input
    TwoDimensional = 2, // multi-line input, "Load" button shown
};

// The groups the symbology box and the command's listing show, in their order.
enum class SymbologyFamily {
    Linear,
    EanUpc,
    Gs1,
    Stacked,
    Matrix,
    Postal,
    Pharmaceutical,
    Hibc,
    Flattermarken,
};

// One symbology as the user meets it. Texts are ASCII; the charset is English and translated where it is
// shown (context "SymbologyCatalogue").
struct SymbologyEntry {
    const char* name;
    Symbology symbology; // libzint's number
    SymbologyFamily family;
    SymbologyKind kind;
    const char* charset;
    const char* example;
    // The composite forms' 2-D part, encoded over the example as libzint's primary; empty for the others.
    const char* compositeExample = "";
    // Other names people type for it, separated by "|". libzint's own name (ZBarcode_BarcodeName) is one
    // without being listed here.
    const char* aliases = "";
};

// The 27 entries the program started with stay first in their families, with their names, numbers and
// examples, so that stored settings, lists and files keep meaning what they meant.
// No raw strings here: moc reads this header through the widgets' and loses its place in them.
inline constexpr auto kSymbologyCatalogue = std::to_array<SymbologyEntry>({
    // Linear
    {"Codabar", Symbology{18}, SymbologyFamily::Linear, SymbologyKind::Linear,
     "\"0\"..\"9\", \"-\", \"$\", \":\", \"/\", \".\", \"+\", \"A\", \"B\", \"C\", \"D\"", "A12345A"},
    {"Code 11", Symbology{1}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\", \"-\"",
     "-12345"},
    {"Code 128 (ISO 15417)", Symbology{20}, SymbologyFamily::Linear, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"), "Korvath"},
    {"Code 2 of 5 Data Logic", Symbology{6}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\"",
     "0123456789"},
    {"Code 2 of 5 IATA", Symbology{4}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\"",
     "12345"},
    {"Code 2 of 5 Industrial", Symbology{7}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\"",
     "0123456"},
    {"Code 2 of 5 Interleaved", Symbology{3}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\"",
     "012345", "", "Interleaved 2 of 5|ITF"},
    {"Code 2 of 5 Matrix", Symbology{2}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\"",
     "12345"},
    {"Code 39 (ISO 16388)", Symbology{8}, SymbologyFamily::Linear, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"*\", \"$\", \"/\", \"+\", \"%\""),
     "KORVATH", "", "Code 3 of 9"},
    {"Code 39 Extended", Symbology{9}, SymbologyFamily::Linear, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"), "Korvath"},
    {"Code 93", Symbology{25}, SymbologyFamily::Linear, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"$\", \"/\", \"+\", \"%\""),
     "ABC123"},
    {"Code 128 Subset B", Symbology{60}, SymbologyFamily::Linear, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"), "Korvath"},
    {"MSI Plessey", Symbology{47}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\"", "123456"},
    {"UK Plessey", Symbology{86}, SymbologyFamily::Linear, SymbologyKind::Linear,
     "\"0\"..\"9\", \"A\"..\"F\"", "12345ABCDEF"},
    {"Telepen Alpha", Symbology{32}, SymbologyFamily::Linear, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"), "Korvath"},
    {"Telepen Numeric", Symbology{87}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\"",
     "123456"},
    {"Channel Code", Symbology{140}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\"", "1234"},
    {"BC412", Symbology{146}, SymbologyFamily::Linear, SymbologyKind::Linear,
     "\"0\"..\"9\", \"A\"..\"Z\" without \"O\"", "VANTREL1"},
    {"LOGMARS Code 39", Symbology{50}, SymbologyFamily::Linear, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"*\", \"$\", \"/\", \"+\", \"%\""),
     "KORVATH"},
    {"Vehicle Identification Number (VIN)", Symbology{73}, SymbologyFamily::Linear, SymbologyKind::Linear,
     "\"0\"..\"9\", \"A\"..\"Z\" without \"I\", \"O\", \"Q\"", "1M8GDM9AXKP042788"},
    {"DPD Parcel Code 128", Symbology{96}, SymbologyFamily::Linear, SymbologyKind::Linear,
     "\"0\"..\"9\", \"A\"..\"Z\"", "%000393206219912345678101040"},
    {"Deutsche Post Leitcode", Symbology{21}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\"",
     "1234567890123"},
    {"Deutsche Post Identcode", Symbology{22}, SymbologyFamily::Linear, SymbologyKind::Linear, "\"0\"..\"9\"",
     "12345678901"},
    // EAN/UPC
    {"European Article Number (EAN)", Symbology{13}, SymbologyFamily::EanUpc, SymbologyKind::Linear,
     "\"0\"..\"9\"", "123342121321", "", "EAN|EAN-13|EAN-8|EAN-5|EAN-2|JAN"},
    {"ISBN", Symbology{69}, SymbologyFamily::EanUpc, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "\"0\"..\"9\", 17 digits + 1 check digit"), "1565928431", "",
     "ISBN-13|ISBN-10"},
    {"Universal Product Code (UPC-A)", Symbology{34}, SymbologyFamily::EanUpc, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "\"0\"..\"9\", 11 digits + 1 check digit"), "12345678901", "",
     "UPC-A|UPC"},
    {"Universal Product Code (UPC-E)", Symbology{37}, SymbologyFamily::EanUpc, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "\"0\"..\"9\", 7 digits + 1 check digit"), "1234567", "",
     "UPC-E"},
    {"EAN + Check Digit", Symbology{14}, SymbologyFamily::EanUpc, SymbologyKind::Linear, "\"0\"..\"9\"",
     "1233421213219"},
    {"UPC-A + Check Digit", Symbology{35}, SymbologyFamily::EanUpc, SymbologyKind::Linear, "\"0\"..\"9\"",
     "123456789012"},
    {"UPC-E + Check Digit", Symbology{38}, SymbologyFamily::EanUpc, SymbologyKind::Linear, "\"0\"..\"9\"",
     "12345670"},
    // GS1
    {"Databar", Symbology{29}, SymbologyFamily::Gs1, SymbologyKind::Linear, "\"0\"..\"9\"", "123456789012",
     "", "GS1 DataBar Omnidirectional|GS1 DataBar|DataBar Omnidirectional|RSS-14"},
    {"EAN-14", Symbology{72}, SymbologyFamily::Gs1, SymbologyKind::Linear, "\"0\"..\"9\"", "1234567890123"},
    {"ITF-14", Symbology{89}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "\"0\"..\"9\", 13 digits + 1 check digit"), "1234567890123"},
    {"NVE-18", Symbology{75}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "\"0\"..\"9\", 17 digits + 1 check digit"), "12345678901234567",
     "", "SSCC-18|SSCC"},
    {"GS1-128", Symbology{16}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "GS1 data, AIs in [ ]"), "[01]12345678901231", "",
     "EAN-128|UCC-128"},
    {"GS1 DataBar Limited", Symbology{30}, SymbologyFamily::Gs1, SymbologyKind::Linear, "\"0\"..\"9\"",
     "0123456789012"},
    {"GS1 DataBar Expanded", Symbology{31}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "GS1 data, AIs in [ ]"), "[01]12345678901231[10]ABC"},
    {"GS1 DataBar Stacked", Symbology{79}, SymbologyFamily::Gs1, SymbologyKind::Linear, "\"0\"..\"9\"",
     "123456789012"},
    {"GS1 DataBar Stacked Omnidirectional", Symbology{80}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     "\"0\"..\"9\"", "123456789012"},
    {"GS1 DataBar Expanded Stacked", Symbology{81}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "GS1 data, AIs in [ ]"), "[01]12345678901231"},
    {"Composite EAN", Symbology{130}, SymbologyFamily::Gs1, SymbologyKind::Linear, "\"0\"..\"9\"",
     "331234567890", "[99]1234-abcd"},
    {"Composite GS1-128", Symbology{131}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "GS1 data, AIs in [ ]"), "[01]12345678901231", "[99]1234-abcd"},
    {"Composite GS1 DataBar Omnidirectional", Symbology{132}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     "\"0\"..\"9\"", "1234567890123", "[99]1234-abcd"},
    {"Composite GS1 DataBar Limited", Symbology{133}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     "\"0\"..\"9\"", "0123456789012", "[99]1234-abcd"},
    {"Composite GS1 DataBar Expanded", Symbology{134}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "GS1 data, AIs in [ ]"), "[01]12345678901231", "[99]1234-abcd"},
    {"Composite UPC-A", Symbology{135}, SymbologyFamily::Gs1, SymbologyKind::Linear, "\"0\"..\"9\"",
     "12345678901", "[99]1234-abcd"},
    {"Composite UPC-E", Symbology{136}, SymbologyFamily::Gs1, SymbologyKind::Linear, "\"0\"..\"9\"",
     "1234567", "[99]1234-abcd"},
    {"Composite GS1 DataBar Stacked", Symbology{137}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     "\"0\"..\"9\"", "1234567890123", "[99]1234-abcd"},
    {"Composite GS1 DataBar Stacked Omnidirectional", Symbology{138}, SymbologyFamily::Gs1,
     SymbologyKind::Linear, "\"0\"..\"9\"", "1234567890123", "[99]1234-abcd"},
    {"Composite GS1 DataBar Expanded Stacked", Symbology{139}, SymbologyFamily::Gs1, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "GS1 data, AIs in [ ]"), "[01]12345678901231", "[99]1234-abcd"},
    // Stacked
    {"Code 16k", Symbology{23}, SymbologyFamily::Stacked, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"), "Korvath"},
    {"Code 49", Symbology{24}, SymbologyFamily::Stacked, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"), "Korvath"},
    {"MicroPDF417 (ISO 24728)", Symbology{84}, SymbologyFamily::Stacked, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric and/or bytes"), "Korvath Vantrel"},
    {"PDF417 (ISO 15438)", Symbology{55}, SymbologyFamily::Stacked, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255)"), "Korvath Vantrel"},
    {"Compact PDF417", Symbology{56}, SymbologyFamily::Stacked, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255)"), "Korvath Vantrel"},
    {"Codablock-F", Symbology{74}, SymbologyFamily::Stacked, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "ASCII-characters between 0..127"), "Korvath Vantrel"},
    // Matrix
    {"Aztec Code (ISO 24778)", Symbology{92}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     "ASCII 0-127 + ISO 8859-1", "Korvath Vantrel"},
    {"Data Matrix (ISO 16022)", Symbology{71}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255) and/or bytes"), "Korvath Vantrel"},
    {"Maxicode (ISO 16023)", Symbology{57}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255) and/or bytes"), "Korvath Vantrel"},
    {"Micro QR Code", Symbology{97}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric and/or bytes"), "Korvath"},
    {"QR Code (ISO 18004)", Symbology{58}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric and/or bytes"), "Korvath Vantrel"},
    {"Rectangular Micro QR", Symbology{145}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric and/or bytes"), "Korvath Vantrel"},
    {"UPN QR Code", Symbology{143}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255)"), "Korvath Vantrel"},
    {"Aztec Runes", Symbology{128}, SymbologyFamily::Matrix, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "0..255"), "25"},
    {"DotCode", Symbology{115}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255) and/or bytes"), "Korvath Vantrel"},
    {"Han Xin Code", Symbology{116}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric and/or bytes"), "Korvath Vantrel"},
    {"Grid Matrix", Symbology{142}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric and/or bytes"), "Korvath Vantrel"},
    {"Code One", Symbology{141}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255) and/or bytes"), "Korvath Vantrel"},
    {"Ultracode", Symbology{144}, SymbologyFamily::Matrix, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "Alphanumeric (ASCII 0.. 255) and/or bytes"), "Korvath Vantrel"},
    // Postal
    {"USPS Intelligent Mail", Symbology{85}, SymbologyFamily::Postal, SymbologyKind::Linear,
     "\"0\"..\"9\", \"-\"", "01234567094987654321", "", "IMb"},
    {"USPS POSTNET", Symbology{40}, SymbologyFamily::Postal, SymbologyKind::Linear, "\"0\"..\"9\"", "12345"},
    {"USPS PLANET", Symbology{82}, SymbologyFamily::Postal, SymbologyKind::Linear, "\"0\"..\"9\"",
     "12345678901"},
    {"Royal Mail 4-State Customer Code", Symbology{70}, SymbologyFamily::Postal, SymbologyKind::Linear,
     "\"0\"..\"9\", \"A\"..\"Z\"", "LE28HS9Z"},
    {"Royal Mail Mailmark", Symbology{121}, SymbologyFamily::Postal, SymbologyKind::Linear,
     "\"0\"..\"9\", \"A\"..\"Z\", Space", "11210012341234567AB19XY1A"},
    {"Dutch Post KIX Code", Symbology{90}, SymbologyFamily::Postal, SymbologyKind::Linear,
     "\"0\"..\"9\", \"A\"..\"Z\"", "2500GG30250"},
    {"Australia Post Standard Customer", Symbology{63}, SymbologyFamily::Postal, SymbologyKind::Linear,
     "\"0\"..\"9\", \"A\"..\"Z\", \"a\"..\"z\", Space, \"#\"", "96184209"},
    {"Australia Post Reply Paid", Symbology{66}, SymbologyFamily::Postal, SymbologyKind::Linear,
     "\"0\"..\"9\"", "12345678"},
    {"Australia Post Routing", Symbology{67}, SymbologyFamily::Postal, SymbologyKind::Linear, "\"0\"..\"9\"",
     "34567890"},
    {"Australia Post Redirection", Symbology{68}, SymbologyFamily::Postal, SymbologyKind::Linear,
     "\"0\"..\"9\"", "98765432"},
    {"Japanese Post", Symbology{76}, SymbologyFamily::Postal, SymbologyKind::Linear,
     "\"0\"..\"9\", \"A\"..\"Z\", \"-\"", "15400233-16-4-205"},
    {"Korea Post", Symbology{77}, SymbologyFamily::Postal, SymbologyKind::Linear, "\"0\"..\"9\"", "123456"},
    {"DAFT Code", Symbology{93}, SymbologyFamily::Postal, SymbologyKind::Linear, "\"D\", \"A\", \"F\", \"T\"",
     "DAFTFDATF"},
    {"Brazilian CEPNet", Symbology{54}, SymbologyFamily::Postal, SymbologyKind::Linear, "\"0\"..\"9\"",
     "12345678"},
    {"Facing Identification Mark (FIM)", Symbology{49}, SymbologyFamily::Postal, SymbologyKind::Linear,
     "\"A\", \"B\", \"C\", \"D\"", "A"},
    // Pharmaceutical
    {"Code 32 (Italian Pharmacode)", Symbology{129}, SymbologyFamily::Pharmaceutical, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue", "\"0\"..\"9\", 8 digits + 1 check digit"), "02009602"},
    {"Pharmacode One-Track", Symbology{51}, SymbologyFamily::Pharmaceutical, SymbologyKind::Linear,
     "\"0\"..\"9\"", "123456"},
    {"Pharmacode Two-Track", Symbology{53}, SymbologyFamily::Pharmaceutical, SymbologyKind::Linear,
     "\"0\"..\"9\"", "123456"},
    {"Pharmazentralnummer (PZN)", Symbology{52}, SymbologyFamily::Pharmaceutical, SymbologyKind::Linear,
     "\"0\"..\"9\"", "1234567"},
    // HIBC
    {"HIBC Code 128", Symbology{98}, SymbologyFamily::Hibc, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"$\", \"/\", \"+\", \"%\""),
     "A123BJC5D6E71"},
    {"HIBC Code 39", Symbology{99}, SymbologyFamily::Hibc, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"$\", \"/\", \"+\", \"%\""),
     "A123BJC5D6E71"},
    {"HIBC Data Matrix", Symbology{102}, SymbologyFamily::Hibc, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"$\", \"/\", \"+\", \"%\""),
     "A123BJC5D6E71"},
    {"HIBC QR Code", Symbology{104}, SymbologyFamily::Hibc, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"$\", \"/\", \"+\", \"%\""),
     "A123BJC5D6E71"},
    {"HIBC PDF417", Symbology{106}, SymbologyFamily::Hibc, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"$\", \"/\", \"+\", \"%\""),
     "A123BJC5D6E71"},
    {"HIBC MicroPDF417", Symbology{108}, SymbologyFamily::Hibc, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"$\", \"/\", \"+\", \"%\""),
     "A123BJC5D6E71"},
    {"HIBC Codablock-F", Symbology{110}, SymbologyFamily::Hibc, SymbologyKind::Linear,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"$\", \"/\", \"+\", \"%\""),
     "A123BJC5D6E71"},
    {"HIBC Aztec Code", Symbology{112}, SymbologyFamily::Hibc, SymbologyKind::TwoDimensional,
     QT_TRANSLATE_NOOP("SymbologyCatalogue",
                       "\"0\"..\"9\", \"A\"..\"Z\", \"-\", \".\", Space, \"$\", \"/\", \"+\", \"%\""),
     "A123BJC5D6E71"},
    // Flattermarken
    {"Flattermarken", Symbology{28}, SymbologyFamily::Flattermarken, SymbologyKind::Linear, "\"0\"..\"9\"",
     "1304056"},
});

// The row of libzint's `symbology`; null when the catalogue has none.
const SymbologyEntry* catalogueEntry(Symbology symbology);

// How closely a typed text names an entry, closest first.
enum class NameMatch {
    Number, // libzint's number
    Whole,  // the whole of a name
    Start,  // the start of a name
    Part,   // a part of a name
};

struct SymbologyMatch {
    const SymbologyEntry* entry;
    NameMatch match;
};

// The entries `text` names, closest first and in the catalogue's order within each NameMatch; empty when
// it names none. Names are the entry's name, its name before the bracket ("Code 39" for "Code 39 (ISO
// 16388)"), its aliases and libzint's own name as `zint -t` lists it ("EANX"), compared ignoring case,
// spaces, "-" and "_" (so "ean13" is "EAN-13"). The command and the symbology box both choose by it.
std::vector<SymbologyMatch> symbologiesNamed(const QString& text);

// What libzint can do with a symbology (ZBarcode_Cap), asked once per symbology.
struct SymbologyCapabilities {
    bool humanReadableText = false;
    bool gs1 = false;
    bool eci = false;
    bool quietZones = false;
    bool fixedRatio = false;
    bool stackable = false;
    bool composite = false;
    bool readerInit = false;
    bool mask = false;
    bool structuredAppend = false;
    bool dotty = false;
    bool compliantHeight = false;
    bool fullMultibyte = false;

    bool operator==(const SymbologyCapabilities&) const = default;
};
SymbologyCapabilities symbologyCapabilities(Symbology symbology);

// The family's name in English, marked for translation in context "SymbologyCatalogue".
const char* familyName(SymbologyFamily family);

} // namespace vantrel
