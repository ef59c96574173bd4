// The device's gas library as the data model addresses it: the reference array
// table_of_gases, whose element 4(g-1) is the collection gas_str<g> of group g, and the
// eight group collections. Each group names its own four gas names as GAS1 to GAS4 and,
// as GAS_UINT_<k>_<j>, the 52 raw gas-name bytes that all groups share, in the order
// read_gas carries them. Nothing is looked up: every target is named.
#include "core/array_scheme.h"
#include "core/item_functions.h"

namespace dm {

// Fills Obj with eight elements whose indices step by four, so element 4(g-1) names collection
// gas_str<g>: group 1 sits at 0, group 5 at 4·4 = 16 and group 8 at 28. No element is given for
// the indices in between, such as 1 to 3 or 29 to 31. The index of group g is therefore 4(g-1),
// never g-1.
ArrayItemPtr ArrayAttrs_table_of_gases(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       ArrayItemPtr& Obj) {
    // Every target is named literally. A ninth group would need an entry {32,
    // collectionNamed(u"gas_str9"), u"", u""} here, by the same 4(g-1) rule, and a
    // CollectionAttrs_gas_str9 below that describes it.
    describeArray(Kernel, ComponentModel, Obj)
        .elements({
            {0, collectionNamed(u"gas_str1"), u"", u""},
            {4, collectionNamed(u"gas_str2"), u"", u""},
            {8, collectionNamed(u"gas_str3"), u"", u""},
            {12, collectionNamed(u"gas_str4"), u"", u""},
            {16, collectionNamed(u"gas_str5"), u"", u""},
            {20, collectionNamed(u"gas_str6"), u"", u""},
            {24, collectionNamed(u"gas_str7"), u"", u""},
            {28, collectionNamed(u"gas_str8"), u"", u""},
        });
    // Returns the same handle the caller passed in, which now carries the element list.
    return Obj;
}

namespace {

// One gas group: its four gas names, then the shared raw bytes, gas by gas.
void describeGasGroup(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, CollectionItemPtr& Obj,
                      std::u16string_view gas1, std::u16string_view gas2, std::u16string_view gas3,
                      std::u16string_view gas4) {
    // Each group gets 56 members. GAS1 to GAS4 are bound to the four variables the caller names.
    // Then come 52 raw bytes: GAS_UINT_<k>_<j> is bound to gas_uint_<k>_<j> for gas k from 1 to 4
    // and byte j from 1 to 13, gas by gas. Only the first four members differ between groups; the
    // byte members of every group name one shared set of 52 variables.
    describeCollection(Kernel, ComponentModel, Obj)
        .members({
            {u"GAS1", variableNamed(gas1), u"", u""},
            {u"GAS2", variableNamed(gas2), u"", u""},
            {u"GAS3", variableNamed(gas3), u"", u""},
            {u"GAS4", variableNamed(gas4), u"", u""},
            {u"GAS_UINT_1_1", variableNamed(u"gas_uint_1_1"), u"", u""},
            {u"GAS_UINT_1_2", variableNamed(u"gas_uint_1_2"), u"", u""},
            {u"GAS_UINT_1_3", variableNamed(u"gas_uint_1_3"), u"", u""},
            {u"GAS_UINT_1_4", variableNamed(u"gas_uint_1_4"), u"", u""},
            {u"GAS_UINT_1_5", variableNamed(u"gas_uint_1_5"), u"", u""},
            {u"GAS_UINT_1_6", variableNamed(u"gas_uint_1_6"), u"", u""},
            {u"GAS_UINT_1_7", variableNamed(u"gas_uint_1_7"), u"", u""},
            {u"GAS_UINT_1_8", variableNamed(u"gas_uint_1_8"), u"", u""},
            {u"GAS_UINT_1_9", variableNamed(u"gas_uint_1_9"), u"", u""},
            {u"GAS_UINT_1_10", variableNamed(u"gas_uint_1_10"), u"", u""},
            {u"GAS_UINT_1_11", variableNamed(u"gas_uint_1_11"), u"", u""},
            {u"GAS_UINT_1_12", variableNamed(u"gas_uint_1_12"), u"", u""},
            {u"GAS_UINT_1_13", variableNamed(u"gas_uint_1_13"), u"", u""},
            {u"GAS_UINT_2_1", variableNamed(u"gas_uint_2_1"), u"", u""},
            {u"GAS_UINT_2_2", variableNamed(u"gas_uint_2_2"), u"", u""},
            {u"GAS_UINT_2_3", variableNamed(u"gas_uint_2_3"), u"", u""},
            {u"GAS_UINT_2_4", variableNamed(u"gas_uint_2_4"), u"", u""},
            {u"GAS_UINT_2_5", variableNamed(u"gas_uint_2_5"), u"", u""},
            {u"GAS_UINT_2_6", variableNamed(u"gas_uint_2_6"), u"", u""},
            {u"GAS_UINT_2_7", variableNamed(u"gas_uint_2_7"), u"", u""},
            {u"GAS_UINT_2_8", variableNamed(u"gas_uint_2_8"), u"", u""},
            {u"GAS_UINT_2_9", variableNamed(u"gas_uint_2_9"), u"", u""},
            {u"GAS_UINT_2_10", variableNamed(u"gas_uint_2_10"), u"", u""},
            {u"GAS_UINT_2_11", variableNamed(u"gas_uint_2_11"), u"", u""},
            {u"GAS_UINT_2_12", variableNamed(u"gas_uint_2_12"), u"", u""},
            {u"GAS_UINT_2_13", variableNamed(u"gas_uint_2_13"), u"", u""},
            {u"GAS_UINT_3_1", variableNamed(u"gas_uint_3_1"), u"", u""},
            {u"GAS_UINT_3_2", variableNamed(u"gas_uint_3_2"), u"", u""},
            {u"GAS_UINT_3_3", variableNamed(u"gas_uint_3_3"), u"", u""},
            {u"GAS_UINT_3_4", variableNamed(u"gas_uint_3_4"), u"", u""},
            {u"GAS_UINT_3_5", variableNamed(u"gas_uint_3_5"), u"", u""},
            {u"GAS_UINT_3_6", variableNamed(u"gas_uint_3_6"), u"", u""},
            {u"GAS_UINT_3_7", variableNamed(u"gas_uint_3_7"), u"", u""},
            {u"GAS_UINT_3_8", variableNamed(u"gas_uint_3_8"), u"", u""},
            {u"GAS_UINT_3_9", variableNamed(u"gas_uint_3_9"), u"", u""},
            {u"GAS_UINT_3_10", variableNamed(u"gas_uint_3_10"), u"", u""},
            {u"GAS_UINT_3_11", variableNamed(u"gas_uint_3_11"), u"", u""},
            {u"GAS_UINT_3_12", variableNamed(u"gas_uint_3_12"), u"", u""},
            {u"GAS_UINT_3_13", variableNamed(u"gas_uint_3_13"), u"", u""},
            {u"GAS_UINT_4_1", variableNamed(u"gas_uint_4_1"), u"", u""},
            {u"GAS_UINT_4_2", variableNamed(u"gas_uint_4_2"), u"", u""},
            {u"GAS_UINT_4_3", variableNamed(u"gas_uint_4_3"), u"", u""},
            {u"GAS_UINT_4_4", variableNamed(u"gas_uint_4_4"), u"", u""},
            {u"GAS_UINT_4_5", variableNamed(u"gas_uint_4_5"), u"", u""},
            {u"GAS_UINT_4_6", variableNamed(u"gas_uint_4_6"), u"", u""},
            {u"GAS_UINT_4_7", variableNamed(u"gas_uint_4_7"), u"", u""},
            {u"GAS_UINT_4_8", variableNamed(u"gas_uint_4_8"), u"", u""},
            {u"GAS_UINT_4_9", variableNamed(u"gas_uint_4_9"), u"", u""},
            {u"GAS_UINT_4_10", variableNamed(u"gas_uint_4_10"), u"", u""},
            {u"GAS_UINT_4_11", variableNamed(u"gas_uint_4_11"), u"", u""},
            {u"GAS_UINT_4_12", variableNamed(u"gas_uint_4_12"), u"", u""},
            {u"GAS_UINT_4_13", variableNamed(u"gas_uint_4_13"), u"", u""},
        });
}

}  // namespace

// Group 1 binds GAS<n> to gasAscii_1_<n>. The eight CollectionAttrs_gas_str<g> functions differ
// only in g, which must be the same in the function name and in each of its four gasAscii_<g>_<n>
// arguments.
CollectionItemPtr CollectionAttrs_gas_str1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           CollectionItemPtr& Obj) {
    // describeGasGroup adds the 52 shared byte members itself, so only the four name variables are
    // passed here.
    describeGasGroup(Kernel, ComponentModel, Obj, u"gasAscii_1_1", u"gasAscii_1_2", u"gasAscii_1_3", u"gasAscii_1_4");
    // Returns the handle it was given, now described as a collection.
    return Obj;
}

