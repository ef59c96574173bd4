// DD method device_master_reset: commands the device to reset its electronics (command
// 42), follows the reset through command 48 and shows how it ended.
#include "core/binary_shift.h"
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "methods/method_texts.h"

namespace dm {

MethodItemPtr MethodAttrs_device_master_reset(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Device reset");
    putMethodHelp(Obj, u"Device Reset- Commands the electronics to perform a reset. This is equivalent to cycling the "
                       u"power off and then back on to the field device.");
    return Obj;
}

void MethodBody_device_master_reset(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                    ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    auto& xmtr_status = m.localBuffer(u"xmtr_status", 25);
    auto& disp_string1 = m.localBuffer(u"disp_string1", 60);
    auto& x = m.localInt(u"x");
    auto& number_of_tries = m.localInt(u"number_of_tries");
    auto& slen1 = m.localInt(u"slen1");
    m.run([&] {
        // slen1 is set to the size of disp_string1, 60.
        slen1 = 60;
        m.fromDictionary(disp_string1, method_texts::LoopWarning);
        m.acknowledge(disp_string1);
        m.addAbortMethod(u"return_to_normal");
        m.fromDictionary(disp_string1, u"About to perform device reset");
        m.acknowledge(disp_string1);
        m.fromDictionary(disp_string1, u"Device reset in progress, please wait...");
        m.putMessage(disp_string1);
        m.send(42, status);
        // Command 42 starts the reset. A nonzero first status byte shows the response status for
        // 42, pauses with the aborting note and aborts.
        if (status.byteAt(0) != 0) {
            m.displayResponseStatus(42, status.byteAt(0));
            m.fromDictionary(disp_string1, method_texts::AbortingDueToLastError);
            m.delay(2, disp_string1);
            m.processAbort();
        }
        // The status polls below retry when no device answers, as the device may be resetting.
        m.setNoDeviceHandling(hart::HandlingRetry);
        number_of_tries = 0;
        // Command 48 status is polled while its first byte is 32 or 8. number_of_tries++ runs on
        // every check, so there are at most 11 calls: one, then ten repeats while the count is 0
        // to 9.
        do {
            m.getMoreStatus(status, xmtr_status);
        } while (all({any({status.byteAt(0) == 32, status.byteAt(0) == 8}), number_of_tries++ < 10}));
        // A byte still 32 or 8 here means the ten repeats ran out.
        if (any({status.byteAt(0) == 32, status.byteAt(0) == 8})) {
            m.fromDictionary(disp_string1, u"Device may be stuck in Device Reset.");
            m.acknowledge(disp_string1);
        } else if (status.byteAt(0) != 0) {
            m.displayResponseStatus(48, status.byteAt(0));
            m.fromDictionary(disp_string1, method_texts::AbortingDueToLastError);
            m.delay(2, disp_string1);
        } else if (xmtr_status.byteAt(0) != 0) {
            // x walks the masks 1, 2, 4 up to 128 over the first byte of xmtr_status and shows
            // each bit that is set. Shifting 128 left gives 256, which ends the loop.
            x = 1;
            while (x < 256) {
                if ((xmtr_status.byteAt(0) & x) != 0)
                    m.displayXmtrStatus(u"device_specific_status_0", static_cast<std::int16_t>(x));
                // The shift is done on a VARIANT that refers to x by reference, and the result is
                // converted back to a 4-byte integer before x is updated.
                Variant mask;
                mask.vt = VT_BYREF | VT_I4;
                mask.plVal = &x;
                Variant shifted = LShift(mask, 1);
                Variant next;
                check(VariantChangeType(&next, &shifted, 0, VT_I4));
                x = next.lVal;
            }
        } else {
            m.fromDictionary(disp_string1, u"Device reset OK");
            m.acknowledge(disp_string1);
        }
        // Each of the four outcome branches ends here.
        m.processAbort();
    });
}

}  // namespace dm
