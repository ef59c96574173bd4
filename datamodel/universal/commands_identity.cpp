// Universal commands 0, 1, 2, 3 and 11: the unique identifier (by polling address and by
// tag), the primary variable and the loop current.
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
}  // namespace

// Command 0 takes no request data. Its reply lists nineteen entries: the identity variables, the
// fixed value 254, and the two status items at the end.
CommandItemPtr CmdAttrs_read_unique_identifier(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               CommandItemPtr& Obj) {
    // physical_signaling_code and hardware_revision take masks 0x07 and 0xF8, which are disjoint
    // and add up to 0xFF, so they split one eight-bit value between them. For 0x3A the signaling
    // bits are 0x02 and the revision bits are 0x38. Any change to one mask has to keep the two
    // complementary.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(0)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"device_profile_H7"),
            variable(u"private_label_distributor_H7"),
            variable(u"manufacturer_id"),
            variable(u"extended_fld_device_status_H7"),
            variable(u"config_change_counter_H7"),
            variable(u"max_num_device_variables_H7"),
            variable(u"response_preambles_H7"),
            variable(u"device_id"),
            variable(u"device_flags"),
            variable(u"physical_signaling_code").mask(0x07),
            variable(u"hardware_revision").mask(0xF8),
            variable(u"software_revision"),
            variable(u"transmitter_revision"),
            variable(u"universal_revision"),
            variable(u"request_preambles"),
            variable(u"device_type"),
            constant(254),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {6, ResponseMiscError},
            {16, ResponseModeError},
        });
    // Like every describer in these files, this returns the Obj it was given, after
    // describeCommand has worked on it through the reference.
    return Obj;
}

// Command 1 reads the digital value and units of dynamic_variables element 0. The element is
// picked by the fixed index 0, not by a code variable as in command 9.
CommandItemPtr CmdAttrs_read_pv(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(1)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            member({u"dynamic_variables", 0, {u"DIGITAL_VALUE"}}, at(DdSourcePath::Universal, 793, 116)),
            member({u"dynamic_variables", 0, {u"DIGITAL_UNITS"}}, at(DdSourcePath::Universal, 793, 78)),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {6, ResponseMiscError},
            {8, ResponseMiscWarning},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 2 has an empty request. Its reply gives percentRange before loop_current, then the two
// status items.
CommandItemPtr CmdAttrs_read_pv_current_and_percent_range(const KernelPtr& Kernel,
                                                          const ComponentModelPtr& ComponentModel,
                                                          CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(2)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"percentRange"),
            variable(u"loop_current"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {6, ResponseMiscError},
            {8, ResponseMiscWarning},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 3 has an empty request, and its reply as described here lists loop_current and then the
// two status items.
CommandItemPtr CmdAttrs_read_dynamic_variables_and_pv_current(const KernelPtr& Kernel,
                                                              const ComponentModelPtr& ComponentModel,
                                                              CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(3)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"loop_current"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {6, ResponseMiscError},
            {8, ResponseMiscWarning},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 11 is the only command in this file that uses OperationCommand, and its request sends
// tag. Its reply repeats command 0's identity fields from device_id to device_type, with the same
// two masks. It then adds manufacturer_id, which command 0 lists earlier, before the fixed 254.
CommandItemPtr CmdAttrs_read_unique_identifier_with_tag(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel,
                                                        CommandItemPtr& Obj) {
    // Here response code 5 counts as a misc error, while command 9 counts it as a data entry
    // error; each command's table is read on its own.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(11)
        .operation(OperationCommand)
        .transaction(0)
        .request({
            variable(u"tag"),
        })
        .reply({
            variable(u"device_id"),
            variable(u"device_flags"),
            variable(u"physical_signaling_code").mask(0x07),
            variable(u"hardware_revision").mask(0xF8),
            variable(u"software_revision"),
            variable(u"transmitter_revision"),
            variable(u"universal_revision"),
            variable(u"request_preambles"),
            variable(u"device_type"),
            variable(u"manufacturer_id"),
            constant(254),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {5, ResponseMiscError},
            {6, ResponseMiscError},
            {16, ResponseModeError},
        });
    return Obj;
}

}  // namespace dm
