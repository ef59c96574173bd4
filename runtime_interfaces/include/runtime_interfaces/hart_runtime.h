// The generic HART DTM runtime as the data model sees it: the interfaces of its item
// model (KVXHartTypes), of its components (KVXHartComps) and of method execution, with
// their identifiers and the coded arguments the data model passes.
//
// Argument forms follow the runtime's type libraries: a value passed by reference is a
// pointer (`std::int32_t*`, `BSTR*`, `VARIANT*`, `IFoo**`), a value passed by value is a
// plain value (`std::int32_t`, `BSTR`, `VARIANT`, `IFoo*`). Objects that the runtime hands
// out "as an object that answers X" come back as IDispatch and are queried by the caller.
#pragma once

#include "platform/collection.h"
#include "platform/com.h"
#include "platform/picture.h"

#include <cstdint>

namespace hart {

// ---------------------------------------------------------------------------
// Coded arguments
// ---------------------------------------------------------------------------
enum ItemKind : std::int32_t {
    // These numbers are codes exchanged with the runtime, so unnamed gaps such as 5 and 7 stay
    // unused, and nothing may be renumbered.
    ItemKindVariable = 0,
    ItemKindCommand = 1,
    ItemKindMenu = 2,
    ItemKindEditDisplay = 3,
    ItemKindMethod = 4,
    ItemKindUnitRelation = 6,
    ItemKindReferenceArray = 8,
    ItemKindCollection = 9,
};

enum VariableTypeCode : std::int32_t {
    // Codes for VariableType::put_TypeCode; as with ItemKind, the gaps are part of the coding and
    // must be kept.
    TypeFloat = 0,
    TypeUnsigned = 3,
    TypeEnumerated = 4,
    TypeBitEnumerated = 5,
    TypeIndex = 6,
    TypeAscii = 7,
    TypePackedAscii = 8,
    TypePassword = 9,
    TypeDate = 11,
    TypeTimeValue = 15,
};

enum VariableClass : std::int32_t {
    // These codes serve as the Index of ClassFlags::put_Flag, so each class is switched on or off
    // on its own.
    ClassContained = 2,
    ClassAnalogOutput = 4,
    ClassHart = 7,
    ClassDevice = 8,
    ClassDynamic = 9,
    ClassDiagnostic = 10,
    ClassLocal = 12,
};
// One past ClassLocal 12, the highest class code; ClassFlagsObject::put_Flag passes it to putFlag.
constexpr std::int32_t ClassFlagCount = 13;

// Index codes for VariableItem::put_Handling, whose implementation passes 2 to putFlag.
enum HandlingFlag : std::int32_t { HandlingWrite = 0, HandlingRead = 1 };

enum StatusClass : std::int32_t {
    // Index codes for StatusClassSet::put_Flag; the codes in the gaps have no names here.
    StatusHardware = 0,
    StatusSoftware = 1,
    StatusProcess = 2,
    StatusMode = 3,
    StatusData = 4,
    StatusMisc = 5,
    StatusCorrectable = 9,
    StatusMore = 13,
    StatusIgnoreInTemporaryMaster = 15,
};

// OutputClassKind goes by value to OutputClass::put_Kind, and OutputClassFlag is the Index of
// OutputClass::put_Flag.
enum OutputClassKind : std::int32_t { OutputDynamicVariable = 0, OutputAnalogOutput = 2 };
enum OutputClassFlag : std::int32_t { OutputManual = 0, OutputBad = 1 };
// Index codes for MenuEntry::put_Qualifier.
enum MenuQualifier : std::int32_t { QualifierDisplayValue = 0, QualifierReadOnly = 1 };
// The value for CommandItem::put_Operation.
enum CommandOperation : std::int32_t { OperationRead = 0, OperationWrite = 1, OperationCommand = 2 };
// The code DataItem::put_Kind takes through a pointer.
enum DataItemKind : std::int32_t { DataItemConstant = 0, DataItemReference = 1 };
enum ResponseCodeType : std::int32_t {
    // Values for ResponseCode::put_Type; by their names, 1 and 2 are warnings and 3 to 6 are
    // errors.
    ResponseSuccess = 0,
    ResponseDataEntryWarning = 1,
    ResponseMiscWarning = 2,
    ResponseDataEntryError = 3,
    ResponseModeError = 4,
    ResponseProcessError = 5,
    ResponseMiscError = 6,
};
// Action codes whose names match the Set...Handling builtins of MethodContext; code 1 has no name
// here.
enum HandlingAction : std::int32_t { HandlingIgnore = 0, HandlingRetry = 2 };
// What the send builtins of a method context (Send, SendCommand, SendCommandTrans,
// GetMoreStatus) return.
inline constexpr std::int32_t BuiltinSuccess = 0;    // the device answered with response code 0
inline constexpr std::int32_t BuiltinError = -1;     // the device answered with an error code
inline constexpr std::int32_t BuiltinNoDevice = -3;  // the device did not answer

// ---------------------------------------------------------------------------
// Forward declarations
// ---------------------------------------------------------------------------
struct ItemRef;
// Forward declarations let an interface name others defined further down, as VariableItem returns
// ClassFlags before ClassFlags is defined.
struct ItemRefList;
struct ItemHandle;
struct ItemCollection;
struct DiagnosticSink;
struct Kernel;
struct ComponentModel;
struct VariableItem;
struct VariableType;
struct ClassFlags;
struct EnumValue;
struct BitEnumValue;
struct StatusClassSet;
struct OutputClassList;
struct OutputClass;
struct IndexValueList;
struct CommandItem;
struct TransactionList;
struct Transaction;
struct DataItemList;
struct DataItem;
struct ResponseCodeList;
struct ResponseCode;
struct MenuItem;
struct MenuEntryList;
struct MenuEntry;
struct CollectionItem;
struct CollectionMemberList;
struct CollectionMember;
struct ArrayItem;
struct ArrayElementList;
struct ArrayElement;
struct UnitRelationItem;
struct UnitRelationMemberList;
struct MethodItem;
struct MethodContext;
struct MethodContextExtension;
struct MethodLocalBuffer;

// Opens the struct and gives it a compile-time iid built by make_guid from the string. Members
// declared after it are public, as struct access is by default, until HART_END switches to
// protected. Each use must be closed by HART_END with the same name.
#define HART_INTERFACE(Name, Base, Iid)                   \
    struct Name : Base {                                  \
        static constexpr GUID iid = make_guid(Iid);

// A protected destructor makes delete through an interface pointer fail to compile, so lifetime is
// left to IUnknown reference counting. The closing brace and semicolon end the struct that
// HART_INTERFACE opened.
#define HART_END(Name)      \
protected:                  \
    ~Name() = default;      \
    }                       \
    ;

// ---------------------------------------------------------------------------
// Item model services
// ---------------------------------------------------------------------------
HART_INTERFACE(ItemRef, IDispatch, "{729158C8-9D51-4DB2-96AA-0E9801C2A6FB}")
    virtual HRESULT Init(BSTR* Name, std::int32_t* Kind) = 0;
    // The names follow the Automation property convention: get_ reads through an out pointer, put_
    // assigns a value and putref_ assigns an object reference.
    virtual HRESULT get_Name(BSTR* out) = 0;
    virtual HRESULT get_Kind(std::int32_t* out) = 0;
HART_END(ItemRef)

HART_INTERFACE(ItemRefList, IDispatch, "{AD40BF40-83D5-4628-9DCA-40D6D81A7B55}")
    // (Before 0, After 0) appends; (Before 1, After 0) inserts at the front.
    virtual HRESULT Add(ItemRef** Item, std::int32_t* Before, std::int32_t* After) = 0;
    // The order of the pure virtual functions fixes the vtable slots that callers bind to, so
    // members are never reordered, and any new one goes only at the end.
    virtual HRESULT get_Count(std::int32_t* out) = 0;
    // 0-based position in list order.
    virtual HRESULT get_Item(std::int32_t Index, ItemRef** out) = 0;
HART_END(ItemRefList)

HART_INTERFACE(ItemHandle, IDispatch, "{C18E4D99-DC67-4A6D-95D3-93CC1E524FC0}")
    virtual HRESULT get_Reference(ItemRef** out) = 0;
    // Typed views of the item; each answers the interface named (VariableItem,
    // MethodItem, ArrayItem, CollectionItem) or is null when the item is of another kind.
    virtual HRESULT get_Variable(IDispatch** out) = 0;
    virtual HRESULT get_Method(IDispatch** out) = 0;
    virtual HRESULT get_Array(IDispatch** out) = 0;
    virtual HRESULT get_Collection(IDispatch** out) = 0;
HART_END(ItemHandle)

HART_INTERFACE(ItemCollection, IDispatch, "{AB34147E-4AB9-4BAC-94B2-CA14E045AA6A}")
    virtual HRESULT Add(ItemHandle* Handle) = 0;
    // Find takes the reference through a pointer and writes the handle to out.
    virtual HRESULT Find(ItemRef** Ref, ItemHandle** out) = 0;
HART_END(ItemCollection)

HART_INTERFACE(DiagnosticSink, IDispatch, "{305815AB-D4E1-48CB-9C91-A488CF9D8351}")
    virtual HRESULT Report(BSTR* Message) = 0;
HART_END(DiagnosticSink)

HART_INTERFACE(Kernel, IDispatch, "{81E3260C-81E3-42E8-BDDA-2DF28035E89A}")
    // The registered variable, as an object that answers VariableItem.
    virtual HRESULT GetVariable(ItemRef** Ref, IDispatch** out) = 0;
    // The registered array, as an object that answers ArrayItem.
    virtual HRESULT GetArray(ItemRef** Ref, IDispatch** out) = 0;
    // The handle of the item that element Index names; null when there is none.
    virtual HRESULT GetArrayElement(IDispatch** ArrayView, VARIANT* Index, ItemHandle** out) = 0;
    // The handle of the item that member Name names; null when there is none.
    virtual HRESULT GetCollectionMember(IDispatch** CollectionView, VARIANT* Name, ItemHandle** out) = 0;
    // The registered method, as an object that answers MethodItem.
    virtual HRESULT GetMethod(ItemRef** Ref, IDispatch** out) = 0;
HART_END(Kernel)

HART_INTERFACE(ComponentModel, IDispatch, "{06F7F2DA-823A-488E-BEE9-1B0CEA3A8AB8}")
    virtual HRESULT get_Items(ItemCollection** out) = 0;
    // Items and diagnostics come back as typed interfaces, unlike GetMethodContext, which returns
    // IDispatch to be queried.
    virtual HRESULT get_Diagnostics(DiagnosticSink** out) = 0;
    // The context of one method run, as an object that answers MethodContext and
    // MethodContextExtension.
    virtual HRESULT GetMethodContext(ItemHandle** Obj, BSTR* Name, IDispatch** out) = 0;
HART_END(ComponentModel)

// ---------------------------------------------------------------------------
// Variables
// ---------------------------------------------------------------------------
HART_INTERFACE(VariableItem, IDispatch, "{53E47713-8A46-4618-8BA4-F6BF4F85791C}")
    virtual HRESULT get_ClassFlags(ClassFlags** out) = 0;
    // These setters take their BSTR by value, while VariableType's format setters take BSTR*; each
    // signature must stay as the type library declares it.
    virtual HRESULT put_ConstantUnit(BSTR Unit) = 0;
    virtual HRESULT put_Help(BSTR Help) = 0;
    virtual HRESULT put_Label(BSTR Label) = 0;
    // VariableItemObject stores a null list here without complaint, while its putref_Type rejects
    // null with E_POINTER.
    virtual HRESULT put_PostEditActions(ItemRefList* Actions) = 0;
    virtual HRESULT put_PreReadActions(ItemRefList* Actions) = 0;
    virtual HRESULT get_Type(VariableType** out) = 0;
    virtual HRESULT putref_Type(VariableType* Type) = 0;
    virtual HRESULT put_Validity(VARIANT_BOOL Valid) = 0;
    // Index is a HandlingFlag code.
    virtual HRESULT put_Handling(std::int32_t* Index, VARIANT_BOOL Value) = 0;
    virtual HRESULT putref_Reference(ItemRef* Ref) = 0;
    virtual HRESULT get_Handle(ItemHandle** out) = 0;
    // VariableItemObject writes a deep copy, which the caller must clear.
    virtual HRESULT get_Value(VARIANT* out) = 0;
HART_END(VariableItem)

HART_INTERFACE(VariableType, IDispatch, "{934F2C43-D1F5-4925-B7A6-BC9D4B35A663}")
    virtual HRESULT put_TypeCode(std::int32_t* Code) = 0;
    virtual HRESULT put_Size(std::int16_t* Size) = 0;
    virtual HRESULT put_ArithmeticFlag(std::int16_t* Flag) = 0;
    // Range keys the limit; in VariableTypeObject, a second put with the same Range replaces the
    // first.
    virtual HRESULT put_MinValue(std::int32_t* Range, VARIANT* Value) = 0;
    virtual HRESULT put_MaxValue(std::int32_t* Range, VARIANT* Value) = 0;
    virtual HRESULT put_ScalingFactor(VARIANT* Factor) = 0;
    virtual HRESULT put_DisplayFormat(BSTR* Format) = 0;
    virtual HRESULT put_EditFormat(BSTR* Format) = 0;
    virtual HRESULT put_MaxEnumValue(std::int32_t* Value) = 0;
    virtual HRESULT put_MaxBitValue(std::int32_t* Value) = 0;
    // Looks an entry up by the Value it was filed under and returns TYPE_E_ELEMENTNOTFOUND when
    // there is none.
    virtual HRESULT get_EnumValue(std::int32_t Value, EnumValue** out) = 0;
    // The entry arrives as EnumValue** (by reference), while BitEnumValue::putref_ClassFlags takes
    // a plain pointer; both forms occur.
    virtual HRESULT putref_EnumValue(std::int32_t Value, EnumValue** Entry) = 0;
    virtual HRESULT putref_BitValue(std::int32_t Mask, BitEnumValue** Bit) = 0;
    // The array view of the indexed array (an object that answers ArrayItem).
    virtual HRESULT get_IndexArray(IDispatch** out) = 0;
    virtual HRESULT putref_IndexArray(IDispatch** ArrayView) = 0;
    virtual HRESULT get_IndexValues(IndexValueList** out) = 0;
    virtual HRESULT putref_IndexValues(IndexValueList** Values) = 0;
    virtual HRESULT put_TimeFormat(BSTR* Format) = 0;
    virtual HRESULT put_TimeScale(std::int32_t* Scale) = 0;
HART_END(VariableType)

HART_INTERFACE(ClassFlags, IDispatch, "{5CC55F24-6F93-4BE8-A475-6DB710714EEA}")
    virtual HRESULT put_Flag(std::int32_t* Index, VARIANT_BOOL Value) = 0;
HART_END(ClassFlags)

HART_INTERFACE(EnumValue, IDispatch, "{4866107D-0C09-4B67-99E1-A6855464A12D}")
    virtual HRESULT put_Value(std::int32_t Value) = 0;
    // In EnumValueObject, a description that was never put reads as an empty string.
    virtual HRESULT get_Description(BSTR* out) = 0;
    virtual HRESULT put_Description(BSTR Description) = 0;
    virtual HRESULT put_Help(BSTR Help) = 0;
HART_END(EnumValue)

HART_INTERFACE(BitEnumValue, IDispatch, "{109B4D45-C07A-419D-89F4-3415360DF3A0}")
    virtual HRESULT put_Value(std::int32_t Mask) = 0;
    virtual HRESULT put_Description(BSTR Description) = 0;
    virtual HRESULT put_Help(BSTR Help) = 0;
    virtual HRESULT putref_ClassFlags(ClassFlags* Flags) = 0;
    virtual HRESULT get_StatusClasses(StatusClassSet** out) = 0;
    virtual HRESULT putref_StatusClasses(StatusClassSet* Set) = 0;
    virtual HRESULT putref_Action(ItemRef* Action) = 0;
HART_END(BitEnumValue)

HART_INTERFACE(StatusClassSet, IDispatch, "{C9BB3A6D-F289-4720-ABB4-BB1D373F64BB}")
    virtual HRESULT get_OutputClasses(OutputClassList** out) = 0;
    virtual HRESULT putref_OutputClasses(OutputClassList* List) = 0;
    // Index is a StatusClass code.
    virtual HRESULT put_Flag(std::int32_t* Index, VARIANT_BOOL Value) = 0;
HART_END(StatusClassSet)

HART_INTERFACE(OutputClassList, IDispatch, "{708DD2CC-B4DC-4355-89F8-AE6C4A2D5747}")
    virtual HRESULT Add(OutputClass** Item) = 0;
HART_END(OutputClassList)

HART_INTERFACE(OutputClass, IDispatch, "{BC0C6444-84BF-4A1C-B8E8-DF35669CBB39}")
    virtual HRESULT put_Flag(std::int32_t* Index, VARIANT_BOOL Value) = 0;
    // Kind is an OutputClassKind code.
    virtual HRESULT put_Kind(std::int32_t Kind) = 0;
HART_END(OutputClass)

HART_INTERFACE(IndexValueList, IDispatch, "{720A70A7-6CA6-47CD-9A77-F1C738E68D5D}")
    virtual HRESULT Add(VARIANT* Value) = 0;
HART_END(IndexValueList)

// ---------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------
HART_INTERFACE(CommandItem, IDispatch, "{29D1D983-F0C9-427E-9A68-DB10BEBA5591}")
    virtual HRESULT put_Number(std::int32_t Number) = 0;
    // Operation is a CommandOperation code, passed by value.
    virtual HRESULT put_Operation(std::int32_t Operation) = 0;
    // Transactions are only read, while response codes can also be replaced through
    // putref_ResponseCodes.
    virtual HRESULT get_Transactions(TransactionList** out) = 0;
    virtual HRESULT get_ResponseCodes(ResponseCodeList** out) = 0;
    virtual HRESULT putref_ResponseCodes(ResponseCodeList* List) = 0;
    virtual HRESULT putref_Reference(ItemRef* Ref) = 0;
    virtual HRESULT get_Handle(ItemHandle** out) = 0;
HART_END(CommandItem)

HART_INTERFACE(TransactionList, IDispatch, "{5BD2588E-7C26-49BD-BD8D-362F0D2F6814}")
    virtual HRESULT Add(Transaction** Item) = 0;
HART_END(TransactionList)

HART_INTERFACE(Transaction, IDispatch, "{E9F8FF91-7CD8-4C13-B3B3-45581D531B06}")
    virtual HRESULT put_Number(std::int32_t Number) = 0;
    virtual HRESULT get_Request(DataItemList** out) = 0;
    virtual HRESULT putref_Request(DataItemList* List) = 0;
    virtual HRESULT get_Reply(DataItemList** out) = 0;
    virtual HRESULT putref_Reply(DataItemList* List) = 0;
HART_END(Transaction)

HART_INTERFACE(DataItemList, IDispatch, "{1DC761BE-0F8F-4E9B-B382-BD04103EE901}")
    virtual HRESULT Add(DataItem** Item, std::int32_t* Before, std::int32_t* After) = 0;
HART_END(DataItemList)

HART_INTERFACE(DataItem, IDispatch, "{DD5CB9B1-A8DD-40AB-9B5A-13276AF39AD7}")
    virtual HRESULT put_Kind(std::int32_t* Kind) = 0;
    // A null reference is stored as Nothing.
    virtual HRESULT putref_Reference(ItemRef** Ref) = 0;
    virtual HRESULT put_Mask(std::int32_t Mask) = 0;
    // The VARIANT is passed by value, so the callee gets the caller's VARIANT contents, not a
    // pointer to them.
    virtual HRESULT put_Constant(VARIANT Value) = 0;
    virtual HRESULT put_IsInfo(VARIANT_BOOL Value) = 0;
    virtual HRESULT put_IsIndex(VARIANT_BOOL Value) = 0;
HART_END(DataItem)

HART_INTERFACE(ResponseCodeList, IDispatch, "{C8179C22-17C2-4D5A-B3C8-C898A6161BC5}")
    virtual HRESULT Add(ResponseCode** Item) = 0;
HART_END(ResponseCodeList)

HART_INTERFACE(ResponseCode, IDispatch, "{E668B141-0B03-4BD3-8CA9-F647384D557A}")
    virtual HRESULT put_Code(std::int32_t Code) = 0;
    // Type is a ResponseCodeType code.
    virtual HRESULT put_Type(std::int32_t Type) = 0;
    virtual HRESULT put_Description(BSTR Description) = 0;
    virtual HRESULT put_Help(BSTR Help) = 0;
HART_END(ResponseCode)

// ---------------------------------------------------------------------------
// Menus, collections, reference arrays, unit relations
// ---------------------------------------------------------------------------
HART_INTERFACE(MenuItem, IDispatch, "{71A9BCB3-6585-4712-9427-628AFB756EAE}")
    virtual HRESULT put_Label(BSTR Label) = 0;
    virtual HRESULT get_Entries(MenuEntryList** out) = 0;
    virtual HRESULT putref_Entries(MenuEntryList* List) = 0;
    virtual HRESULT putref_Reference(ItemRef* Ref) = 0;
    virtual HRESULT get_Handle(ItemHandle** out) = 0;
HART_END(MenuItem)

HART_INTERFACE(MenuEntryList, IDispatch, "{39B1614C-C2A1-44C0-983D-AC80F35A439F}")
    virtual HRESULT Add(MenuEntry** Entry, std::int32_t* Before, std::int32_t* After) = 0;
HART_END(MenuEntryList)

HART_INTERFACE(MenuEntry, IDispatch, "{9DF5AE3C-B0EC-4F1A-B9C5-94840FADEF25}")
    virtual HRESULT putref_Item(ItemRef* Ref) = 0;
    // Index is a MenuQualifier code.
    virtual HRESULT put_Qualifier(std::int32_t* Index, VARIANT_BOOL Value) = 0;
HART_END(MenuEntry)

HART_INTERFACE(CollectionItem, IDispatch, "{E149AA3C-CAC2-41F6-9422-A95A28C23D57}")
    virtual HRESULT put_Label(BSTR Label) = 0;
    virtual HRESULT get_Members(CollectionMemberList** out) = 0;
    virtual HRESULT putref_Members(CollectionMemberList* List) = 0;
    virtual HRESULT putref_Reference(ItemRef* Ref) = 0;
    virtual HRESULT get_Handle(ItemHandle** out) = 0;
HART_END(CollectionItem)

HART_INTERFACE(CollectionMemberList, IDispatch, "{BB9DCF7C-D9DF-4B9F-8461-AA679EB916C7}")
    virtual HRESULT Add(CollectionMember** Member) = 0;
HART_END(CollectionMemberList)

HART_INTERFACE(CollectionMember, IDispatch, "{DE9F05D9-A87F-47D9-A778-32140C990001}")
    virtual HRESULT put_Name(BSTR Name) = 0;
    virtual HRESULT putref_Item(ItemRef* Ref) = 0;
    virtual HRESULT put_Description(BSTR Description) = 0;
    virtual HRESULT put_Help(BSTR Help) = 0;
HART_END(CollectionMember)

HART_INTERFACE(ArrayItem, IDispatch, "{2ED13D44-6B37-4FF8-B343-691472BFBD79}")
    virtual HRESULT put_Help(BSTR Help) = 0;
    virtual HRESULT get_Elements(ArrayElementList** out) = 0;
    virtual HRESULT putref_Elements(ArrayElementList* List) = 0;
    virtual HRESULT putref_Reference(ItemRef* Ref) = 0;
    virtual HRESULT get_Handle(ItemHandle** out) = 0;
HART_END(ArrayItem)

HART_INTERFACE(ArrayElementList, IDispatch, "{F78CECCD-B492-47D0-A3EE-B9B3A1C4CC6E}")
    virtual HRESULT Add(ArrayElement** Element, std::int32_t* Before, std::int32_t* After) = 0;
    virtual HRESULT get_Count(std::int32_t* out) = 0;
    // 0-based position in list order.
    virtual HRESULT get_Item(std::int32_t Position, ArrayElement** out) = 0;
HART_END(ArrayElementList)

HART_INTERFACE(ArrayElement, IDispatch, "{A424A6FE-1A8A-4FC0-B4F7-CFFC5F806249}")
    // The index is put as a 32-bit value and read as a 16-bit integer.
    virtual HRESULT get_Index(std::int16_t* out) = 0;
    virtual HRESULT put_Index(std::int32_t Index) = 0;
    virtual HRESULT putref_Item(ItemRef* Ref) = 0;
    virtual HRESULT put_Description(BSTR Description) = 0;
    virtual HRESULT put_Help(BSTR Help) = 0;
HART_END(ArrayElement)

HART_INTERFACE(UnitRelationItem, IDispatch, "{31036A71-7A8C-4461-8781-5820FEE01AC9}")
    virtual HRESULT putref_UnitVariable(ItemRef* Ref) = 0;
    virtual HRESULT get_Members(UnitRelationMemberList** out) = 0;
    virtual HRESULT putref_Members(UnitRelationMemberList* List) = 0;
    virtual HRESULT putref_Reference(ItemRef* Ref) = 0;
    virtual HRESULT get_Handle(ItemHandle** out) = 0;
HART_END(UnitRelationItem)

HART_INTERFACE(UnitRelationMemberList, IDispatch, "{B48AA6E3-EBF7-41C6-89B2-A438AA4A8948}")
    virtual HRESULT Add(ItemRef** Ref) = 0;
HART_END(UnitRelationMemberList)

// The three item kinds the device does not have; the data model only passes them on.
HART_INTERFACE(EditDisplayItem, IDispatch, "{21A67C18-87D8-4B3A-845B-C9CF43A9370C}")
HART_END(EditDisplayItem)
HART_INTERFACE(RefreshRelationItem, IDispatch, "{27B73E28-B221-481B-8D13-99DA6223CFC3}")
HART_END(RefreshRelationItem)
HART_INTERFACE(WriteAsOneRelationItem, IDispatch, "{9C460D32-7875-4A39-8503-3463865B3090}")
HART_END(WriteAsOneRelationItem)

// ---------------------------------------------------------------------------
// Methods
// ---------------------------------------------------------------------------
HART_INTERFACE(MethodItem, IDispatch, "{3C1D2A80-6F1B-4C1E-9B57-2E4F5A6B7C01}")
    virtual HRESULT put_Label(BSTR Label) = 0;
    virtual HRESULT put_Help(BSTR Help) = 0;
    virtual HRESULT put_Validity(VARIANT_BOOL Valid) = 0;
    virtual HRESULT putref_Reference(ItemRef* Ref) = 0;
    virtual HRESULT get_Handle(ItemHandle** out) = 0;
HART_END(MethodItem)

// A method's character-array local.
HART_INTERFACE(MethodLocalBuffer, IDispatch, "{3C1D2A80-6F1B-4C1E-9B57-2E4F5A6B7C02}")
    virtual HRESULT put_Capacity(std::int32_t Capacity) = 0;
    virtual HRESULT put_Text(BSTR Text) = 0;
    virtual HRESULT get_Text(BSTR* out) = 0;
    virtual HRESULT ByteAt(std::int32_t Index, std::uint8_t* out) = 0;
HART_END(MethodLocalBuffer)

// The DD builtins of one method run.
HART_INTERFACE(MethodContext, IDispatch, "{3C1D2A80-6F1B-4C1E-9B57-2E4F5A6B7C03}")
    virtual HRESULT PublishLocals(ICollection** Locals) = 0;
    virtual HRESULT get_Aborted(VARIANT_BOOL* out) = 0;
    virtual HRESULT get_AbortMethods(ItemRefList** out) = 0;
    virtual HRESULT Acknowledge(BSTR Text, VARIANT* Ids, std::int32_t* out) = 0;
    virtual HRESULT Delay(std::int32_t Seconds, BSTR Text, VARIANT* Ids) = 0;
    virtual HRESULT GetDevVarValue(BSTR Prompt, VARIANT* Ids, BSTR VariableName, std::int32_t* out) = 0;
    virtual HRESULT PutMessage(BSTR Text, VARIANT* Ids) = 0;
    virtual HRESULT SelectFromList(BSTR Prompt, VARIANT* Ids, BSTR Options, std::int32_t* out) = 0;
    // *out carries the outcome coded by the Builtin constants above, separate from the HRESULT.
    virtual HRESULT Send(std::int32_t Command, MethodLocalBuffer** Status, std::int32_t* out) = 0;
    virtual HRESULT SendCommand(std::int32_t Command, std::int32_t* out) = 0;
    virtual HRESULT SendCommandTrans(std::int32_t Command, std::int32_t Transaction, std::int32_t* out) = 0;
    virtual HRESULT GetMoreStatus(MethodLocalBuffer** Status, MethodLocalBuffer** Data, std::int32_t* out) = 0;
    virtual HRESULT DisplayResponseStatus(std::int32_t Command, std::int16_t ResponseCode) = 0;
    virtual HRESULT DisplayXmtrStatus(BSTR VariableName, std::int16_t Value) = 0;
    virtual HRESULT VarId(BSTR VariableName, std::int16_t* out) = 0;
    virtual HRESULT ProcessAbort() = 0;
    virtual HRESULT GetDictionaryString(BSTR Text, BSTR* out) = 0;
    virtual HRESULT AddAbortMethod(BSTR MethodName, VARIANT_BOOL* out) = 0;
    virtual HRESULT RemoveAbortMethod(BSTR MethodName, VARIANT_BOOL* out) = 0;
    // AssignFloat and FAssign have identical signatures, as do FloatValue and FVarValue, and
    // IntValue and IVarValue.
    virtual HRESULT AssignFloat(BSTR VariableName, float Value, VARIANT_BOOL* out) = 0;
    virtual HRESULT FAssign(BSTR VariableName, float Value, VARIANT_BOOL* out) = 0;
    virtual HRESULT IAssign(BSTR VariableName, std::int16_t Value, VARIANT_BOOL* out) = 0;
    virtual HRESULT VAssign(BSTR DestName, BSTR SourceName, VARIANT_BOOL* out) = 0;
    virtual HRESULT FloatValue(BSTR VariableName, double* out) = 0;
    virtual HRESULT FVarValue(BSTR VariableName, double* out) = 0;
    virtual HRESULT IntValue(BSTR VariableName, std::int16_t* out) = 0;
    virtual HRESULT IVarValue(BSTR VariableName, std::int16_t* out) = 0;
    virtual HRESULT SaveValues(std::int32_t* out) = 0;
    // Mask is a single byte; the Action arguments take the HandlingAction codes above.
    virtual HRESULT SetDeviceStatusHandling(std::uint8_t Mask, std::int32_t Action) = 0;
    virtual HRESULT SetResponseCodesHandling(std::int32_t Action) = 0;
    virtual HRESULT SetXmtrDeviceStatusHandling(std::uint8_t Mask, std::int32_t Action) = 0;
    virtual HRESULT SetXmtrResponseCodesHandling(std::int32_t Action) = 0;
    virtual HRESULT SetNoDeviceHandling(std::int32_t Action) = 0;
HART_END(MethodContext)

// Second interface of the method context; bodies obtain it and never call it.
HART_INTERFACE(MethodContextExtension, IDispatch, "{3C1D2A80-6F1B-4C1E-9B57-2E4F5A6B7C04}")
HART_END(MethodContextExtension)

// ---------------------------------------------------------------------------
// The data model's two interfaces (declared by the runtime's component library)
// ---------------------------------------------------------------------------
HART_INTERFACE(IDDDataModel, IDispatch, "{A2BFC9E3-753C-4753-9783-141CAB744611}")
    virtual HRESULT GetCompilerAttrs(ICollection** out) = 0;
    // All eight Init members share one signature: the component model and two ItemRefLists.
    virtual HRESULT InitVariables(ComponentModel* Model, ItemRefList* CommandList, ItemRefList* RelationList) = 0;
    virtual HRESULT InitCommands(ComponentModel* Model, ItemRefList* CommandList, ItemRefList* RelationList) = 0;
    virtual HRESULT InitCollections(ComponentModel* Model, ItemRefList* CommandList, ItemRefList* RelationList) = 0;
    virtual HRESULT InitMenus(ComponentModel* Model, ItemRefList* CommandList, ItemRefList* RelationList) = 0;
    virtual HRESULT InitEditDisplays(ComponentModel* Model, ItemRefList* CommandList, ItemRefList* RelationList) = 0;
    virtual HRESULT InitMethods(ComponentModel* Model, ItemRefList* CommandList, ItemRefList* RelationList) = 0;
    virtual HRESULT InitRelations(ComponentModel* Model, ItemRefList* CommandList, ItemRefList* RelationList) = 0;
    virtual HRESULT InitArrays(ComponentModel* Model, ItemRefList* CommandList, ItemRefList* RelationList) = 0;
    // Each Compute member receives the item by reference in Obj and writes the result through out
    // as the same interface; the two Validity members write a VARIANT_BOOL instead.
    virtual HRESULT ComputeArrayAttrs(Kernel* K, ComponentModel* Model, BSTR* Name, ArrayItem** Obj, ArrayItem** out) = 0;
    virtual HRESULT ComputeCmdAttrs(Kernel* K, ComponentModel* Model, BSTR* Name, CommandItem** Obj, CommandItem** out) = 0;
    virtual HRESULT ComputeCollectionAttrs(Kernel* K, ComponentModel* Model, BSTR* Name, CollectionItem** Obj, CollectionItem** out) = 0;
    virtual HRESULT ComputeEditDisplayAttrs(Kernel* K, ComponentModel* Model, BSTR* Name, EditDisplayItem** Obj, EditDisplayItem** out) = 0;
    virtual HRESULT ComputeMenuAttrs(Kernel* K, ComponentModel* Model, BSTR* Name, MenuItem** Obj, MenuItem** out) = 0;
    virtual HRESULT ComputeMethodAttrs(Kernel* K, ComponentModel* Model, BSTR* Name, MethodItem** Obj, MethodItem** out) = 0;
    virtual HRESULT ComputeRefreshSpecifier(Kernel* K, ComponentModel* Model, BSTR* Name, RefreshRelationItem** Obj, RefreshRelationItem** out) = 0;
    virtual HRESULT ComputeUnitSpecifier(Kernel* K, ComponentModel* Model, BSTR* Name, UnitRelationItem** Obj, UnitRelationItem** out) = 0;
    virtual HRESULT ComputeVarAttrs(Kernel* K, ComponentModel* Model, BSTR* Name, VariableItem** Obj, VariableItem** out) = 0;
    virtual HRESULT ComputeWriteAsOneSpecifier(Kernel* K, ComponentModel* Model, BSTR* Name, WriteAsOneRelationItem** Obj, WriteAsOneRelationItem** out) = 0;
    // InAbort is passed through a pointer, and nothing is written to an out argument.
    virtual HRESULT ExecuteMethodBody(Kernel* K, ComponentModel* Model, BSTR* Name, ItemHandle** Obj, VARIANT_BOOL* InAbort) = 0;
    virtual HRESULT ComputeMethodValidity(Kernel* K, ComponentModel* Model, BSTR* Name, MethodItem** Obj, VARIANT_BOOL* out) = 0;
    virtual HRESULT ComputeVarType(Kernel* K, ComponentModel* Model, BSTR* Name, VariableItem** Obj, VariableItem** out) = 0;
    virtual HRESULT ComputeVarValidity(Kernel* K, ComponentModel* Model, BSTR* Name, VariableItem** Obj, VARIANT_BOOL* out) = 0;
HART_END(IDDDataModel)

HART_INTERFACE(IKernelInformation, IDispatch, "{4D50156D-83C6-443F-9E64-EA9E2CF0CB36}")
    virtual HRESULT get_ManufacturerIcon(IPictureDisp** out) = 0;
    virtual HRESULT get_ManufacturerName(BSTR* out) = 0;
    virtual HRESULT get_DeviceIcon(IPictureDisp** out) = 0;
    virtual HRESULT get_DeviceName(BSTR* out) = 0;
    virtual HRESULT get_DeviceDescription(BSTR* out) = 0;
    virtual HRESULT get_ExternalHelpFile(BSTR* out) = 0;
    virtual HRESULT get_StdMenuEntry(std::int32_t MenuId, BSTR* out) = 0;
    virtual HRESULT get_ExtMenuEntry(std::int32_t Index, BSTR* out) = 0;
    // Returns three values through pointers for one extension menu Index.
    virtual HRESULT GetExtMenuDescription(std::int32_t Index, std::int32_t* ApplicationID, BSTR* Name, BSTR* Description) = 0;
    virtual HRESULT get_ServerPath(BSTR* out) = 0;
    virtual HRESULT get_ServerName(BSTR* out) = 0;
    virtual HRESULT GetLocalVersion(BSTR* out) = 0;
HART_END(IKernelInformation)

#undef HART_INTERFACE
#undef HART_END

// ---------------------------------------------------------------------------
// Classes the data model creates (or, for the item objects, that registration creates)
// ---------------------------------------------------------------------------
inline constexpr CLSID CLSID_ItemRef = make_guid("{65488EEC-01BE-11D5-8151-00E0291221F9}");
// These CLSIDs name classes to create, distinct from the iid that each interface carries.
inline constexpr CLSID CLSID_ItemRefList = make_guid("{EC22478D-7E13-42C3-88D6-1C2F7F7BD7D6}");
inline constexpr CLSID CLSID_VariableItem = make_guid("{9439C1CD-5332-4AA2-B705-0C7CE8D76C5C}");
inline constexpr CLSID CLSID_CommandItem = make_guid("{7FE08CD9-8894-42E4-A37C-0BBC3F9039AC}");
inline constexpr CLSID CLSID_MenuItem = make_guid("{895D9BBF-60CF-43B4-99AC-1D859886F197}");
inline constexpr CLSID CLSID_MethodItem = make_guid("{8FF1A18B-9D0C-4492-ABCD-C386B04BE0D0}");
inline constexpr CLSID CLSID_UnitRelationItem = make_guid("{774D5FC1-422A-4C3B-B535-29AEDE3560E5}");
inline constexpr CLSID CLSID_ArrayItem = make_guid("{BE1E614C-0FA8-4638-B34B-10CA56119801}");
inline constexpr CLSID CLSID_CollectionItem = make_guid("{C39E2F1C-0733-40A0-BE6F-4AAFCD6ED4A4}");
inline constexpr CLSID CLSID_VariableType = make_guid("{113218AE-E4F5-41FB-8F48-9D6186873ACA}");
inline constexpr CLSID CLSID_EnumValue = make_guid("{AD90D09D-C162-4D73-878E-5A69FAA9CC54}");
inline constexpr CLSID CLSID_BitEnumValue = make_guid("{62D8F59F-49B1-4BEE-A37D-77E7A4290722}");
inline constexpr CLSID CLSID_StatusClassSet = make_guid("{796D8C3C-ECE0-413E-9AD8-5500E9F6B970}");
inline constexpr CLSID CLSID_OutputClassList = make_guid("{B2184AC2-6953-4F5C-8538-A2024689E659}");
inline constexpr CLSID CLSID_OutputClass = make_guid("{356CDFC9-73C3-4006-B036-00CF8C332B00}");
inline constexpr CLSID CLSID_IndexValueList = make_guid("{9B497CAB-4981-43A0-BC81-AF4EB809BEAB}");
inline constexpr CLSID CLSID_Transaction = make_guid("{00E086B6-4473-4BF2-8709-F2CDDFCBDDBA}");
inline constexpr CLSID CLSID_DataItemList = make_guid("{E05427C9-9DB2-42D8-A784-1BE6D95F746F}");
inline constexpr CLSID CLSID_DataItem = make_guid("{1C8B6558-86FF-40F5-B6ED-249E01C8CC95}");
inline constexpr CLSID CLSID_ResponseCodeList = make_guid("{D8318A64-A02D-4328-9B32-BD0C4CD7FB81}");
inline constexpr CLSID CLSID_ResponseCode = make_guid("{6F93FF7B-373A-4C35-B3FA-921B4192D48F}");
inline constexpr CLSID CLSID_ArrayElementList = make_guid("{5C38D006-B8E9-47C6-92D7-6BD6A02ABB1B}");
inline constexpr CLSID CLSID_ArrayElement = make_guid("{A735CAD4-A5E8-4EDA-BEC2-BF8784B4EF7C}");
inline constexpr CLSID CLSID_CollectionMemberList = make_guid("{4469DF0B-86F4-46C4-9268-AA6B98007E1D}");
inline constexpr CLSID CLSID_CollectionMember = make_guid("{0D421E5D-A704-4336-A2A0-46954B691A64}");
inline constexpr CLSID CLSID_MenuEntryList = make_guid("{A9551AD8-4A7E-4A6A-B399-08494AA883EE}");
inline constexpr CLSID CLSID_MenuEntry = make_guid("{23EB8919-16AC-49A2-AE17-820700CDBBAE}");
inline constexpr CLSID CLSID_UnitRelationMemberList = make_guid("{783E1629-A8B3-47BD-8EB0-2741B691899A}");
// Ours: the runtime's class for a method's character-array local.
inline constexpr CLSID CLSID_MethodLocalBuffer = make_guid("{3C1D2A80-6F1B-4C1E-9B57-2E4F5A6B7C10}");

// The runtime's type libraries, to which the data model's type library refers.
inline constexpr GUID LIBID_KVXHartComps = make_guid("{5E86A626-92F9-11D4-80F3-00E0291221F9}");
inline constexpr GUID LIBID_KVXHartTypes = make_guid("{016E9347-5C94-11D4-80BA-00E0291221F9}");

}  // namespace hart
