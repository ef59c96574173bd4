// DD method choose_gas_from_library: the user picks one of the 32 gases of the device's
// gas library by number; when the gas presence scan finds the gas present, its name is
// copied into gasTypeAscii_write and written to the device (command 130); otherwise the
// method shows that the change failed and aborts. A gas whose name cannot be found
// through table_of_gases is reported and not written either. It is offered while
// library_gas_flag is 1, which read_table_of_gases sets once it has read the gas table.
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "methods/gas_presence_scan.h"

namespace dm {

namespace {

// Gas c + 1 of the list choice c: member GAS1 ... GAS4 of element 4 * (c div 4) of
// table_of_gases, which names its gas-name variable, and where that reference stands.
struct LibraryGas {
    std::int16_t element;
    std::u16string_view member;
    ReferenceSites at;
};
constexpr std::array<LibraryGas, 32> LibraryGases{{
    {0, u"GAS1", at(DdSourcePath::Device, 7770, 75, 79)},  // gas 1: gasAscii_1_1
    {0, u"GAS2", at(DdSourcePath::Device, 7782, 75, 79)},  // gas 2: gasAscii_1_2
    {0, u"GAS3", at(DdSourcePath::Device, 7794, 75, 79)},  // gas 3: gasAscii_1_3
    {0, u"GAS4", at(DdSourcePath::Device, 7806, 75, 79)},  // gas 4: gasAscii_1_4
    {4, u"GAS1", at(DdSourcePath::Device, 7821, 75, 79)},  // gas 5: gasAscii_2_1
    {4, u"GAS2", at(DdSourcePath::Device, 7833, 75, 79)},  // gas 6: gasAscii_2_2
    {4, u"GAS3", at(DdSourcePath::Device, 7845, 75, 79)},  // gas 7: gasAscii_2_3
    {4, u"GAS4", at(DdSourcePath::Device, 7857, 75, 79)},  // gas 8: gasAscii_2_4
    {8, u"GAS1", at(DdSourcePath::Device, 7872, 75, 79)},  // gas 9: gasAscii_3_1
    {8, u"GAS2", at(DdSourcePath::Device, 7884, 75, 79)},  // gas 10: gasAscii_3_2
    {8, u"GAS3", at(DdSourcePath::Device, 7896, 75, 79)},  // gas 11: gasAscii_3_3
    {8, u"GAS4", at(DdSourcePath::Device, 7908, 75, 79)},  // gas 12: gasAscii_3_4
    {12, u"GAS1", at(DdSourcePath::Device, 7922, 75, 80)},  // gas 13: gasAscii_4_1
    {12, u"GAS2", at(DdSourcePath::Device, 7934, 75, 80)},  // gas 14: gasAscii_4_2
    {12, u"GAS3", at(DdSourcePath::Device, 7946, 75, 80)},  // gas 15: gasAscii_4_3
    {12, u"GAS4", at(DdSourcePath::Device, 7958, 75, 80)},  // gas 16: gasAscii_4_4
    {16, u"GAS1", at(DdSourcePath::Device, 7971, 75, 80)},  // gas 17: gasAscii_5_1
    {16, u"GAS2", at(DdSourcePath::Device, 7983, 75, 80)},  // gas 18: gasAscii_5_2
    {16, u"GAS3", at(DdSourcePath::Device, 7995, 75, 80)},  // gas 19: gasAscii_5_3
    {16, u"GAS4", at(DdSourcePath::Device, 8007, 75, 80)},  // gas 20: gasAscii_5_4
    {20, u"GAS1", at(DdSourcePath::Device, 8020, 75, 80)},  // gas 21: gasAscii_6_1
    {20, u"GAS2", at(DdSourcePath::Device, 8032, 75, 80)},  // gas 22: gasAscii_6_2
    {20, u"GAS3", at(DdSourcePath::Device, 8044, 75, 80)},  // gas 23: gasAscii_6_3
    {20, u"GAS4", at(DdSourcePath::Device, 8056, 75, 80)},  // gas 24: gasAscii_6_4
    {24, u"GAS1", at(DdSourcePath::Device, 8069, 75, 80)},  // gas 25: gasAscii_7_1
    {24, u"GAS2", at(DdSourcePath::Device, 8081, 75, 80)},  // gas 26: gasAscii_7_2
    {24, u"GAS3", at(DdSourcePath::Device, 8093, 75, 80)},  // gas 27: gasAscii_7_3
    {24, u"GAS4", at(DdSourcePath::Device, 8105, 75, 80)},  // gas 28: gasAscii_7_4
    {28, u"GAS1", at(DdSourcePath::Device, 8118, 75, 80)},  // gas 29: gasAscii_8_1
    {28, u"GAS2", at(DdSourcePath::Device, 8130, 75, 80)},  // gas 30: gasAscii_8_2
    {28, u"GAS3", at(DdSourcePath::Device, 8142, 75, 80)},  // gas 31: gasAscii_8_3
    {28, u"GAS4", at(DdSourcePath::Device, 8154, 75, 80)},  // gas 32: gasAscii_8_4
}};

}  // namespace

MethodItemPtr MethodAttrs_choose_gas_from_library(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  MethodItemPtr& Obj) {
    putMethodValidity(Kernel, Obj, equals(u"library_gas_flag", 1));
    putMethodLabel(Obj, u"Library gas selection|ru|Выбор газа из библиотеки");
    return Obj;
}

void MethodBody_choose_gas_from_library(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    m.localInt(u"lineNumber");
    auto& choice = m.localInt(u"choice");
    m.localInt(u"gasNumber");
    m.localInt(u"index");
    const auto sums = gas_library::declarePresenceSums(m);
    m.run([&] {
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setResponseCodesHandling(hart::HandlingIgnore);
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        choice = m.selectFromList(u"Gas|ru|Газ", {},
                                  u"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;29;30;"
                                  u"31;32");
        gas_library::scanGasPresence(m, sums);
        // Only a gas of the list that the scan found present is written: a choice outside
        // 0 to 31, an absent gas and a name that cannot be found send nothing and save
        // nothing, as the device would otherwise receive whatever gasTypeAscii_write held.
        if (choice < 0 || choice >= static_cast<std::int32_t>(LibraryGases.size()) || *sums[choice] == 0) {
            m.acknowledge(u"Changing gas failed! Choose existing gas from list.");
            m.processAbort();
            return;
        }
        const LibraryGas& gas = LibraryGases[choice];
        const std::u16string gasName = m.member(u"table_of_gases", gas.element, gas.member, gas.at);
        m.vAssign(u"gasTypeAscii_write", gasName);
        if (gasName == NothingName) {
            m.processAbort();
            return;
        }
        m.send(130, status);
        if (status.byteAt(0) != 0) m.displayResponseStatus(130, status.byteAt(0));
        m.saveValues();
        m.processAbort();
    });
}

}  // namespace dm
