#pragma once
// CDirectXVideoOutputDevice: shows the frames of a capture device in its window. Frames come in
// on the capture thread as I420 and are converted into the device's own 32-bit picture under
// its lock; the window is asked to present it with a posted message, one at a time, and draws
// it on the UI thread.

#include "Tavo/media/video/VideoDevice.h"
#include "platform/base/WinTypes.h"
#include "platform/windows/WinUser.h"

#include <atomic>
#include <vector>

class CDC;

class CDirectXVideoOutputDevice : public CVideoDevice
{
  public:
    // Posted to the window: present the latest picture.
    static constexpr UINT WM_PRESENT_FRAME = WM_USER + 0x120;

    CDirectXVideoOutputDevice() = default;
    ~CDirectXVideoOutputDevice() override;

    // The size of the frames to come; a new size takes effect at the next Open.
    bool SetSourceSize(int width, int height);
    // Makes the picture for the size on the window; false without a window or a size, or for a
    // colour space other than I420 and YV12.
    BOOL Open();
    void Close();

    // Capture thread: converts the frame into the picture, then asks for a present.
    bool OutputFrame(const FramePlanes& planes, const FrameStrides& strides, int timestamp) override;
    // Capture thread: the source is gone; the picture goes dark.
    void SourceLost() override;
    // UI thread: draws the picture stretched over the client area, or the dark background
    // before the first frame.
    void Draw(CDC& dc);
    // UI thread: draws into the window now.
    void Refresh() override;
    [[nodiscard]] bool HasPicture() const;

  private:
    void RequestPresent();

    std::vector<uint8_t> m_picture; // B, G, R, X rows of m_width × 4 bytes
    bool m_open = false;
    bool m_hasPicture = false;
    HWND m_target = nullptr; // the window, taken when opened: posting needs no CWnd
    std::atomic<bool> m_presentPending{false};
};
