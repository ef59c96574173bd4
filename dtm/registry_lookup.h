// Reading the runtime families under HKEY_LOCAL_MACHINE\SOFTWARE\Kalvix\HART\DTMs: each
// family is a subkey with the values "Family", "ProgId" and "MainLib" and one subkey per
// sub device type it serves. The registry is only read; every key opened is closed.
#pragma once

#include "platform/com.h"
#include "platform/registry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dtm {

inline constexpr const char16_t* DtmFamiliesKeyPath = u"SOFTWARE\\Kalvix\\HART\\DTMs";
inline constexpr const char16_t* OwnFamilyName = u"QORS";
inline constexpr const char16_t* DefaultMainLib = u"KVXHQORSLib";
inline constexpr const char16_t* BusinessObjectClassSuffix = u".clsFDT12BusinessObject";
// Every value is read into a buffer of this many bytes, its terminating zero included.
inline constexpr std::size_t ValueBufferBytes = 100;
// Family names are enumerated into a buffer of this many characters.
inline constexpr DWORD FamilyNameChars = 200;

// An open registry key, closed when the holder goes.
class RegKeyHolder {
public:
    RegKeyHolder() = default;
    explicit RegKeyHolder(HKEY key) : key_(key) {}
    RegKeyHolder(RegKeyHolder&& o) noexcept : key_(std::exchange(o.key_, nullptr)) {}
    RegKeyHolder& operator=(RegKeyHolder&& o) noexcept {
        std::swap(key_, o.key_);
        return *this;
    }
    ~RegKeyHolder() {
        if (key_) RegCloseKey(key_);
    }
    HKEY get() const { return key_; }
    explicit operator bool() const { return key_ != nullptr; }

private:
    HKEY key_ = nullptr;
};

// Opens a subkey with KEY_READ; empty when it does not open. A name that would leave the
// parent's direct subkeys (holding the path separator or a zero, or empty) opens nothing.
RegKeyHolder OpenSubKey(HKEY parent, std::u16string_view name);
// The DTM families key.
RegKeyHolder OpenDtmFamiliesKey();
// The name of the family at `index` in the registry's own order; none at the end of the
// list or when the name does not fit the name buffer.
std::optional<std::u16string> EnumFamilyName(HKEY families, DWORD index);
// A string value as ANSI text, none when it does not read or does not fit the buffer.
std::optional<std::string> ReadAnsiValue(HKEY key, const char16_t* name);

bool SubKeyExists(HKEY key, std::string_view ansiName);
bool IsRuntimeFamilyKey(HKEY family);
// The family's business-object ProgID: "ProgId", else "MainLib" + suffix, else the default.
std::u16string ReadFamilyProgId(HKEY family);
RegKeyHolder OpenFamilyKey(HKEY families, std::u16string_view familyName);
// The first family the business-object lookup can choose that `accepts`: the family
// "QORS" opened by name (so without regard to case), then each family in the registry's
// order whose "Family" value marks it as one of this runtime's. Empty when none does.
RegKeyHolder FindLookupFamily(HKEY families, const std::function<bool(HKEY family)>& accepts);
// True when the lookup can derive `progId` from a registered runtime family; ProgIDs
// compare as class names do, without regard to case.
bool IsRuntimeFamilyProgId(std::u16string_view progId);

}  // namespace dtm
