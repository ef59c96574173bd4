// The entry object's property set: its accessors, the inner object's data as NibbleText,
// the three persistence interfaces, and the Import/Export prefix.
#include "cfdt12bo.h"
#include "persistence_format.h"
#include "platform/class_registry.h"
#include "platform/typelib.h"

namespace dtm {

namespace {

constexpr HRESULT DISP_E_MEMBERNOTFOUND = hr(0x80020003);

// The property set is reached by DISPID through the dispatch interface IFDT12BO, whose
// type information comes from the registered type library.
HRESULT RequireTypeInformation() {
    return SUCCEEDED(LoadRegTypeLib(LIBID_KVXHQORSFDT12MAINLib, 1, 0, 0x409, nullptr)) ? S_OK : E_FAIL;
}

HRESULT copyOut(const BStr& member, BSTR* out) {
    if (!out) return E_POINTER;
    *out = SysAllocStringLen(member.get() ? member.get() : u"", member.size());
    return *out ? S_OK : E_OUTOFMEMORY;
}

ComPtr<IPropertyBag> CreateExternalPropertyBag() {
    ComPtr<IPropertyBag> bag;
    if (FAILED(CoCreateInstance(CLSID_CExternalPropertyBag, nullptr, CLSCTX_ALL, IPropertyBag::iid, bag.put_void())))
        return nullptr;
    return bag;
}

// IPersistStorage: runs `use` on the stream "Contents" that `open` obtains from the
// caller's storage, with IPersistStreamInit as the object `self` answers it (inside an
// aggregate, as the outer object does). The stream and that interface are outside
// references: a raise while obtaining or using them ends the call with E_FAIL, and only
// what was handed over is given back.
template <class Open, class Use>
HRESULT WithContents(IUnknown* self, Open&& open, Use&& use) noexcept {
    return com_boundary([&]() -> HRESULT {
        OutsidePtr<IStream> contents;
        const HRESULT h = contents.receive(open);
        if (FAILED(h)) return h;
        const auto persist = QueryOutside<IPersistStreamInit>(self);
        if (!persist) return E_FAIL;
        return use(persist.get(), contents.get());
    });
}

}  // namespace

// ---------------------------------------------------------------------------
// IFDT12BO accessors. Every change of a persisted property marks the object dirty; a
// successful Load, and a successful Save asked to, leave it clean.
// ---------------------------------------------------------------------------

HRESULT CFDT12BO::get_MajorVersion(std::int32_t* value) {
    if (!value) return E_POINTER;
    *value = m_MajorVersion;
    return S_OK;
}

HRESULT CFDT12BO::put_MajorVersion(std::int32_t value) {
    m_MajorVersion = value;
    m_bDirty = true;
    return S_OK;
}

HRESULT CFDT12BO::get_MinorVersion(std::int32_t* value) {
    if (!value) return E_POINTER;
    *value = m_MinorVersion;
    return S_OK;
}

HRESULT CFDT12BO::put_MinorVersion(std::int32_t value) {
    m_MinorVersion = value;
    m_bDirty = true;
    return S_OK;
}

HRESULT CFDT12BO::get_FDTClassName(BSTR* value) { return copyOut(m_FDTClassName, value); }

HRESULT CFDT12BO::put_FDTClassName(BSTR value) {
    return com_boundary([&] {
        m_FDTClassName = BStr::copy(value);
        m_bDirty = true;
    });
}

HRESULT CFDT12BO::get_SubDeviceType(BSTR* value) { return copyOut(m_SubDeviceType, value); }

HRESULT CFDT12BO::put_SubDeviceType(BSTR value) {
    return com_boundary([&] {
        m_SubDeviceType = BStr::copy(value);
        m_bDirty = true;
    });
}

HRESULT CFDT12BO::get_InternalDtmData(BSTR* value) {
    TraceMethod("get_InternalDtmData");
    if (!value) return E_POINTER;
    return com_boundary([&]() -> HRESULT {
        // Data put while no inner object was available is given back as it was put: a
        // blocked inner object holds none of it. Without a put, a blocked inner object
        // gives its own data, and without an inner object there is none.
        if (!InnerDtmAvailable() && !m_KeptInternalDtmData.is_null()) return copyOut(m_KeptInternalDtmData, value);
        if (!m_Dtm) {
            *value = BStr(NibbleText({})).detach();
            return S_OK;
        }
        Variant data;
        if (const OutsidePtr<IInternalFDT12Util> util = m_InternalFDT12Util) {
            try {
                util->GetPersistentData(&data);
            } catch (...) {
            }
        } else if (const ComPtr<IPropertyBag> bag = CreateExternalPropertyBag()) {
            if (const auto persist = m_Dtm.query<IPersistPropertyBag>()) {
                HRESULT saved = E_FAIL;
                try {
                    saved = persist->Save(bag.get(), 1, 1);
                } catch (...) {
                }
                if (SUCCEEDED(saved))
                    if (const auto bagData = bag.query<IInternalFDT12Util>()) bagData->GetPersistentData(&data);
            }
        }
        std::span<const std::uint8_t> bytes;
        // Data that could not be obtained is a failure, so that no save reports success
        // without it.
        if (!ByteArrayElements(data, &bytes)) return E_FAIL;
        *value = BStr(NibbleText(bytes)).detach();
        return S_OK;
    });
}

HRESULT CFDT12BO::put_InternalDtmData(BSTR value) {
    TraceMethod("put_InternalDtmData");
    return com_boundary([&]() -> HRESULT {
        const std::u16string_view text = View(value);
        const bool hasData = text.size() > 1;
        if (!EnsureInnerDtm()) {
            // No inner object can take the data now (none can be created, or the attached
            // one is blocked): the text is kept as it came, and given back by
            // get_InternalDtmData.
            m_KeptInternalDtmData = BStr::copy(value);
            m_bDirty = true;
            return S_OK;
        }
        if (!hasData) {
            m_SubDeviceType = BStr(u"");
            m_FDTClassName = BStr(u"");
            m_InitNewFallback = S_OK;
            DetachDTMInstance();
            m_bDirty = true;
            return S_OK;
        }
        // Data the inner object refuses was not taken: the caller learns so.
        const HRESULT h = HandInternalDtmData(value);
        if (SUCCEEDED(h)) m_bDirty = true;
        return h;
    });
}

HRESULT CFDT12BO::HandInternalDtmData(BSTR text) noexcept {
    try {
        Variant data;
        const std::vector<std::uint8_t> bytes = NibbleBytes(View(text));
        HRESULT h = MakeByteArrayVariant(bytes, &data);
        if (FAILED(h)) return h;
        if (const OutsidePtr<IInternalFDT12Util> util = m_InternalFDT12Util) return util->SetPersistentData(data);
        const ComPtr<IPropertyBag> bag = CreateExternalPropertyBag();
        if (!bag) return E_FAIL;
        const auto bagData = bag.query<IInternalFDT12Util>();
        if (!bagData) return E_FAIL;
        if (FAILED(h = bagData->SetPersistentData(data))) return h;
        const auto persist = m_Dtm.query<IPersistPropertyBag>();
        if (!persist) return E_NOINTERFACE;
        return persist->Load(bag.get(), nullptr);
    } catch (...) {
        return E_FAIL;
    }
}

void CFDT12BO::HandOverKeptInternalDtmData() noexcept {
    // Kept data lives only while no inner object is available: a new one that is gets it
    // once, and from then on its own data is the object's data. A blocked one gets none.
    if (!InnerDtmAvailable()) return;
    const BStr kept = std::move(m_KeptInternalDtmData);
    if (kept.size() > 1) HandInternalDtmData(kept.get());
}

// ---------------------------------------------------------------------------
// The property set by DISPID
// ---------------------------------------------------------------------------

HRESULT CFDT12BO::GetPropertyByDispid(DISPID id, VARIANT* value) noexcept {
    VariantClear(value);
    switch (id) {
    case 1: value->vt = VT_I4; return get_MajorVersion(&value->lVal);
    case 2: value->vt = VT_I4; return get_MinorVersion(&value->lVal);
    case 3: value->vt = VT_BSTR; value->bstrVal = nullptr; return get_FDTClassName(&value->bstrVal);
    case 4: value->vt = VT_BSTR; value->bstrVal = nullptr; return get_SubDeviceType(&value->bstrVal);
    case 5: value->vt = VT_BSTR; value->bstrVal = nullptr; return get_InternalDtmData(&value->bstrVal);
    default: return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT CFDT12BO::PutPropertyByDispid(DISPID id, const VARIANT& value) noexcept {
    switch (id) {
    case 1: return put_MajorVersion(value.lVal);
    case 2: return put_MinorVersion(value.lVal);
    case 3: return put_FDTClassName(value.bstrVal);
    case 4: return put_SubDeviceType(value.bstrVal);
    case 5: return put_InternalDtmData(value.bstrVal);
    default: return DISP_E_MEMBERNOTFOUND;
    }
}

// ---------------------------------------------------------------------------
// IPersist, IPersistPropertyBag, IPersistStreamInit, IPersistStorage
// ---------------------------------------------------------------------------

HRESULT CFDT12BO::GetClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    *clsid = CLSID_CFDT12BO;
    return S_OK;
}

HRESULT CFDT12BO::InitNew() { return S_OK; }

HRESULT CFDT12BO::IsDirty() { return m_bDirty ? S_OK : S_FALSE; }

HRESULT CFDT12BO::Load(IPropertyBag* bag, IErrorLog* errorLog) {
    if (!bag) return E_POINTER;
    return com_boundary([&]() -> HRESULT {
        if (FAILED(RequireTypeInformation())) return E_FAIL;
        // Every property is read and converted first; the object changes only when all
        // of them are well-formed.
        std::array<std::optional<Variant>, PropertySet.size()> values;
        for (std::size_t i = 0; i < PropertySet.size(); ++i) {
            const PersistedProperty& p = PropertySet[i];
            Variant read;
            read.vt = p.type;
            read.bstrVal = nullptr;
            if (FAILED(bag->Read(p.name, &read, errorLog))) continue;
            if (read.vt != p.type) {
                Variant converted;
                if (FAILED(VariantChangeType(&converted, &read, 0, p.type))) return E_FAIL;
                read = std::move(converted);
            }
            values[i] = std::move(read);
        }
        for (std::size_t i = 0; i < PropertySet.size(); ++i)
            if (values[i] && FAILED(PutPropertyByDispid(PropertySet[i].dispid, *values[i]))) return E_FAIL;
        m_bDirty = false;
        return S_OK;
    });
}

HRESULT CFDT12BO::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
    if (!bag) return E_POINTER;
    return com_boundary([&]() -> HRESULT {
        if (FAILED(RequireTypeInformation())) return E_FAIL;
        for (const PersistedProperty& p : PropertySet) {
            Variant value;
            if (FAILED(GetPropertyByDispid(p.dispid, &value))) return E_FAIL;
            const HRESULT h = bag->Write(p.name, &value);
            if (FAILED(h)) return h;
        }
        if (clearDirty) m_bDirty = false;
        return S_OK;
    });
}

HRESULT CFDT12BO::Load(IStream* stream) {
    if (!stream) return E_POINTER;
    return com_boundary([&]() -> HRESULT {
        if (FAILED(RequireTypeInformation())) return E_FAIL;
        std::array<StreamedProperty, PropertySet.size()> values;
        const HRESULT h = ReadPropertyStream(stream, &values);
        if (FAILED(h)) return h;
        for (std::size_t i = 0; i < PropertySet.size(); ++i) {
            Variant value;
            if (PropertySet[i].type == VT_I4) {
                value = Variant::i4(values[i].number);
            } else {
                value.vt = VT_BSTR;
                value.bstrVal = values[i].text.detach();
            }
            if (FAILED(PutPropertyByDispid(PropertySet[i].dispid, value))) return E_FAIL;
        }
        m_bDirty = false;
        return S_OK;
    });
}

HRESULT CFDT12BO::Save(IStream* stream, BOOL clearDirty) {
    if (!stream) return E_POINTER;
    return com_boundary([&]() -> HRESULT {
        if (FAILED(RequireTypeInformation())) return E_FAIL;
        const std::uint32_t version = PropertyStreamVersion;
        const std::uint8_t versionBytes[4] = {std::uint8_t(version), std::uint8_t(version >> 8), 0, 0};
        HRESULT h = WriteAll(stream, versionBytes, 4);
        if (FAILED(h)) return h;
        for (const PersistedProperty& p : PropertySet) {
            Variant value;
            if (FAILED(GetPropertyByDispid(p.dispid, &value))) return E_FAIL;
            const std::uint8_t type[2] = {std::uint8_t(p.type), std::uint8_t(p.type >> 8)};
            if (FAILED(h = WriteAll(stream, type, 2))) return h;
            if (p.type == VT_I4) {
                const auto v = static_cast<std::uint32_t>(value.lVal);
                const std::uint8_t bytes[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16),
                                               std::uint8_t(v >> 24)};
                h = WriteAll(stream, bytes, 4);
            } else {
                h = WriteCountedString(stream, value.bstrVal);
            }
            if (FAILED(h)) return h;
        }
        if (clearDirty) m_bDirty = false;
        return S_OK;
    });
}

