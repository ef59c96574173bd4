// Universal commands 12, 13, 16, 17, 18, 19, 20 and 22: reading and writing the message,
// the tag, descriptor and date, the final assembly number and the long tag.
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
}  // namespace

// Command 12 reads message with no request data. Its table of codes 0, 6 and 16 is the one used by
// commands 13 and 16 as well.
CommandItemPtr CmdAttrs_read_message(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(12)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"message"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {6, ResponseMiscError},
            {16, ResponseModeError},
        });
    // The function returns the Obj it received, after describeCommand has worked on it through the
    // reference.
    return Obj;
}

// Command 13 lists date, descriptor and tag in that order, which is the order command 18 uses for
// both its request and its reply.
CommandItemPtr CmdAttrs_read_tag_descriptor_date(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(13)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"date"),
            variable(u"descriptor"),
            variable(u"tag"),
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

// Command 16 reads final_assembly_number, the variable that command 19 writes.
CommandItemPtr CmdAttrs_read_final_assembly_number(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(16)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"final_assembly_number"),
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

// Command 17 sends message and gets it back in the reply before the status items. Commands 17, 18
// and 19 share the table 0, 5, 6, 7, 16, where 5 counts as a misc error.
CommandItemPtr CmdAttrs_write_message(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(17)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"message"),
        })
        .reply({
            variable(u"message"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {5, ResponseMiscError},
            {6, ResponseMiscError},
            {7, ResponseModeError},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 18 writes all three text fields in one request. The reply repeats the request list in
// the same order, followed by the status items.
CommandItemPtr CmdAttrs_write_tag_descriptor_date(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(18)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"date"),
            variable(u"descriptor"),
            variable(u"tag"),
        })
        .reply({
            variable(u"date"),
            variable(u"descriptor"),
            variable(u"tag"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {5, ResponseMiscError},
            {6, ResponseMiscError},
            {7, ResponseModeError},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 19 echoes final_assembly_number in its reply, as the other write commands here do with
// the variable they send.
CommandItemPtr CmdAttrs_write_final_assembly_number(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                    CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(19)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"final_assembly_number"),
        })
        .reply({
            variable(u"final_assembly_number"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {5, ResponseMiscError},
            {6, ResponseMiscError},
            {7, ResponseModeError},
            {16, ResponseModeError},
        });
    return Obj;
}

// Command 20 reads longTag. Besides 0 and 16 it counts code 32 as a mode error, a code that
// appears only in the two long tag commands.
CommandItemPtr CmdAttrs_read_long_tag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(20)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"longTag"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {16, ResponseModeError},
            {32, ResponseModeError},
        });
    return Obj;
}

// Command 22 writes longTag and has the longest response code table in these files, ten entries.
// Codes 32 to 36 all count as mode errors, and 5 is a data entry error, not the misc error used by
// commands 17 to 19.
CommandItemPtr CmdAttrs_write_long_tag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(22)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"longTag"),
        })
        .reply({
            variable(u"longTag"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {5, ResponseDataEntryError},
            {6, ResponseMiscError},
            {7, ResponseModeError},
            {16, ResponseModeError},
            {32, ResponseModeError},
            {33, ResponseModeError},
            {34, ResponseModeError},
            {35, ResponseModeError},
            {36, ResponseModeError},
        });
    return Obj;
}

}  // namespace dm
