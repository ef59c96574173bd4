// The live-object counter of the platform's own COM objects.
#pragma once
#include "platform/com.h"

#include <atomic>

struct PlatformModule {
    static std::atomic<long>& objects();
};
