// OLE Automation picture objects, made from a library's own icon resources.
#pragma once
#include "platform/com.h"
#include "platform/resources.h"

enum : std::int16_t { PICTYPE_UNINITIALIZED = -1, PICTYPE_NONE = 0, PICTYPE_BITMAP = 1, PICTYPE_ICON = 3 };

// The icon group is not among the module's resources.
constexpr HRESULT E_RESOURCE_NOT_FOUND = hr(0x80070716);  // from Win32 ERROR_RESOURCE_NAME_NOT_FOUND
// The icon group holds no usable image.
constexpr HRESULT CTL_E_INVALIDPICTURE = hr(0x800A01E1);

struct IPictureDisp : IDispatch {
    static constexpr GUID iid = make_guid("{7BF80981-BF32-101A-8BBB-00AA00300CAB}");
    virtual HRESULT get_Type(std::int16_t* out) = 0;
    virtual HRESULT get_Width(std::int32_t* out) = 0;   // pixels of the chosen image
    virtual HRESULT get_Height(std::int32_t* out) = 0;
    // Identity of the icon group the picture was made from (resource id).
    virtual HRESULT get_ResourceId(std::int32_t* out) = 0;

protected:
    ~IPictureDisp() = default;
};

// Makes a new picture object of type icon from icon group `groupId` of `module`'s
// resources; the platform chooses the group's 32x32 image. Fails when the group is
// missing or malformed.
PLATFORM_API HRESULT OleLoadPictureFromIcon(const ModuleResources* module, int groupId, IPictureDisp** out);
