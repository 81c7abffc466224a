#pragma once

#include <QLocale>
#include <QString>

namespace vantrel {

// A number as people read it in the user's locale (0,33 in German), without thousands separators, for
// labels and messages only: files, settings and command options keep the C locale's form. format and
// precision as for QLocale::toString(double, char, int).
QString readableNumber(double value, char format = 'g', int precision = QLocale::FloatingPointShortest);

} // namespace vantrel
