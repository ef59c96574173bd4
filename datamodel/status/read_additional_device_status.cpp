// HART command 48, read additional device status. Both transactions carry the same 25
// status bytes: device-specific status 0 to 5, the extended device status, a constant
// byte 0, the standardized status bytes with the saturated and fixed analog channels,
// and device-specific status 14 to 24. Transaction 0 only reads them; transaction 1
// sends them and reads them back, with every status variable marked INFO. Codes 0, 5, 6
// and 16 carry the standard response texts; 8 and 14 have texts of their own.
#include "core/command_scheme.h"
#include "core/item_functions.h"

namespace dm {

using namespace hart;

// All three item lists run in the same order, from device_specific_status_24 down to
// device_specific_status_0, with constant(0) between extended_fld_device_status and
// standardized_status_0. The two replies then end with device_status and response_code. The
// request of transaction 1 holds the same 25 status items without those two, so its reply lines up
// position by position with what it sent. A change to one list therefore needs the same place in
// the other two. Transaction 0 sends nothing and only reads.
CommandItemPtr CmdAttrs_read_additional_device_status(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                      CommandItemPtr& Obj) {
    describeCommand(Kernel, ComponentModel, Obj)
        .number(48)
        .operation(OperationRead)
        .transaction(0)
        .request({})
        .reply({
            variable(u"device_specific_status_24"),
            variable(u"device_specific_status_23"),
            variable(u"device_specific_status_22"),
            variable(u"device_specific_status_21"),
            variable(u"device_specific_status_20"),
            variable(u"device_specific_status_19"),
            variable(u"device_specific_status_18"),
            variable(u"device_specific_status_17"),
            variable(u"device_specific_status_16"),
            variable(u"device_specific_status_15"),
            variable(u"device_specific_status_14"),
            variable(u"analog_channel_fixed1"),
            variable(u"standardized_status_3"),
            variable(u"standardized_status_2"),
            variable(u"analog_channel_saturated1"),
            variable(u"standardized_status_1"),
            variable(u"standardized_status_0"),
            constant(0),
            variable(u"extended_fld_device_status"),
            variable(u"device_specific_status_5"),
            variable(u"device_specific_status_4"),
            variable(u"device_specific_status_3"),
            variable(u"device_specific_status_2"),
            variable(u"device_specific_status_1"),
            variable(u"device_specific_status_0"),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .transaction(1)
        .request({
            variable(u"device_specific_status_24").info(),
            variable(u"device_specific_status_23").info(),
            variable(u"device_specific_status_22").info(),
            variable(u"device_specific_status_21").info(),
            variable(u"device_specific_status_20").info(),
            variable(u"device_specific_status_19").info(),
            variable(u"device_specific_status_18").info(),
            variable(u"device_specific_status_17").info(),
            variable(u"device_specific_status_16").info(),
            variable(u"device_specific_status_15").info(),
            variable(u"device_specific_status_14").info(),
            variable(u"analog_channel_fixed1").info(),
            variable(u"standardized_status_3").info(),
            variable(u"standardized_status_2").info(),
            variable(u"analog_channel_saturated1").info(),
            variable(u"standardized_status_1").info(),
            variable(u"standardized_status_0").info(),
            constant(0),
            variable(u"extended_fld_device_status").info(),
            variable(u"device_specific_status_5").info(),
            variable(u"device_specific_status_4").info(),
            variable(u"device_specific_status_3").info(),
            variable(u"device_specific_status_2").info(),
            variable(u"device_specific_status_1").info(),
            variable(u"device_specific_status_0").info(),
        })
        .reply({
            variable(u"device_specific_status_24").info(),
            variable(u"device_specific_status_23").info(),
            variable(u"device_specific_status_22").info(),
            variable(u"device_specific_status_21").info(),
            variable(u"device_specific_status_20").info(),
            variable(u"device_specific_status_19").info(),
            variable(u"device_specific_status_18").info(),
            variable(u"device_specific_status_17").info(),
            variable(u"device_specific_status_16").info(),
            variable(u"device_specific_status_15").info(),
            variable(u"device_specific_status_14").info(),
            variable(u"analog_channel_fixed1").info(),
            variable(u"standardized_status_3").info(),
            variable(u"standardized_status_2").info(),
            variable(u"analog_channel_saturated1").info(),
            variable(u"standardized_status_1").info(),
            variable(u"standardized_status_0").info(),
            constant(0),
            variable(u"extended_fld_device_status").info(),
            variable(u"device_specific_status_5").info(),
            variable(u"device_specific_status_4").info(),
            variable(u"device_specific_status_3").info(),
            variable(u"device_specific_status_2").info(),
            variable(u"device_specific_status_1").info(),
            variable(u"device_specific_status_0").info(),
            variable(u"device_status"),
            variable(u"response_code"),
        })
        .responseCodes({
            {0, ResponseSuccess},
            {5, ResponseDataEntryError},
            {6, ResponseMiscError},
            {8, ResponseMiscWarning,
             u"Update In progress" u"|fr|Mise ? jour en cours" u"|de|Aktualis.in Arbeit"
             u"|kt|altupude-to ziltukoutyuudesu"},
            {14, ResponseMiscWarning, u"Status bytes mismatch"},
            {16, ResponseModeError},
        });
    // describeCommand fills Obj in place, so the filled item is handed back. Codes 8 and 14 are
    // declared as warnings with their own texts, and the self test method counts a read that ends
    // with either one as not failed.
    return Obj;
}

}  // namespace dm
