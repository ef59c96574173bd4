/*
 * Implements the method-builtin calls of a method context by answering each one from the scripted
 * queues in the shared SessionState and recording each call as a DialogEntry in state_->dialog.
 * Most builtins run through builtin(). It counts steps against the script's limit, appends the
 * entry before the body runs, and then stores the body's text result or its failing HRESULT;
 * bodies find their own entry as the last one in the list. Send-type builtins take answers from
 * queues through nextAnswer, copy response and status bytes into variables and buffers, and may
 * set aborted depending on the context's no-device handling. Variables are read and written by
 * name through the session's item registry, and Dialog turns the recorded entries into readable
 * lines.
 */
#include "runtime/method_context.h"

#include "runtime/session.h"

#include <algorithm>

namespace rt {

// ---------------------------------------------------------------------------
// Dialog
// ---------------------------------------------------------------------------
std::string DialogEntry::text() const {
    // Produces "method: builtin(args) -> result". For example, method M calling IAssign with args
    // x and 3 and result True gives "M: IAssign(x, 3) -> True".
    std::string s = method + ": " + builtin + "(";
    if (builtin == "PublishLocals") {
        // PublishLocals entries list their locals as name:type pairs instead of arguments.
        for (std::size_t i = 0; i < locals.size(); ++i)
            s += (i ? ", " : "") + locals[i].first + ":" + locals[i].second;
    } else {
        for (std::size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + args[i];
    }
    s += ")";
    // An empty result drops the arrow, as for Delay or PutMessage.
    if (!result.empty()) s += " -> " + result;
    return s;
}

std::vector<std::string> Dialog::lines() const {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.text());
    return out;
}

std::vector<DialogEntry> Dialog::of(std::string_view builtin) const {
    std::vector<DialogEntry> out;
    // The matching entries are copied, so changing the returned vector leaves the dialog
    // untouched.
    for (const auto& e : entries)
        if (e.builtin == builtin) out.push_back(e);
    return out;
}

// ---------------------------------------------------------------------------
// MethodLocalBuffer
// ---------------------------------------------------------------------------
HRESULT MethodLocalBufferObject::put_Capacity(std::int32_t Capacity) {
    return call(
        "put_Capacity",
        [&]() -> HRESULT {
            // A negative capacity is rejected and the stored capacity keeps its previous value.
            if (Capacity < 0) return E_INVALIDARG;
            capacity = Capacity;
            return S_OK;
        },
        Capacity);
}

HRESULT MethodLocalBufferObject::put_Text(BSTR Text) {
    return call("put_Text", [&] { text = BStr::copy(Text).str(); }, Text);
}

HRESULT MethodLocalBufferObject::get_Text(BSTR* out) {
    return call("get_Text", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        *out = BStr(text).detach();
        return S_OK;
    });
}

HRESULT MethodLocalBufferObject::ByteAt(std::int32_t Index, std::uint8_t* out) {
    return call(
        "ByteAt",
        [&]() -> HRESULT {
            if (!out) return E_POINTER;
            // Negative indices fail, but an index past the end reads as 0 rather than failing.
            if (Index < 0) return DISP_E_BADINDEX;
            *out = static_cast<std::size_t>(Index) < text.size() ? static_cast<std::uint8_t>(text[Index] & 0xFF) : 0;
            return S_OK;
        },
        Index);
}

void MethodLocalBufferObject::setBytes(const std::vector<std::uint8_t>& bytes) {
    // Each byte becomes one element of text, so get_Text returns the bytes as characters.
    text.assign(bytes.begin(), bytes.end());
}

// ---------------------------------------------------------------------------
// MethodContext
// ---------------------------------------------------------------------------
MethodContextObject::MethodContextObject(std::shared_ptr<SessionState> state, std::u16string methodName,
                                         bool topLevel)
    : RuntimeObject("MethodContext"),
      method(std::move(methodName)),
      state_(std::move(state)),
      topLevel_(topLevel),
      serial_(++state_->contextsMade) {
    // serial_ reads state_ after it has been moved into, which relies on state_ being declared
    // before serial_. The first context made gets serial 1, and activeContexts counts the contexts
    // still alive, undone in the destructor.
    ++state_->activeContexts;
}

MethodContextObject::~MethodContextObject() { --state_->activeContexts; }

