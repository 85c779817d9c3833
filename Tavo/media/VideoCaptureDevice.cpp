#include "Tavo/media/VideoCaptureDevice.h"

#include "Tavo/media/DirectXVideoOutputDevice.h"
#include "Tavo/media/VideoDevices.h"
#include "platform/Files.h"
#include "platform/Jpeg.h"
#include "src/Log.h"

#include <cerrno>
#include <cstring>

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
    if (!IsOpen() || !m_session.CopyLatestFrame(frame))
        return FALSE;
    std::vector<BYTE> rgb(static_cast<size_t>(frame.width) * frame.height * 3);
    for (size_t in = 0, out = 0; out < rgb.size(); in += 4, out += 3) {
        rgb[out] = frame.pixels[in + 2];
        rgb[out + 1] = frame.pixels[in + 1];
        rgb[out + 2] = frame.pixels[in];
    }
    std::vector<BYTE> jpeg;
    std::string reason;
    if (!platform::EncodeJpeg(rgb.data(), frame.width, frame.height, frame.width * 3, kJpegQuality, jpeg, &reason)) {
        theLog.Write(1, "%s\n", reason.c_str());
        return FALSE;
    }
    if (!WriteWholeFile(path, jpeg.data(), jpeg.size())) {
        theLog.Write(1, "无法打开文件 '%s': %s\n", path, std::strerror(errno));
        return FALSE;
    }
    return TRUE;
}
