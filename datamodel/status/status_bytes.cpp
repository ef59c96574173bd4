// The device-specific status bytes: status groups 0 to 5 and 14 to 24, each a read-only,
// bit-enumerated one-byte variable. Groups 0 and 1 carry the device's own bits
// (thresholds, range, initialization, maintenance; sensor connection, DAC, magnet) and
// count as valid only while their own value is above zero. The other fifteen are one
// template in the group number N: eight generic bits, each in status class Misc with an
// empty output-class list. There are no variables for groups 6 to 13.
//
// Status group N travels as additional status byte N of command 48, so its help names
// the byte counted from 1: byte N + 1.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

#include <string>
#include <utility>
#include <vector>

namespace dm {

using namespace hart;

namespace {

std::u16string decimal(int n) {
    std::u16string out;
    for (char c : std::to_string(n)) out.push_back(static_cast<char16_t>(c));
    return out;
}

// "Status group N" in every language; no blank before N in the romanised-Japanese text.
std::u16string statusGroupLabel(int N) {
    const auto n = decimal(N);
    return u"Status group " + n + u"|fr|Groupe ?tats " + n + u"|de|Zustandsgruppe " + n +
           u"|kt|sute-tasu guru-pu" + n;
}

// The help names byte B = N + 1; the romanised-Japanese text alone has a blank before
// the hyphen.
std::u16string statusGroupHelp(int N) {
    const auto b = decimal(N + 1);
    return u"Field Device Specific Status Byte " + b +
           u"- Data that has Field Device status information relating to: failures / warnings / status of "
           u"process's."
           u"|fr|Octet d'?tat d'instrument " + b +
           u"- Octet contenant des informations d'?tat relatives ? des d?faillances / des avertissements / des "
           u"proc?d?s."
           u"|de|Feldger?tspezifischer Zustand Byte " + b +
           u"- Daten ?ber feldger?tespezifische Informationen wie: Ausfall / Warnungen / Proze?zustand."
           u"|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito " + b +
           u" - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.";
}

// A device-own status byte: valid only while its own current value is above zero; its
// bits have no status classes.
void describeDeviceOwnStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                             std::u16string_view name, int N, std::vector<Bit> bits) {
    describeVariable(Kernel, ComponentModel, Obj)
        .validity(greaterThan(name, 0))
        .label(statusGroupLabel(N))
        .help(statusGroupHelp(N))
        .classes({ClassDevice, ClassDiagnostic, ClassDynamic})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1, .max = 128, .bits = std::move(bits)});
}

// A standard status group: bit k (mask 2^(k-1)) reads "Fld dev stat<N>-<k>" and is in
// status class Misc. No validity.
void describeStatusGroup(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj,
                         int N) {
    const auto n = decimal(N);
    std::vector<std::u16string> texts;
    std::vector<Bit> bits;
    for (int k = 1; k <= 8; ++k) {
        const auto position = n + u"-" + decimal(k);
        texts.push_back(u"Fld dev stat" + position + u"|fr|Etat instr " + position + u"|de|Feldg. Stat." + position +
                        u"|kt|fwi-rudodebaisu sute-tasu" + position);
    }
    for (int k = 1; k <= 8; ++k)
        bits.push_back(Bit{.mask = 1 << (k - 1), .description = texts[k - 1], .status = {StatusMisc}});
    describeVariable(Kernel, ComponentModel, Obj)
        .label(statusGroupLabel(N))
        .help(statusGroupHelp(N))
        .classes({ClassDevice, ClassDiagnostic, ClassDynamic})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1, .max = 128, .bits = std::move(bits)});
}

}  // namespace

// ---------------------------------------------------------------------------
// The device's own status bytes
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_device_specific_status_0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    describeDeviceOwnStatus(Kernel, ComponentModel, Obj, u"device_specific_status_0", 0,
                            {
                                Bit{.mask = 2, .description = u"Threshold 1 Excess" u"|ru|Превышение порога 1"},
                                Bit{.mask = 4, .description = u"Threshold 2 Excess" u"|ru|Превышение порога 2"},
                                Bit{.mask = 32, .description = u"Range Excess" u"|ru|Превышение диапазона"},
                                Bit{.mask = 64, .description = u"Initialization Mode" u"|ru|Режим инициализации"},
                                Bit{.mask = 128, .description = u"Maintenance" u"|ru|Сервисный режим"},
                            });
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    describeDeviceOwnStatus(Kernel, ComponentModel, Obj, u"device_specific_status_1", 1,
                            {
                                Bit{.mask = 2, .description = u"Sensor Connection Lost" u"|ru|Нет связи с сенсором"},
                                Bit{.mask = 64, .description = u"DAC error" u"|ru|Ошибка ЦАП"},
                                Bit{.mask = 128, .description = u"Magnet" u"|ru|Магнит"},
                            });
    return Obj;
}

// ---------------------------------------------------------------------------
// The standard status groups
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_device_specific_status_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 2);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 3);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 4);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_5(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 5);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_14(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 14);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_15(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 15);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_16(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 16);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_17(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 17);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_18(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 18);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_19(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 19);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_20(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 20);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_21(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 21);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_22(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 22);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_23(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 23);
    return Obj;
}

VariableItemPtr VarAttrs_device_specific_status_24(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeStatusGroup(Kernel, ComponentModel, Obj, 24);
    return Obj;
}

}  // namespace dm
