// What the device's service and calibration methods share: the texts that several of
// them show, each quoted as the DD stores it, and the test of a command's response code
// that ends a method through its abort methods.
#pragma once

#include "core/method_frame.h"

#include <cstdint>
#include <string_view>

namespace dm::service_methods {

inline constexpr std::u16string_view LoopWarning =
    u"WARN-Loop should be removed from automatic control|ru|ПРЕДУПРЕЖДЕНИЕ. Необходимо отключить автоматическое "
    u"управление контуром и приемное оборудование.";

inline constexpr std::u16string_view StartSensorCalibration =
    u"Start sensor calibration procedure|ru|Запустить процедуру калибровки датчика";

inline constexpr std::u16string_view YesNo = u"Yes;No|ru|Да;Нет";

inline constexpr std::u16string_view SensorCalibrationCompletion =
    u"Sensor calibration completion|ru|Завершение калибровки датчика";

// The present concentration and the device's second counter, from the published locals.
inline constexpr std::u16string_view ConcentrationAndCounter =
    u"Current concetration: %{currentConcentrationValue_mask}.\r\n Second Counter from the Start : "
    u"%{internal_timer_mask}";

// After a send: a response code other than 0 (byte 0 of `status`, read anew for the test
// and for the display) is shown with the command's text for it, then the method ends
// through its abort methods. Returns whether the code was not 0; a body running as an
// abort method goes on from here.
inline bool abortOnResponseError(MethodFrame& m, std::int32_t command, LocalBuffer& status) {
    if (status.byteAt(0) == 0) return false;
    m.displayResponseStatus(command, status.byteAt(0));
    m.processAbort();
    return true;
}

}  // namespace dm::service_methods
