// The 32 gas names of the device's library: gasAscii_<i>_<j> is the 13-character name of
// gas j of group i, gas number 4(i-1)+j, labelled "gas" and that number in every
// language. A name is valid only while its own presence flag holds 1, read each time
// the name is described.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

namespace {

// Shared body of all 32 VarAttrs_gasAscii functions below, which differ only in the label and the
// flag name they pass. The flag is named by string, so it has to match the name of a
// VarAttrs_gasAscii_<i>_<j>_flag variable in gas_table_flags.cpp exactly. Every caller passes
// string literals, which have static storage duration, so the views point at text that lasts for
// the whole run.
void describeGasName(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                     MultiLanguageText label, std::u16string_view presenceFlag) {
    // Obj is described in place through the builder that describeVariable returns. The rule
    // equals(flag, 1) holds only for the value 1, so a flag left at 0, or set to any other number,
    // leaves the name invalid. The value is fixed text of 13 characters in the device class, the
    // same for every gas.
    describeVariable(Kernel, ComponentModel, Obj)
        .validity(equals(presenceFlag, 1))
        .label(label)
        .classes({hart::ClassDevice})
        .type(Ascii{.size = 13});
}

}  // namespace

// Group 1, element 0 of table_of_gases.

VariableItemPtr VarAttrs_gasAscii_1_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Gas 4(1-1)+1 = 1 gives label gas1 and flag gasAscii_1_1_flag. Label and flag name are
    // written out by hand in each function rather than computed from i and j, so renaming a flag
    // or renumbering a gas means changing the literal here as well.
    describeGasName(Kernel, ComponentModel, Obj, u"gas1", u"gasAscii_1_1_flag");
    // Returns the handle it was given by reference, now described, so the caller reaches the same
    // object through either.
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_1_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas2", u"gasAscii_1_2_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_1_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas3", u"gasAscii_1_3_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_1_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Last gas of group 1 is 4(1-1)+4 = 4. The next group's first gas is 4(2-1)+1 = 5, one past
    // the element 4 named in its heading, and that offset of one holds for the first gas of every
    // group.
    describeGasName(Kernel, ComponentModel, Obj, u"gas4", u"gasAscii_1_4_flag");
    return Obj;
}

// Group 2, element 4 of table_of_gases.

VariableItemPtr VarAttrs_gasAscii_2_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Group 2's first gas, 4(2-1)+1 = 5, is valid only while gasAscii_2_1_flag holds 1.
    describeGasName(Kernel, ComponentModel, Obj, u"gas5", u"gasAscii_2_1_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_2_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas6", u"gasAscii_2_2_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_2_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas7", u"gasAscii_2_3_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_2_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas8", u"gasAscii_2_4_flag");
    return Obj;
}

// Group 3, element 8 of table_of_gases.

VariableItemPtr VarAttrs_gasAscii_3_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas9", u"gasAscii_3_1_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_3_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Gas 4(3-1)+2 = 10 is the first two-digit label. The label's length does not touch the
    // 13-character size, which applies to the value, not the label.
    describeGasName(Kernel, ComponentModel, Obj, u"gas10", u"gasAscii_3_2_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_3_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas11", u"gasAscii_3_3_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_3_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas12", u"gasAscii_3_4_flag");
    return Obj;
}

// Group 4, element 12 of table_of_gases.

VariableItemPtr VarAttrs_gasAscii_4_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas13", u"gasAscii_4_1_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_4_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Gas 4(4-1)+2 = 14 is invalid until gasAscii_4_2_flag holds 1, whatever the other three gases
    // of group 4 hold, since each name reads only its own flag.
    describeGasName(Kernel, ComponentModel, Obj, u"gas14", u"gasAscii_4_2_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_4_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas15", u"gasAscii_4_3_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_4_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas16", u"gasAscii_4_4_flag");
    return Obj;
}

// Group 5, element 16 of table_of_gases.

VariableItemPtr VarAttrs_gasAscii_5_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas17", u"gasAscii_5_1_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_5_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Gas 4(5-1)+2 = 18, valid only once gasAscii_5_2_flag is 1.
    describeGasName(Kernel, ComponentModel, Obj, u"gas18", u"gasAscii_5_2_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_5_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas19", u"gasAscii_5_3_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_5_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas20", u"gasAscii_5_4_flag");
    return Obj;
}

// Group 6, element 20 of table_of_gases.

VariableItemPtr VarAttrs_gasAscii_6_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Gas 4(6-1)+1 = 21. In every function here, the group and position in the function name and
    // the digits of the label must agree through 4(i-1)+j, and nothing checks that at compile
    // time.
    describeGasName(Kernel, ComponentModel, Obj, u"gas21", u"gasAscii_6_1_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_6_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas22", u"gasAscii_6_2_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_6_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas23", u"gasAscii_6_3_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_6_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas24", u"gasAscii_6_4_flag");
    return Obj;
}

// Group 7, element 24 of table_of_gases.

VariableItemPtr VarAttrs_gasAscii_7_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas25", u"gasAscii_7_1_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_7_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Gas 4(7-1)+2 = 26, gated by gasAscii_7_2_flag.
    describeGasName(Kernel, ComponentModel, Obj, u"gas26", u"gasAscii_7_2_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_7_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas27", u"gasAscii_7_3_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_7_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas28", u"gasAscii_7_4_flag");
    return Obj;
}

// Group 8, element 28 of table_of_gases.

VariableItemPtr VarAttrs_gasAscii_8_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Group 8 holds the last four gases, starting at 4(8-1)+1 = 29.
    describeGasName(Kernel, ComponentModel, Obj, u"gas29", u"gasAscii_8_1_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_8_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas30", u"gasAscii_8_2_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_8_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasName(Kernel, ComponentModel, Obj, u"gas31", u"gasAscii_8_3_flag");
    return Obj;
}

VariableItemPtr VarAttrs_gasAscii_8_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Gas 4(8-1)+4 = 32 is the highest number, so the 32 names run from gas1 to gas32 with no gap
    // or repeat.
    describeGasName(Kernel, ComponentModel, Obj, u"gas32", u"gasAscii_8_4_flag");
    return Obj;
}

}  // namespace dm
