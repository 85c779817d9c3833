#pragma once
// Picture files for the media tests: JPEGs of a given size, flat or noisy (noise keeps a JPEG
// large), and the size of a picture file as the program reads it.

#include "platform/gdi/GdiPlusImage.h"
#include "platform/gdi/Jpeg.h"

#include <fstream>
#include <random>
#include <string>
#include <vector>

inline bool WriteJpeg(const std::string& path, int width, int height, bool noisy)
{
    std::vector<BYTE> rgb(static_cast<size_t>(width) * height * 3, 200);
    if (noisy) {
        std::mt19937 random(7);
        for (BYTE& byte : rgb)
            byte = static_cast<BYTE>(random());
    }
    std::vector<BYTE> jpeg;
    if (!platform::EncodeJpeg(rgb.data(), width, height, width * 3, 90, jpeg))
        return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    return out.good();
}

struct PictureSize {
    UINT width = 0;
    UINT height = 0;
    bool operator==(const PictureSize&) const = default;
};

inline PictureSize SizeOfPicture(const std::string& path)
{
    const std::u16string wide(path.begin(), path.end()); // test paths are ASCII
    Gdiplus::Image picture(wide.c_str());
    if (picture.GetLastStatus() != Gdiplus::Ok)
        return {};
    return {picture.GetWidth(), picture.GetHeight()};
}
