// The upload menu: the five identification variables to write, reached through the
// standard menu entries 1 and 2.
#include "core/item_functions.h"
#include "core/menu_scheme.h"

namespace dm {

MenuItemPtr MenuAttrs_upload_variables(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       MenuItemPtr& Obj) {
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"write variables")
        .entries({
            {variableNamed(u"final_assembly_number")},
            {variableNamed(u"tag")},
            {variableNamed(u"descriptor")},
            {variableNamed(u"message")},
            {variableNamed(u"date")},
        });
    return Obj;
}

}  // namespace dm
