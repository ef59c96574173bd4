// The runtime's bookkeeping of what is done to its objects: live-object counting, the
// ordered call trace, failure injection, and the base every runtime object is built on.
#pragma once

#include "platform/com.h"

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace rt {

// Counts the runtime's live objects (the Module of every runtime ComObject).
struct Module {
    static std::atomic<long>& objects();
};
// All runtime objects alive in the process.
long LiveObjects();

// ---------------------------------------------------------------------------
// The call trace
// ---------------------------------------------------------------------------
// One interface call on a runtime object, as it was made.
struct Call {
    std::string object;             // "VariableItem[device_id]", "VariableType#12"
    std::string kind;               // the runtime class: "VariableItem"
    std::string member;             // as COM names it: "put_Label"
    std::vector<std::string> args;  // rendered: "\"text\"", "I2:1", "True", "ItemRef[x:0]"
    HRESULT result = S_OK;
    // "VariableItem[device_id].put_Label(\"Device ID\")", with " -> 0x80004005" on failure.
    std::string text() const;
};

class Trace {
public:
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> lines() const;
    // The calls of one member (any member when empty), optionally only on objects of one
    // runtime class, in order.
    std::vector<Call> of(std::string_view member, std::string_view kind = {}) const;
    std::size_t count(std::string_view member, std::string_view kind = {}) const;
    void clear() { calls_.clear(); }
    void enable(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }

    // Used by the runtime objects: opens an entry, later completed with its result.
    std::size_t begin(Call call);
    void end(std::size_t entry, HRESULT result);

private:
    std::vector<Call> calls_;
    bool enabled_ = true;
};
Trace& trace();

// ---------------------------------------------------------------------------
// Failure injection
// ---------------------------------------------------------------------------
// Plans failures of calls and creations. Calls and creations are counted from the last
// reset(); each plan fires once unless `repeat` is set.
class Faults {
public:
    // The n-th call (1-based) fails with `hr`.
    void failCall(long n, HRESULT hr);
    // The first call of `member` (on objects of runtime class `kind`, when given) fails.
    void failMember(std::string member, HRESULT hr, std::string kind = {}, bool repeat = false);
    // Creation through the class registry of runtime class `className` fails.
    void failCreation(std::string className, HRESULT hr, bool repeat = false);
    // The n-th creation (1-based) through the class registry fails.
    void failCreationAt(long n, HRESULT hr);
    // Drops every plan and restarts both counts.
    void reset();

    long calls() const { return calls_; }
    long creations() const { return creations_; }

    // Used by the runtime: counts one call or creation and answers its planned failure.
    HRESULT onCall(std::string_view kind, std::string_view member);
    HRESULT onCreation(std::string_view className);

private:
    struct Plan {
        long n = 0;  // 0: match by name instead
        std::string name, kind;
        HRESULT hr = E_FAIL;
        bool repeat = false;
    };
    std::vector<Plan> callPlans_, creationPlans_;
    long calls_ = 0, creations_ = 0;
};
Faults& faults();

// ---------------------------------------------------------------------------
// Text helpers
// ---------------------------------------------------------------------------
std::string utf8(std::u16string_view s);
// The UTF-16 of a UTF-8 text. Each byte that is not part of valid UTF-8 (a stray
// continuation byte, an overlong form, an encoded surrogate, a cut sequence) becomes the
// lone surrogate U+DC00 + byte, which no valid UTF-8 decodes to: a name given in invalid
// UTF-8 never matches a name given in valid UTF-8.
std::u16string u16(std::string_view utf8);
// The length of the valid UTF-8 sequence that `text` begins with; 0 when it begins with
// none (as above).
std::size_t Utf8Length(std::string_view text);
std::string hex(HRESULT h);  // "0x80004005"
std::string vtName(VARTYPE vt);  // "I2", "BSTR", "BYREF|I4", "ARRAY|I4"
std::string render(const VARIANT& v);  // "I2:1", "BSTR:\"x\"", "BOOL:True", "EMPTY"

// ---------------------------------------------------------------------------
// ObjectBase: identity and call recording of one runtime object
// ---------------------------------------------------------------------------
class ObjectBase {
public:
    explicit ObjectBase(std::string kind);
    virtual ~ObjectBase() = default;
    const std::string& kind() const { return kind_; }
    long id() const { return id_; }
    // "VariableType#12"; item objects name their item: "VariableItem[device_id]".
    virtual std::string description() const;

protected:
    // Runs one interface call: counts it, records it with its rendered arguments, fails it
    // when planned, and otherwise runs `body` (which returns HRESULT or nothing). No
    // exception leaves.
    template <class Body, class... Args>
    HRESULT call(const char* member, Body&& body, const Args&... args) noexcept;

private:
    std::string kind_;
    long id_;
};

// The runtime object behind an interface pointer; null for foreign objects.
inline ObjectBase* info(IUnknown* p) { return p ? dynamic_cast<ObjectBase*>(p) : nullptr; }
// The runtime class behind an interface pointer, e.g. impl<VariableItemObject>(ptr).
template <class T, class I>
T* impl(I* p) {
    return p ? dynamic_cast<T*>(p) : nullptr;
}
template <class T, class I>
T* impl(const ComPtr<I>& p) {
    return impl<T>(p.get());
}
// How the trace names an object: its description, "null", or "object" when foreign.
std::string describeObject(IUnknown* p);

// A runtime class: reference counting from ComObject, identity and tracing from ObjectBase.
template <class... Ifaces>
class RuntimeObject : public ComObject<Module, Ifaces...>, public ObjectBase {
public:
    explicit RuntimeObject(std::string kind) : ObjectBase(std::move(kind)) {}
};

// ---------------------------------------------------------------------------
// Rendering of call arguments
// ---------------------------------------------------------------------------
// A VARIANT_BOOL argument (the type is a 16-bit integer, so it is marked at the call).
struct Bool {
    VARIANT_BOOL v;
};
// An 8-bit unsigned argument.
struct Byte {
    std::uint8_t v;
};

namespace detail {
std::string arg(BSTR s);
inline std::string arg(BSTR* s) { return s ? arg(*s) : "null"; }
inline std::string arg(std::int32_t v) { return std::to_string(v); }
inline std::string arg(const std::int32_t* v) { return v ? std::to_string(*v) : "null"; }
inline std::string arg(std::int16_t v) { return std::to_string(v); }
inline std::string arg(const std::int16_t* v) { return v ? std::to_string(*v) : "null"; }
inline std::string arg(Bool b) { return b.v ? "True" : "False"; }
inline std::string arg(Byte b) { return std::to_string(b.v); }
std::string arg(double v);
inline std::string arg(float v) { return arg(static_cast<double>(v)); }
inline std::string arg(const VARIANT& v) { return render(v); }
inline std::string arg(const VARIANT* v) { return v ? render(*v) : "null"; }
inline std::string arg(VARIANT* v) { return arg(static_cast<const VARIANT*>(v)); }
template <class T>
    requires std::is_base_of_v<IUnknown, T>
std::string arg(T* p) {
    return describeObject(p);
}
template <class T>
    requires std::is_base_of_v<IUnknown, T>
std::string arg(T** p) {
    return p ? describeObject(*p) : "null";
}

HRESULT runCall(ObjectBase& obj, const char* member, const std::function<std::vector<std::string>()>& args,
                const std::function<HRESULT()>& body) noexcept;
}  // namespace detail

template <class Body, class... Args>
HRESULT ObjectBase::call(const char* member, Body&& body, const Args&... args) noexcept {
    return detail::runCall(
        *this, member, [&] { return std::vector<std::string>{detail::arg(args)...}; },
        [&]() -> HRESULT {
            if constexpr (std::is_same_v<std::invoke_result_t<Body>, HRESULT>) {
                return body();
            } else {
                body();
                return S_OK;
            }
        });
}

}  // namespace rt
