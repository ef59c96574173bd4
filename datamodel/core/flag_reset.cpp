/*
 * Writes False into a variable's class flags and then its two handling flags, one checked runtime
 * write per flag, so a failing write throws ComError at once.
 */
#include "core/flag_reset.h"

#include "core/runtime_calls.h"

namespace dm {

void ClearClassFlags(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                     ComPtr<hart::ClassFlags>& ClassFlags) {
    required(ClassFlags);
    // put_Flag takes the index by address, so the loop variable itself is passed;
    // hart::ClassFlagCount bounds the loop.
    for (std::int32_t index = 0; index < hart::ClassFlagCount; ++index)
        check(ClassFlags->put_Flag(&index, VARIANT_FALSE));
}

void ClearHandling(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj) {
    required(Obj);
    std::int32_t index = hart::HandlingWrite;
    check(Obj->put_Handling(&index, VARIANT_FALSE));
    index = hart::HandlingRead;
    check(Obj->put_Handling(&index, VARIANT_FALSE));
}

}  // namespace dm
