// Universal commands 8, 14 and 15: dynamic variable classification, primary variable
// sensor information and primary variable output information.
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
}  // namespace

// Command 8 reads the classification of four transmitter_variables elements, listed from index 3
// down to 0. Elements 3, 2 and 1 reach CLASSIFICATION through their DEVICE_VARIABLE member and
// take an at() with two values after the line value. Element 0 names CLASSIFICATION directly and
// takes only one.
CommandItemPtr CmdAttrs_read_dynamic_variable_classification(const KernelPtr& Kernel,
                                                             const ComponentModelPtr& ComponentModel,
                                                             CommandItemPtr& Obj) {
    // Only codes 0 and 16 are classified for this command. This is the smallest response code
    // table in the file.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(8)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            member({u"transmitter_variables", 3, {u"DEVICE_VARIABLE", u"CLASSIFICATION"}},
                   at(DdSourcePath::Universal, 991, 38, 54)),
            member({u"transmitter_variables", 2, {u"DEVICE_VARIABLE", u"CLASSIFICATION"}},
                   at(DdSourcePath::Universal, 990, 38, 54)),
            member({u"transmitter_variables", 1, {u"DEVICE_VARIABLE", u"CLASSIFICATION"}},
                   at(DdSourcePath::Universal, 989, 38, 54)),
            member({u"transmitter_variables", 0, {u"CLASSIFICATION"}}, at(DdSourcePath::Universal, 988, 38)),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 14 reads sensor data from dynamic_variables element 0, with the index fixed.
// DIGITAL_UNITS takes mask 0xFF, which keeps all eight bits. Commands 1 and 9 read the same member
// with no mask.
CommandItemPtr CmdAttrs_read_pv_sensor_info(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(14)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            member({u"dynamic_variables", 0, {u"MINIMUM_SPAN"}}, at(DdSourcePath::Universal, 1260, 36)),
            member({u"dynamic_variables", 0, {u"LOWER_SENSOR_LIMIT"}}, at(DdSourcePath::Universal, 1259, 36)),
            member({u"dynamic_variables", 0, {u"UPPER_SENSOR_LIMIT"}}, at(DdSourcePath::Universal, 1258, 36)),
            member({u"dynamic_variables", 0, {u"DIGITAL_UNITS"}}, at(DdSourcePath::Universal, 1257, 36)).mask(0xFF),
            member({u"dynamic_variables", 0, {u"SENSOR_SERIAL_NUMBER"}}, at(DdSourcePath::Universal, 1256, 36)),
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

// Command 15 mixes plain variables with members of dynamic_variables element 0. It places the
// fixed value 255 between UPPER_RANGE_VALUE and transfer_function. The lower and upper range
// members share the first at() value and differ only in the second, so their locations stay
// distinct.
CommandItemPtr CmdAttrs_read_pv_output_info(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(15)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"loop_flags"),
            variable(u"private_label_distributor"),
            variable(u"write_protect"),
            member({u"dynamic_variables", 0, {u"DAMPING_VALUE"}}, at(DdSourcePath::Universal, 1331, 64)),
            member({u"dynamic_variables", 0, {u"LOWER_RANGE_VALUE"}}, at(DdSourcePath::Universal, 1330, 111)),
            member({u"dynamic_variables", 0, {u"UPPER_RANGE_VALUE"}}, at(DdSourcePath::Universal, 1330, 69)),
            constant(255),
            variable(u"transfer_function"),
            variable(u"loop_alarm_code"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {6, ResponseMiscError},
            {16, ResponseModeError},
        });
    // The response code table matches commands 0 and 14: codes 0, 6 and 16.
    return Obj;
}

}  // namespace dm
