// The item-model services of the runtime: references, reference lists, handles, the
// model's item collection, the diagnostic sink, Kernel and ComponentModel.
#pragma once

#include "runtime/trace.h"
#include "runtime_interfaces/hart_runtime.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

struct SessionState;
struct Dialog;

// An ordered list filled by Add(item, Before, After): (0, 0) appends, (n, 0) inserts
// before the n-th entry (1-based), (0, n) inserts after it.
template <class T>
struct OrderedList {
    std::vector<ComPtr<T>> entries;

    HRESULT add(T** item, const std::int32_t* before, const std::int32_t* after) {
        if (!item || !*item || !before || !after) return E_POINTER;
        if (*before != 0 && *after != 0) return E_INVALIDARG;
        const auto size = static_cast<std::int32_t>(entries.size());
        std::int32_t at = size;
        if (*before != 0) {
            if (*before < 1 || *before > std::max(size, 1)) return DISP_E_BADINDEX;
            at = *before - 1;
        } else if (*after != 0) {
            if (*after < 1 || *after > size) return DISP_E_BADINDEX;
            at = *after;
        }
        entries.insert(entries.begin() + at, ComPtr<T>(*item));
        return S_OK;
    }
    HRESULT item(std::int32_t position, T** out) const {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (position < 0 || position >= static_cast<std::int32_t>(entries.size())) return DISP_E_BADINDEX;
        return entries[position].copy_to(out);
    }
};

// ---------------------------------------------------------------------------
class ItemRefObject : public RuntimeObject<hart::ItemRef> {
public:
    ItemRefObject() : RuntimeObject("ItemRef") {}
    std::string description() const override;  // "ItemRef[name:kind]"

    HRESULT Init(BSTR* Name, std::int32_t* Kind) override;
    HRESULT get_Name(BSTR* out) override;
    HRESULT get_Kind(std::int32_t* out) override;

    std::optional<std::u16string> name;
    std::optional<std::int32_t> itemKind;
};
// A new reference (name, kind), made directly by the runtime (not traced as a creation).
ComPtr<hart::ItemRef> MakeRef(std::u16string_view name, std::int32_t kind);
// How many times a reference that had its name and kind was initialised again, or an item
// that had its reference was given another: the item collection's index starts over when
// this has changed (registration sets each once).
std::atomic<std::uint64_t>& ReferenceChanges();
// Name and kind of a reference; empty name and -1 when it is null or not initialised.
std::u16string RefName(hart::ItemRef* ref);
std::int32_t RefKind(hart::ItemRef* ref);

class ItemRefListObject : public RuntimeObject<hart::ItemRefList> {
public:
    ItemRefListObject() : RuntimeObject("ItemRefList") {}
    HRESULT Add(hart::ItemRef** Item, std::int32_t* Before, std::int32_t* After) override;
    HRESULT get_Count(std::int32_t* out) override;
    HRESULT get_Item(std::int32_t Index, hart::ItemRef** out) override;

    OrderedList<hart::ItemRef> list;
};

// What every registered item object carries: the reference registration puts on it.
class ItemBase {
public:
    virtual ~ItemBase() = default;
    ComPtr<hart::ItemRef> reference;
};
// The registered item of a runtime object; null for other objects.
inline ItemBase* itemBase(IUnknown* p) { return p ? dynamic_cast<ItemBase*>(p) : nullptr; }

// An item object: takes its Reference and gives a Handle of itself; the trace names it
// by its item ("MenuItem[root_menu]").
template <class Iface>
class ItemObject : public RuntimeObject<Iface>, public ItemBase {
public:
    explicit ItemObject(std::string kind) : RuntimeObject<Iface>(std::move(kind)) {}
    std::string description() const override;
    HRESULT putref_Reference(hart::ItemRef* Ref) override;
    HRESULT get_Handle(hart::ItemHandle** out) override;
};

// The handle of one item object; holds the item.
class ItemHandleObject : public RuntimeObject<hart::ItemHandle> {
public:
    ItemHandleObject(IUnknown* item);
    std::string description() const override;  // "ItemHandle[name:kind]"

    HRESULT get_Reference(hart::ItemRef** out) override;
    HRESULT get_Variable(IDispatch** out) override;
    HRESULT get_Method(IDispatch** out) override;
    HRESULT get_Array(IDispatch** out) override;
    HRESULT get_Collection(IDispatch** out) override;

    ComPtr<IUnknown> item;
    // The item's reference as it holds it now.
    ComPtr<hart::ItemRef> reference() const;

private:
    template <class View>
    HRESULT view(const char* member, IDispatch** out);
};
// A new handle of an item object.
ComPtr<hart::ItemHandle> MakeHandle(IUnknown* item);

template <class Iface>
std::string ItemObject<Iface>::description() const {
    if (!reference) return ObjectBase::description();
    return this->kind() + "[" + utf8(RefName(reference.get())) + "]";
}