// Group 2, reached as element 4 of table_of_gases.
CollectionItemPtr CollectionAttrs_gas_str2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           CollectionItemPtr& Obj) {
    // The four arguments become GAS1 to GAS4 in that order.
    describeGasGroup(Kernel, ComponentModel, Obj, u"gasAscii_2_1", u"gasAscii_2_2", u"gasAscii_2_3", u"gasAscii_2_4");
    return Obj;
}

// Group 3, element 8 of table_of_gases.
CollectionItemPtr CollectionAttrs_gas_str3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           CollectionItemPtr& Obj) {
    describeGasGroup(Kernel, ComponentModel, Obj, u"gasAscii_3_1", u"gasAscii_3_2", u"gasAscii_3_3", u"gasAscii_3_4");
    return Obj;
}

// Group 4, element 12.
CollectionItemPtr CollectionAttrs_gas_str4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           CollectionItemPtr& Obj) {
    describeGasGroup(Kernel, ComponentModel, Obj, u"gasAscii_4_1", u"gasAscii_4_2", u"gasAscii_4_3", u"gasAscii_4_4");
    return Obj;
}

// Group 5, element 16; its GAS1 to GAS4 are gasAscii_5_1 to gasAscii_5_4.
CollectionItemPtr CollectionAttrs_gas_str5(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           CollectionItemPtr& Obj) {
    describeGasGroup(Kernel, ComponentModel, Obj, u"gasAscii_5_1", u"gasAscii_5_2", u"gasAscii_5_3", u"gasAscii_5_4");
    return Obj;
}

// Group 6, element 20.
CollectionItemPtr CollectionAttrs_gas_str6(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           CollectionItemPtr& Obj) {
    describeGasGroup(Kernel, ComponentModel, Obj, u"gasAscii_6_1", u"gasAscii_6_2", u"gasAscii_6_3", u"gasAscii_6_4");
    return Obj;
}

// Group 7, element 24.
CollectionItemPtr CollectionAttrs_gas_str7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           CollectionItemPtr& Obj) {
    describeGasGroup(Kernel, ComponentModel, Obj, u"gasAscii_7_1", u"gasAscii_7_2", u"gasAscii_7_3", u"gasAscii_7_4");
    return Obj;
}

// Group 8 is the last group, element 4·7 = 28, the highest index table_of_gases gives.
CollectionItemPtr CollectionAttrs_gas_str8(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           CollectionItemPtr& Obj) {
    // Group 8 has the same shared bytes as every other group; only gasAscii_8_1 to gasAscii_8_4
    // are its own.
    describeGasGroup(Kernel, ComponentModel, Obj, u"gasAscii_8_1", u"gasAscii_8_2", u"gasAscii_8_3", u"gasAscii_8_4");
    // Returns the handle it was given.
    return Obj;
}

}  // namespace dm
