// Small helpers every item function uses to call the runtime: creating its objects by
// class, taking a returned object as an interface, making references by name. Each
// throws ComError on failure, so a failing call ends the operation at that step.
#pragma once

#include "core/item_function.h"
#include "platform/class_registry.h"

#include <string_view>

namespace dm {

// A new object of the runtime class `clsid`, used through interface T.
template <class T>
ComPtr<T> create(REFCLSID clsid) {
    ComPtr<T> obj;
    check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, T::iid, obj.put_void()));
    if (!obj) throw ComError(E_POINTER);
    return obj;
}

// Takes a returned object as interface T: null stays null; an object that does not offer
// T fails with E_NOINTERFACE.
template <class T, class U>
ComPtr<T> as(const ComPtr<U>& obj) {
    if (!obj) return nullptr;
    ComPtr<T> r;
    check(obj->QueryInterface(T::iid, r.put_void()));
    return r;
}

// A result the operation needs: a missing object ends it with E_POINTER instead of a
// null dereference.
template <class T>
const ComPtr<T>& required(const ComPtr<T>& obj) {
    if (!obj) throw ComError(E_POINTER);
    return obj;
}

// A new ItemRef initialised with (name, kind).
inline ComPtr<hart::ItemRef> makeItemRef(std::u16string_view name, hart::ItemKind kind) {
    auto ref = create<hart::ItemRef>(hart::CLSID_ItemRef);
    BStr n(name);
    std::int32_t k = kind;
    check(ref->Init(n.addr(), &k));
    return ref;
}

}  // namespace dm
