/*
 * Implements the COM objects through which a data model reaches registered items: name-and-kind
 * references, handles that wrap item objects, the item collection that indexes those handles, a
 * diagnostic sink, the kernel and the component model. The kernel and the component model share
 * one SessionState. A kernel lookup first finds a handle in the session's item collection by name
 * and kind. It then asks the session to describe that item on demand, and only after that returns
 * the requested interface of the item. The collection builds its name and identity indexes lazily,
 * catching up with newly appended handles on each lookup and rebuilding them when handles were
 * removed or a reference was re-initialised.
 */
#include "runtime/model.h"

#include "runtime/method_context.h"
#include "runtime/session.h"
#include "runtime/structure.h"

namespace rt {

namespace {
// Hands out a new reference to `p` as an IDispatch out value.
template <class T>
HRESULT giveDispatch(const ComPtr<T>& p, IDispatch** out) {
    *out = p.get();
    // A null p still gives S_OK with *out null, so a failed interface query reads as an empty view
    // rather than an error; otherwise the caller receives one added reference.
    if (p) p->AddRef();
    return S_OK;
}

// The item object of a registered handle, as interface T.
template <class T>
ComPtr<T> itemAs(const ComPtr<ItemHandleObject>& handle) {
    // Null when the handle is null or when its item does not support T.
    return handle ? handle->item.query<T>() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------------------
// ItemRef
// ---------------------------------------------------------------------------
std::string ItemRefObject::description() const {
    // Falls back to the generic description until Init or MakeRef gives the reference a name; an
    // unset kind prints as "?".
    if (!name) return ObjectBase::description();
    return "ItemRef[" + utf8(*name) + ":" + (itemKind ? std::to_string(*itemKind) : "?") + "]";
}

HRESULT ItemRefObject::Init(BSTR* Name, std::int32_t* Kind) {
    return call(
        "Init",
        [&]() -> HRESULT {
            // Both arguments are required; nothing is changed when either is missing.
            if (!Name || !Kind) return E_POINTER;
            // Re-initialising a reference that already has a name bumps the global
            // ReferenceChanges counter, which makes every ItemCollectionObject drop and rebuild
            // its name index on its next lookup, since this reference's name or kind may now
            // differ from what was indexed.
            if (name) ++ReferenceChanges();
            name = BStr::copy(*Name).str();
            itemKind = *Kind;
            return S_OK;
        },
        Name, Kind);
}

HRESULT ItemRefObject::get_Name(BSTR* out) {
    return call("get_Name", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        *out = nullptr;
        // A reference that was never initialised reports E_UNEXPECTED and leaves *out null.
        if (!name) return E_UNEXPECTED;
        *out = BStr(*name).detach();
        return S_OK;
    });
}

HRESULT ItemRefObject::get_Kind(std::int32_t* out) {
    return call("get_Kind", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        // Unlike get_Name, *out is left untouched when the kind is unset.
        if (!itemKind) return E_UNEXPECTED;
        *out = *itemKind;
        return S_OK;
    });
}

// Sets the fields directly rather than through Init, so it never bumps ReferenceChanges.
ComPtr<hart::ItemRef> MakeRef(std::u16string_view name, std::int32_t kind) {
    auto ref = make_com<ItemRefObject>();
    ref->name = std::u16string(name);
    ref->itemKind = kind;
    return ComPtr<hart::ItemRef>(ref.get());
}

// One process-wide counter shared by all collections; in this code only Init on an already named
// reference increments it, and catchUp compares it with the value it saw at its last rebuild.
std::atomic<std::uint64_t>& ReferenceChanges() {
    static std::atomic<std::uint64_t> changes{0};
    return changes;
}

// Returns an empty string when ref is not implemented by ItemRefObject or has no name.
std::u16string RefName(hart::ItemRef* ref) {
    auto* r = impl<ItemRefObject>(ref);
    return r && r->name ? *r->name : std::u16string();
}

// -1 stands for a foreign or unset reference, and lookups that use it as a kind find nothing
// registered under a real kind.
std::int32_t RefKind(hart::ItemRef* ref) {
    auto* r = impl<ItemRefObject>(ref);
    return r && r->itemKind ? *r->itemKind : -1;
}

// ---------------------------------------------------------------------------
// ItemRefList
// ---------------------------------------------------------------------------
HRESULT ItemRefListObject::Add(hart::ItemRef** Item, std::int32_t* Before, std::int32_t* After) {
    return call("Add", [&] { return list.add(Item, Before, After); }, Item, Before, After);
}

HRESULT ItemRefListObject::get_Count(std::int32_t* out) {
    return call("get_Count", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        *out = static_cast<std::int32_t>(list.entries.size());
        return S_OK;
    });
}

