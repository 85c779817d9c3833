#pragma once
// What the capture and output devices share: the colour-space codes of capture formats, the
// planar 4:2:0 frames they hand each other, the conversion of such a frame into 16-, 24- or
// 32-bit RGB, and CVideoDevice, the base through which a capture device hands its frames on.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>

class CWnd;

inline constexpr uint32_t VIDEO_CSP_RGB1 = 1;
inline constexpr uint32_t VIDEO_CSP_RGB4 = 2;
inline constexpr uint32_t VIDEO_CSP_RGB8 = 3;
inline constexpr uint32_t VIDEO_CSP_RGB565 = 4;
inline constexpr uint32_t VIDEO_CSP_RGB555 = 5;
inline constexpr uint32_t VIDEO_CSP_RGB24 = 6;
inline constexpr uint32_t VIDEO_CSP_RGB32 = 8;
inline constexpr uint32_t VIDEO_CSP_ARGB32 = 9;
inline constexpr uint32_t VIDEO_CSP_I420 = 0x1001;
inline constexpr uint32_t VIDEO_CSP_YV12 = 0x1002;
inline constexpr uint32_t VIDEO_CSP_YUYV = 0x1003;
inline constexpr uint32_t VIDEO_CSP_AYUV = 0x1004;
inline constexpr uint32_t VIDEO_CSP_UYVY = 0x1005;
inline constexpr uint32_t VIDEO_CSP_Y411 = 0x1006;
inline constexpr uint32_t VIDEO_CSP_Y41P = 0x1007;
inline constexpr uint32_t VIDEO_CSP_Y211 = 0x1008;
inline constexpr uint32_t VIDEO_CSP_YUY2 = 0x1009;
inline constexpr uint32_t VIDEO_CSP_YVYU = 0x100a;
inline constexpr uint32_t VIDEO_CSP_IYUV = 0x100b;

// Luma, first chroma and second chroma planes (U then V for I420, V then U for YV12).
struct FramePlanes {
    const uint8_t* plane[3] = {nullptr, nullptr, nullptr};
};
// Row lengths in bytes of the three planes.
struct FrameStrides {
    int stride[3] = {0, 0, 0};
};

// The YUV lookup tables, built once for the process and read from any thread afterwards.
struct YuvTables {
    int32_t vRed[256];
    int32_t uGreen[256];
    int32_t vGreen[256];
    int32_t uBlue[256];
    int32_t luma[256];
};
[[nodiscard]] const YuvTables& GetYuvTables();

// Converts one I420 or YV12 frame into the caller's rows of pitch bytes: 24 bits as B, G, R;
// 32 bits as B, G, R with the fourth byte left as it was; 16 bits always 5-6-5. flip writes
// the first source row into the last destination row. An odd last column or row takes the
// chroma of its block. Other colour spaces or depths convert nothing (false).
bool ConvertI420ToRgb(const FramePlanes& planes, const FrameStrides& strides, int width, int height,
                      uint32_t colorSpace, uint8_t* destination, int pitch, bool flip, int bitsPerPixel);

// The base of the capture and output devices. A capture device calls its sink's OutputFrame on
// the capture thread for every frame it makes; the base operations do nothing.
class CVideoDevice
{
  public:
    CVideoDevice();
    virtual ~CVideoDevice();
    CVideoDevice(const CVideoDevice&) = delete;
    CVideoDevice& operator=(const CVideoDevice&) = delete;

    // The current picture as a JPEG file at the path (local code page).
    virtual bool SaveFrame(const char* path);
    virtual bool SetFrameSize(int width, int height);
    // 0 stands for 10 frames a second.
    virtual bool SetFrameRate(int fps);
    // Shows the current picture again (UI thread).
    virtual void Refresh();
    // One planar 4:2:0 frame of the device's size and colour space; the timestamp in ms.
    virtual bool OutputFrame(const FramePlanes& planes, const FrameStrides& strides, int timestamp);
    // The source behind the frames went away (a camera pulled out).
    virtual void SourceLost();

    // Devices of either kind alive in the process.
    [[nodiscard]] static int LiveDevices();

    uint32_t m_width = 352;
    uint32_t m_height = 288;
    uint32_t m_frameRate = 20;
    uint32_t m_colorSpace = 0;
    CWnd* m_pWnd = nullptr;
    bool m_ready = false;
    int m_frames = 0; // pictures drawn (output device)
    bool m_flip = false;

  protected:
    mutable std::mutex m_lock;

  private:
    static std::atomic<int> s_liveDevices;
};
