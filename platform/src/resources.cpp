// Look-ups in a library's resource table.
#include "platform/resources.h"

#include "nocase.h"

// Linear scan in table order, returning the first entry whose id matches and whose type matches
// without regard to case; entries with a null type are skipped.
PLATFORM_API const RawResource* FindRawResource(const ModuleResources* m, std::u16string_view type, int id) {
    if (!m || !m->raw) return nullptr;
    for (std::size_t i = 0; i < m->rawCount; ++i) {
        const RawResource& r = m->raw[i];
        if (r.id == id && r.type && platform_detail::sameNoCase(r.type, type)) return &r;
    }
    return nullptr;
}

// Strings and icon groups are matched by id alone, and the first match in table order wins; a null
// module or table gives null.
PLATFORM_API const char16_t* FindStringResource(const ModuleResources* m, int id) {
    if (!m || !m->strings) return nullptr;
    for (std::size_t i = 0; i < m->stringCount; ++i)
        if (m->strings[i].id == id) return m->strings[i].text;
    return nullptr;
}

PLATFORM_API const IconGroup* FindIconGroup(const ModuleResources* m, int id) {
    if (!m || !m->icons) return nullptr;
    for (std::size_t i = 0; i < m->iconCount; ++i)
        if (m->icons[i].id == id) return &m->icons[i];
    return nullptr;
}
