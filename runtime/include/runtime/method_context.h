// Running a method: the script that stands in for the user and the device, the log of
// the builtins a method called, a method's character-array local, and the per-run
// method context (MethodContext and MethodContextExtension on one object).
#pragma once

#include "platform/collection.h"
#include "runtime/model.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace rt {

// What the send builtins (Send, SendCommand, SendCommandTrans, GetMoreStatus) return, as
// a HART method context does: success when the device answered with response code 0.
//
// An answer writes its status bytes into the Status buffer (Send, GetMoreStatus) and
// brings in the reply's first two items, the variables response_code and device_status,
// before the command's other reply values. A device that does not answer writes nothing
// and brings in nothing: the builtin returns BuiltinNoDevice and, as a HART method
// runtime does by default with a communication failure, the context reports the method
// as aborted from then on (DialogEntry::noAnswer), as after a user's cancel. A body that
// is not running as an abort method so ends through its abort methods at the abort check
// after the send; an abort method, and a body run with InAbort set, ignores the aborted
// state, and whether it goes on is the body's to decide (the data model's bodies end at
// the silence all the same). This holds in every context, the contexts of abort methods
// included. Once the method has set its no-device handling
// (SetNoDeviceHandling) to HandlingRetry the runtime sends an unanswered command again,
// taking the device's next answer, up to NoDeviceRetries times before it gives up as
// above; HandlingIgnore returns BuiltinNoDevice without aborting.
using hart::BuiltinError;
using hart::BuiltinNoDevice;
using hart::BuiltinSuccess;
inline constexpr int NoDeviceRetries = 3;

// What the user and the device answer during method runs of one session.
struct MethodScript {
    // The device's answer to one send of a command: byte 0 and byte 1 of the status
    // buffer, or no answer at all (nothing is written and no values come in).
    struct SendAnswer {
        std::uint8_t responseCode = 0;
        std::uint8_t deviceStatus = 0;
        bool answered = true;
    };
    // The device's answer to GetMoreStatus (command 48).
    struct MoreStatusAnswer {
        std::vector<std::uint8_t> status;  // into the Status buffer
        std::vector<std::uint8_t> data;    // into the Data buffer
        bool answered = true;              // false: no answer, nothing is written
    };

    // Results of Acknowledge, in order; 0 when none is queued.
    std::deque<std::int32_t> acknowledgements;
    // 0-based indices chosen by SelectFromList, in order; the call fails with
    // E_UNEXPECTED when none is queued (the user would be left waiting).
    std::deque<std::int32_t> choices;
    // Values entered through GetDevVarValue, in order, assigned to the variable asked for;
    // when none is queued the variable keeps its value.
    std::deque<Variant> values;
    // Answers per HART command number, one per send of that command (Send, SendCommand or
    // SendCommandTrans) in order; the last one repeats; with none the device answers 0, 0.
    std::map<std::int32_t, std::deque<SendAnswer>> sends;
    // Values the device's replies bring in, per HART command: one set per send of that
    // command (Send, SendCommand or SendCommandTrans), in order, each assigning its
    // variables by name; once a command's sets are used up its sends change no variable.
    std::map<std::int32_t, std::deque<std::map<std::u16string, Variant>>> replyValues;
    // Answers of GetMoreStatus in order; the last one repeats; with none all bytes are 0.
    std::deque<MoreStatusAnswer> moreStatus;
    // Item ids for VarId by variable name; others get their registration position (1-based)
    // or 0 when not registered.
    std::map<std::u16string, std::int16_t> varIds;
    // The top-level method is aborted after its n-th builtin (0: never).
    int abortAfterStep = 0;
    // The context refuses MethodContextExtension.
    bool refuseExtension = false;
    // A run that makes more builtin calls than this fails with E_ABORT (guards loops that
    // wait for an answer the script does not give).
    int maxSteps = 10000;
};

