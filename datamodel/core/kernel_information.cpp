#include "core/kernel_information.h"

#include "platform/picture.h"

#include <optional>
#include <string_view>

namespace dm {

namespace {

// Hands a string out to the caller; std::nullopt gives the null string.
HRESULT answer(BSTR* out, std::optional<std::u16string_view> text) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return com_boundary([&] {
        if (text) *out = BStr(*text).detach();
    });
}

// A new picture object of an icon group of the library's own resources.
HRESULT loadIcon(int groupId, IPictureDisp** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return com_boundary([&] { check(OleLoadPictureFromIcon(LibraryResources(), groupId, out)); });
}

// The DD menus that serve as the runtime's standard entry points. Ids 5 to 12 are
// reserved and answer the empty string; any other id answers the null string.
std::optional<std::u16string_view> stdMenuEntry(std::int32_t MenuId) {
    switch (MenuId) {
        case 1: return u"upload_variables";
        case 2: return u"upload_variables";
        case 3: return u"root_menu";
        case 4: return u"process_variables";
        default: break;
    }
    if (MenuId >= 5 && MenuId <= 12) return u"";
    return std::nullopt;
}

// The library's help-file name: none.
constexpr std::u16string_view HelpFileName = u"";

}  // namespace

HRESULT KernelInformation::get_ManufacturerIcon(IPictureDisp** out) { return loadIcon(IconGroupManufacturer, out); }

HRESULT KernelInformation::get_ManufacturerName(BSTR* out) { return answer(out, u"Orvel"); }

HRESULT KernelInformation::get_DeviceIcon(IPictureDisp** out) { return loadIcon(IconGroupDevice, out); }

HRESULT KernelInformation::get_DeviceName(BSTR* out) { return answer(out, u"Orvel Tulo"); }

HRESULT KernelInformation::get_DeviceDescription(BSTR* out) { return answer(out, u"Concentration()"); }

HRESULT KernelInformation::get_ExternalHelpFile(BSTR* out) { return answer(out, HelpFileName); }

HRESULT KernelInformation::get_StdMenuEntry(std::int32_t MenuId, BSTR* out) {
    return answer(out, stdMenuEntry(MenuId));
}

HRESULT KernelInformation::get_ExtMenuEntry(std::int32_t Index, BSTR* out) { return answer(out, std::nullopt); }

// The device has no extended menu entries: the three by-reference arguments keep the
// values the caller passed in.
HRESULT KernelInformation::GetExtMenuDescription(std::int32_t Index, std::int32_t* ApplicationID, BSTR* Name,
                                                 BSTR* Description) {
    return S_OK;
}

HRESULT KernelInformation::get_ServerPath(BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return com_boundary([&] { *out = BStr(LibraryFolder()).detach(); });
}

// The name under which the library is delivered, whatever the file is called now.
HRESULT KernelInformation::get_ServerName(BSTR* out) { return answer(out, u"KVX_ORVEL_TULO.dll"); }

// The product version as text, with one leading blank.
HRESULT KernelInformation::GetLocalVersion(BSTR* out) { return answer(out, u" 1.4.188.0"); }

HRESULT CreateKernelInformation(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    return com_boundary([&] { return make_com<KernelInformation>()->QueryInterface(riid, ppv); });
}

}  // namespace dm
