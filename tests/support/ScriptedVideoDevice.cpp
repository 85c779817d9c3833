/*
 * Plays a V4L2 camera in memory. Ioctl answers the capture path's queries and passes format and
 * buffer requests to FormatIoctl and BufferIoctl. The format must be set before buffers are
 * requested, since it decides their size. A buffer then circles: VIDIOC_QBUF marks it queued,
 * Deliver or DeliverSample fills it and puts its index on m_filled, Poll reports it, and
 * VIDIOC_DQBUF hands it out. m_lock guards this state between the test's thread and the capture's;
 * the public settings are plain members without a lock of their own.
 */
#include "tests/support/ScriptedVideoDevice.h"

#include "platform/system/SysTime.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

// At least one size is needed, because the format and stepwise answers read the first and last
// entries.
ScriptedVideoDevice::ScriptedVideoDevice(std::string card, std::vector<platform::VideoFrameSize> sizes)
    : m_formats{{platform::kFourccYuyv, 0}}, m_card(std::move(card)), m_sizes(std::move(sizes))
{
}

// Takes no lock, as its callers run inside Ioctl, which already holds m_lock, and a std::mutex
// must not be locked twice by one thread.
bool ScriptedVideoDevice::Listed(uint32_t fourcc) const
{
    for (const Format& format : m_formats)
        if (format.fourcc == fourcc)
            return true;
    return false;
}

namespace
{

bool ScriptedPlanar(uint32_t fourcc)
{
    return fourcc == platform::kFourccYuv420 || fourcc == platform::kFourccYvu420;
}

// For the planar formats this is the luma plane alone; BufferBytes adds the chroma. Any format not
// named here counts as two bytes a pixel, as YUYV does.
uint32_t ScriptedPixelBytes(uint32_t fourcc)
{
    if (ScriptedPlanar(fourcc))
        return 1;
    if (fourcc == platform::kFourccBgr24)
        return 3;
    if (fourcc == platform::kFourccBgr32 || fourcc == platform::kFourccXbgr32 ||
        fourcc == platform::kFourccAbgr32)
        return 4;
    return 2;
}

} // namespace

// Needs the format fields that FormatIoctl stores. A planar 6 x 5 picture with 2 bytes of row
// padding has rows of 8 bytes: 40 for luma, then two chroma planes of 4 x 3, which makes 64.
size_t ScriptedVideoDevice::BufferBytes() const
{
    const size_t luma = static_cast<size_t>(m_bytesPerLine) * static_cast<size_t>(m_height);
    if (!ScriptedPlanar(m_fourcc))
        return luma;
    return luma + 2 * (static_cast<size_t>(m_bytesPerLine / 2) * static_cast<size_t>((m_height + 1) / 2));
}

bool ScriptedVideoDevice::DeliverSample(const std::vector<uint8_t>& packed)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // The lowest queued index is filled, not the buffer queued longest; m_filled keeps the order
    // of delivery.
    for (unsigned index = 0; index < m_buffers.size(); ++index) {
        Buffer& buffer = m_buffers[index];
        if (!buffer.queued)
            continue;
        std::fill(buffer.bytes.begin(), buffer.bytes.end(), 0xEE); // padding shows if it is ever read
        size_t in = 0;
        size_t out = 0;
        // Copies one plane from packed rows to rows a stride apart. Both offsets carry on into the
        // next plane: for planar 6 x 5 with rows of 8 bytes, the chroma planes start at 40 and 52
        // in the buffer, but at 30 and 39 in the sample. A sample that is too short ends the
        // copying, and the rows left keep the filler.
        const auto plane = [&](size_t rowBytes, size_t stride, int rows) {
            for (int row = 0; row < rows && in + rowBytes <= packed.size(); ++row, in += rowBytes)
                std::memcpy(&buffer.bytes[out + stride * static_cast<size_t>(row)], &packed[in], rowBytes);
            out += stride * static_cast<size_t>(rows);
        };
        if (ScriptedPlanar(m_fourcc)) {
            // Rounded up, so an odd width or height still has chroma for its last column or row.
            const size_t chromaRow = static_cast<size_t>((m_width + 1) / 2);
            plane(static_cast<size_t>(m_width), m_bytesPerLine, m_height);
            plane(chromaRow, m_bytesPerLine / 2, (m_height + 1) / 2);
            plane(chromaRow, m_bytesPerLine / 2, (m_height + 1) / 2);
        } else {
            plane(static_cast<size_t>(m_width) * ScriptedPixelBytes(m_fourcc), m_bytesPerLine, m_height);
        }
        // The whole buffer is reported as used, row padding included.
        buffer.used = static_cast<uint32_t>(buffer.bytes.size());
        // No longer queued, so the next delivery cannot overwrite this frame before the capture
        // path has taken it and queued the buffer again.
        buffer.queued = false;
        m_filled.push_back(index);
        return true;
    }
    return false;
}

