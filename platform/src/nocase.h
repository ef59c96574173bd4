// Case-insensitive comparison of UTF-16 names, as the registry, resource types and the
// automation collection's keys compare them (ASCII and Latin-1 letters).
#pragma once
#include <string>
#include <string_view>

namespace platform_detail {

inline char16_t foldCase(char16_t c) {
    if (c >= u'a' && c <= u'z') return c - u'a' + u'A';
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    return c;
}

// A name folded to upper case, as a key for case-insensitive maps.
inline std::u16string foldedName(std::u16string_view s) {
    std::u16string r(s);
    for (auto& c : r) c = foldCase(c);
    return r;
}

inline bool sameNoCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i])) return false;
    return true;
}

}  // namespace platform_detail
