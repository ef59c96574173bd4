// One fuzz target over the host's `run` route. The first byte picks a registered method
// (modulo their count); the rest is the script. Each input runs in a fresh session with a
// low step limit, and must leave no runtime object alive beyond the session's own.
// Registering the model again costs more than reading a script, so only a run that took
// place gets a fresh session.
#include "host.h"
#include "run.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Enough for every method's dialog; a loop waiting for an answer stops here.
constexpr int FuzzMaxSteps = 300;

host::Host& loaded() {
    static host::Host h(ORVEL_DATAMODEL_LIBRARY);
    return h;
}

std::vector<std::string> methods;
long liveAfterLoad = 0;

void freshSession() {
    if (FAILED(loaded().reload())) std::abort();
    loaded().session().script().maxSteps = FuzzMaxSteps;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (loaded().failed()) std::abort();
    // The dialogs and messages are not read here; the runtime's call trace is not needed.
    std::cout.rdbuf(nullptr);
    std::cerr.rdbuf(nullptr);
    rt::trace().enable(false);
    for (const auto& handle : loaded().session().items()->handles) {
        const auto ref = handle->reference();
        if (rt::RefKind(ref.get()) == hart::ItemKindMethod) methods.push_back(rt::utf8(rt::RefName(ref.get())));
    }
    if (methods.empty()) std::abort();
    freshSession();
    liveAfterLoad = rt::LiveObjects();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string& method = methods[data[0] % methods.size()];
    const std::string_view script(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A refused script changes nothing (it is refused before anything is applied).
    if (host::RunScript(loaded(), method, "input", script, false) == host::ExitUsage) return 0;
    freshSession();
    // A reference the run failed to release keeps its object alive.
    if (rt::LiveObjects() != liveAfterLoad) std::abort();
    return 0;
}