ScriptedVideoDevice::~ScriptedVideoDevice()
{
    // An instance that was never installed must not take out a device set by another.
    if (m_installed)
        platform::test::SetVideoDevices(nullptr);
}

void ScriptedVideoDevice::Install()
{
    platform::test::SetVideoDevices(this);
    m_installed = true;
}

bool ScriptedVideoDevice::Deliver(uint8_t y, uint8_t u, uint8_t v)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (unsigned index = 0; index < m_buffers.size(); ++index) {
        Buffer& buffer = m_buffers[index];
        if (!buffer.queued)
            continue;
        const size_t used = static_cast<size_t>(m_width) * m_height * 2;
        // Four bytes hold two pixels that share one U and V, so a 4 x 2 picture takes 16 bytes in
        // four rounds. The second bound keeps the writes inside a buffer that is smaller than two
        // bytes a pixel.
        for (size_t i = 0; i + 3 < used && i + 3 < buffer.bytes.size(); i += 4) {
            buffer.bytes[i] = y;
            buffer.bytes[i + 1] = u;
            buffer.bytes[i + 2] = y;
            buffer.bytes[i + 3] = v;
        }
        buffer.used = static_cast<uint32_t>(used);
        buffer.queued = false;
        m_filled.push_back(index);
        return true;
    }
    return false;
}

void ScriptedVideoDevice::Unplug()
{
    std::lock_guard<std::mutex> guard(m_lock);
    // From here on Poll reports the hang-up, VIDIOC_DQBUF fails with ENODEV even if frames are
    // waiting, and the camera node cannot be opened again. Descriptors already open still have to
    // be closed to bring the count down.
    m_unplugged = true;
}

int ScriptedVideoDevice::OpenDescriptors() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Counts the camera and the other nodes together.
    return m_open;
}

int ScriptedVideoDevice::MappedBuffers() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    int count = 0;
    for (const Buffer& buffer : m_buffers)
        count += buffer.mapped ? 1 : 0;
    return count;
}

int ScriptedVideoDevice::QueuedBuffers() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    int count = 0;
    for (const Buffer& buffer : m_buffers)
        count += buffer.queued ? 1 : 0;
    return count;
}

bool ScriptedVideoDevice::Streaming() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_streaming;
}

int ScriptedVideoDevice::DequeuedFrames() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_dequeued;
}

int ScriptedVideoDevice::WaitsBegun() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_waitsBegun;
}

std::vector<std::string> ScriptedVideoDevice::Nodes()
{
    std::vector<std::string> nodes = m_otherNodes;
    // The camera comes last, so a search in list order meets the other nodes first.
    nodes.push_back("/dev/video0");
    return nodes;
}

int ScriptedVideoDevice::Open(const std::string& node)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (node == "/dev/video0" && !m_unplugged) {
        ++m_open;
        // Each open of the camera gets the same number; only the count in m_open tells several
        // opens apart.
        return kCameraFd;
    }
    for (const std::string& other : m_otherNodes) {
        if (node == other) {
            ++m_open;
            return kOtherFd;
        }
    }
    errno = ENOENT;
    return -1;
}

void ScriptedVideoDevice::Close(int fd)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (fd == kCameraFd || fd == kOtherFd)
        --m_open;
}