std::string MethodContextObject::description() const { return "MethodContext[" + utf8(method) + "]"; }

HRESULT MethodContextObject::QueryInterface(REFIID riid, void** ppv) {
    // When the script sets refuseExtension, the extension interface is hidden so the caller sees a
    // context without it; every other interface goes to the base class.
    if (riid == hart::MethodContextExtension::iid && state_->script.refuseExtension) {
        if (ppv) *ppv = nullptr;
        return E_NOINTERFACE;
    }
    return RuntimeObject::QueryInterface(riid, ppv);
}

template <class Body, class... Args>
HRESULT MethodContextObject::builtin(const char* name, Body&& body, const Args&... args) noexcept {
    return call(
        name,
        [&]() -> HRESULT {
            // Steps count per context. With maxSteps 10, the 11th builtin records the limit and
            // fails with E_ABORT before any entry is added.
            if (++steps > state_->script.maxSteps) {
                state_->dialog.stoppedAfterSteps = state_->script.maxSteps;
                return E_ABORT;
            }
            auto& entries = state_->dialog.entries;
            auto& entry = entries.emplace_back();
            entry.method = utf8(method);
            entry.builtin = name;
            entry.args = {detail::arg(args)...};
            entry.context = serial_;
            // The body is later matched to its entry by this index; a body that needs its own
            // entry uses entries.size() - 1, which is the same slot.
            const std::size_t at = entries.size() - 1;
            try {
                std::string result = body();
                // Writing through entries[at] instead of the earlier reference keeps working even
                // if the vector grows while the body runs.
                entries[at].result = std::move(result);
            } catch (const ComError& e) {
                // A failing body, such as a null out pointer turned into ComError by required,
                // leaves its HRESULT on the entry and is rethrown to call.
                entries[at].hresult = e.hr();
                throw;
            }
            // Only a top-level context stops on the script's step number. With abortAfterStep 3,
            // the third builtin still succeeds but marks aborted and flags its entry as a user
            // abort.
            if (topLevel_ && state_->script.abortAfterStep > 0 && steps == state_->script.abortAfterStep) {
                aborted = true;
                entries[at].userAbort = true;
            }
            return S_OK;
        },
        args...);
}

ComPtr<VariableItemObject> MethodContextObject::variable(BSTR name) const {
    auto handle = state_->items->find(BStr::copy(name).view(), hart::ItemKindVariable);
    // Lookup covers only items of the variable kind; an unknown name gives null.
    return handle ? ComPtr<VariableItemObject>(impl<VariableItemObject>(handle->item)) : nullptr;
}

Variant MethodContextObject::valueOf(BSTR name) const {
    auto v = variable(name);
    // An unknown variable reads as an empty Variant, which converted later treats as 0.
    return v ? v->value : Variant();
}

bool MethodContextObject::assign(BSTR name, const Variant& value) {
    auto v = variable(name);
    if (!v) return false;
    v->value = value;
    return true;
}

void MethodContextObject::bringIn(std::int32_t command) {
    auto found = state_->script.replyValues.find(command);
    if (found == state_->script.replyValues.end() || found->second.empty()) return;
    // Each answered send to a command consumes one map of name/value pairs from that command's
    // queue. Names that are not registered variables are skipped.
    for (const auto& [name, value] : found->second.front()) {
        auto handle = state_->items->find(name, hart::ItemKindVariable);
        if (handle) impl<VariableItemObject>(handle->item)->value = value;
    }
    found->second.pop_front();
}

void MethodContextObject::bringInStatus(const std::vector<std::uint8_t>& status) {
    static constexpr std::u16string_view items[] = {u"response_code", u"device_status"};
    // The first status byte goes to response_code and the second to device_status, both as I2. A
    // one-byte status only sets response_code.
    for (std::size_t i = 0; i < std::size(items) && i < status.size(); ++i) {
        auto handle = state_->items->find(items[i], hart::ItemKindVariable);
        if (handle) impl<VariableItemObject>(handle->item)->value = Variant::i2(status[i]);
    }
}

