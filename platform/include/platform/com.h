// Core COM and OLE Automation types of our platform layer: HRESULT, GUID, IUnknown,
// ComPtr, BSTR, VARIANT, SAFEARRAY, error information and the ComObject base that
// every class of the system and of the runtime stand-in is built on.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#if defined(__GNUC__)
#define PLATFORM_API __attribute__((visibility("default")))
#else
#define PLATFORM_API
#endif

// ---------------------------------------------------------------------------
// HRESULT
// ---------------------------------------------------------------------------
using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;
using SHORT = std::int16_t;

constexpr HRESULT hr(std::uint32_t code) { return static_cast<HRESULT>(code); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = hr(0x80004001);
constexpr HRESULT E_NOINTERFACE = hr(0x80004002);
constexpr HRESULT E_POINTER = hr(0x80004003);
constexpr HRESULT E_ABORT = hr(0x80004004);
constexpr HRESULT E_FAIL = hr(0x80004005);
constexpr HRESULT E_UNEXPECTED = hr(0x8000FFFF);
constexpr HRESULT E_ACCESSDENIED = hr(0x80070005);
constexpr HRESULT E_HANDLE = hr(0x80070006);
constexpr HRESULT E_OUTOFMEMORY = hr(0x8007000E);
constexpr HRESULT E_INVALIDARG = hr(0x80070057);
constexpr HRESULT CLASS_E_NOAGGREGATION = hr(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = hr(0x80040111);
constexpr HRESULT REGDB_E_CLASSNOTREG = hr(0x80040154);
constexpr HRESULT REGDB_E_READREGDB = hr(0x80040150);
constexpr HRESULT REGDB_E_WRITEREGDB = hr(0x80040151);
constexpr HRESULT CO_E_CLASSSTRING = hr(0x800401F3);
constexpr HRESULT CO_E_DLLNOTFOUND = hr(0x8004018A);
constexpr HRESULT CO_E_ERRORINDLL = hr(0x800401F9);
constexpr HRESULT DISP_E_TYPEMISMATCH = hr(0x80020005);
constexpr HRESULT DISP_E_OVERFLOW = hr(0x8002000A);
constexpr HRESULT DISP_E_BADINDEX = hr(0x8002000B);
constexpr HRESULT DISP_E_BADVARTYPE = hr(0x80020008);
constexpr HRESULT TYPE_E_ELEMENTNOTFOUND = hr(0x8002802B);
constexpr HRESULT STG_E_INVALIDPOINTER = hr(0x80030009);
constexpr HRESULT STG_E_FILENOTFOUND = hr(0x80030002);
constexpr HRESULT STG_E_READFAULT = hr(0x8003001E);
constexpr HRESULT STG_E_WRITEFAULT = hr(0x8003001D);
constexpr HRESULT STG_E_INVALIDFUNCTION = hr(0x80030001);
constexpr HRESULT STG_E_MEDIUMFULL = hr(0x80030070);
constexpr HRESULT STG_E_INVALIDHEADER = hr(0x800300FB);
constexpr HRESULT STG_E_CANTSAVE = hr(0x80030103);
constexpr HRESULT STG_E_ACCESSDENIED = hr(0x80030005);
constexpr HRESULT STG_E_FILEALREADYEXISTS = hr(0x80030050);
constexpr HRESULT E_PENDING = hr(0x8000000A);
// An error raised by a class's own code ("vbObjectError" range, facility ITF).
constexpr HRESULT CTL_E_ILLEGALFUNCTIONCALL = hr(0x800A0005);

constexpr bool SUCCEEDED(HRESULT h) { return h >= 0; }
constexpr bool FAILED(HRESULT h) { return h < 0; }

// ---------------------------------------------------------------------------
// GUID
// ---------------------------------------------------------------------------
struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};

    friend constexpr bool operator==(const GUID& a, const GUID& b) {
        if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
        for (int i = 0; i < 8; ++i)
            if (a.Data4[i] != b.Data4[i]) return false;
        return true;
    }
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const GUID&;
using REFCLSID = const GUID&;
using REFGUID = const GUID&;
constexpr GUID GUID_NULL{};

namespace guid_detail {
constexpr int hexval(char c) {
    return (c >= '0' && c <= '9')   ? c - '0'
           : (c >= 'a' && c <= 'f') ? c - 'a' + 10
           : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                    : -1;
}
// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" (braces optional). Returns false on
// any malformed input.
template <class Ch>
constexpr bool parse(std::basic_string_view<Ch> s, GUID& g) {
    if (s.size() == 38) {
        if (s.front() != Ch('{') || s.back() != Ch('}')) return false;
        s = s.substr(1, 36);
    }
    if (s.size() != 36) return false;
    std::uint8_t bytes[16] = {};
    int b = 0;
    for (std::size_t i = 0; i < 36;) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (s[i] != Ch('-')) return false;
            ++i;
            continue;
        }
        if (s[i] > 0x7F || s[i + 1] > 0x7F) return false;
        int hi = hexval(static_cast<char>(s[i])), lo = hexval(static_cast<char>(s[i + 1]));
        if (hi < 0 || lo < 0) return false;
        bytes[b++] = static_cast<std::uint8_t>(hi * 16 + lo);
        i += 2;
    }
    g.Data1 = (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) |
              (std::uint32_t(bytes[2]) << 8) | bytes[3];
    g.Data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    g.Data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
    return true;
}
}  // namespace guid_detail