// Follows the system call: 0 on success, -1 with errno set on failure. The helpers it calls rely
// on the lock taken here.
int ScriptedVideoDevice::Ioctl(int fd, unsigned long request, void* argument)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (request == VIDIOC_QUERYCAP) {
        auto* capability = static_cast<v4l2_capability*>(argument);
        std::memset(capability, 0, sizeof *capability);
        // The structure was zeroed and the last byte is left out of the copy, so a long card name
        // is cut but still terminated.
        std::strncpy(reinterpret_cast<char*>(capability->card), m_card.c_str(), sizeof capability->card - 1);
        // These are the abilities of the device as a whole, the same for both nodes; only
        // device_caps tells the camera from the metadata node.
        capability->capabilities =
            V4L2_CAP_DEVICE_CAPS | V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;
        // The node beside the camera carries only its metadata.
        capability->device_caps = fd == kCameraFd ? V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING
                                                  : V4L2_CAP_META_CAPTURE | V4L2_CAP_STREAMING;
        return 0;
    }
    // Apart from the capability query, the other nodes answer nothing.
    if (fd != kCameraFd) {
        errno = ENOTTY;
        return -1;
    }
    if (request == VIDIOC_ENUM_FMT) {
        auto* description = static_cast<v4l2_fmtdesc*>(argument);
        // Callers count the index up from 0 until EINVAL ends the list; with one format, index 1
        // is already past it.
        if (description->index >= m_formats.size()) {
            errno = EINVAL;
            return -1;
        }
        description->pixelformat = m_formats[description->index].fourcc;
        description->flags = m_formats[description->index].flags;
        return 0;
    }
    if (request == VIDIOC_ENUM_FRAMESIZES) {
        auto* frame = static_cast<v4l2_frmsizeenum*>(argument);
        // A stepwise range is a single entry, so only index 0 is answered then.
        if (!Listed(frame->pixel_format) || frame->index >= (m_stepwise ? 1U : m_sizes.size())) {
            errno = EINVAL;
            return -1;
        }
        if (m_stepwise) {
            frame->type = V4L2_FRMSIZE_TYPE_STEPWISE;
            // The first size is told as the minimum and the last as the maximum, so a stepwise
            // script lists its sizes from small to large.
            frame->stepwise.min_width = static_cast<uint32_t>(m_sizes.front().width);
            frame->stepwise.min_height = static_cast<uint32_t>(m_sizes.front().height);
            frame->stepwise.max_width = static_cast<uint32_t>(m_sizes.back().width);
            frame->stepwise.max_height = static_cast<uint32_t>(m_sizes.back().height);
            frame->stepwise.step_width = frame->stepwise.step_height = 8;
            return 0;
        }
        frame->type = V4L2_FRMSIZE_TYPE_DISCRETE;
        frame->discrete.width = static_cast<uint32_t>(m_sizes[frame->index].width);
        frame->discrete.height = static_cast<uint32_t>(m_sizes[frame->index].height);
        return 0;
    }
    if (request == VIDIOC_S_FMT)
        return FormatIoctl(argument);
    if (request == VIDIOC_STREAMON || request == VIDIOC_STREAMOFF) {
        // Only the flag changes; queued and filled buffers stay as they are.
        m_streaming = request == VIDIOC_STREAMON;
        return 0;
    }
    return BufferIoctl(request, argument);
}

int ScriptedVideoDevice::FormatIoctl(void* argument)
{
    auto* format = static_cast<v4l2_format*>(argument);
    // Leaves before anything is stored, so the previous format and row length stay in force.
    if (!m_offersYuyv) {
        // The driver answers with the one format it has.
        format->fmt.pix.pixelformat = V4L2_PIX_FMT_MJPEG;
        return 0;
    }
    // The caller must read the size back from the answer, as it may differ from the one asked for.
    if (!m_takeAskedSize) {
        format->fmt.pix.width = static_cast<uint32_t>(m_sizes.front().width);
        format->fmt.pix.height = static_cast<uint32_t>(m_sizes.front().height);
    }
    // A format the node does not list is answered with its first one.
    if (!Listed(format->fmt.pix.pixelformat) || format->fmt.pix.pixelformat == V4L2_PIX_FMT_MJPEG)
        format->fmt.pix.pixelformat = m_formats.front().fourcc;
    // Stored after the adjustments above, so buffers and deliveries follow the answer and not the
    // request.
    m_fourcc = format->fmt.pix.pixelformat;
    m_width = static_cast<int>(format->fmt.pix.width);
    m_height = static_cast<int>(format->fmt.pix.height);
    // A YUYV row 640 pixels wide with 16 bytes of padding is 1296 bytes long.
    m_bytesPerLine = format->fmt.pix.width * ScriptedPixelBytes(m_fourcc) + m_rowPadding;
    format->fmt.pix.bytesperline = m_bytesPerLine;
    // BufferBytes reads the members set just above, so it has to come after them.
    format->fmt.pix.sizeimage = static_cast<uint32_t>(BufferBytes());
    return 0;
}

