// DD methods that each send one command to the device and show its response status:
// read_165 (device state, command 165), read_168 (service variables, command 168),
// remainingSensorResourceAnalysis (command 146), device_reset_m (master reset, command
// 42) and reset_to_factory_settings (command 134).
#include "core/item_functions.h"
#include "core/method_frame.h"

namespace dm {

namespace {

// The order of the four status-handling set-ups of a method.
enum class SetUpOrder {
    ResponseCodesFirst,  // response codes, device status, xmtr device status, xmtr response codes
    DeviceStatusFirst,   // device status, response codes, xmtr device status, xmtr response codes
};

struct SingleCommand {
    std::int32_t command;
    SetUpOrder order;
    bool savesValues;  // the two read methods save what their command brought in
};
constexpr SingleCommand Read165{165, SetUpOrder::ResponseCodesFirst, true};
constexpr SingleCommand Read168{168, SetUpOrder::ResponseCodesFirst, true};
constexpr SingleCommand SensorResourceAnalysis{146, SetUpOrder::ResponseCodesFirst, false};
constexpr SingleCommand DeviceReset{42, SetUpOrder::DeviceStatusFirst, false};
constexpr SingleCommand FactorySettings{134, SetUpOrder::DeviceStatusFirst, false};

void runSingleCommand(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                      ItemHandlePtr& Obj, VARIANT_BOOL& InAbort, const SingleCommand& method) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    m.run([&] {
        if (method.order == SetUpOrder::ResponseCodesFirst) {
            m.setResponseCodesHandling(hart::HandlingIgnore);
            m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        } else {
            m.setDeviceStatusHandling(255, hart::HandlingIgnore);
            m.setResponseCodesHandling(hart::HandlingIgnore);
        }
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        m.send(method.command, status);
        if (status.byteAt(0) != 0) m.displayResponseStatus(method.command, status.byteAt(0));
        if (method.savesValues) m.saveValues();
        m.processAbort();
    });
}

}  // namespace

// read_165 is reached by name only and has no label.
MethodItemPtr MethodAttrs_read_165(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   MethodItemPtr& Obj) {
    return Obj;
}

void MethodBody_read_165(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                         ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    runSingleCommand(Kernel, ComponentModel, Name, Obj, InAbort, Read165);
}

// read_168 runs as the pre-read action of currentConcentrationUnits and has no label.
MethodItemPtr MethodAttrs_read_168(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   MethodItemPtr& Obj) {
    return Obj;
}

void MethodBody_read_168(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                         ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    runSingleCommand(Kernel, ComponentModel, Name, Obj, InAbort, Read168);
}

MethodItemPtr MethodAttrs_remainingSensorResourceAnalysis(const KernelPtr& Kernel,
                                                          const ComponentModelPtr& ComponentModel,
                                                          MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Start analysis of Remaining Sensor Resource|ru|Запуск процедуры оценки оставшегося ресурса "
                        u"сенсора");
    return Obj;
}

void MethodBody_remainingSensorResourceAnalysis(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    runSingleCommand(Kernel, ComponentModel, Name, Obj, InAbort, SensorResourceAnalysis);
}

MethodItemPtr MethodAttrs_device_reset_m(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Reset|ru|Перезагрузка");
    return Obj;
}

void MethodBody_device_reset_m(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                               ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    runSingleCommand(Kernel, ComponentModel, Name, Obj, InAbort, DeviceReset);
}

MethodItemPtr MethodAttrs_reset_to_factory_settings(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                    MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Reset to factory settings|ru|Сброс до заводских настроек");
    return Obj;
}

void MethodBody_reset_to_factory_settings(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    runSingleCommand(Kernel, ComponentModel, Name, Obj, InAbort, FactorySettings);
}

}  // namespace dm
