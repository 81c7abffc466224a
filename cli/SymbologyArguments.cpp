#include "cli/SymbologyArguments.h"

#include "barcode/AppError.h"
#include "barcode/Gs1.h"
#include "barcode/SymbologyCatalogue.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <zint.h>

#include <algorithm>

namespace vantrel {

namespace {

using enum SymbologyOption;

constexpr SymbologyArgument kArguments[] = {
    {"ecc", "level", QT_TRANSLATE_NOOP("SymbologyArguments", "Error correction level (see --list-options)."),
     ErrorCorrection},
    {"size", "size",
     QT_TRANSLATE_NOOP("SymbologyArguments",
                       "Symbol size or version; Data Matrix also square or dmre for automatic sizes."),
     Size},
    {"mask", "N", QT_TRANSLATE_NOOP("SymbologyArguments", "Mask pattern (default: automatic)."), Mask},
    {"columns", "N", QT_TRANSLATE_NOOP("SymbologyArguments", "Data columns."), Columns},
    {"rows", "N", QT_TRANSLATE_NOOP("SymbologyArguments", "Rows."), Rows},
    {"security", "N", QT_TRANSLATE_NOOP("SymbologyArguments", "PDF417 security level, 0 to 8."), Security},
    {"check-digit", "kind", QT_TRANSLATE_NOOP("SymbologyArguments", "Check digits (see --list-options)."),
     CheckDigit},
    {"addon-gap", "modules", QT_TRANSLATE_NOOP("SymbologyArguments", "EAN/UPC: gap before the add-on."),
     AddonGap},
    {"mode", "N", QT_TRANSLATE_NOOP("SymbologyArguments", "MaxiCode mode, 2 to 6."), Mode},
    {"composite-type", "a|b|c|auto",
     QT_TRANSLATE_NOOP(
         "SymbologyArguments",
         "Composite symbologies: the 2-D part as CC-A, CC-B or CC-C (GS1-128 only), or auto, the "
         "smallest that holds the data (default)."),
     CompositeType},
    {"primary", "text",
     QT_TRANSLATE_NOOP("SymbologyArguments", "MaxiCode modes 2 and 3: postcode, country and service."), Mode},
    {"composite", "text",
     QT_TRANSLATE_NOOP(
         "SymbologyArguments",
         "Composite symbologies: the 2-D part, GS1 data, for every row (default: [99]1234-abcd)."),
     Composite},
    {"eci", "name|number",
     QT_TRANSLATE_NOOP("SymbologyArguments", "Character set of the data, such as UTF-8 or 26."), Eci},
    {"structured-append", "K/N[/ID]",
     QT_TRANSLATE_NOOP("SymbologyArguments", "Symbol K of a sequence of N, with an optional ID."),
     StructuredAppend},
    {"reader-init", nullptr,
     QT_TRANSLATE_NOOP("SymbologyArguments", "Mark the symbol as reader programming."), ReaderInit},
    {"dotty", nullptr, QT_TRANSLATE_NOOP("SymbologyArguments", "Draw the modules as dots."), Dotty},
    {"dot-size", "modules",
     QT_TRANSLATE_NOOP("SymbologyArguments",
                       "With --dotty and for DotCode: the dots' size in modules (default: 0.8)."),
     Dotty},
    {"compliant-height", nullptr,
     QT_TRANSLATE_NOOP("SymbologyArguments", "The symbology's standard bar height instead of --height."),
     CompliantHeight},
    {"bold-text", nullptr, QT_TRANSLATE_NOOP("SymbologyArguments", "Human-readable text in bold."),
     TextStyle},
    {"small-text", nullptr, QT_TRANSLATE_NOOP("SymbologyArguments", "Smaller human-readable text."),
     TextStyle},
    {"full-multibyte", nullptr,
     QT_TRANSLATE_NOOP("SymbologyArguments", "Compact Latin-1 and binary data in multibyte modes."),
     FullMultibyte},
    {"gs1", nullptr,
     QT_TRANSLATE_NOOP("SymbologyArguments", "GS1 data: AIs in brackets [01]... or parentheses (01)...."),
     Gs1},
    {"gs-separator", nullptr,
     QT_TRANSLATE_NOOP("SymbologyArguments", "Data Matrix GS1: GS rather than FNC1 between elements."),
     Gs1Separator},
    {"gs1-digital-link", "[domain]",
     QT_TRANSLATE_NOOP("SymbologyArguments", "QR Code and Data Matrix: GS1 data as a GS1 Digital Link URI "
                                             "under the domain (default: https://id.gs1.org)."),
     Gs1DigitalLink},
};

constexpr char kDigitalLinkArgument[] = "--gs1-digital-link";

// Where a flag lands in the options.
struct FlagField {
    const char* name;
    bool SymbologyOptions::*field;
};
constexpr FlagField kFlags[] = {
    {"reader-init", &SymbologyOptions::readerInit},
    {"dotty", &SymbologyOptions::dotty},
    {"compliant-height", &SymbologyOptions::compliantHeight},
    {"bold-text", &SymbologyOptions::boldText},
    {"small-text", &SymbologyOptions::smallText},
    {"full-multibyte", &SymbologyOptions::fullMultibyte},
    {"gs1", &SymbologyOptions::gs1},
    {"gs-separator", &SymbologyOptions::gs1GsSeparator},
};

[[noreturn]] void fail(const QString& text) {
    throw AppError(text);
}

QString symbologyName(Symbology symbology) {
    const SymbologyEntry* entry = catalogueEntry(symbology);
    return entry ? QString::fromLatin1(entry->name) : QString::number(symbology.number());
}

// "--ecc applies only to Aztec Code, QR Code, ..., not to Code 128."
[[noreturn]] void failNotTaken(const SymbologyArgument& argument, Symbology symbology) {
    QStringList names;
    for (const SymbologyEntry& entry : kSymbologyCatalogue)
        if (hasOption(entry.symbology, argument.option))
            names.append(QString::fromLatin1(entry.name));
    fail(QCoreApplication::translate("SymbologyArguments", "--%1 applies only to %2; not to %3.")
             .arg(QLatin1String(argument.name),
                  names.isEmpty()
                      ? QCoreApplication::translate("SymbologyArguments", "symbologies outside the list")
                      : names.join(QLatin1String(", ")),
                  symbologyName(symbology)));
}

[[noreturn]] void failValue(const char* name, const QString& allowed, Symbology symbology,
                            const QString& text) {
    fail(QCoreApplication::translate("SymbologyArguments", "--%1 must be %2 for %3, not \"%4\".")
             .arg(QLatin1String(name), allowed, symbologyName(symbology), text));
}

QString eciNames() {
    QStringList names;
    for (const OptionChoice& choice : eciChoices())
        names.append(QStringLiteral("%1 (%2)").arg(QLatin1String(choice.name)).arg(choice.value));
    return names.join(QLatin1String(", "));
}

int eciFrom(const QString& text, Symbology symbology) {
    for (const OptionChoice& choice : eciChoices())
        if (text.compare(QLatin1String(choice.name), Qt::CaseInsensitive) == 0 ||
            text == QString::number(choice.value))
            return choice.value;
    failValue("eci", eciNames(), symbology, text);
}

vantrel::StructuredAppend structuredAppendFrom(const QString& text, Symbology symbology) {
    const QStringList parts = text.split(QLatin1Char('/'));
    vantrel::StructuredAppend append;
    bool indexOk = false;
    bool countOk = false;
    if (parts.size() >= 2) {
        append.index = parts[0].toInt(&indexOk);
        append.count = parts[1].toInt(&countOk);
        append.id = parts.mid(2).join(QLatin1Char('/'));
    }
    SymbologyOptions checked;
    checked.structuredAppend = append;
    if (!indexOk || !countOk || append.count == 0 || !optionsError(symbology, checked).isEmpty())
        failValue("structured-append",
                  QCoreApplication::translate(
                      "SymbologyArguments",
                      "K/N or K/N/ID with K from 1 to N, N at least 2, an ID of printable ASCII"),
                  symbology, text);
    return append;
}

void setNumbered(SymbologyOptions& options, const SymbologyArgument& argument, const QString& text,
                 Symbology symbology) {
    if (namesAutomatic(text)) {
        options.*numberedMember(argument.option) = std::nullopt;
        return;
    }
    if (argument.option == Size && hasOption(symbology, SymbologyOption::DataMatrixShape)) {
        if (text.compare(QLatin1String("square"), Qt::CaseInsensitive) == 0) {
            options.dataMatrixShape = DataMatrixShape::SquareOnly;
            return;
        }
        if (text.compare(QLatin1String("dmre"), Qt::CaseInsensitive) == 0) {
            options.dataMatrixShape = DataMatrixShape::AllowDmre;
            return;
        }
    }
    const NumberedOption& option = *numberedOption(symbology, argument.option);
    const std::optional<int> value = choiceValue(option, text);
    if (!value)
        failValue(argument.name, allowedValues(option), symbology, text);
    options.*numberedMember(argument.option) = *value;
}

} // namespace

std::span<const SymbologyArgument> symbologyArguments() {
    return kArguments;
}

QStringList withOptionalValues(const QStringList& arguments) {
    QStringList given;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        given.append(arguments[i]);
        if (arguments[i] != QLatin1String(kDigitalLinkArgument))
            continue;
        // A scheme makes the next argument a domain, valid or not, rather than the input file.
        if (!arguments.value(i + 1).contains(QLatin1String("://")))
            given.append(QLatin1String(kDefaultDigitalLinkDomain));
    }
    return given;
}

