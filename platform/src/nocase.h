// Case-insensitive comparison of UTF-16 names, as the registry, resource types and the
// automation collection's keys compare them (ASCII and Latin-1 letters).
#pragma once
#include <string_view>

namespace platform_detail {

inline char16_t foldCase(char16_t c) {
    if (c >= u'a' && c <= u'z') return c - u'a' + u'A';
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    return c;
}

inline bool sameNoCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i])) return false;
    return true;
}

}  // namespace platform_detail
