/*
 * Keeps named VARIANT values in memory behind a property bag whose names match in any letter case.
 * It also wraps byte buffers as zero-based VT_UI1 safe arrays and views them back as spans. Write
 * stores an owned, dereferenced copy under the folded name, and Read copies or converts that value
 * to the type the caller asks for.
 */
#include "platform/persist.h"
#include "nocase.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

using platform_detail::foldedName;

class MemoryPropertyBag final : public ComObject<StorageModule, IPropertyBag> {
public:
    HRESULT Read(const OLECHAR* name, VARIANT* value, IErrorLog*) override {
        if (!name || !value) return E_POINTER;
        try {
            // Names are folded to upper case, so Width and WIDTH reach the same value.
            auto it = values_.find(foldedName(name));
            if (it == values_.end()) return E_INVALIDARG;
            // The caller's incoming vt is the requested type, and VT_EMPTY means the stored type.
            // value is cleared first, so a failed conversion leaves it empty.
            const VARTYPE wanted = value->vt;
            VariantClear(value);
            if (wanted == VT_EMPTY) return VariantCopy(value, &it->second);
            return VariantChangeType(value, &it->second, 0, wanted);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }

    HRESULT Write(const OLECHAR* name, VARIANT* value) override {
        if (!name || !value) return E_POINTER;
        try {
            Variant copy;
            const HRESULT h = VariantCopyInd(&copy, value);
            if (FAILED(h)) return h;
            // A later write under the same name, in any letter case, replaces the earlier value.
            values_[foldedName(name)] = std::move(copy);
            return S_OK;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }

private:
    std::map<std::u16string, Variant> values_;
};

}  // namespace

PLATFORM_API HRESULT CreateMemoryPropertyBag(IPropertyBag** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        *out = new MemoryPropertyBag();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

PLATFORM_API HRESULT MakeByteArrayVariant(std::span<const std::uint8_t> bytes, VARIANT* out) {
    if (!out) return E_POINTER;
    if (bytes.size() > 0xFFFFFFFFu) return E_OUTOFMEMORY;
    SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, static_cast<std::uint32_t>(bytes.size()));
    if (!sa) return E_OUTOFMEMORY;
    if (!bytes.empty()) std::copy(bytes.begin(), bytes.end(), static_cast<std::uint8_t*>(sa->pvData));
    // out is overwritten, not cleared, and the caller owns the new array.
    VariantInit(out);
    out->vt = VT_ARRAY | VT_UI1;
    out->parray = sa;
    return S_OK;
}

PLATFORM_API bool ByteArrayElements(const VARIANT& v, std::span<const std::uint8_t>* out) {
    if (v.vt != (VT_ARRAY | VT_UI1) || !v.parray) return false;
    const SAFEARRAY* sa = v.parray;
    if (sa->vt != VT_UI1 || sa->cbElements != 1) return false;
    if (sa->cElements && !sa->pvData) return false;
    // The span borrows the array's storage and is valid only while that array lives.
    if (out) *out = std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(sa->pvData), sa->cElements);
    return true;
}
