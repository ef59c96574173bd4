// DDDataModel: the entry class through which the runtime registers every DD item and
// asks for the description of one item or the run of one DD method. Each operation hands
// its arguments to one registration builder or one name dispatcher and returns what that
// returns; the class has no fields and keeps nothing between calls.
#pragma once

#include "core/module.h"
#include "runtime_interfaces/hart_runtime.h"

namespace dm {

inline constexpr CLSID CLSID_DDDataModel = make_guid("{E99EC749-2D93-480C-B46F-B1719EFE1D23}");
inline constexpr char16_t ProgID_DDDataModel[] = u"KVX_ORVEL_TULO.DDDataModel";

// The class's default interface `_DDDataModel`: a dual dispatch interface with no
// members of its own.
struct DDDataModelDispatch : IDispatch {
    static constexpr GUID iid = make_guid("{0DA3E029-33EA-4B23-B054-4D624EC32A6C}");

protected:
    ~DDDataModelDispatch() = default;
};

class DDDataModel final : public ComObject<ServerModule, hart::IDDDataModel, DDDataModelDispatch> {
public:
    HRESULT GetCompilerAttrs(ICollection** out) override;
    HRESULT InitVariables(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                          hart::ItemRefList* RelationList) override;
    HRESULT InitCommands(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                         hart::ItemRefList* RelationList) override;
    HRESULT InitCollections(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                            hart::ItemRefList* RelationList) override;
    HRESULT InitMenus(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                      hart::ItemRefList* RelationList) override;
    HRESULT InitEditDisplays(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                             hart::ItemRefList* RelationList) override;
    HRESULT InitMethods(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                        hart::ItemRefList* RelationList) override;
    HRESULT InitRelations(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                          hart::ItemRefList* RelationList) override;
    HRESULT InitArrays(hart::ComponentModel* Model, hart::ItemRefList* CommandList,
                       hart::ItemRefList* RelationList) override;
    HRESULT ComputeArrayAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name, hart::ArrayItem** Obj,
                              hart::ArrayItem** out) override;
    HRESULT ComputeCmdAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name, hart::CommandItem** Obj,
                            hart::CommandItem** out) override;
    HRESULT ComputeCollectionAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                   hart::CollectionItem** Obj, hart::CollectionItem** out) override;
    HRESULT ComputeEditDisplayAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                    hart::EditDisplayItem** Obj, hart::EditDisplayItem** out) override;
    HRESULT ComputeMenuAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name, hart::MenuItem** Obj,
                             hart::MenuItem** out) override;
    HRESULT ComputeMethodAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name, hart::MethodItem** Obj,
                               hart::MethodItem** out) override;
    HRESULT ComputeRefreshSpecifier(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                    hart::RefreshRelationItem** Obj, hart::RefreshRelationItem** out) override;
    HRESULT ComputeUnitSpecifier(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                 hart::UnitRelationItem** Obj, hart::UnitRelationItem** out) override;
    HRESULT ComputeVarAttrs(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name, hart::VariableItem** Obj,
                            hart::VariableItem** out) override;
    HRESULT ComputeWriteAsOneSpecifier(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name,
                                       hart::WriteAsOneRelationItem** Obj,
                                       hart::WriteAsOneRelationItem** out) override;
    HRESULT ExecuteMethodBody(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name, hart::ItemHandle** Obj,
                              VARIANT_BOOL* InAbort) override;
    // The library has no validity logic of its own here: a method's or variable's
    // validity is set on its item object by its attribute function. These two answer
    // True for every name, and touch nothing.
    HRESULT ComputeMethodValidity(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name, hart::MethodItem** Obj,
                                  VARIANT_BOOL* out) override;
    HRESULT ComputeVarType(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name, hart::VariableItem** Obj,
                           hart::VariableItem** out) override;
    HRESULT ComputeVarValidity(hart::Kernel* K, hart::ComponentModel* Model, BSTR* Name, hart::VariableItem** Obj,
                               VARIANT_BOOL* out) override;
};

// Creates a new DDDataModel and gives it out as `riid` (the class factory's creation).
HRESULT CreateDDDataModel(REFIID riid, void** ppv);

}  // namespace dm