// Compile-time GUID from its braced text form.
consteval GUID make_guid(const char* text) {
    std::string_view sv(text);
    GUID g{};
    if (!guid_detail::parse<char>(sv, g)) throw "malformed GUID literal";
    return g;
}

// Run-time parse of the braced form; false when malformed.
PLATFORM_API bool GuidFromString(std::u16string_view text, GUID* out);
// The braced upper-case form "{0DA3E029-33EA-4B23-B054-4D624EC32A6C}".
PLATFORM_API std::u16string GuidToString(const GUID& g);
PLATFORM_API std::string GuidToAscii(const GUID& g);

struct GuidHash {
    std::size_t operator()(const GUID& g) const noexcept {
        std::size_t h = g.Data1 ^ (std::size_t(g.Data2) << 16) ^ (std::size_t(g.Data3) << 32);
        for (int i = 0; i < 8; ++i) h = h * 131 + g.Data4[i];
        return h;
    }
};

// Every interface declares its identifier as a static member `iid`.
template <class T>
constexpr const GUID& iid_of() {
    return T::iid;
}

// ---------------------------------------------------------------------------
// IUnknown, IDispatch, IClassFactory
// ---------------------------------------------------------------------------
struct IUnknown {
    static constexpr GUID iid = make_guid("{00000000-0000-0000-C000-000000000046}");
    virtual HRESULT QueryInterface(REFIID riid, void** ppv) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

// Automation interfaces derive from IDispatch. Late binding through type information
// is not used by anything in the system, so IDispatch adds no members here.
struct IDispatch : IUnknown {
    static constexpr GUID iid = make_guid("{00020400-0000-0000-C000-000000000046}");

protected:
    ~IDispatch() = default;
};

struct IClassFactory : IUnknown {
    static constexpr GUID iid = make_guid("{00000001-0000-0000-C000-000000000046}");
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) = 0;
    virtual HRESULT LockServer(int lock) = 0;

protected:
    ~IClassFactory() = default;
};

// ---------------------------------------------------------------------------
// ComPtr
// ---------------------------------------------------------------------------
template <class T>
class ComPtr {
public:
    ComPtr() noexcept = default;
    ComPtr(std::nullptr_t) noexcept {}
    // Takes a new reference to p.
    explicit ComPtr(T* p) noexcept : p_(p) {
        if (p_) p_->AddRef();
    }
    ComPtr(const ComPtr& o) noexcept : p_(o.p_) {
        if (p_) p_->AddRef();
    }
    ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(const ComPtr<U>& o) noexcept : p_(o.get()) {
        if (p_) p_->AddRef();
    }
    ~ComPtr() { reset(); }