template <class Answer>
Answer MethodContextObject::nextAnswer(std::deque<Answer>& answers) const {
    Answer answer;
    for (int retries = 0;; ++retries) {
        // The last queued answer is never popped, so it repeats for every later call once the
        // others are used up.
        if (!answers.empty()) {
            answer = answers.front();
            if (answers.size() > 1) answers.pop_front();
        }
        // Under retry handling, an unanswered result is tried again up to NoDeviceRetries more
        // times, each retry taking the next queued answer. For example, queue [unanswered,
        // answered] returns the answered one on the second pass. An empty queue returns a default
        // Answer.
        if (answer.answered || noDeviceHandling_ != hart::HandlingRetry || retries == NoDeviceRetries) return answer;
    }
}

MethodScript::SendAnswer MethodContextObject::answer(std::int32_t command, std::size_t at) {
    std::deque<MethodScript::SendAnswer> none;  // the device answers 0, 0
    auto found = state_->script.sends.find(command);
    // Commands with no queued answers draw from an empty local queue, so every call to them gets
    // the default Answer.
    const auto answer = nextAnswer(found != state_->script.sends.end() ? found->second : none);
    if (!answer.answered) {
        unanswered(at);
        return answer;
    }
    auto& entry = state_->dialog.entries.at(at);
    entry.status = {answer.responseCode, answer.deviceStatus};
    // Status variables are set before the reply values, so a reply map that names response_code or
    // device_status overrides them.
    bringInStatus(entry.status);
    bringIn(command);
    return answer;
}

void MethodContextObject::unanswered(std::size_t at) {
    auto& entry = state_->dialog.entries.at(at);
    // Every missed answer is marked on the entry. Only when the handling is not Ignore does it
    // also count as no answer and abort the method.
    entry.unanswered = true;
    if (noDeviceHandling_ == hart::HandlingIgnore) return;
    entry.noAnswer = true;
    aborted = true;
}

namespace {
// What a send builtin returns for the device's answer.
std::int32_t sendResult(const MethodScript::SendAnswer& answer) {
    if (!answer.answered) return BuiltinNoDevice;
    // Any non-zero response code counts as an error, including codes a device may use for
    // warnings.
    return answer.responseCode == 0 ? BuiltinSuccess : BuiltinError;
}

std::string boolText(bool b) { return b ? "True" : "False"; }

// A variable's value as type vt; an empty value reads as 0.
Variant converted(const Variant& value, VARTYPE vt) {
    Variant out;
    if (value.vt == VT_EMPTY) {
        // An empty value is first made an I4 zero, so it converts to 0 or 0.0 in the requested
        // type. Failed conversions are passed to check.
        out = Variant::i4(0);
        check(VariantChangeType(&out, &out, 0, vt));
        return out;
    }
    check(VariantChangeType(&out, &value, 0, vt));
    return out;
}

template <class T>
T& required(T* out) {
    // Inside builtin this ComError is caught, recorded as the entry's HRESULT and rethrown.
    if (!out) throw ComError(E_POINTER);
    return *out;
}

MethodLocalBufferObject& buffer(hart::MethodLocalBuffer** b) {
    // A missing buffer fails with E_POINTER, and a buffer that is not a MethodLocalBufferObject
    // fails with E_INVALIDARG.
    if (!b || !*b) throw ComError(E_POINTER);
    auto* obj = impl<MethodLocalBufferObject>(*b);
    if (!obj) throw ComError(E_INVALIDARG);
    return *obj;
}
}  // namespace

HRESULT MethodContextObject::PublishLocals(ICollection** Locals) {
    return call(
        "PublishLocals",
        [&]() -> HRESULT {
            // PublishLocals bypasses builtin, so it neither counts a step nor can hit the step
            // limit.
            if (!Locals || !*Locals) return E_POINTER;
            DialogEntry entry;
            entry.method = utf8(method);
            entry.builtin = "PublishLocals";
            entry.context = serial_;
            std::int32_t count = 0;
            check((*Locals)->Count(&count));
            // The collection is read with 1-based indices from 1 to Count; each local is recorded
            // with its key and the VARIANT type name of its value.
            for (std::int32_t i = 1; i <= count; ++i) {
                BStr key;
                check((*Locals)->KeyAt(i, key.put()));
                Variant index = Variant::i4(i), item;
                check((*Locals)->Item(&index, item.put()));
                entry.locals.emplace_back(utf8(key.view()), vtName(item.vt));
            }
            // The entry is appended only after every local was read, so a failure part way through
            // leaves no entry.
            state_->dialog.entries.push_back(std::move(entry));
            return S_OK;
        },
        Locals);
}

