// The device's state variables: the relays and the management state, the threshold types
// with the two state variables that show them, and the current status summary.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

namespace {

// The relay bits, the same in the relay state and in its default.
BitEnumerated RelayBits() {
    return BitEnumerated{.size = 2,
                         .max = 4,
                         .bits = {
                             {1, u"Relay 1" u"|ru|Реле 1"},
                             {2, u"Relay 2" u"|ru|Реле 2"},
                             {4, u"Failure Relay" u"|ru|Реле аварии"},
                         }};
}

constexpr MultiLanguageText TypeLabel = u"Type" u"|ru|Тип";

// Entry 0 of a threshold state: the type has not been read yet.
constexpr MultiLanguageText StateNotRead = u"-----";

}  // namespace

// ---------------------------------------------------------------------------
// Relays and management state
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_relayState(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .type(RelayBits());
    return Obj;
}

VariableItemPtr VarAttrs_defaultRelayState(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(RelayBits());
    return Obj;
}

VariableItemPtr VarAttrs_manageState(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .type(BitEnumerated{.size = 2,
                            .max = 1,
                            .bits = {
                                {0, u"Restricted state"},
                                {1, u"Managable state"},
                            }});
    return Obj;
}

// ---------------------------------------------------------------------------
// Threshold types
// ---------------------------------------------------------------------------
// thresholdLevel keeps the three threshold types as masks 1, 2 and 4 (set: "Increase" for
// thresholds 1 and 2, "Enabled" for threshold 3). A state variable holds 1 for a clear
// bit, 2 for a set bit, and 0 while the type has not been read.

VariableItemPtr VarAttrs_thresholdLevel(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .label(TypeLabel)
        .type(BitEnumerated{.size = 1,
                            .max = 4,
                            .bits = {
                                {1, u"first"},
                                {2, u"second"},
                                {4, u"third"},
                            }});
    return Obj;
}

VariableItemPtr VarAttrs_threshold12State(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(TypeLabel)
        .classes({ClassLocal})
        .type(Enumerated{.size = 1,
                         .max = 2,
                         .entries = {
                             Entry{0, StateNotRead},
                             Entry{1, u"Decrease" u"|ru|Понижение"},
                             Entry{2, u"Increase" u"|ru|Повышение"},
                         }});
    return Obj;
}

VariableItemPtr VarAttrs_threshold3State(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(TypeLabel)
        .classes({ClassLocal})
        .type(Enumerated{.size = 1,
                         .max = 2,
                         .entries = {
                             Entry{0, StateNotRead},
                             Entry{1, u"Disabled" u"|ru|Выключен"},
                             Entry{2, u"Enabled" u"|ru|Включен"},
                         }});
    return Obj;
}

// ---------------------------------------------------------------------------
// Current status summary
// ---------------------------------------------------------------------------

// One entry, chosen from the device's own status bytes at each description: failure
// ("Sensor Connection Lost", "DAC error", "Magnet", "Range Excess"), then service
// ("Maintenance"), then heating ("Initialization Mode"), else measurement. The four
// failure bits are always all read, each with its own lookup.
VariableItemPtr VarAttrs_currentStatusAll(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Current Status" u"|ru|Текущий статус")
        .classes({ClassLocal})
        .type(Enumerated{
            .size = 1,
            .max = 3,
            .entries = {FirstOf{
                .branches =
                    {
                        When{{bitSet(u"device_specific_status_1", 2), bitSet(u"device_specific_status_1", 64),
                              bitSet(u"device_specific_status_1", 128), bitSet(u"device_specific_status_0", 32)},
                             {Entry{0, u"Failure(Read)" u"|ru|Авария(Чтение)"}}},
                        When{bitSet(u"device_specific_status_0", 128),
                             {Entry{1, u"Service(Read)" u"|ru|Сервис(Чтение)"}}},
                        When{bitSet(u"device_specific_status_0", 64),
                             {Entry{2, u"Heating(Read)" u"|ru|Прогрев(Чтение)"}}},
                    },
                .otherwise = {Entry{3, u"Measurement(Read)" u"|ru|Измерение(Чтение)"}},
            }}})
        .handling(Handling::Read);
    return Obj;
}

}  // namespace dm
