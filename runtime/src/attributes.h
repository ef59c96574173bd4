// How runtime objects keep what is put on them; shared by the object families.
#pragma once

#include "runtime/variables.h"

namespace rt {

// A string put by value or by reference; a null string is kept as the empty text.
inline std::u16string text(BSTR s) { return BStr::copy(s).str(); }

// One flag of a set of `count` flags, put by index.
inline HRESULT putFlag(FlagMap& flags, const std::int32_t* index, VARIANT_BOOL value, std::int32_t count) {
    if (!index) return E_POINTER;
    if (*index < 0 || *index >= count) return DISP_E_BADINDEX;
    flags[*index] = value != VARIANT_FALSE;
    return S_OK;
}

// A value passed by reference.
template <class T>
HRESULT putValue(std::optional<T>& field, const T* value) {
    if (!value) return E_POINTER;
    field = *value;
    return S_OK;
}

// A string passed by reference.
inline HRESULT putText(std::optional<std::u16string>& field, BSTR* value) {
    if (!value) return E_POINTER;
    field = text(*value);
    return S_OK;
}

// A VARIANT passed by reference, kept as the value it holds (a BYREF one is read through).
inline HRESULT putVariant(std::optional<Variant>& field, const VARIANT* value) {
    if (!value) return E_POINTER;
    Variant v;
    check(VariantCopyInd(&v, value));
    field = std::move(v);
    return S_OK;
}

// Hands out the object held (a new reference; null when none).
template <class T>
HRESULT give(const ComPtr<T>& held, T** out) {
    if (!out) return E_POINTER;
    return held.copy_to(out);
}
template <class T>
HRESULT give(const RefAttr<T>& held, T** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return held ? held->copy_to(out) : S_OK;
}

// An object put by value (null allowed: Nothing).
template <class T>
void putRef(RefAttr<T>& field, T* value) {
    field = ComPtr<T>(value);
}

// Appends an object passed by reference to a list; a missing object is refused.
template <class T>
HRESULT append(std::vector<ComPtr<T>>& list, T** item) {
    if (!item || !*item) return E_POINTER;
    list.push_back(ComPtr<T>(*item));
    return S_OK;
}

}  // namespace rt
