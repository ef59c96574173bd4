/*
 * Finds the file this library was loaded from by asking the dynamic loader which loaded object
 * holds one of the library's own functions, then makes that path absolute and lexically normal.
 * LibraryFilePath and LibraryFolder convert the result to UTF-16 for the runtime and query the
 * loader anew on each call. A loader or filesystem failure throws ComError(E_FAIL).
 */
#include "core/module.h"

#include <dlfcn.h>

#include <filesystem>
#include <string_view>

namespace dm {

namespace {

// File names on this platform are UTF-8 bytes; the runtime reads them as UTF-16.
// A malformed sequence becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        int extra = -1;
        char32_t cp = 0;
        if (lead < 0x80) extra = 0, cp = lead;
        else if ((lead & 0xE0) == 0xC0) extra = 1, cp = lead & 0x1F;
        else if ((lead & 0xF0) == 0xE0) extra = 2, cp = lead & 0x0F;
        else if ((lead & 0xF8) == 0xF0) extra = 3, cp = lead & 0x07;
        // A stray continuation byte or a lead byte of 0xF8 and above leaves extra at -1, and a
        // sequence cut off by the end of the input also fails; each failure emits one U+FFFD and
        // skips only the lead byte, so the bytes after it are decoded again.
        bool ok = extra >= 0 && i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        // Code points above the BMP become a surrogate pair, e.g. U+1F600 gives 0xF600, then
        // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return out;
}

std::filesystem::path libraryFile() {
    Dl_info info{};
    // Taking the address of libraryFile ties the lookup to the object holding this code rather
    // than to the main program.
    if (!dladdr(reinterpret_cast<const void*>(&libraryFile), &info) || !info.dli_fname || !*info.dli_fname)
        throw ComError(E_FAIL);
    std::error_code ec;
    auto path = std::filesystem::absolute(info.dli_fname, ec);
    if (ec) throw ComError(E_FAIL);
    return path.lexically_normal();
}

}  // namespace

std::u16string LibraryFilePath() { return utf16FromUtf8(libraryFile().string()); }

std::u16string LibraryFolder() {
    const auto folder = libraryFile().parent_path();
    std::string text = folder.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return utf16FromUtf8(text);
}

}  // namespace dm
