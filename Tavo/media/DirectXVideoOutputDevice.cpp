#include "Tavo/media/DirectXVideoOutputDevice.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/media/VideoWnd.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/PaintDC.h"
#include "platform/windows/Wnd.h"

#include <algorithm>

namespace
{

} // namespace

CDirectXVideoOutputDevice::~CDirectXVideoOutputDevice()
{
    Close();
}

bool CDirectXVideoOutputDevice::SetSourceSize(int width, int height)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_width = static_cast<uint32_t>(std::max(0, width));
    m_height = static_cast<uint32_t>(std::max(0, height));
    return true;
}

BOOL CDirectXVideoOutputDevice::Open()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_open)
        return TRUE;
    if (m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr || m_width == 0 || m_height == 0 ||
        (m_colorSpace != VIDEO_CSP_I420 && m_colorSpace != VIDEO_CSP_YV12))
        return FALSE;
    // The conversion leaves each pixel's fourth byte alone, so it is set once here.
    m_picture.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
    for (size_t x = 3; x < m_picture.size(); x += 4)
        m_picture[x] = 0xFF;
    m_hasPicture = false;
    m_frames = 0;
    m_target = m_pWnd->GetSafeHwnd();
    m_open = true;
    m_ready = true;
    if (auto* window = dynamic_cast<CVideoWnd*>(m_pWnd))
        window->m_output = this;
    return TRUE;
}

void CDirectXVideoOutputDevice::Close()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (auto* window = dynamic_cast<CVideoWnd*>(m_pWnd); window != nullptr && window->m_output == this)
        window->m_output = nullptr;
    m_open = false;
    m_ready = false;
    m_hasPicture = false;
    m_picture.clear();
    m_target = nullptr;
}

bool CDirectXVideoOutputDevice::OutputFrame(const FramePlanes& planes, const FrameStrides& strides,
                                            int /*timestamp*/)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_open)
            return false;
        if (!ConvertI420ToRgb(planes, strides, static_cast<int>(m_width), static_cast<int>(m_height),
                              m_colorSpace, m_picture.data(), static_cast<int>(m_width) * 4, m_flip, 32))
            return false;
        ++m_frames;
        m_hasPicture = true;
    }
    RequestPresent();
    return true;
}

void CDirectXVideoOutputDevice::SourceLost()
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_hasPicture = false;
    }
    RequestPresent();
}

void CDirectXVideoOutputDevice::RequestPresent()
{
    HWND target = nullptr;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        target = m_target;
    }
    // One present waits at a time; frames that come meanwhile are shown by it.
    if (target != nullptr && !m_presentPending.exchange(true))
        ::PostMessage(target, WM_PRESENT_FRAME, 0, 0);
}

bool CDirectXVideoOutputDevice::HasPicture() const
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_hasPicture;
}

void CDirectXVideoOutputDevice::Draw(CDC& dc)
{
    m_presentPending = false;
    CRect client;
    if (m_pWnd == nullptr)
        return;
    m_pWnd->GetClientRect(&client);
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_hasPicture) {
        dc.FillSolidRect(&client, kPaletteVideoBack);
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = static_cast<LONG>(m_width);
    info.bmiHeader.biHeight = -static_cast<LONG>(m_height); // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc.SetStretchBltMode(HALFTONE);
    StretchDIBits(dc.GetSafeHdc(), 0, 0, client.Width(), client.Height(), 0, 0, static_cast<int>(m_width),
                  static_cast<int>(m_height), m_picture.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

void CDirectXVideoOutputDevice::Refresh()
{
    if (m_pWnd == nullptr || m_pWnd->GetSafeHwnd() == nullptr)
        return;
    CClientDC dc(m_pWnd);
    Draw(dc);
}
