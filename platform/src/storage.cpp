/*
 * Keeps named streams in memory: each name, folded for matching without regard to case, maps to
 * one shared byte buffer. CreateStream and OpenStream each return a new stream object over that
 * buffer, so data written through one opening is seen by later ones, while each opening keeps its
 * own position.
 */
#include "platform/storage.h"
#include "nocase.h"

#include <map>
#include <string>

namespace {

using platform_detail::foldedName;

class MemoryStorage final : public ComObject<StorageModule, IStorage> {
public:
    HRESULT CreateStream(const OLECHAR* name, DWORD mode, DWORD, DWORD, IStream** out) override {
        if (!out) return STG_E_INVALIDPOINTER;
        *out = nullptr;
        if (!name) return STG_E_INVALIDPOINTER;
        try {
            // operator[] inserts an empty slot for a new name; a non-empty slot means the stream
            // exists.
            auto& slot = streams_[foldedName(name)];
            if (slot && !(mode & STGM_CREATE)) return STG_E_FILEALREADYEXISTS;
            // With STGM_CREATE the existing buffer is emptied in place, which every stream already
            // open on it sees.
            if (slot)
                slot->clear();
            else
                slot = std::make_shared<std::vector<std::uint8_t>>();
            return platform_detail::CreateStreamOnBuffer(slot, out);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }

    HRESULT OpenStream(const OLECHAR* name, void*, DWORD, DWORD, IStream** out) override {
        if (!out) return STG_E_INVALIDPOINTER;
        *out = nullptr;
        if (!name) return STG_E_INVALIDPOINTER;
        try {
            auto it = streams_.find(foldedName(name));
            if (it == streams_.end()) return STG_E_FILENOTFOUND;
            return platform_detail::CreateStreamOnBuffer(it->second, out);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }

private:
    std::map<std::u16string, std::shared_ptr<std::vector<std::uint8_t>>> streams_;
};

}  // namespace

PLATFORM_API HRESULT CreateMemoryStorage(IStorage** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    try {
        *out = new MemoryStorage();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}