    ComPtr& operator=(const ComPtr& o) noexcept {
        if (o.p_) o.p_->AddRef();
        reset();
        p_ = o.p_;
        return *this;
    }
    ComPtr& operator=(ComPtr&& o) noexcept {
        if (this != &o) {
            reset();
            p_ = std::exchange(o.p_, nullptr);
        }
        return *this;
    }
    ComPtr& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    // Adopts a reference the caller already owns.
    static ComPtr attach(T* p) noexcept {
        ComPtr r;
        r.p_ = p;
        return r;
    }
    T* detach() noexcept { return std::exchange(p_, nullptr); }
    void reset() noexcept {
        if (T* p = std::exchange(p_, nullptr)) p->Release();
    }

    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    // Releases what is held and gives the address for an out parameter.
    T** put() noexcept {
        reset();
        return &p_;
    }
    void** put_void() noexcept { return reinterpret_cast<void**>(put()); }
    // The address of the held pointer, for by-reference [in] arguments.
    T** addr() noexcept { return &p_; }

    // Hands out a new reference through an out parameter.
    HRESULT copy_to(T** out) const noexcept {
        if (!out) return E_POINTER;
        *out = p_;
        if (p_) p_->AddRef();
        return S_OK;
    }

    template <class U>
    HRESULT as(ComPtr<U>* out) const noexcept {
        if (!p_) return E_POINTER;
        return p_->QueryInterface(U::iid, out->put_void());
    }
    // QueryInterface; null when the object does not offer U (or is null).
    template <class U>
    ComPtr<U> query() const noexcept {
        ComPtr<U> r;
        if (p_) p_->QueryInterface(U::iid, r.put_void());
        return r;
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }
    friend bool operator==(const ComPtr& a, std::nullptr_t) { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

// Identity of two interface pointers as COM defines it (their IUnknowns are equal).
PLATFORM_API bool SameObject(IUnknown* a, IUnknown* b);

// ---------------------------------------------------------------------------
// BSTR: UTF-16, length-prefixed, null distinct from empty.
// ---------------------------------------------------------------------------
using OLECHAR = char16_t;
using BSTR = OLECHAR*;

PLATFORM_API BSTR SysAllocString(const OLECHAR* s);
PLATFORM_API BSTR SysAllocStringLen(const OLECHAR* s, std::uint32_t len);
PLATFORM_API void SysFreeString(BSTR s);
PLATFORM_API std::uint32_t SysStringLen(BSTR s);
// Number of BSTRs allocated and not yet freed in this process (for leak tests).
PLATFORM_API long SysLiveStringCount();
// Number of the platform's own COM objects alive (collections, pictures, class
// factories, plus server locks held on platform factories), for leak tests.
PLATFORM_API long PlatformLiveObjectCount();

// Owns one BSTR. A default-constructed BStr holds the null string.
class BStr {
public:
    BStr() noexcept = default;
    BStr(std::nullptr_t) noexcept {}
    BStr(std::u16string_view s) : s_(SysAllocStringLen(s.data(), static_cast<std::uint32_t>(s.size()))) {
        if (!s_) throw std::bad_alloc();
    }
    BStr(const char16_t* s) : BStr(std::u16string_view(s)) {}
    BStr(const std::u16string& s) : BStr(std::u16string_view(s)) {}
    BStr(const BStr& o) : s_(o.s_ ? SysAllocStringLen(o.s_, SysStringLen(o.s_)) : nullptr) {
        if (o.s_ && !s_) throw std::bad_alloc();
    }
    BStr(BStr&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
    BStr& operator=(BStr o) noexcept {
        std::swap(s_, o.s_);
        return *this;
    }
    ~BStr() { SysFreeString(s_); }

    static BStr attach(BSTR s) noexcept {
        BStr r;
        r.s_ = s;
        return r;
    }
    static BStr copy(BSTR s) {
        if (!s) return BStr();
        return BStr(std::u16string_view(s, SysStringLen(s)));
    }
    BSTR detach() noexcept { return std::exchange(s_, nullptr); }
    BSTR get() const noexcept { return s_; }
    BSTR* put() noexcept {
        SysFreeString(std::exchange(s_, nullptr));
        return &s_;
    }
    BSTR* addr() noexcept { return &s_; }
    bool is_null() const noexcept { return s_ == nullptr; }
    std::uint32_t size() const noexcept { return SysStringLen(s_); }
    std::u16string_view view() const noexcept {
        return s_ ? std::u16string_view(s_, SysStringLen(s_)) : std::u16string_view();
    }
    std::u16string str() const { return std::u16string(view()); }

private:
    BSTR s_ = nullptr;
};

// ---------------------------------------------------------------------------
// VARIANT_BOOL, VARIANT and SAFEARRAY
// ---------------------------------------------------------------------------
using VARIANT_BOOL = std::int16_t;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

using VARTYPE = std::uint16_t;
enum : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

struct SAFEARRAY;

struct VARIANT {
    VARTYPE vt;
    std::uint16_t wReserved1, wReserved2, wReserved3;
    union {
        std::int16_t iVal;
        std::int32_t lVal;
        std::int64_t llVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        std::uint8_t bVal;
        std::int8_t cVal;
        std::uint16_t uiVal;
        std::uint32_t ulVal;
        std::int16_t* piVal;
        std::int32_t* plVal;
        float* pfltVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        std::uint8_t* pbVal;
        void* byref;
    };
};

PLATFORM_API void VariantInit(VARIANT* v);
// Frees what the variant owns (a BSTR, a reference, an array; nothing for BYREF) and
// leaves it VT_EMPTY.
PLATFORM_API HRESULT VariantClear(VARIANT* v);
// Deep copy: a new BSTR, a new reference, a new array. BYREF variants are copied as
// the reference itself.
PLATFORM_API HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);
// Like VariantCopy, but a BYREF source is read through to the value it points to.
PLATFORM_API HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* src);
// Converts between the numeric types, VT_BOOL and VT_BSTR as OLE Automation does
// (rounding to even for integers; overflow gives DISP_E_OVERFLOW; a string that does
// not read as a number gives DISP_E_TYPEMISMATCH).
PLATFORM_API HRESULT VariantChangeType(VARIANT* dest, const VARIANT* src, std::uint16_t flags, VARTYPE vt);

// One-dimensional SAFEARRAY of fixed-size elements (VT_I2, VT_I4, VT_UI1, VT_R4, VT_R8,
// VT_BOOL) or of VT_BSTR / VT_VARIANT / VT_UNKNOWN / VT_DISPATCH.
struct SAFEARRAY {
    VARTYPE vt;
    std::uint32_t cElements;
    std::int32_t lLbound;
    std::uint32_t cbElements;
    void* pvData;
};
// Element values are passed as OLE Automation passes them: for VT_BSTR the BSTR itself,
// for VT_UNKNOWN/VT_DISPATCH the interface pointer itself, for VT_VARIANT a VARIANT*,
// otherwise a pointer to the value. Put stores a copy (new BSTR, new reference, deep
// VARIANT copy) and frees the element it replaces; Get writes a copy the caller owns into
// uninitialised storage. An index outside the bounds gives DISP_E_BADINDEX.
PLATFORM_API SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, std::int32_t lowerBound, std::uint32_t count);
PLATFORM_API HRESULT SafeArrayDestroy(SAFEARRAY* sa);
PLATFORM_API HRESULT SafeArrayCopy(SAFEARRAY* sa, SAFEARRAY** out);
PLATFORM_API HRESULT SafeArrayGetElement(SAFEARRAY* sa, const std::int32_t* index, void* out);
PLATFORM_API HRESULT SafeArrayPutElement(SAFEARRAY* sa, const std::int32_t* index, const void* value);
PLATFORM_API HRESULT SafeArrayGetLBound(SAFEARRAY* sa, std::uint32_t dim, std::int32_t* out);
PLATFORM_API HRESULT SafeArrayGetUBound(SAFEARRAY* sa, std::uint32_t dim, std::int32_t* out);

