/*
 * Records member calls on runtime objects, lets failures be injected into calls and object
 * creations, and turns COM values into readable text for those records. detail::runCall ties this
 * together: it opens a trace entry, asks the fault plans whether the call should fail, runs the
 * body only when it should not, and writes the outcome back into the entry. Trace and Faults are
 * each reached through one function-local static, so every object shares one record and one set of
 * plans. The text helpers convert between UTF-16 and UTF-8 and render HRESULTs, VARTYPEs and
 * VARIANTs for argument lists.
 */
#include "runtime/trace.h"

#include <charconv>
#include <cstdio>

namespace rt {

// A function-local static is built on first use, so the counter exists whatever order other
// statics are constructed in; here it is only read.
std::atomic<long>& Module::objects() {
    static std::atomic<long> count{0};
    return count;
}
long LiveObjects() { return Module::objects().load(); }

// ---------------------------------------------------------------------------
std::string Call::text() const {
    // The argument strings are already rendered. For example, object "VariableItem#3", member
    // "put_Label" and one argument give VariableItem#3.put_Label("Tag"). The hex result is
    // appended only when the HRESULT is a failure, so S_OK and S_FALSE show none.
    std::string s = object + "." + member + "(";
    // A separator goes before every argument except the first, so an empty argument list gives
    // "()".
    for (std::size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i];
    s += ")";
    if (FAILED(result)) s += " -> " + hex(result);
    return s;
}

std::vector<std::string> Trace::lines() const {
    std::vector<std::string> out;
    out.reserve(calls_.size());
    for (const auto& c : calls_) out.push_back(c.text());
    return out;
}

// An empty member or kind matches anything, so of("", "") copies every call. The calls are
// returned by value, so a later end() does not change them.
std::vector<Call> Trace::of(std::string_view member, std::string_view kind) const {
    std::vector<Call> out;
    for (const auto& c : calls_)
        if ((member.empty() || c.member == member) && (kind.empty() || c.kind == kind)) out.push_back(c);
    return out;
}

// Builds the same filtered copy as of() just to take its size.
std::size_t Trace::count(std::string_view member, std::string_view kind) const { return of(member, kind).size(); }

// An index is returned rather than a reference because a later push_back may reallocate calls_.
// When tracing is off, SIZE_MAX comes back, and end() ignores it.
std::size_t Trace::begin(Call call) {
    if (!enabled_) return SIZE_MAX;
    calls_.push_back(std::move(call));
    return calls_.size() - 1;
}

// Any out-of-range entry is ignored, SIZE_MAX included, so callers use the same code whether
// tracing is on or off.
void Trace::end(std::size_t entry, HRESULT result) {
    if (entry < calls_.size()) calls_[entry].result = result;
}

Trace& trace() {
    static Trace t;
    return t;
}

// ---------------------------------------------------------------------------
void Faults::failCall(long n, HRESULT hr) { callPlans_.push_back({n, {}, {}, hr, false}); }
// A plan with n 0 is matched by name in onCall, and an empty kind there matches any object kind.
// With repeat set, the plan fails every matching call, not only the first. failCall instead
// matches by position alone, and only once.
void Faults::failMember(std::string member, HRESULT hr, std::string kind, bool repeat) {
    callPlans_.push_back({0, std::move(member), std::move(kind), hr, repeat});
}
// Creation plans compare only the class name, so their kind is left empty.
void Faults::failCreation(std::string className, HRESULT hr, bool repeat) {
    creationPlans_.push_back({0, std::move(className), {}, hr, repeat});
}
// n is 1-based because onCreation increments its counter before comparing.
void Faults::failCreationAt(long n, HRESULT hr) { creationPlans_.push_back({n, {}, {}, hr, false}); }
// Zeroing the counters makes numbered plans count again from the next call or creation.
void Faults::reset() {
    callPlans_.clear();
    creationPlans_.clear();
    calls_ = creations_ = 0;
}

// The first plan that matches fires; a one-shot plan is dropped when it fires.
HRESULT Faults::onCall(std::string_view kind, std::string_view member) {
    // The counter rises before matching and also on calls that no plan fails. After a reset,
    // failCall(3, E_FAIL) therefore fails exactly the third call.
    ++calls_;
    for (auto it = callPlans_.begin(); it != callPlans_.end(); ++it) {
        // A non-zero n matches by position only. Otherwise the member name must be equal, and the
        // kind must be equal unless the plan's kind is empty. Plans are tried in insertion order.
        bool match = it->n ? it->n == calls_ : (it->name == member && (it->kind.empty() || it->kind == kind));
        if (!match) continue;
        HRESULT h = it->hr;
        // erase invalidates it, and the function returns on the next line without touching it
        // again.
        if (!it->repeat) callPlans_.erase(it);
        return h;
    }
    return S_OK;
}

HRESULT Faults::onCreation(std::string_view className) {
    ++creations_;
    for (auto it = creationPlans_.begin(); it != creationPlans_.end(); ++it) {
        bool match = it->n ? it->n == creations_ : it->name == className;
        if (!match) continue;
        HRESULT h = it->hr;
        if (!it->repeat) creationPlans_.erase(it);
        return h;
    }
    return S_OK;
}

Faults& faults() {
    static Faults f;
    return f;
}

// ---------------------------------------------------------------------------
std::string utf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which the
            // last branch writes as F0 9F 98 80.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Measures only the sequence at the start of text. It returns its length, or 0 when text is empty,
// the lead is invalid or the sequence is cut short.
std::size_t Utf8Length(std::string_view text) {
    if (text.empty()) return 0;
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // Leads C0, C1 and F5 to FF, and continuation bytes 80 to BF used as leads, fall to the else
    // branch and give 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrowed second-byte ranges reject overlong forms (E0 and F0), UTF-16 surrogates
        // (ED) and values above 0x10FFFF (F4).
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test comes first, so a cut-short sequence such as E2 82 (size 2 < 3) returns 0
    // without reading past the end.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    return length;
}

// Decodes one Utf8Length sequence at a time. A byte that starts no valid sequence becomes the
// single unit 0xDC00 plus that byte, so a stray FF gives DCFF and decoding never fails.
std::u16string u16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t length = Utf8Length(s.substr(i));
        const auto lead = static_cast<unsigned char>(s[i]);
        if (length == 0) {
            out += static_cast<char16_t>(0xDC00 + lead);
            ++i;
            continue;
        }
        // Indexed by sequence length; index 0 is never used because length 0 was handled above.
        static constexpr unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        char32_t c = lead & leadBits[length];
        // For example, C3 A9 gives (0xC3 & 0x1F) = 3, then (3 << 6) | 0x29 = 0xE9.
        for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += length;
        // For example, 0x1F600 - 0x10000 = 0xF600 splits into D800 + 0x3D = D83D and DC00 + 0x200
        // = DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

// Always "0x" and eight upper-case digits of the bits read as unsigned, so E_FAIL prints
// 0x80004005; the buffer holds those 10 characters and the terminator.
std::string hex(HRESULT h) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(h));
    return buf;
}

