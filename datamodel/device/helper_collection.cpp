// The collection helper: the concentration sensor's serial number under the member name
// SENSOR_SN, reached through element 0 of dynamic_variables each time it is described.
// Whatever that member designates becomes the target; no kind is required.
#include "core/collection_scheme.h"
#include "core/item_functions.h"

namespace dm {

CollectionItemPtr CollectionAttrs_helper(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         CollectionItemPtr& Obj) {
    describeCollection(Kernel, ComponentModel, Obj)
        .members({
            {u"SENSOR_SN",
             ItemReached{{u"dynamic_variables", 0, {u"SENSOR_SERIAL_NUMBER"}}, at(DdSourcePath::Device, 5518, 48)},
             u"Device SN" u"|ru|SN сенсора", u"", HelpPut::AfterAdd},
        });
    return Obj;
}

}  // namespace dm