HRESULT MethodContextObject::get_Aborted(VARIANT_BOOL* out) {
    return call("get_Aborted", [&] { required(out) = aborted ? VARIANT_TRUE : VARIANT_FALSE; });
}

HRESULT MethodContextObject::get_AbortMethods(hart::ItemRefList** out) {
    return call("get_AbortMethods", [&]() -> HRESULT {
        if (!out) return E_POINTER;
        auto list = make_com<ItemRefListObject>();
        // Each call builds a new list of method references, in the order the methods were added.
        for (const auto& name : abortMethods) list->list.entries.push_back(MakeRef(name, hart::ItemKindMethod));
        *out = list.detach();
        return S_OK;
    });
}

HRESULT MethodContextObject::Acknowledge(BSTR Text, VARIANT* Ids, std::int32_t* out) {
    return builtin(
        "Acknowledge",
        [&] {
            auto& answers = state_->script.acknowledgements;
            std::int32_t answer = 0;
            // Without a queued acknowledgement, the answer is 0.
            if (!answers.empty()) answer = answers.front(), answers.pop_front();
            required(out) = answer;
            return std::to_string(answer);
        },
        Text, Ids);
}

HRESULT MethodContextObject::Delay(std::int32_t Seconds, BSTR Text, VARIANT* Ids) {
    // Nothing waits here; the call is only recorded.
    return builtin("Delay", [&] { return std::string(); }, Seconds, Text, Ids);
}

HRESULT MethodContextObject::GetDevVarValue(BSTR Prompt, VARIANT* Ids, BSTR VariableName, std::int32_t* out) {
    return builtin(
        "GetDevVarValue",
        [&] {
            auto& values = state_->script.values;
            std::string entered;
            // A queued value is assigned to the variable and shown after the result, for example
            // "0 12.5". Without one the result is just "0" and the variable is left unchanged. An
            // unknown variable name still consumes the value.
            if (!values.empty()) {
                entered = " " + render(values.front());
                assign(VariableName, values.front());
                values.pop_front();
            }
            required(out) = 0;
            return "0" + entered;
        },
        Prompt, Ids, VariableName);
}

HRESULT MethodContextObject::PutMessage(BSTR Text, VARIANT* Ids) {
    return builtin("PutMessage", [&] { return std::string(); }, Text, Ids);
}

HRESULT MethodContextObject::SelectFromList(BSTR Prompt, VARIANT* Ids, BSTR Options, std::int32_t* out) {
    return builtin(
        "SelectFromList",
        [&] {
            auto& choices = state_->script.choices;
            // Without a queued choice the user would be left waiting: the run fails.
            if (choices.empty()) throw ComError(E_UNEXPECTED);
            required(out) = choices.front();
            choices.pop_front();
            return std::to_string(*out);
        },
        Prompt, Ids, Options);
}

HRESULT MethodContextObject::Send(std::int32_t Command, hart::MethodLocalBuffer** Status, std::int32_t* out) {
    return builtin(
        "Send",
        [&] {
            // The buffer is checked before any answer is taken, so a bad buffer leaves the
            // command's queue untouched.
            auto& status = buffer(Status);
            const auto given = answer(Command, state_->dialog.entries.size() - 1);
            const std::int32_t result = required(out) = sendResult(given);
            if (!given.answered) return std::to_string(result) + " [no answer]";
            // On a missed answer the Status buffer keeps its old contents. Otherwise it receives
            // exactly two bytes, and the result text reads as the result code followed by, for
            // example, "[0, 64]".
            status.setBytes({given.responseCode, given.deviceStatus});
            return std::to_string(result) + " [" + std::to_string(given.responseCode) + ", " +
                   std::to_string(given.deviceStatus) + "]";
        },
        Command, Status);
}

HRESULT MethodContextObject::SendCommand(std::int32_t Command, std::int32_t* out) {
    return builtin(
        "SendCommand",
        [&] { return std::to_string(required(out) = sendResult(answer(Command, state_->dialog.entries.size() - 1))); },
        Command);
}

HRESULT MethodContextObject::SendCommandTrans(std::int32_t Command, std::int32_t Transaction, std::int32_t* out) {
    return builtin(
        "SendCommandTrans",
        [&] { return std::to_string(required(out) = sendResult(answer(Command, state_->dialog.entries.size() - 1))); },
        Command, Transaction);
}