// VT_BYREF and VT_ARRAY become prefixes, and other flag bits are dropped. An unlisted base prints
// as its number, so VT_BYREF|VT_I4 gives "BYREF|I4" and VT_ARRAY|VT_DECIMAL gives "ARRAY|14".
std::string vtName(VARTYPE vt) {
    std::string prefix;
    if (vt & VT_BYREF) prefix += "BYREF|";
    if (vt & VT_ARRAY) prefix += "ARRAY|";
    const char* base = "?";
    switch (vt & VT_TYPEMASK) {
        case VT_EMPTY: base = "EMPTY"; break;
        case VT_NULL: base = "NULL"; break;
        case VT_I2: base = "I2"; break;
        case VT_I4: base = "I4"; break;
        case VT_R4: base = "R4"; break;
        case VT_R8: base = "R8"; break;
        case VT_CY: base = "CY"; break;
        case VT_DATE: base = "DATE"; break;
        case VT_BSTR: base = "BSTR"; break;
        case VT_DISPATCH: base = "DISPATCH"; break;
        case VT_ERROR: base = "ERROR"; break;
        case VT_BOOL: base = "BOOL"; break;
        case VT_VARIANT: base = "VARIANT"; break;
        case VT_UNKNOWN: base = "UNKNOWN"; break;
        case VT_I1: base = "I1"; break;
        case VT_UI1: base = "UI1"; break;
        case VT_UI2: base = "UI2"; break;
        case VT_UI4: base = "UI4"; break;
        case VT_I8: base = "I8"; break;
        case VT_UI8: base = "UI8"; break;
        case VT_INT: base = "INT"; break;
        case VT_UINT: base = "UINT"; break;
        default: return prefix + std::to_string(vt & VT_TYPEMASK);
    }
    return prefix + base;
}

namespace detail {
// A null BSTR prints as the bare word null, and any other, even of length 0, is quoted.
// SysStringLen keeps embedded nul characters.
std::string arg(BSTR s) {
    if (!s) return "null";
    return "\"" + utf8(std::u16string_view(s, SysStringLen(s))) + "\"";
}
std::string arg(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}
}  // namespace detail

