#pragma once

// GS1 element strings as users type them: each Application Identifier in brackets "[01]09506000134352" or
// in parentheses "(01)09506000134352", followed by its value.

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

// The GS1 check digit of `digits` (ASCII digits only): weights 3 and 1 from the right, the sum made up to a
// multiple of ten.
QChar gs1CheckDigit(QStringView digits);

using Gs1Element = std::pair<QString, QString>; // the AI and its value

// The elements of `text` in bracket or parenthesis form; empty when `text` does not start with an AI in
// either form or an AI is not closed.
std::vector<Gs1Element> gs1Elements(const QString& text);

// `text` with the missing check digit of each SSCC (AI 00, 17 digits given) and GTIN (AIs 01 and 02, 13
// digits given) added; every other element and any text that is not an element string as it is.
QString withCompletedCheckDigits(const QString& text);

// True when `read`, as a decoder returns GS1 data (the elements run together with GS separators, or in
// parentheses, after an optional symbology identifier such as "]C1"), holds the elements of `typed`.
// Decoders place the separators by the AI table, so the elements run together carry the same AIs; the
// parenthesised form is compared as a whole, since values may hold brackets.
bool sameGs1Data(const QString& read, const QString& typed);

} // namespace vantrel
