// Common-practice commands 80 to 83: the device-variable trim commands. The device variable
// is named by device_variable_trim_code; the trim members are those of its collection in
// transmitter_variables. Command 80 too takes the element the code selects: the device
// answers with the trim points of the variable asked for, so naming a fixed element would
// store another variable's trim points into the concentration's.
#include "common_practice/response_texts.h"
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
using namespace CommonPracticeText;
}  // namespace

// Command 80 is a read. Its request holds only device_variable_trim_code. The reply names three
// members of transmitter_variables, and the element is chosen by that same variable instead of by
// a fixed number like the 0 of the loop-current commands. The code is then echoed, followed by
// device_status and response_code.
CommandItemPtr CmdAttrs_read_device_variable_trim_point(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        CommandItemPtr& Obj) {
    // In each list the at() values fall from top to bottom (2207, 2206, 2205 here), and the same
    // holds in commands 81 and 82. Code 5 is typed here as a data-entry error, while commands 40,
    // 45, 46, 53 and 59 type it as a miscellaneous error.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(80)
        .operation(OperationRead)
        .transaction(0)
        .request({
            variable(u"device_variable_trim_code").info().index(),
        })
        .reply({
            member({u"transmitter_variables", u"device_variable_trim_code", {u"UPPER_TRIM_POINT"}},
                   at(DdSourcePath::CommonPractice, 2207, 38)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"LOWER_TRIM_POINT"}},
                   at(DdSourcePath::CommonPractice, 2206, 38)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"TRIM_POINT_UNITS"}},
                   at(DdSourcePath::CommonPractice, 2205, 38)),
            variable(u"device_variable_trim_code").info().index(),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {5, ResponseDataEntryError},
            {17, ResponseDataEntryError, InvalidFieldDeviceVariableCode},
            {19, ResponseDataEntryError, DeviceVariableNotAllowed},
            {32, ResponseModeError},
        });
    return Obj;
}

// Command 81 reads seven members of the selected collection, from MINIMUM_TRIM_DIFFERENTIAL down
// to TRIM_POINT_SUPPORT. Its request, its echo of the code and its response codes 0, 5, 17, 19 and
// 32 match command 80.
CommandItemPtr CmdAttrs_read_device_variable_trim_guidelines(const KernelPtr& Kernel,
                                                             const ComponentModelPtr& ComponentModel,
                                                             CommandItemPtr& Obj) {
    // TRIM_POINT_UNITS is named by commands 80, 81 and 82, and TRIM_POINT_SUPPORT by commands 81
    // and 82, each time with its own at() reference. The same field is therefore described once
    // per command that carries it.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(81)
        .operation(OperationRead)
        .transaction(0)
        .request({
            variable(u"device_variable_trim_code").info().index(),
        })
        .reply({
            member({u"transmitter_variables", u"device_variable_trim_code", {u"MINIMUM_TRIM_DIFFERENTIAL"}},
                   at(DdSourcePath::CommonPractice, 2241, 62)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"MAXIMUM_UPPER_TRIM_POINT"}},
                   at(DdSourcePath::CommonPractice, 2240, 62)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"MINIMUM_UPPER_TRIM_POINT"}},
                   at(DdSourcePath::CommonPractice, 2239, 62)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"MAXIMUM_LOWER_TRIM_POINT"}},
                   at(DdSourcePath::CommonPractice, 2238, 62)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"MINIMUM_LOWER_TRIM_POINT"}},
                   at(DdSourcePath::CommonPractice, 2237, 62)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"TRIM_POINT_UNITS"}},
                   at(DdSourcePath::CommonPractice, 2236, 62)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"TRIM_POINT_SUPPORT"}},
                   at(DdSourcePath::CommonPractice, 2235, 62)),
            variable(u"device_variable_trim_code").info().index(),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {5, ResponseDataEntryError},
            {17, ResponseDataEntryError, InvalidFieldDeviceVariableCode},
            {19, ResponseDataEntryError, DeviceVariableNotAllowed},
            {32, ResponseModeError},
        });
    return Obj;
}

