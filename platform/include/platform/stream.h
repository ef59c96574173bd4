// Structured-storage streams: ISequentialStream and IStream, and a stream over memory.
#pragma once
#include "platform/com.h"

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

// Counts the live stream, storage and property-bag objects of the platform (leak tests).
struct StorageModule {
    PLATFORM_API static std::atomic<long>& objects();
};

enum : DWORD { STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2 };
enum : DWORD { STATFLAG_DEFAULT = 0, STATFLAG_NONAME = 1 };
enum : DWORD { STGTY_STORAGE = 1, STGTY_STREAM = 2 };

struct STATSTG {
    DWORD type = 0;
    std::uint64_t cbSize = 0;
};

struct ISequentialStream : IUnknown {
    static constexpr GUID iid = make_guid("{0C733A30-2A1C-11CE-ADE5-00AA0044773D}");
    // S_OK when all `count` bytes were read, S_FALSE when the stream ended first; `read`
    // (may be null) receives the number of bytes read.
    virtual HRESULT Read(void* data, ULONG count, ULONG* read) = 0;
    virtual HRESULT Write(const void* data, ULONG count, ULONG* written) = 0;

protected:
    ~ISequentialStream() = default;
};

struct IStream : ISequentialStream {
    static constexpr GUID iid = make_guid("{0000000C-0000-0000-C000-000000000046}");
    virtual HRESULT Seek(std::int64_t move, DWORD origin, std::uint64_t* newPosition) = 0;
    virtual HRESULT SetSize(std::uint64_t size) = 0;
    virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;

protected:
    ~IStream() = default;
};

// A new read-write stream holding a copy of `bytes`, positioned at its start.
PLATFORM_API HRESULT CreateStreamOnBytes(std::span<const std::uint8_t> bytes, IStream** out);
// The whole content of a stream, read from its start; the position is left unchanged.
PLATFORM_API HRESULT ReadStreamBytes(IStream* stream, std::vector<std::uint8_t>* out);