HRESULT MethodContextObject::GetMoreStatus(hart::MethodLocalBuffer** Status, hart::MethodLocalBuffer** Data,
                                           std::int32_t* out) {
    return builtin(
        "GetMoreStatus",
        [&] {
            auto& status = buffer(Status);
            auto& data = buffer(Data);
            // All GetMoreStatus calls share one moreStatus queue, whatever command came before,
            // and no reply values are brought in.
            const auto answer = nextAnswer(state_->script.moreStatus);
            const std::size_t at = state_->dialog.entries.size() - 1;
            if (!answer.answered) {
                unanswered(at);
                return std::to_string(required(out) = BuiltinNoDevice);
            }
            status.setBytes(answer.status);
            data.setBytes(answer.data);
            auto& entry = state_->dialog.entries.at(at);
            entry.status = answer.status;
            entry.data = answer.data;
            bringInStatus(answer.status);
            // Byte 0 of the status is the response code of command 48.
            const bool failed = !answer.status.empty() && answer.status.front() != 0;
            return std::to_string(required(out) = failed ? BuiltinError : BuiltinSuccess);
        },
        Status, Data);
}

HRESULT MethodContextObject::DisplayResponseStatus(std::int32_t Command, std::int16_t ResponseCode) {
    return builtin("DisplayResponseStatus", [&] { return std::string(); }, Command, ResponseCode);
}

HRESULT MethodContextObject::DisplayXmtrStatus(BSTR VariableName, std::int16_t Value) {
    return builtin("DisplayXmtrStatus", [&] { return std::string(); }, VariableName, Value);
}

HRESULT MethodContextObject::VarId(BSTR VariableName, std::int16_t* out) {
    return builtin(
        "VarId",
        [&] {
            const std::u16string name = BStr::copy(VariableName).str();
            std::int16_t id = 0;
            auto given = state_->script.varIds.find(name);
            if (given != state_->script.varIds.end()) {
                id = given->second;
            } else {
                // The variable's position among the registered variables, counted from 1.
                id = static_cast<std::int16_t>(state_->items->position(name, hart::ItemKindVariable));
            }
            required(out) = id;
            return std::to_string(id);
        },
        VariableName);
}

HRESULT MethodContextObject::ProcessAbort() {
    return builtin("ProcessAbort", [&] {
        // Only the flag is set; the method is not stopped here.
        aborted = true;
        return std::string();
    });
}

HRESULT MethodContextObject::GetDictionaryString(BSTR Text, BSTR* out) {
    return builtin(
        "GetDictionaryString",
        [&] {
            // The English text: everything before the first language segment.
            const BStr copy = BStr::copy(Text);
            const auto text = copy.view();
            // find returns npos when there is no '|', and min then keeps the whole text. For
            // example, "Pressure|de Druck" gives "Pressure".
            const auto english = text.substr(0, std::min(text.find(u'|'), text.size()));
            BStr result(english);
            required(out) = result.detach();
            return detail::arg(*out);
        },
        Text);
}

HRESULT MethodContextObject::AddAbortMethod(BSTR MethodName, VARIANT_BOOL* out) {
    return builtin(
        "AddAbortMethod",
        [&] {
            // Duplicates are kept, and adding always reports True.
            abortMethods.push_back(BStr::copy(MethodName).str());
            required(out) = VARIANT_TRUE;
            return boolText(true);
        },
        MethodName);
}

HRESULT MethodContextObject::RemoveAbortMethod(BSTR MethodName, VARIANT_BOOL* out) {
    return builtin(
        "RemoveAbortMethod",
        [&] {
            // Only the first matching name is removed, so a method added twice needs two removals.
            auto it = std::find(abortMethods.begin(), abortMethods.end(), BStr::copy(MethodName).str());
            const bool found = it != abortMethods.end();
            if (found) abortMethods.erase(it);
            required(out) = found ? VARIANT_TRUE : VARIANT_FALSE;
            return boolText(found);
        },
        MethodName);
}

HRESULT MethodContextObject::AssignFloat(BSTR VariableName, float Value, VARIANT_BOOL* out) {
    return builtin(
        "AssignFloat",
        [&] {
            // An unknown variable gives False and changes nothing.
            const bool done = assign(VariableName, Variant::r4(Value));
            required(out) = done ? VARIANT_TRUE : VARIANT_FALSE;
            return boolText(done);
        },
        VariableName, Value);
}

