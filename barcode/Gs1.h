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

// GS1 Digital Link: the elements of an element string as the uncompressed URI of GS1's Digital Link
// standard, `https://id.gs1.org/01/09506000134352/10/ABC?17=251231`, and back.

inline constexpr char kDefaultDigitalLinkDomain[] = "https://id.gs1.org";

// The message for a domain that cannot stand before a Digital Link's path: one that is not http:// or
// https:// with a host, or that has a query or fragment; empty for a valid one.
QString digitalLinkDomainError(const QString& domain);

// The URI of the elements of `elementString` (brackets or parentheses) under `domain` (a trailing "/"
// dropped): the primary key and its value first in the path, then its key qualifiers present in the
// standard's order, then every other element as a query parameter in the order typed; values
// percent-encoded outside A-Z, a-z, 0-9 and "-._~". Empty, with `error` set, when the text is no element
// string, holds no primary key or more than one, or repeats an AI.
std::optional<QString> digitalLinkUri(const QString& elementString, const QString& domain, QString& error);

// The elements a Digital Link URI carries: its primary key, its key qualifiers and its query's AIs
// (parameters that are no AI, such as linkType, are left out); empty when `uri` is not a valid Digital
// Link: no http(s) scheme, no primary key path, qualifiers of another key or out of order, an AI twice,
// a malformed percent-encoding.
std::optional<std::vector<Gs1Element>> digitalLinkElements(const QString& uri);

// True when `read` is a valid Digital Link URI carrying exactly the elements of `typed`, in any order.
bool sameDigitalLinkData(const QString& read, const QString& typed);

} // namespace vantrel
