/*
 * Gives back one outside reference, skipping null and swallowing anything its Release throws.
 */
#include "outside.h"

namespace dtm {

void ReleaseOutside(IUnknown* object) noexcept {
    if (!object) return;
    try {
        object->Release();
    } catch (...) {
    }
}

}  // namespace dtm
