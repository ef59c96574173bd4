// Module BinaryShift: bit shifts of a 16-bit integer, a 32-bit integer or a byte held in a
// variant, within the width of that type. Used by DD method bodies.
#pragma once

#include "platform/com.h"

#include <cstdint>

namespace dm {

// Value: VT_I2, VT_I4 or VT_UI1, optionally VT_BYREF (read through, never written).
// A negative Shift shifts the other way by its magnitude; Shift 0 copies Value whatever
// it holds; Shift >= width gives 0 of Value's type. The result is never by reference.
// Any other type with a non-zero count raises ComError(E_INVALIDARG,
// "BinaryShift.LShift" / "BinaryShift.RShift", "wrong data type"), the source naming the
// function that tested the type.
//
// Shift == INT32_MIN has no positive counterpart; it is treated as a shift by 2^31 the
// other way, which exceeds every width: the result is 0 of Value's type (and an
// unsupported type raises from the other function, as any negative count does).
Variant LShift(const VARIANT& Value, std::int32_t Shift);
// Logical right shift: vacated high bits are 0, also for negative values.
Variant RShift(const VARIANT& Value, std::int32_t Shift);

}  // namespace dm