// Command 82 is a write. The request carries DIGITAL_VALUE, TRIM_POINT_UNITS and
// TRIM_POINT_SUPPORT of the selected collection, plus the code. The reply echoes the same four
// before device_status and response_code. Of the three members, only TRIM_POINT_SUPPORT carries
// .info(), in both lists, as the code does.
CommandItemPtr CmdAttrs_write_device_variable_trim_point(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         CommandItemPtr& Obj) {
    // This is the longest code table in the file, with 21 entries. Code 14 (SpanTooSmall) is the
    // only one typed as a warning rather than an error. Codes 17, 18 and 19 carry the
    // invalid-code, invalid-unit and not-allowed texts.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(82)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            member({u"transmitter_variables", u"device_variable_trim_code", {u"DIGITAL_VALUE"}},
                   at(DdSourcePath::CommonPractice, 2265, 62)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"TRIM_POINT_UNITS"}},
                   at(DdSourcePath::CommonPractice, 2264, 62)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"TRIM_POINT_SUPPORT"}},
                   at(DdSourcePath::CommonPractice, 2263, 62))
                .info(),
            variable(u"device_variable_trim_code").info().index(),
        })
        .reply({
            member({u"transmitter_variables", u"device_variable_trim_code", {u"DIGITAL_VALUE"}},
                   at(DdSourcePath::CommonPractice, 2273, 62)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"TRIM_POINT_UNITS"}},
                   at(DdSourcePath::CommonPractice, 2272, 62)),
            member({u"transmitter_variables", u"device_variable_trim_code", {u"TRIM_POINT_SUPPORT"}},
                   at(DdSourcePath::CommonPractice, 2271, 62))
                .info(),
            variable(u"device_variable_trim_code").info().index(),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {2, ResponseDataEntryError},
            {3, ResponseDataEntryError, ValueTooHigh},
            {4, ResponseDataEntryError, ValueTooLow},
            {5, ResponseDataEntryError},
            {6, ResponseMiscError},
            {7, ResponseModeError},
            {9, ResponseProcessError, AppliedProcessTooHigh},
            {10, ResponseProcessError, AppliedProcessTooLow},
            {11, ResponseMiscError, ExcessCorrectionAttempted},
            {13, ResponseMiscError, ComputationalError},
            {14, ResponseDataEntryWarning, SpanTooSmall},
            {16, ResponseModeError},
            {17, ResponseDataEntryError, InvalidFieldDeviceVariableCode},
            {18, ResponseDataEntryError, InvalidUnit},
            {19, ResponseDataEntryError, DeviceVariableNotAllowed},
            {32, ResponseModeError},
            {33, ResponseModeError},
            {34, ResponseModeError},
            {35, ResponseModeError},
            {36, ResponseModeError},
        });
    return Obj;
}

// Command 83 is declared OperationCommand, not a write. Its request and reply hold only the code,
// so no trim member is named, and the reply adds device_status and response_code.
CommandItemPtr CmdAttrs_reset_device_variable_trim(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   CommandItemPtr& Obj) {
    // Its codes are 0, 2, 5, 7, 16, 17, 19 and 32 to 36. This is command 82's list without the
    // value, process, computation, unit and span codes 3, 4, 6, 9 to 11, 13, 14 and 18.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(83)
        .operation(OperationCommand)
        .transaction(0)
        .request({
            variable(u"device_variable_trim_code").info().index(),
        })
        .reply({
            variable(u"device_variable_trim_code").info().index(),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {2, ResponseDataEntryError},
            {5, ResponseDataEntryError},
            {7, ResponseModeError},
            {16, ResponseModeError},
            {17, ResponseDataEntryError, InvalidFieldDeviceVariableCode},
            {19, ResponseDataEntryError, DeviceVariableNotAllowed},
            {32, ResponseModeError},
            {33, ResponseModeError},
            {34, ResponseModeError},
            {35, ResponseModeError},
            {36, ResponseModeError},
        });
    return Obj;
}

}  // namespace dm