// Arrays print only their type name, never their contents.
std::string render(const VARIANT& v) {
    if (v.vt & VT_ARRAY) return vtName(v.vt);
    if (v.vt & VT_BYREF) {
        // A null reference pointer prints, for example, as BYREF|I4:null and is not dereferenced.
        if (!v.byref) return vtName(v.vt) + ":null";
        // inner only borrows what v points at. BSTR and interface pointers are copied as raw
        // pointers, and inner is never cleared, so rendering neither frees nor releases anything.
        VARIANT inner;
        inner.vt = v.vt & ~VT_BYREF;
        switch (inner.vt) {
            case VT_I2: inner.iVal = *v.piVal; break;
            case VT_I4: inner.lVal = *v.plVal; break;
            case VT_R4: inner.fltVal = *v.pfltVal; break;
            case VT_R8: inner.dblVal = *v.pdblVal; break;
            case VT_BOOL: inner.boolVal = *v.pboolVal; break;
            case VT_UI1: inner.bVal = *v.pbVal; break;
            case VT_BSTR: inner.bstrVal = *v.pbstrVal; break;
            case VT_DISPATCH: inner.pdispVal = *v.ppdispVal; break;
            case VT_UNKNOWN: inner.punkVal = *v.ppunkVal; break;
            // For example, a reference to a VARIANT holding I4 7 gives BYREF|I4:7.
            case VT_VARIANT: return "BYREF|" + render(*v.pvarVal);
            default: return vtName(v.vt);
        }
        return "BYREF|" + render(inner);
    }
    switch (v.vt) {
        case VT_EMPTY: return "EMPTY";
        case VT_NULL: return "NULL";
        case VT_I2: return "I2:" + std::to_string(v.iVal);
        case VT_I4: return "I4:" + std::to_string(v.lVal);
        case VT_UI1: return "UI1:" + std::to_string(v.bVal);
        case VT_R4: return "R4:" + detail::arg(static_cast<double>(v.fltVal));
        case VT_R8: return "R8:" + detail::arg(v.dblVal);
        // Any non-zero VARIANT_BOOL prints as True.
        case VT_BOOL: return std::string("BOOL:") + (v.boolVal ? "True" : "False");
        case VT_BSTR: return "BSTR:" + detail::arg(v.bstrVal);
        case VT_ERROR: return "ERROR:" + hex(v.scode);
        case VT_DISPATCH: return "DISPATCH:" + describeObject(v.pdispVal);
        case VT_UNKNOWN: return "UNKNOWN:" + describeObject(v.punkVal);
        default: return vtName(v.vt);
    }
}

// ---------------------------------------------------------------------------
namespace {
// Ids start at 1 and rise by one with each ObjectBase constructed, so the kind#id names in trace
// lines stay distinct.
long nextObjectId() {
    static long next = 0;
    return ++next;
}
}  // namespace

ObjectBase::ObjectBase(std::string kind) : kind_(std::move(kind)), id_(nextObjectId()) {}

std::string ObjectBase::description() const { return kind_ + "#" + std::to_string(id_); }

// A pointer for which info yields nothing prints as the bare word object.
std::string describeObject(IUnknown* p) {
    if (!p) return "null";
    if (auto* o = info(p)) return o->description();
    return "object";
}

namespace detail {
// noexcept would turn an escaping exception into std::terminate, so every path ends in an HRESULT.
// args is a function so that arguments are rendered only while tracing is on.
HRESULT runCall(ObjectBase& obj, const char* member, const std::function<std::vector<std::string>()>& args,
                const std::function<HRESULT()>& body) noexcept {
    try {
        std::size_t entry = SIZE_MAX;
        // The entry starts as S_OK, and end() corrects it once the result is known.
        if (trace().enabled()) entry = trace().begin(Call{obj.description(), obj.kind(), member, args(), S_OK});
        // The fault check runs before the body. An injected failure skips the body, leaves the
        // object unchanged and is the result recorded.
        HRESULT result = faults().onCall(obj.kind(), member);
        if (SUCCEEDED(result)) {
            try {
                result = body();
            } catch (const ComError& e) {
                result = e.hr();
            } catch (const std::bad_alloc&) {
                result = E_OUTOFMEMORY;
            } catch (...) {
                result = E_FAIL;
            }
        }
        trace().end(entry, result);
        return result;
    } catch (...) {
        return E_OUTOFMEMORY;
    }
}
}  // namespace detail

}  // namespace rt