// Owns one VARIANT.
class Variant : public VARIANT {
public:
    Variant() noexcept { VariantInit(this); }
    Variant(const VARIANT& v) {
        VariantInit(this);
        check_copy(VariantCopy(this, &v));
    }
    Variant(const Variant& v) : Variant(static_cast<const VARIANT&>(v)) {}
    Variant(Variant&& v) noexcept {
        *static_cast<VARIANT*>(this) = v;
        VariantInit(&v);
    }
    Variant& operator=(const Variant& v) {
        if (this != &v) {
            VariantClear(this);
            check_copy(VariantCopy(this, &v));
        }
        return *this;
    }
    Variant& operator=(Variant&& v) noexcept {
        if (this != &v) {
            VariantClear(this);
            *static_cast<VARIANT*>(this) = v;
            VariantInit(&v);
        }
        return *this;
    }
    ~Variant() { VariantClear(this); }

    static Variant i2(std::int16_t x) {
        Variant v;
        v.vt = VT_I2;
        v.iVal = x;
        return v;
    }
    static Variant i4(std::int32_t x) {
        Variant v;
        v.vt = VT_I4;
        v.lVal = x;
        return v;
    }
    static Variant ui1(std::uint8_t x) {
        Variant v;
        v.vt = VT_UI1;
        v.bVal = x;
        return v;
    }
    static Variant r4(float x) {
        Variant v;
        v.vt = VT_R4;
        v.fltVal = x;
        return v;
    }
    static Variant r8(double x) {
        Variant v;
        v.vt = VT_R8;
        v.dblVal = x;
        return v;
    }
    static Variant boolean(bool x) {
        Variant v;
        v.vt = VT_BOOL;
        v.boolVal = x ? VARIANT_TRUE : VARIANT_FALSE;
        return v;
    }
    static Variant str(std::u16string_view s) {
        Variant v;
        v.vt = VT_BSTR;
        v.bstrVal = BStr(s).detach();
        return v;
    }
    static Variant null() {
        Variant v;
        v.vt = VT_NULL;
        return v;
    }
    // Takes a new reference to the object.
    static Variant dispatch(IDispatch* p) {
        Variant v;
        v.vt = VT_DISPATCH;
        v.pdispVal = p;
        if (p) p->AddRef();
        return v;
    }
    static Variant unknown(IUnknown* p) {
        Variant v;
        v.vt = VT_UNKNOWN;
        v.punkVal = p;
        if (p) p->AddRef();
        return v;
    }
    // Takes over the VARIANT's contents; the source is left VT_EMPTY.
    static Variant attach(VARIANT& src) noexcept {
        Variant v;
        *static_cast<VARIANT*>(&v) = src;
        VariantInit(&src);
        return v;
    }
    VARIANT detach() noexcept {
        VARIANT r = *this;
        VariantInit(this);
        return r;
    }
    VARIANT* put() noexcept {
        VariantClear(this);
        return this;
    }

private:
    static void check_copy(HRESULT h) {
        if (FAILED(h)) throw std::bad_alloc();
    }
};

