#pragma once

// Every setting of a barcode, one row each: the kind of value, the symbologies that take it, its option on
// the command line, its key in the settings file and its field in a label document. A label document reads
// and writes its barcodes through these rows, and the settings file and the command line are held to
// them, so that a setting added here reaches each of them. A row's default is its value in
// BarcodeSettings(), whose start values are the one home of the defaults.

#include "barcode/BarcodeGenerator.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <span>

namespace vantrel {

// How a value is written where users read it: a label document, the command line.
enum class SettingType {
    Flag,   // true or false
    Whole,  // a whole number
    Number, // any number
    Text,   // a text: one name of a few, a colour RRGGBB, K/N/ID, GS1 data
    Choice, // a whole number, written as the name the symbology gives it where it has one ("H", "10x10")
};

struct BarcodeSettingField {
    const char* documentField; // in a label document's barcode object
    SettingType type;
    // Taken by the symbologies that have this option, and kept for each symbology on its own; none: a
    // setting of every symbology.
    std::optional<SymbologyOption> option;
    const char* commandOption; // vantrel-batch's, without the dashes
    const char* settingsKey;   // under "barcode/", or "barcode/options/<libzint number>/" for an option
    // The value in `settings` (in their symbology's options for an option) as a user writes it: a bool, an
    // int, a double or a text. Invalid when unset (automatic, none).
    QVariant (*value)(const BarcodeSettings& settings);
    // Sets the value from `value`, a bool, a number or a text. Returns why it is not allowed, naming the
    // values that are, or empty when it was taken.
    QString (*setValue)(BarcodeSettings& settings, const QVariant& value);
    // The allowed values as a user reads them for `symbology` ("L, M, Q or H", "from 1 to 150"); empty
    // when any value of the type is.
    QString (*allowedValues)(Symbology symbology);
};

// Every row; the symbology first, since which options there are depends on it.
std::span<const BarcodeSettingField> barcodeSettingFields();

// Whether `symbology` takes `field`.
bool takesSetting(Symbology symbology, const BarcodeSettingField& field);

// Whether `field` holds its default in `settings`: its value with the start values of their symbology.
bool hasDefaultValue(const BarcodeSettingField& field, const BarcodeSettings& settings);

// "QR Code (ISO 18004) does not take this setting." for a field `symbology` lacks.
QString settingNotTaken(Symbology symbology);

} // namespace vantrel
