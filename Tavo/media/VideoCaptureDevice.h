#pragma once
// CVideoCaptureDevice: one device of the device table, opened at a frame size. Its capture
// thread converts every sample into one I420 frame, stamps the date and time into the frame's
// top right and hands it to the sink device; a snapshot writes the current frame as a JPEG file.

#include "Tavo/media/video/FrameConverters.h"
#include "Tavo/media/video/Subtitle.h"
#include "Tavo/media/video/VideoDevice.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "platform/video/VideoCapture.h"

#include <atomic>
#include <ctime>
#include <vector>

class CVideoCaptureDevice : public CVideoDevice
{
  public:
    CVideoCaptureDevice();
    ~CVideoCaptureDevice() override;

    // The size asked for at the next Open.
    bool SetFrameSize(int width, int height) override;
    // Opens the device of that index in the device table; the actual size is then in
    // m_frameWidth and m_frameHeight. Fails for -2 ("DISABLE") and any index outside the table.
    BOOL Open(int index);
    BOOL Start();
    // The device that receives the frames on the capture thread; null detaches it.
    void SetFrameSink(CVideoDevice* sink);
    // Ends the capture thread, waiting for a frame in delivery, and releases the device;
    // harmless when repeated.
    void Close();
    // Writes the current frame to the path (local code page) as a JPEG file. False when the
    // device is not open or lost, before the first frame, or when the file cannot be written;
    // then no file is left at the path and an earlier file there stays as it was.
    bool SaveFrame(const char* path) override;

    [[nodiscard]] BOOL IsOpen() const;
    [[nodiscard]] bool IsLost() const { return m_session.IsLost(); }
    [[nodiscard]] uint64_t FramesCaptured() const { return m_framesCaptured; }
    // The colour space of the format the device was opened with.
    [[nodiscard]] uint32_t SourceColorSpace() const { return m_sourceColorSpace; }

    int m_requestedWidth = 0;
    int m_requestedHeight = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    bool m_captionOn = true;
    // 1: the caption shows the time of day only; otherwise the date and the time.
    int m_captionFormat = 0;

  private:
    void TakeSample(const platform::VideoFrame& sample);
    void StampCaption();

    platform::VideoCaptureSession m_session;
    FrameConverter m_converter = nullptr; // of the chosen format's samples
    uint32_t m_sourceColorSpace = 0;
    std::mutex m_frameLock;       // the frame buffer and the caption
    std::vector<uint8_t> m_frame; // one I420 frame of the capture size
    CSubtitle m_caption;
    std::time_t m_captionSecond = 0;
    std::atomic<uint64_t> m_framesCaptured{0};
    std::mutex m_sinkLock; // the sink, read on the capture thread
    CVideoDevice* m_sink = nullptr;
    int m_timestamp = 0; // capture thread only
};
