// DD method Self_Test_Method: starts the device's self test (command 41), waits, and
// reads the additional status (command 48) while the device is busy, at most five times.
#include "core/item_functions.h"
#include "core/method_frame.h"

#include <cstdint>

namespace dm {

namespace {
// Whether the last read of the additional status failed: every response code other than
// 0 except 32 (busy, polled again) and the two warnings of command 48, 8 "Update in
// progress" and 14 "Status bytes mismatch", whose replies still carry the status.
bool isFailedAdditionalStatusRead(std::uint8_t responseCode) {
    return responseCode != 0 && responseCode != 32 && responseCode != 8 && responseCode != 14;
}
}  // namespace

MethodItemPtr MethodAttrs_Self_Test_Method(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Self test|fr|Autotest|de|Selbsttest|kt|seruhu tesuto");
    return Obj;
}

void MethodBody_Self_Test_Method(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                 ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& number_of_retries = m.localInt(u"number_of_retries");
    auto& status = m.localBuffer(u"status", 3);
    auto& xmtr_status = m.localBuffer(u"xmtr_status", 25);
    m.run([&] {
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        number_of_retries = 0;
        m.acknowledge(u"About to perform self test");
        m.send(41, status);
        // The self test's own answer is kept: the pass message needs it after the polls
        // have overwritten `status`.
        const std::uint8_t selfTestResponse = status.byteAt(0);
        if (selfTestResponse != 0) m.displayResponseStatus(41, status.byteAt(0));
        m.delay(15, u"Performing self test");
        do {
            m.getMoreStatus(status, xmtr_status);
        } while (all({status.byteAt(0) == 32, number_of_retries++ < 4}));
        if (status.byteAt(0) == 32) {
            m.putMessage(u"Aborting test. Device may be stuck in self test");
            return;
        }
        // The self test passed only when command 41 was accepted and the last read of the
        // additional status did not fail. A failed read is shown; a refused command 41
        // was shown before the wait and ends the run without the pass message.
        if (isFailedAdditionalStatusRead(status.byteAt(0))) {
            m.displayResponseStatus(48, status.byteAt(0));
        } else if (selfTestResponse == 0) {
            m.acknowledge(u"Self test passed");
        }
    });
}

}  // namespace dm
