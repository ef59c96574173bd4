// Universal commands 6 and 7: writing the polling address and reading the loop configuration.
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
}  // namespace

// Command 6 writes loop_current_mode and polling_address. The reply gives the same two variables
// back, in the same order, before the status items, so the request and reply lists are kept alike.
CommandItemPtr CmdAttrs_write_polling_address(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              CommandItemPtr& Obj) {
    // Codes 7 and 16 both count as mode errors, and 2 is the only data entry error in this
    // command's table.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(6)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"loop_current_mode"),
            variable(u"polling_address"),
        })
        .reply({
            variable(u"loop_current_mode"),
            variable(u"polling_address"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {2, ResponseDataEntryError},
            {5, ResponseMiscError},
            {6, ResponseMiscError},
            {7, ResponseModeError},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 7 reads the same two variables that command 6 writes, in the same order, with only codes
// 0 and 16 classified.
CommandItemPtr CmdAttrs_read_loop_configuration(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(7)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"loop_current_mode"),
            variable(u"polling_address"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {16, ResponseModeError},
        });
    return Obj;
}

}  // namespace dm
