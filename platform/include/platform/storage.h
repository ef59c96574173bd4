// Structured storage: an IStorage that holds named streams, in memory.
#pragma once
#include "platform/com.h"
#include "platform/stream.h"

#include <memory>
#include <vector>

// Access and creation modes of storages and streams.
enum : DWORD {
    STGM_READ = 0x0,
    STGM_WRITE = 0x1,
    STGM_READWRITE = 0x2,
    STGM_SHARE_EXCLUSIVE = 0x10,
    STGM_CREATE = 0x1000,
};

struct IStorage : IUnknown {
    static constexpr GUID iid = make_guid("{0000000B-0000-0000-C000-000000000046}");
    // Creates the named stream; with STGM_CREATE an existing stream of that name is emptied,
    // without it STG_E_FILEALREADYEXISTS.
    virtual HRESULT CreateStream(const OLECHAR* name, DWORD mode, DWORD reserved1, DWORD reserved2,
                                 IStream** out) = 0;
    // Opens an existing stream; STG_E_FILENOTFOUND when there is none of that name.
    virtual HRESULT OpenStream(const OLECHAR* name, void* reserved1, DWORD mode, DWORD reserved2,
                               IStream** out) = 0;

protected:
    ~IStorage() = default;
};

// A new, empty storage. Stream names compare without regard to case.
PLATFORM_API HRESULT CreateMemoryStorage(IStorage** out);

namespace platform_detail {
HRESULT CreateStreamOnBuffer(std::shared_ptr<std::vector<std::uint8_t>> buffer, IStream** out);
}
