// Picture objects made from a library's icon resources.
#include "platform/picture.h"

#include "platform_module.h"

namespace {

class Picture : public ComObject<PlatformModule, IPictureDisp> {
public:
    // Keeps only the group id and the chosen image's size; no pixels are held.
    Picture(int resourceId, const IconImage& image)
        : resourceId_(resourceId), width_(image.width), height_(image.height) {}

    HRESULT get_Type(std::int16_t* out) override { return give(out, std::int16_t(PICTYPE_ICON)); }
    HRESULT get_Width(std::int32_t* out) override { return give(out, width_); }
    HRESULT get_Height(std::int32_t* out) override { return give(out, height_); }
    HRESULT get_ResourceId(std::int32_t* out) override { return give(out, resourceId_); }

private:
    // Shared by every getter: rejects a null out pointer and otherwise stores the value.
    template <class T>
    static HRESULT give(T* out, T value) {
        if (!out) return E_POINTER;
        *out = value;
        return S_OK;
    }

    std::int32_t resourceId_, width_, height_;
};

// An image needs positive dimensions and pixel data to be chosen.
bool usable(const IconImage& image) { return image.width > 0 && image.height > 0 && image.pixels; }

// The image an icon is shown with: the group's 32x32 image, else its first usable one.
const IconImage* chooseImage(const IconGroup& group) {
    if (!group.images) return nullptr;
    const IconImage* first = nullptr;
    for (std::size_t i = 0; i < group.imageCount; ++i) {
        const IconImage& image = group.images[i];
        if (!usable(image)) continue;
        // A usable 32x32 image wins at once; otherwise the first usable image is kept, so images
        // of 16x16 then 48x48 give the 16x16.
        if (image.width == 32 && image.height == 32) return &image;
        if (!first) first = &image;
    }
    return first;
}

}  // namespace

PLATFORM_API HRESULT OleLoadPictureFromIcon(const ModuleResources* module, int groupId, IPictureDisp** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!module) return E_INVALIDARG;
    const IconGroup* group = FindIconGroup(module, groupId);
    // A missing group and a group with no usable image fail with different codes; the picture's
    // resource id is the group id.
    if (!group) return E_RESOURCE_NOT_FOUND;
    const IconImage* image = chooseImage(*group);
    if (!image) return CTL_E_INVALIDPICTURE;
    auto* p = new (std::nothrow) Picture(groupId, *image);
    if (!p) return E_OUTOFMEMORY;
    *out = p;
    return S_OK;
}
