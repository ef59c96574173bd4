// A runtime session: the model's ComponentModel, Kernel, ItemCollection, DiagnosticSink,
// CommandList and RelationList, the data model they were loaded from, the variables'
// current values and the method script. Tests and the host drive the data model with it.
#pragma once

#include "runtime/commands.h"
#include "runtime/method_context.h"
#include "runtime/structure.h"

#include <set>

namespace rt {

// What the session's objects share.
struct SessionState {
    ComPtr<ItemCollectionObject> items;
    ComPtr<DiagnosticSinkObject> diagnostics;
    ComPtr<hart::IDDDataModel> dataModel;  // null for a session set up by hand
    // Items described in this session (or being described), by (kind, name).
    std::set<std::pair<std::int32_t, std::u16string>> described;
    bool describeOnDemand = true;
    MethodScript script;
    Dialog dialog;
    int activeContexts = 0;  // method contexts alive; the first of a run is its top level
    int contextsMade = 0;    // method contexts made in the session (DialogEntry::context)
    hart::ComponentModel* model = nullptr;  // the session's, for describing on demand

    // Describes a registered item through the data model unless it has been described in
    // this session. S_OK when there is nothing to do.
    HRESULT ensureDescribed(hart::Kernel* kernel, hart::ComponentModel* model, std::int32_t kind,
                            const std::u16string& name);
    // Calls the Compute* operation of the kind on a registered item object.
    HRESULT compute(hart::Kernel* kernel, hart::ComponentModel* model, std::int32_t kind,
                    const std::u16string& name, IUnknown* item);
};

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Registers the model: InitVariables, InitCommands, InitCollections, InitMenus,
    // InitEditDisplays, InitMethods, InitRelations, InitArrays in this order; stops at the
    // first failure and returns it. Keeps the data model for describing on demand.
    HRESULT load(hart::IDDDataModel* model);
    // Calls the Compute* operation of `kind` on the registered item `name` (kinds 0, 1, 2,
    // 4, 6, 8, 9); TYPE_E_ELEMENTNOTFOUND when no such item is registered.
    HRESULT describe(std::int32_t kind, std::u16string_view name);
    // Runs a registered method through ExecuteMethodBody.
    HRESULT run(std::u16string_view method, bool inAbort = false);

    // Fixtures without a data model: register items directly (no trace, no creation count).
    struct Element {
        std::int32_t index;
        std::string item;  // name of the item the element names
        std::int32_t kind = hart::ItemKindCollection;
    };
    struct Member {
        std::string name;  // member name ("DIGITAL_VALUE")
        std::string item;  // name of the item the member names
        std::int32_t kind = hart::ItemKindVariable;
    };
    ComPtr<VariableItemObject> addVariable(std::string_view name);
    ComPtr<VariableItemObject> addVariable(std::string_view name, const Variant& value);
    ComPtr<CommandItemObject> addCommand(std::string_view name);
    ComPtr<MenuItemObject> addMenu(std::string_view name);
    ComPtr<MethodItemObject> addMethod(std::string_view name);
    ComPtr<UnitRelationItemObject> addUnitRelation(std::string_view name);
    // An array described by hand (counts as described).
    ComPtr<ArrayItemObject> addArray(std::string_view name, const std::vector<Element>& elements);
    // A collection described by hand (counts as described).
    ComPtr<CollectionItemObject> addCollection(std::string_view name, const std::vector<Member>& members);

    // Sets a registered variable's current value (VariableItem.Value); false when the
    // variable is not registered.
    bool setValue(std::string_view name, const Variant& value);
    Variant value(std::string_view name) const;

    // The registered item object of (kind, name); null when none.
    ComPtr<IUnknown> item(std::int32_t kind, std::string_view name) const;
    template <class T>
    T* itemAs(std::int32_t kind, std::string_view name) const {
        return impl<T>(item(kind, name));
    }

    ComPtr<hart::Kernel> kernel() const;
    ComPtr<hart::ComponentModel> componentModel() const;
    ComPtr<ItemCollectionObject> items() const { return state_->items; }
    ComPtr<ItemRefListObject> commandList() const { return commandList_; }
    ComPtr<ItemRefListObject> relationList() const { return relationList_; }
    // The ReferenceErrorMessages reported so far.
    const std::vector<std::u16string>& diagnostics() const { return state_->diagnostics->messages; }
    // For each of them, the number of dialog entries recorded when it was reported.
    const std::vector<std::size_t>& diagnosticPositions() const { return state_->diagnostics->dialogPositions; }
    MethodScript& script() { return state_->script; }
    Dialog& dialog() { return state_->dialog; }
    const Dialog& dialog() const { return state_->dialog; }
    // Off: Kernel looks items up without describing them first.
    void setDescribeOnDemand(bool on) { state_->describeOnDemand = on; }
    // Forgets which items were described, so the next lookup describes again.
    void forgetDescriptions() { state_->described.clear(); }

private:
    template <class T>
    ComPtr<T> registerItem(std::string_view name, std::int32_t kind);

    std::shared_ptr<SessionState> state_;
    ComPtr<KernelObject> kernel_;
    ComPtr<ComponentModelObject> model_;
    ComPtr<ItemRefListObject> commandList_, relationList_;
};

}  // namespace rt