// ---------------------------------------------------------------------------
// Error information (number, source, description), per thread as COM keeps it.
// ---------------------------------------------------------------------------
struct ErrorInfo {
    HRESULT number = S_OK;
    std::u16string source;
    std::u16string description;
};
// Sets the calling thread's error information; nullptr clears it.
PLATFORM_API void SetErrorInfo(const ErrorInfo* info);
// Takes the calling thread's error information (and clears it). S_FALSE when none.
PLATFORM_API HRESULT GetErrorInfo(ErrorInfo* out);

// ---------------------------------------------------------------------------
// ComError: the exception that carries a failing HRESULT inside one library until a
// COM boundary turns it back into the returned HRESULT.
// ---------------------------------------------------------------------------
class ComError : public std::exception {
public:
    explicit ComError(HRESULT h) : hr_(h) {}
    ComError(HRESULT h, std::u16string source, std::u16string description)
        : hr_(h), raised_(true), source_(std::move(source)), description_(std::move(description)) {}
    HRESULT hr() const noexcept { return hr_; }
    // True for an error the library raised itself (with source and description).
    bool raised() const noexcept { return raised_; }
    const std::u16string& source() const noexcept { return source_; }
    const std::u16string& description() const noexcept { return description_; }
    const char* what() const noexcept override { return "COM error"; }

private:
    HRESULT hr_;
    bool raised_ = false;
    std::u16string source_, description_;
};

// Throws ComError for a failure code; returns the (success) code otherwise.
inline HRESULT check(HRESULT h) {
    if (FAILED(h)) throw ComError(h);
    return h;
}

