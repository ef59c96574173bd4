// GUID text forms, BSTR, VARIANT, SAFEARRAY and per-thread error information.
#include "platform/com.h"

#include "nocase.h"

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

// ---------------------------------------------------------------------------
// GUID
// ---------------------------------------------------------------------------
PLATFORM_API bool GuidFromString(std::u16string_view text, GUID* out) {
    if (!out) return false;
    GUID g{};
    // Only the 38-character braced form is accepted; g is filled separately, so out stays
    // untouched when parsing fails.
    if (text.size() != 38 || !guid_detail::parse<char16_t>(text, g)) return false;
    *out = g;
    return true;
}

PLATFORM_API std::string GuidToAscii(const GUID& g) {
    // 38 characters plus the terminator fit in 40.
    char buf[40];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(g.Data1),
                  unsigned(g.Data2), unsigned(g.Data3), g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                  g.Data4[5], g.Data4[6], g.Data4[7]);
    return buf;
}

PLATFORM_API std::u16string GuidToString(const GUID& g) {
    std::string a = GuidToAscii(g);
    // The text is pure ASCII, so widening each byte gives the UTF-16 form.
    return std::u16string(a.begin(), a.end());
}

// Two non-null pointers are the same object when their IUnknown identities match. Two nulls count
// as the same, a single null never matches, and a failed query reads as different.
PLATFORM_API bool SameObject(IUnknown* a, IUnknown* b) {
    if (!a || !b) return a == b;
    ComPtr<IUnknown> ua, ub;
    if (FAILED(a->QueryInterface(IUnknown::iid, ua.put_void()))) return false;
    if (FAILED(b->QueryInterface(IUnknown::iid, ub.put_void()))) return false;
    return ua.get() == ub.get();
}

// ---------------------------------------------------------------------------
// BSTR: [byte length : uint32][characters][NUL], the pointer handed out points at the
// first character.
// ---------------------------------------------------------------------------
namespace {
// Counts strings allocated here minus strings freed; SysLiveStringCount reports it.
std::atomic<long> g_liveStrings{0};

// The byte-length header sits immediately before the first character.
std::uint32_t* bstrHeader(BSTR s) { return reinterpret_cast<std::uint32_t*>(s) - 1; }
}  // namespace

PLATFORM_API BSTR SysAllocStringLen(const OLECHAR* s, std::uint32_t len) {
    // Caps len so that both the header's byte count and the whole block size fit in 32 bits;
    // longer requests return null, as if allocation had failed.
    if (len > (std::numeric_limits<std::uint32_t>::max() - 8) / 2) return nullptr;
    std::size_t bytes = sizeof(std::uint32_t) + (std::size_t(len) + 1) * sizeof(OLECHAR);
    auto* block = static_cast<std::uint32_t*>(std::malloc(bytes));
    if (!block) return nullptr;
    block[0] = len * sizeof(OLECHAR);
    BSTR str = reinterpret_cast<BSTR>(block + 1);
    // A null source gives len zero characters instead of a copy, so a caller can allocate first
    // and fill in later.
    if (s)
        std::memcpy(str, s, len * sizeof(OLECHAR));
    else
        std::memset(str, 0, len * sizeof(OLECHAR));
    // Always terminated, so the result also works as a plain NUL-ended string.
    str[len] = u'\0';
    ++g_liveStrings;
    return str;
}

PLATFORM_API BSTR SysAllocString(const OLECHAR* s) {
    // A null source yields null, not an empty string.
    if (!s) return nullptr;
    return SysAllocStringLen(s, static_cast<std::uint32_t>(std::char_traits<char16_t>::length(s)));
}

PLATFORM_API void SysFreeString(BSTR s) {
    if (!s) return;
    --g_liveStrings;
    std::free(bstrHeader(s));
}

// Reads the byte count from the header and halves it, so a 10-byte header gives 5; embedded NULs
// are counted.
PLATFORM_API std::uint32_t SysStringLen(BSTR s) { return s ? *bstrHeader(s) / sizeof(OLECHAR) : 0; }

PLATFORM_API long SysLiveStringCount() { return g_liveStrings.load(); }

