// The test pattern source: colour bars that move, with the frame number in the corner.
#include "platform/video/VideoStream.h"

#include "platform/base/CodePage.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace platform
{

namespace
{

// EnableVideoPattern stores 0 or 1, and from then on the environment is no longer asked.
std::atomic<int> g_patternSwitch{-1}; // -1: as the environment says
// A stream notes this value when it opens and ends once it differs. One increment therefore ends
// the open streams together, while those opened later note the new value and run.
std::atomic<unsigned> g_patternGeneration{0};

constexpr int kPatternBits = 16;
constexpr int kPatternStep = 4;     // pixels the bars move per frame
constexpr int kPatternFrameMs = 40; // 25 frames a second
// B, G, R of the bars: white, yellow, cyan, green, magenta, red, blue, black.
constexpr uint8_t kPatternBars[8][3] = {{235, 235, 235}, {16, 235, 235}, {235, 235, 16}, {16, 235, 16},
                                        {235, 16, 235},  {16, 16, 235},  {235, 16, 16},  {16, 16, 16}};

class PatternStream : public VideoStream
{
  public:
    bool Open(int width, int height, int& actualWidth, int& actualHeight, std::string& error) override
    {
        const VideoSourceInfo info = DescribeVideoPattern();
        // The nearest listed size at or below the asked one, else the smallest.
        const VideoFrameSize* best = &info.sizes.front();
        for (const VideoFrameSize& size : info.sizes) {
            if (size.width == width && size.height == height) {
                best = &size;
                break;
            }
            if (size.width <= width && size.height <= height &&
                size.width * size.height > best->width * best->height)
                best = &size;
        }
        m_width = actualWidth = best->width;
        m_height = actualHeight = best->height;
        m_generation = g_patternGeneration;
        error.clear();
        return true;
    }

    int Read(VideoFrame& frame) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(kPatternFrameMs));
        if (g_patternGeneration != m_generation)
            return -1;
        frame.width = m_width;
        frame.height = m_height;
        // Counted up before drawing, so the first picture carries 1, the number the session gives
        // its first frame.
        DrawVideoPattern(++m_number, m_width, m_height, frame.pixels);
        return 1;
    }

  private:
    int m_width = 0;
    int m_height = 0;
    uint64_t m_number = 0;
    unsigned m_generation = 0;
};

} // namespace

int VideoPatternBlock(int width)
{
    // Rounded down to a multiple of 8, and at least 8: width 640 gives 16, 1000 gives 25 and so
    // 24, 320 gives 8.
    return std::max(8, (width / 40) / 8 * 8);
}

void DrawVideoPattern(uint64_t number, int width, int height, std::vector<uint8_t>& pixels)
{
    pixels.assign(static_cast<size_t>(width) * height * 4, 0xFF);
    if (width <= 0 || height <= 0)
        return;
    // The remainder is below width, so the narrowing to int loses nothing.
    const int shift = static_cast<int>((number * kPatternStep) % static_cast<uint64_t>(width));
    // The first row is drawn and copied into the others: a frame costs no allocation once the
    // caller's buffer has its size.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
        // The wrapped position times 8 / width gives 0 to 7. At width 640, frame 20 shifts by 80,
        // so x = 0 shows bar 80 * 8 / 640 = 1, the yellow one.
        const int bar = ((x + shift) % width) * 8 / width;
        // Three bytes are written of four, so the X byte keeps the 0xFF of the fill above.
        std::memcpy(&pixels[static_cast<size_t>(x) * 4], kPatternBars[bar], 3);
    }
    for (int y = 1; y < height; ++y)
        std::memcpy(&pixels[static_cast<size_t>(y) * rowBytes], pixels.data(), rowBytes);
    const int block = VideoPatternBlock(width);
    const unsigned counter = static_cast<unsigned>(number % 65536);
    for (int bit = 0; bit < kPatternBits && (bit + 1) * block <= width && block <= height; ++bit) {
        // The leftmost block holds the highest bit: frame 5 turns blocks 13 and 15 white, counted
        // from 0.
        const uint8_t level = (counter >> (kPatternBits - 1 - bit)) & 1U ? 255 : 0;
        for (int y = 0; y < block; ++y) {
            uint8_t* at = &pixels[(static_cast<size_t>(y) * width + static_cast<size_t>(bit) * block) * 4];
            for (int x = 0; x < block; ++x, at += 4)
                at[0] = at[1] = at[2] = level;
        }
    }
}

int ReadVideoPatternNumber(const uint8_t* rgb, int width, int height)
{
    const int block = VideoPatternBlock(width);
    // All 16 blocks have to fit here, whereas drawing just stops at the edge; with the smallest
    // block of 8 that takes 128 x 8 pixels.
    if (rgb == nullptr || block * kPatternBits > width || block > height)
        return -1;
    int number = 0;
    for (int bit = 0; bit < kPatternBits; ++bit) {
        // Sampled in the middle of the block, away from edges that scaling or compression blurs:
        // with block 16, bit 2 is read at x = 40, y = 8.
        const uint8_t* centre = rgb + (static_cast<size_t>(block / 2) * width + bit * block + block / 2) * 3;
        const int luma = (centre[0] + centre[1] + centre[2]) / 3;
        number = number * 2 + (luma >= 128 ? 1 : 0);
    }
    return number;
}

bool VideoPatternEnabled()
{
    // Read once, so both tests below see the same value even if another thread switches it.
    const int on = g_patternSwitch;
    if (on >= 0)
        return on == 1;
    const char* variable = std::getenv("TAVO_VIDEO_PATTERN");
    return variable != nullptr && std::strcmp(variable, "1") == 0;
}

VideoSourceInfo DescribeVideoPattern()
{
    VideoSourceInfo info;
    info.name = Utf8ToGbkString("测试图案");
    info.path = "pattern:0";
    info.kind = VideoSourceKind::Pattern;
    // PatternStream::Open takes the first entry as its starting choice, so this list must not be
    // empty.
    info.sizes = {{640, 480}, {1280, 960}, {320, 240}};
    return info;
}

std::unique_ptr<VideoStream> MakePatternStream()
{
    return std::make_unique<PatternStream>();
}

namespace test
{

void EnableVideoPattern(bool on)
{
    g_patternSwitch = on ? 1 : 0;
}

void LoseVideoPattern()
{
    ++g_patternGeneration;
}

} // namespace test

} // namespace platform