HRESULT CFDT12BO::GetSizeMax(std::uint64_t*) { return E_NOTIMPL; }

HRESULT CFDT12BO::InitNew(IStorage*) { return S_OK; }

HRESULT CFDT12BO::Load(IStorage* storage) {
    if (!storage) return E_POINTER;
    return WithContents(
        static_cast<IFDT12BO*>(this),
        [&](IStream** contents) {
            return storage->OpenStream(u"Contents", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, contents);
        },
        [](IPersistStreamInit* persist, IStream* contents) { return persist->Load(contents); });
}

// Saving into the object's own storage leaves it clean; a copy into another storage
// does not.
HRESULT CFDT12BO::Save(IStorage* storage, BOOL sameAsLoad) {
    if (!storage) return E_POINTER;
    return WithContents(
        static_cast<IFDT12BO*>(this),
        [&](IStream** contents) {
            return storage->CreateStream(u"Contents", STGM_CREATE | STGM_SHARE_EXCLUSIVE | STGM_READWRITE, 0, 0,
                                         contents);
        },
        [&](IPersistStreamInit* persist, IStream* contents) { return persist->Save(contents, sameAsLoad); });
}

HRESULT CFDT12BO::SaveCompleted(IStorage*) { return S_OK; }

HRESULT CFDT12BO::HandsOffStorage() { return S_OK; }