// The builtins that method runs called, in order, over all contexts of a session.
struct DialogEntry {
    std::string method;              // the context's method name
    std::string builtin;             // "Acknowledge", "PublishLocals", ...
    std::vector<std::string> args;   // rendered like trace arguments
    std::string result;              // rendered result, "" when none
    // PublishLocals only: key and VARIANT type ("BYREF|I4") of each published local.
    std::vector<std::pair<std::string, std::string>> locals;
    HRESULT hresult = S_OK;          // the builtin's failure (then `result` is "")
    // The scripted user abort (MethodScript::abortAfterStep) took effect after this builtin.
    bool userAbort = false;
    // The send builtins and GetMoreStatus: the bytes the device's answer put into the
    // Status buffer (response code, device status...) and the Data buffer.
    std::vector<std::uint8_t> status, data;
    std::string text() const;  // "loop_test: Acknowledge(\"text\", I2:0) -> 0"
    // A send builtin or GetMoreStatus that the device did not answer: the context reports
    // the method as aborted from here on (a communication failure), as a user's cancel does.
    // Not set when the method's no-device handling is Ignore, nor when a retry under Retry
    // was answered (see BuiltinNoDevice).
    bool noAnswer = false;
    // A send builtin or GetMoreStatus that the device did not answer, under any no-device
    // handling (Ignore too).
    bool unanswered = false;
    // The method context that made the call, counted from 1 in the session: the calls of
    // one run of a method body share it.
    int context = 0;
    // Send, SendCommand, SendCommandTrans: whether the device answered (an answer always
    // brings its response code and device status).
    bool answered() const { return !status.empty(); }
};
struct Dialog {
    std::vector<DialogEntry> entries;
    // A run was stopped by MethodScript::maxSteps: its limit (0: not stopped).
    int stoppedAfterSteps = 0;
    std::vector<std::string> lines() const;
    // The entries of one builtin, in order.
    std::vector<DialogEntry> of(std::string_view builtin) const;
    void clear() {
        entries.clear();
        stoppedAfterSteps = 0;
    }
};

class MethodLocalBufferObject : public RuntimeObject<hart::MethodLocalBuffer> {
public:
    MethodLocalBufferObject() : RuntimeObject("MethodLocalBuffer") {}
    HRESULT put_Capacity(std::int32_t Capacity) override;
    HRESULT put_Text(BSTR Text) override;
    HRESULT get_Text(BSTR* out) override;
    HRESULT ByteAt(std::int32_t Index, std::uint8_t* out) override;

    std::optional<std::int32_t> capacity;
    std::u16string text;  // the whole text, also beyond the capacity
    // Sets the buffer to these bytes (one character per byte), as a device answer does.
    void setBytes(const std::vector<std::uint8_t>& bytes);
};

class MethodContextObject : public RuntimeObject<hart::MethodContext, hart::MethodContextExtension> {
public:
    MethodContextObject(std::shared_ptr<SessionState> state, std::u16string method, bool topLevel);
    ~MethodContextObject() override;
    std::string description() const override;  // "MethodContext[loop_test]"
    HRESULT QueryInterface(REFIID riid, void** ppv) override;

