// The code-table routine: how every code-table variable of the HART common tables fills
// its item. A code-table variable is an enumerated variable whose only content is a fixed
// table of codes with their texts: type code 4, its size, its largest code, one entry per
// code put under the code itself, and class flag 12 (Local) after all 13 were cleared. It
// has no label, help, handling, validity or unit.
//
// Two step orders occur: the class flags after the last entry (values first), or before
// the type (flags first). Both leave the same attributes on Obj; the runtime sees them in
// a different order, and a failure part-way leaves a different state behind.
//
// A table is literal data, a static array of entries in the order the runtime receives
// them; the routine walks it through the variable scheme, so each entry is created, filled
// (value, description, help, the empty help put as well) and added before the next one.
#pragma once

#include "core/item_function.h"
#include "core/variable_scheme.h"

#include <cstdint>
#include <span>

namespace dm {

enum class CodeTableOrder {
    ValuesFirst,  // type code, size, largest code, entries, then the class flags
    FlagsFirst,   // the class flags, then type code, size, largest code, entries
};

struct CodeTable {
    CodeTableOrder order;
    std::int16_t size;              // bytes
    std::int32_t max;               // VariableType.MaxEnumValue, put before any entry
    std::span<const Entry> entries; // in the order they are added
};

// Fills Obj, the code-table variable's VariableItem, with `table` and returns Obj. Kernel
// and ComponentModel are only handed on to ClearClassFlags. A failing runtime call ends it
// (ComError); whatever was put before stays put.
VariableItemPtr describeCodeTable(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  VariableItemPtr& Obj, const CodeTable& table);

}  // namespace dm
