#pragma once
// Reads the bar codes and QR symbols of a picture with zbar, the way a scanner on the counter
// would: QR symbols in binary mode, so their bytes come back exactly as printed.

#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiPlus.h"
#include "platform/gdi/GdiPlusImage.h"
#include "platform/gdi/GdiPlusStream.h"

#include <zbar.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

struct ScannedCode {
    std::string type; // "CODE-128", "CODE-39", "QR-Code"
    std::string data;
};

// Gray pixels (one byte each, rows of width) to the codes found.
inline std::vector<ScannedCode> ScanGray(const std::vector<unsigned char>& gray, int width, int height)
{
    using namespace zbar; // the C interface sits in this namespace when included from C++
    std::vector<ScannedCode> found;
    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(width), static_cast<unsigned>(height));
    zbar_image_set_data(image, gray.data(), gray.size(), nullptr);
    if (zbar_scan_image(scanner, image) > 0) {
        for (const zbar_symbol_t* s = zbar_image_first_symbol(image); s; s = zbar_symbol_next(s)) {
            found.push_back({zbar_get_symbol_name(zbar_symbol_get_type(s)),
                             std::string(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s))});
        }
    }
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return found;
}

// Gray pixels of a 32-bit bitmap (as a memory DC holds it).
inline std::vector<unsigned char> GrayPixels(HBITMAP handle, int* width, int* height)
{
    BITMAP info{};
    ::GetObject(ToGdiObj(handle), sizeof(info), &info);
    *width = info.bmWidth;
    *height = info.bmHeight;
    std::vector<unsigned char> bits(static_cast<size_t>(info.bmWidthBytes) * info.bmHeight);
    ::GetBitmapBits(handle, static_cast<LONG>(bits.size()), bits.data());
    std::vector<unsigned char> gray(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    for (int y = 0; y < info.bmHeight; ++y) {
        const unsigned char* row = bits.data() + static_cast<size_t>(y) * info.bmWidthBytes;
        for (int x = 0; x < info.bmWidth; ++x) {
            const unsigned char* p = row + x * 4;
            gray[static_cast<size_t>(y) * info.bmWidth + x] =
                static_cast<unsigned char>((p[0] * 11 + p[1] * 59 + p[2] * 30) / 100);
        }
    }
    return gray;
}

inline std::vector<ScannedCode> ScanBitmap(CBitmap& bitmap)
{
    int width = 0;
    int height = 0;
    const std::vector<unsigned char> gray = GrayPixels(bitmap, &width, &height);
    return ScanGray(gray, width, height);
}

// The gray pixels of a PNG file; empty when it does not load.
inline std::vector<unsigned char> LoadGrayPng(const std::string& path, int* width, int* height)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    IStream* stream =
        SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    Gdiplus::Bitmap picture(stream);
    stream->Release();
    HBITMAP handle = nullptr;
    if (bytes.empty() || picture.GetLastStatus() != Gdiplus::Ok ||
        picture.GetHBITMAP(Gdiplus::Color(255, 255, 255), &handle) != Gdiplus::Ok)
        return {};
    std::vector<unsigned char> gray = GrayPixels(handle, width, height);
    ::DeleteObject(ToGdiObj(handle));
    return gray;
}
