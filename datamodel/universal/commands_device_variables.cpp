// Universal command 9: device variables and status. Each reply slot names the members of
// the element of transmitter_variables that the slot's code variable holds at the moment
// the command is described.
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
}  // namespace

// Describes command 9 on Obj and returns it. The request carries four device variable codes. For
// each of the four slots, the reply gives six members of the matching transmitter_variables
// element, then the slot's own code, then three status items. Both the request and the reply list
// the slots from 4 down to 1, so moving a slot means changing both lists. Kernel and
// ComponentModel are only passed on to describeCommand.
CommandItemPtr CmdAttrs_read_device_variables_and_status(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         CommandItemPtr& Obj) {
    // Each member path is the collection, then the code variable that picks the element, then the
    // member name. Each path is paired with an at() location that differs for every member, so
    // copying a slot block means changing the code variable in all six paths and all six at()
    // calls. The masks 0x0F, 0x30 and 0xC0 do not overlap and together make 0xFF, so they split
    // one eight-bit value. For 0xB7 the family status bits are 0x07, the limit status bits 0x30
    // and the data quality bits 0x80. The value, units and classification members take no mask.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(9)
        .operation(OperationRead)
        .transaction(0)
        .request({
            variable(u"device_variable_code_4").info().index(),
            variable(u"device_variable_code_3").info().index(),
            variable(u"device_variable_code_2").info().index(),
            variable(u"device_variable_code_1").info().index(),
        })
        .reply({
            // slot 4
            member({u"transmitter_variables", u"device_variable_code_4", {u"DEVICE_FAMILY_STATUS"}},
                   at(DdSourcePath::Universal, 1104, 59))
                .mask(0x0F),
            member({u"transmitter_variables", u"device_variable_code_4", {u"LIMIT_STATUS"}},
                   at(DdSourcePath::Universal, 1103, 59))
                .mask(0x30),
            member({u"transmitter_variables", u"device_variable_code_4", {u"DATA_QUALITY"}},
                   at(DdSourcePath::Universal, 1102, 59))
                .mask(0xC0),
            member({u"transmitter_variables", u"device_variable_code_4", {u"DIGITAL_VALUE"}},
                   at(DdSourcePath::Universal, 1101, 59)),
            member({u"transmitter_variables", u"device_variable_code_4", {u"DIGITAL_UNITS"}},
                   at(DdSourcePath::Universal, 1100, 59)),
            member({u"transmitter_variables", u"device_variable_code_4", {u"CLASSIFICATION"}},
                   at(DdSourcePath::Universal, 1099, 59)),
            variable(u"device_variable_code_4").info().index(),
            // slot 3
            member({u"transmitter_variables", u"device_variable_code_3", {u"DEVICE_FAMILY_STATUS"}},
                   at(DdSourcePath::Universal, 1096, 59))
                .mask(0x0F),
            member({u"transmitter_variables", u"device_variable_code_3", {u"LIMIT_STATUS"}},
                   at(DdSourcePath::Universal, 1095, 59))
                .mask(0x30),
            member({u"transmitter_variables", u"device_variable_code_3", {u"DATA_QUALITY"}},
                   at(DdSourcePath::Universal, 1094, 59))
                .mask(0xC0),
            member({u"transmitter_variables", u"device_variable_code_3", {u"DIGITAL_VALUE"}},
                   at(DdSourcePath::Universal, 1093, 59)),
            member({u"transmitter_variables", u"device_variable_code_3", {u"DIGITAL_UNITS"}},
                   at(DdSourcePath::Universal, 1092, 59)),
            member({u"transmitter_variables", u"device_variable_code_3", {u"CLASSIFICATION"}},
                   at(DdSourcePath::Universal, 1091, 59)),
            variable(u"device_variable_code_3").info().index(),
            // slot 2
            member({u"transmitter_variables", u"device_variable_code_2", {u"DEVICE_FAMILY_STATUS"}},
                   at(DdSourcePath::Universal, 1088, 59))
                .mask(0x0F),
            member({u"transmitter_variables", u"device_variable_code_2", {u"LIMIT_STATUS"}},
                   at(DdSourcePath::Universal, 1087, 59))
                .mask(0x30),
            member({u"transmitter_variables", u"device_variable_code_2", {u"DATA_QUALITY"}},
                   at(DdSourcePath::Universal, 1086, 59))
                .mask(0xC0),
            member({u"transmitter_variables", u"device_variable_code_2", {u"DIGITAL_VALUE"}},
                   at(DdSourcePath::Universal, 1085, 59)),
            member({u"transmitter_variables", u"device_variable_code_2", {u"DIGITAL_UNITS"}},
                   at(DdSourcePath::Universal, 1084, 59)),
            member({u"transmitter_variables", u"device_variable_code_2", {u"CLASSIFICATION"}},
                   at(DdSourcePath::Universal, 1083, 59)),
            variable(u"device_variable_code_2").info().index(),
            // slot 1
            member({u"transmitter_variables", u"device_variable_code_1", {u"DEVICE_FAMILY_STATUS"}},
                   at(DdSourcePath::Universal, 1080, 59))
                .mask(0x0F),
            member({u"transmitter_variables", u"device_variable_code_1", {u"LIMIT_STATUS"}},
                   at(DdSourcePath::Universal, 1079, 59))
                .mask(0x30),
            member({u"transmitter_variables", u"device_variable_code_1", {u"DATA_QUALITY"}},
                   at(DdSourcePath::Universal, 1078, 59))
                .mask(0xC0),
            member({u"transmitter_variables", u"device_variable_code_1", {u"DIGITAL_VALUE"}},
                   at(DdSourcePath::Universal, 1077, 59)),
            member({u"transmitter_variables", u"device_variable_code_1", {u"DIGITAL_UNITS"}},
                   at(DdSourcePath::Universal, 1076, 59)),
            member({u"transmitter_variables", u"device_variable_code_1", {u"CLASSIFICATION"}},
                   at(DdSourcePath::Universal, 1075, 59)),
            variable(u"device_variable_code_1").info().index(),
            // status
            variable(u"extended_fld_device_status"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {2, ResponseDataEntryError},
            {5, ResponseDataEntryError},
            {6, ResponseMiscError},
            {8, ResponseMiscWarning},
            {14, ResponseMiscWarning},
            {16, ResponseModeError},
            {30, ResponseMiscWarning},
        });
    // The chained builder's value is dropped; the function hands back the same Obj it received by
    // reference and passed to describeCommand. In the response code table above, codes 2 and 5
    // both count as data entry errors, 6 is the only misc error, and 8, 14 and 30 are warnings.
    return Obj;
}

}  // namespace dm
