/*
 * Loads, converts and saves pictures behind the GDI+ Image and Bitmap classes. Sources are read
 * whole into memory and decoded to a premultiplied 32-bit QImage, the format that pixel access
 * relies on; JPEG data takes its own decoder and encoder, everything else Qt's. Saving runs the
 * other way: the CLSID picks a table entry, the picture is encoded in memory, and the bytes are
 * then written out. The platform functions at the end produce shrunken pictures by asking the
 * decoder for a smaller size. Failures are reported through status values, null pointers or false.
 */
#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>

#include "platform/gdi/GdiPlusImage.h"

#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/gdi/GdiPlusInternal.h"
#include "platform/gdi/Jpeg.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Gdiplus
{

struct ImageData {
    QImage image;
};

const GUID EncoderQuality = {0x1d5be4b5, 0xfa4a, 0x452d, {0x9c, 0xdd, 0x5d, 0xb3, 0x51, 0x05, 0xe7, 0xeb}};

namespace
{

enum class Codec { Bmp, Jpeg, Png };

struct EncoderEntry {
    Codec codec;
    GUID clsid;
    const char16_t* name;
    const char16_t* extension;
    const char16_t* mime;
};

// One table serves both sides: GetImageEncoders lists it and FindEncoder matches a CLSID against
// it. A new Codec also needs a branch in Encode, which writes anything that is neither Jpeg nor
// Png as BMP.
const EncoderEntry kEncoders[] = {
    {Codec::Bmp,
     {0x557cf400, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}},
     u"Built-in BMP Codec",
     u"*.BMP;*.DIB;*.RLE",
     u"image/bmp"},
    {Codec::Jpeg,
     {0x557cf401, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}},
     u"Built-in JPEG Codec",
     u"*.JPG;*.JPEG;*.JPE;*.JFIF",
     u"image/jpeg"},
    {Codec::Png,
     {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}},
     u"Built-in PNG Codec",
     u"*.PNG",
     u"image/png"},
};

bool IsJpeg(const BYTE* data, size_t size)
{
    // A JPEG starts with the marker FF D8, and the FF after it opens the next marker. The size is
    // tested first so that short data is not read past its end.
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// JPEG goes through libjpeg (with errors returned, not fatal); the rest through Qt's readers.
QImage Decode(const BYTE* data, size_t size, const platform::JpegDecodeOptions& options = {})
{
    if (IsJpeg(data, size)) {
        std::vector<BYTE> rgb;
        int width = 0;
        int height = 0;
        if (!platform::DecodeJpeg(data, size, rgb, width, height, nullptr, options))
            return QImage();
        // Wraps the buffer without copying. The row length is passed because these rows are
        // packed, 15 bytes for 5 pixels, where QImage would assume 16.
        QImage rows(rgb.data(), width, height, width * 3, QImage::Format_RGB888);
        // The conversion allocates new pixels, so the result stays valid once rgb is gone.
        return rows.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QImage image;
    if (!image.loadFromData(data, static_cast<int>(size)))
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool Encode(const QImage& image, Codec codec, const EncoderParameters* params, std::vector<BYTE>& out)
{
    if (codec == Codec::Jpeg) {
        long quality = 75;
        // The loop does not stop at a match, so the last quality parameter wins; without one, 75
        // is used.
        for (UINT i = 0; params != nullptr && i < params->Count; ++i) {
            const EncoderParameter& p = params->Parameter[i];
            if (p.Guid == EncoderQuality && p.NumberOfValues >= 1 && p.Value != nullptr)
                quality = *static_cast<const ULONG*>(p.Value);
        }
        QImage rgb = image.convertToFormat(QImage::Format_RGB888);
        return platform::EncodeJpeg(rgb.constBits(), rgb.width(), rgb.height(),
                                    static_cast<int>(rgb.bytesPerLine()), static_cast<int>(quality), out);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, codec == Codec::Png ? "PNG" : "BMP"))
        return false;
    out.assign(bytes.begin(), bytes.end());
    return true;
}

const EncoderEntry* FindEncoder(const CLSID* clsid)
{
    if (clsid == nullptr)
        return nullptr;
    for (const EncoderEntry& e : kEncoders)
        if (e.clsid == *clsid)
            return &e;
    return nullptr;
}

// Collects the stream in chunks and stops at the first one that is not full, so it relies on Read
// filling the chunk until the data ends. For 40000 bytes the reads give 16384, 16384 and 7232; for
// exactly 16384 a second read of 0 ends it.
std::vector<BYTE> ReadStream(IStream* stream)
{
    std::vector<BYTE> bytes;
    BYTE chunk[16384];
    ULONG read = 0;
    do {
        stream->Read(chunk, sizeof chunk, &read);
        bytes.insert(bytes.end(), chunk, chunk + read);
    } while (read == sizeof chunk);
    return bytes;
}

} // namespace

// Gives the Qt picture itself, not a copy, so other code can draw into it or replace it. The
// reference is valid only as long as the Image.
QImage& ImageOf(Image& image)
{
    return image.m_data->image;
}

const QImage& ImageOf(const Image& image)
{
    return image.m_data->image;
}

Status GetImageEncodersSize(UINT* count, UINT* size)
{
    if (count == nullptr || size == nullptr)
        return InvalidParameter;
    *count = static_cast<UINT>(std::size(kEncoders));
    *size = static_cast<UINT>(sizeof(ImageCodecInfo) * std::size(kEncoders));
    return Ok;
}

// Both count and size have to be at least what GetImageEncodersSize reports. The strings in the
// entries point at static text, so they need no freeing and stay valid.
Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders)
{
    if (encoders == nullptr || count < std::size(kEncoders) ||
        size < sizeof(ImageCodecInfo) * std::size(kEncoders))
        return InvalidParameter;
    for (size_t i = 0; i < std::size(kEncoders); ++i) {
        const EncoderEntry& e = kEncoders[i];
        ImageCodecInfo& info = encoders[i];
        std::memset(&info, 0, sizeof info);
        info.Clsid = e.clsid;
        info.FormatID = e.clsid;
        info.CodecName = e.name;
        info.FormatDescription = e.name;
        info.FilenameExtension = e.extension;
        info.MimeType = e.mime;
        info.Version = 1;
    }
    return Ok;
}

