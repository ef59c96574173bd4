// Library resources in a form the loader and the runtime stand-in can read: each
// in-process server exports `DllGetModuleResources`, which returns its resource table.
#pragma once
#include "platform/com.h"

#include <cstddef>
#include <cstdint>

// A resource of a named type ("_IID_DDDATAMODEL", "TYPELIB", ...), raw bytes.
struct RawResource {
    const char16_t* type;
    int id;
    int language;
    const std::uint8_t* data;
    std::size_t size;
};

struct StringResource {
    int id;
    int language;
    const char16_t* text;
};

// One image of an icon group: width x height pixels, 4 bits per pixel (16 colours), one
// palette index per pixel in `pixels` (row-major, width*height entries).
struct IconImage {
    int width;
    int height;
    int bitsPerPixel;
    const std::uint8_t* pixels;
};

struct IconGroup {
    int id;
    int language;
    const IconImage* images;
    std::size_t imageCount;
};

struct VersionResource {
    const char16_t* fileVersion;          // "1.4.188.0" as four numbers joined by points
    const char16_t* fileVersionText;      // the FileVersion string
    const char16_t* productVersion;
    const char16_t* productVersionText;
    const char16_t* const* stringPairs;   // key, value, key, value, ... ending with nullptr
    int translationLanguage;
    int translationCodePage;
};

struct ModuleResources {
    const RawResource* raw;
    std::size_t rawCount;
    const StringResource* strings;
    std::size_t stringCount;
    const IconGroup* icons;
    std::size_t iconCount;
    const VersionResource* version;
};

// The export every in-process server of the system provides.
using DllGetModuleResourcesFn = const ModuleResources* (*)();

PLATFORM_API const RawResource* FindRawResource(const ModuleResources* m, std::u16string_view type, int id);
PLATFORM_API const char16_t* FindStringResource(const ModuleResources* m, int id);
PLATFORM_API const IconGroup* FindIconGroup(const ModuleResources* m, int id);
