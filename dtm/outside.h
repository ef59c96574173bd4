// References to objects whose code is not the entry library's: the runtime's business
// object and persistence object, the frame's container, and the streams, storages and
// property bags a caller hands in. Any of their members may raise, IUnknown's included,
// and a raise must never reach a frame that cannot pass it on (a destructor, or the
// platform's ComPtr, whose AddRef, Release and QueryInterface cannot fail).
//
// OutsidePtr holds one reference to such an object:
// - a Release that raises is caught and ignored: the reference counts as given back, and
//   whatever the caller does next (the next member to release) goes on;
// - an AddRef that raises leaves nothing held, and a QueryInterface that raises hands
//   out nothing; both pass the raise on to the caller, whose operation ends there;
// - a call that hands out a new reference through an out parameter (a query, a creation,
//   a stream opened by a storage) writes into a local pointer first, and the reference is
//   adopted only once the call has returned success: what a call that raised or failed
//   left in its out parameter was never handed over, and is neither held nor released.
#pragma once

#include "platform/class_registry.h"
#include "platform/com.h"

#include <cstddef>
#include <utility>

namespace dtm {

// Gives back one reference to an outside object; a raise from its Release is ignored.
void ReleaseOutside(IUnknown* object) noexcept;

template <class I>
class OutsidePtr {
public:
    OutsidePtr() noexcept = default;
    OutsidePtr(std::nullptr_t) noexcept {}
    // Takes a new reference to `p`; a raising AddRef holds nothing and passes the raise on.
    explicit OutsidePtr(I* p) : p_(p) {
        if (p_) addRef();
    }
    OutsidePtr(const OutsidePtr& o) : OutsidePtr(o.p_) {}
    OutsidePtr(OutsidePtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    OutsidePtr& operator=(OutsidePtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~OutsidePtr() { reset(); }

    // Adopts a reference the caller already owns.
    static OutsidePtr attach(I* p) noexcept {
        OutsidePtr r;
        r.p_ = p;
        return r;
    }

    void reset() noexcept { ReleaseOutside(std::exchange(p_, nullptr)); }

    I* detach() noexcept { return std::exchange(p_, nullptr); }
    I* get() const noexcept { return p_; }
    I* operator->() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }

    // Drops what is held, then lets `call` fill a local pointer (it gets its address)
    // and adopts that reference when the call returns success. A raise is passed on with
    // nothing held; the call's HRESULT is returned.
    template <class Call>
    HRESULT receive(Call&& call) {
        reset();
        I* given = nullptr;
        const HRESULT h = call(&given);
        if (SUCCEEDED(h)) p_ = given;
        return h;
    }

    // QueryInterface; null when the object does not offer U (or is null). A raise from
    // the object's QueryInterface is passed on.
    template <class U>
    OutsidePtr<U> query() const;

private:
    void addRef() {
        try {
            p_->AddRef();
        } catch (...) {
            p_ = nullptr;
            throw;
        }
    }

    I* p_ = nullptr;
};

// Asks `object` (may be null) for U: null when it does not offer U; a raise from its
// QueryInterface is passed on.
template <class U>
OutsidePtr<U> QueryOutside(IUnknown* object) {
    OutsidePtr<U> granted;
    if (object)
        granted.receive([&](U** out) { return object->QueryInterface(U::iid, reinterpret_cast<void**>(out)); });
    return granted;
}

template <class I>
template <class U>
OutsidePtr<U> OutsidePtr<I>::query() const {
    return QueryOutside<U>(p_);
}

// Creates an outside object (no outer object) and asks it for I. A creation that raises
// passes the raise on, one that fails gives its HRESULT; either way `out` holds nothing.
template <class I>
HRESULT CreateOutside(REFCLSID clsid, DWORD context, OutsidePtr<I>* out) {
    return out->receive(
        [&](I** given) { return CoCreateInstance(clsid, nullptr, context, I::iid, reinterpret_cast<void**>(given)); });
}

}  // namespace dtm
