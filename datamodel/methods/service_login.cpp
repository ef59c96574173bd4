// DD methods activate_service_menu and activate_calibration_menu: the password login to
// the device's service and calibration sections (command 140), each offered while its
// access flag is 0; and exitFromServiceMode, the abort method of the range calibration
// that announces the exit from service mode.
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "core/runtime_calls.h"
#include "core/variable_scheme.h"
#include "methods/service_methods.h"

namespace dm {

namespace {

// The section a login asks for: the value of authorizationMode and the access flag that
// a granted login sets to 1.
struct Section {
    std::int16_t authorizationMode;
    std::u16string_view flag;
};
constexpr Section Service{0, u"authorization"};
constexpr Section Calibration{1, u"calibrationMode"};

// A login is offered while its access flag equals 0 (an empty value counts as 0).
void runLogin(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name, ItemHandlePtr& Obj,
              VARIANT_BOOL& InAbort, const Section& section) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    auto& passwordConfirmation_mask = m.localInt(u"passwordConfirmation_mask");
    auto& isMasterPassword_mask = m.localInt(u"isMasterPassword_mask");
    m.run([&] {
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setResponseCodesHandling(hart::HandlingIgnore);
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        m.getDevVarValue(u"Password Input|ru|Ввод пароля", {}, u"password");
        m.iAssign(u"authorizationMode", section.authorizationMode);
        m.send(140, status);
        if (service_methods::abortOnResponseError(m, 140, status)) return;
        passwordConfirmation_mask = m.intValue(u"passwordConfirmation");
        isMasterPassword_mask = m.intValue(u"isMasterPassword");
        if (passwordConfirmation_mask == 0 || isMasterPassword_mask == 1) {
            m.iAssign(section.flag, 1);
            m.saveValues();
            m.acknowledge(u"The Dialog / Maintenance section is activated|ru|Активируется раздел "
                          u"Диалог/обслуживание|ru zz|Активируется раздел Диалог/обслуживание");
        }
        m.processAbort();
    });
}

}  // namespace

MethodItemPtr MethodAttrs_activate_service_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                MethodItemPtr& Obj) {
    putMethodValidity(Kernel, Obj, equals(Service.flag, 0));
    putMethodLabel(Obj, u"Service Menu|ru|Сервисное меню");
    return Obj;
}

void MethodBody_activate_service_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                      ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    runLogin(Kernel, ComponentModel, Name, Obj, InAbort, Service);
}

MethodItemPtr MethodAttrs_activate_calibration_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                    MethodItemPtr& Obj) {
    putMethodValidity(Kernel, Obj, equals(Calibration.flag, 0));
    putMethodLabel(Obj, u"Calibration|ru|Калибровка");
    return Obj;
}

void MethodBody_activate_calibration_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    runLogin(Kernel, ComponentModel, Name, Obj, InAbort, Calibration);
}

MethodItemPtr MethodAttrs_exitFromServiceMode(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Aborting_Return_to_Normal");
    return Obj;
}

void MethodBody_exitFromServiceMode(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                    ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    m.run([&] { m.acknowledge(u"Exit from service mode|ru|Выход из сервисного режима."); });
}

}  // namespace dm
