/*
 * Describes a code-table variable: it starts the variable scheme through describeVariable, then
 * puts an Enumerated type copied from the table and class Local, in the table's order.
 */
#include "core/code_table.h"

#include <vector>

namespace dm {

VariableItemPtr describeCodeTable(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  VariableItemPtr& Obj, const CodeTable& table) {
    auto variable = describeVariable(Kernel, ComponentModel, Obj);
    const Enumerated type{.size = table.size,
                          .max = table.max,
                          .entries = std::vector<EnumPart>(table.entries.begin(), table.entries.end())};
    // FlagsFirst puts Local before the type; otherwise Local comes after the last entry.
    if (table.order == CodeTableOrder::FlagsFirst) {
        variable.classes({hart::ClassLocal}).type(type);
    } else {
        variable.type(type).classes({hart::ClassLocal});
    }
    return Obj;
}

}  // namespace dm
