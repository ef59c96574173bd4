// The frame every DD method body runs in: its locals, its method context, the builtins
// as the bodies call them, the publication of the locals before each builtin that shows
// a text of the method, the abort check after each builtin that interacts, the abort run,
// and the resolution of DD references inside a body.
//
// A body reads like its DD method, one statement per DD statement:
//
//     MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
//     auto& disp_string1 = m.localBuffer(u"disp_string1", 60);
//     auto& slen1 = m.localInt(u"slen1");
//     m.run([&] {
//         slen1 = 60;
//         m.fromDictionary(disp_string1, u"NOTE-Loop may be ...|fr|...");
//         m.acknowledge(disp_string1);
//     });
//
// A builtin that finds the method aborted (and the body not running as an abort method)
// runs the queued abort methods and then leaves the statements given to run(). A send or
// additional-status read that the device did not answer leaves them too, also in an
// abort method (which runs no abort methods of its own): no body goes on past a silence
// it could only read as an earlier answer. A failing runtime call throws ComError, which
// ends the body and passes out unchanged.
#pragma once

#include "core/item_function.h"
#include "core/member_reference.h"
#include "core/reference_error.h"
#include "core/variable_scheme.h"
#include "platform/collection.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace dm {

// The variable name a body uses, from then on in its statement, when a reference failed.
inline constexpr std::u16string_view NothingName = u"!Nothing!";

// What a send builtin returns; a device that did not answer has the runtime report the
// method as aborted too.
using hart::BuiltinNoDevice;
using hart::BuiltinSuccess;

// An array index given by a variable: its DD name and the builtin that reads its value.
struct IndexVariable {
    enum Read { IVarValue, IntValue };
    std::u16string_view name;
    Read read = IVarValue;
};

// A character-array local: a MethodLocalBuffer of the runtime.
class LocalBuffer {
public:
    // The byte at `index` (the response code is byte 0 of `status`), read anew each call.
    std::uint8_t byteAt(std::int32_t index) const;
    hart::MethodLocalBuffer** addr() { return buffer_.addr(); }

private:
    friend class MethodFrame;
    ComPtr<hart::MethodLocalBuffer> buffer_;
};

// A `var_id` local: a one-dimensional array of 32-bit integers, lower bound 0, all 0.
class VarIdArray {
public:
    explicit VarIdArray(std::uint32_t length);
    ~VarIdArray();
    VarIdArray(const VarIdArray&) = delete;
    VarIdArray& operator=(const VarIdArray&) = delete;

    std::int32_t get(std::int32_t index) const;
    void set(std::int32_t index, std::int32_t value);
    SAFEARRAY** addr() { return &array_; }

private:
    SAFEARRAY* array_ = nullptr;
};

// The Ids argument of the builtins that show a text: the integer 0 (no ids) unless the
// statement passes the method's var_id array.
struct Ids {
    Ids() = default;
    Ids(VarIdArray& ids) : array(&ids) {}
    VarIdArray* array = nullptr;
};

// A text argument: a display buffer (read back right before the builtin, after the
// publication) or a literal passed directly.
struct Text {
    Text(LocalBuffer& buffer) : buffer(&buffer) {}
    Text(std::u16string_view literal) : literal(literal) {}
    Text(const char16_t* literal) : literal(literal) {}
    LocalBuffer* buffer = nullptr;
    std::u16string_view literal;
};

// DD conditions evaluate every operand, in order, before they decide (no short-circuit).
// The operands of a braced list are evaluated left to right.
bool all(std::initializer_list<bool> operands);
bool any(std::initializer_list<bool> operands);

// Method attributes, set in this order: MethodItem.Label, then MethodItem.Help where the
// method has one.
void putMethodLabel(const MethodItemPtr& Obj, std::u16string_view label);
void putMethodHelp(const MethodItemPtr& Obj, std::u16string_view help);
// MethodItem.Validity of a method offered only under a condition on current values: set
// True first, then to the truth of the condition (a lookup that fails ends the call).
void putMethodValidity(const KernelPtr& Kernel, const MethodItemPtr& Obj, const Condition& condition);

class MethodFrame {
public:
    MethodFrame(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name, ItemHandlePtr& Obj,
                VARIANT_BOOL& InAbort);
    ~MethodFrame();
    MethodFrame(const MethodFrame&) = delete;
    MethodFrame& operator=(const MethodFrame&) = delete;

    // Locals, declared in the DD declaration order, which is the order of every
    // publication. A character array is created and given its capacity at once.
    LocalBuffer& localBuffer(std::u16string_view name, std::int32_t capacity);
    std::int32_t& localInt(std::u16string_view name);
    std::uint8_t& localByte(std::u16string_view name);
    float& localFloat(std::u16string_view name);
    VarIdArray& localIdArray(std::u16string_view name, std::uint32_t length);

    // Obtains the method context (as MethodContext and MethodContextExtension), then runs
    // the body's statements; an abort found by an AbortCheck ends them after AbortRun.
    template <class Statements>
    void run(Statements&& statements) {
        enter();
        try {
            statements();
        } catch (const AbortReturn&) {
        }
    }

    // True when the body runs as an abort method (any non-zero InAbort), read anew.
    bool inAbort() const { return InAbort_ != 0; }

