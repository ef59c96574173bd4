/*
 * Looks up the runtime's DTM families in the registry. The families key under HKEY_LOCAL_MACHINE
 * is opened, and its family subkeys are enumerated or opened by name. Their string values are read
 * as ANSI text to tell which families belong to this runtime and which business-object ProgID each
 * yields. Every opened key is held in a RegKeyHolder, so it is closed when that holder leaves
 * scope, early returns included.
 */
#include "registry_lookup.h"

#include "platform/ansi.h"

#include <vector>

namespace dtm {

RegKeyHolder OpenSubKey(HKEY parent, std::u16string_view name) {
    // This check keeps the open to one level below parent.
    if (!parent || name.empty() || name.find_first_of(std::u16string_view(u"\\\0", 2)) != std::u16string_view::npos)
        return {};
    // The copy supplies the terminating zero that the view need not have.
    const std::u16string terminated(name);
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, terminated.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    return RegKeyHolder(key);
}

RegKeyHolder OpenDtmFamiliesKey() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, DtmFamiliesKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    return RegKeyHolder(key);
}

std::optional<std::u16string> EnumFamilyName(HKEY families, DWORD index) {
    char16_t name[FamilyNameChars];
    DWORD chars = FamilyNameChars;
    if (RegEnumKeyExW(families, index, name, &chars, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) return {};
    // On success chars holds the name's length without its zero, and a length that fills the
    // buffer is treated as not fitting.
    if (chars >= FamilyNameChars) return {};
    return std::u16string(name, chars);
}

std::optional<std::string> ReadAnsiValue(HKEY key, const char16_t* name) {
    // The value is read as UTF-16 into room for as many characters as the ANSI buffer
    // holds bytes; what does not fit counts as absent.
    char16_t buffer[ValueBufferBytes];
    DWORD bytes = sizeof buffer;
    if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<std::uint8_t*>(buffer), &bytes) != ERROR_SUCCESS)
        return {};
    // The returned byte count can be odd or include a trailing zero, so it is clamped and halved,
    // then cut at the first zero.
    std::u16string_view text(buffer, std::min<std::size_t>(bytes, sizeof buffer) / sizeof(char16_t));
    if (const auto zero = text.find(u'\0'); zero != std::u16string_view::npos) text = text.substr(0, zero);
    std::string ansi = ToAnsi(text);
    // Example: 99 ANSI characters fit with their zero, but 100 do not.
    if (ansi.size() + 1 > ValueBufferBytes) return {};
    return ansi;
}

bool SubKeyExists(HKEY key, std::string_view ansiName) {
    return static_cast<bool>(OpenSubKey(key, FromAnsi(ansiName)));
}

bool IsRuntimeFamilyKey(HKEY family) {
    const auto value = ReadAnsiValue(family, u"Family");
    // The comparison is exact, so a value differing only in case does not match.
    return value && *value == "QORS";
}

std::u16string ReadFamilyProgId(HKEY family) {
    if (const auto progId = ReadAnsiValue(family, u"ProgId")) return FromAnsi(*progId);
    if (const auto mainLib = ReadAnsiValue(family, u"MainLib")) return FromAnsi(*mainLib) + BusinessObjectClassSuffix;
    // Example: a MainLib value of "X" with no ProgId gives "X.clsFDT12BusinessObject".
    return std::u16string(DefaultMainLib) + BusinessObjectClassSuffix;
}

RegKeyHolder OpenFamilyKey(HKEY families, std::u16string_view familyName) {
    RegKeyHolder family = OpenSubKey(families, familyName);
    if (!family) return {};
    // The own family is accepted by name alone, while any other must carry the runtime's Family
    // value.
    if (familyName == OwnFamilyName || IsRuntimeFamilyKey(family.get())) return family;
    return {};
}

RegKeyHolder FindLookupFamily(HKEY families, const std::function<bool(HKEY family)>& accepts) {
    // The own family is tried first without reading its Family value, and it can be tried again
    // during the enumeration.
    if (RegKeyHolder own = OpenSubKey(families, OwnFamilyName); own && accepts(own.get())) return own;
    for (DWORD index = 0;; ++index) {
        const auto name = EnumFamilyName(families, index);
        // The search ends at the first index that gives no name, whether at the end of the list or
        // at a name too long for the buffer.
        if (!name) return {};
        RegKeyHolder family = OpenSubKey(families, *name);
        if (family && IsRuntimeFamilyKey(family.get()) && accepts(family.get())) return family;
    }
}

bool IsRuntimeFamilyProgId(std::u16string_view progId) {
    const RegKeyHolder families = OpenDtmFamiliesKey();
    if (!families) return false;
    // The found key is closed straight away, since only whether one was found matters.
    return static_cast<bool>(FindLookupFamily(
        families.get(), [&](HKEY family) { return RegKeyNamesEqual(ReadFamilyProgId(family), progId); }));
}

}  // namespace dtm
