// The interface of the small in-process server library the class-registry tests load.
#pragma once
#include "platform/com.h"

struct ITestAnswer : IUnknown {
    static constexpr GUID iid = make_guid("{5B0A9F51-2C63-4E0B-9A51-0D6C3E7A1B01}");
    virtual HRESULT Answer(std::int32_t* out) = 0;

protected:
    ~ITestAnswer() = default;
};

constexpr CLSID CLSID_TestAnswer = make_guid("{5B0A9F51-2C63-4E0B-9A51-0D6C3E7A1B02}");
