#include "Tavo/media/VideoCaptureDevice.h"

#include "Tavo/framework/pictures/JpegCodec.h"
#include "Tavo/media/VideoDevices.h"
#include "Tavo/media/video/CaptureFormatChoice.h"
#include "platform/system/Files.h"
#include "platform/system/SysTime.h"
#include "src/system/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

CVideoCaptureDevice::CVideoCaptureDevice()
{
    m_width = 320;
    m_height = 240;
}

CVideoCaptureDevice::~CVideoCaptureDevice()
{
    Close();
}

bool CVideoCaptureDevice::SetFrameSize(int width, int height)
{
    m_requestedWidth = width;
    m_requestedHeight = height;
    return CVideoDevice::SetFrameSize(width, height);
}

BOOL CVideoCaptureDevice::Open(int index)
{
    Close();
    if (index < 0 || static_cast<size_t>(index) >= g_videoCaptureDevices.size()) {
        theLog.Write(kLogError, "create device error.\n");
        return FALSE;
    }
    const VideoCaptureDeviceInfo& row = g_videoCaptureDevices[static_cast<size_t>(index)];
    std::vector<VideoFormatInfo> formats;
    for (const VideoCaptureFormat& format : row.formats)
        formats.push_back({format.width, format.height, format.colorSpace, format.converter});
    const int chosen = ChooseCaptureFormat(formats, m_requestedWidth, m_requestedHeight);
    if (chosen < 0) {
        theLog.Write(kLogError, "create device error.\n");
        return FALSE;
    }
    const VideoCaptureFormat& format = row.formats[static_cast<size_t>(chosen)];
    std::string error;
    if (!m_session.Open(row.source, format.width, format.height, &error, format.fourcc)) {
        theLog.Write(kLogError, "create device error: %s\n", error.c_str());
        return FALSE;
    }
    theLog.Write(kLogInfo, "device = %s, %dx%d, colour space %u\n", row.displayName.str().c_str(),
                 format.width, format.height, format.colorSpace);
    // The driver may give another size than its format said; the frames are of that size.
    m_frameWidth = m_session.Width();
    m_frameHeight = m_session.Height();
    m_colorSpace = VIDEO_CSP_I420;
    m_sourceColorSpace = format.colorSpace;
    // A format without a converter is captured but never delivered.
    m_converter = format.converter;
    std::lock_guard<std::mutex> hold(m_frameLock);
    // Black (Y 0, U and V 128) until the first frame: a snapshot never shows stale memory.
    const size_t luma = static_cast<size_t>(m_frameWidth) * m_frameHeight;
    m_frame.assign(I420FrameBytes(m_frameWidth, m_frameHeight), 128);
    std::fill(m_frame.begin(), m_frame.begin() + static_cast<std::ptrdiff_t>(std::min(luma, m_frame.size())),
              0);
    m_framesCaptured = 0;
    m_captionSecond = 0;
    m_caption.m_frameWidth = m_frameWidth;
    m_caption.m_frameHeight = m_frameHeight;
    m_caption.Create(m_frameWidth);
    m_ready = true;
    return TRUE;
}

BOOL CVideoCaptureDevice::Start()
{
    m_timestamp = 0;
    return m_session.Start([this](const platform::VideoFrame& sample) { TakeSample(sample); },
                           [this]() {
                               theLog.Write(kLogError, "video device lost\n");
                               std::lock_guard<std::mutex> hold(m_sinkLock);
                               if (m_sink != nullptr)
                                   m_sink->SourceLost();
                           })
               ? TRUE
               : FALSE;
}