// Runs `body` at a COM boundary: a ComError becomes its HRESULT (with error information
// when the library raised it), bad_alloc E_OUTOFMEMORY, anything else E_FAIL. No
// exception leaves.
template <class F>
HRESULT com_boundary(F&& body) noexcept {
    try {
        SetErrorInfo(nullptr);
        if constexpr (std::is_same_v<decltype(body()), HRESULT>)
            return body();
        else {
            body();
            return S_OK;
        }
    } catch (const ComError& e) {
        if (e.raised()) {
            ErrorInfo info{e.hr(), e.source(), e.description()};
            SetErrorInfo(&info);
        }
        return e.hr();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

// ---------------------------------------------------------------------------
// ComObject: reference counting and QueryInterface for a class that implements the
// interfaces Ifaces. Module counts the library's live objects (DllCanUnloadNow and the
// leak tests read it): struct Module { static std::atomic<long>& objects(); };
//
// An object can also be made part of an aggregate (AggregateInto): its interfaces then
// delegate IUnknown to the outer object, and the outer object holds the object through
// a separate, non-delegating IUnknown.
// ---------------------------------------------------------------------------
template <class Module, class... Ifaces>
class ComObject : public Ifaces... {
public:
    ComObject() noexcept { ++Module::objects(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() { --Module::objects(); }

    ULONG AddRef() override { return outer_ ? outer_->AddRef() : ++refs_; }
    ULONG Release() override { return outer_ ? outer_->Release() : releaseOwn(); }
    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        return outer_ ? outer_->QueryInterface(riid, ppv) : OwnQueryInterface(riid, ppv);
    }

    // The object's own answer to QueryInterface: the interfaces Ifaces. A class with a
    // rule of its own overrides this one.
    virtual HRESULT OwnQueryInterface(REFIID riid, void** ppv) {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        if (riid == IUnknown::iid) {
            *ppv = static_cast<IUnknown*>(static_cast<first_t*>(this));
        } else if (riid == IDispatch::iid) {
            ((try_dispatch<Ifaces>(ppv)) || ...);
        } else {
            ((try_iface<Ifaces>(riid, ppv)) || ...);
        }
        if (!*ppv) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    // Makes a newly created object part of the aggregate `outer`, which is not
    // referenced (it owns the object). Returns the non-delegating IUnknown, which takes
    // over the reference the creator held.
    IUnknown* AggregateInto(IUnknown* outer) noexcept {
        outer_ = outer;
        return &inner_;
    }

protected:
    ULONG refs() const noexcept { return refs_; }

private:
    using first_t = std::tuple_element_t<0, std::tuple<Ifaces...>>;
    template <class I>
    bool try_iface(REFIID riid, void** ppv) {
        if (riid == I::iid) {
            *ppv = static_cast<I*>(this);
            return true;
        }
        return false;
    }
    template <class I>
    bool try_dispatch(void** ppv) {
        if constexpr (std::is_base_of_v<IDispatch, I>) {
            *ppv = static_cast<IDispatch*>(static_cast<I*>(this));
            return true;
        } else {
            return false;
        }
    }
    ULONG releaseOwn() {
        ULONG r = --refs_;
        if (r == 0) delete this;
        return r;
    }

    // The IUnknown an outer object holds: its own identity and the object's lifetime.
    struct NonDelegatingUnknown final : IUnknown {
        explicit NonDelegatingUnknown(ComObject* self) : self_(self) {}
        HRESULT QueryInterface(REFIID riid, void** ppv) override {
            if (!ppv) return E_POINTER;
            if (riid == IUnknown::iid) {
                *ppv = static_cast<IUnknown*>(this);
                AddRef();
                return S_OK;
            }
            return self_->OwnQueryInterface(riid, ppv);
        }
        ULONG AddRef() override { return ++self_->refs_; }
        ULONG Release() override { return self_->releaseOwn(); }

    private:
        ComObject* self_;
    };

    ULONG refs_ = 1;
    IUnknown* outer_ = nullptr;
    NonDelegatingUnknown inner_{this};
};

// Creates an object of a ComObject class for a class factory: inside the aggregate
// `outer` when one is given (only IUnknown may then be asked for), else on its own.
template <class T>
HRESULT CreateComObject(IUnknown* outer, REFIID riid, void** ppv) noexcept {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (outer && !(riid == IUnknown::iid)) return CLASS_E_NOAGGREGATION;
    try {
        T* object = new T();
        if (outer) {
            *ppv = object->AggregateInto(outer);
            return S_OK;
        }
        const HRESULT result = object->QueryInterface(riid, ppv);
        object->Release();
        return result;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;  // whatever a constructor raised stays on this side of the call
    }
}

// Creates an object of a ComObject class; the returned pointer holds the only reference.
template <class T, class... Args>
ComPtr<T> make_com(Args&&... args) {
    return ComPtr<T>::attach(new T(std::forward<Args>(args)...));
}