SymbologyOptions symbologyOptionsFrom(const QCommandLineParser& parser, Symbology symbology) {
    SymbologyOptions options;
    for (const SymbologyArgument& argument : kArguments) {
        const QString name = QString::fromLatin1(argument.name);
        if (!parser.isSet(name))
            continue;
        if (!hasOption(symbology, argument.option))
            failNotTaken(argument, symbology);
        const QString text = argument.valueName ? parser.value(name).trimmed() : QString();
        if (numberedMember(argument.option) && name != QLatin1String("primary"))
            setNumbered(options, argument, text, symbology);
        else if (name == QLatin1String("primary"))
            options.primary = text;
        else if (name == QLatin1String("composite")) {
            if (text.isEmpty())
                fail(QCoreApplication::translate("SymbologyArguments",
                                                 "--composite is empty: give the 2-D part's GS1 data."));
            options.composite = text;
        } else if (name == QLatin1String("eci"))
            options.eci = eciFrom(text, symbology);
        else if (name == QLatin1String("structured-append"))
            options.structuredAppend = structuredAppendFrom(text, symbology);
        else if (name == QLatin1String("gs1-digital-link"))
            options.gs1DigitalLink = text;
        else if (name == QLatin1String("dot-size")) {
            bool ok = false;
            options.dotSize = text.toFloat(&ok);
            if (!ok || !(options.dotSize >= kMinDotSize && options.dotSize <= kMaxDotSize))
                failValue(argument.name,
                          QCoreApplication::translate("SymbologyArguments", "a number from %1 to %2")
                              .arg(double(kMinDotSize))
                              .arg(double(kMaxDotSize)),
                          symbology, text);
        }
        for (const FlagField& flag : kFlags)
            if (name == QLatin1String(flag.name))
                options.*flag.field = true;
    }
    if (parser.isSet(QStringLiteral("dot-size")) && !isDrawnAsDots(symbology, options))
        fail(QCoreApplication::translate("SymbologyArguments",
                                         "--dot-size applies only with --dotty or to DotCode."));
    const QString error = optionsError(symbology, options);
    if (!error.isEmpty())
        fail(error);
    return options;
}

QString optionListing(Symbology symbology) {
    QString listing;
    for (const SymbologyArgument& argument : kArguments) {
        if (!hasOption(symbology, argument.option))
            continue;
        QString values;
        if (const NumberedOption* option = numberedOption(symbology, argument.option);
            option && argument.option != Mode) {
            values = allowedValues(*option);
            if (argument.option == Size && hasOption(symbology, SymbologyOption::DataMatrixShape))
                values += QCoreApplication::translate(
                    "SymbologyArguments", "; square or dmre: automatic, square only or with DMRE");
        } else if (argument.option == Mode && QLatin1String(argument.name) == QLatin1String("mode")) {
            values = allowedValues(*numberedOption(symbology, Mode));
        } else if (argument.option == Eci) {
            values = eciNames();
        } else if (argument.valueName) {
            values = QString::fromLatin1(argument.valueName);
        }
        listing += QLatin1String("--") + QLatin1String(argument.name);
        if (!values.isEmpty())
            listing += QLatin1Char('\t') + values;
        listing += QLatin1Char('\n');
    }
    return listing;
}

} // namespace vantrel
