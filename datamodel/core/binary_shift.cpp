#include "core/binary_shift.h"

namespace dm {

namespace {

enum class Direction { Left, Right };

const char16_t* sourceOf(Direction d) {
    return d == Direction::Left ? u"BinaryShift.LShift" : u"BinaryShift.RShift";
}

// The value a (possibly by-reference) variant holds, as a plain VARIANT of the same type.
Variant readThrough(const VARIANT& Value) {
    if ((Value.vt & VT_BYREF) && !Value.byref) throw ComError(E_POINTER);
    Variant v;
    check(VariantCopyInd(&v, &Value));
    return v;
}

// The width of a shiftable type (by reference or not), 0 for any other type.
int widthOf(VARTYPE vt) {
    switch (vt & ~VT_BYREF) {
        case VT_I2: return 16;
        case VT_I4: return 32;
        case VT_UI1: return 8;
        default: return 0;
    }
}

// Shift by a non-negative count. `count` is 64-bit so that the magnitude of INT32_MIN fits.
Variant shift(const VARIANT& Value, std::int64_t count, Direction d) {
    if (count == 0) return readThrough(Value);
    const int width = widthOf(Value.vt);
    if (width == 0) throw ComError(E_INVALIDARG, sourceOf(d), u"wrong data type");
    const Variant v = readThrough(Value);
    // The value's bit pattern within its width, unsigned.
    std::uint32_t bits = v.vt == VT_I2   ? static_cast<std::uint16_t>(v.iVal)
                         : v.vt == VT_I4 ? static_cast<std::uint32_t>(v.lVal)
                                         : v.bVal;
    std::uint32_t result = 0;
    if (count < width) {
        const std::uint32_t mask = width == 32 ? 0xFFFFFFFFu : ((1u << width) - 1);
        result = d == Direction::Left ? (bits << count) & mask : bits >> count;
    }
    switch (v.vt) {
        case VT_I2: return Variant::i2(static_cast<std::int16_t>(static_cast<std::uint16_t>(result)));
        case VT_I4: return Variant::i4(static_cast<std::int32_t>(result));
        default: return Variant::ui1(static_cast<std::uint8_t>(result));
    }
}

Variant shiftSigned(const VARIANT& Value, std::int32_t Shift, Direction d) {
    if (Shift < 0) {
        const Direction other = d == Direction::Left ? Direction::Right : Direction::Left;
        return shift(Value, -static_cast<std::int64_t>(Shift), other);
    }
    return shift(Value, Shift, d);
}

}  // namespace

Variant LShift(const VARIANT& Value, std::int32_t Shift) { return shiftSigned(Value, Shift, Direction::Left); }

Variant RShift(const VARIANT& Value, std::int32_t Shift) { return shiftSigned(Value, Shift, Direction::Right); }

}  // namespace dm