HRESULT MethodContextObject::FAssign(BSTR VariableName, float Value, VARIANT_BOOL* out) {
    return builtin(
        "FAssign",
        [&] {
            const bool done = assign(VariableName, Variant::r4(Value));
            required(out) = done ? VARIANT_TRUE : VARIANT_FALSE;
            return boolText(done);
        },
        VariableName, Value);
}

HRESULT MethodContextObject::IAssign(BSTR VariableName, std::int16_t Value, VARIANT_BOOL* out) {
    return builtin(
        "IAssign",
        [&] {
            const bool done = assign(VariableName, Variant::i2(Value));
            required(out) = done ? VARIANT_TRUE : VARIANT_FALSE;
            return boolText(done);
        },
        VariableName, Value);
}

HRESULT MethodContextObject::VAssign(BSTR DestName, BSTR SourceName, VARIANT_BOOL* out) {
    return builtin(
        "VAssign",
        [&] {
            // The source is checked first so that an unknown source does not copy an empty value
            // into the destination.
            const bool done = variable(SourceName) && assign(DestName, valueOf(SourceName));
            required(out) = done ? VARIANT_TRUE : VARIANT_FALSE;
            return boolText(done);
        },
        DestName, SourceName);
}

HRESULT MethodContextObject::FloatValue(BSTR VariableName, double* out) {
    return builtin(
        "FloatValue",
        [&] {
            // An unknown or unassigned variable reads as 0.0 through converted.
            required(out) = converted(valueOf(VariableName), VT_R8).dblVal;
            return detail::arg(*out);
        },
        VariableName);
}

HRESULT MethodContextObject::FVarValue(BSTR VariableName, double* out) {
    return builtin(
        "FVarValue",
        [&] {
            required(out) = converted(valueOf(VariableName), VT_R8).dblVal;
            return detail::arg(*out);
        },
        VariableName);
}

HRESULT MethodContextObject::IntValue(BSTR VariableName, std::int16_t* out) {
    return builtin(
        "IntValue",
        [&] {
            // A value outside the I2 range makes the conversion fail through check, and the
            // failure is recorded on the entry.
            required(out) = converted(valueOf(VariableName), VT_I2).iVal;
            return std::to_string(*out);
        },
        VariableName);
}

HRESULT MethodContextObject::IVarValue(BSTR VariableName, std::int16_t* out) {
    return builtin(
        "IVarValue",
        [&] {
            required(out) = converted(valueOf(VariableName), VT_I2).iVal;
            return std::to_string(*out);
        },
        VariableName);
}

HRESULT MethodContextObject::SaveValues(std::int32_t* out) {
    // Nothing is saved; the call always reports 0.
    return builtin("SaveValues", [&] { return std::to_string(required(out) = 0); });
}

HRESULT MethodContextObject::SetDeviceStatusHandling(std::uint8_t Mask, std::int32_t Action) {
    // Byte{Mask} only changes how the mask is written in the recorded arguments; the handling
    // itself is not stored.
    return builtin("SetDeviceStatusHandling", [&] { return std::string(); }, Byte{Mask}, Action);
}

HRESULT MethodContextObject::SetResponseCodesHandling(std::int32_t Action) {
    return builtin("SetResponseCodesHandling", [&] { return std::string(); }, Action);
}

HRESULT MethodContextObject::SetXmtrDeviceStatusHandling(std::uint8_t Mask, std::int32_t Action) {
    return builtin("SetXmtrDeviceStatusHandling", [&] { return std::string(); }, Byte{Mask}, Action);
}

HRESULT MethodContextObject::SetXmtrResponseCodesHandling(std::int32_t Action) {
    return builtin("SetXmtrResponseCodesHandling", [&] { return std::string(); }, Action);
}

HRESULT MethodContextObject::SetNoDeviceHandling(std::int32_t Action) {
    return builtin(
        "SetNoDeviceHandling",
        [&] {
            // Stored per context, this setting governs retries in nextAnswer and whether
            // unanswered aborts; values other than Retry and Ignore make a missed answer abort
            // without retrying.
            noDeviceHandling_ = Action;
            return std::string();
        },
        Action);
}

}  // namespace rt
