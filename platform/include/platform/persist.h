// Persistence interfaces of OLE (property bags, streams, storages), an in-memory property
// bag, and the byte-array VARIANT (VT_ARRAY | VT_UI1) in which persistent data travels.
#pragma once
#include "platform/com.h"
#include "platform/storage.h"
#include "platform/stream.h"

#include <cstdint>
#include <span>

using BOOL = std::int32_t;

struct IErrorLog : IUnknown {
    static constexpr GUID iid = make_guid("{3127CA40-446E-11CE-8135-00AA004BB851}");
    virtual HRESULT AddError(const OLECHAR* propertyName, const ErrorInfo* error) = 0;

protected:
    ~IErrorLog() = default;
};

struct IPropertyBag : IUnknown {
    static constexpr GUID iid = make_guid("{55272A00-42CB-11CE-8135-00AA004BB851}");
    // Reads the named property into `value`. When `value` arrives with a type other than
    // VT_EMPTY, the bag converts the stored value to that type.
    virtual HRESULT Read(const OLECHAR* name, VARIANT* value, IErrorLog* errorLog) = 0;
    virtual HRESULT Write(const OLECHAR* name, VARIANT* value) = 0;

protected:
    ~IPropertyBag() = default;
};

struct IPersist : IUnknown {
    static constexpr GUID iid = make_guid("{0000010C-0000-0000-C000-000000000046}");
    virtual HRESULT GetClassID(CLSID* clsid) = 0;

protected:
    ~IPersist() = default;
};

struct IPersistPropertyBag : IPersist {
    static constexpr GUID iid = make_guid("{37D84F60-42CB-11CE-8135-00AA004BB851}");
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(IPropertyBag* bag, IErrorLog* errorLog) = 0;
    virtual HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAllProperties) = 0;

protected:
    ~IPersistPropertyBag() = default;
};

struct IPersistStream : IPersist {
    static constexpr GUID iid = make_guid("{00000109-0000-0000-C000-000000000046}");
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(IStream* stream) = 0;
    virtual HRESULT Save(IStream* stream, BOOL clearDirty) = 0;
    virtual HRESULT GetSizeMax(std::uint64_t* size) = 0;

protected:
    ~IPersistStream() = default;
};

struct IPersistStreamInit : IPersist {
    static constexpr GUID iid = make_guid("{7FD52380-4E07-101B-AE2D-08002B2EC713}");
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT Load(IStream* stream) = 0;
    virtual HRESULT Save(IStream* stream, BOOL clearDirty) = 0;
    virtual HRESULT GetSizeMax(std::uint64_t* size) = 0;
    virtual HRESULT InitNew() = 0;

protected:
    ~IPersistStreamInit() = default;
};

struct IPersistStorage : IPersist {
    static constexpr GUID iid = make_guid("{0000010A-0000-0000-C000-000000000046}");
    virtual HRESULT IsDirty() = 0;
    virtual HRESULT InitNew(IStorage* storage) = 0;
    virtual HRESULT Load(IStorage* storage) = 0;
    virtual HRESULT Save(IStorage* storage, BOOL sameAsLoad) = 0;
    virtual HRESULT SaveCompleted(IStorage* storage) = 0;
    virtual HRESULT HandsOffStorage() = 0;

protected:
    ~IPersistStorage() = default;
};

// A new, empty in-memory property bag. Names compare without regard to case; Read of a
// name never written gives E_INVALIDARG.
PLATFORM_API HRESULT CreateMemoryPropertyBag(IPropertyBag** out);

// Fills `out` (which must be empty or cleared) with a new VT_ARRAY | VT_UI1 variant holding
// a copy of `bytes`, lower bound 0.
PLATFORM_API HRESULT MakeByteArrayVariant(std::span<const std::uint8_t> bytes, VARIANT* out);
// The elements of a one-dimensional byte array variant (VT_ARRAY | VT_UI1); false for any
// other variant. The view is valid while the variant is unchanged.
PLATFORM_API bool ByteArrayElements(const VARIANT& v, std::span<const std::uint8_t>* out);