// ---------------------------------------------------------------------------
// VARIANT
// ---------------------------------------------------------------------------
namespace {

// Size of the value of a fixed-size type; 0 for types that own something or are unknown.
std::size_t fixedSize(VARTYPE t) {
    switch (t) {
        case VT_I1:
        case VT_UI1: return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL: return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_ERROR: return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
        case VT_CY:
        case VT_DATE: return 8;
        default: return 0;
    }
}

// Types that the copy, clear and convert code accept as a base; plain VT_VARIANT passes here, and
// copyValue rejects it separately.
bool knownBaseType(VARTYPE t) {
    return t == VT_EMPTY || t == VT_NULL || t == VT_BSTR || t == VT_UNKNOWN || t == VT_DISPATCH ||
           t == VT_VARIANT || fixedSize(t) != 0;
}

}  // namespace

PLATFORM_API void VariantInit(VARIANT* v) {
    if (!v) return;
    std::memset(v, 0, sizeof(VARIANT));
    v->vt = VT_EMPTY;
}

PLATFORM_API HRESULT VariantClear(VARIANT* v) {
    if (!v) return E_INVALIDARG;
    HRESULT result = S_OK;
    // By-reference variants own nothing, so only the tag is reset.
    if (!(v->vt & VT_BYREF)) {
        if (v->vt & VT_ARRAY) {
            result = SafeArrayDestroy(v->parray);
        } else {
            switch (v->vt) {
                case VT_BSTR: SysFreeString(v->bstrVal); break;
                case VT_UNKNOWN:
                case VT_DISPATCH:
                    if (v->punkVal) v->punkVal->Release();
                    break;
                default:
                    // An unknown tag is returned as an error before VariantInit runs, leaving v
                    // untouched.
                    if (!knownBaseType(v->vt)) return DISP_E_BADVARTYPE;
            }
        }
    }
    // Resetting to VT_EMPTY keeps a second clear from freeing the same value twice.
    VariantInit(v);
    return result;
}

// Copies the value of `src` (not BYREF) into `dest`, which holds nothing.
static HRESULT copyValue(VARIANT* dest, const VARIANT& src) {
    // Works on a bitwise copy in tmp, so dest is written only once everything owned has been
    // duplicated; on failure dest is left as it was.
    VARIANT tmp;
    std::memcpy(&tmp, &src, sizeof(VARIANT));
    if (src.vt & VT_BYREF) {
        // The reference itself is copied; nothing is owned.
    } else if (src.vt & VT_ARRAY) {
        // The shared pointer is nulled first, so a null source array stays null in the copy.
        tmp.parray = nullptr;
        if (src.parray) {
            HRESULT h = SafeArrayCopy(src.parray, &tmp.parray);
            if (FAILED(h)) return h;
        }
    } else if (src.vt == VT_BSTR) {
        if (src.bstrVal) {
            // The length comes from the header, so embedded NULs survive the copy.
            tmp.bstrVal = SysAllocStringLen(src.bstrVal, SysStringLen(src.bstrVal));
            if (!tmp.bstrVal) return E_OUTOFMEMORY;
        }
    } else if (src.vt == VT_UNKNOWN || src.vt == VT_DISPATCH) {
        // Interfaces are shared, not duplicated; the copy holds its own reference.
        if (src.punkVal) src.punkVal->AddRef();
    } else if (!knownBaseType(src.vt) || src.vt == VT_VARIANT) {
        return DISP_E_BADVARTYPE;
    }
    std::memcpy(dest, &tmp, sizeof(VARIANT));
    return S_OK;
}

PLATFORM_API HRESULT VariantCopy(VARIANT* dest, const VARIANT* src) {
    if (!dest || !src) return E_INVALIDARG;
    // Copying a variant onto itself is a no-op, rather than a clear followed by a copy of freed
    // data.
    if (dest == src) return S_OK;
    VARIANT tmp;
    VariantInit(&tmp);
    HRESULT h = copyValue(&tmp, *src);
    if (FAILED(h)) return h;
    // dest is cleared only after the copy succeeds, so a failed copy leaves its old value intact;
    // the clear's own result is not reported.
    VariantClear(dest);
    std::memcpy(dest, &tmp, sizeof(VARIANT));
    return S_OK;
}

