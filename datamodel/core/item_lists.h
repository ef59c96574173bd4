// The registration lists of the data model, one per item kind, in registration order.
#pragma once

#include "core/item_function.h"

#include <array>

namespace dm {

extern const std::array<ItemEntry<AttrsFn<hart::VariableItem>>, 511> VariableItems;
extern const std::array<ItemEntry<AttrsFn<hart::CommandItem>>, 52> CommandItems;
extern const std::array<ItemEntry<AttrsFn<hart::MenuItem>>, 18> MenuItems;
extern const std::array<ItemEntry<AttrsFn<hart::UnitRelationItem>>, 5> UnitRelationItems;
extern const std::array<ItemEntry<AttrsFn<hart::ArrayItem>>, 4> ArrayItems;
extern const std::array<ItemEntry<AttrsFn<hart::CollectionItem>>, 18> CollectionItems;
extern const std::array<MethodEntry, 28> MethodItems;

}  // namespace dm
