// DD method read_table_of_gases: reads the names of the eight gas groups of the device's
// gas library (command 129), finds with the gas presence scan which of the 32 places hold
// a gas, makes the names of those gases valid through their flags, and offers the gas
// library selection. It is offered while read_library_gas_flag is 0 and withdraws itself
// once it has read the whole table.
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "methods/gas_presence_scan.h"

namespace dm {

namespace {

// The validity flag of the name variable gasAscii_g_k of each gas, gas 1 first.
constexpr std::array<std::u16string_view, 32> GasNameFlags{
    u"gasAscii_1_1_flag", u"gasAscii_1_2_flag", u"gasAscii_1_3_flag", u"gasAscii_1_4_flag",
    u"gasAscii_2_1_flag", u"gasAscii_2_2_flag", u"gasAscii_2_3_flag", u"gasAscii_2_4_flag",
    u"gasAscii_3_1_flag", u"gasAscii_3_2_flag", u"gasAscii_3_3_flag", u"gasAscii_3_4_flag",
    u"gasAscii_4_1_flag", u"gasAscii_4_2_flag", u"gasAscii_4_3_flag", u"gasAscii_4_4_flag",
    u"gasAscii_5_1_flag", u"gasAscii_5_2_flag", u"gasAscii_5_3_flag", u"gasAscii_5_4_flag",
    u"gasAscii_6_1_flag", u"gasAscii_6_2_flag", u"gasAscii_6_3_flag", u"gasAscii_6_4_flag",
    u"gasAscii_7_1_flag", u"gasAscii_7_2_flag", u"gasAscii_7_3_flag", u"gasAscii_7_4_flag",
    u"gasAscii_8_1_flag", u"gasAscii_8_2_flag", u"gasAscii_8_3_flag", u"gasAscii_8_4_flag",
};

}  // namespace

MethodItemPtr MethodAttrs_read_table_of_gases(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              MethodItemPtr& Obj) {
    putMethodValidity(Kernel, Obj, equals(u"read_library_gas_flag", 0));
    putMethodLabel(Obj, u"Read table of gases");
    return Obj;
}

void MethodBody_read_table_of_gases(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                    ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    auto& i = m.localInt(u"i");
    const auto sums = gas_library::declarePresenceSums(m);
    m.run([&] {
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setResponseCodesHandling(hart::HandlingIgnore);
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        bool complete = true;
        for (i = 0; i < 32; i += 4) {
            m.iAssign(u"setNumber", static_cast<std::int16_t>(i));
            m.send(129, status);
            if (status.byteAt(0) != 0) {
                m.displayResponseStatus(129, status.byteAt(0));
                complete = false;
            }
        }
        complete = gas_library::scanGasPresence(m, sums) && complete;
        for (std::size_t gas = 0; gas < GasNameFlags.size(); ++gas)
            if (*sums[gas] != 0) m.iAssign(GasNameFlags[gas], 1);
        m.iAssign(u"gasAscii_show_flag", 1);
        m.iAssign(u"library_gas_flag", 1);
        // A table that a refused name or group read left incomplete can be read again:
        // the method stays offered.
        if (complete) m.iAssign(u"read_library_gas_flag", 1);
        m.saveValues();
        m.processAbort();
    });
}

}  // namespace dm
