// The device commands for its four service variables (168 reads all, 169 writes one per
// transaction behind a constant selector) and its internal timer (170 read, 171 reset).
#include "core/command_scheme.h"
#include "core/item_functions.h"
#include "device/commands_device_errors.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;

// The second half of command 169: transactions 2 and 3 and the response codes.
CommandItemPtr CmdAttrs_write_service_variables_Part2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                      CommandItemPtr& Obj) {
    // The chain continues on the Obj that CmdAttrs_write_service_variables has already numbered
    // and given transactions 0 and 1; it sets no number or operation of its own. It must run only
    // after those steps, so that transactions 2 and 3 follow 0 and 1. Sitting in the anonymous
    // namespace, it is reachable only from this file.
    describeCommand(Kernel, ComponentModel, Obj)
        .transaction(2)
        .request({
            variable(u"measuredUpperValue"),
            constant(2),
        })
        .reply({
            variable(u"measuredUpperValue"),
            constant(2),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .transaction(3)
        .request({
            variable(u"point20mAV"),
            constant(3),
        })
        .reply({
            variable(u"point20mAV"),
            constant(3),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}}, DeviceErrorSet::E2);
    // Obj now carries all four transactions and the response codes for command 169.
    return Obj;
}
}  // namespace

// Command 168 returns all four service variables in one reply: point20mAV, measuredUpperValue,
// valuedUpperValue, deadZoneV. Only code 0 is listed.
CommandItemPtr CmdAttrs_read_service_variables(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(168)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"point20mAV"),
            variable(u"measuredUpperValue"),
            variable(u"valuedUpperValue"),
            variable(u"deadZoneV"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    return Obj;
}

// Selector k of transaction k names the variable written, in the order of the reply of 168;
// each reply echoes selector and variable.
CommandItemPtr CmdAttrs_write_service_variables(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                CommandItemPtr& Obj) {
    // The constants pair with variables as follows: selector 0 with deadZoneV, 1 with
    // valuedUpperValue, 2 with measuredUpperValue and 3 with point20mAV. Each selector appears in
    // its request and is echoed in its reply. This half sets no response codes; those come from
    // Part2.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(169)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"deadZoneV"),
            constant(0),
        })
        .reply({
            variable(u"deadZoneV"),
            constant(0),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .transaction(1)
        .request({
            variable(u"valuedUpperValue"),
            constant(1),
        })
        .reply({
            variable(u"valuedUpperValue"),
            constant(1),
            variable(u"device_status"),
            variable(u"response_code"),
        });
    // Part2 adds transactions 2 and 3 and the response codes (0 and E2's codes 1 and 2). Without
    // this call, command 169 would have only two transactions and no response codes.
    CommandItemPtr described = CmdAttrs_write_service_variables_Part2(Kernel, ComponentModel, Obj);
    // Part2 returns the Obj it was given, so Obj still names the item that both halves described.
    Obj = described;
    return Obj;
}

// Command 170 reads internal_timer. Only code 0 is listed.
CommandItemPtr CmdAttrs_read_internal_timer(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(170)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"internal_timer"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    return Obj;
}

// A command that carries a request item, echoed in its reply.
CommandItemPtr CmdAttrs_resetTimer(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   CommandItemPtr& Obj) {
    // Command 171 accepts code 0 and E2's codes 1 ("Error") and 2 ("Invalid Identifier"). E2 is
    // the same set that command 169 uses.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(171)
        .operation(OperationCommand)
        .transaction(0)
        .request({
            variable(u"resetId"),
        })
        .reply({
            variable(u"resetId"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}}, DeviceErrorSet::E2);
    return Obj;
}

}  // namespace dm