void CVideoCaptureDevice::TakeSample(const platform::VideoFrame& sample)
{
    if (m_converter == nullptr)
        return;
    {
        std::lock_guard<std::mutex> hold(m_frameLock);
        if (sample.width != m_frameWidth || sample.height != m_frameHeight ||
            m_converter(m_frameWidth, m_frameHeight, sample.pixels.data(), sample.pixels.size(),
                        m_frame.data(), m_frame.size()) == 0)
            return;
        if (m_captionOn)
            StampCaption();
        ++m_framesCaptured;
    }
    m_timestamp += static_cast<int>(1000 / (m_frameRate == 0 ? 10U : m_frameRate));
    // The frame lock is let go first: a snapshot never waits for the sink.
    std::lock_guard<std::mutex> hold(m_sinkLock);
    if (m_sink == nullptr)
        return;
    const size_t luma = static_cast<size_t>(m_frameWidth) * m_frameHeight;
    const size_t chroma = static_cast<size_t>((m_frameWidth + 1) / 2) * ((m_frameHeight + 1) / 2);
    FramePlanes planes;
    planes.plane[0] = m_frame.data();
    planes.plane[1] = m_frame.data() + luma;
    planes.plane[2] = m_frame.data() + luma + chroma;
    FrameStrides strides;
    strides.stride[0] = m_frameWidth;
    strides.stride[1] = strides.stride[2] = (m_frameWidth + 1) / 2;
    (void)m_sink->OutputFrame(planes, strides, m_timestamp);
}

void CVideoCaptureDevice::StampCaption()
{
    // The text changes once a second; within the second only the drawing is repeated.
    const std::time_t now = GetWallClockTime();
    if (now != m_captionSecond) {
        m_captionSecond = now;
        std::tm local{};
        localtime_r(&now, &local);
        char text[64];
        if (m_captionFormat == 1)
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
        else
            std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900,
                          local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        m_caption.SetRightText(text);
    }
    m_caption.Draw(m_frame.data(), m_frameWidth, CSubtitle::kLuma, false, false);
}

void CVideoCaptureDevice::SetFrameSink(CVideoDevice* sink)
{
    std::lock_guard<std::mutex> hold(m_sinkLock);
    m_sink = sink;
}

void CVideoCaptureDevice::Close()
{
    // The thread ends before anything it uses goes.
    m_session.Stop();
    m_ready = false;
}

BOOL CVideoCaptureDevice::IsOpen() const
{
    return m_session.IsOpen() && !m_session.IsLost() ? TRUE : FALSE;
}

bool CVideoCaptureDevice::SaveFrame(const char* path)
{
    if (!IsOpen() || m_framesCaptured == 0 || path == nullptr || *path == '\0')
        return false;
    const int width = m_frameWidth;
    const int height = m_frameHeight;
    std::vector<BYTE> rgb(static_cast<size_t>(width) * height * 3);
    {
        std::lock_guard<std::mutex> hold(m_frameLock);
        const size_t luma = static_cast<size_t>(width) * height;
        const size_t chroma = static_cast<size_t>((width + 1) / 2) * ((height + 1) / 2);
        FramePlanes planes;
        planes.plane[0] = m_frame.data();
        planes.plane[1] = m_frame.data() + luma;
        planes.plane[2] = m_frame.data() + luma + chroma;
        FrameStrides strides;
        strides.stride[0] = width;
        strides.stride[1] = strides.stride[2] = (width + 1) / 2;
        if (!ConvertI420ToRgb(planes, strides, width, height, VIDEO_CSP_I420, rgb.data(), width * 3, false,
                              24))
            return false;
    }
    for (size_t i = 0; i < rgb.size(); i += 3)
        std::swap(rgb[i], rgb[i + 2]);
    // Two bytes a pixel hold any camera picture at the codec's quality; a stream that does not
    // fit fails the snapshot rather than spilling.
    std::vector<BYTE> jpeg(static_cast<size_t>(width) * height * 2);
    const int length = EncodeRgbToJpeg(rgb.data(), width, height, jpeg.data(), static_cast<int>(jpeg.size()));
    if (length < 1) {
        theLog.Write(kLogError, "snapshot of %dx%d could not be compressed\n", width, height);
        return false;
    }
    // Written beside the target and renamed once whole, so a failure leaves no file, and an
    // earlier photo of the same name stays until the new one is complete.
    const CString partial = CString(path) + ".part";
    if (!WriteWholeFile(partial, jpeg.data(), static_cast<size_t>(length)) || _trename(partial, path) != 0) {
        theLog.Write(kLogError, "无法打开文件 '%s': %s\n", path, std::strerror(errno));
        (void)_tremove(partial);
        return false;
    }
    return true;
}