template <class Iface>
HRESULT ItemObject<Iface>::putref_Reference(hart::ItemRef* Ref) {
    return this->call(
        "putref_Reference",
        [&] {
            if (reference) ++ReferenceChanges();
            reference = ComPtr<hart::ItemRef>(Ref);
        },
        Ref);
}

template <class Iface>
HRESULT ItemObject<Iface>::get_Handle(hart::ItemHandle** out) {
    return this->call("get_Handle", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        *out = MakeHandle(static_cast<Iface*>(this)).detach();
        return S_OK;
    });
}

// The registered items. Look-ups by name and by item object go through an index, so that
// they take the same time however many items are registered (a script may set up a few
// hundred thousand collections by hand); the index takes in newly registered handles at
// the next look-up.
class ItemCollectionObject : public RuntimeObject<hart::ItemCollection> {
public:
    ItemCollectionObject() : RuntimeObject("ItemCollection") {}
    HRESULT Add(hart::ItemHandle* Handle) override;
    HRESULT Find(hart::ItemRef** Ref, hart::ItemHandle** out) override;

    // The latest registered handle of (name, kind); null when none.
    ComPtr<ItemHandleObject> find(std::u16string_view name, std::int32_t kind) const;
    // The handle of `name` of any kind: of the kinds that have the name (each by its latest
    // registration, as above), the one registered first; null when none.
    ComPtr<ItemHandleObject> find(std::u16string_view name) const;
    // The position of the latest registered item of (name, kind) among the registered
    // items of that kind, counted from 1; 0 when none.
    std::size_t position(std::u16string_view name, std::int32_t kind) const;
    // The registered handle of an item object; null when it is not registered.
    ComPtr<ItemHandleObject> findItem(IUnknown* item) const;
    // In registration order. Handles are only ever added at the end, or all dropped.
    std::vector<ComPtr<ItemHandleObject>> handles;

private:
    struct Entry {
        std::size_t at;              // in handles
        std::size_t positionInKind;  // counted from 1
    };
    // Hashes a name the same whether it is held or only looked at, so that a look-up
    // copies no name.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view name) const noexcept {
            return std::hash<std::u16string_view>()(name);
        }
    };
    // The registered items of one kind.
    struct Kind {
        std::unordered_map<std::u16string, Entry, NameHash, std::equal_to<>> byName;
        std::size_t count = 0;
    };
    // Takes in the handles registered since the last look-up; starts over when handles
    // were dropped or a reference was changed (ReferenceChanges).
    void catchUp() const;
    const Entry* entry(std::u16string_view name, std::int32_t kind) const;

    mutable std::unordered_map<std::int32_t, Kind> kinds_;
    mutable std::unordered_map<IUnknown*, std::size_t> byItem_;  // by the item's identity
    mutable std::size_t indexed_ = 0;  // handles[0, indexed_) are in the index
    // handles[indexed_ - 1], held so that a handle registered after the handles were dropped
    // cannot take its place unnoticed.
    mutable ComPtr<ItemHandleObject> lastIndexed_;
    mutable std::uint64_t referenceChanges_ = 0;  // ReferenceChanges() when last indexed
};

class DiagnosticSinkObject : public RuntimeObject<hart::DiagnosticSink> {
public:
    DiagnosticSinkObject() : RuntimeObject("DiagnosticSink") {}
    HRESULT Report(BSTR* Message) override;
    std::vector<std::u16string> messages;
    // For each message, how many entries the dialog held when it arrived: the message
    // came after the builtin call before that position and before the one at it.
    std::vector<std::size_t> dialogPositions;
    // The dialog that positions refer to (the session's); none: every position is 0.
    const Dialog* dialog = nullptr;
};

class KernelObject : public RuntimeObject<hart::Kernel> {
public:
    explicit KernelObject(std::shared_ptr<SessionState> state);
    HRESULT GetVariable(hart::ItemRef** Ref, IDispatch** out) override;
    HRESULT GetArray(hart::ItemRef** Ref, IDispatch** out) override;
    HRESULT GetArrayElement(IDispatch** ArrayView, VARIANT* Index, hart::ItemHandle** out) override;
    HRESULT GetCollectionMember(IDispatch** CollectionView, VARIANT* Name, hart::ItemHandle** out) override;
    HRESULT GetMethod(hart::ItemRef** Ref, IDispatch** out) override;

private:
    std::shared_ptr<SessionState> state_;
};

class ComponentModelObject : public RuntimeObject<hart::ComponentModel> {
public:
    explicit ComponentModelObject(std::shared_ptr<SessionState> state);
    HRESULT get_Items(hart::ItemCollection** out) override;
    HRESULT get_Diagnostics(hart::DiagnosticSink** out) override;
    HRESULT GetMethodContext(hart::ItemHandle** Obj, BSTR* Name, IDispatch** out) override;

private:
    std::shared_ptr<SessionState> state_;
};

}  // namespace rt
