// The eleven name dispatchers: each turns an item name of one kind into a call of that
// item's function. Names compare exactly (same UTF-16 code units, case-sensitive, no
// trimming); a name that is not in the kind's list, or whose function is not linked into
// the library, runs nothing and leaves Obj untouched. The names and their functions come
// from the registration lists (core/item_lists.h), the same lists registration walks.
//
// For a name that has a function, a null Kernel, ComponentModel or Obj ends the call with
// ComError(E_POINTER) before the function runs. A failure inside the item function passes
// out unchanged (ComError), and Obj is then not written by the dispatcher.
#pragma once

#include "core/item_function.h"

namespace dm {

using EditDisplayItemPtr = ComPtr<hart::EditDisplayItem>;
using RefreshRelationItemPtr = ComPtr<hart::RefreshRelationItem>;
using WriteAsOneRelationItemPtr = ComPtr<hart::WriteAsOneRelationItem>;

// The attribute dispatchers store the item function's result in Obj and return a new
// reference to what Obj holds when they return.
VariableItemPtr DispatchVarAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                 VariableItemPtr& Obj);
CommandItemPtr DispatchCmdAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                CommandItemPtr& Obj);
MenuItemPtr DispatchMenuAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                              MenuItemPtr& Obj);
EditDisplayItemPtr DispatchEditDisplayAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            BSTR& Name, EditDisplayItemPtr& Obj);
MethodItemPtr DispatchMethodAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                  MethodItemPtr& Obj);
RefreshRelationItemPtr DispatchRefreshSpecifier(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                BSTR& Name, RefreshRelationItemPtr& Obj);
UnitRelationItemPtr DispatchUnitSpecifier(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          BSTR& Name, UnitRelationItemPtr& Obj);
WriteAsOneRelationItemPtr DispatchWriteAsOneSpecifier(const KernelPtr& Kernel,
                                                      const ComponentModelPtr& ComponentModel, BSTR& Name,
                                                      WriteAsOneRelationItemPtr& Obj);
ArrayItemPtr DispatchArrayAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                ArrayItemPtr& Obj);
CollectionItemPtr DispatchCollectionAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          BSTR& Name, CollectionItemPtr& Obj);

// The lookup DispatchVarAttrs makes: the function of the variable Name, or null when no
// variable of that name has a linked function.
AttrsFn<hart::VariableItem> FindVarAttrs(BSTR Name);

// Runs the body of the method Name with Name, Obj and InAbort passed on as the very
// references received. Method bodies call it themselves to run their abort methods (with
// their own Obj and an InAbort of their own set to -1).
void DispatchMethodBody(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                        ItemHandlePtr& Obj, VARIANT_BOOL& InAbort);

}  // namespace dm
