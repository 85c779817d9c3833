#pragma once
// Gdiplus::Image and Bitmap (pictures read from PNG, JPEG or BMP bytes), image attributes and the
// image encoders (JPEG with a quality, PNG, BMP).

#include "platform/gdi/GdiPlusStream.h"
#include "platform/gdi/GdiPlusTypes.h"

#include <memory>

class QImage;

namespace Gdiplus
{

struct ImageData;

class ImageAttributes
{
  public:
    // Kept for the callers' sake; pictures are sampled inside their own edges.
    Status SetWrapMode(WrapMode wrap, const Color& color = Color(), BOOL clamp = FALSE)
    {
        m_wrap = wrap;
        m_color = color;
        (void)clamp;
        return Ok;
    }
    WrapMode GetWrapMode() const { return m_wrap; }

  private:
    WrapMode m_wrap = WrapModeTile;
    Color m_color;
};

struct EncoderParameter {
    GUID Guid;
    ULONG NumberOfValues;
    ULONG Type;
    void* Value;
};

struct EncoderParameters {
    UINT Count;
    EncoderParameter Parameter[1];
};

#define EncoderParameterValueTypeLong 4

extern const GUID EncoderQuality;

struct ImageCodecInfo {
    CLSID Clsid;
    GUID FormatID;
    const WCHAR* CodecName;
    const WCHAR* DllName;
    const WCHAR* FormatDescription;
    const WCHAR* FilenameExtension;
    const WCHAR* MimeType;
    DWORD Flags;
    DWORD Version;
    DWORD SigCount;
    DWORD SigSize;
    const BYTE* SigPattern;
    const BYTE* SigMask;
};

Status GetImageEncodersSize(UINT* count, UINT* size);
// Fills count entries; the texts they point to live for the process.
Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders);

class Image
{
  public:
    explicit Image(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    explicit Image(const WCHAR* fileName, BOOL useEmbeddedColorManagement = FALSE);
    virtual ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    static Image* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    static Image* FromFile(const WCHAR* fileName, BOOL useEmbeddedColorManagement = FALSE);

    UINT GetWidth() const;
    UINT GetHeight() const;
    Status GetLastStatus() const { return m_status; }
    // Encodes with the encoder of clsid; JPEG takes EncoderQuality (0..100, default 75).
    Status Save(const WCHAR* fileName, const CLSID* clsid, const EncoderParameters* params = nullptr);
    Status Save(IStream* stream, const CLSID* clsid, const EncoderParameters* params = nullptr);

  protected:
    Image();
    friend QImage& ImageOf(Image& image);
    friend const QImage& ImageOf(const Image& image);

    std::unique_ptr<ImageData> m_data;
    Status m_status = Ok;
};

class Bitmap : public Image
{
  public:
    Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
    explicit Bitmap(IStream* stream, BOOL useEmbeddedColorManagement = FALSE)
        : Image(stream, useEmbeddedColorManagement)
    {
    }
    explicit Bitmap(const WCHAR* fileName, BOOL useEmbeddedColorManagement = FALSE)
        : Image(fileName, useEmbeddedColorManagement)
    {
    }
    static Bitmap* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    static Bitmap* FromHBITMAP(HBITMAP bitmap, HPALETTE palette);

    Status GetPixel(INT x, INT y, Color* color) const;
    Status SetPixel(INT x, INT y, const Color& color);
    // A device bitmap of the picture laid over background.
    Status GetHBITMAP(const Color& background, HBITMAP* bitmap) const;

  private:
    Bitmap() = default;
};

} // namespace Gdiplus

namespace platform
{

// A picture file read for a shrink into a boxWidth x boxHeight box: a JPEG larger than the box
// is decoded at libjpeg's smallest scale that still covers its shrunk size, so that a large photo
// costs its shrunk size rather than its own (other pictures are read whole). fullWidth and
// fullHeight receive the picture's own size; GetLastStatus says whether it was read.
[[nodiscard]] std::unique_ptr<Gdiplus::Image>
LoadImageToShrink(const WCHAR* fileName, UINT boxWidth, UINT boxHeight, UINT& fullWidth, UINT& fullHeight);

// A picture's size from its header alone, nothing decoded; false when the bytes are no picture.
[[nodiscard]] bool ReadPictureSize(const BYTE* data, size_t size, UINT& width, UINT& height);
// Picture bytes decoded for drawing into a boxWidth x boxHeight box: a side longer than the box's
// is shrunk to it (a JPEG decoded at libjpeg's smallest scale that still covers the box), so that
// the picture costs its drawn size rather than its own. Null when the bytes are no picture.
[[nodiscard]] std::unique_ptr<Gdiplus::Image> DecodePictureToFit(const BYTE* data, size_t size, UINT boxWidth,
                                                                 UINT boxHeight);

} // namespace platform
