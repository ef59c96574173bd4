#include "methods/gas_presence_scan.h"

#include <limits>

namespace dm::gas_library {

namespace {

// Byte j of gas k of the group that the last send of command 129 transaction 1 brought
// in; the same 52 variables serve every group.
constexpr std::array<std::array<std::u16string_view, 13>, 4> RawByteNames{{
    {u"gas_uint_1_1", u"gas_uint_1_2", u"gas_uint_1_3", u"gas_uint_1_4", u"gas_uint_1_5", u"gas_uint_1_6",
     u"gas_uint_1_7", u"gas_uint_1_8", u"gas_uint_1_9", u"gas_uint_1_10", u"gas_uint_1_11", u"gas_uint_1_12",
     u"gas_uint_1_13"},
    {u"gas_uint_2_1", u"gas_uint_2_2", u"gas_uint_2_3", u"gas_uint_2_4", u"gas_uint_2_5", u"gas_uint_2_6",
     u"gas_uint_2_7", u"gas_uint_2_8", u"gas_uint_2_9", u"gas_uint_2_10", u"gas_uint_2_11", u"gas_uint_2_12",
     u"gas_uint_2_13"},
    {u"gas_uint_3_1", u"gas_uint_3_2", u"gas_uint_3_3", u"gas_uint_3_4", u"gas_uint_3_5", u"gas_uint_3_6",
     u"gas_uint_3_7", u"gas_uint_3_8", u"gas_uint_3_9", u"gas_uint_3_10", u"gas_uint_3_11", u"gas_uint_3_12",
     u"gas_uint_3_13"},
    {u"gas_uint_4_1", u"gas_uint_4_2", u"gas_uint_4_3", u"gas_uint_4_4", u"gas_uint_4_5", u"gas_uint_4_6",
     u"gas_uint_4_7", u"gas_uint_4_8", u"gas_uint_4_9", u"gas_uint_4_10", u"gas_uint_4_11", u"gas_uint_4_12",
     u"gas_uint_4_13"},
}};

// Additions as the DD's integer arithmetic makes them: a result outside the type is an
// overflow, which ends the run.
std::int16_t add16(std::int16_t a, std::int16_t b) {
    const std::int32_t sum = std::int32_t{a} + b;
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
        throw ComError(DISP_E_OVERFLOW);
    return static_cast<std::int16_t>(sum);
}

std::int32_t add32(std::int32_t a, std::int32_t b) {
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw ComError(DISP_E_OVERFLOW);
    return sum;
}

}  // namespace

PresenceSums declarePresenceSums(MethodFrame& m) {
    PresenceSums sums{};
    for (std::size_t gas = 0; gas < sums.size(); ++gas) sums[gas] = &m.localInt(PresenceSumNames[gas]);
    return sums;
}

bool scanGasPresence(MethodFrame& m, const PresenceSums& sums) {
    for (std::int16_t setNumber = 0; setNumber < 32; setNumber += 4) {
        const std::size_t first = static_cast<std::size_t>(setNumber);  // gas 1 of the group
        if (setNumber > 0) {
            // The group before this one: its four sums, added in order.
            std::int32_t total = *sums[first - 4];
            for (std::size_t gas = first - 3; gas < first; ++gas) total = add32(total, *sums[gas]);
            if (total == 0) continue;
        }
        m.iAssign(u"setNumber", setNumber);
        // A refused read brought in no bytes of this group: the variables still hold the
        // group before. The refusal is shown, the group counts as absent, its sums stay 0,
        // and the scan ends with it. An unanswered read has ended the body already.
        if (m.sendCommandTrans(129, 1) != BuiltinSuccess) {
            m.displayResponseStatus(129, m.intValue(u"response_code"));
            return false;
        }
        for (std::size_t k = 0; k < 4; ++k) {
            std::array<std::int16_t, 13> bytes{};
            for (std::size_t j = 0; j < bytes.size(); ++j) bytes[j] = m.intValue(RawByteNames[k][j]);
            std::int16_t sum = bytes[0];
            for (std::size_t j = 1; j < bytes.size(); ++j) sum = add16(sum, bytes[j]);
            *sums[first + k] = sum;
        }
    }
    return true;
}

}  // namespace dm::gas_library
