// The device's password login: the password and login mode sent with authorize, the
// device's answer to it, and the two access modes a successful login opens (they gate
// the service and calibration menus and the login methods). The device checks the
// password; the data model holds none.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

VariableItemPtr VarAttrs_password(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  VariableItemPtr& Obj) {
    // The only variable here typed Password, with size 8. Its class is local, while the device
    // answers further down are device-class.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Password")
        .classes({ClassLocal})
        .type(Password{.size = 8});
    return Obj;
}

VariableItemPtr VarAttrs_authorizationMode(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // No label is set. It is a one-byte enumeration with max 1, so only entry 0, Service, and
    // entry 1, Calibration, are in range.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Enumerated{.size = 1,
                         .max = 1,
                         .entries = {
                             Entry{0, u"Service" u"|ru|Сервисный"},
                             Entry{1, u"Calibration" u"|ru|Калибровочный"},
                         }});
    return Obj;
}

VariableItemPtr VarAttrs_passConfirmation(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // Labelled "Password" like VarAttrs_password, but typed as an Error/Confirmation enumeration
    // with values 0 and 1, so a display showing both gives them the same caption.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Password")
        .classes({ClassLocal})
        .type(Enumerated{.size = 1,
                         .max = 1,
                         .entries = {
                             Entry{0, u"Error" u"|ru|Ошибка"},
                             Entry{1, u"Confirmation" u"|ru|Подтверждение"},
                         }});
    return Obj;
}

VariableItemPtr VarAttrs_authorization(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // A device-class, one-byte unsigned with no label and no entry list, so its value carries no
    // names.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

VariableItemPtr VarAttrs_calibrationMode(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    // Also a one-byte unsigned, but local, where authorization is device-class.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Unsigned{.size = 1});
    return Obj;
}

VariableItemPtr VarAttrs_dummy_var(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj) {
    // A device-class Float with no label and no format attributes.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .type(Float{});
    return Obj;
}

VariableItemPtr VarAttrs_passwordConfirmation(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // passwordConfirmation and isMasterPassword have the same shape, a device-class one-byte
    // unsigned. They differ from passConfirmation, which is local and enumerated.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

VariableItemPtr VarAttrs_isMasterPassword(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    // Same description as passwordConfirmation; only the variable's name tells them apart.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

}  // namespace dm
