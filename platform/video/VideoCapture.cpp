/*
 * Lists the machine's video sources and runs one of them on a capture thread. Open lists the
 * sources again, builds the stream that matches and stores it; Start hands it to a thread that
 * reads into its own frame, copies that under the lock into the latest one, counts it and then
 * calls the hook. Stop ends the thread before it destroys the stream, and both Open and the
 * destructor go through it. The order is therefore Open, Start, Stop, and a stopped session has to
 * be opened again before it can start.
 */
#include "platform/video/VideoCapture.h"

#include "platform/video/VideoStream.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace platform
{

std::vector<VideoSourceInfo> EnumerateVideoSources(const std::string& picturePath)
{
    std::vector<VideoSourceInfo> sources = EnumerateV4l2Devices();
    VideoSourceInfo picture;
    if (!picturePath.empty() && DescribePictureSource(picturePath, picture))
        sources.push_back(picture);
    if (VideoPatternEnabled())
        sources.push_back(DescribeVideoPattern());
    return sources;
}

struct VideoCaptureSession::State {
    mutable std::mutex lock; // the latest frame and the sizes
    // The capture thread uses the stream without the lock, so it may be replaced or reset only
    // while no thread runs; Stop joins first for this reason.
    std::unique_ptr<VideoStream> stream;
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<bool> lost{false};
    std::atomic<uint64_t> frames{0};
    int width = 0;
    int height = 0;
    VideoFrame latest;
    bool hasFrame = false;
};

VideoCaptureSession::VideoCaptureSession() : m_state(std::make_unique<State>())
{
}

VideoCaptureSession::~VideoCaptureSession()
{
    Stop();
}

bool VideoCaptureSession::Open(const VideoSourceInfo& source, int width, int height, std::string* error,
                               uint32_t fourcc)
{
    Stop();
    std::string reason;
    std::unique_ptr<VideoStream> stream;
    // Only what the enumeration found is opened; a stored name is never a path to open.
    for (const VideoSourceInfo& listed :
         EnumerateVideoSources(source.kind == VideoSourceKind::Picture ? source.path : std::string())) {
        if (listed.path != source.path || listed.kind != source.kind)
            continue;
        if (listed.kind == VideoSourceKind::Camera)
            stream = MakeV4l2Stream(listed.path, fourcc);
        else if (listed.kind == VideoSourceKind::Picture)
            stream = MakePictureStream(listed.path);
        else
            stream = MakePatternStream();
        break;
    }
    int actualWidth = 0;
    int actualHeight = 0;
    if (stream == nullptr)
        reason = "no such video source";
    else if (!stream->Open(width, height, actualWidth, actualHeight, reason))
        stream.reset();
    if (stream == nullptr) {
        if (error != nullptr)
            *error = reason;
        return false;
    }
    std::lock_guard<std::mutex> hold(m_state->lock);
    m_state->stream = std::move(stream);
    m_state->width = actualWidth;
    m_state->height = actualHeight;
    m_state->hasFrame = false;
    m_state->latest = VideoFrame();
    m_state->lost = false;
    m_state->frames = 0;
    return true;
}

bool VideoCaptureSession::Start(FrameHook onFrame, LostHook onLost)
{
    // A thread that ended through a loss stays joinable, so Start keeps refusing until Stop or
    // Open has joined it.
    if (m_state->stream == nullptr || m_state->thread.joinable())
        return false;
    // Set before the thread exists; otherwise its loop could find false and end at once.
    m_state->running = true;
    State* state = m_state.get();
    m_state->thread = std::thread([state, onFrame = std::move(onFrame), onLost = std::move(onLost)]() {
        VideoFrame frame;
        while (state->running) {
            const int got = state->stream->Read(frame);
            if (got < 0) {
                // Set before the hook, so IsLost already answers true inside it.
                state->lost = true;
                if (onLost)
                    onLost();
                return;
            }
            if (got == 0)
                continue;
            frame.number = state->frames + 1;
            {
                // The lock covers just the copy, neither Read nor the hooks, so a hook may call
                // CopyLatestFrame without a deadlock. The assign below reuses the buffer's
                // capacity from frame to frame.
                std::lock_guard<std::mutex> hold(state->lock);
                state->latest.width = frame.width;
                state->latest.height = frame.height;
                state->latest.number = frame.number;
                state->latest.fourcc = frame.fourcc;
                state->latest.pixels.assign(frame.pixels.begin(), frame.pixels.end());
                state->hasFrame = true;
            }
            state->frames = frame.number;
            if (onFrame)
                onFrame(frame);
        }
    });
    return true;
}

void VideoCaptureSession::Stop()
{
    // The thread sees the flag once its current Read and hook have returned. The join comes before
    // the lock, since the thread needs that lock to finish a frame. A hook must not call Stop, as
    // the thread would then join itself.
    m_state->running = false;
    if (m_state->thread.joinable())
        m_state->thread.join();
    std::lock_guard<std::mutex> hold(m_state->lock);
    m_state->stream.reset();
}

bool VideoCaptureSession::IsOpen() const
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->stream != nullptr;
}

bool VideoCaptureSession::IsLost() const
{
    return m_state->lost;
}

int VideoCaptureSession::Width() const
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->width;
}

int VideoCaptureSession::Height() const
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    return m_state->height;
}

uint64_t VideoCaptureSession::FramesCaptured() const
{
    return m_state->frames;
}

bool VideoCaptureSession::CopyLatestFrame(VideoFrame& frame) const
{
    std::lock_guard<std::mutex> hold(m_state->lock);
    if (!m_state->hasFrame)
        return false;
    frame = m_state->latest;
    return true;
}

size_t VideoSampleBytes(uint32_t fourcc, int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    switch (fourcc) {
    case kFourccYuyv:
    case kFourccYvyu:
        return pixels * 2;
    case kFourccYuv420:
    case kFourccYvu420:
        // The chroma planes are halved with rounding up: 5 x 3 gives 15 + 2 * (3 * 2) = 27 bytes.
        return pixels + 2 * (static_cast<size_t>((width + 1) / 2) * static_cast<size_t>((height + 1) / 2));
    case kFourccBgr24:
        return pixels * 3;
    case kFourccBgr32:
    case kFourccXbgr32:
    case kFourccAbgr32:
        return pixels * 4;
    default:
        return 0;
    }
}

} // namespace platform
