// The device commands for its available units (131), its calibration gases (132), the
// factory-settings reset (134) and the login to its service and calibration sections (140).
#include "core/command_scheme.h"
#include "core/item_functions.h"
#include "device/commands_device_errors.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
}  // namespace

CommandItemPtr CmdAttrs_read_available_units(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             CommandItemPtr& Obj) {
    // Command 131 returns the bit set availableUnits, whose bits and texts are defined in
    // variables_gas_channel.cpp.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(131)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"availableUnits"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    return Obj;
}

CommandItemPtr CmdAttrs_read_calibration_gas(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             CommandItemPtr& Obj) {
    // The two gas names read here are the ones range_trim_menu shows read-only. Note that the
    // reply gives main_gas before target_gas.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(132)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"main_gas"),
            variable(u"target_gas"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    return Obj;
}

// No data in either direction.
CommandItemPtr CmdAttrs_factory_settings_reset(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               CommandItemPtr& Obj) {
    // This command is declared as an OperationCommand rather than a write. Only code 0 is listed,
    // with no shared error set.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(134)
        .operation(OperationCommand)
        .transaction(0)
        .request({})
        .reply({
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    return Obj;
}

// The reply does not echo the password: it carries the device's verdict on it.
CommandItemPtr CmdAttrs_authorize(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  CommandItemPtr& Obj) {
    // Both request fields carry info(), and none of the reply fields do. Neither authorization nor
    // calibrationMode, the flags the root menus test, is among the reply fields. Codes other than
    // 0 come from the shared set E15, as for command 165.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(140)
        .operation(OperationCommand)
        .transaction(0)
        .request({
            variable(u"authorizationMode").info(),
            variable(u"password").info(),
        })
        .reply({
            variable(u"isMasterPassword"),
            variable(u"passwordConfirmation"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}}, DeviceErrorSet::E15);
    return Obj;
}

}  // namespace dm
