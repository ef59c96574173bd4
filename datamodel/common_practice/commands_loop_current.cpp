// Common-practice commands 40, 45 and 46: fixed current mode and the loop-current DAC
// zero and gain trims. Each sends the loop current, member ANALOG_VALUE of element 0 of
// dynamic_variables, and gets it back after the response code and the device status.
#include "common_practice/response_texts.h"
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
using namespace CommonPracticeText;
}  // namespace

// Command 40 sends the loop current and gets it back. The request and the reply both name the
// ANALOG_VALUE member of element 0 of dynamic_variables, so the value sent and the value the
// device echoes are one field. The reply adds device_status and response_code, and response_code
// is listed last.
CommandItemPtr CmdAttrs_enter_exit_fixed_pv_current_mode(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         CommandItemPtr& Obj) {
    // Each response-code entry holds a code, a type and, for some codes, a text from
    // CommonPracticeText. Here code 11 is a mode error with InMultidropMode. Command 82 gives 11
    // as a miscellaneous error with ExcessCorrectionAttempted, and command 53 gives it as a
    // data-entry error, so every command keeps its own table.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(40)
        .operation(OperationCommand)
        .transaction(0)
        .request({
            member({u"dynamic_variables", 0, {u"ANALOG_VALUE"}}, at(DdSourcePath::CommonPractice, 331, 48)),
        })
        .reply({
            member({u"dynamic_variables", 0, {u"ANALOG_VALUE"}}, at(DdSourcePath::CommonPractice, 335, 78)),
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
            {11, ResponseModeError, InMultidropMode},
            {16, ResponseModeError},
        });
    // The result of the chain is dropped, and the caller gets back the same Obj it passed in.
    return Obj;
}

// Command 45 differs from command 40 only in three things: its number, its at() references, and
// the added code 9, a mode error with NotInFixedCurrentMode. Command 40 does not list code 9.
CommandItemPtr CmdAttrs_trim_pv_current_dac_zero(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 CommandItemPtr& Obj) {
    // Request and reply again name element 0 of dynamic_variables. The fixed 0 picks the element;
    // no selector variable is sent, unlike the trim commands 80 to 83.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(45)
        .operation(OperationCommand)
        .transaction(0)
        .request({
            member({u"dynamic_variables", 0, {u"ANALOG_VALUE"}}, at(DdSourcePath::CommonPractice, 470, 48)),
        })
        .reply({
            member({u"dynamic_variables", 0, {u"ANALOG_VALUE"}}, at(DdSourcePath::CommonPractice, 475, 78)),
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
            {9, ResponseModeError, NotInFixedCurrentMode},
            {11, ResponseModeError, InMultidropMode},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 46 has the same request, reply and response codes as command 45; only the number and the
// at() values differ. The two are separate copies, so an edit to one does not reach the other.
CommandItemPtr CmdAttrs_trim_pv_current_dac_gain(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(46)
        .operation(OperationCommand)
        .transaction(0)
        .request({
            member({u"dynamic_variables", 0, {u"ANALOG_VALUE"}}, at(DdSourcePath::CommonPractice, 503, 48)),
        })
        .reply({
            member({u"dynamic_variables", 0, {u"ANALOG_VALUE"}}, at(DdSourcePath::CommonPractice, 508, 78)),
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
            {9, ResponseModeError, NotInFixedCurrentMode},
            {11, ResponseModeError, InMultidropMode},
            {16, ResponseModeError},
        });
    // As in commands 40 and 45, the pointer that was handed in is returned.
    return Obj;
}

}  // namespace dm