Image::Image() : m_data(std::make_unique<ImageData>())
{
}

Image::Image(IStream* stream, BOOL) : Image()
{
    if (stream == nullptr) {
        m_status = InvalidParameter;
        return;
    }
    std::vector<BYTE> bytes = ReadStream(stream);
    m_data->image = Decode(bytes.data(), bytes.size());
    // An empty stream counts as a bad argument, while bytes that no decoder accepts count as an
    // unknown format.
    if (m_data->image.isNull())
        m_status = bytes.empty() ? InvalidParameter : UnknownImageFormat;
}

Image::Image(const WCHAR* fileName, BOOL) : Image()
{
    if (fileName == nullptr) {
        m_status = InvalidParameter;
        return;
    }
    QFile file(QString::fromUtf16(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        m_status = FileNotFound;
        return;
    }
    QByteArray bytes = file.readAll();
    m_data->image =
        Decode(reinterpret_cast<const BYTE*>(bytes.constData()), static_cast<size_t>(bytes.size()));
    if (m_data->image.isNull())
        m_status = UnknownImageFormat;
}

Image::~Image() = default;

Image* Image::FromStream(IStream* stream, BOOL useEmbeddedColorManagement)
{
    return new Image(stream, useEmbeddedColorManagement);
}

Image* Image::FromFile(const WCHAR* fileName, BOOL useEmbeddedColorManagement)
{
    return new Image(fileName, useEmbeddedColorManagement);
}

UINT Image::GetWidth() const
{
    return static_cast<UINT>(m_data->image.width());
}

UINT Image::GetHeight() const
{
    return static_cast<UINT>(m_data->image.height());
}

Status Image::Save(IStream* stream, const CLSID* clsid, const EncoderParameters* params)
{
    const EncoderEntry* encoder = FindEncoder(clsid);
    if (stream == nullptr || encoder == nullptr)
        return InvalidParameter;
    if (m_data->image.isNull())
        return WrongState;
    std::vector<BYTE> bytes;
    if (!Encode(m_data->image, encoder->codec, params, bytes))
        return GenericError;
    return stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr) == S_OK ? Ok : Win32Error;
}

