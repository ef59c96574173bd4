/*
 * Carries out the runtime side of a DD method body. MethodFrame holds the caller's Kernel,
 * ComponentModel, Name, Obj and InAbort by reference, records every local the body declares, and
 * forwards each builtin to the MethodContext found by enter(), which must therefore run before any
 * builtin. Builtins that show text publish the locals first and test the abort flag afterwards;
 * device exchanges also stop on a no-device answer; leave() runs the queued abort methods and
 * unwinds the body with AbortReturn. Free helpers put a method item's label, help and validity and
 * combine conditions.
 */
#include "core/method_frame.h"

#include "core/dispatch.h"
#include "core/runtime_calls.h"

#include <utility>

namespace dm {

// Every operand is evaluated when the list is built, so unlike && no evaluation is skipped; an
// empty list gives true.
bool all(std::initializer_list<bool> operands) {
    bool result = true;
    for (bool operand : operands) result = result && operand;
    return result;
}

// As with all(), every operand is already evaluated; an empty list gives false.
bool any(std::initializer_list<bool> operands) {
    bool result = false;
    for (bool operand : operands) result = result || operand;
    return result;
}

void putMethodLabel(const MethodItemPtr& Obj, std::u16string_view label) {
    BStr text(label);
    check(required(Obj)->put_Label(text.get()));
}

void putMethodHelp(const MethodItemPtr& Obj, std::u16string_view help) {
    BStr text(help);
    check(required(Obj)->put_Help(text.get()));
}

void putMethodValidity(const KernelPtr& Kernel, const MethodItemPtr& Obj, const Condition& condition) {
    // Validity goes True before the condition is evaluated, so if evaluate throws the method stays
    // valid; otherwise it ends as the condition's result.
    check(required(Obj)->put_Validity(VARIANT_TRUE));
    const bool valid = evaluate(Kernel, condition);
    check(Obj->put_Validity(valid ? VARIANT_TRUE : VARIANT_FALSE));
}

// ---------------------------------------------------------------------------
// Locals
// ---------------------------------------------------------------------------
std::uint8_t LocalBuffer::byteAt(std::int32_t index) const {
    std::uint8_t value = 0;
    check(required(buffer_)->ByteAt(index, &value));
    return value;
}

// A one-dimensional VT_I4 SAFEARRAY with lower bound 0 and `length` elements; a failed creation
// throws std::bad_alloc rather than leaving a null array.
VarIdArray::VarIdArray(std::uint32_t length) : array_(SafeArrayCreateVector(VT_I4, 0, length)) {
    if (!array_) throw std::bad_alloc();
}

// Destroying the SAFEARRAY ends the storage a published id-array local points at.
VarIdArray::~VarIdArray() { SafeArrayDestroy(array_); }

std::int32_t VarIdArray::get(std::int32_t index) const {
    std::int32_t value = 0;
    // SafeArrayGetElement takes the index by address; an index outside 0 to length-1 fails and
    // check throws.
    check(SafeArrayGetElement(array_, &index, &value));
    return value;
}

void VarIdArray::set(std::int32_t index, std::int32_t value) { check(SafeArrayPutElement(array_, &index, &value)); }

MethodFrame::MethodFrame(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                         ItemHandlePtr& Obj, VARIANT_BOOL& InAbort)
    : Kernel_(Kernel), ComponentModel_(ComponentModel), Name_(Name), Obj_(Obj), InAbort_(InAbort) {}

MethodFrame::~MethodFrame() = default;

// Published locals keep addresses into buffers_, ints_, bytes_, floats_ and idArrays_, so those
// addresses must stay valid as further locals are added.
LocalBuffer& MethodFrame::localBuffer(std::u16string_view name, std::int32_t capacity) {
    LocalBuffer& local = buffers_.emplace_back();
    local.buffer_ = create<hart::MethodLocalBuffer>(hart::CLSID_MethodLocalBuffer);
    check(local.buffer_->put_Capacity(capacity));
    // The buffer is published as the object it is (VT_BYREF | VT_DISPATCH).
    locals_.push_back({std::u16string(name), VT_BYREF | VT_DISPATCH, local.buffer_.addr()});
    return local;
}

std::int32_t& MethodFrame::localInt(std::u16string_view name) {
    // The local starts at 0 and is published by address (VT_BYREF | VT_I4), so the runtime reads
    // and writes the body's own variable, not a copy.
    std::int32_t& local = ints_.emplace_back(0);
    locals_.push_back({std::u16string(name), VT_BYREF | VT_I4, &local});
    return local;
}

std::uint8_t& MethodFrame::localByte(std::u16string_view name) {
    std::uint8_t& local = bytes_.emplace_back(0);
    locals_.push_back({std::u16string(name), VT_BYREF | VT_UI1, &local});
    return local;
}

float& MethodFrame::localFloat(std::u16string_view name) {
    float& local = floats_.emplace_back(0.0f);
    locals_.push_back({std::u16string(name), VT_BYREF | VT_R4, &local});
    return local;
}

VarIdArray& MethodFrame::localIdArray(std::u16string_view name, std::uint32_t length) {
    VarIdArray& local = idArrays_.emplace_back(length);
    // addr() gives the SAFEARRAY** that the VT_BYREF | VT_ARRAY form points at.
    locals_.push_back({std::u16string(name), VT_BYREF | VT_ARRAY | VT_I4, local.addr()});
    return local;
}

// ---------------------------------------------------------------------------
// Context, publication, abort
// ---------------------------------------------------------------------------
void MethodFrame::enter() {
    ComPtr<IDispatch> found;
    // The context is looked up by this body's item handle and name, both the caller's own objects,
    // passed by address.
    check(required(ComponentModel_)->GetMethodContext(Obj_.addr(), &Name_, found.put()));
    // The same object must also answer as MethodContextExtension; either interface missing throws
    // E_POINTER.
    context_ = required(as<hart::MethodContext>(required(found)));
    extension_ = required(as<hart::MethodContextExtension>(found));
}

// Every builtin goes through here, so a builtin called before enter() throws E_POINTER instead of
// calling through null.
hart::MethodContext* MethodFrame::context() const { return required(context_).get(); }

void MethodFrame::publishLocals() {
    ComPtr<ICollection> locals;
    // A new collection is built on every publication, so locals declared since the last builtin
    // are included, in declaration order.
    check(CreateCollection(locals.put()));
    for (const Local& local : locals_) {
        VARIANT item;
        VariantInit(&item);
        // The item only points at the local, and a by-reference VARIANT owns nothing, so it needs
        // no clearing.
        item.vt = local.vt;
        item.byref = local.address;
        Variant key = Variant::str(local.name);
        Variant none;
        check(required(locals)->Add(&item, &key, &none, &none));
    }
    // Keeping the collection in published_ holds a reference to it after this call returns.
    published_ = locals;
    check(context()->PublishLocals(published_.addr()));
}

void MethodFrame::abortCheck() {
    // Once leave() has begun, checks return at once, so a builtin used by the before-abort
    // callback cannot start a second leave().
    if (leaving_) return;
    VARIANT_BOOL aborted = VARIANT_FALSE;
    check(context()->get_Aborted(&aborted));
    // Example: Aborted True in a normal run leaves; when inAbort() is true the flag is ignored and
    // the body goes on.
    if (aborted != VARIANT_FALSE && !inAbort()) leave();
}

std::int32_t MethodFrame::answerCheck(std::int32_t result) {
    abortCheck();
    // The body judges an exchange by the bytes in its buffers, and a device that did not
    // answer wrote none: what they hold is an earlier answer's, or nothing. So the body
    // does not go on past the silence, also where the abort flag would not stop it (an
    // abort method, a run whose no-device handling is Ignore).
    if (result == BuiltinNoDevice && !leaving_) leave();
    return result;
}

void MethodFrame::leave() {
    leaving_ = true;
    // std::exchange clears the callback before calling it, so it runs at most once even if it
    // leads back here.
    if (beforeAbortRun_) std::exchange(beforeAbortRun_, nullptr)();
    // An abort method runs no abort methods of its own.
    if (!inAbort()) abortRun();
    // AbortReturn carries no data; it only unwinds the body's stack up to the frame that catches
    // it.
    throw AbortReturn{};
}

void MethodFrame::abortRun() {
    // First pass: each queued abort method runs to its end, in the context's order, as
    // an abort method of this body's item.
    ComPtr<hart::ItemRefList> queued;
    check(context()->get_AbortMethods(queued.put()));
    std::int32_t count = 0;
    check(required(queued)->get_Count(&count));
    for (std::int32_t i = 0; i < count; ++i) {
        ComPtr<hart::ItemRef> ref;
        check(queued->get_Item(i, ref.put()));
        ComPtr<hart::ItemCollection> items;
        // The item collection is fetched anew for each queued method.
        check(required(ComponentModel_)->get_Items(items.put()));
        ComPtr<hart::ItemHandle> handle;
        // A queued method with no handle in the model is still run by its name below.
        check(required(items)->Find(ref.addr(), handle.put()));
        if (handle) {
            ComPtr<IDispatch> view;
            check(handle->get_Method(view.put()));
            as<hart::MethodItem>(view);
        }
        BStr name;
        check(required(ref)->get_Name(name.put()));
        // Each abort method gets its own InAbort set True, so its abortCheck ignores the Aborted
        // flag and its own leave() runs no abort methods.
        VARIANT_BOOL inAbort = VARIANT_TRUE;
        // The abort method runs with this body's Obj_, as an abort method of the same item; a name
        // with no linked body runs nothing.
        DispatchMethodBody(Kernel_, ComponentModel_, *name.addr(), Obj_, inAbort);
    }
    // Second pass: the runtime is asked for each queued method once more.
    check(context()->get_AbortMethods(queued.put()));
    check(required(queued)->get_Count(&count));
    for (std::int32_t i = 0; i < count; ++i) {
        ComPtr<hart::ItemRef> ref;
        check(queued->get_Item(i, ref.put()));
        ComPtr<IDispatch> method;
        check(required(Kernel_)->GetMethod(ref.addr(), method.put()));
        as<hart::MethodItem>(method);
    }
}

// ---------------------------------------------------------------------------
// Display buffers and text arguments
// ---------------------------------------------------------------------------
std::u16string MethodFrame::getDictionaryString(std::u16string_view text) {
    BStr in(text), out;
    // The runtime turns a dictionary text into the string to show; it is copied into an owned
    // string before the BStr is freed.
    check(context()->GetDictionaryString(in.get(), out.put()));
    return out.str();
}

void MethodFrame::fromDictionary(LocalBuffer& buffer, std::u16string_view text) {
    // fromDictionary stores the dictionary form of the text, store the text as given; both put the
    // buffer's whole text.
    BStr shown(getDictionaryString(text));
    check(required(buffer.buffer_)->put_Text(shown.get()));
}

void MethodFrame::store(LocalBuffer& buffer, std::u16string_view text) {
    BStr stored(text);
    check(required(buffer.buffer_)->put_Text(stored.get()));
}

BStr MethodFrame::read(const Text& text) {
    // A literal needs no runtime call; a buffer text gives whatever the body last stored in that
    // buffer.
    if (!text.buffer) return BStr(text.literal);
    BStr out;
    check(required(text.buffer->buffer_)->get_Text(out.put()));
    return out;
}

namespace {
// The Ids argument: VT_I2 0, or the var_id array by reference.
Variant idsArgument(const Ids& ids) {
    // Without a var_id array the runtime receives VT_I2 0; with one, it receives the body's own
    // array by reference, so ids placed with set() reach it as they are.
    if (!ids.array) return Variant::i2(0);
    Variant v;
    v.vt = VT_BYREF | VT_ARRAY | VT_I4;
    v.pparray = ids.array->addr();
    return v;
}
}  // namespace

// ---------------------------------------------------------------------------
// Builtins that show a text of the method
// ---------------------------------------------------------------------------
std::int32_t MethodFrame::acknowledge(Text text, Ids ids) {
    // Locals are published before the text is read, so the runtime holds the current locals while
    // the dialog runs.
    publishLocals();
    BStr shown = read(text);
    Variant id = idsArgument(ids);
    std::int32_t result = 0;
    check(context()->Acknowledge(shown.get(), &id, &result));
    // The abort flag is tested after the dialog returns, so an abort raised during it leaves
    // before the result reaches the body.
    abortCheck();
    return result;
}

void MethodFrame::delay(std::int32_t seconds, Text text, Ids ids) {
    publishLocals();
    BStr shown = read(text);
    Variant id = idsArgument(ids);
    check(context()->Delay(seconds, shown.get(), &id));
    abortCheck();
}

std::int32_t MethodFrame::getDevVarValue(Text prompt, Ids ids, std::u16string_view variableName) {
    publishLocals();
    BStr shown = read(prompt);
    Variant id = idsArgument(ids);
    BStr name(variableName);
    std::int32_t result = 0;
    check(context()->GetDevVarValue(shown.get(), &id, name.get(), &result));
    abortCheck();
    return result;
}

void MethodFrame::putMessage(Text text, Ids ids) {
    publishLocals();
    BStr shown = read(text);
    Variant id = idsArgument(ids);
    check(context()->PutMessage(shown.get(), &id));
    abortCheck();
}

std::int32_t MethodFrame::selectFromList(Text prompt, Ids ids, Text options) {
    publishLocals();
    BStr shown = read(prompt);
    BStr list = read(options);
    Variant id = idsArgument(ids);
    std::int32_t choice = 0;
    check(context()->SelectFromList(shown.get(), &id, list.get(), &choice));
    abortCheck();
    return choice;
}

// ---------------------------------------------------------------------------
// Builtins that talk to the device or show its answers
// ---------------------------------------------------------------------------
std::int32_t MethodFrame::send(std::int32_t command, LocalBuffer& status) {
    std::int32_t result = 0;
    // Device exchanges publish no locals; the result goes through answerCheck, which may leave
    // instead of returning.
    check(context()->Send(command, status.addr(), &result));
    return answerCheck(result);
}

std::int32_t MethodFrame::sendCommand(std::int32_t command) {
    std::int32_t result = 0;
    // Same path as send: the runtime's result code is checked for abort and for no device before
    // the body sees it.
    check(context()->SendCommand(command, &result));
    return answerCheck(result);
}

std::int32_t MethodFrame::sendCommandTrans(std::int32_t command, std::int32_t transaction) {
    std::int32_t result = 0;
    check(context()->SendCommandTrans(command, transaction, &result));
    return answerCheck(result);
}

std::int32_t MethodFrame::getMoreStatus(LocalBuffer& status, LocalBuffer& data) {
    std::int32_t result = 0;
    // Both buffers are passed by the address of their runtime objects, so the runtime writes the
    // answer's status and data bytes into them.
    check(context()->GetMoreStatus(status.addr(), data.addr(), &result));
    return answerCheck(result);
}

void MethodFrame::displayResponseStatus(std::int32_t command, std::int16_t responseCode) {
    // Showing a response status is no exchange, so only the abort flag is tested, not
    // BuiltinNoDevice.
    check(context()->DisplayResponseStatus(command, responseCode));
    abortCheck();
}

void MethodFrame::displayXmtrStatus(std::u16string_view variableName, std::int16_t value) {
    BStr name(variableName);
    check(context()->DisplayXmtrStatus(name.get(), value));
    abortCheck();
}

std::int16_t MethodFrame::varId(std::u16string_view variableName) {
    BStr name(variableName);
    std::int16_t id = 0;
    // Unlike the value readers below, varId tests the abort flag after the runtime answers.
    check(context()->VarId(name.get(), &id));
    abortCheck();
    return id;
}

void MethodFrame::processAbort() {
    // ProcessAbort is followed by an abort check like the display builtins; whether it leaves
    // depends on the flag the runtime then reports.
    check(context()->ProcessAbort());
    abortCheck();
}

// ---------------------------------------------------------------------------
// Builtins without check
// ---------------------------------------------------------------------------
void MethodFrame::addAbortMethod(std::u16string_view methodName) {
    BStr name(methodName);
    VARIANT_BOOL done = VARIANT_FALSE;
    // Only the HRESULT is checked here and no abort check follows, so the body goes on after these
    // builtins even while an abort is pending.
    check(context()->AddAbortMethod(name.get(), &done));
}

void MethodFrame::removeAbortMethod(std::u16string_view methodName) {
    BStr name(methodName);
    VARIANT_BOOL done = VARIANT_FALSE;
    check(context()->RemoveAbortMethod(name.get(), &done));
}

void MethodFrame::assignFloat(std::u16string_view variableName, float value) {
    BStr name(variableName);
    VARIANT_BOOL done = VARIANT_FALSE;
    check(context()->AssignFloat(name.get(), value, &done));
}

void MethodFrame::fAssign(std::u16string_view variableName, float value) {
    BStr name(variableName);
    VARIANT_BOOL done = VARIANT_FALSE;
    check(context()->FAssign(name.get(), value, &done));
}

void MethodFrame::iAssign(std::u16string_view variableName, std::int16_t value) {
    BStr name(variableName);
    VARIANT_BOOL done = VARIANT_FALSE;
    check(context()->IAssign(name.get(), value, &done));
}

void MethodFrame::vAssign(std::u16string_view destName, std::u16string_view sourceName) {
    BStr dest(destName), source(sourceName);
    VARIANT_BOOL done = VARIANT_FALSE;
    check(context()->VAssign(dest.get(), source.get(), &done));
}

double MethodFrame::floatValue(std::u16string_view variableName) {
    BStr name(variableName);
    double value = 0;
    // Value readers make no abort check and publish no locals; a failing HRESULT is the only way
    // they stop the body.
    check(context()->FloatValue(name.get(), &value));
    return value;
}

double MethodFrame::fVarValue(std::u16string_view variableName) {
    BStr name(variableName);
    double value = 0;
    check(context()->FVarValue(name.get(), &value));
    return value;
}

std::int16_t MethodFrame::intValue(std::u16string_view variableName) {
    BStr name(variableName);
    std::int16_t value = 0;
    check(context()->IntValue(name.get(), &value));
    return value;
}

std::int16_t MethodFrame::iVarValue(std::u16string_view variableName) {
    BStr name(variableName);
    std::int16_t value = 0;
    check(context()->IVarValue(name.get(), &value));
    return value;
}

std::int32_t MethodFrame::saveValues() {
    std::int32_t result = 0;
    // The save result is returned to the body as the runtime gives it, without an abort or
    // no-device check.
    check(context()->SaveValues(&result));
    return result;
}

void MethodFrame::setDeviceStatusHandling(std::uint8_t mask, hart::HandlingAction action) {
    check(context()->SetDeviceStatusHandling(mask, action));
}

void MethodFrame::setResponseCodesHandling(hart::HandlingAction action) {
    check(context()->SetResponseCodesHandling(action));
}

void MethodFrame::setXmtrDeviceStatusHandling(std::uint8_t mask, hart::HandlingAction action) {
    check(context()->SetXmtrDeviceStatusHandling(mask, action));
}

void MethodFrame::setXmtrResponseCodesHandling(hart::HandlingAction action) {
    check(context()->SetXmtrResponseCodesHandling(action));
}

void MethodFrame::setNoDeviceHandling(hart::HandlingAction action) { check(context()->SetNoDeviceHandling(action)); }

// ---------------------------------------------------------------------------
// References inside a body
// ---------------------------------------------------------------------------
std::u16string MethodFrame::member(std::u16string_view array, std::int16_t index, std::u16string_view memberName,
                                   const ReferenceSites& at) {
    // The constant index is passed by address and the variable pointer as null; resolveMember
    // reads whichever one is set.
    return resolveMember(array, &index, nullptr, memberName, at);
}

std::u16string MethodFrame::member(std::u16string_view array, IndexVariable index, std::u16string_view memberName,
                                   const ReferenceSites& at) {
    return resolveMember(array, nullptr, &index, memberName, at);
}

// A missing array or element is silent; an element that is no collection, a missing
// member and a member that is no variable each report their one message. Every failure
// gives NothingName, and the statement goes on with it.
std::u16string MethodFrame::resolveMember(std::u16string_view array, const std::int16_t* constantIndex,
                                          const IndexVariable* indexVariable, std::u16string_view memberName,
                                          const ReferenceSites& at) {
    ArrayItemPtr found = findArray(Kernel_, array);
    if (!found) return std::u16string(NothingName);
    // Example: an IndexVariable whose read is IntValue is read with intValue(name); any other read
    // mode uses iVarValue(name). Neither makes an abort check.
    std::int16_t index = constantIndex ? *constantIndex
                         : indexVariable->read == IndexVariable::IntValue ? intValue(indexVariable->name)
                                                                          : iVarValue(indexVariable->name);
    // The element is looked up on the ArrayItem itself, not on a handle's array view as
    // lookUpElement does, and the index always goes as VT_I2.
    ItemHandlePtr element = arrayElement(Kernel_, DispatchPtr(found), Variant::i2(index));
    if (!element) return std::u16string(NothingName);
    // The element's kind is tested before its collection view is taken, so a non-collection
    // element reports MustBeCollections at at.element instead of failing later.
    if (referenceKind(required(handleReference(element))) != hart::ItemKindCollection) {
        reportReferenceError(ComponentModel_, at.element, ReferenceReason::MustBeCollections);
        return std::u16string(NothingName);
    }
    auto collection = as<hart::CollectionItem>(collectionView(element));
    ItemHandlePtr memberHandle = collectionMember(Kernel_, DispatchPtr(collection), memberName);
    if (!memberHandle) {
        reportReferenceError(ComponentModel_, at.member, ReferenceReason::Nothing);
        return std::u16string(NothingName);
    }
    ItemRefPtr ref = required(handleReference(memberHandle));
    // Example: a member that is a menu reports MustBeVariableMethod at at.member, and the
    // statement gets NothingName.
    if (referenceKind(ref) != hart::ItemKindVariable) {
        reportReferenceError(ComponentModel_, at.member, ReferenceReason::MustBeVariableMethod);
        return std::u16string(NothingName);
    }
    // On success the result is the name in the member's own runtime reference, not memberName.
    return referenceName(ref);
}

}  // namespace dm
