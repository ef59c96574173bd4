// The text variables labelled "Type of Gas": the gas type the device reports
// (gasTypeAscii), the gas name sent to set it (gasTypeAscii_write), and thirteen
// one-character variables gasTypeAscii_1_1 to gasTypeAscii_1_13 that nothing else names.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

namespace {

// Shared body of the fifteen VarAttrs_gasType functions. Each gets the same label and device
// class; only the size varies, 13 for the two whole-name variables and 1 for the thirteen single
// characters. No validity condition is set, unlike in describeGasName, so none of these is tied to
// a presence flag.
void describeGasType(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                     std::int16_t size) {
    // The compiler joins the adjacent literals into one string, "Type of Gas|ru|Газ|ru zz|Газ", so
    // the |-separated language tags and their texts all pass as a single label.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Type of Gas" u"|ru|Газ" u"|ru zz|Газ")
        .classes({hart::ClassDevice})
        .type(Ascii{.size = size});
}

}  // namespace

// 13 characters, the same size as each gasAscii_<i>_<j> name, so a library gas name fits here in
// full.
VariableItemPtr VarAttrs_gasTypeAscii(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 13);
    return Obj;
}

// Same size and label as gasTypeAscii, so a 13-character gas name fits in either without
// truncation; the two differ only by name.
VariableItemPtr VarAttrs_gasTypeAscii_write(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 13);
    return Obj;
}

// One character each.

VariableItemPtr VarAttrs_gasTypeAscii_1_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // Size 1, one character. The variables 1_1 to 1_13 carry the same label as the whole-name
    // ones, so they cannot be told apart by label.
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_5(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_6(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_8(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_9(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_10(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_11(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_12(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

VariableItemPtr VarAttrs_gasTypeAscii_1_13(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // Last single character, 1_13. There are thirteen of them, matching in count the 13 characters
    // of gasTypeAscii.
    describeGasType(Kernel, ComponentModel, Obj, 1);
    return Obj;
}

}  // namespace dm
