// The bit entry of a bit-enumerated variable: one BitEnumValue with its mask, text,
// empty help, no action, no class flags, and its status classes and output classes.
#pragma once

#include "core/code_table_text.h"
#include "core/item_function.h"

#include <cstdint>
#include <vector>

namespace dm {

// One output class of a bit: its kind and both flags (Manual, Bad).
struct BitOutputClass {
    hart::OutputClassKind kind;
    bool manual;
    bool bad;
};

// One bit of a bit-enumerated variable.
struct Bit {
    std::int32_t mask;
    Description description;
    std::vector<hart::StatusClass> status = {};
    std::vector<BitOutputClass> outputs = {};
};

// Builds the bit entry and adds it to Obj's own VariableType with VariableType.BitValue:
// a new BitEnumValue; Value, Description, Help "", Action none, ClassFlags none; then,
// when the bit has a status class or an output class, a new StatusClassSet with a new
// OutputClassList, the output classes appended in order (Kind, Manual, Bad) and the status
// flags put True in ascending index order, else StatusClasses none. The entry is added
// only once complete.
void addBitEntry(const KernelPtr& Kernel, VariableItemPtr& Obj, const Bit& bit);

}  // namespace dm
