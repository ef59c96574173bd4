// The gas table's selector and presence flags. setNumber holds the index of the group
// that read_gas asks for (0, 4, ..., 28, the element of table_of_gases); the flag of gas
// j of group i is 1 once read_table_of_gases found that gas, and makes the gas name
// gasAscii_<i>_<j> valid; the three table flags mark a completed reading of the table
// and decide which of the two gas-table methods is offered.
#include "core/item_functions.h"
#include "gas/local_byte.h"

namespace dm {

// setNumber is the one byte here that is neither a presence flag nor a table flag. It holds a
// group's element index, 4(i-1) for group i: group 1 gives 0, group 3 gives 8, and group 8 gives
// 28, the last value it takes.
VariableItemPtr VarAttrs_setNumber(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj) {
    // Described by the same describeLocalByte call as every flag in this file, so these variables
    // differ only by name. What a value means comes from the code that reads and writes them.
    describeLocalByte(Kernel, ComponentModel, Obj);
    // Returns the Obj it was passed, now described.
    return Obj;
}

// Presence of gas j of group i.

VariableItemPtr VarAttrs_gasAscii_1_1_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // Gates gasAscii_1_1, whose validity in gas_names.cpp is equals(u"gasAscii_1_1_flag", 1). The
    // name is valid only while this byte holds exactly 1; 0 or any other value leaves it invalid.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_1_2_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // gas_names.cpp names this flag by string, so renaming it must be matched by the literal
    // passed for gasAscii_1_2 there.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_1_3_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_1_4_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

// First flag of group 2, gas 4(2-1)+1 = 5. read_gas reaches this group with setNumber at 4.
VariableItemPtr VarAttrs_gasAscii_2_1_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_2_2_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_2_3_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_2_4_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

// Group 3, gas 9; setNumber 8 selects this group's element.
VariableItemPtr VarAttrs_gasAscii_3_1_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_3_2_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_3_3_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

// The four flags of a group are separate, so a group may show any subset of its names, for example
// gases 9 and 12 while the flags of 10 and 11 stay at 0.
VariableItemPtr VarAttrs_gasAscii_3_4_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_4_1_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // Gas 13 opens group 4, which setNumber 12 selects.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_4_2_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_4_3_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_4_4_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_5_1_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // Group 5, gas 17, selected with setNumber 16.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_5_2_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_5_3_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_5_4_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

// Group 6, gas 21, selected with setNumber 20.
VariableItemPtr VarAttrs_gasAscii_6_1_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_6_2_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_6_3_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_6_4_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_7_1_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // Group 7, gas 25, selected with setNumber 24.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_7_2_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_7_3_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_7_4_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

// Group 8, gas 29; this is the last group setNumber selects, with 28.
VariableItemPtr VarAttrs_gasAscii_8_1_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_8_2_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_8_3_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_8_4_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // Last of the 32 presence flags, one per gas name from gasAscii_1_1 to gasAscii_8_4. This one
    // gates gas 32.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

// The table as a whole: read (shown), the library selection offered, the reading done.

VariableItemPtr VarAttrs_gasAscii_show_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // Unlike the per-gas flags, gasAscii_show_flag is not named in the validity of any gas name or
    // gas type variable.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_library_gas_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // None of the 32 gas names or the gas type variables test this flag or read_library_gas_flag.
    // Their meaning lies with the methods that set and test them.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_read_library_gas_flag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // read_library_gas_flag is the last variable here. All 36 variables in this file (setNumber,
    // 32 presence flags and three table flags) share one description.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

}  // namespace dm
