// Status, trim, capture and lock code tables. English only (but for the one entry of
// standardized_status_1_codes), with no reserved codes 250 to 253; values that are single
// bits are plain enumeration entries, each under its own value. All follow the flags-first
// order. The status variables and the device-variable block take their texts from them.
#include "core/code_table.h"
#include "core/item_functions.h"

namespace dm {

namespace {

// Every table in this file goes through here, so order and size 1 are set once and each caller
// supplies only its largest code and its entries.
VariableItemPtr describeStatusTable(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj, std::int32_t max, std::span<const Entry> entries) {
    // The options are named in their declared order, as C++ designated initializers require; any
    // option that is not named keeps its default member initializer.
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::FlagsFirst, .size = 1, .max = max, .entries = entries});
}

}  // namespace

// Codes 0 to 3 are whole values: 3 means both points, the same as lower (1) plus upper (2), but it
// has its own entry.
VariableItemPtr VarAttrs_trim_point_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // static constexpr gives the array static storage duration, so the span passed on still points
    // at live data after this function returns; the same holds for each table below.
    static constexpr Entry entries[] = {
        {0, u"Trim not supported"},
        {1, u"Lower trim point supported"},
        {2, u"Upper trim point supported"},
        {3, u"Lower and Upper trim point supported"},
    };
    // max is each table's largest code, 3 here; the same rule gives every other max in this file.
    return describeStatusTable(Kernel, ComponentModel, Obj, 3, entries);
}

// Three exclusive modes: 0 turns capture off, and 1 and 2 name where the captured data comes from.
VariableItemPtr VarAttrs_capture_mode_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {0, u"Disabled"},
        {1, u"Enabled - Capture from specified field device"},
        {2, u"Enabled - Capture from burst messages"},
    };
    return describeStatusTable(Kernel, ComponentModel, Obj, 2, entries);
}

// Only 0 and 1 exist, so max is 1.
VariableItemPtr VarAttrs_physical_layer_type_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {0, u"Asynchronous (FSK)"},
        {1, u"Synchronous (PSK)"},
    };
    return describeStatusTable(Kernel, ComponentModel, Obj, 1, entries);
}

// Five single bits; a status of 5 reads as bit 1 (device is locked) plus bit 4 (locked by primary
// master).
VariableItemPtr VarAttrs_lock_device_status_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {1, u"Device is locked"},
        {2, u"Lock is permanent"},
        {4, u"Locked by primary master"},
        {8, u"Configuration cannot be changed"},
        {16, u"Locked by gateway"},
    };
    // max is 16, the highest single bit, not 31, the sum of all five.
    return describeStatusTable(Kernel, ComponentModel, Obj, 16, entries);
}

// The two entries are the values 0 and 1, input and output, not bit masks.
VariableItemPtr VarAttrs_analog_channel_flags(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {0, u"Analog Input Channel"},
        {1, u"Analog Output Channel"},
    };
    return describeStatusTable(Kernel, ComponentModel, Obj, 1, entries);
}

// Four quality levels, from 0 (Bad) up to 3 (Good).
VariableItemPtr VarAttrs_process_data_status(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {0, u"Bad"},
        {1, u"Poor accuracy"},
        {2, u"Manual / Fixed"},
        {3, u"Good"},
    };
    return describeStatusTable(Kernel, ComponentModel, Obj, 3, entries);
}

// 3 (Constant) is its own code and not the sum of the low (1) and high (2) limits.
VariableItemPtr VarAttrs_limit_status(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {0, u"Not limited"},
        {1, u"Low limited"},
        {2, u"High limited"},
        {3, u"Constant"},
    };
    return describeStatusTable(Kernel, ComponentModel, Obj, 3, entries);
}

// One entry, at 8, so max is 8 while 0 to 7 have no entry.
VariableItemPtr VarAttrs_device_family_status(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {8, u"More device family status available"},
    };
    return describeStatusTable(Kernel, ComponentModel, Obj, 8, entries);
}

// Three single bits, 1, 2 and 4; max is the highest of them.
VariableItemPtr VarAttrs_extended_device_status_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                      VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {1, u"Maintenance required"},
        {2, u"Device variable alert"},
        {4, u"Critical Power Failure"},
    };
    return describeStatusTable(Kernel, ComponentModel, Obj, 4, entries);
}

VariableItemPtr VarAttrs_standardized_status_0_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    // Each of these seven bits carries a second, longer text; together with entry 1 of
    // standardized_status_3_codes, they are the only entries here that have one.
    static constexpr Entry entries[] = {
        {1, u"Simulation active",
         u"The device is in simulation mode and the level output is not representative of the process."},
        {2, u"Non-Volatile memory failure",
         u"The Non-Volatile memory check is invalid or maybe corrupt, or the battery of a battery-backed memory has "
         u"failed."},
        {4, u"Volatile memory error", u"The RAM memory check is invalid or maybe corrupt"},
        {8, u"Watchdog reset executed", u"A watchdog reset has been performed"},
        {16, u"Voltage conditions out of range", u"A voltage condition is outside its allowable range"},
        {32, u"Environmental conditions out of range",
         u"An internal or environmental condition is beyond acceptable limits."},
        {64, u"Electronic failure", u"A hardware problem not related to the sensor has been detected."},
    };
    // max 64 leaves bit 128 without an entry.
    return describeStatusTable(Kernel, ComponentModel, Obj, 64, entries);
}

VariableItemPtr VarAttrs_standardized_status_1_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    // English text first, then fr and de segments after '|' separators; unlike the reserved texts,
    // it has no kt segment.
    static constexpr Entry entries[] = {
        {1, u"Reserved|fr|r?serv?|de|reserviert"},
    };
    return describeStatusTable(Kernel, ComponentModel, Obj, 1, entries);
}

VariableItemPtr VarAttrs_standardized_status_2_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {1, u"Subdevice list changed"},
        {2, u"Duplicate master detected"},
    };
    // max 2, the higher of the two bits 1 and 2.
    return describeStatusTable(Kernel, ComponentModel, Obj, 2, entries);
}

// No entry under 2.
VariableItemPtr VarAttrs_standardized_status_3_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    // Only bit 1 has a second, longer text; bits 4 and 8 have the short one alone.
    static constexpr Entry entries[] = {
        {1, u"Capacity Denied",
         u"The device was unable to acquire the communication bandwidth required to support the Burst Messaging "
         u"specified"},
        {4, u"Bandwidth allocation pending"},
        {8, u"Block transfer pending"},
    };
    return describeStatusTable(Kernel, ComponentModel, Obj, 8, entries);
}

// Bits 1 to 8 name the second to fifth analog channels in turn; no entry covers a primary channel.
VariableItemPtr VarAttrs_analog_channel_saturated_codes(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {1, u"Secondary Analog Channel Saturated"},
        {2, u"Tertiary Analog Channel Saturated"},
        {4, u"Quaternary Analog Channel Saturated"},
        {8, u"Quinary Analog Channel Saturated"},
    };
    return describeStatusTable(Kernel, ComponentModel, Obj, 8, entries);
}

// Same bit layout as the saturated table above, 1 for the secondary channel up to 8 for the
// quinary, with texts that say fixed instead.
VariableItemPtr VarAttrs_analog_channel_fixed_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                    VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {1, u"Secondary Analog Channel Fixed"},
        {2, u"Tertiary Analog Channel Fixed"},
        {4, u"Quaternary Analog Channel Fixed"},
        {8, u"Quinary Analog Channel Fixed"},
    };
    // max 8, as in the saturated table.
    return describeStatusTable(Kernel, ComponentModel, Obj, 8, entries);
}

}  // namespace dm