HRESULT ItemRefListObject::get_Item(std::int32_t Index, hart::ItemRef** out) {
    // Index is a position in the list, resolved by list.item.
    return call("get_Item", [&] { return list.item(Index, out); }, Index);
}

// ---------------------------------------------------------------------------
// Item handles
// ---------------------------------------------------------------------------
ItemHandleObject::ItemHandleObject(IUnknown* itemObject) : RuntimeObject("ItemHandle"), item(itemObject) {}

// Name and kind are read from the item's own reference, so a reference re-initialised later shows
// its new values here.
std::string ItemHandleObject::description() const {
    auto ref = reference();
    if (!ref) return ObjectBase::description();
    return "ItemHandle[" + utf8(RefName(ref.get())) + ":" + std::to_string(RefKind(ref.get())) + "]";
}

// The handle stores only the item object; the reference is read from the item's base on each call,
// null when itemBase gives nothing.
ComPtr<hart::ItemRef> ItemHandleObject::reference() const {
    auto* i = itemBase(item.get());
    return i ? i->reference : nullptr;
}

HRESULT ItemHandleObject::get_Reference(hart::ItemRef** out) {
    return call("get_Reference", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        return reference().copy_to(out);
    });
}

// Returns the item as interface View, or S_OK with null when the item does not implement it, so
// callers test *out rather than the HRESULT to learn the item's type.
template <class View>
HRESULT ItemHandleObject::view(const char* member, IDispatch** out) {
    return call(member, [&]() -> HRESULT {
        if (!out) return E_POINTER;
        return giveDispatch(item.query<View>(), out);
    });
}

// The view getters differ only in the interface queried and the member name passed to call.
HRESULT ItemHandleObject::get_Variable(IDispatch** out) { return view<hart::VariableItem>("get_Variable", out); }
HRESULT ItemHandleObject::get_Method(IDispatch** out) { return view<hart::MethodItem>("get_Method", out); }
HRESULT ItemHandleObject::get_Array(IDispatch** out) { return view<hart::ArrayItem>("get_Array", out); }
HRESULT ItemHandleObject::get_Collection(IDispatch** out) { return view<hart::CollectionItem>("get_Collection", out); }

// The handle is not added to any collection; ItemCollectionObject::Add or the session's
// registration does that.
ComPtr<hart::ItemHandle> MakeHandle(IUnknown* item) {
    auto h = make_com<ItemHandleObject>(item);
    return ComPtr<hart::ItemHandle>(h.get());
}

// ---------------------------------------------------------------------------
// ItemCollection
// ---------------------------------------------------------------------------
HRESULT ItemCollectionObject::Add(hart::ItemHandle* Handle) {
    return call(
        "Add",
        [&]() -> HRESULT {
            if (!Handle) return E_POINTER;
            // Only handles implemented by ItemHandleObject are accepted; any other ItemHandle gets
            // E_INVALIDARG.
            auto* h = impl<ItemHandleObject>(Handle);
            if (!h) return E_INVALIDARG;
            // Appended without a duplicate check; catchUp indexes it on the next lookup, where a
            // handle with the same name and kind replaces the earlier one.
            handles.push_back(ComPtr<ItemHandleObject>(h));
            return S_OK;
        },
        Handle);
}

HRESULT ItemCollectionObject::Find(hart::ItemRef** Ref, hart::ItemHandle** out) {
    return call(
        "Find",
        [&]() -> HRESULT {
            // *Ref itself must be non-null too, since name and kind are read from it.
            if (!Ref || !*Ref || !out) return E_POINTER;
            *out = nullptr;
            auto h = find(RefName(*Ref), RefKind(*Ref));
            if (!h) return TYPE_E_ELEMENTNOTFOUND;
            *out = h.get();
            // The caller owns the added reference.
            h->AddRef();
            return S_OK;
        },
        Ref);
}

