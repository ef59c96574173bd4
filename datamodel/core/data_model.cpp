/*
 * Implements the DDDataModel COM entry points by routing each one to a builder or a dispatcher,
 * run inside com_boundary, whose HRESULT the call returns. Each Init* call hands its three raw
 * pointers to the builder for its item kind. Each Compute* call that has a dispatcher goes through
 * compute(), which holds the out-parameter contract and the write-back of Obj. ExecuteMethodBody
 * reaches DispatchMethodBody the same way but has no result. The two validity calls answer True on
 * their own, and CreateDDDataModel makes the object and queries it for the caller's interface.
 */
#include "core/data_model.h"

#include "core/dispatch.h"
#include "core/registration.h"

#include "platform/collection.h"

namespace dm {

namespace {

using Builder = void (*)(const ComponentModelPtr&, const ItemRefListPtr&, const ItemRefListPtr&);

// Every Init* operation: hold the three arguments for the call and run the kind's builder.
HRESULT init(Builder build, hart::ComponentModel* Model, hart::ItemRefList* CommandList,
             hart::ItemRefList* RelationList) {
    // Builders receive ComponentModelPtr and ItemRefListPtr temporaries that exist only until the
    // builder returns, so a builder must not keep references to them.
    return com_boundary([&] { build(ComponentModelPtr(Model), ItemRefListPtr(CommandList), ItemRefListPtr(RelationList)); });
}

// The shape every Compute dispatcher shares: Name and Obj by reference, so a dispatcher may
// replace the object in Obj, with the result returned on its own.
template <class Item>
using Dispatcher = ComPtr<Item> (*)(const KernelPtr&, const ComponentModelPtr&, BSTR&, ComPtr<Item>&);

// Every Compute* operation that reaches a dispatcher: the result starts null; Kernel and
// ComponentModel are held for the call; Name and Obj go on by reference, and an object
// the dispatcher stores in Obj is handed back through the caller's in/out pointer.
template <class Item>
HRESULT compute(Dispatcher<Item> dispatch, hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name, Item** Obj,
                Item** out) {
    // out is cleared before the other checks, so the caller gets null back on E_POINTER for Name
    // or Obj, and also when the dispatch throws before the final assignment.
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!Name || !Obj) return E_POINTER;
    return com_boundary([&] {
        const KernelPtr kernel(K);
        const ComponentModelPtr model(Model);
        // obj starts from the caller's *Obj, and the comparison below tells whether the dispatcher
        // stored a different object in it.
        ComPtr<Item> obj(*Obj);
        ComPtr<Item> result = dispatch(kernel, model, *Name, obj);
        // Only a changed object is written back: the caller's old object is released and the new
        // one is detached into *Obj. An unchanged Obj is left exactly as it was.
        if (obj.get() != *Obj) {
            if (*Obj) (*Obj)->Release();
            *Obj = obj.detach();
        }
        *out = result.detach();
    });
}

}  // namespace

// Hands back a collection from CreateCollection; out is nulled first so that a failure leaves
// nothing behind.
HRESULT DDDataModel::GetCompilerAttrs(ICollection** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return com_boundary([&] { check(CreateCollection(out)); });
}

HRESULT DDDataModel::InitVariables(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                                   hart::ItemRefList* RelationList) {
    // The Init* methods differ only in the builder they pass, one Build*List per item kind.
    return init(&BuildVariableList, Model, CommandList, RelationList);
}

HRESULT DDDataModel::InitCommands(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                                  hart::ItemRefList* RelationList) {
    return init(&BuildCommandList, Model, CommandList, RelationList);
}

HRESULT DDDataModel::InitCollections(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                                     hart::ItemRefList* RelationList) {
    return init(&BuildCollectionList, Model, CommandList, RelationList);
}

HRESULT DDDataModel::InitMenus(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                               hart::ItemRefList* RelationList) {
    return init(&BuildMenuList, Model, CommandList, RelationList);
}

HRESULT DDDataModel::InitEditDisplays(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                                      hart::ItemRefList* RelationList) {
    return init(&BuildEditDisplayList, Model, CommandList, RelationList);
}

HRESULT DDDataModel::InitMethods(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                                 hart::ItemRefList* RelationList) {
    return init(&BuildMethodList, Model, CommandList, RelationList);
}

HRESULT DDDataModel::InitRelations(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                                   hart::ItemRefList* RelationList) {
    return init(&BuildRelationList, Model, CommandList, RelationList);
}

HRESULT DDDataModel::InitArrays(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                                hart::ItemRefList* RelationList) {
    return init(&BuildArrayList, Model, CommandList, RelationList);
}

