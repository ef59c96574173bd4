// The raw gas-name bytes: gas_uint_<k>_<j> is byte j of the 13-byte name of gas k of
// the group that transaction 1 of read_gas read last. One set serves all eight groups;
// the gas-table methods add up each gas's 13 bytes to tell whether it is present.
#include "core/item_functions.h"
#include "gas/local_byte.h"

namespace dm {

// Gas 1 of the group read last, bytes 1 to 13.

VariableItemPtr VarAttrs_gas_uint_1_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Every byte variable in this file is built by the same describeLocalByte call, so all 52
    // share one description. Changing a single byte means replacing its call here, because editing
    // the helper changes all of them.
    describeLocalByte(Kernel, ComponentModel, Obj);
    // Returns the item it was given, now described, as every entry point in this file does.
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // The name carries both indexes, gas first and byte second, so gas_uint_1_2 is byte 2 of gas
    // 1, not byte 1 of gas 2.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Counting gas by gas, byte j of gas k is number (k − 1) × 13 + j of the 52 variables here;
    // this one is (1 − 1) × 13 + 4 = 4.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_5(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_6(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Because the gas-table methods add all 13 bytes of a gas, a byte described differently from
    // its neighbours would change that gas's sum.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_8(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_9(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Byte 9 of gas 1, number 9 in the gas-by-gas count.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_10(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_11(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Holds a value only from the group read last; reading another group replaces it.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_12(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_1_13(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Byte 13 ends gas 1's name. Its sum needs all thirteen, gas_uint_1_1 to gas_uint_1_13.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

// Gas 2 of the group read last, bytes 1 to 13.

VariableItemPtr VarAttrs_gas_uint_2_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Gas 2 starts here, at number (2 − 1) × 13 + 1 = 14 in the gas-by-gas count.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Byte 2 of gas 2. One set of variables serves every group, so this holds whichever group was
    // read last.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Number 17 = 13 + 4, byte 4 of gas 2.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_5(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_6(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Described like every other byte; only its name ties it to gas 2, byte 7.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_8(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_9(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Number 22 = 13 + 9.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_10(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_11(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Byte 11 of gas 2; its value enters gas 2's sum together with the other twelve.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_12(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_2_13(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Last byte of gas 2, number 26 = 2 × 13.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

// Gas 3 of the group read last, bytes 1 to 13.

VariableItemPtr VarAttrs_gas_uint_3_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Gas 3 begins here, at number 2 × 13 + 1 = 27.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Byte 3 of gas 3, number 29; like every byte here, it is reread with each group.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_5(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Number 31 = 26 + 5.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_6(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Byte 7 of gas 3; gas 3's sum is complete only once bytes 1 to 13 are all read.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_8(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_9(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_10(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Number 36 = 26 + 10.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_11(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_12(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Byte 12 of gas 3. The same single call gives it the description shared by all bytes.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_3_13(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Last byte of gas 3, number 39 = 3 × 13.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

// Gas 4 of the group read last, bytes 1 to 13.

VariableItemPtr VarAttrs_gas_uint_4_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Gas 4 begins here, at number 3 × 13 + 1 = 40.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Byte 3 of gas 4, number 42.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_5(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Number 44 = 39 + 5. The value is local and holds the group read last.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_6(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Byte 7 of gas 4; like the rest, it only calls describeLocalByte and returns Obj.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_8(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_9(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // Number 48 = 39 + 9.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_10(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_11(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Byte 11 of gas 4, counted into gas 4's sum with its twelve neighbours.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_12(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

VariableItemPtr VarAttrs_gas_uint_4_13(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // The final byte variable, number 52 = 4 × 13, ending gas 4's thirteen bytes and the set.
    describeLocalByte(Kernel, ComponentModel, Obj);
    return Obj;
}

}  // namespace dm