// Brings kinds_ and byItem_ up to date with handles, which the session also appends to directly.
// Positions below indexed_ are taken as already indexed; everything is rebuilt from scratch when
// handles shrank below indexed_, when the handle at indexed_-1 is no longer the one last indexed,
// or when ReferenceChanges moved since the last rebuild.
void ItemCollectionObject::catchUp() const {
    const bool dropped = indexed_ > handles.size() || (indexed_ > 0 && handles[indexed_ - 1] != lastIndexed_);
    if (dropped || referenceChanges_ != ReferenceChanges()) {
        kinds_.clear();
        byItem_.clear();
        indexed_ = 0;
        referenceChanges_ = ReferenceChanges();
    }
    byItem_.reserve(handles.size());
    for (; indexed_ < handles.size(); ++indexed_) {
        const auto& handle = handles[indexed_];
        // Handles whose item has no reference are left out of the name index but can still be
        // found by identity.
        if (auto ref = handle->reference()) {
            // Example: handles var x, cmd y, var x give kinds_[var].byName[x] = {at 2, position 2}
            // and kinds_[cmd].byName[y] = {at 1, position 1}; count grows for every handle of a
            // kind, duplicates included.
            Kind& kind = kinds_[RefKind(ref.get())];
            // A later registration of the same name and kind takes the place of an earlier one.
            kind.byName.insert_or_assign(RefName(ref.get()), Entry{indexed_, ++kind.count});
        }
        // Keyed by the IUnknown identity so any interface pointer of the same object finds it; a
        // later handle for the same object overwrites the earlier position.
        ComPtr<IUnknown> identity;
        if (handle->item && SUCCEEDED(handle->item->QueryInterface(IUnknown::iid, identity.put_void())))
            byItem_.insert_or_assign(identity.get(), indexed_);
    }
    // Remembered so the next call can tell whether the indexed prefix is still intact.
    lastIndexed_ = handles.empty() ? nullptr : handles.back();
}

const ItemCollectionObject::Entry* ItemCollectionObject::entry(std::u16string_view name, std::int32_t kind) const {
    // Indexes are brought up to date first, so handles appended since the last lookup are found.
    catchUp();
    const auto ofKind = kinds_.find(kind);
    if (ofKind == kinds_.end()) return nullptr;
    const auto found = ofKind->second.byName.find(name);
    return found != ofKind->second.byName.end() ? &found->second : nullptr;
}

ComPtr<ItemHandleObject> ItemCollectionObject::find(std::u16string_view name, std::int32_t kind) const {
    const Entry* e = entry(name, kind);
    return e ? handles[e->at] : nullptr;
}

// Searches every kind and returns the match with the lowest position; within one kind the latest
// registration has already replaced earlier ones, so with cmd x at 1 and var x at 2 the command
// handle wins.
ComPtr<ItemHandleObject> ItemCollectionObject::find(std::u16string_view name) const {
    catchUp();
    const Entry* first = nullptr;
    for (const auto& [kind, ofKind] : kinds_)
        if (const auto found = ofKind.byName.find(name); found != ofKind.byName.end())
            if (!first || found->second.at < first->at) first = &found->second;
    return first ? handles[first->at] : nullptr;
}

// The 1-based order of the entry among registrations of its kind when it was indexed; 0 means not
// found.
std::size_t ItemCollectionObject::position(std::u16string_view name, std::int32_t kind) const {
    const Entry* e = entry(name, kind);
    return e ? e->positionInKind : 0;
}

ComPtr<ItemHandleObject> ItemCollectionObject::findItem(IUnknown* item) const {
    ComPtr<IUnknown> identity;
    // Null items, and items that fail the IUnknown query, return null before any indexing work.
    if (!item || FAILED(item->QueryInterface(IUnknown::iid, identity.put_void()))) return nullptr;
    catchUp();
    const auto found = byItem_.find(identity.get());
    return found != byItem_.end() ? handles[found->second] : nullptr;
}

