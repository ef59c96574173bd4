// The byte forms of the entry object's persisted state: NibbleText (the inner object's
// data as a BSTR), the property-set stream and the Import/Export prefix. Every read is
// bounded by what the stream holds.
#pragma once

#include "platform/com.h"
#include "platform/stream.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dtm {

using DISPID = std::int32_t;

// The lead unit of every NibbleText.
inline constexpr char16_t NibbleLeadUnit = 0x4004;

// n bytes as n + 1 units: the lead unit, then per byte 0x4000 | low nibble << 8 | high
// nibble << 4 | 0x04.
std::u16string NibbleText(std::span<const std::uint8_t> bytes);
// The bytes of a NibbleText: one per unit after the first, taken from bits 4-7 and 8-11.
std::vector<std::uint8_t> NibbleBytes(std::u16string_view text);

// The property set, in the order of loading and saving.
struct PersistedProperty {
    const char16_t* name;
    DISPID dispid;
    VARTYPE type;
};
inline constexpr std::array<PersistedProperty, 5> PropertySet{{
    {u"MajorVersion", 1, VT_I4},
    {u"MinorVersion", 2, VT_I4},
    {u"FDTClassName", 3, VT_BSTR},
    {u"SubDeviceType", 4, VT_BSTR},
    {u"InternalDtmData", 5, VT_BSTR},
}};

// The version word that starts the property-set stream.
inline constexpr std::uint32_t PropertyStreamVersion = 0x300;

// Reads exactly `count` bytes: a failing read gives its HRESULT, a stream that ends
// first E_FAIL.
HRESULT ReadExact(IStream* stream, void* data, ULONG count);
// Writes all bytes: a failing write gives its HRESULT, a short one STG_E_MEDIUMFULL.
HRESULT WriteAll(IStream* stream, const void* data, ULONG count);

// A counted UTF-16 string as the property stream and the prefix hold it: a 32-bit byte
// count (text plus its 16-bit zero; 0 for the null string), then the text and the zero.
HRESULT WriteCountedString(IStream* stream, BSTR text);
// Reads one. The count must be 0, or even, at least 2 and no more than the stream still
// holds, and the text must end in its 16-bit zero; otherwise E_FAIL and nothing is kept.
HRESULT ReadCountedString(IStream* stream, BStr* out);

// One property value read from the property-set stream.
struct StreamedProperty {
    std::int32_t number = 0;
    BStr text;
};
// Reads the whole property set (version, then each property's type and value). Only
// the type each property is saved with is accepted. Nothing is applied here.
HRESULT ReadPropertyStream(IStream* stream, std::array<StreamedProperty, PropertySet.size()>* out);

}  // namespace dtm