    HRESULT PublishLocals(ICollection** Locals) override;
    HRESULT get_Aborted(VARIANT_BOOL* out) override;
    HRESULT get_AbortMethods(hart::ItemRefList** out) override;
    HRESULT Acknowledge(BSTR Text, VARIANT* Ids, std::int32_t* out) override;
    HRESULT Delay(std::int32_t Seconds, BSTR Text, VARIANT* Ids) override;
    HRESULT GetDevVarValue(BSTR Prompt, VARIANT* Ids, BSTR VariableName, std::int32_t* out) override;
    HRESULT PutMessage(BSTR Text, VARIANT* Ids) override;
    HRESULT SelectFromList(BSTR Prompt, VARIANT* Ids, BSTR Options, std::int32_t* out) override;
    HRESULT Send(std::int32_t Command, hart::MethodLocalBuffer** Status, std::int32_t* out) override;
    HRESULT SendCommand(std::int32_t Command, std::int32_t* out) override;
    HRESULT SendCommandTrans(std::int32_t Command, std::int32_t Transaction, std::int32_t* out) override;
    HRESULT GetMoreStatus(hart::MethodLocalBuffer** Status, hart::MethodLocalBuffer** Data,
                          std::int32_t* out) override;
    HRESULT DisplayResponseStatus(std::int32_t Command, std::int16_t ResponseCode) override;
    HRESULT DisplayXmtrStatus(BSTR VariableName, std::int16_t Value) override;
    HRESULT VarId(BSTR VariableName, std::int16_t* out) override;
    HRESULT ProcessAbort() override;
    HRESULT GetDictionaryString(BSTR Text, BSTR* out) override;
    HRESULT AddAbortMethod(BSTR MethodName, VARIANT_BOOL* out) override;
    HRESULT RemoveAbortMethod(BSTR MethodName, VARIANT_BOOL* out) override;
    HRESULT AssignFloat(BSTR VariableName, float Value, VARIANT_BOOL* out) override;
    HRESULT FAssign(BSTR VariableName, float Value, VARIANT_BOOL* out) override;
    HRESULT IAssign(BSTR VariableName, std::int16_t Value, VARIANT_BOOL* out) override;
    HRESULT VAssign(BSTR DestName, BSTR SourceName, VARIANT_BOOL* out) override;
    HRESULT FloatValue(BSTR VariableName, double* out) override;
    HRESULT FVarValue(BSTR VariableName, double* out) override;
    HRESULT IntValue(BSTR VariableName, std::int16_t* out) override;
    HRESULT IVarValue(BSTR VariableName, std::int16_t* out) override;
    HRESULT SaveValues(std::int32_t* out) override;
    HRESULT SetDeviceStatusHandling(std::uint8_t Mask, std::int32_t Action) override;
    HRESULT SetResponseCodesHandling(std::int32_t Action) override;
    HRESULT SetXmtrDeviceStatusHandling(std::uint8_t Mask, std::int32_t Action) override;
    HRESULT SetXmtrResponseCodesHandling(std::int32_t Action) override;
    HRESULT SetNoDeviceHandling(std::int32_t Action) override;

    std::u16string method;
    bool aborted = false;
    std::vector<std::u16string> abortMethods;  // queued abort methods, in order
    int steps = 0;                             // builtins called so far

private:
    // Runs one builtin: traced like every call, logged in the dialog, counted as a step.
    template <class Body, class... Args>
    HRESULT builtin(const char* name, Body&& body, const Args&... args) noexcept;
    DialogEntry& log(const char* name, std::vector<std::string> args);
    void step();
    ComPtr<class VariableItemObject> variable(BSTR name) const;
    Variant valueOf(BSTR name) const;
    bool assign(BSTR name, const Variant& value);
    // Assigns the next set of replyValues queued for the command, if any.
    void bringIn(std::int32_t command);
    // Assigns response_code and device_status from the status bytes of an answer.
    void bringInStatus(const std::vector<std::uint8_t>& status);
    // The device's answer to one send builtin, from `answers` (the last one repeats),
    // retried while unanswered as the no-device handling says.
    template <class Answer>
    Answer nextAnswer(std::deque<Answer>& answers) const;
    // The device's answer to the command, with its values brought in when it answered;
    // records it on the dialog entry at `at`.
    MethodScript::SendAnswer answer(std::int32_t command, std::size_t at);
    // The device did not answer the builtin logged at `at`: marked on its entry, and a
    // communication failure unless the no-device handling is Ignore.
    void unanswered(std::size_t at);

    std::shared_ptr<SessionState> state_;
    bool topLevel_;
    int serial_;  // DialogEntry::context of this context's calls
    // The action set by SetNoDeviceHandling; none: the runtime's default, abort.
    std::optional<std::int32_t> noDeviceHandling_;
};

}  // namespace rt