HRESULT DDDataModel::ComputeArrayAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                       hart::ArrayItem** Obj, hart::ArrayItem** out) {
    // Each Compute* entry picks the dispatcher of its item kind; pointer checks and write-back all
    // live in compute().
    return compute<hart::ArrayItem>(&DispatchArrayAttrs, K, Model, Name, Obj, out);
}

HRESULT DDDataModel::ComputeCmdAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                     hart::CommandItem** Obj, hart::CommandItem** out) {
    return compute<hart::CommandItem>(&DispatchCmdAttrs, K, Model, Name, Obj, out);
}

HRESULT DDDataModel::ComputeCollectionAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                            hart::CollectionItem** Obj, hart::CollectionItem** out) {
    return compute<hart::CollectionItem>(&DispatchCollectionAttrs, K, Model, Name, Obj, out);
}

HRESULT DDDataModel::ComputeEditDisplayAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                             hart::EditDisplayItem** Obj, hart::EditDisplayItem** out) {
    return compute<hart::EditDisplayItem>(&DispatchEditDisplayAttrs, K, Model, Name, Obj, out);
}

HRESULT DDDataModel::ComputeMenuAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                      hart::MenuItem** Obj, hart::MenuItem** out) {
    return compute<hart::MenuItem>(&DispatchMenuAttrs, K, Model, Name, Obj, out);
}

HRESULT DDDataModel::ComputeMethodAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                        hart::MethodItem** Obj, hart::MethodItem** out) {
    return compute<hart::MethodItem>(&DispatchMethodAttrs, K, Model, Name, Obj, out);
}

HRESULT DDDataModel::ComputeRefreshSpecifier(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                             hart::RefreshRelationItem** Obj, hart::RefreshRelationItem** out) {
    return compute<hart::RefreshRelationItem>(&DispatchRefreshSpecifier, K, Model, Name, Obj, out);
}

// Relation specifiers take the same path, with their relation item type as Item.
HRESULT DDDataModel::ComputeUnitSpecifier(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                          hart::UnitRelationItem** Obj, hart::UnitRelationItem** out) {
    return compute<hart::UnitRelationItem>(&DispatchUnitSpecifier, K, Model, Name, Obj, out);
}

HRESULT DDDataModel::ComputeVarAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                     hart::VariableItem** Obj, hart::VariableItem** out) {
    return compute<hart::VariableItem>(&DispatchVarAttrs, K, Model, Name, Obj, out);
}

HRESULT DDDataModel::ComputeWriteAsOneSpecifier(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                                hart::WriteAsOneRelationItem** Obj,
                                                hart::WriteAsOneRelationItem** out) {
    return compute<hart::WriteAsOneRelationItem>(&DispatchWriteAsOneSpecifier, K, Model, Name, Obj, out);
}

HRESULT DDDataModel::ExecuteMethodBody(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                       hart::ItemHandle** Obj, VARIANT_BOOL* InAbort) {
    // Unlike compute(), there is no result to clear. InAbort reaches the dispatcher as the value
    // *InAbort, and no handle is written back to *Obj.
    if (!Name || !Obj || !InAbort) return E_POINTER;
    return com_boundary([&] {
        const KernelPtr kernel(K);
        const ComponentModelPtr model(Model);
        ItemHandlePtr obj(*Obj);
        DispatchMethodBody(kernel, model, *Name, obj, *InAbort);
    });
}

HRESULT DDDataModel::ComputeMethodValidity(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                           hart::MethodItem** Obj, VARIANT_BOOL* out) {
    // Validity is never computed: a non-null out gets True, and the other arguments are not read.
    if (!out) return E_POINTER;
    *out = VARIANT_TRUE;
    return S_OK;
}

HRESULT DDDataModel::ComputeVarType(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                    hart::VariableItem** Obj, hart::VariableItem** out) {
    // Runs the same dispatch as ComputeVarAttrs, so both calls act alike for the same Name and
    // Obj.
    return ComputeVarAttrs(K, Model, Name, Obj, out);
}

HRESULT DDDataModel::ComputeVarValidity(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                        hart::VariableItem** Obj, VARIANT_BOOL* out) {
    // Same answer as ComputeMethodValidity: True for every variable.
    if (!out) return E_POINTER;
    *out = VARIANT_TRUE;
    return S_OK;
}

HRESULT CreateDDDataModel(REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // ppv is nulled first, so a failed creation or query leaves the caller with null; the new
    // object is then queried for riid, which fills *ppv.
    return com_boundary([&] { return make_com<DDDataModel>()->QueryInterface(riid, ppv); });
}

}  // namespace dm
