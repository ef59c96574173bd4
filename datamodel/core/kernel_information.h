// KernelInformation: what the runtime reads about the device as a whole — names, icons,
// the short description, the standard menu entry points, the library's file name, folder
// and version. Every answer is a constant, comes from the library's own resources or its
// location; the class has no fields.
#pragma once

#include "core/module.h"
#include "runtime_interfaces/hart_runtime.h"

namespace dm {

inline constexpr CLSID CLSID_KernelInformation = make_guid("{EA439E6F-D108-4C4E-AB4C-9B984BB9F638}");
inline constexpr char16_t ProgID_KernelInformation[] = u"KVX_ORVEL_TULO.KernelInformation";

// Icon groups of the library's resources.
inline constexpr int IconGroupManufacturer = 100;
inline constexpr int IconGroupDevice = 101;

// The class's default interface `_KernelInformation`: a dual dispatch interface with no
// members of its own.
struct KernelInformationDispatch : IDispatch {
    static constexpr GUID iid = make_guid("{214FEBFB-98D5-4CDE-B6F5-3AF2FBC29380}");

protected:
    ~KernelInformationDispatch() = default;
};

class KernelInformation final
    : public ComObject<ServerModule, hart::IKernelInformation, KernelInformationDispatch> {
public:
    HRESULT get_ManufacturerIcon(IPictureDisp** out) override;
    HRESULT get_ManufacturerName(BSTR* out) override;
    HRESULT get_DeviceIcon(IPictureDisp** out) override;
    HRESULT get_DeviceName(BSTR* out) override;
    HRESULT get_DeviceDescription(BSTR* out) override;
    HRESULT get_ExternalHelpFile(BSTR* out) override;
    HRESULT get_StdMenuEntry(std::int32_t MenuId, BSTR* out) override;
    HRESULT get_ExtMenuEntry(std::int32_t Index, BSTR* out) override;
    HRESULT GetExtMenuDescription(std::int32_t Index, std::int32_t* ApplicationID, BSTR* Name,
                                  BSTR* Description) override;
    HRESULT get_ServerPath(BSTR* out) override;
    HRESULT get_ServerName(BSTR* out) override;
    HRESULT GetLocalVersion(BSTR* out) override;
};

// Creates a new KernelInformation and gives it out as `riid`.
HRESULT CreateKernelInformation(REFIID riid, void** ppv);

}  // namespace dm
