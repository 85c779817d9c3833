#pragma once
// A USB camera as the kernel's video interface shows it, played from a script: one capture
// node with its card name and YUYV sizes, the buffers the capture path maps and queues, frames
// the test hands in, and a camera that is pulled out. It records what the capture path asked.

#include "platform/video/VideoCapture.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

class ScriptedVideoDevice : public platform::VideoDevices
{
  public:
    // The node /dev/video0 offering these sizes; the driver gives the first one whatever is
    // asked, as cameras with one mode do, unless takeAskedSize.
    ScriptedVideoDevice(std::string card, std::vector<platform::VideoFrameSize> sizes);
    ~ScriptedVideoDevice() override;

    // Installs the device for the capture path (and takes it out again in the destructor).
    void Install();
    // Writes one frame of a single colour (Y, U, V) into the next queued buffer; false when
    // the capture path holds every buffer.
    bool Deliver(uint8_t y, uint8_t u, uint8_t v);
    // Writes one sample of the format the driver set, its rows packed, into the next queued
    // buffer at the driver's row length; false when the capture path holds every buffer.
    bool DeliverSample(const std::vector<uint8_t>& packed);
    // The camera is pulled out: the wait reports a hang-up from now on.
    void Unplug();

    // What was asked, read from the test thread.
    [[nodiscard]] int OpenDescriptors() const;
    [[nodiscard]] int MappedBuffers() const;
    [[nodiscard]] int QueuedBuffers() const;
    [[nodiscard]] bool Streaming() const;
    [[nodiscard]] int DequeuedFrames() const;
    // The waits for a frame the capture has begun.
    [[nodiscard]] int WaitsBegun() const;

    // Extra nodes that are no capture devices (a metadata node beside the camera).
    std::vector<std::string> m_otherNodes;
    bool m_takeAskedSize = false;
    // False: the sizes are listed, but setting the format answers with compressed frames only.
    bool m_offersYuyv = true;
    struct Format {
        uint32_t fourcc = 0;
        uint32_t flags = 0; // the kernel's format flags (compressed, emulated)
    };
    // The formats the node lists, in order, each at every size; YUYV alone unless set.
    std::vector<Format> m_formats;
    // The sizes are told as one stepwise range from the first size to the last.
    bool m_stepwise = false;
    // Bytes the driver adds at the end of every row.
    uint32_t m_rowPadding = 0;

    // ---- the interface of the capture path ----
    std::vector<std::string> Nodes() override;
    int Open(const std::string& node) override;
    int Ioctl(int fd, unsigned long request, void* argument) override;
    void* Map(int fd, size_t length, long offset) override;
    void Unmap(void* start, size_t length) override;
    int Poll(int fd, int timeoutMs, short& revents) override;
    void Close(int fd) override;

  private:
    static constexpr int kCameraFd = 40;
    static constexpr int kOtherFd = 41;

    struct Buffer {
        std::vector<uint8_t> bytes;
        bool mapped = false;
        bool queued = false;
        uint32_t used = 0;
    };

    int FormatIoctl(void* argument);
    int BufferIoctl(unsigned long request, void* argument);

    [[nodiscard]] bool Listed(uint32_t fourcc) const;
    [[nodiscard]] size_t BufferBytes() const;

    std::string m_card;
    std::vector<platform::VideoFrameSize> m_sizes;
    uint32_t m_fourcc = 0;
    uint32_t m_bytesPerLine = 0;
    mutable std::mutex m_lock;
    int m_width = 0;
    int m_height = 0;
    std::vector<Buffer> m_buffers;
    std::deque<unsigned> m_filled;
    int m_open = 0;
    bool m_streaming = false;
    bool m_unplugged = false;
    int m_dequeued = 0;
    int m_waitsBegun = 0;
    bool m_installed = false;
};
