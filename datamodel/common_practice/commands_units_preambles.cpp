// Common-practice commands 53 and 59: writing the unit of the device variable that
// transmitter_variable_code selects, and the number of response preambles.
#include "common_practice/response_texts.h"
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
using namespace CommonPracticeText;
}  // namespace

// Command 53 writes DIGITAL_UNITS of the transmitter_variables element chosen by
// transmitter_variable_code. That code is sent with the unit and echoed after it, the way commands
// 80 to 83 select their element with device_variable_trim_code.
CommandItemPtr CmdAttrs_write_transmitter_variable_units(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         CommandItemPtr& Obj) {
    // Here codes 11 and 12 are data-entry errors with the invalid-code and invalid-unit texts.
    // Commands 80 to 83 give the invalid-code text under 17, and command 82 gives the invalid-unit
    // text under 18. The texts therefore follow the meaning, not the number.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(53)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            member({u"transmitter_variables", u"transmitter_variable_code", {u"DIGITAL_UNITS"}},
                   at(DdSourcePath::CommonPractice, 1425, 74)),
            variable(u"transmitter_variable_code").info().index(),
        })
        .reply({
            member({u"transmitter_variables", u"transmitter_variable_code", {u"DIGITAL_UNITS"}},
                   at(DdSourcePath::CommonPractice, 1431, 74)),
            variable(u"transmitter_variable_code").info().index(),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {5, ResponseMiscError},
            {6, ResponseMiscError},
            {7, ResponseModeError},
            {11, ResponseDataEntryError, InvalidFieldDeviceVariableCode},
            {12, ResponseDataEntryError, InvalidUnit},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 59 sends and echoes response_preambles_H7 as a plain variable, not a collection member,
// so it needs no at() reference and no selector. Codes 3 and 4 report a value that is too high or
// too low.
CommandItemPtr CmdAttrs_write_number_of_response_preambles(const KernelPtr& Kernel,
                                                           const ComponentModelPtr& ComponentModel,
                                                           CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(59)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"response_preambles_H7"),
        })
        .reply({
            variable(u"response_preambles_H7"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {3, ResponseDataEntryError, ValueTooHigh},
            {4, ResponseDataEntryError, ValueTooLow},
            {5, ResponseMiscError},
            {6, ResponseMiscError},
            {7, ResponseModeError},
            {16, ResponseModeError},
        });
    return Obj;
}

}  // namespace dm