// Reads a BYREF variant through to a value variant (not owning; copyValue makes it owned).
static HRESULT derefValue(const VARIANT& src, VARIANT* out) {
    VariantInit(out);
    // A null reference is rejected before anything is read through it.
    if (!src.byref) return E_INVALIDARG;
    VARTYPE base = src.vt & ~VT_BYREF;
    // VT_BYREF|VT_VARIANT points at another variant, which is read through one level only; an
    // inner variant that is itself by reference is refused.
    if (base == VT_VARIANT) {
        const VARIANT* inner = src.pvarVal;
        if (inner->vt & VT_BYREF) return E_INVALIDARG;
        std::memcpy(out, inner, sizeof(VARIANT));
        return S_OK;
    }
    // The result borrows the pointed-to BSTR, array or interface without taking a reference of its
    // own.
    out->vt = base;
    if (base & VT_ARRAY) {
        out->parray = *src.pparray;
    } else if (base == VT_BSTR) {
        out->bstrVal = *src.pbstrVal;
    } else if (base == VT_UNKNOWN || base == VT_DISPATCH) {
        out->punkVal = *src.ppunkVal;
    } else if (std::size_t n = fixedSize(base)) {
        // Fixed-size values land in the union's first bytes, which llVal spans for every width up
        // to 8.
        std::memcpy(&out->llVal, src.byref, n);
    } else {
        return DISP_E_BADVARTYPE;
    }
    return S_OK;
}

PLATFORM_API HRESULT VariantCopyInd(VARIANT* dest, const VARIANT* src) {
    if (!dest || !src) return E_INVALIDARG;
    // Plain variants go straight to VariantCopy; references are read through and then deep-copied,
    // so dest never aliases the caller's storage.
    if (!(src->vt & VT_BYREF)) return VariantCopy(dest, src);
    VARIANT value;
    HRESULT h = derefValue(*src, &value);
    if (FAILED(h)) return h;
    VARIANT tmp;
    VariantInit(&tmp);
    h = copyValue(&tmp, value);
    if (FAILED(h)) return h;
    VariantClear(dest);  // dest may be src: value is already copied
    std::memcpy(dest, &tmp, sizeof(VARIANT));
    return S_OK;
}

