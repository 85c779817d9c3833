#pragma once
// Video capture: the cameras of this machine (V4L2 capture nodes under /dev/video*), a still
// picture source (a JPEG or PNG file, or a folder of them) and a moving test pattern that
// tests and demos switch on. A session runs its source on a capture thread; each frame is
// copied under the session's lock, so the UI thread can read the latest one at any time.
// Frames are rows of 32-bit pixels in the byte order B, G, R, X.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform
{

struct VideoFrameSize {
    int width = 0;
    int height = 0;
};

enum class VideoSourceKind { Camera, Picture, Pattern };

// The kernel's four-character codes of the uncompressed camera formats a camera is listed with.
constexpr uint32_t VideoFourcc(char a, char b, char c, char d)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
           static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24;
}
inline constexpr uint32_t kFourccYuyv = VideoFourcc('Y', 'U', 'Y', 'V');   // Y0 U Y1 V
inline constexpr uint32_t kFourccYvyu = VideoFourcc('Y', 'V', 'Y', 'U');   // Y0 V Y1 U
inline constexpr uint32_t kFourccYuv420 = VideoFourcc('Y', 'U', '1', '2'); // planes Y, U, V
inline constexpr uint32_t kFourccYvu420 = VideoFourcc('Y', 'V', '1', '2'); // planes Y, V, U
inline constexpr uint32_t kFourccBgr24 = VideoFourcc('B', 'G', 'R', '3');  // B, G, R
inline constexpr uint32_t kFourccBgr32 = VideoFourcc('B', 'G', 'R', '4');  // B, G, R, X
inline constexpr uint32_t kFourccXbgr32 = VideoFourcc('X', 'R', '2', '4'); // B, G, R, X
inline constexpr uint32_t kFourccAbgr32 = VideoFourcc('A', 'R', '2', '4'); // B, G, R, A

// One format a camera offers: its code and frame size.
struct VideoFormat {
    uint32_t fourcc = 0;
    int width = 0;
    int height = 0;
};

struct VideoSourceInfo {
    std::string name; // shown to the user (GBK)
    std::string path; // where it opens from: a device node, a picture path (GBK) or "pattern:0"
    VideoSourceKind kind = VideoSourceKind::Camera;
    std::vector<VideoFrameSize> sizes;
    // Cameras: the uncompressed formats of the codes above, in the order the camera lists them,
    // at most kMaxVideoFormats.
    std::vector<VideoFormat> formats = {};
};

inline constexpr size_t kMaxVideoFormats = 64;

struct VideoFrame {
    int width = 0;
    int height = 0;
    uint64_t number = 0; // counts from 1 in each session
    // 0: pixels are width * height * 4 bytes, B, G, R, X. Otherwise the camera's sample in that
    // format, rows packed (no padding past a row's last pixel).
    uint32_t fourcc = 0;
    std::vector<uint8_t> pixels;
};

// The bytes of one packed sample of the format, 0 for a code not listed above.
[[nodiscard]] size_t VideoSampleBytes(uint32_t fourcc, int width, int height);

// The sources of this machine: the cameras, then the picture source when picturePath (GBK)
// names a picture or a folder, then the test pattern when it is switched on.
[[nodiscard]] std::vector<VideoSourceInfo> EnumerateVideoSources(const std::string& picturePath);

class VideoCaptureSession
{
  public:
    // Both run on the capture thread.
    using FrameHook = std::function<void(const VideoFrame& frame)>;
    using LostHook = std::function<void()>;

    VideoCaptureSession();
    ~VideoCaptureSession();
    VideoCaptureSession(const VideoCaptureSession&) = delete;
    VideoCaptureSession& operator=(const VideoCaptureSession&) = delete;

    // Opens the source asking for the size; the source may choose another (Width, Height).
    // Only sources that EnumerateVideoSources listed can be opened. A camera opened with one of
    // its formats' codes delivers its samples in that format; with 0 its YUYV frames as B, G, R, X.
    [[nodiscard]] bool Open(const VideoSourceInfo& source, int width, int height,
                            std::string* error = nullptr, uint32_t fourcc = 0);
    // Runs the capture thread; false when not open or already running.
    bool Start(FrameHook onFrame, LostHook onLost);
    // Ends the thread and closes the source; harmless when nothing runs, and when repeated.
    void Stop();

    [[nodiscard]] bool IsOpen() const;
    // The source went away while running (a camera pulled out, the pictures removed).
    [[nodiscard]] bool IsLost() const;
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    [[nodiscard]] uint64_t FramesCaptured() const;
    // A copy of the latest frame; false before the first one.
    [[nodiscard]] bool CopyLatestFrame(VideoFrame& frame) const;

  private:
    struct State;
    std::unique_ptr<State> m_state;
};

// The test pattern: eight colour bars moved to the left by 4 pixels a frame, with the frame
// number (modulo 65536) as 16 black or white blocks along the top left edge.
void DrawVideoPattern(uint64_t number, int width, int height, std::vector<uint8_t>& pixels);
// The side of one counter block for a picture of this width.
[[nodiscard]] int VideoPatternBlock(int width);
// Reads the counter back from packed 3-byte R, G, B rows; -1 when the picture is too small.
[[nodiscard]] int ReadVideoPatternNumber(const uint8_t* rgb, int width, int height);
// Packed YUYV (4:2:2) rows of an even width into B, G, R, X rows.
void ConvertYuyvToBgrx(const uint8_t* yuyv, int width, int height, int stride, uint8_t* bgrx);

// The calls the camera path makes of the kernel's video devices; failures set errno as the
// kernel does. The kernel's own are in place unless a test puts a stand-in there.
class VideoDevices
{
  public:
    virtual ~VideoDevices() = default;
    // The device nodes to look at.
    [[nodiscard]] virtual std::vector<std::string> Nodes() = 0;
    // A descriptor, or -1.
    virtual int Open(const std::string& node) = 0;
    virtual int Ioctl(int fd, unsigned long request, void* argument) = 0;
    // The mapping of one buffer, or null.
    virtual void* Map(int fd, size_t length, long offset) = 0;
    virtual void Unmap(void* start, size_t length) = 0;
    // As poll on one descriptor waiting for input: 1 with revents set, 0 after the time-out.
    virtual int Poll(int fd, int timeoutMs, short& revents) = 0;
    virtual void Close(int fd) = 0;
};

namespace test
{
// Puts a stand-in for the kernel's video devices in its place (null: the kernel again), for
// tests that play a camera from a script. Install it before any camera is opened.
void SetVideoDevices(VideoDevices* devices);
// Lists the test pattern as a source (the environment's TAVO_VIDEO_PATTERN=1 does the same).
void EnableVideoPattern(bool on);
// Every running pattern session loses its source, as a camera that is pulled out.
void LoseVideoPattern();
} // namespace test

} // namespace platform
