#pragma once

#include <QString>

namespace vantrel {

// Hands the file `file` to the printer queue `queue` as it is (`lp -d QUEUE -o raw FILE`): lp's arguments
// go as a list, never through a shell, so a queue's name reaches lp whole. Empty when lp took it,
// otherwise lp's own message or why it could not run.
QString sendToPrinterQueue(const QString& queue, const QString& file);

} // namespace vantrel
