// The gas-table commands: the gas type (128 read, 130 write) and one group of the gas
// table (129). Command 129 names the members of the gas group that table_of_gases holds at
// the index given by the current value of setNumber; they resolve anew on every description.
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

namespace {
using enum hart::CommandOperation;
using enum hart::ResponseCodeType;
}  // namespace

// Command 128 reads the gas type. It sends no request data, and its reply carries gasTypeAscii
// followed by device_status and response_code. Only code 0 (success) is listed; no DeviceErrorSet
// run is added, unlike the write commands that attach E1 or E2.
CommandItemPtr CmdAttrs_read_gas_type(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      CommandItemPtr& Obj) {
    // Each request and reply belongs to the transaction opened just before it in the chain. Every
    // command in these files sets number, operation, transaction, request, reply and responseCodes
    // in that order.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(128)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"gasTypeAscii"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    // Obj is the same item the caller passed in, now described by the chain above.
    return Obj;
}

// Command 129 has two transactions, and both send only setNumber. Each reply member is a
// table_of_gases member taken at the element chosen by setNumber's current value. Transaction 0
// returns the four names: 4 members plus device_status and response_code gives 6 items.
// Transaction 1 returns four runs of 13: 4 × 13 = 52 members plus the same two items gives 54.
CommandItemPtr CmdAttrs_read_gas(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 CommandItemPtr& Obj) {
    // Reply items are listed from the highest to the lowest: GAS4 before GAS1, run 4 before run 1,
    // and inside each run member 13 before member 1. Adding or moving a member changes the reply's
    // item order. Its at(...) position must stay with the member it is written beside.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(129)
        .operation(OperationRead)
        // the group's four gas names
        .transaction(0)
        .request({
            variable(u"setNumber").info(),
        })
        .reply({
            member({u"table_of_gases", u"setNumber", {u"GAS4"}}, at(DdSourcePath::Device, 6136, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS3"}}, at(DdSourcePath::Device, 6135, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS2"}}, at(DdSourcePath::Device, 6134, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS1"}}, at(DdSourcePath::Device, 6133, 51)),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        // the group as four runs of 13 bytes
        .transaction(1)
        .request({
            variable(u"setNumber").info(),
        })
        .reply({
            // run 4
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_13"}}, at(DdSourcePath::Device, 6201, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_12"}}, at(DdSourcePath::Device, 6200, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_11"}}, at(DdSourcePath::Device, 6199, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_10"}}, at(DdSourcePath::Device, 6198, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_9"}}, at(DdSourcePath::Device, 6197, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_8"}}, at(DdSourcePath::Device, 6196, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_7"}}, at(DdSourcePath::Device, 6195, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_6"}}, at(DdSourcePath::Device, 6194, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_5"}}, at(DdSourcePath::Device, 6193, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_4"}}, at(DdSourcePath::Device, 6192, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_3"}}, at(DdSourcePath::Device, 6191, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_2"}}, at(DdSourcePath::Device, 6190, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_4_1"}}, at(DdSourcePath::Device, 6189, 51)),
            // run 3
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_13"}}, at(DdSourcePath::Device, 6188, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_12"}}, at(DdSourcePath::Device, 6187, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_11"}}, at(DdSourcePath::Device, 6186, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_10"}}, at(DdSourcePath::Device, 6185, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_9"}}, at(DdSourcePath::Device, 6184, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_8"}}, at(DdSourcePath::Device, 6183, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_7"}}, at(DdSourcePath::Device, 6182, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_6"}}, at(DdSourcePath::Device, 6181, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_5"}}, at(DdSourcePath::Device, 6180, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_4"}}, at(DdSourcePath::Device, 6179, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_3"}}, at(DdSourcePath::Device, 6178, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_2"}}, at(DdSourcePath::Device, 6177, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_3_1"}}, at(DdSourcePath::Device, 6176, 51)),
            // run 2
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_13"}}, at(DdSourcePath::Device, 6175, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_12"}}, at(DdSourcePath::Device, 6174, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_11"}}, at(DdSourcePath::Device, 6173, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_10"}}, at(DdSourcePath::Device, 6172, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_9"}}, at(DdSourcePath::Device, 6171, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_8"}}, at(DdSourcePath::Device, 6170, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_7"}}, at(DdSourcePath::Device, 6169, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_6"}}, at(DdSourcePath::Device, 6168, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_5"}}, at(DdSourcePath::Device, 6167, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_4"}}, at(DdSourcePath::Device, 6166, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_3"}}, at(DdSourcePath::Device, 6165, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_2"}}, at(DdSourcePath::Device, 6164, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_2_1"}}, at(DdSourcePath::Device, 6163, 51)),
            // run 1
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_13"}}, at(DdSourcePath::Device, 6162, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_12"}}, at(DdSourcePath::Device, 6161, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_11"}}, at(DdSourcePath::Device, 6160, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_10"}}, at(DdSourcePath::Device, 6159, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_9"}}, at(DdSourcePath::Device, 6158, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_8"}}, at(DdSourcePath::Device, 6157, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_7"}}, at(DdSourcePath::Device, 6156, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_6"}}, at(DdSourcePath::Device, 6155, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_5"}}, at(DdSourcePath::Device, 6154, 51)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_4"}}, at(DdSourcePath::Device, 6153, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_3"}}, at(DdSourcePath::Device, 6152, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_2"}}, at(DdSourcePath::Device, 6151, 39)),
            member({u"table_of_gases", u"setNumber", {u"GAS_UINT_1_1"}}, at(DdSourcePath::Device, 6150, 51)),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    // Obj now holds both transactions and the single success code.
    return Obj;
}

// The value sent is taken from gasTypeAscii_write; the device's answer lands in gasTypeAscii.
CommandItemPtr CmdAttrs_write_gas_type(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       CommandItemPtr& Obj) {
    // Command 130 writes the gas type. Commands 128 and 130 both put the device's answer into
    // gasTypeAscii, so a read and a successful write refresh the same variable. Only code 0 is
    // listed here; no DeviceErrorSet run is attached.
    describeCommand(Kernel, ComponentModel, Obj)
        .number(130)
        .operation(OperationWrite)
        .transaction(0)
        .request({
            variable(u"gasTypeAscii_write"),
        })
        .reply({
            variable(u"gasTypeAscii"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({{0, ResponseSuccess}});
    // Obj is the item described by the chain above.
    return Obj;
}

}  // namespace dm
