// The gas presence scan of the device's gas library: which of the 32 library gases are
// present, judged from the raw bytes of their names. Both gas-library methods perform it
// on their own method frame, with their own 32 presence sums as locals.
#pragma once

#include "core/method_frame.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace dm::gas_library {

// The presence sums sum_Ascii_s_k of gas k (1 to 4) of the group read with setNumber s
// (0, 4, ..., 28), gas 1 first: the sum of the gas's 13 name bytes, 0 for an empty place
// and for every gas of a group that was not read or whose read failed.
inline constexpr std::array<std::u16string_view, 32> PresenceSumNames{
    u"sum_Ascii_0_1",  u"sum_Ascii_0_2",  u"sum_Ascii_0_3",  u"sum_Ascii_0_4",
    u"sum_Ascii_4_1",  u"sum_Ascii_4_2",  u"sum_Ascii_4_3",  u"sum_Ascii_4_4",
    u"sum_Ascii_8_1",  u"sum_Ascii_8_2",  u"sum_Ascii_8_3",  u"sum_Ascii_8_4",
    u"sum_Ascii_12_1", u"sum_Ascii_12_2", u"sum_Ascii_12_3", u"sum_Ascii_12_4",
    u"sum_Ascii_16_1", u"sum_Ascii_16_2", u"sum_Ascii_16_3", u"sum_Ascii_16_4",
    u"sum_Ascii_20_1", u"sum_Ascii_20_2", u"sum_Ascii_20_3", u"sum_Ascii_20_4",
    u"sum_Ascii_24_1", u"sum_Ascii_24_2", u"sum_Ascii_24_3", u"sum_Ascii_24_4",
    u"sum_Ascii_28_1", u"sum_Ascii_28_2", u"sum_Ascii_28_3", u"sum_Ascii_28_4",
};

// The body's presence sums, gas 1 first.
using PresenceSums = std::array<std::int32_t*, 32>;

// Declares the 32 presence sums as locals of the body, in the order above, each 0.
PresenceSums declarePresenceSums(MethodFrame& m);

// The scan: group 1 (setNumber 0) is always read; each further group only while the
// four sums of the group before it add up to a value other than 0. Reading a group
// assigns setNumber, sends command 129 transaction 1 (an abort check follows) and, when
// the send succeeded, sums the 13 bytes gas_uint_k_1 ... gas_uint_k_13 of each gas k. A
// refused send leaves the group absent and ends the scan: the refusal is shown first
// with the response code its reply brought into response_code (an abort check follows);
// an unanswered one ends the body (MethodFrame). Returns false when a read was refused,
// true when the scan read every group it had to. A sum that leaves 16 bits or a group
// total that leaves 32 bits ends the run with DISP_E_OVERFLOW.
bool scanGasPresence(MethodFrame& m, const PresenceSums& sums);

}  // namespace dm::gas_library
