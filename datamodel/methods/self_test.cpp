// DD method Self_Test_Method: starts the device's self test (command 41), waits, and
// reads the additional status (command 48) while the device is busy, at most five times.
#include "core/item_functions.h"
#include "core/method_frame.h"

#include <algorithm>
#include <array>

namespace dm {

namespace {
// The response codes of read_additional_device_status whose type is an error: 5 "Too few
// data bytes received" (data entry error), 6 "Field device specific error" (misc error)
// and 16 "Access restricted" (mode error). 8 and 14 are warnings.
constexpr std::array<std::uint8_t, 3> AdditionalStatusErrorCodes{5, 6, 16};

bool isAdditionalStatusError(std::uint8_t responseCode) {
    return std::find(AdditionalStatusErrorCodes.begin(), AdditionalStatusErrorCodes.end(), responseCode) !=
           AdditionalStatusErrorCodes.end();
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
        // additional status answered no error; otherwise the refusal is shown instead.
        if (selfTestResponse != 0) {
            m.displayResponseStatus(41, selfTestResponse);
        } else if (isAdditionalStatusError(status.byteAt(0))) {
            m.displayResponseStatus(48, status.byteAt(0));
        } else {
            m.acknowledge(u"Self test passed");
        }
    });
}

}  // namespace dm