// ---------------------------------------------------------------------------
// DiagnosticSink
// ---------------------------------------------------------------------------
HRESULT DiagnosticSinkObject::Report(BSTR* Message) {
    return call(
        "Report",
        [&]() -> HRESULT {
            if (!Message) return E_POINTER;
            // messages and dialogPositions stay parallel: each report stores its text and how many
            // dialog entries existed when it arrived.
            messages.push_back(BStr::copy(*Message).str());
            // After the session is destroyed dialog is null, and the position recorded is 0.
            dialogPositions.push_back(dialog ? dialog->entries.size() : 0);
            return S_OK;
        },
        Message);
}

// ---------------------------------------------------------------------------
// Kernel
// ---------------------------------------------------------------------------
KernelObject::KernelObject(std::shared_ptr<SessionState> state) : RuntimeObject("Kernel"), state_(std::move(state)) {}

namespace {
// The registered item of a reference, described first when the session describes on demand.
ComPtr<ItemHandleObject> lookup(SessionState& state, hart::Kernel* kernel, hart::ItemRef* ref, std::int32_t kind) {
    // Errors are thrown as ComError rather than returned.
    if (!ref) throw ComError(E_POINTER);
    // Only the reference's name is used; the kind comes from the caller, so the lookup ignores the
    // kind the reference was made with.
    const std::u16string name = RefName(ref);
    auto handle = state.items->find(name, kind);
    if (!handle) throw ComError(TYPE_E_ELEMENTNOTFOUND);
    // Describing happens after the handle is found and before the caller reads the item, so
    // attributes the data model computes are in place; the describe result goes through check.
    check(state.ensureDescribed(kernel, state.model, kind, name));
    return handle;
}

// The registered name of an item object, for describing it on demand.
void describeView(SessionState& state, hart::Kernel* kernel, IUnknown* view, std::int32_t kind) {
    // Items that are not registered are left undescribed, without error.
    if (auto handle = state.items->findItem(view)) {
        auto ref = handle->reference();
        check(state.ensureDescribed(kernel, state.model, kind, RefName(ref.get())));
    }
}

// The registered handle of the item an element or member names; null when none.
ComPtr<ItemHandleObject> target(SessionState& state, const RefAttr<hart::ItemRef>& ref) {
    // Covers both an unset attribute and one set to a null reference.
    if (!ref || !*ref) return nullptr;
    return state.items->find(RefName(ref->get()), RefKind(ref->get()));
}
}  // namespace

HRESULT KernelObject::GetVariable(hart::ItemRef** Ref, IDispatch** out) {
    return call(
        "GetVariable",
        [&]() -> HRESULT {
            if (!Ref || !out) return E_POINTER;
            *out = nullptr;
            // An item that lacks the VariableItem interface yields S_OK with a null view.
            return giveDispatch(itemAs<hart::VariableItem>(lookup(*state_, this, *Ref, hart::ItemKindVariable)), out);
        },
        Ref);
}

HRESULT KernelObject::GetArray(hart::ItemRef** Ref, IDispatch** out) {
    return call(
        "GetArray",
        [&]() -> HRESULT {
            if (!Ref || !out) return E_POINTER;
            *out = nullptr;
            // Arrays are looked up under ItemKindReferenceArray.
            return giveDispatch(itemAs<hart::ArrayItem>(lookup(*state_, this, *Ref, hart::ItemKindReferenceArray)), out);
        },
        Ref);
}

HRESULT KernelObject::GetMethod(hart::ItemRef** Ref, IDispatch** out) {
    return call(
        "GetMethod",
        [&]() -> HRESULT {
            if (!Ref || !out) return E_POINTER;
            *out = nullptr;
            return giveDispatch(itemAs<hart::MethodItem>(lookup(*state_, this, *Ref, hart::ItemKindMethod)), out);
        },
        Ref);
}