// ---------------------------------------------------------------------------
// VariantChangeType
// ---------------------------------------------------------------------------
namespace {

// A number read from a variant: an exact signed or unsigned integer, or a real.
struct Number {
    // kind says which of i, u or d holds the value; the other fields stay zero.
    enum Kind { Signed, Unsigned, Real } kind = Signed;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
};

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Reads a string as a number ("  -12", "3.5", "1e3", "True"/"False"); invariant format.
HRESULT parseNumber(std::u16string_view s, Number* n) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    // Trimmed text equal to True or False, in any letter case, reads as -1 or 0, the automation
    // boolean values.
    if (platform_detail::sameNoCase(s, u"true")) {
        *n = Number{Number::Signed, -1};
        return S_OK;
    }
    if (platform_detail::sameNoCase(s, u"false")) {
        *n = Number{Number::Signed, 0};
        return S_OK;
    }
    // The length is capped before narrowing to ASCII; any character other than a digit, sign, dot
    // or exponent letter is a type mismatch.
    if (s.empty() || s.size() > 400) return DISP_E_TYPEMISMATCH;
    std::string a;
    for (char16_t c : s) {
        if (!((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E'))
            return DISP_E_TYPEMISMATCH;
        a.push_back(static_cast<char>(c));
    }
    const char* begin = a.c_str();
    char* end = nullptr;
    // Text with no dot or exponent is tried first as an exact integer: a leading minus goes
    // through strtoll and anything else through strtoull, so "-12" is Signed while "+5" and "12"
    // are Unsigned.
    bool integral = a.find_first_of(".eE") == std::string::npos;
    if (integral) {
        errno = 0;
        if (a[0] == '-') {
            long long v = std::strtoll(begin, &end, 10);
            if (*end == '\0' && end != begin && errno == 0) {
                *n = Number{Number::Signed, v};
                return S_OK;
            }
        } else {
            unsigned long long v = std::strtoull(begin, &end, 10);
            if (*end == '\0' && end != begin && errno == 0) {
                *n = Number{Number::Unsigned, 0, v};
                return S_OK;
            }
        }
    }
    // Integers too big for 64 bits, and every text with a dot or exponent, fall through to strtod;
    // "1e3", for example, gives the real 1000.
    errno = 0;
    double d = std::strtod(begin, &end);
    if (*end != '\0' || end == begin) return DISP_E_TYPEMISMATCH;
    // Only overflow to infinity is an error; underflow toward zero keeps the small result.
    if (errno == ERANGE && std::isinf(d)) return DISP_E_OVERFLOW;
    n->kind = Number::Real;
    n->d = d;
    return S_OK;
}

HRESULT readNumber(const VARIANT& v, Number* n) {
    switch (v.vt) {
        // Empty reads as zero and booleans as -1 or 0; VT_UI8 shares llVal's bits and is
        // reinterpreted as unsigned.
        case VT_EMPTY: *n = Number{Number::Signed, 0}; return S_OK;
        case VT_I1: *n = Number{Number::Signed, v.cVal}; return S_OK;
        case VT_I2: *n = Number{Number::Signed, v.iVal}; return S_OK;
        case VT_BOOL: *n = Number{Number::Signed, v.boolVal ? -1 : 0}; return S_OK;
        case VT_I4:
        case VT_INT: *n = Number{Number::Signed, v.lVal}; return S_OK;
        case VT_I8: *n = Number{Number::Signed, v.llVal}; return S_OK;
        case VT_UI1: *n = Number{Number::Unsigned, 0, v.bVal}; return S_OK;
        case VT_UI2: *n = Number{Number::Unsigned, 0, v.uiVal}; return S_OK;
        case VT_UI4:
        case VT_UINT: *n = Number{Number::Unsigned, 0, v.ulVal}; return S_OK;
        case VT_UI8: *n = Number{Number::Unsigned, 0, static_cast<std::uint64_t>(v.llVal)}; return S_OK;
        case VT_R4: *n = Number{Number::Real, 0, 0, v.fltVal}; return S_OK;
        case VT_R8: *n = Number{Number::Real, 0, 0, v.dblVal}; return S_OK;
        case VT_BSTR:
            // A null BSTR reads as the empty string, which parseNumber rejects.
            return parseNumber(v.bstrVal ? std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal)) : u"", n);
        // VT_NULL, VT_CY, VT_DATE, VT_ERROR, interfaces and arrays are not read as numbers here.
        default: return DISP_E_TYPEMISMATCH;
    }
}

// Integer in [lo, hi]; reals round half to even as OLE Automation does.
HRESULT toInteger(const Number& n, std::int64_t lo, std::uint64_t hi, std::int64_t* si, std::uint64_t* ui) {
    // Fills both si and ui, so each caller takes whichever suits its target's signedness.
    switch (n.kind) {
        case Number::Signed:
            // Negative values are checked against lo and positive ones against hi as unsigned, so
            // a hi of UINT64_MAX still compares correctly.
            if (n.i < lo || (n.i > 0 && std::uint64_t(n.i) > hi)) return DISP_E_OVERFLOW;
            *si = n.i;
            *ui = static_cast<std::uint64_t>(n.i);
            return S_OK;
        case Number::Unsigned:
            if (n.u > hi) return DISP_E_OVERFLOW;
            *si = static_cast<std::int64_t>(n.u);
            *ui = n.u;
            return S_OK;
        case Number::Real: {
            if (!std::isfinite(n.d)) return DISP_E_OVERFLOW;
            // Exact halves go to the even neighbour: 2.5 gives 2*round(1.25)=2, 3.5 gives 4 and
            // -2.5 gives -2. All other values use round.
            double r = n.d - std::floor(n.d) == 0.5 ? 2.0 * std::round(n.d / 2.0) : std::round(n.d);
            // The upper test compares against hi+1 in doubles; for VT_UI1, 255.4 rounds to 255 and
            // passes, while 255.5 rounds to 256 and overflows.
            if (r < static_cast<double>(lo) || r >= static_cast<double>(hi) + 1.0) return DISP_E_OVERFLOW;
            // Negative results go through the signed type, because converting a negative double
            // straight to unsigned is undefined.
            if (r < 0) {
                *si = static_cast<std::int64_t>(r);
                *ui = static_cast<std::uint64_t>(*si);
            } else {
                *ui = static_cast<std::uint64_t>(r);
                *si = static_cast<std::int64_t>(*ui);
            }
            return S_OK;
        }
    }
    return E_UNEXPECTED;
}

double toReal(const Number& n) {
    switch (n.kind) {
        case Number::Signed: return static_cast<double>(n.i);
        case Number::Unsigned: return static_cast<double>(n.u);
        case Number::Real: return n.d;
    }
    return 0;
}

HRESULT formatString(const VARIANT& v, std::uint16_t flags, BSTR* out) {
    char buf[64];
    // Booleans read as True or False only with flag 0x2; without it they format through readNumber
    // as -1 or 0.
    if (v.vt == VT_BOOL && (flags & 0x2 /*VARIANT_ALPHABOOL*/)) {
        std::snprintf(buf, sizeof buf, "%s", v.boolVal ? "True" : "False");
    } else if (v.vt == VT_EMPTY) {
        // Empty formats as the empty string.
        buf[0] = '\0';
    } else {
        Number n;
        HRESULT h = readNumber(v, &n);
        if (FAILED(h)) return h;
        switch (n.kind) {
            case Number::Signed: std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(n.i)); break;
            case Number::Unsigned: std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(n.u)); break;
            case Number::Real:
                // Single-precision values get 7 significant digits and all others 15 under %G, so
                // 0.1 as VT_R8 gives "0.1" and 1e20 gives "1E+20".
                std::snprintf(buf, sizeof buf, v.vt == VT_R4 ? "%.7G" : "%.15G", n.d);
                break;
        }
    }
    std::string a(buf);
    *out = SysAllocStringLen(std::u16string(a.begin(), a.end()).c_str(), static_cast<std::uint32_t>(a.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Converts a value variant (not BYREF) into `out`, which holds nothing.
HRESULT convert(const VARIANT& src, std::uint16_t flags, VARTYPE vt, VARIANT* out) {
    // Identical types give a deep copy, converting to VT_EMPTY leaves out empty, and VT_NULL
    // converts in neither direction.
    if (src.vt == vt) return copyValue(out, src);
    if (vt == VT_EMPTY) return S_OK;
    if (src.vt == VT_NULL || vt == VT_NULL) return DISP_E_TYPEMISMATCH;
    // IDispatch to IUnknown shares the pointer and adds a reference; the reverse needs a
    // successful query for IDispatch.
    if (vt == VT_UNKNOWN && src.vt == VT_DISPATCH) {
        out->vt = VT_UNKNOWN;
        out->punkVal = src.punkVal;
        if (out->punkVal) out->punkVal->AddRef();
        return S_OK;
    }
    if (vt == VT_DISPATCH && src.vt == VT_UNKNOWN) {
        if (!src.punkVal) return DISP_E_TYPEMISMATCH;
        void* p = nullptr;
        if (FAILED(src.punkVal->QueryInterface(IDispatch::iid, &p))) return DISP_E_TYPEMISMATCH;
        out->vt = VT_DISPATCH;
        out->pdispVal = static_cast<IDispatch*>(p);
        return S_OK;
    }
    // Every string result goes through formatString; numeric targets go through readNumber and
    // then toInteger or toReal below.
    if (vt == VT_BSTR) {
        BSTR s = nullptr;
        HRESULT h = formatString(src, flags, &s);
        if (FAILED(h)) return h;
        out->vt = VT_BSTR;
        out->bstrVal = s;
        return S_OK;
    }
    Number n;
    HRESULT h = readNumber(src, &n);
    if (FAILED(h)) return h;
    std::int64_t si = 0;
    std::uint64_t ui = 0;
    switch (vt) {
        case VT_BOOL:
            // Any non-zero value, unsigned ones included, converts to VARIANT_TRUE.
            out->boolVal = toReal(n) != 0 || (n.kind == Number::Unsigned && n.u != 0) ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        case VT_R4: {
            double d = toReal(n);
            // Finite values beyond float range overflow instead of becoming infinity.
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return DISP_E_OVERFLOW;
            out->fltVal = static_cast<float>(d);
            break;
        }
        case VT_R8: out->dblVal = toReal(n); break;
        case VT_I1:
            if (FAILED(h = toInteger(n, INT8_MIN, INT8_MAX, &si, &ui))) return h;
            out->cVal = static_cast<std::int8_t>(si);
            break;
        case VT_UI1:
            if (FAILED(h = toInteger(n, 0, UINT8_MAX, &si, &ui))) return h;
            out->bVal = static_cast<std::uint8_t>(ui);
            break;
        case VT_I2:
            if (FAILED(h = toInteger(n, INT16_MIN, INT16_MAX, &si, &ui))) return h;
            out->iVal = static_cast<std::int16_t>(si);
            break;
        case VT_UI2:
            if (FAILED(h = toInteger(n, 0, UINT16_MAX, &si, &ui))) return h;
            out->uiVal = static_cast<std::uint16_t>(ui);
            break;
        case VT_I4:
        case VT_INT:
            if (FAILED(h = toInteger(n, INT32_MIN, INT32_MAX, &si, &ui))) return h;
            out->lVal = static_cast<std::int32_t>(si);
            break;
        case VT_UI4:
        case VT_UINT:
            if (FAILED(h = toInteger(n, 0, UINT32_MAX, &si, &ui))) return h;
            out->ulVal = static_cast<std::uint32_t>(ui);
            break;
        case VT_I8:
            if (FAILED(h = toInteger(n, INT64_MIN, INT64_MAX, &si, &ui))) return h;
            out->llVal = si;
            break;
        case VT_UI8:
            if (FAILED(h = toInteger(n, 0, UINT64_MAX, &si, &ui))) return h;
            out->llVal = static_cast<std::int64_t>(ui);
            break;
        // A target type with no conversion from this source is a mismatch; a tag this file does
        // not know is a bad type.
        default: return knownBaseType(vt) ? DISP_E_TYPEMISMATCH : DISP_E_BADVARTYPE;
    }
    out->vt = vt;
    return S_OK;
}

}  // namespace

PLATFORM_API HRESULT VariantChangeType(VARIANT* dest, const VARIANT* src, std::uint16_t flags, VARTYPE vt) {
    if (!dest || !src) return E_INVALIDARG;
    // Array and reference targets are never converted: the source must already have exactly that
    // type.
    if (vt & (VT_BYREF | VT_ARRAY)) {
        if (src->vt != vt) return DISP_E_TYPEMISMATCH;
        return VariantCopy(dest, src);
    }
    VARIANT value;  // the source read through a reference, not owned
    if (src->vt & VT_BYREF) {
        HRESULT h = derefValue(*src, &value);
        if (FAILED(h)) return h;
    } else {
        std::memcpy(&value, src, sizeof(VARIANT));
    }
    // The source has been read through one reference level, and arrays cannot become scalar
    // values.
    if (value.vt & VT_ARRAY) return DISP_E_TYPEMISMATCH;
    VARIANT tmp;
    VariantInit(&tmp);
    HRESULT h = convert(value, flags, vt, &tmp);
    if (FAILED(h)) return h;
    VariantClear(dest);  // dest may be src: the value is already converted
    std::memcpy(dest, &tmp, sizeof(VARIANT));
    return S_OK;
}

// ---------------------------------------------------------------------------
// SAFEARRAY (one dimension)
// ---------------------------------------------------------------------------
namespace {

// Bytes per element; 0 marks a type that cannot be stored in an array.
std::size_t elementSize(VARTYPE vt) {
    switch (vt) {
        case VT_BSTR: return sizeof(BSTR);
        case VT_UNKNOWN:
        case VT_DISPATCH: return sizeof(IUnknown*);
        case VT_VARIANT: return sizeof(VARIANT);
        default: return fixedSize(vt);
    }
}

void* elementAt(SAFEARRAY* sa, std::uint32_t i) { return static_cast<std::uint8_t*>(sa->pvData) + std::size_t(i) * sa->cbElements; }

// Releases what element i owns and zeroes it.
void clearElement(SAFEARRAY* sa, std::uint32_t i) {
    void* p = elementAt(sa, i);
    switch (sa->vt) {
        case VT_BSTR: SysFreeString(*static_cast<BSTR*>(p)); break;
        case VT_UNKNOWN:
        case VT_DISPATCH:
            if (auto* u = *static_cast<IUnknown**>(p)) u->Release();
            break;
        case VT_VARIANT: VariantClear(static_cast<VARIANT*>(p)); break;
        default: break;
    }
    // Zeroing leaves a null BSTR or pointer, or a VT_EMPTY variant, so clearing the same element
    // twice does no harm.
    std::memset(p, 0, sa->cbElements);
}

// Position of `index` in the array, or DISP_E_BADINDEX.
HRESULT position(SAFEARRAY* sa, const std::int32_t* index, std::uint32_t* pos) {
    if (!sa || !index) return E_INVALIDARG;
    // Works in 64 bits, so a large index minus a negative lower bound cannot overflow; lower bound
    // 1 with 3 elements accepts 1 to 3 and maps 3 to 2.
    std::int64_t off = std::int64_t(*index) - sa->lLbound;
    if (off < 0 || off >= std::int64_t(sa->cElements)) return DISP_E_BADINDEX;
    *pos = static_cast<std::uint32_t>(off);
    return S_OK;
}

// Copies a value into the (empty) element storage `dst`. For VT_BSTR `value` is the
// BSTR, for VT_UNKNOWN/VT_DISPATCH the interface pointer, otherwise a pointer to the value.
HRESULT copyElementIn(VARTYPE vt, std::size_t size, void* dst, const void* value) {
    // dst is taken to hold nothing, so nothing is released before writing; a null BSTR or
    // interface is stored as null.
    switch (vt) {
        case VT_BSTR: {
            auto s = static_cast<BSTR>(const_cast<void*>(value));
            BSTR c = nullptr;
            if (s && !(c = SysAllocStringLen(s, SysStringLen(s)))) return E_OUTOFMEMORY;
            *static_cast<BSTR*>(dst) = c;
            return S_OK;
        }
        case VT_UNKNOWN:
        case VT_DISPATCH: {
            auto* u = static_cast<IUnknown*>(const_cast<void*>(value));
            if (u) u->AddRef();
            *static_cast<IUnknown**>(dst) = u;
            return S_OK;
        }
        case VT_VARIANT:
            VariantInit(static_cast<VARIANT*>(dst));
            return VariantCopy(static_cast<VARIANT*>(dst), static_cast<const VARIANT*>(value));
        default: std::memcpy(dst, value, size); return S_OK;
    }
}

}  // namespace

// Element types without a fixed size here return null, and the element bytes must fit in 32 bits.
PLATFORM_API SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, std::int32_t lowerBound, std::uint32_t count) {
    std::size_t size = elementSize(vt);
    if (size == 0) return nullptr;
    if (count > std::numeric_limits<std::uint32_t>::max() / size) return nullptr;
    auto* sa = static_cast<SAFEARRAY*>(std::malloc(sizeof(SAFEARRAY)));
    if (!sa) return nullptr;
    sa->vt = vt;
    sa->cElements = count;
    sa->lLbound = lowerBound;
    sa->cbElements = static_cast<std::uint32_t>(size);
    // calloc zeroes every element, so BSTR and interface slots start null and variant slots start
    // as VT_EMPTY; an empty array has no data block.
    sa->pvData = count ? std::calloc(count, size) : nullptr;
    if (count && !sa->pvData) {
        std::free(sa);
        return nullptr;
    }
    return sa;
}

