#include "barcode/BarcodeSettingFields.h"
#include "cli/BatchCommand.h"
#include "cli/SymbologyArguments.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantrel {

// Every setting of the table has its option on the command line, and the command has no symbology option
// the table lacks.
TEST(BarcodeSettingOptions, TheCommandTakesEverySettingOfTheTable) {
    const QString help = batchCommandHelp();
    const auto fields = barcodeSettingFields();
    for (const BarcodeSettingField& field : fields)
        EXPECT_TRUE(help.contains(QStringLiteral("--%1").arg(QLatin1String(field.commandOption))))
            << field.commandOption;
    for (const SymbologyArgument& argument : symbologyArguments())
        EXPECT_TRUE(std::any_of(fields.begin(), fields.end(), [&](const BarcodeSettingField& field) {
            return QLatin1String(field.commandOption) == QLatin1String(argument.name);
        })) << argument.name;
}

} // namespace vantrel