    // A step the body takes when an abort check or an unanswered send ends it, right
    // before AbortRun (or, in an abort method, right before it returns): it puts back what
    // the body changed on the device for the run. It runs at most once; the builtins it
    // calls are not abort-checked and an unanswered send of its own does not end it, since
    // the body is already on its way out. An empty step (the default) takes none.
    void beforeAbortRun(std::function<void()> step) { beforeAbortRun_ = std::move(step); }

    // --- Display buffers
    // MethodContext.GetDictionaryString(text), stored into the buffer.
    void fromDictionary(LocalBuffer& buffer, std::u16string_view text);
    // The text stored into the buffer unchanged (an option list without language segments).
    void store(LocalBuffer& buffer, std::u16string_view text);
    // MethodContext.GetDictionaryString alone.
    std::u16string getDictionaryString(std::u16string_view text);

    // --- Builtins that show a text of the method: publish, call, check
    std::int32_t acknowledge(Text text, Ids ids = {});
    void delay(std::int32_t seconds, Text text, Ids ids = {});
    std::int32_t getDevVarValue(Text prompt, Ids ids, std::u16string_view variableName);
    void putMessage(Text text, Ids ids = {});
    std::int32_t selectFromList(Text prompt, Ids ids, Text options);

    // --- Builtins that talk to the device or show its answers: call, check
    std::int32_t send(std::int32_t command, LocalBuffer& status);
    std::int32_t sendCommand(std::int32_t command);
    std::int32_t sendCommandTrans(std::int32_t command, std::int32_t transaction);
    std::int32_t getMoreStatus(LocalBuffer& status, LocalBuffer& data);
    void displayResponseStatus(std::int32_t command, std::int16_t responseCode);
    void displayXmtrStatus(std::u16string_view variableName, std::int16_t value);
    std::int16_t varId(std::u16string_view variableName);
    void processAbort();

    // --- Builtins without check
    void addAbortMethod(std::u16string_view methodName);
    void removeAbortMethod(std::u16string_view methodName);
    void assignFloat(std::u16string_view variableName, float value);
    void fAssign(std::u16string_view variableName, float value);
    void iAssign(std::u16string_view variableName, std::int16_t value);
    void vAssign(std::u16string_view destName, std::u16string_view sourceName);
    double floatValue(std::u16string_view variableName);
    double fVarValue(std::u16string_view variableName);
    std::int16_t intValue(std::u16string_view variableName);
    std::int16_t iVarValue(std::u16string_view variableName);
    std::int32_t saveValues();

    // --- Status-handling set-ups
    void setDeviceStatusHandling(std::uint8_t mask, hart::HandlingAction action);
    void setResponseCodesHandling(hart::HandlingAction action);
    void setXmtrDeviceStatusHandling(std::uint8_t mask, hart::HandlingAction action);
    void setXmtrResponseCodesHandling(hart::HandlingAction action);
    void setNoDeviceHandling(hart::HandlingAction action);

    // --- DD references array[index].MEMBER: the member variable's DD name, or NothingName
    // after a failed step (reported to the DiagnosticSink where the step is reported).
    std::u16string member(std::u16string_view array, std::int16_t index, std::u16string_view memberName,
                          const ReferenceSites& at);
    std::u16string member(std::u16string_view array, IndexVariable index, std::u16string_view memberName,
                          const ReferenceSites& at);

private:
    struct AbortReturn {};
    struct Local {
        std::u16string name;
        VARTYPE vt;  // the by-reference kind it is published as
        void* address;
    };

    void enter();
    hart::MethodContext* context() const;
    // Builds a new MethodLocals collection and passes it to MethodContext.PublishLocals.
    void publishLocals();
    // After each interacting builtin: an abort outside an abort run runs AbortRun and
    // leaves the body's statements.
    void abortCheck();
    // After a send builtin or additional-status read: the abort check, then the end of the
    // body when the device did not answer (BuiltinNoDevice). Returns the builtin's result.
    std::int32_t answerCheck(std::int32_t result);
    // Ends the body: the step before AbortRun, AbortRun unless the body runs as an abort
    // method, then out of the statements given to run().
    [[noreturn]] void leave();
    void abortRun();
    BStr read(const Text& text);
    std::u16string resolveMember(std::u16string_view array, const std::int16_t* constantIndex,
                                 const IndexVariable* indexVariable, std::u16string_view memberName,
                                 const ReferenceSites& at);

    const KernelPtr& Kernel_;
    const ComponentModelPtr& ComponentModel_;
    BSTR& Name_;
    ItemHandlePtr& Obj_;
    VARIANT_BOOL& InAbort_;

    std::vector<Local> locals_;
    std::deque<LocalBuffer> buffers_;
    std::deque<std::int32_t> ints_;
    std::deque<std::uint8_t> bytes_;
    std::deque<float> floats_;
    std::deque<VarIdArray> idArrays_;

    std::function<void()> beforeAbortRun_;
    bool leaving_ = false;  // the body is ending; its step before AbortRun runs

    ComPtr<hart::MethodContext> context_;
    ComPtr<hart::MethodContextExtension> extension_;
    ComPtr<ICollection> published_;
};

}  // namespace dm