Status Image::Save(const WCHAR* fileName, const CLSID* clsid, const EncoderParameters* params)
{
    const EncoderEntry* encoder = FindEncoder(clsid);
    if (fileName == nullptr || encoder == nullptr)
        return InvalidParameter;
    if (m_data->image.isNull())
        return WrongState;
    std::vector<BYTE> bytes;
    if (!Encode(m_data->image, encoder->codec, params, bytes))
        return GenericError;
    // Opened only after encoding succeeded, because Truncate would already have emptied an
    // existing file.
    QFile file(QString::fromUtf16(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return AccessDenied;
    qint64 n = file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // QFile buffers its output, so a full disk may show up only at the flush.
    return n == static_cast<qint64>(bytes.size()) && file.flush() ? Ok : Win32Error;
}

Bitmap::Bitmap(INT width, INT height, PixelFormat)
{
    if (width <= 0 || height <= 0) {
        m_status = InvalidParameter;
        return;
    }
    m_data->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    if (m_data->image.isNull()) {
        m_status = OutOfMemory;
        return;
    }
    // New QImage memory is uninitialised; zero makes each pixel fully transparent.
    m_data->image.fill(0);
}

Bitmap* Bitmap::FromStream(IStream* stream, BOOL useEmbeddedColorManagement)
{
    return new Bitmap(stream, useEmbeddedColorManagement);
}

Bitmap* Bitmap::FromHBITMAP(HBITMAP bitmap, HPALETTE)
{
    auto* result = new Bitmap;
    std::shared_ptr<platform::gdi::BitmapObj> b = platform::gdi::BitmapOf(bitmap);
    if (!b)
        result->m_status = InvalidParameter;
    else
        result->m_data->image = b->image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return result;
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const
{
    if (color == nullptr || !m_data->image.valid(x, y))
        return InvalidParameter;
    // Pixels are stored with colour scaled by alpha. Red 255 at alpha 128 is stored as 128 and
    // comes back here as 255; at alpha 0 the colour is lost.
    QRgb c = qUnpremultiply(m_data->image.pixel(x, y));
    *color = Color(static_cast<BYTE>(qAlpha(c)), static_cast<BYTE>(qRed(c)), static_cast<BYTE>(qGreen(c)),
                   static_cast<BYTE>(qBlue(c)));
    return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color)
{
    if (!m_data->image.valid(x, y))
        return InvalidParameter;
    m_data->image.setPixel(x, y, qPremultiply(color.GetValue()));
    return Ok;
}

// Flattens the picture onto an opaque background, so half-transparent pixels come out blended with
// it. The caller owns the new bitmap, and the output handle is written only on success.
Status Bitmap::GetHBITMAP(const Color& background, HBITMAP* bitmap) const
{
    if (bitmap == nullptr || m_data->image.isNull())
        return InvalidParameter;
    HBITMAP result = CreateBitmap(m_data->image.width(), m_data->image.height(), 1, 32, nullptr);
    std::shared_ptr<platform::gdi::BitmapObj> b = platform::gdi::BitmapOf(result);
    if (!b)
        return OutOfMemory;
    b->image->fill(QColor::fromRgba(background.GetValue() | 0xFF000000u));
    QPainter p(b->image.get());
    p.drawImage(0, 0, m_data->image);
    p.end();
    *bitmap = result;
    return Ok;
}

} // namespace Gdiplus

namespace platform
{

// Reads a picture that is about to be shrunk into the box. A JPEG bigger than the box is decoded
// with a reduced size requested, so the returned image may be smaller than the file's; fullWidth
// and fullHeight carry the original size. The result is never null: a failed read shows in its
// status and as a size of 0 by 0.
std::unique_ptr<Gdiplus::Image> LoadImageToShrink(const WCHAR* fileName, UINT boxWidth, UINT boxHeight,
                                                  UINT& fullWidth, UINT& fullHeight)
{
    fullWidth = fullHeight = 0;
    QByteArray bytes;
    if (fileName != nullptr) {
        QFile file(QString::fromUtf16(fileName));
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    }
    const auto* data = reinterpret_cast<const BYTE*>(bytes.constData());
    const auto size = static_cast<size_t>(bytes.size());
    int width = 0;
    int height = 0;
    if (boxWidth > 0 && boxHeight > 0 && Gdiplus::IsJpeg(data, size) &&
        ReadJpegSize(data, size, width, height) && width > 0 && height > 0) {
        JpegDecodeOptions options;
        // The smaller ratio keeps the aspect. For 1000 by 333 in a box of 100 by 100 the scale is
        // 0.1, which asks for 100 by 34; at 1 or more the options stay at their defaults.
        const double scale =
            std::min(static_cast<double>(boxWidth) / width, static_cast<double>(boxHeight) / height);
        if (scale < 1) {
            // Rounded up, so that the decoded picture covers the shrunk one on both sides.
            options.fitWidth = static_cast<int>(std::ceil(width * scale));
            options.fitHeight = static_cast<int>(std::ceil(height * scale));
        }
        QImage decoded = Gdiplus::Decode(data, size, options);
        if (!decoded.isNull()) {
            // The 1 by 1 size is a placeholder that passes the constructor's check; the decoded
            // picture then replaces it.
            auto image = std::make_unique<Gdiplus::Bitmap>(1, 1);
            Gdiplus::ImageOf(*image) = std::move(decoded);
            fullWidth = static_cast<UINT>(width);
            fullHeight = static_cast<UINT>(height);
            return image;
        }
    }
    // Anything else is read as any picture is, failures reported the same way.
    auto image = std::make_unique<Gdiplus::Image>(fileName);
    fullWidth = image->GetWidth();
    fullHeight = image->GetHeight();
    return image;
}

// Finds the size without decoding the pixels. Both outputs are 0 whenever it returns false.
bool ReadPictureSize(const BYTE* data, size_t size, UINT& width, UINT& height)
{
    width = height = 0;
    if (data == nullptr || size == 0)
        return false;
    if (Gdiplus::IsJpeg(data, size)) {
        int w = 0;
        int h = 0;
        if (!ReadJpegSize(data, size, w, h))
            return false;
        width = static_cast<UINT>(w);
        height = static_cast<UINT>(h);
        return true;
    }
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize found = QImageReader(&buffer).size();
    if (!found.isValid() || found.isEmpty())
        return false;
    width = static_cast<UINT>(found.width());
    height = static_cast<UINT>(found.height());
    return true;
}

// Returns null when the size cannot be read or the decoding fails, unlike LoadImageToShrink.
std::unique_ptr<Gdiplus::Image> DecodePictureToFit(const BYTE* data, size_t size, UINT boxWidth,
                                                   UINT boxHeight)
{
    UINT width = 0;
    UINT height = 0;
    if (!ReadPictureSize(data, size, width, height))
        return nullptr;
    // Each side is limited on its own, so the aspect may change, and nothing is enlarged: 1000 by
    // 500 in a box of 200 by 200 becomes 200 by 200, and 100 by 2000 in 300 by 300 becomes 100 by
    // 300. A box side of 0 counts as 1.
    const QSize fit(static_cast<int>(std::min(width, std::max(boxWidth, 1U))),
                    static_cast<int>(std::min(height, std::max(boxHeight, 1U))));
    QImage decoded;
    if (Gdiplus::IsJpeg(data, size)) {
        JpegDecodeOptions options;
        options.fitWidth = fit.width();
        options.fitHeight = fit.height();
        decoded = Gdiplus::Decode(data, size, options);
    } else {
        QByteArray bytes =
            QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // Readers that can shrink while they read do; the others read whole and are shrunk after.
        reader.setScaledSize(fit);
        decoded = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (decoded.isNull())
        return nullptr;
    // The fit values are only a request to the JPEG decoder, so a picture of another size is
    // brought to the exact one here.
    if (decoded.size() != fit)
        decoded = decoded.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto image = std::make_unique<Gdiplus::Bitmap>(1, 1);
    Gdiplus::ImageOf(*image) = std::move(decoded);
    return image;
}

} // namespace platform
