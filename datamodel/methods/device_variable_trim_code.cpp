// DD variable device_variable_trim_code: the code of the device variable whose trim is
// read, written or reset, an index over transmitter_variables.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

VariableItemPtr VarAttrs_device_variable_trim_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Variable to trim")
        .help(u"Device Variable Trim Code- An index that identifies a Field Device Variable that supports the trim "
              u"procedure.")
        .classes({hart::ClassLocal})
        .type(Index{.array = u"transmitter_variables"});
    return Obj;
}

}  // namespace dm
