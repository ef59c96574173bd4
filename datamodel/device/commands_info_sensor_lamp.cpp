// The device commands of the info-gas channel (144 write, 145 read), the sensor (146
// computes the remaining resource, 147 reads its state) and the lamp (163 read, 164 write).
#include "core/command_scheme.h"
#include "core/item_functions.h"
#include "device/commands_device_errors.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
}  // namespace

// Command 144 writes the info-gas channel. The request carries infoGasMode, infoGasCoeffFloat and
// infoGasAscii, and the reply echoes the same three in the same order before the status items.
// These are the same variables that command 145 reads.
CommandItemPtr CmdAttrs_write_info_gas(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       CommandItemPtr& Obj) {
    // responseCodes takes code 0 first and then the E1 run, which adds code 1 as a data-entry
    // error ("Error"). Replacing E1 with another set changes which non-zero codes the command
    // knows.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(144)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"infoGasMode"),
            variable(u"infoGasCoeffFloat"),
            variable(u"infoGasAscii"),
        })
        .reply({
            variable(u"infoGasMode"),
            variable(u"infoGasCoeffFloat"),
            variable(u"infoGasAscii"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}}, DeviceErrorSet::E1);
    return Obj;
}

// Command 145 reads the three info-gas variables in the order command 144 writes them. Only code 0
// is listed.
CommandItemPtr CmdAttrs_read_info_gas(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(145)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"infoGasMode"),
            variable(u"infoGasCoeffFloat"),
            variable(u"infoGasAscii"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    return Obj;
}

// No data in either direction.
CommandItemPtr CmdAttrs_compute_left_sensor_resource(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     CommandItemPtr& Obj) {
    // Command 146 uses OperationCommand rather than read or write, so its reply holds only
    // device_status and response_code. It still accepts E1's code 1.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(146)
        .operation(OperationCommand)
        .transaction(0)
        .request({})
        .reply({
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}}, DeviceErrorSet::E1);
    return Obj;
}

// Command 147 replies with connectionQuality, SWrevisionAscii and sensorState, in that order,
// before the status items. Only code 0 is listed.
CommandItemPtr CmdAttrs_read_sensor_info(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(147)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"connectionQuality"),
            variable(u"SWrevisionAscii"),
            variable(u"sensorState"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    return Obj;
}

// Command 163 reads lampPeriod and lampDuration, the same pair that command 164 writes. Only code
// 0 is listed.
CommandItemPtr CmdAttrs_read_lamp_state(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(163)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"lampPeriod"),
            variable(u"lampDuration"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    return Obj;
}

// Command 164 sends lampPeriod and lampDuration and gets both back in the reply. Codes 0 and E1's
// code 1 are accepted.
CommandItemPtr CmdAttrs_write_lamp_state(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(164)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"lampPeriod"),
            variable(u"lampDuration"),
        })
        .reply({
            variable(u"lampPeriod"),
            variable(u"lampDuration"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}}, DeviceErrorSet::E1);
    return Obj;
}

}  // namespace dm
