// The device commands for its operating state (165) and its block of threshold types,
// hysteresis values and alarm thresholds (166 write, 167 read).
#include "core/command_scheme.h"
#include "core/item_functions.h"
#include "device/commands_device_errors.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
}  // namespace

// Both transactions read the same reply; transaction 0 takes the sensor type as one text,
// transaction 1 the same bytes as three numbers and a seven-character rest.
CommandItemPtr CmdAttrs_read_device_state(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          CommandItemPtr& Obj) {
    // Transaction 1 lists the three sensor-type numbers as Byte3, Byte2, Byte1, so Byte3 is the
    // first of them after the seven-character rest. Each field after the sensor type is the same
    // in both transactions, in the same order. Neither transaction sends request data. Code 0 is
    // success, and the remaining codes come from the shared set E15 in commands_device_errors.h.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(165)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"sensorTypeASCII"),
            variable(u"sensorResource"),
            variable(u"operatingTime"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .transaction(1)
        .request({})
        .reply({
            variable(u"dummyAsciiOf7"),
            variable(u"sensorTypeByte3"),
            variable(u"sensorTypeByte2"),
            variable(u"sensorTypeByte1"),
            variable(u"sensorResource"),
            variable(u"operatingTime"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}}, DeviceErrorSet::E15);
    // The chain above fills Obj in place, and the function returns the same handle the caller
    // passed in.
    return Obj;
}

// Command 166 sends the whole threshold block in one request: the three threshold values, then the
// three hysteresis values, each in the order 3, 2, 1, then thresholdLevel. The reply repeats those
// seven fields in the same order before device_status and response_code.
CommandItemPtr CmdAttrs_write_thresholds(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         CommandItemPtr& Obj) {
    // Apart from code 0, its response codes come from the set E1, not from E15 as for commands 165
    // and 140.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(166)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"threshold3Value"),
            variable(u"threshold2Value"),
            variable(u"threshold1Value"),
            variable(u"hysteresis3Value"),
            variable(u"hysteresis2Value"),
            variable(u"hysteresis1Value"),
            variable(u"thresholdLevel"),
        })
        .reply({
            variable(u"threshold3Value"),
            variable(u"threshold2Value"),
            variable(u"threshold1Value"),
            variable(u"hysteresis3Value"),
            variable(u"hysteresis2Value"),
            variable(u"hysteresis1Value"),
            variable(u"thresholdLevel"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}}, DeviceErrorSet::E1);
    return Obj;
}

CommandItemPtr CmdAttrs_read_thresholds(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        CommandItemPtr& Obj) {
    // Command 167 returns the same fields in the same order as the reply of 166, so a read and a
    // write fill the same variables. It declares only code 0 and adds no error set.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(167)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"threshold3Value"),
            variable(u"threshold2Value"),
            variable(u"threshold1Value"),
            variable(u"hysteresis3Value"),
            variable(u"hysteresis2Value"),
            variable(u"hysteresis1Value"),
            variable(u"thresholdLevel"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    return Obj;
}

}  // namespace dm