PLATFORM_API HRESULT SafeArrayDestroy(SAFEARRAY* sa) {
    if (!sa) return S_OK;
    // Each element's owned value is released before the storage is freed.
    for (std::uint32_t i = 0; i < sa->cElements; ++i) clearElement(sa, i);
    std::free(sa->pvData);
    std::free(sa);
    return S_OK;
}

PLATFORM_API HRESULT SafeArrayCopy(SAFEARRAY* sa, SAFEARRAY** out) {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    // A null source copies to a null array, with success.
    if (!sa) return S_OK;
    SAFEARRAY* copy = SafeArrayCreateVector(sa->vt, sa->lLbound, sa->cElements);
    if (!copy) return E_OUTOFMEMORY;
    for (std::uint32_t i = 0; i < sa->cElements; ++i) {
        void* src = elementAt(sa, i);
        const void* value = src;
        // Pointer-valued elements are passed as the stored pointer itself, which is the form
        // copyElementIn expects.
        if (sa->vt == VT_BSTR || sa->vt == VT_UNKNOWN || sa->vt == VT_DISPATCH) value = *static_cast<void**>(src);
        HRESULT h = copyElementIn(sa->vt, sa->cbElements, elementAt(copy, i), value);
        if (FAILED(h)) {
            // Elements not yet copied are still zero, so destroying the partial copy frees only
            // what was made.
            SafeArrayDestroy(copy);
            return h;
        }
    }
    *out = copy;
    return S_OK;
}

