// Menus, collections, reference arrays, unit relations and methods as the runtime keeps
// them, and the three item kinds the device does not have.
#pragma once

#include "runtime/variables.h"

namespace rt {

// An entry of a menu: the item it refers to and qualifier flags put one index at a time.
class MenuEntryObject : public RuntimeObject<hart::MenuEntry> {
public:
    MenuEntryObject() : RuntimeObject("MenuEntry") {}
    HRESULT putref_Item(hart::ItemRef* Ref) override;
    HRESULT put_Qualifier(std::int32_t* Index, VARIANT_BOOL Value) override;
    // Empty until putref_Item; holding null when Nothing was put.
    RefAttr<hart::ItemRef> item;
    FlagMap qualifiers;  // MenuQualifier -> value
};

class MenuEntryListObject : public RuntimeObject<hart::MenuEntryList> {
public:
    MenuEntryListObject() : RuntimeObject("MenuEntryList") {}
    // Takes the entry and the Before and After positions by pointer; OrderedList decides where the
    // entry goes.
    HRESULT Add(hart::MenuEntry** Entry, std::int32_t* Before, std::int32_t* After) override;
    OrderedList<hart::MenuEntry> list;
};

// A menu item: an optional label and the list of its entries.
class MenuItemObject : public ItemObject<hart::MenuItem> {
public:
    MenuItemObject() : ItemObject("MenuItem") {}
    HRESULT put_Label(BSTR Label) override;
    HRESULT get_Entries(hart::MenuEntryList** out) override;
    HRESULT putref_Entries(hart::MenuEntryList* List) override;

    std::optional<std::u16string> label;
    // A plain ComPtr, so an entries list never put and one put as Nothing cannot be told apart.
    ComPtr<hart::MenuEntryList> entries;  // null until put
};

// A collection member: its name, the item referred to, and description and help texts, each empty
// until put.
class CollectionMemberObject : public RuntimeObject<hart::CollectionMember> {
public:
    CollectionMemberObject() : RuntimeObject("CollectionMember") {}
    HRESULT put_Name(BSTR Name) override;
    HRESULT putref_Item(hart::ItemRef* Ref) override;
    HRESULT put_Description(BSTR Description) override;
    HRESULT put_Help(BSTR Help) override;
    std::optional<std::u16string> name, descriptionText, help;
    RefAttr<hart::ItemRef> item;
};

class CollectionMemberListObject : public RuntimeObject<hart::CollectionMemberList> {
public:
    CollectionMemberListObject() : RuntimeObject("CollectionMemberList") {}
    // Unlike the menu and array lists, Add takes no position, and members are kept in a plain
    // vector.
    HRESULT Add(hart::CollectionMember** Member) override;
    std::vector<ComPtr<hart::CollectionMember>> entries;
};

class CollectionItemObject : public ItemObject<hart::CollectionItem> {
public:
    CollectionItemObject() : ItemObject("CollectionItem") {}
    HRESULT put_Label(BSTR Label) override;
    HRESULT get_Members(hart::CollectionMemberList** out) override;
    HRESULT putref_Members(hart::CollectionMemberList* List) override;

    std::optional<std::u16string> label;
    ComPtr<hart::CollectionMemberList> members;  // null until put
};

// One element of a reference array: its index, the item referred to, and description and help
// texts.
class ArrayElementObject : public RuntimeObject<hart::ArrayElement> {
public:
    ArrayElementObject() : RuntimeObject("ArrayElement") {}
    // The index is read through a 16-bit out parameter but put and kept as 32 bits.
    HRESULT get_Index(std::int16_t* out) override;
    HRESULT put_Index(std::int32_t Index) override;
    HRESULT putref_Item(hart::ItemRef* Ref) override;
    HRESULT put_Description(BSTR Description) override;
    HRESULT put_Help(BSTR Help) override;
    std::optional<std::int32_t> index;  // kept as put (32-bit)
    RefAttr<hart::ItemRef> item;
    std::optional<std::u16string> descriptionText, help;
};

class ArrayElementListObject : public RuntimeObject<hart::ArrayElementList> {
public:
    ArrayElementListObject() : RuntimeObject("ArrayElementList") {}
    // Takes Before and After positions like the menu entry list, and also offers count and
    // positional access.
    HRESULT Add(hart::ArrayElement** Element, std::int32_t* Before, std::int32_t* After) override;
    HRESULT get_Count(std::int32_t* out) override;
    HRESULT get_Item(std::int32_t Position, hart::ArrayElement** out) override;
    OrderedList<hart::ArrayElement> list;
};

// An array item: help text and its element list.
class ArrayItemObject : public ItemObject<hart::ArrayItem> {
public:
    ArrayItemObject() : ItemObject("ArrayItem") {}
    HRESULT put_Help(BSTR Help) override;
    HRESULT get_Elements(hart::ArrayElementList** out) override;
    HRESULT putref_Elements(hart::ArrayElementList* List) override;

    std::optional<std::u16string> help;
    ComPtr<hart::ArrayElementList> elements;  // null until put
};

// The members of a unit relation are item references themselves, not wrapper objects.
class UnitRelationMemberListObject : public RuntimeObject<hart::UnitRelationMemberList> {
public:
    UnitRelationMemberListObject() : RuntimeObject("UnitRelationMemberList") {}
    HRESULT Add(hart::ItemRef** Ref) override;
    std::vector<ComPtr<hart::ItemRef>> entries;
};

// A unit relation: the unit variable it depends on and the member variables it governs.
class UnitRelationItemObject : public ItemObject<hart::UnitRelationItem> {
public:
    UnitRelationItemObject() : ItemObject("UnitRelationItem") {}
    HRESULT putref_UnitVariable(hart::ItemRef* Ref) override;
    HRESULT get_Members(hart::UnitRelationMemberList** out) override;
    HRESULT putref_Members(hart::UnitRelationMemberList* List) override;

    // Empty until put; holding null when Nothing was put.
    RefAttr<hart::ItemRef> unitVariable;
    ComPtr<hart::UnitRelationMemberList> members;  // null until put
};

// A method item keeps only its label, help and validity; validity stays empty until put_Validity.
class MethodItemObject : public ItemObject<hart::MethodItem> {
public:
    MethodItemObject() : ItemObject("MethodItem") {}
    HRESULT put_Label(BSTR Label) override;
    HRESULT put_Help(BSTR Help) override;
    HRESULT put_Validity(VARIANT_BOOL Valid) override;

    std::optional<std::u16string> label, help;
    std::optional<bool> validity;
};

// Item kinds the device does not have: objects without attributes.
class EditDisplayItemObject : public RuntimeObject<hart::EditDisplayItem> {
public:
    // The constructor only gives the runtime class name under which the object is described and
    // traced.
    EditDisplayItemObject() : RuntimeObject("EditDisplayItem") {}
};
class RefreshRelationItemObject : public RuntimeObject<hart::RefreshRelationItem> {
public:
    // Same as the edit display item: a traced object with only its runtime class name.
    RefreshRelationItemObject() : RuntimeObject("RefreshRelationItem") {}
};
class WriteAsOneRelationItemObject : public RuntimeObject<hart::WriteAsOneRelationItem> {
public:
    // Same as the edit display item: a traced object with only its runtime class name.
    WriteAsOneRelationItemObject() : RuntimeObject("WriteAsOneRelationItem") {}
};

}  // namespace rt
