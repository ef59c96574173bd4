// The eight registration builders: each registers every item of one kind with the
// runtime, in the order of its registration list (core/item_lists.h). Per item: a new
// item object of the kind's runtime class, a new ItemRef initialised with (name, kind),
// for commands and unit relations that ItemRef appended to CommandList / RelationList,
// the item's Reference set to it, ComponentModel.Items read anew, the item's Handle read
// and added to that collection. The first failing call ends the builder (ComError); what
// was registered before stays registered.
//
// A null ComponentModel (every builder but BuildEditDisplayList), a null CommandList in
// BuildCommandList or a null RelationList in BuildRelationList fails with E_POINTER
// before anything is registered.
#pragma once

#include "core/item_function.h"

#include <string_view>

namespace dm {

using ItemRefListPtr = ComPtr<hart::ItemRefList>;

// Registers one variable.
void RegisterVariable(const ComponentModelPtr& ComponentModel, std::u16string_view name);

void BuildVariableList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                       const ItemRefListPtr& RelationList);
void BuildCommandList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                      const ItemRefListPtr& RelationList);
void BuildMenuList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                   const ItemRefListPtr& RelationList);
// The device has no edit displays: registers nothing and calls none of its arguments.
void BuildEditDisplayList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                          const ItemRefListPtr& RelationList);
void BuildMethodList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                     const ItemRefListPtr& RelationList);
void BuildRelationList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                       const ItemRefListPtr& RelationList);
void BuildArrayList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                    const ItemRefListPtr& RelationList);
void BuildCollectionList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                         const ItemRefListPtr& RelationList);

}  // namespace dm