PLATFORM_API HRESULT SafeArrayGetElement(SAFEARRAY* sa, const std::int32_t* index, void* out) {
    std::uint32_t pos = 0;
    HRESULT h = position(sa, index, &pos);
    if (FAILED(h)) return h;
    // out receives an owned copy and is not cleared first, so it must hold nothing that the caller
    // still needs to free.
    if (!out) return E_INVALIDARG;
    void* src = elementAt(sa, pos);
    const void* value = src;
    if (sa->vt == VT_BSTR || sa->vt == VT_UNKNOWN || sa->vt == VT_DISPATCH) value = *static_cast<void**>(src);
    return copyElementIn(sa->vt, sa->cbElements, out, value);
}

PLATFORM_API HRESULT SafeArrayPutElement(SAFEARRAY* sa, const std::int32_t* index, const void* value) {
    std::uint32_t pos = 0;
    HRESULT h = position(sa, index, &pos);
    if (FAILED(h)) return h;
    bool pointerValued = sa->vt == VT_BSTR || sa->vt == VT_UNKNOWN || sa->vt == VT_DISPATCH;
    // A null value is allowed only for pointer-valued types, where it stores a null element.
    if (!value && !pointerValued) return E_INVALIDARG;
    // Copy first so that putting an element's own value back stays sound.
    alignas(VARIANT) std::uint8_t fresh[sizeof(VARIANT)] = {};
    // The buffer is sized for a VARIANT, the largest element type that elementSize allows.
    h = copyElementIn(sa->vt, sa->cbElements, fresh, value);
    if (FAILED(h)) return h;
    clearElement(sa, pos);
    std::memcpy(elementAt(sa, pos), fresh, sa->cbElements);
    return S_OK;
}

