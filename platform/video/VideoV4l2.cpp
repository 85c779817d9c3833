// Cameras through the kernel's video interface: capture nodes that stream, listed with their
// uncompressed formats; four mapped buffers, the newest frame delivered either as the camera's
// sample with its rows packed, or (for callers that ask for no format) YUYV converted.
#include "platform/video/VideoStream.h"

#include "platform/base/CodePage.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform
{

namespace
{

constexpr size_t kV4l2MaxDevices = 10;
constexpr size_t kV4l2MaxSizes = 20;
// Only a request; the driver may grant another number, and Open goes by what it grants.
constexpr unsigned kV4l2Buffers = 4;
// Bounds the wait in Read, so the capture thread gets back to its running flag, and Stop can
// finish, even when the camera sends nothing.
constexpr int kV4l2WaitMs = 100;
// Tried against cameras that report a range of sizes instead of a list.
constexpr VideoFrameSize kV4l2StepSizes[] = {{320, 240},  {640, 480},   {800, 600},   {1024, 768},
                                             {1280, 960}, {1600, 1200}, {2048, 1536}, {2592, 1944}};

// The kernel's video devices, as the camera path calls them.
class KernelVideoDevices final : public VideoDevices
{
  public:
    std::vector<std::string> Nodes() override
    {
        std::vector<std::string> nodes;
        if (DIR* folder = opendir("/dev")) {
            while (const dirent* entry = readdir(folder)) {
                // The prefix is a coarse filter; V4l2IsCaptureNode later decides what the node
                // really is. The directory gives no useful order, so EnumerateV4l2Devices sorts.
                if (std::strncmp(entry->d_name, "video", 5) == 0)
                    nodes.push_back(std::string("/dev/") + entry->d_name);
            }
            closedir(folder);
        }
        return nodes;
    }
    int Open(const std::string& node) override
    {
        // Read depends on O_NONBLOCK: it takes buffers until the kernel answers EAGAIN, and on a
        // blocking descriptor that last call would hang until another frame came. O_CLOEXEC keeps
        // child processes from inheriting the camera.
        return ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    int Ioctl(int fd, unsigned long request, void* argument) override
    {
        int result = 0;
        // A signal can interrupt the call before it has done its work, so it is repeated; callers
        // then see only real failures.
        do {
            result = ioctl(fd, request, argument);
        } while (result < 0 && errno == EINTR);
        return result;
    }
    void* Map(int fd, size_t length, long offset) override
    {
        void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, offset);
        // mmap reports failure as MAP_FAILED, which is not null, so it is translated to what the
        // interface promises.
        return start == MAP_FAILED ? nullptr : start;
    }
    void Unmap(void* start, size_t length) override { munmap(start, length); }
    int Poll(int fd, int timeoutMs, short& revents) override
    {
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, timeoutMs);
        revents = wait.revents;
        return ready;
    }
    void Close(int fd) override { ::close(fd); }
};

KernelVideoDevices g_kernelVideoDevices;
// Set before cameras open, so the capture threads only read it.
std::atomic<VideoDevices*> g_videoDevices{&g_kernelVideoDevices};

VideoDevices& Devices()
{
    return *g_videoDevices.load();
}

int V4l2Ioctl(int fd, unsigned long request, void* argument)
{
    return Devices().Ioctl(fd, request, argument);
}

bool V4l2IsCaptureNode(int fd, v4l2_capability& capability)
{
    std::memset(&capability, 0, sizeof capability);
    if (V4l2Ioctl(fd, VIDIOC_QUERYCAP, &capability) < 0)
        return false;
    // The capabilities field describes the whole device, device_caps just this node. One camera
    // can have several nodes, and its metadata node would pass as a capture node if the first were
    // used where the second is filled in.
    const uint32_t caps = (capability.capabilities & V4L2_CAP_DEVICE_CAPS) != 0 ? capability.device_caps
                                                                                : capability.capabilities;
    // Streaming is required as well, because frames are taken through mapped buffers and not by
    // read().
    return (caps & V4L2_CAP_VIDEO_CAPTURE) != 0 && (caps & V4L2_CAP_STREAMING) != 0;
}

void V4l2AddSize(std::vector<VideoFrameSize>& sizes, int width, int height)
{
    // Driver values above the int range turn negative in the callers' casts and are dropped here
    // with the zeros.
    if (width <= 0 || height <= 0 || sizes.size() >= kV4l2MaxSizes)
        return;
    // Several formats of a camera usually share sizes, and info.sizes collects them across
    // formats, so repeats are dropped.
    for (const VideoFrameSize& size : sizes) {
        if (size.width == width && size.height == height)
            return;
    }
    sizes.push_back({width, height});
}

// The sizes of one format of the node.
std::vector<VideoFrameSize> V4l2Sizes(int fd, uint32_t fourcc)
{
    std::vector<VideoFrameSize> sizes;
    v4l2_frmsizeenum frame{};
    frame.pixel_format = fourcc;
    // The kernel ends the list by failing the call for the first index past its end.
    for (frame.index = 0; V4l2Ioctl(fd, VIDIOC_ENUM_FRAMESIZES, &frame) == 0; ++frame.index) {
        if (frame.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
            V4l2AddSize(sizes, static_cast<int>(frame.discrete.width),
                        static_cast<int>(frame.discrete.height));
            continue;
        }
        // A range comes as a single entry, hence the break after it. A range of 160 x 120 to 1280
        // x 720 gives 320 x 240, 640 x 480 and 800 x 600 from the table, then its own maximum. The
        // range's step is not tested; Open takes the size the driver settles on.
        const v4l2_frmsize_stepwise& range = frame.stepwise;
        for (const VideoFrameSize& size : kV4l2StepSizes) {
            if (static_cast<unsigned>(size.width) >= range.min_width &&
                static_cast<unsigned>(size.width) <= range.max_width &&
                static_cast<unsigned>(size.height) >= range.min_height &&
                static_cast<unsigned>(size.height) <= range.max_height)
                V4l2AddSize(sizes, size.width, size.height);
        }
        V4l2AddSize(sizes, static_cast<int>(range.max_width), static_cast<int>(range.max_height));
        break;
    }
    return sizes;
}

// The formats a camera is listed with; RGB24 (R, G, B), compressed formats and formats a library
// would make up from another are left out.
bool V4l2Listed(const v4l2_fmtdesc& description)
{
    if ((description.flags & (V4L2_FMT_FLAG_COMPRESSED | V4L2_FMT_FLAG_EMULATED)) != 0)
        return false;
    // PlaneBytes and VideoSampleBytes cover the same codes. A format added here needs its sizes
    // there too, or its rows would be measured with the default values.
    switch (description.pixelformat) {
    case kFourccYuyv:
    case kFourccYvyu:
    case kFourccYuv420:
    case kFourccYvu420:
    case kFourccBgr24:
    case kFourccBgr32:
    case kFourccXbgr32:
    case kFourccAbgr32:
        return true;
    default:
        return false;
    }
}

// The node's formats, each at each of its sizes, in the order the node lists them; the list
// stops at its capacity.
void V4l2Formats(int fd, VideoSourceInfo& info)
{
    v4l2_fmtdesc description{};
    description.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (description.index = 0; V4l2Ioctl(fd, VIDIOC_ENUM_FMT, &description) == 0; ++description.index) {
        if (!V4l2Listed(description))
            continue;
        for (const VideoFrameSize& size : V4l2Sizes(fd, description.pixelformat)) {
            // Returning leaves both loops: with 20 sizes for each format, the fourth one still
            // gets 4 entries before the 64 are full. The sizes list has its own limit of 20, so a
            // size can appear in formats and be absent from sizes.
            if (info.formats.size() >= kMaxVideoFormats)
                return;
            info.formats.push_back({description.pixelformat, size.width, size.height});
            V4l2AddSize(info.sizes, size.width, size.height);
        }
    }
}

// Owns the descriptor and the buffer mappings of one camera from Open until Release. The steps of
// Open follow the kernel's order: format, buffer request, mapping and queueing, stream on. A
// failure at any of them goes through Fail, which gives back what was obtained so far.
class V4l2Stream : public VideoStream
{
  public:
    V4l2Stream(std::string path, uint32_t fourcc) : m_path(std::move(path)), m_fourcc(fourcc) {}
    ~V4l2Stream() override { Release(); }
    // A copy would unmap and close the same resources a second time.
    V4l2Stream(const V4l2Stream&) = delete;
    V4l2Stream& operator=(const V4l2Stream&) = delete;

    bool Open(int width, int height, int& actualWidth, int& actualHeight, std::string& error) override
    {
        m_fd = Devices().Open(m_path);
        v4l2_capability capability{};
        // The node is examined again, since another device may have taken its name after the
        // listing.
        if (m_fd < 0 || !V4l2IsCaptureNode(m_fd, capability))
            return Fail(error, "cannot open the camera");
        v4l2_format format{};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        format.fmt.pix.width = static_cast<uint32_t>(width);
        format.fmt.pix.height = static_cast<uint32_t>(height);
        const uint32_t asked = m_fourcc == 0 ? kFourccYuyv : m_fourcc;
        format.fmt.pix.pixelformat = asked;
        format.fmt.pix.field = V4L2_FIELD_NONE;
        // The driver may accept the call and put in another format, so success alone is not
        // enough; the code it wrote back has to be the one asked for.
        if (V4l2Ioctl(m_fd, VIDIOC_S_FMT, &format) < 0 || format.fmt.pix.pixelformat != asked)
            return Fail(error, asked == kFourccYuyv ? "the camera offers no YUYV frames"
                                                    : "the camera offers no such format");
        // The driver's size counts, not the one asked for.
        m_width = static_cast<int>(format.fmt.pix.width);
        m_height = static_cast<int>(format.fmt.pix.height);
        // Drivers may pad rows, so the reported length counts, but never less than the pixels
        // need: YUYV at width 640 gives at least 1280. For the planar formats this is the row
        // length of the Y plane.
        m_stride = static_cast<int>(
            std::max<uint32_t>(format.fmt.pix.bytesperline, format.fmt.pix.width * PlaneBytes(asked)));
        v4l2_requestbuffers request{};
        request.count = kV4l2Buffers;
        request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        request.memory = V4L2_MEMORY_MMAP;
        // Converted frames need pixel pairs; samples of any size go as they are.
        if (m_width <= 0 || m_height <= 0 || (m_fourcc == 0 && m_width % 2 != 0) ||
            V4l2Ioctl(m_fd, VIDIOC_REQBUFS, &request) < 0 || request.count == 0)
            return Fail(error, "the camera gives no buffers");
        // The count the driver wrote back, not the four asked for.
        for (unsigned i = 0; i < request.count; ++i) {
            v4l2_buffer buffer{};
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            buffer.index = i;
            if (V4l2Ioctl(m_fd, VIDIOC_QUERYBUF, &buffer) < 0)
                return Fail(error, "the camera's buffers cannot be read");
            void* start = Devices().Map(m_fd, buffer.length, static_cast<long>(buffer.m.offset));
            if (start == nullptr)
                return Fail(error, "the camera's buffers cannot be mapped");
            // Recorded before the next step can fail, so that Release also unmaps this buffer.
            m_maps.push_back({start, buffer.length});
            // The driver can fill only buffers that are queued, so they are handed over before the
            // stream starts.
            if (V4l2Ioctl(m_fd, VIDIOC_QBUF, &buffer) < 0)
                return Fail(error, "the camera's buffers cannot be queued");
        }
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (V4l2Ioctl(m_fd, VIDIOC_STREAMON, &type) < 0)
            return Fail(error, "the camera does not start");
        // Set only once the stream runs; Release switches off no stream that never started.
        m_streaming = true;
        actualWidth = m_width;
        actualHeight = m_height;
        return true;
    }

    int Read(VideoFrame& frame) override
    {
        short revents = 0;
        const int ready = Devices().Poll(m_fd, kV4l2WaitMs, revents);
        // An interrupted wait counts as no frame, and the session simply calls again; other
        // failures end the stream.
        if (ready < 0)
            return errno == EINTR ? 0 : -1;
        if (ready == 0)
            return 0;
        // A camera that is pulled out shows up here, and -1 makes the session report the loss.
        if ((revents & (POLLERR | POLLHUP | POLLNVAL)) != 0)
            return -1;
        // Every waiting buffer goes back; only the newest is shown.
        bool got = false;
        for (;;) {
            v4l2_buffer buffer{};
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            if (V4l2Ioctl(m_fd, VIDIOC_DQBUF, &buffer) < 0) {
                // EAGAIN means that no filled buffer is waiting, which is the normal way out of
                // the loop.
                if (errno == EAGAIN)
                    break;
                return -1;
            }
            // These tests keep TakeBuffer's reads inside the mapping: a known buffer, filled far
            // enough for the full picture and no further than its length. Short or damaged frames
            // are passed over but still go back to the driver below.
            if (buffer.index < m_maps.size() && buffer.bytesused >= NeededBytes() &&
                buffer.bytesused <= m_maps[buffer.index].length &&
                (buffer.flags & V4L2_BUF_FLAG_ERROR) == 0) {
                // Copied before the buffer is queued again, because from then on the driver may
                // write into it. A later buffer overwrites the frame of an earlier one, which
                // leaves the newest.
                TakeBuffer(static_cast<const uint8_t*>(m_maps[buffer.index].start), frame);
                got = true;
            }
            // Without this the driver would run out of buffers after a few frames and the picture
            // would stop.
            if (V4l2Ioctl(m_fd, VIDIOC_QBUF, &buffer) < 0)
                return -1;
        }
        return got ? 1 : 0;
    }

  private:
    struct Mapping {
        void* start;
        size_t length;
    };

    // Bytes per pixel of the format's first plane.
    static uint32_t PlaneBytes(uint32_t fourcc)
    {
        switch (fourcc) {
        case kFourccYuv420:
        case kFourccYvu420:
            return 1;
        case kFourccBgr24:
            return 3;
        case kFourccBgr32:
        case kFourccXbgr32:
        case kFourccAbgr32:
            return 4;
        default:
            return 2;
        }
    }
    // False for 0 too: converted frames start from YUYV, which has a single plane.
    [[nodiscard]] bool Planar() const { return m_fourcc == kFourccYuv420 || m_fourcc == kFourccYvu420; }

    // What a filled buffer holds at least: every row at the driver's row length, the last one
    // only as long as its pixels.
    [[nodiscard]] size_t NeededBytes() const
    {
        const size_t stride = static_cast<size_t>(m_stride);
        const size_t height = static_cast<size_t>(m_height);
        // YUYV at 640 x 480 with rows of 1344 bytes needs 1344 * 479 + 1280 = 645056 bytes, 64
        // fewer than 480 full rows; a driver may leave out the last padding. Open has refused
        // heights below 1, so height - 1 cannot wrap.
        if (!Planar())
            return stride * (height - 1) +
                   static_cast<size_t>(m_width) * PlaneBytes(m_fourcc == 0 ? kFourccYuyv : m_fourcc);
        // At 640 x 480 without padding this adds up to 307200 + 76800 + 320 * 239 + 320 = 460800
        // bytes, the same as VideoSampleBytes.
        const size_t chromaStride = stride / 2;
        const size_t chromaHeight = (height + 1) / 2;
        return stride * height + chromaStride * chromaHeight + chromaStride * (chromaHeight - 1) +
               static_cast<size_t>((m_width + 1) / 2);
    }

    // The buffer as the frame: YUYV converted when no format was asked for, else the rows
    // copied without the driver's padding.
    void TakeBuffer(const uint8_t* start, VideoFrame& frame)
    {
        frame.width = m_width;
        frame.height = m_height;
        // Tells the receiver the layout: 0 stands for B, G, R, X, other values for the camera's
        // own sample.
        frame.fourcc = m_fourcc;
        if (m_fourcc == 0) {
            frame.pixels.resize(static_cast<size_t>(m_width) * m_height * 4);
            ConvertYuyvToBgrx(start, m_width, m_height, m_stride, frame.pixels.data());
            return;
        }
        frame.pixels.resize(VideoSampleBytes(m_fourcc, m_width, m_height));
        uint8_t* out = frame.pixels.data();
        // The output pointer is shared by the calls and moves on with each row, so the planes land
        // one behind the other with no gaps.
        const auto copyPlane = [&](const uint8_t* in, size_t inStride, size_t rowBytes, int rows) {
            for (int row = 0; row < rows; ++row, out += rowBytes)
                std::memcpy(out, in + inStride * static_cast<size_t>(row), rowBytes);
        };
        const size_t stride = static_cast<size_t>(m_stride);
        if (!Planar()) {
            copyPlane(start, stride, static_cast<size_t>(m_width) * PlaneBytes(m_fourcc), m_height);
            return;
        }
        const size_t chromaStride = stride / 2;
        const int chromaHeight = (m_height + 1) / 2;
        const size_t chromaRow = static_cast<size_t>((m_width + 1) / 2);
        copyPlane(start, stride, static_cast<size_t>(m_width), m_height);
        // With unpadded 640 x 480 the second plane starts at 307200 and the third at 384000. They
        // are copied in the camera's order; whether U or V comes first follows from the code.
        copyPlane(start + stride * static_cast<size_t>(m_height), chromaStride, chromaRow, chromaHeight);
        copyPlane(start + stride * static_cast<size_t>(m_height) +
                      chromaStride * static_cast<size_t>(chromaHeight),
                  chromaStride, chromaRow, chromaHeight);
    }

    bool Fail(std::string& error, const char* text)
    {
        // The text is built before Release, whose own system calls could overwrite errno.
        error = std::string(text) + " " + m_path + ": " + std::strerror(errno);
        Release();
        return false;
    }

    void Release()
    {
        // The stream stops first so that the driver no longer fills the buffers, then the mappings
        // go, then the descriptor. Each step resets its field, so the destructor can run this
        // again after a failed Open without effect.
        if (m_streaming) {
            v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            (void)V4l2Ioctl(m_fd, VIDIOC_STREAMOFF, &type);
            m_streaming = false;
        }
        for (const Mapping& map : m_maps)
            Devices().Unmap(map.start, map.length);
        m_maps.clear();
        if (m_fd >= 0)
            Devices().Close(m_fd);
        m_fd = -1;
    }

    std::string m_path;
    uint32_t m_fourcc = 0;
    int m_fd = -1;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    bool m_streaming = false;
    std::vector<Mapping> m_maps;
};

} // namespace

