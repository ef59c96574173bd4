/*
 * Connects the runtime's item objects to an external data model through SessionState and Session.
 * Session builds the shared state, registers items of each kind, hands the data model its initial
 * objects in a fixed Init order, and runs method bodies; the kernel and component model it creates
 * share that state. Describing an item calls the data model's Compute operation for the item's
 * kind. SessionState records which name-and-kind pairs are described, so on-demand describing is
 * not repeated after it succeeds, and Session can describe explicitly or mark built items as
 * already described.
 */
#include "runtime/session.h"

namespace rt {

// ---------------------------------------------------------------------------
// Describing through the data model
// ---------------------------------------------------------------------------
namespace {
// Calls one Compute* operation: (Kernel, ComponentModel, Name, Obj) -> out, where Obj is
// the item object as interface T. The result object is released at once.
template <class T, class Op>
HRESULT computeWith(hart::IDDDataModel* dm, Op op, hart::Kernel* kernel, hart::ComponentModel* model,
                    const std::u16string& name, IUnknown* item) {
    ComPtr<T> obj;
    // An item lacking interface T fails with the query's HRESULT before the data model is called.
    HRESULT h = item->QueryInterface(T::iid, obj.put_void());
    if (FAILED(h)) return h;
    BStr n(name);
    ComPtr<T> out;
    // Name and item are passed by address; whatever lands in out is released when computeWith
    // returns.
    return (dm->*op)(kernel, model, n.addr(), obj.addr(), out.put());
}
}  // namespace

HRESULT SessionState::compute(hart::Kernel* kernel, hart::ComponentModel* cm, std::int32_t kind,
                              const std::u16string& name, IUnknown* item) {
    hart::IDDDataModel* dm = dataModel.get();
    // Without a loaded data model nothing can be computed.
    if (!dm) return E_UNEXPECTED;
    using DM = hart::IDDDataModel;
    // Each listed kind pairs an item interface with its Compute operation; any other kind gives
    // E_INVALIDARG.
    switch (kind) {
        case hart::ItemKindVariable:
            return computeWith<hart::VariableItem>(dm, &DM::ComputeVarAttrs, kernel, cm, name, item);
        case hart::ItemKindCommand:
            return computeWith<hart::CommandItem>(dm, &DM::ComputeCmdAttrs, kernel, cm, name, item);
        case hart::ItemKindMenu:
            return computeWith<hart::MenuItem>(dm, &DM::ComputeMenuAttrs, kernel, cm, name, item);
        case hart::ItemKindMethod:
            return computeWith<hart::MethodItem>(dm, &DM::ComputeMethodAttrs, kernel, cm, name, item);
        case hart::ItemKindUnitRelation:
            return computeWith<hart::UnitRelationItem>(dm, &DM::ComputeUnitSpecifier, kernel, cm, name, item);
        case hart::ItemKindReferenceArray:
            return computeWith<hart::ArrayItem>(dm, &DM::ComputeArrayAttrs, kernel, cm, name, item);
        case hart::ItemKindCollection:
            return computeWith<hart::CollectionItem>(dm, &DM::ComputeCollectionAttrs, kernel, cm, name, item);
        default:
            return E_INVALIDARG;
    }
}

HRESULT SessionState::ensureDescribed(hart::Kernel* kernel, hart::ComponentModel* cm, std::int32_t kind,
                                      const std::u16string& name) {
    // Returns S_OK without describing when on-demand describing is off, before load, or once the
    // destructor has cleared the model and the data model.
    if (!describeOnDemand || !dataModel || !cm) return S_OK;
    // Marked before describing, so an item that looks itself up does not recurse.
    if (!described.emplace(kind, name).second) return S_OK;
    auto handle = items->find(name, kind);
    // A name not registered under this kind stays marked and is not described.
    if (!handle) return S_OK;
    HRESULT h = compute(kernel, cm, kind, name, handle->item.get());
    // A failed compute removes the mark, so the next lookup tries again.
    if (FAILED(h)) described.erase({kind, name});
    return h;
}

// ---------------------------------------------------------------------------
// Session
// ---------------------------------------------------------------------------
Session::Session() : state_(std::make_shared<SessionState>()) {
    state_->items = make_com<ItemCollectionObject>();
    state_->diagnostics = make_com<DiagnosticSinkObject>();
    // The sink keeps a raw pointer to the session's dialog so Report can record positions.
    state_->diagnostics->dialog = &state_->dialog;
    model_ = make_com<ComponentModelObject>(state_);
    kernel_ = make_com<KernelObject>(state_);
    // A raw pointer to model_, which the session owns; the destructor clears it.
    state_->model = model_.get();
    // Filled by addCommand and addUnitRelation, and passed to every Init operation in load.
    commandList_ = make_com<ItemRefListObject>();
    relationList_ = make_com<ItemRefListObject>();
}

Session::~Session() {
    // The sink may outlive the session in a reference the data model still holds.
    state_->diagnostics->dialog = nullptr;
    // With model and dataModel cleared, ensureDescribed stops describing for kernels the data
    // model may still hold.
    state_->model = nullptr;
    state_->dataModel = nullptr;
    // Items hold nothing of the session; dropping the collection releases them.
    state_->items->handles.clear();
}

HRESULT Session::load(hart::IDDDataModel* dm) {
    if (!dm) return E_POINTER;
    // compute and run both need the data model stored here.
    state_->dataModel = ComPtr<hart::IDDDataModel>(dm);
    using DM = hart::IDDDataModel;
    using Init = HRESULT (DM::*)(hart::ComponentModel*, hart::ItemRefList*, hart::ItemRefList*);
    // Init operations run in this order, each given the component model and both lists; the first
    // failure stops loading and is returned, and earlier steps are not undone.
    const Init order[] = {&DM::InitVariables, &DM::InitCommands,     &DM::InitCollections, &DM::InitMenus,
                          &DM::InitEditDisplays, &DM::InitMethods, &DM::InitRelations,   &DM::InitArrays};
    for (Init op : order) {
        HRESULT h = (dm->*op)(model_.get(), commandList_.get(), relationList_.get());
        if (FAILED(h)) return h;
    }
    return S_OK;
}

// Unlike ensureDescribed, this describes even when describeOnDemand is off, and the mark stays
// even when compute fails.
HRESULT Session::describe(std::int32_t kind, std::u16string_view name) {
    const std::u16string n(name);
    auto handle = state_->items->find(n, kind);
    if (!handle) return TYPE_E_ELEMENTNOTFOUND;
    state_->described.emplace(kind, n);
    return state_->compute(kernel_.get(), model_.get(), kind, n, handle->item.get());
}

HRESULT Session::run(std::u16string_view method, bool inAbort) {
    if (!state_->dataModel) return E_UNEXPECTED;
    auto handle = state_->items->find(method, hart::ItemKindMethod);
    // Method bodies run only for a registered method item.
    if (!handle) return TYPE_E_ELEMENTNOTFOUND;
    BStr name(method);
    ComPtr<hart::ItemHandle> obj(handle.get());
    VARIANT_BOOL abort = inAbort ? VARIANT_TRUE : VARIANT_FALSE;
    // The method name, its handle as an ItemHandle and inAbort as a VARIANT_BOOL are passed by
    // address.
    return state_->dataModel->ExecuteMethodBody(kernel_.get(), model_.get(), name.addr(), obj.addr(), &abort);
}

template <class T>
ComPtr<T> Session::registerItem(std::string_view name, std::int32_t kind) {
    // The item is created with its reference already set and appended to the collection, so a
    // later item with the same name and kind replaces the earlier one in lookups.
    auto obj = make_com<T>();
    obj->reference = MakeRef(u16(name), kind);
    ComPtr<IUnknown> unknown = obj.template query<IUnknown>();
    // The handle wraps the item's IUnknown, which findItem matches by identity.
    state_->items->handles.push_back(make_com<ItemHandleObject>(unknown.get()));
    return obj;
}

ComPtr<VariableItemObject> Session::addVariable(std::string_view name) {
    return registerItem<VariableItemObject>(name, hart::ItemKindVariable);
}
ComPtr<VariableItemObject> Session::addVariable(std::string_view name, const Variant& value) {
    auto v = addVariable(name);
    v->value = value;
    return v;
}
ComPtr<CommandItemObject> Session::addCommand(std::string_view name) {
    auto c = registerItem<CommandItemObject>(name, hart::ItemKindCommand);
    // Commands also go into the list that load passes to the Init operations.
    commandList_->list.entries.push_back(c->reference);
    return c;
}
ComPtr<MenuItemObject> Session::addMenu(std::string_view name) {
    return registerItem<MenuItemObject>(name, hart::ItemKindMenu);
}
ComPtr<MethodItemObject> Session::addMethod(std::string_view name) {
    return registerItem<MethodItemObject>(name, hart::ItemKindMethod);
}
ComPtr<UnitRelationItemObject> Session::addUnitRelation(std::string_view name) {
    auto r = registerItem<UnitRelationItemObject>(name, hart::ItemKindUnitRelation);
    // Relations likewise go into the list passed to the Init operations.
    relationList_->list.entries.push_back(r->reference);
    return r;
}

ComPtr<ArrayItemObject> Session::addArray(std::string_view name, const std::vector<Element>& elements) {
    auto array = registerItem<ArrayItemObject>(name, hart::ItemKindReferenceArray);
    auto list = make_com<ArrayElementListObject>();
    for (const auto& e : elements) {
        auto element = make_com<ArrayElementObject>();
        element->index = e.index;
        element->item = MakeRef(u16(e.item), e.kind);
        list->list.entries.push_back(ComPtr<hart::ArrayElement>(element.get()));
    }
    array->elements = ComPtr<hart::ArrayElementList>(list.get());
    // Marked described so on-demand describing never calls ComputeArrayAttrs for it, and the
    // elements built here stay in place.
    state_->described.emplace(hart::ItemKindReferenceArray, u16(name));
    return array;
}

ComPtr<CollectionItemObject> Session::addCollection(std::string_view name, const std::vector<Member>& members) {
    auto collection = registerItem<CollectionItemObject>(name, hart::ItemKindCollection);
    auto list = make_com<CollectionMemberListObject>();
    for (const auto& m : members) {
        auto member = make_com<CollectionMemberObject>();
        member->name = u16(m.name);
        member->item = MakeRef(u16(m.item), m.kind);
        list->entries.push_back(ComPtr<hart::CollectionMember>(member.get()));
    }
    collection->members = ComPtr<hart::CollectionMemberList>(list.get());
    // As with arrays, marking keeps ComputeCollectionAttrs from running on demand for these
    // members.
    state_->described.emplace(hart::ItemKindCollection, u16(name));
    return collection;
}

bool Session::setValue(std::string_view name, const Variant& value) {
    auto* v = itemAs<VariableItemObject>(hart::ItemKindVariable, name);
    // False when no variable of that name is registered.
    if (!v) return false;
    v->value = value;
    return true;
}

Variant Session::value(std::string_view name) const {
    auto* v = itemAs<VariableItemObject>(hart::ItemKindVariable, name);
    // An empty Variant when no variable of that name is found.
    return v ? v->value : Variant();
}

ComPtr<IUnknown> Session::item(std::int32_t kind, std::string_view name) const {
    auto handle = state_->items->find(u16(name), kind);
    // The item object of the latest registration with that name and kind, or null.
    return handle ? handle->item : nullptr;
}

ComPtr<hart::Kernel> Session::kernel() const { return ComPtr<hart::Kernel>(kernel_.get()); }
ComPtr<hart::ComponentModel> Session::componentModel() const { return ComPtr<hart::ComponentModel>(model_.get()); }

}  // namespace rt
