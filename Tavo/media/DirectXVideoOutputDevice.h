#pragma once
// CDirectXVideoOutputDevice: shows the frames of a capture device in its window. Frames come in
// on the capture thread and are copied into the device's picture under its lock; the window is
// asked to present it with a posted message, one at a time, and draws it on the UI thread.

#include "platform/VideoCapture.h"
#include "platform/WinTypes.h"
#include "platform/WinUser.h"

#include <atomic>
#include <mutex>
#include <vector>

class CDC;
class CWnd;

class CDirectXVideoOutputDevice
{
  public:
    // The frames' colour space: 32-bit rows in the byte order B, G, R, X.
    static constexpr int kColorSpaceRgb32 = 3;
    // Posted to the window: present the latest picture.
    static constexpr UINT WM_PRESENT_FRAME = WM_USER + 0x120;

    CDirectXVideoOutputDevice() = default;
    ~CDirectXVideoOutputDevice();
    CDirectXVideoOutputDevice(const CDirectXVideoOutputDevice&) = delete;
    CDirectXVideoOutputDevice& operator=(const CDirectXVideoOutputDevice&) = delete;

    void SetSize(int width, int height);
    // Makes the picture for the size on the window; false without a window, a size, or for a
    // colour space it cannot show.
    BOOL Open();
    void Close();

    // Capture thread: takes the frame when it has the open size, then asks for a present.
    bool OutputFrame(const platform::VideoFrame& frame);
    // Capture thread: the source is gone; the picture goes dark.
    void SourceLost();
    // UI thread: draws the picture stretched over the client area, or the dark background
    // before the first frame.
    void Draw(CDC& dc);
    // UI thread: draws into the window now.
    void Refresh();
    [[nodiscard]] bool HasPicture() const;

    CWnd* m_pWnd = nullptr;
    int m_colorSpace = kColorSpaceRgb32;

  private:
    void RequestPresent();

    mutable std::mutex m_lock;
    std::vector<uint8_t> m_picture;
    int m_width = 0;
    int m_height = 0;
    bool m_open = false;
    bool m_hasPicture = false;
    HWND m_target = nullptr; // the window, taken when opened: posting needs no CWnd
    std::atomic<bool> m_presentPending{false};
};
