#pragma once

// The command line's per-symbology options (--ecc, --size, --mask, ..., --gs1): their names, what each
// symbology takes, and the one-line errors for an option the symbology lacks or a value it does not allow.

#include "barcode/SymbologyOptions.h"

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace vantrel {

// One command-line option that sets a symbology option.
struct SymbologyArgument {
    const char* name;
    const char* valueName; // nullptr for a flag
    const char* description;
    SymbologyOption option; // the symbologies that have it take the argument
};

std::span<const SymbologyArgument> symbologyArguments();

// `arguments` with the default value after an option whose value may be left out: --gs1-digital-link
// takes the next argument as its domain only when it holds a scheme's "://".
QStringList withOptionalValues(const QStringList& arguments);

// The options the parser holds for `symbology`. Throws AppError naming the option at fault: one the
// symbology does not have (with the symbologies that have it), or a value it does not allow (with the
// allowed ones).
SymbologyOptions symbologyOptionsFrom(const QCommandLineParser& parser, Symbology symbology);

// What --list-options prints for `symbology`: one line per option it takes, with the allowed values.
QString optionListing(Symbology symbology);

} // namespace vantrel
