// Common-practice commands 41, 42 and 43: self test, master reset and PV zero. None sends
// data; each reply carries the response code and the device status only.
#include "common_practice/response_texts.h"
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
using namespace CommonPracticeText;
}  // namespace

// Command 41 sends an empty request list, so only the reply describes data: device_status and then
// response_code. Besides success it lists only codes 6 and 16, and neither has a text of its own.
CommandItemPtr CmdAttrs_perform_transmitter_self_test(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                      CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(41)
        .operation(OperationCommand)
        .transaction(0)
        .request({})
        .reply({
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {6, ResponseMiscError},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 42 has exactly the reply and the response codes of command 41; only the number differs.
CommandItemPtr CmdAttrs_perform_master_reset(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(42)
        .operation(OperationCommand)
        .transaction(0)
        .request({})
        .reply({
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {6, ResponseMiscError},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 43 has the same empty request and reply as commands 41 and 42. It adds mode error 7 and
// the process errors 9 and 10, which carry AppliedProcessTooHigh and AppliedProcessTooLow. Command
// 82 gives these two codes the same types and texts.
CommandItemPtr CmdAttrs_set_pv_zero(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(43)
        .operation(OperationCommand)
        .transaction(0)
        .request({})
        .reply({
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {6, ResponseMiscError},
            {7, ResponseModeError},
            {9, ResponseProcessError, AppliedProcessTooHigh},
            {10, ResponseProcessError, AppliedProcessTooLow},
            {16, ResponseModeError},
        });
    // As in the other builders, the pointer that was handed in is returned.
    return Obj;
}

}  // namespace dm
