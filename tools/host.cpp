#include "host.h"

#include "platform/class_registry.h"
#include "runtime_interfaces/hart_runtime.h"

#include <dlfcn.h>

#include <iostream>

namespace host {

namespace {

// The data-model class as the runtime creates it.
constexpr CLSID CLSID_DDDataModel = make_guid("{E99EC749-2D93-480C-B46F-B1719EFE1D23}");

std::vector<const HostCommand*>& commandTable() {
    static std::vector<const HostCommand*> table;
    return table;
}

}  // namespace

HostCommand::HostCommand(const char* name, const char* usage, CommandFn fn, bool traces)
    : name(name), usage(usage), fn(fn), traces(traces) {
    commandTable().push_back(this);
}

const std::vector<const HostCommand*>& Commands() { return commandTable(); }

std::string HresultText(HRESULT h) { return rt::hex(h); }

void Complain(const std::string& message) { std::cerr << "orvel_host: " << message << "\n"; }

int UsageError(const std::string& message, const std::string& usage) {
    Complain(message);
    std::cerr << usage << "\n";
    return ExitUsage;
}

Host::Host(const std::string& libraryPath) {
    const auto registerServer =
        reinterpret_cast<DllRegisterServerFn>(LoadServerExport(libraryPath.c_str(), "DllRegisterServer"));
    if (!registerServer) {
        // The loader's own words: a missing file, a missing dependency, no such export.
        const char* reason = dlerror();
        Complain("cannot load the data-model library " + libraryPath + (reason ? std::string(": ") + reason : ""));
        result_ = CO_E_DLLNOTFOUND;
        return;
    }
    if (FAILED(result_ = registerServer())) {
        Complain("DllRegisterServer of " + libraryPath + " failed with " + HresultText(result_));
        return;
    }
    if (FAILED(result_ = CoCreateInstance(CLSID_DDDataModel, &model_))) {
        Complain("creating DDDataModel failed with " + HresultText(result_));
        return;
    }
    if (FAILED(result_ = reload())) Complain("registering the items failed with " + HresultText(result_));
}

HRESULT Host::reload() {
    session_.reset();
    session_.emplace();
    return session_->load(model_.get());
}

Host::~Host() {
    session_.reset();
    model_ = nullptr;
}

ComPtr<rt::ItemHandleObject> Host::find(std::string_view name) const {
    const std::u16string wanted = rt::u16(name);
    for (const auto& handle : session_->items()->handles)
        if (rt::RefName(handle->reference().get()) == wanted) return handle;
    return nullptr;
}

}  // namespace host
