#pragma once
// CVideoCaptureDevice: one device of the device table, opened at a frame size, capturing on
// its own thread into its output device; a snapshot writes the latest frame as a JPEG file.

#include "platform/CString.h"
#include "platform/VideoCapture.h"
#include "platform/WinTypes.h"

#include <mutex>

class CDirectXVideoOutputDevice;
class CWnd;

class CVideoCaptureDevice
{
  public:
    CVideoCaptureDevice() = default;
    ~CVideoCaptureDevice();
    CVideoCaptureDevice(const CVideoCaptureDevice&) = delete;
    CVideoCaptureDevice& operator=(const CVideoCaptureDevice&) = delete;

    // The size asked for at the next Open.
    void SetFrameSize(int width, int height);
    // Opens the device of that index in the device table; the actual size is then in
    // m_frameWidth and m_frameHeight.
    BOOL Open(int index);
    BOOL Start();
    void SetOutput(CDirectXVideoOutputDevice* output);
    // Stops the capture and releases the device; harmless when repeated.
    void Stop();
    // Writes the latest frame to the path (local code page) as a JPEG file. False when the
    // device is not open or lost, before the first frame, or when the file cannot be written.
    BOOL SaveSnapshot(LPCTSTR path);

    [[nodiscard]] BOOL IsOpen() const;
    [[nodiscard]] bool IsLost() const { return m_session.IsLost(); }
    [[nodiscard]] uint64_t FramesCaptured() const { return m_session.FramesCaptured(); }
    // The frame's colour space, as the output device names it.
    [[nodiscard]] static int ColorSpace();

    int m_requestedWidth = 0;
    int m_requestedHeight = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    CWnd* m_previewWnd = nullptr;

  private:
    platform::VideoCaptureSession m_session;
    std::mutex m_outputLock; // the output, read on the capture thread
    CDirectXVideoOutputDevice* m_output = nullptr;
};