int ScriptedVideoDevice::BufferIoctl(unsigned long request, void* argument)
{
    if (request == VIDIOC_REQBUFS) {
        auto* buffers = static_cast<v4l2_requestbuffers*>(argument);
        // Replaces all the buffers, so pointers Map gave out earlier are no longer valid. A count
        // of zero leaves none.
        m_buffers.assign(buffers->count, Buffer{});
        for (Buffer& buffer : m_buffers)
            buffer.bytes.assign(BufferBytes(), 0);
        // The waiting indexes belonged to the buffers just replaced.
        m_filled.clear();
        return 0;
    }
    auto* buffer = static_cast<v4l2_buffer*>(argument);
    if (request == VIDIOC_QUERYBUF) {
        if (buffer->index >= m_buffers.size()) {
            errno = EINVAL;
            return -1;
        }
        buffer->length = static_cast<uint32_t>(m_buffers[buffer->index].bytes.size());
        // A token for Map, which divides it by 4096 to get the index back: buffer 2 gives 8192. It
        // is not a position in any memory.
        buffer->m.offset = buffer->index * 4096;
        return 0;
    }
    if (request == VIDIOC_QBUF) {
        // A buffer already queued is refused, so queueing it twice shows as an error.
        if (buffer->index >= m_buffers.size() || m_buffers[buffer->index].queued) {
            errno = EINVAL;
            return -1;
        }
        m_buffers[buffer->index].queued = true;
        return 0;
    }
    if (request == VIDIOC_DQBUF) {
        if (m_unplugged) {
            errno = ENODEV;
            return -1;
        }
        if (m_filled.empty()) {
            // No frame is ready; this call does not wait, that is left to Poll.
            errno = EAGAIN;
            return -1;
        }
        // The frame delivered first leaves first. Its buffer stays out of the queue until the
        // capture path queues it again.
        buffer->index = m_filled.front();
        buffer->bytesused = m_buffers[buffer->index].used;
        buffer->flags = 0;
        m_filled.pop_front();
        ++m_dequeued;
        return 0;
    }
    errno = ENOTTY;
    return -1;
}

void* ScriptedVideoDevice::Map(int fd, size_t length, long offset)
{
    std::lock_guard<std::mutex> guard(m_lock);
    const size_t index = static_cast<size_t>(offset / 4096);
    // The length must be the one VIDIOC_QUERYBUF reported.
    if (fd != kCameraFd || index >= m_buffers.size() || length != m_buffers[index].bytes.size()) {
        errno = EINVAL;
        return nullptr;
    }
    m_buffers[index].mapped = true;
    // This is the buffer's own storage, so a delivered frame is visible through the mapping
    // without a copy.
    return m_buffers[index].bytes.data();
}

void ScriptedVideoDevice::Unmap(void* start, size_t /*length*/)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (Buffer& buffer : m_buffers) {
        // Found by its start address. Only the mark is cleared; m_buffers keeps the memory.
        if (buffer.bytes.data() == start)
            buffer.mapped = false;
    }
}

int ScriptedVideoDevice::Poll(int /*fd*/, int timeoutMs, short& revents)
{
    // Short steps up to the time-out, as a camera that has not sent its next frame yet.
    const ULONGLONG until = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Counted once a call, before the first look, so a test can tell that a wait has begun.
        ++m_waitsBegun;
    }
    for (;;) {
        {
            // Held for one look only and released before the sleep, so that Deliver and Unplug can
            // get in between.
            std::lock_guard<std::mutex> guard(m_lock);
            // Checked before the frames, so a hang-up wins over frames still waiting.
            if (m_unplugged) {
                revents = POLLHUP;
                return 1;
            }
            if (!m_filled.empty()) {
                revents = POLLIN;
                return 1;
            }
        }
        // The time is checked after the state, so a time-out of 0 still gets one look.
        if (GetTickCount64() >= until) {
            revents = 0;
            return 0;
        }
        usleep(2000);
    }
}
