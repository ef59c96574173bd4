// The runtime's classes in the platform class registry, so that the data model creates
// its objects with CoCreateInstance.
#pragma once

#include "platform/com.h"

#include <string>
#include <vector>

namespace rt {

// Registers a factory for every runtime class; returns the registry cookies.
std::vector<DWORD> RegisterRuntimeClasses();
void RevokeRuntimeClasses(const std::vector<DWORD>& cookies);

// Keeps the runtime's classes registered for its lifetime.
class RuntimeClasses {
public:
    RuntimeClasses() : cookies_(RegisterRuntimeClasses()) {}
    ~RuntimeClasses() { RevokeRuntimeClasses(cookies_); }
    RuntimeClasses(const RuntimeClasses&) = delete;
    RuntimeClasses& operator=(const RuntimeClasses&) = delete;

private:
    std::vector<DWORD> cookies_;
};

// The runtime class name of a CLSID ("VariableType"); empty when it is not a runtime class.
std::string RuntimeClassName(REFCLSID clsid);

}  // namespace rt
