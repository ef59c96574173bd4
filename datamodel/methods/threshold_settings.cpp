// DD methods show_thresholdN_settings_pre and show_thresholdN_settings_post (N = 1, 2, 3):
// the type of each alarm threshold, one bit of thresholdLevel, shown through a state
// variable of the threshold menu. The read method reads the thresholds (command 167) and
// turns the threshold's bit into the state variable; the write method turns the edited
// state variable back into the bit, writes the thresholds (command 166), reads them back
// and derives the state variable again.
#include "core/item_functions.h"
#include "core/method_frame.h"

namespace dm {

namespace {

// One threshold: its bit of thresholdLevel, the mask that clears the bit, and the state
// variable that shows the bit (1 clear, 2 set, 0 not read yet).
struct ThresholdType {
    // This is the threshold's mask in thresholdLevel: 1, 2 or 4.
    std::int32_t bit;
    // This is the bit's complement within one byte, for example 254 = 255 - 1; ANDing with it
    // clears this bit and keeps the other seven.
    std::int32_t clearMask;
    // Thresholds 1 and 2 share threshold12State, so each read or write of either one overwrites
    // the state the other left there.
    std::u16string_view state;
};
constexpr ThresholdType Threshold1{1, 254, u"threshold12State"};
constexpr ThresholdType Threshold2{2, 253, u"threshold12State"};
constexpr ThresholdType Threshold3{4, 251, u"threshold3State"};

// Both labels are shared by the pre and post methods of all three thresholds.
constexpr std::u16string_view ReadLabel = u"Read type of threshold";
constexpr std::u16string_view WriteLabel = u"Write type of threshold";

// The frame ignores every response code and status here, so each method tests byte 0 of status
// itself and keeps running after an error.
void setUpStatusHandling(MethodFrame& m) {
    m.setResponseCodesHandling(hart::HandlingIgnore);
    m.setDeviceStatusHandling(255, hart::HandlingIgnore);
    m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
    m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
}

// The state variable from the threshold's bit of thresholdLevel: 2 when set, 1 when clear.
void deriveState(MethodFrame& m, const ThresholdType& threshold) {
    // This reads thresholdLevel as last stored; for example, 5 gives state 2 for Threshold3 (bit
    // 4) and state 1 for Threshold2 (bit 2).
    if ((m.intValue(u"thresholdLevel") & threshold.bit) != 0)
        m.iAssign(threshold.state, 2);
    else
        m.iAssign(threshold.state, 1);
}

// Even when command 167 fails, the state is derived from whatever thresholdLevel holds and then
// saved; processAbort ends the method.
void readType(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name, ItemHandlePtr& Obj,
              VARIANT_BOOL& InAbort, const ThresholdType& threshold) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    m.run([&] {
        setUpStatusHandling(m);
        m.send(167, status);
        if (status.byteAt(0) != 0) m.displayResponseStatus(167, status.byteAt(0));
        deriveState(m, threshold);
        m.saveValues();
        m.processAbort();
    });
}

void writeType(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name, ItemHandlePtr& Obj,
               VARIANT_BOOL& InAbort, const ThresholdType& threshold) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    m.localInt(u"selection");
    // This keeps the level as it was before the edit; only this threshold's bit is changed, and
    // the other bits are sent back as read.
    auto& thresholdLevel_mask = m.localInt(u"thresholdLevel_mask");
    m.run([&] {
        setUpStatusHandling(m);
        thresholdLevel_mask = m.intValue(u"thresholdLevel");
        // State 0 means no read has run yet; processAbort ends the method here, so nothing is
        // written.
        if (m.intValue(threshold.state) == 0) {
            m.acknowledge(u"Read the type of threshold first!");
            m.processAbort();
        }
        // State 1 clears the bit and any other value sets it: thresholdLevel 6 with Threshold2 in
        // state 1 gives 6 & 253 = 4, and 1 with Threshold3 in state 2 gives 1 | 4 = 5.
        const std::int32_t level = m.intValue(threshold.state) == 1 ? (thresholdLevel_mask & threshold.clearMask)
                                                                     : (thresholdLevel_mask | threshold.bit);
        // The combined level is stored as a 16-bit value before command 166 sends it.
        m.iAssign(u"thresholdLevel", static_cast<std::int16_t>(level));
        // Command 166 writes the new level; a refusal is shown, but the read-back still follows.
        m.send(166, status);
        if (status.byteAt(0) != 0) m.displayResponseStatus(166, status.byteAt(0));
        // Reading back means the state derived below rests on the level the device returns rather
        // than on the value just assigned.
        m.send(167, status);
        if (status.byteAt(0) != 0) m.displayResponseStatus(167, status.byteAt(0));
        deriveState(m, threshold);
        m.saveValues();
        m.processAbort();
    });
}

}  // namespace

// Each threshold has a pre method that reads it through readType and a post method that writes it
// through writeType; the three pairs differ only in the ThresholdType they pass and share
// ReadLabel and WriteLabel.
MethodItemPtr MethodAttrs_show_threshold1_settings_pre(const KernelPtr& Kernel,
                                                       const ComponentModelPtr& ComponentModel, MethodItemPtr& Obj) {
    putMethodLabel(Obj, ReadLabel);
    return Obj;
}

void MethodBody_show_threshold1_settings_pre(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    readType(Kernel, ComponentModel, Name, Obj, InAbort, Threshold1);
}

MethodItemPtr MethodAttrs_show_threshold1_settings_post(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel, MethodItemPtr& Obj) {
    putMethodLabel(Obj, WriteLabel);
    return Obj;
}

void MethodBody_show_threshold1_settings_post(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    writeType(Kernel, ComponentModel, Name, Obj, InAbort, Threshold1);
}

MethodItemPtr MethodAttrs_show_threshold2_settings_pre(const KernelPtr& Kernel,
                                                       const ComponentModelPtr& ComponentModel, MethodItemPtr& Obj) {
    putMethodLabel(Obj, ReadLabel);
    return Obj;
}

void MethodBody_show_threshold2_settings_pre(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    readType(Kernel, ComponentModel, Name, Obj, InAbort, Threshold2);
}

MethodItemPtr MethodAttrs_show_threshold2_settings_post(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel, MethodItemPtr& Obj) {
    putMethodLabel(Obj, WriteLabel);
    return Obj;
}

void MethodBody_show_threshold2_settings_post(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    writeType(Kernel, ComponentModel, Name, Obj, InAbort, Threshold2);
}

MethodItemPtr MethodAttrs_show_threshold3_settings_pre(const KernelPtr& Kernel,
                                                       const ComponentModelPtr& ComponentModel, MethodItemPtr& Obj) {
    putMethodLabel(Obj, ReadLabel);
    return Obj;
}

void MethodBody_show_threshold3_settings_pre(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    readType(Kernel, ComponentModel, Name, Obj, InAbort, Threshold3);
}

MethodItemPtr MethodAttrs_show_threshold3_settings_post(const KernelPtr& Kernel,
                                                        const ComponentModelPtr& ComponentModel, MethodItemPtr& Obj) {
    putMethodLabel(Obj, WriteLabel);
    return Obj;
}

void MethodBody_show_threshold3_settings_post(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    writeType(Kernel, ComponentModel, Name, Obj, InAbort, Threshold3);
}

}  // namespace dm
