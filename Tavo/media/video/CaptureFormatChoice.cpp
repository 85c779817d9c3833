#include "Tavo/media/video/CaptureFormatChoice.h"

#include <cstdlib>
#include <limits>

namespace
{

// Among formats not larger than the size, the nearest; ties go to the earlier one in the order
// the candidates are visited.
template <class Visit>
int NearestNotLarger(const std::vector<VideoFormatInfo>& formats, int width, int height, Visit visitInOrder)
{
    int best = -1;
    long long bestDistance = std::numeric_limits<long long>::max();
    visitInOrder([&](int index) {
        const VideoFormatInfo& f = formats[static_cast<size_t>(index)];
        if (f.width <= 0 || f.height <= 0 || f.width > width || f.height > height)
            return;
        const long long distance = std::llabs(static_cast<long long>(f.width) - width) +
                                   std::llabs(static_cast<long long>(f.height) - height);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    });
    return best;
}

} // namespace

int ChooseCaptureFormat(const std::vector<VideoFormatInfo>& formats, int width, int height)
{
    const int count = static_cast<int>(formats.size());
    for (uint32_t colorSpace : thePreferredColorSpaces)
        for (int i = 0; i < count; ++i)
            if (formats[static_cast<size_t>(i)].colorSpace == colorSpace &&
                formats[static_cast<size_t>(i)].width == width &&
                formats[static_cast<size_t>(i)].height == height)
                return i;
    const int preferred = NearestNotLarger(formats, width, height, [&](auto&& visit) {
        for (uint32_t colorSpace : thePreferredColorSpaces)
            for (int i = 0; i < count; ++i)
                if (formats[static_cast<size_t>(i)].colorSpace == colorSpace)
                    visit(i);
    });
    if (preferred >= 0)
        return preferred;
    return NearestNotLarger(formats, width, height, [&](auto&& visit) {
        for (int i = 0; i < count; ++i)
            visit(i);
    });
}

void ClipSourceToScreen(VideoRect& destination, VideoRect& source, int sourceWidth, int sourceHeight,
                        int screenWidth, int screenHeight)
{
    source = VideoRect{0, 0, sourceWidth, sourceHeight};
    const int cw = destination.right - destination.left;
    const int ch = destination.bottom - destination.top;
    if (cw <= 0 || ch <= 0)
        return;
    if (destination.left < 0) {
        source.left = static_cast<int>(static_cast<long long>(-destination.left) * sourceWidth / cw);
        destination.left = 0;
    }
    if (destination.top < 0) {
        source.top = static_cast<int>(static_cast<long long>(-destination.top) * sourceHeight / ch);
        destination.top = 0;
    }
    if (destination.right > screenWidth) {
        const long long excess = destination.right - screenWidth;
        source.right = sourceWidth - static_cast<int>(excess * sourceWidth / cw);
        destination.right = screenWidth;
    }
    if (destination.bottom > screenHeight) {
        const long long excess = destination.bottom - screenHeight;
        source.bottom = sourceHeight - static_cast<int>(excess * sourceHeight / ch);
        destination.bottom = screenHeight;
    }
}
