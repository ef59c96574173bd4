// The resources of the data-model library, in the form the platform's loader and the
// runtime read them: the default-interface identifiers of the two classes, string 1000,
// the manufacturer's and the device's icons, and the version.
#include "core/module.h"

#include "platform/resources.h"

#include <array>
#include <cstdint>

namespace dm {

namespace {

// "_IID_DDDATAMODEL" / "_IID_KERNELINFORMATION": a 32-bit little-endian length 16, then
// the default interface's IID in GUID memory layout (first three fields little-endian).
// {0DA3E029-33EA-4B23-B054-4D624EC32A6C}
constexpr std::uint8_t IidDDDataModel[20] = {0x10, 0x00, 0x00, 0x00, 0x29, 0xE0, 0xA3, 0x0D, 0xEA, 0x33,
                                             0x23, 0x4B, 0xB0, 0x54, 0x4D, 0x62, 0x4E, 0xC3, 0x2A, 0x6C};
// {214FEBFB-98D5-4CDE-B6F5-3AF2FBC29380}
constexpr std::uint8_t IidKernelInformation[20] = {0x10, 0x00, 0x00, 0x00, 0xFB, 0xEB, 0x4F, 0x21, 0xD5, 0x98,
                                                   0xDE, 0x4C, 0xB6, 0xF5, 0x3A, 0xF2, 0xFB, 0xC2, 0x93, 0x80};

constexpr int LanguageNeutral = 0;
constexpr int LanguageEnglishUS = 1033;

constexpr RawResource Raw[] = {
    {u"_IID_DDDATAMODEL", 1, LanguageNeutral, IidDDDataModel, sizeof IidDDDataModel},
    {u"_IID_KERNELINFORMATION", 1, LanguageNeutral, IidKernelInformation, sizeof IidKernelInformation},
};

constexpr StringResource Strings[] = {
    {1000, LanguageEnglishUS, u"QORHART"},
};

// Icons, 16 colours: one hexadecimal digit per pixel, the index into the standard
// 16-colour palette (0 black, 1 dark blue, 7 light grey, 8 dark grey, 9 blue, A green,
// C red, F white), row by row from the top.
template <int N>
using IconArt = std::array<const char*, N>;

template <int N>
constexpr std::array<std::uint8_t, N * N> pixelsOf(const IconArt<N>& art) {
    std::array<std::uint8_t, N * N> pixels{};
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const char c = art[y][x];
            pixels[y * N + x] = static_cast<std::uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10);
        }
    return pixels;
}

// The manufacturer: a blue ring, the "O" of Orvel.
constexpr IconArt<32> ManufacturerArt32{{
    "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
    "FFFFFFFFFFFF11111111FFFFFFFFFFFF",
    "FFFFFFFFF11999999999911FFFFFFFFF",
    "FFFFFFFF1999999999999991FFFFFFFF",
    "FFFFFF19999999999999999991FFFFFF",
    "FFFFF1999999999999999999991FFFFF",
    "FFFF19999999999FF99999999991FFFF",
    "FFFF99999999FFFFFFFF99999999FFFF",
    "FFF1999999FFFFFFFFFFFF9999991FFF",
    "FF1999999FFFFFFFFFFFFFF9999991FF",
    "FF199999FFFFFFFFFFFFFFFF999991FF",
    "FF999999FFFFFFFFFFFFFFFF999999FF",
    "F199999FFFFFFFFFFFFFFFFFF999991F",
    "F199999FFFFFFFFFFFFFFFFFF999991F",
    "F199999FFFFFFFFFFFFFFFFFF999991F",
    "F19999FFFFFFFFFFFFFFFFFFFF99991F",
    "F19999FFFFFFFFFFFFFFFFFFFF99991F",
    "F199999FFFFFFFFFFFFFFFFFF999991F",
    "F199999FFFFFFFFFFFFFFFFFF999991F",
    "F199999FFFFFFFFFFFFFFFFFF999991F",
    "FF999999FFFFFFFFFFFFFFFF999999FF",
    "FF199999FFFFFFFFFFFFFFFF999991FF",
    "FF1999999FFFFFFFFFFFFFF9999991FF",
    "FFF1999999FFFFFFFFFFFF9999991FFF",
    "FFFF99999999FFFFFFFF99999999FFFF",
    "FFFF19999999999FF99999999991FFFF",
    "FFFFF1999999999999999999991FFFFF",
    "FFFFFF19999999999999999991FFFFFF",
    "FFFFFFFF1999999999999991FFFFFFFF",
    "FFFFFFFFF11999999999911FFFFFFFFF",
    "FFFFFFFFFFFF11111111FFFFFFFFFFFF",
    "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
}};

