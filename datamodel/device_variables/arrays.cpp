// The device-variable reference arrays: the device variables by number, the trimmable
// ones, and the dynamic variables by position, whose primary variable is looked up in
// transmitter_variables each time the array is described.
#include "core/array_scheme.h"
#include "core/item_functions.h"

namespace dm {

// Elements are keyed by device-variable number: 0 is the gas concentration, labelled PV, and 3 is
// the sensor temperature. Numbers 1 and 2 have no element, so any lookup of them finds nothing
// here.
ArrayItemPtr ArrayAttrs_transmitter_variables(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              ArrayItemPtr& Obj) {
    describeArray(Kernel, ComponentModel, Obj)
        .help(u"Field Device Variable- Digital measurement that changes with respect to time without user "
              u"intervention."
              u"|fr|Variable d'instrument- Mesure num?rique qui varie dans le temps sans intervention de "
              u"l'utilisateur."
              u"|de|Feldger?te Variable- digitaler Me?wert der ohne Zutun des Bedieners zeitweise seinen Wert "
              u"?ndern kann."
              u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
              u"eikyousaremasenn.")
        .elements({
            {0, collectionNamed(u"currentConcentration_collection"), u"PV", u""},
            {3, collectionNamed(u"sensorTemperature_collection"), u"", u""},
        });
    return Obj;
}

// Only device variable 0 is listed for trimming. The temperature collection has trim members too,
// but it cannot be reached through this array.
ArrayItemPtr ArrayAttrs_trimDeviceVariables(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            ArrayItemPtr& Obj) {
    describeArray(Kernel, ComponentModel, Obj)
        .elements({
            {0, collectionNamed(u"currentConcentration_collection"), u"", u""},
        });
    return Obj;
}

// Element 0 is not a collection named directly; it is reached through transmitter_variables at
// index 0, so whatever is stored there becomes the primary variable here as well. Moving the
// concentration off index 0 in that array would change PV here.
ArrayItemPtr ArrayAttrs_dynamic_variables(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          ArrayItemPtr& Obj) {
    describeArray(Kernel, ComponentModel, Obj)
        .help(u"Dynamic Variable- Digital measurement that changes with respect to time without user "
              u"intervention."
              u"|fr|Variable dynamique- Mesure num?rique qui varie dans le temps sans intervention de "
              u"l'utilisateur."
              u"|de|Dynamische Variable- digitaler Me?wert der ohne Zutun des Bedieners zeitweise seinen Wert "
              u"?ndern kann."
              u"|kt|dainamiltuku bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
              u"eikyousaremasenn.")
        .elements({
            {0,
             ItemReached{{u"transmitter_variables", 0, {}}, at(DdSourcePath::Device, 383, 32)},
             u"PV" u"|fr|VP" u"|de|PV" u"|kt|.b.PV.e.",
             u""},
        });
    return Obj;
}

}  // namespace dm
