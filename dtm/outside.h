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
//   out nothing; both pass the raise on to the caller, whose operation ends there.
#pragma once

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
    // Releases what is held and gives the address for an out parameter.
    I** put() noexcept {
        reset();
        return &p_;
    }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

    // QueryInterface; null when the object does not offer U (or is null). A raise from
    // the object's QueryInterface is passed on.
    template <class U>
    OutsidePtr<U> query() const {
        void* granted = nullptr;
        if (p_) p_->QueryInterface(U::iid, &granted);
        return OutsidePtr<U>::attach(static_cast<U*>(granted));
    }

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

}  // namespace dtm
