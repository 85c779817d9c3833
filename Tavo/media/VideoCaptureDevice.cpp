#include "Tavo/media/VideoCaptureDevice.h"

#include "Tavo/framework/pictures/JpegCodec.h"
#include "Tavo/media/DirectXVideoOutputDevice.h"
#include "Tavo/media/VideoDevices.h"
#include "platform/Files.h"
#include "src/Log.h"

#include <cerrno>
#include <cstring>
#include <vector>

CVideoCaptureDevice::~CVideoCaptureDevice()
{
    Stop();
}

void CVideoCaptureDevice::SetFrameSize(int width, int height)
{
    m_requestedWidth = width;
    m_requestedHeight = height;
}

BOOL CVideoCaptureDevice::Open(int index)
{
    Stop();
    if (index < 0 || static_cast<size_t>(index) >= g_videoCaptureDevices.size()) {
        theLog.Write(1, "create device error.\n");
        return FALSE;
    }
    std::string error;
    if (!m_session.Open(g_videoCaptureDevices[static_cast<size_t>(index)].source, m_requestedWidth, m_requestedHeight,
                        &error)) {
        theLog.Write(1, "create device error: %s\n", error.c_str());
        return FALSE;
    }
    m_frameWidth = m_session.Width();
    m_frameHeight = m_session.Height();
    return TRUE;
}

BOOL CVideoCaptureDevice::Start()
{
    return m_session.Start(
               [this](const platform::VideoFrame& frame) {
                   std::lock_guard<std::mutex> hold(m_outputLock);
                   if (m_output != nullptr)
                       (void)m_output->OutputFrame(frame);
               },
               [this]() {
                   theLog.Write(1, "video device lost\n");
                   std::lock_guard<std::mutex> hold(m_outputLock);
                   if (m_output != nullptr)
                       m_output->SourceLost();
               })
               ? TRUE
               : FALSE;
}

void CVideoCaptureDevice::SetOutput(CDirectXVideoOutputDevice* output)
{
    std::lock_guard<std::mutex> hold(m_outputLock);
    m_output = output;
}

void CVideoCaptureDevice::Stop()
{
    m_session.Stop();
}

BOOL CVideoCaptureDevice::IsOpen() const
{
    return m_session.IsOpen() && !m_session.IsLost() ? TRUE : FALSE;
}

int CVideoCaptureDevice::ColorSpace()
{
    return CDirectXVideoOutputDevice::kColorSpaceRgb32;
}

BOOL CVideoCaptureDevice::SaveSnapshot(LPCTSTR path)
{
    platform::VideoFrame frame;
    if (!IsOpen() || !m_session.CopyLatestFrame(frame) || path == nullptr || *path == '\0')
        return FALSE;
    std::vector<BYTE> rgb(static_cast<size_t>(frame.width) * frame.height * 3);
    for (size_t in = 0, out = 0; out < rgb.size(); in += 4, out += 3) {
        rgb[out] = frame.pixels[in + 2];
        rgb[out + 1] = frame.pixels[in + 1];
        rgb[out + 2] = frame.pixels[in];
    }
    // Two bytes a pixel hold any camera picture at the codec's quality; a stream that does not
    // fit fails the snapshot rather than spilling.
    std::vector<BYTE> jpeg(static_cast<size_t>(frame.width) * frame.height * 2);
    const int length = EncodeRgbToJpeg(rgb.data(), frame.width, frame.height, jpeg.data(), static_cast<int>(jpeg.size()));
    if (length < 1) {
        theLog.Write(1, "snapshot of %dx%d could not be compressed\n", frame.width, frame.height);
        return FALSE;
    }
    // Written beside the target and renamed once whole, so a failure leaves no file, and an
    // earlier photo of the same name stays until the new one is complete.
    const CString partial = CString(path) + ".part";
    if (!WriteWholeFile(partial, jpeg.data(), static_cast<size_t>(length)) || _trename(partial, path) != 0) {
        theLog.Write(1, "无法打开文件 '%s': %s\n", path, std::strerror(errno));
        (void)_tremove(partial);
        return FALSE;
    }
    return TRUE;
}