std::vector<VideoSourceInfo> EnumerateV4l2Devices()
{
    std::vector<std::string> nodes = Devices().Nodes();
    // /dev/video2 before /dev/video10.
    std::sort(nodes.begin(), nodes.end(), [](const std::string& a, const std::string& b) {
        // Comparing lengths first puts the numbers in numeric order without parsing them.
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::vector<VideoSourceInfo> devices;
    for (const std::string& node : nodes) {
        // Counts listed cameras, so nodes that are skipped use up no place.
        if (devices.size() >= kV4l2MaxDevices)
            break;
        const int fd = Devices().Open(node);
        if (fd < 0)
            continue;
        v4l2_capability capability{};
        if (V4l2IsCaptureNode(fd, capability)) {
            VideoSourceInfo info;
            const char* card = reinterpret_cast<const char*>(capability.card);
            // The card name may fill its array without a closing zero, so its length is bounded by
            // the array.
            info.name =
                Utf8ToGbkString(std::string(card, strnlen(card, sizeof capability.card))).substr(0, 127);
            info.path = node;
            info.kind = VideoSourceKind::Camera;
            V4l2Formats(fd, info);
            // A camera with nothing but compressed formats is left out, and since the session
            // opens only listed sources, it cannot be opened either.
            if (!info.formats.empty())
                devices.push_back(std::move(info));
        }
        Devices().Close(fd);
    }
    return devices;
}

std::unique_ptr<VideoStream> MakeV4l2Stream(const std::string& devicePath, uint32_t fourcc)
{
    return std::make_unique<V4l2Stream>(devicePath, fourcc);
}

void test::SetVideoDevices(VideoDevices* devices)
{
    g_videoDevices.store(devices != nullptr ? devices : &g_kernelVideoDevices);
}

void ConvertYuyvToBgrx(const uint8_t* yuyv, int width, int height, int stride, uint8_t* bgrx)
{
    const auto clamp = [](int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); };
    for (int y = 0; y < height; ++y) {
        // Input rows advance by the driver's stride, output rows by exactly four bytes a pixel,
        // which drops the padding.
        const uint8_t* in = yuyv + static_cast<size_t>(y) * stride;
        uint8_t* out = bgrx + static_cast<size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            // Two pixels share four bytes. For x = 5 the pair starts at byte 8, so Y is byte 10, U
            // byte 9 and V byte 11. An odd width would make the last pixel read past its row,
            // which is why Open refuses one for converted frames.
            const int luma = in[(x & ~1) * 2 + (x & 1) * 2] - 16;
            const int u = in[(x & ~1) * 2 + 1] - 128;
            const int v = in[(x & ~1) * 2 + 3] - 128;
            // The factors are scaled by 256; adding 128 before the shift by 8 rounds. With neutral
            // U and V, Y = 16 gives 0 and Y = 235 gives (298 * 219 + 128) >> 8 = 255. Strong
            // colours leave that range, so the results are clamped.
            const int c = 298 * luma;
            out[x * 4 + 0] = clamp((c + 516 * u + 128) >> 8);
            out[x * 4 + 1] = clamp((c - 100 * u - 208 * v + 128) >> 8);
            out[x * 4 + 2] = clamp((c + 409 * v + 128) >> 8);
            out[x * 4 + 3] = 0xFF;
        }
    }
}

} // namespace platform
