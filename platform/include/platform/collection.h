// The automation collection: an ordered collection of VARIANTs, each optionally under a
// string key (keys compare case-insensitively, as the automation collection does).
#pragma once
#include "platform/com.h"

// Add with a key that an item of the collection already has.
constexpr HRESULT CTL_E_DUPLICATEKEY = hr(0x800A01C9);

struct ICollection : IDispatch {
    static constexpr GUID iid = make_guid("{A4C46780-499F-101B-BB78-00AA00383CBB}");
    // Item is stored as given (a BYREF variant stays a reference to the caller's value).
    // Key: VT_BSTR, or VT_EMPTY/VT_ERROR for none. Before/After: 1-based position or key,
    // or VT_EMPTY/VT_ERROR for none; both given is E_INVALIDARG. A duplicate key gives
    // CTL_E_DUPLICATEKEY; a position or key that names no item gives DISP_E_BADINDEX.
    virtual HRESULT Add(VARIANT* Item, VARIANT* Key, VARIANT* Before, VARIANT* After) = 0;
    virtual HRESULT Count(std::int32_t* out) = 0;
    // Index: 1-based position (any integer type) or key (VT_BSTR). Copies the item out.
    virtual HRESULT Item(VARIANT* Index, VARIANT* out) = 0;
    virtual HRESULT Remove(VARIANT* Index) = 0;
    // The key of the item at a 1-based position (null BSTR for an item without a key).
    // An extension of ours: lets the runtime stand-in read what a method published.
    virtual HRESULT KeyAt(std::int32_t position, BSTR* out) = 0;

protected:
    ~ICollection() = default;
};

// Creates a new, empty collection.
PLATFORM_API HRESULT CreateCollection(ICollection** out);
