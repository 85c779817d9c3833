#pragma once
// The sources behind a capture session, one per kind (VideoCapture.h).

#include "platform/video/VideoCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace platform
{

class VideoStream
{
  public:
    virtual ~VideoStream() = default;
    // Opens asking for the size; actualWidth and actualHeight receive what the source gives.
    virtual bool Open(int width, int height, int& actualWidth, int& actualHeight, std::string& error) = 0;
    // Waits a short while (at most about 100 ms) for the next frame: 1 when it was written
    // into frame (pixels and size), 0 when none came, -1 when the source is gone.
    virtual int Read(VideoFrame& frame) = 0;
};

[[nodiscard]] std::vector<VideoSourceInfo> EnumerateV4l2Devices();
// fourcc 0: YUYV frames converted to B, G, R, X; else the samples in that format.
[[nodiscard]] std::unique_ptr<VideoStream> MakeV4l2Stream(const std::string& devicePath, uint32_t fourcc);
// The picture source at the path (GBK), or nothing when it holds no readable picture.
[[nodiscard]] bool DescribePictureSource(const std::string& path, VideoSourceInfo& info);
[[nodiscard]] std::unique_ptr<VideoStream> MakePictureStream(const std::string& path);
[[nodiscard]] bool VideoPatternEnabled();
[[nodiscard]] VideoSourceInfo DescribeVideoPattern();
[[nodiscard]] std::unique_ptr<VideoStream> MakePatternStream();

} // namespace platform
