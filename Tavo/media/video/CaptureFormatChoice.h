#pragma once
// The choice of a capture format close to the size asked for, over one device's formats: the
// exact size in the preferred colour spaces first, then the nearest size not larger among
// them, then the nearest size not larger of any format. The screen clipping of a preview sits
// here too: both are arithmetic the devices only apply.

#include "Tavo/media/video/FrameConverters.h"

#include <cstdint>
#include <vector>

struct VideoFormatInfo {
    int width = 0;
    int height = 0;
    uint32_t colorSpace = 0;
    FrameConverter converter = nullptr;
};

// The colour spaces in the order they are tried (7, 10 and 11 match no format).
inline constexpr uint32_t thePreferredColorSpaces[] = {0x1001, 0x1002, 0x1009, 0x100a, 6, 7,
                                                       8,      10,     11,     9,      5, 4};

// The index of the chosen format, or -1 when every format is larger than the size asked for.
[[nodiscard]] int ChooseCaptureFormat(const std::vector<VideoFormatInfo>& formats, int width, int height);

struct VideoRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The destination (a client area on the screen) cut to the screen (0, 0, screenWidth,
// screenHeight), and the source rectangle (0, 0, sourceWidth, sourceHeight) cut in proportion,
// so that the part still shown shows the matching part of the picture.
void ClipSourceToScreen(VideoRect& destination, VideoRect& source, int sourceWidth, int sourceHeight,
                        int screenWidth, int screenHeight);