PLATFORM_API HRESULT SafeArrayGetLBound(SAFEARRAY* sa, std::uint32_t dim, std::int32_t* out) {
    if (!sa || !out) return E_INVALIDARG;
    // Only one dimension exists, so any other dim is a bad index.
    if (dim != 1) return DISP_E_BADINDEX;
    *out = sa->lLbound;
    return S_OK;
}

PLATFORM_API HRESULT SafeArrayGetUBound(SAFEARRAY* sa, std::uint32_t dim, std::int32_t* out) {
    if (!sa || !out) return E_INVALIDARG;
    if (dim != 1) return DISP_E_BADINDEX;
    *out = static_cast<std::int32_t>(std::int64_t(sa->lLbound) + std::int64_t(sa->cElements) - 1);
    return S_OK;
}

// ---------------------------------------------------------------------------
// Error information
// ---------------------------------------------------------------------------
namespace {
// Each thread keeps at most one pending error record.
thread_local std::optional<ErrorInfo> t_errorInfo;
}

PLATFORM_API void SetErrorInfo(const ErrorInfo* info) {
    if (info)
        t_errorInfo = *info;
    else
        t_errorInfo.reset();
}

// Moves the record out and then forgets it, so a second call returns S_FALSE; a null out simply
// discards the record.
PLATFORM_API HRESULT GetErrorInfo(ErrorInfo* out) {
    if (!t_errorInfo) return S_FALSE;
    if (out) *out = std::move(*t_errorInfo);
    t_errorInfo.reset();
    return S_OK;
}
