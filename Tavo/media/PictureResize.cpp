#include "Tavo/media/PictureResize.h"

#include "platform/gdi/GdiPlusGraphics.h"
#include "platform/gdi/GdiPlusImage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

namespace
{

const char* StatusText(Gdiplus::Status status)
{
    static const char* const kTexts[] = {"Generic Error",
                                         "Invalid Parameter",
                                         "Out of Memory",
                                         "Object Busy",
                                         "Insufficient Buffer",
                                         "Not Implemented",
                                         "Win32 Error",
                                         "Wrong State",
                                         "Aborted",
                                         "File Not Found",
                                         "Value Overflow",
                                         "Access Denied",
                                         "Unknown Image Format",
                                         "Font Family Not Found",
                                         "Font Style Not Found",
                                         "Not TrueType Font",
                                         "Unsupported GDI+ Version",
                                         "GDI+ Not Initialized"};
    const int index = static_cast<int>(status) - 1;
    return index >= 0 && index < static_cast<int>(std::size(kTexts)) ? kTexts[index] : "Unknown Error";
}

} // namespace

bool FindImageEncoder(const WCHAR* mimeType, CLSID* classId)
{
    UINT count = 0;
    UINT size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    if (size == 0 || mimeType == nullptr)
        return false;
    std::vector<unsigned char> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, encoders) != Gdiplus::Ok)
        return false;
    const std::u16string_view wanted(mimeType);
    for (UINT i = 0; i < count; ++i) {
        if (encoders[i].MimeType != nullptr && wanted == std::u16string_view(encoders[i].MimeType)) {
            std::memcpy(classId, &encoders[i].Clsid, sizeof(CLSID));
            return true;
        }
    }
    return false;
}

bool ResizePictureFile(const WCHAR* source, const WCHAR* destination, int maxWidth, int maxHeight,
                       const WCHAR* mimeType)
{
    if (maxWidth <= 0 || maxHeight <= 0)
        return false;
    // A large photo is decoded near its shrunk size, not at its own.
    UINT width = 0;
    UINT height = 0;
    const std::unique_ptr<Gdiplus::Image> picture = platform::LoadImageToShrink(
        source, static_cast<UINT>(maxWidth), static_cast<UINT>(maxHeight), width, height);
    if (picture->GetLastStatus() != Gdiplus::Ok)
        return false;
    CLSID encoder;
    if (width <= static_cast<UINT>(maxWidth) && height <= static_cast<UINT>(maxHeight)) {
        if (!FindImageEncoder(mimeType, &encoder))
            return false;
        return picture->Save(destination, &encoder, nullptr) == Gdiplus::Ok;
    }
    // Single precision, as the sizes are cut towards zero after it.
    const float scale = std::min(static_cast<float>(maxWidth) / static_cast<float>(width),
                                 static_cast<float>(maxHeight) / static_cast<float>(height));
    const auto newWidth = static_cast<INT>(static_cast<float>(width) * scale);
    const auto newHeight = static_cast<INT>(static_cast<float>(height) * scale);
    Gdiplus::Bitmap shrunk(newWidth, newHeight, PixelFormat32bppARGB);
    {
        Gdiplus::Graphics graphics(&shrunk);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
        graphics.DrawImage(picture.get(), 0, 0, newWidth, newHeight);
    }
    if (!FindImageEncoder(mimeType, &encoder))
        return false;
    const Gdiplus::Status saved = shrunk.Save(destination, &encoder, nullptr);
    if (saved != Gdiplus::Ok)
        std::fprintf(stderr, "%s\n", StatusText(saved));
    return saved == Gdiplus::Ok;
}
