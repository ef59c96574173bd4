// The index block of an index variable: the reference array it indexes and its valid
// values, the element indices of that array in element order.
#pragma once

#include "core/item_function.h"

#include <string_view>

namespace dm {

// On Obj's own VariableType: looks up the array `arrayName` through Kernel.GetArray (a
// new ItemRef of kind ReferenceArray), puts its handle's array view as IndexArray, puts a
// new IndexValueList as IndexValues, then reads the element list back through IndexArray
// and appends each ArrayElement.Index as a VT_I2 VARIANT to the list read back through
// IndexValues. An array that cannot be found ends the call with a failure before
// IndexArray is set; an array without elements leaves an empty list.
void describeIndexBlock(const KernelPtr& Kernel, VariableItemPtr& Obj, std::u16string_view arrayName);

}  // namespace dm