HRESULT KernelObject::GetArrayElement(IDispatch** ArrayView, VARIANT* Index, hart::ItemHandle** out) {
    return call(
        "GetArrayElement",
        [&]() -> HRESULT {
            if (!ArrayView || !Index || !out) return E_POINTER;
            *out = nullptr;
            auto* array = impl<ArrayItemObject>(*ArrayView);
            // Only the runtime's own ArrayItemObject is accepted: a null view is E_POINTER, any
            // other object is E_INVALIDARG.
            if (!array) return *ArrayView ? E_INVALIDARG : E_POINTER;
            Variant index;
            // VariantCopyInd unwraps a by-reference argument before the conversion to a 32-bit
            // index, so a BSTR "3" becomes 3; a value that cannot convert fails the call.
            check(VariantCopyInd(&index, Index));
            check(VariantChangeType(&index, &index, 0, VT_I4));
            // Described before the element list is read, so elements set while describing are
            // seen.
            describeView(*state_, this, *ArrayView, hart::ItemKindReferenceArray);
            auto* list = impl<ArrayElementListObject>(array->elements);
            // An array without an element list finds nothing: S_OK with a null handle.
            if (!list) return S_OK;
            for (const auto& e : list->list.entries) {
                auto* element = impl<ArrayElementObject>(e);
                // Matches the element's Index value, not its list position; the first match ends
                // the search, giving S_OK with null if its target is not registered.
                if (element && element->index == index.lVal) {
                    if (auto handle = target(*state_, element->item)) {
                        *out = handle.get();
                        handle->AddRef();
                    }
                    return S_OK;
                }
            }
            return S_OK;
        },
        ArrayView, Index);
}

HRESULT KernelObject::GetCollectionMember(IDispatch** CollectionView, VARIANT* Name, hart::ItemHandle** out) {
    return call(
        "GetCollectionMember",
        [&]() -> HRESULT {
            if (!CollectionView || !Name || !out) return E_POINTER;
            *out = nullptr;
            auto* collection = impl<CollectionItemObject>(*CollectionView);
            if (!collection) return *CollectionView ? E_INVALIDARG : E_POINTER;
            Variant name;
            check(VariantCopyInd(&name, Name));
            // Any convertible VARIANT becomes a string, which is compared with member names
            // exactly, character for character.
            check(VariantChangeType(&name, &name, 0, VT_BSTR));
            const std::u16string wanted = BStr::copy(name.bstrVal).str();
            describeView(*state_, this, *CollectionView, hart::ItemKindCollection);
            auto* list = impl<CollectionMemberListObject>(collection->members);
            if (!list) return S_OK;
            for (const auto& m : list->entries) {
                auto* member = impl<CollectionMemberObject>(m);
                // The first member with that name decides the result, whether or not its target is
                // registered.
                if (member && member->name == wanted) {
                    auto handle = target(*state_, member->item);
                    if (handle) {
                        *out = handle.get();
                        handle->AddRef();
                    }
                    return S_OK;
                }
            }
            return S_OK;
        },
        CollectionView, Name);
}

// ---------------------------------------------------------------------------
// ComponentModel
// ---------------------------------------------------------------------------
ComponentModelObject::ComponentModelObject(std::shared_ptr<SessionState> state)
    : RuntimeObject("ComponentModel"), state_(std::move(state)) {}

HRESULT ComponentModelObject::get_Items(hart::ItemCollection** out) {
    return call("get_Items", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        *out = state_->items.get();
        state_->items->AddRef();
        return S_OK;
    });
}

HRESULT ComponentModelObject::get_Diagnostics(hart::DiagnosticSink** out) {
    return call("get_Diagnostics", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        *out = state_->diagnostics.get();
        // Like Items, one shared sink is handed out with an added reference.
        state_->diagnostics->AddRef();
        return S_OK;
    });
}

HRESULT ComponentModelObject::GetMethodContext(hart::ItemHandle** Obj, BSTR* Name, IDispatch** out) {
    return call(
        "GetMethodContext",
        [&]() -> HRESULT {
            if (!Name || !out) return E_POINTER;
            *out = nullptr;
            // The new context is told whether no other context was active when it was created,
            // taken from the session's activeContexts count.
            auto context = make_com<MethodContextObject>(state_, BStr::copy(*Name).str(), state_->activeContexts == 0);
            *out = static_cast<hart::MethodContext*>(context.detach());
            return S_OK;
        },
        Obj, Name);
}

}  // namespace rt
