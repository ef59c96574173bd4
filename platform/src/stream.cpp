/*
 * Implements streams over a shared byte vector and the live-object counter of the storage module.
 * Each MemoryStream has its own position, but its buffer may be shared with other streams of the
 * same storage, so a size or content change made by one is seen by all. CreateStreamOnBytes copies
 * the caller's bytes into a fresh buffer, and ReadStreamBytes reads a whole stream from the start
 * and then puts back its position.
 */
#include "platform/stream.h"

#include "platform/storage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

std::atomic<long>& StorageModule::objects() {
    // A function-local static is built on first use.
    static std::atomic<long> count{0};
    return count;
}

namespace platform_detail {

// A stream over a byte buffer that a storage may share with later openings of the same
// named stream.
class MemoryStream final : public ComObject<StorageModule, IStream> {
public:
    explicit MemoryStream(std::shared_ptr<std::vector<std::uint8_t>> buffer) : buffer_(std::move(buffer)) {}

    // IStream derives from ISequentialStream, so the same object answers that query; other IIDs go
    // to the base.
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (ppv && riid == ISequentialStream::iid) {
            *ppv = static_cast<ISequentialStream*>(this);
            AddRef();
            return S_OK;
        }
        return ComObject::QueryInterface(riid, ppv);
    }

    HRESULT Read(void* data, ULONG count, ULONG* read) override {
        if (read) *read = 0;
        if (!data && count) return STG_E_INVALIDPOINTER;
        const auto& b = *buffer_;
        // The position may lie past the end after a Seek, giving 0 available. For size 10,
        // position 4 and count 8, six bytes are read and S_FALSE is returned.
        const std::uint64_t available = position_ < b.size() ? b.size() - position_ : 0;
        const ULONG n = static_cast<ULONG>(std::min<std::uint64_t>(available, count));
        if (n) std::memcpy(data, b.data() + position_, n);
        position_ += n;
        if (read) *read = n;
        return n == count ? S_OK : S_FALSE;
    }

    HRESULT Write(const void* data, ULONG count, ULONG* written) override {
        if (written) *written = 0;
        if (!data && count) return STG_E_INVALIDPOINTER;
        auto& b = *buffer_;
        // Writing past the end grows the buffer, and resize zero-fills any gap: with size 4,
        // position 10 and 2 bytes written, the size becomes 12 and bytes 4 to 9 are zero.
        const std::uint64_t end = position_ + count;
        if (end > b.max_size()) return STG_E_MEDIUMFULL;
        try {
            if (end > b.size()) b.resize(static_cast<std::size_t>(end));
        } catch (const std::bad_alloc&) {
            return STG_E_MEDIUMFULL;
        }
        if (count) std::memcpy(b.data() + position_, data, count);
        position_ = end;
        if (written) *written = count;
        return S_OK;
    }

    HRESULT Seek(std::int64_t move, DWORD origin, std::uint64_t* newPosition) override {
        std::int64_t base = 0;
        switch (origin) {
        case STREAM_SEEK_SET: base = 0; break;
        case STREAM_SEEK_CUR: base = static_cast<std::int64_t>(position_); break;
        case STREAM_SEEK_END: base = static_cast<std::int64_t>(buffer_->size()); break;
        default: return STG_E_INVALIDFUNCTION;
        }
        // Rejects a result below zero or above the int64 maximum: at position 5, a move of -6 from
        // the current position fails. A position past the end is allowed.
        if ((move < 0 && base < -move) || (move > 0 && base > std::numeric_limits<std::int64_t>::max() - move))
            return STG_E_INVALIDFUNCTION;
        position_ = static_cast<std::uint64_t>(base + move);
        if (newPosition) *newPosition = position_;
        return S_OK;
    }

    // The position is left as is, so shrinking below it makes later reads return nothing.
    HRESULT SetSize(std::uint64_t size) override {
        try {
            buffer_->resize(static_cast<std::size_t>(size));
        } catch (...) {
            return STG_E_MEDIUMFULL;
        }
        return S_OK;
    }

    HRESULT Stat(STATSTG* stat, DWORD) override {
        if (!stat) return STG_E_INVALIDPOINTER;
        // Only the type and size are filled in; the other fields keep what the caller passed.
        stat->type = STGTY_STREAM;
        stat->cbSize = buffer_->size();
        return S_OK;
    }

private:
    std::shared_ptr<std::vector<std::uint8_t>> buffer_;
    std::uint64_t position_ = 0;
};

HRESULT CreateStreamOnBuffer(std::shared_ptr<std::vector<std::uint8_t>> buffer, IStream** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        *out = new MemoryStream(std::move(buffer));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

}  // namespace platform_detail

PLATFORM_API HRESULT CreateStreamOnBytes(std::span<const std::uint8_t> bytes, IStream** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        auto buffer = std::make_shared<std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
        return platform_detail::CreateStreamOnBuffer(std::move(buffer), out);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// Works on any IStream: it saves the current position, rewinds, reads 4096-byte chunks and then
// restores the position. `out` is cleared first, so it may hold partial data after a read failure.
PLATFORM_API HRESULT ReadStreamBytes(IStream* stream, std::vector<std::uint8_t>* out) {
    if (!stream || !out) return E_POINTER;
    std::uint64_t position = 0;
    HRESULT h = stream->Seek(0, STREAM_SEEK_CUR, &position);
    if (FAILED(h)) return h;
    if (FAILED(h = stream->Seek(0, STREAM_SEEK_SET, nullptr))) return h;
    out->clear();
    std::uint8_t chunk[4096];
    for (;;) {
        ULONG read = 0;
        h = stream->Read(chunk, sizeof chunk, &read);
        if (FAILED(h)) break;
        out->insert(out->end(), chunk, chunk + read);
        // A short read ends the loop, whatever its success code: a 10000-byte stream gives 4096,
        // 4096 and 1808.
        if (read < sizeof chunk) {
            h = S_OK;
            break;
        }
    }
    const HRESULT back = stream->Seek(static_cast<std::int64_t>(position), STREAM_SEEK_SET, nullptr);
    // A read failure takes precedence; otherwise the result of restoring the position is returned.
    return FAILED(h) ? h : back;
}
