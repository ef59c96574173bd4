// The automation collection: ordered VARIANT items, each optionally under a key.
#include "platform/collection.h"

#include "nocase.h"
#include "platform_module.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Omitted optional arguments arrive either as VT_EMPTY or as VT_ERROR, so both count as absent
// here.
bool isMissing(const VARIANT& v) { return v.vt == VT_EMPTY || v.vt == VT_ERROR; }

class Collection : public ComObject<PlatformModule, ICollection> {
public:
    // Inserts a copy of Item. Naming both Before and After is rejected, and a Key must be a string
    // not already present in any letter case. The item is copied before its place is resolved, so
    // any failure leaves the list unchanged.
    HRESULT Add(VARIANT* Item, VARIANT* Key, VARIANT* Before, VARIANT* After) override {
        return com_boundary([&] {
            if (!Item) throw ComError(E_POINTER);
            Variant key = argument(Key), before = argument(Before), after = argument(After);
            if (!isMissing(before) && !isMissing(after)) throw ComError(E_INVALIDARG);
            Entry entry;
            if (!isMissing(key)) {
                if (key.vt != VT_BSTR) throw ComError(DISP_E_TYPEMISMATCH);
                entry.key = BStr::copy(key.bstrVal).str();
                if (find(*entry.key)) throw ComError(CTL_E_DUPLICATEKEY);
            }
            check(VariantCopy(&entry.item, Item));
            // Appends by default. Before takes the named item's place and After the place just
            // past it; with three items, Before=1 gives 0 and After=3 gives 3, the end.
            std::size_t at = items_.size();
            if (!isMissing(before)) at = position(before);
            if (!isMissing(after)) at = position(after) + 1;
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        });
    }

    HRESULT Count(std::int32_t* out) override {
        if (!out) return E_POINTER;
        *out = static_cast<std::int32_t>(items_.size());
        return S_OK;
    }

    HRESULT Item(VARIANT* Index, VARIANT* out) override {
        // Cleared before any check, so a failed lookup still leaves out holding VT_EMPTY.
        if (out) VariantInit(out);
        return com_boundary([&] {
            if (!Index || !out) throw ComError(E_POINTER);
            check(VariantCopy(out, &items_[position(argument(Index))].item));
        });
    }

    HRESULT Remove(VARIANT* Index) override {
        return com_boundary([&] {
            if (!Index) throw ComError(E_POINTER);
            // Later items shift down by one, so their 1-based positions drop too.
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position(argument(Index))));
        });
    }

    // Takes a 1-based position only, never a key; an unkeyed item yields S_OK with a null BSTR.
    HRESULT KeyAt(std::int32_t position, BSTR* out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (position < 1 || static_cast<std::size_t>(position) > items_.size()) return DISP_E_BADINDEX;
        const auto& key = items_[position - 1].key;
        if (key && !(*out = SysAllocStringLen(key->data(), static_cast<std::uint32_t>(key->size()))))
            return E_OUTOFMEMORY;
        return S_OK;
    }

private:
    struct Entry {
        Variant item;
        std::optional<std::u16string> key;
    };

    // An optional argument read through a reference; a null pointer counts as missing.
    static Variant argument(const VARIANT* v) {
        Variant r;
        if (v) check(VariantCopyInd(&r, v));
        return r;
    }

    // Linear, case-insensitive search; the returned pointer points into items_ and goes stale
    // after any insert or erase.
    const Entry* find(std::u16string_view key) const {
        for (const auto& e : items_)
            if (e.key && platform_detail::sameNoCase(*e.key, key)) return &e;
        return nullptr;
    }

    // The 0-based place of the item named by a 1-based position or a key.
    std::size_t position(const VARIANT& index) const {
        // A string is always taken as a key, so "2" looks up a key named 2 rather than the second
        // item.
        if (index.vt == VT_BSTR) {
            if (const Entry* e = find(BStr::copy(index.bstrVal).view())) return static_cast<std::size_t>(e - items_.data());
            throw ComError(DISP_E_BADINDEX);
        }
        // Anything else is coerced to VT_I4, so reals round half to even: 2.5 becomes 2, which
        // names the item at index 1.
        Variant number;
        HRESULT h = VariantChangeType(&number, &index, 0, VT_I4);
        // A number too large for 32 bits is simply out of range and is reported like any other bad
        // index.
        if (h == DISP_E_OVERFLOW) throw ComError(DISP_E_BADINDEX);
        check(h);
        if (number.lVal < 1 || static_cast<std::size_t>(number.lVal) > items_.size()) throw ComError(DISP_E_BADINDEX);
        return static_cast<std::size_t>(number.lVal - 1);
    }

    std::vector<Entry> items_;
};

}  // namespace

PLATFORM_API HRESULT CreateCollection(ICollection** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    auto* c = new (std::nothrow) Collection();
    if (!c) return E_OUTOFMEMORY;
    *out = c;
    return S_OK;
}
