#pragma once

// The options a symbology takes beyond the common rendering settings: error correction, size, mask,
// check digits, ECI, structured append and the rest. Which symbology has which comes from libzint
// (ZBarcode_Cap) and from a hand table of what each family's option_1, option_2 and option_3 mean.

#include "barcode/Symbology.h"

#include <QString>

#include <map>
#include <optional>
#include <span>
#include <vector>

struct zint_symbol;

namespace vantrel {

enum class SymbologyOption {
    ErrorCorrection,
    Size,
    Mask,
    Columns,
    Rows,
    Security,
    CheckDigit,
    AddonGap,
    Mode, // MaxiCode's mode, with its primary message
    Eci,
    StructuredAppend,
    ReaderInit,
    Dotty,
    CompliantHeight,
    TextStyle, // bold and small human-readable text
    Gs1,
    FullMultibyte,
    DataMatrixShape,
    Gs1Separator,   // Data Matrix: GS rather than FNC1
    Composite,      // the composite forms' 2-D part
    Gs1DigitalLink, // QR Code and Data Matrix: GS1 data as a GS1 Digital Link URI
    CompositeType,  // the composite forms' CC-A, CC-B or CC-C
};

enum class DataMatrixShape { Automatic, SquareOnly, AllowDmre };

// A numbered option's allowed value: what a user types and reads, and the number libzint takes.
struct OptionChoice {
    const char* name;
    int value;
};

// Where libzint takes a numbered option.
enum class ZintField { Option1, Option2, Option3 };

// One numbered option of a family: a whole number from `min` to `max`, or one of `choices` when it has
// names. A value that is not set leaves libzint's own default (automatic where the option has one).
struct NumberedOption {
    SymbologyOption option;
    ZintField field;
    int min;
    int max;
    std::span<const OptionChoice> choices;
};

struct StructuredAppend {
    int index = 0; // 1-based position in the sequence
    int count = 0; // symbols in the sequence; 0 for none
    QString id;    // optional, up to kMaxStructuredAppendId printable ASCII characters

    bool operator==(const StructuredAppend&) const = default;
};

inline constexpr int kMaxStructuredAppendId = 32;
inline constexpr int kMaxStructuredAppendCount = 99999; // PDF417's, the largest libzint takes
inline constexpr float kDefaultDotSize = 0.8f;
inline constexpr float kMinDotSize = 0.01f;
inline constexpr float kMaxDotSize = 20.0f;

// The options of one symbology, with their start values (every option off or automatic).
struct SymbologyOptions {
    std::optional<int> errorCorrection;
    std::optional<int> size;
    std::optional<int> mask;
    std::optional<int> columns;
    std::optional<int> rows;
    std::optional<int> security;
    std::optional<int> checkDigit;
    std::optional<int> addonGap;
    std::optional<int> mode;
    std::optional<int> compositeType; // 1 to 3: CC-A, CC-B, CC-C; unset: the smallest that holds the data
    QString primary;                  // MaxiCode modes 2 and 3: postcode, country and service
    int eci = 0;                      // 0: none
    StructuredAppend structuredAppend;
    bool readerInit = false;
    bool dotty = false;
    float dotSize = kDefaultDotSize; // in modules
    bool compliantHeight = false;
    bool boldText = false;
    bool smallText = false;
    bool gs1 = false;
    bool gs1GsSeparator = false; // Data Matrix: GS rather than FNC1 between GS1 elements
    bool fullMultibyte = false;
    DataMatrixShape dataMatrixShape = DataMatrixShape::Automatic;
    QString composite;      // a composite form's 2-D part (GS1 data); empty: the catalogue's example
    QString gs1DigitalLink; // the GS1 Digital Link URI's domain (Gs1.h); empty: the data as it is
    // Set for a list row's own 2-D part (withCompositeComponent): empty stays empty, which libzint refuses,
    // rather than taking the example. Not stored with the settings.
    bool compositeFromRow = false;

    bool operator==(const SymbologyOptions&) const = default;
};

// The member of SymbologyOptions that keeps a numbered option.
std::optional<int> SymbologyOptions::*numberedMember(SymbologyOption option);

// The options of each symbology the user changed, by libzint number; a missing entry has the start values.
using SymbologyOptionsMap = std::map<Symbology, SymbologyOptions>;

// The options of `symbology` in `map`, or the start values.
const SymbologyOptions& optionsOf(const SymbologyOptionsMap& map, Symbology symbology);

// The numbered options `symbology` takes, in the order the panel and --list-options show them.
std::span<const NumberedOption> numberedOptions(Symbology symbology);
const NumberedOption* numberedOption(Symbology symbology, SymbologyOption option);

// Every option `symbology` takes, numbered ones first.
std::vector<SymbologyOption> optionsOfSymbology(Symbology symbology);
bool hasOption(Symbology symbology, SymbologyOption option);

// True for the symbologies whose data is always GS1 element strings.
bool isAlwaysGs1(Symbology symbology);

// True when libzint draws the modules as dots of options.dotSize: DotCode always, others in dotty mode.
bool isDrawnAsDots(Symbology symbology, const SymbologyOptions& options);

// True for the composite forms, whose data is a linear part over a 2-D part.
bool isComposite(Symbology symbology);

// The 2-D part a composite form encodes with `options`: their own, or the catalogue's example when theirs is
// empty and not a row's. Empty for the other symbologies.
QString compositeComponent(Symbology symbology, const SymbologyOptions& options);

// The ECI numbers offered, with their encodings' names.
std::span<const OptionChoice> eciChoices();

// The name of `value` among the option's choices, or the number itself.
QString choiceName(const NumberedOption& option, int value);
// The value named by `text` (a choice's name, ignoring case, or its number); empty when not allowed.
std::optional<int> choiceValue(const NumberedOption& option, const QString& text);
// True for "auto", ignoring case: how the command line and a label document set a numbered option back
// to libzint's own choice.
bool namesAutomatic(const QString& text);
// The allowed values as a user reads them: "L, M, Q or H", "1 to 40".
QString allowedValues(const NumberedOption& option);

// Checks `options` for `symbology` against the ranges libzint handles safely, and for options it would
// ignore (a primary message outside MaxiCode modes 2 and 3, the GS separator without GS1). Returns the
// message for the first fault, or an empty text.
QString optionsError(Symbology symbology, const SymbologyOptions& options);

// Checks the options that apply only to some data, for `data`: an add-on gap where it has no add-on.
// Returns the message, or an empty text.
QString dataOptionsError(Symbology symbology, const SymbologyOptions& options, const QString& data);

// Sets the fields of `symbol` (whose symbology is set) that `options` give. Call only after
// optionsError() returned empty. `gs1Parentheses`: the GS1 data's AIs are in parentheses.
void applyOptions(zint_symbol& symbol, const SymbologyOptions& options, bool gs1Parentheses);

} // namespace vantrel