// ---------------------------------------------------------------------------
// IDtmImportExport: the entry object's prefix, then the inner object's own data.
// ---------------------------------------------------------------------------

HRESULT CFDT12BO::Export(IStream* stream, VARIANT_BOOL* result) {
    TraceMethod("Export");
    if (!result) return E_POINTER;
    *result = VARIANT_FALSE;
    if (!stream) return S_OK;
    return com_boundary([&]() -> HRESULT {
        for (const std::int32_t version : {m_MajorVersion, m_MinorVersion}) {
            const auto v = static_cast<std::uint32_t>(version);
            const std::uint8_t bytes[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
            const HRESULT h = WriteAll(stream, bytes, 4);
            if (h != S_OK) return h;
        }
        for (const BStr* text : {&m_SubDeviceType, &m_FDTClassName}) {
            const HRESULT h = WriteCountedString(stream, text->get());
            if (h != S_OK) return h;
        }
        if (!EnsureInnerDtm()) return S_OK;
        return Forward(m_DtmImportExport, [&](IDtmImportExport* i) { return i->Export(stream, result); });
    });
}

HRESULT CFDT12BO::Import(IStream* stream, VARIANT_BOOL* result) {
    TraceMethod("Import");
    if (!result) return E_POINTER;
    *result = VARIANT_FALSE;
    if (!stream) return S_OK;
    return com_boundary([&]() -> HRESULT {
        // The whole prefix is read before any member changes.
        std::int32_t versions[2] = {};
        for (std::int32_t& version : versions) {
            std::uint8_t bytes[4];
            const HRESULT h = ReadExact(stream, bytes, 4);
            if (h != S_OK) return FAILED(h) ? h : E_FAIL;
            version = static_cast<std::int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t(bytes[3]) << 24));
        }
        BStr subDeviceType, fdtClassName;
        HRESULT h = ReadCountedString(stream, &subDeviceType);
        if (SUCCEEDED(h)) h = ReadCountedString(stream, &fdtClassName);
        if (FAILED(h)) return h;
        m_MajorVersion = versions[0];
        m_MinorVersion = versions[1];
        m_SubDeviceType = std::move(subDeviceType);
        m_FDTClassName = std::move(fdtClassName);
        m_bDirty = true;
        if (!EnsureInnerDtm()) return S_OK;
        return Forward(m_DtmImportExport, [&](IDtmImportExport* i) { return i->Import(stream, result); });
    });
}

}  // namespace dtm