// The device: a grey detector housing with its display and its red alarm lamp.
constexpr IconArt<32> DeviceArt32{{
    "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
    "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
    "FFFFFF88888888888888888888FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF87700000000000000778FFFFFF",
    "FFFFFF87700000000000000778FFFFFF",
    "FFFFFF87700000000000000778FFFFFF",
    "FFFFFF8770AAAAAAAAAAAA0778FFFFFF",
    "FFFFFF8770AAAAAAAAAAAA0778FFFFFF",
    "FFFFFF87700000000000000778FFFFFF",
    "FFFFFF87700000000000000778FFFFFF",
    "FFFFFF87700000000000000778FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF8777777777C777777778FFFFFF",
    "FFFFFF87777777CCCCC7777778FFFFFF",
    "FFFFFF87777777CCCCC7777778FFFFFF",
    "FFFFFF8777777CCCCCCC777778FFFFFF",
    "FFFFFF87777777CCCCC7777778FFFFFF",
    "FFFFFF87777777CCCCC7777778FFFFFF",
    "FFFFFF8777777777C777777778FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF87777777777777777778FFFFFF",
    "FFFFFF88888888888888888888FFFFFF",
    "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
    "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
}};

constexpr IconArt<16> DeviceArt16{{
    "FFFFFFFFFFFFFFFF",
    "FFF8888888888FFF",
    "FFF8777777777FFF",
    "FFF8700000007FFF",
    "FFF8700000007FFF",
    "FFF87AAAAAA07FFF",
    "FFF8700000007FFF",
    "FFF8777777777FFF",
    "FFF8777777777FFF",
    "FFF87777C7777FFF",
    "FFF8777CCC777FFF",
    "FFF8777CCC777FFF",
    "FFF87777C7777FFF",
    "FFF8777777777FFF",
    "FFF8777777777FFF",
    "FFFFFFFFFFFFFFFF",
}};

constexpr auto ManufacturerPixels32 = pixelsOf<32>(ManufacturerArt32);
constexpr auto DevicePixels32 = pixelsOf<32>(DeviceArt32);
constexpr auto DevicePixels16 = pixelsOf<16>(DeviceArt16);

constexpr IconImage ManufacturerImages[] = {{32, 32, 4, ManufacturerPixels32.data()}};
constexpr IconImage DeviceImages[] = {{32, 32, 4, DevicePixels32.data()}, {16, 16, 4, DevicePixels16.data()}};

constexpr IconGroup Icons[] = {
    {100, LanguageEnglishUS, ManufacturerImages, 1},
    {101, LanguageEnglishUS, DeviceImages, 2},
};

constexpr const char16_t* VersionStrings[] = {
    u"CompanyName",      u"ORVEL",
    u"FileVersion",      u"1.04.0188",
    u"InternalName",     u"KVX_ORVEL_TULO",
    u"OriginalFilename", u"KVX_ORVEL_TULO.dll",
    u"ProductName",      u"Orvel Tulo",
    u"ProductVersion",   u"1.4.188.0",
    u"OLESelfRegister",  u"",
    nullptr,
};

constexpr VersionResource Version = {
    u"1.4.188.0", u"1.04.0188", u"1.4.0.188", u"1.4.188.0", VersionStrings, 0x0409, 1200,
};

constexpr ModuleResources Resources = {
    Raw, std::size(Raw), Strings, std::size(Strings), Icons, std::size(Icons), &Version,
};

}  // namespace

const ModuleResources* LibraryResources() { return &Resources; }

}  // namespace dm
