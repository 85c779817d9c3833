#include "Tavo/media/VideoDevices.h"

#include "Tavo/media/video/VideoDevice.h"
#include "platform/system/Profile.h"
#include "src/system/Log.h"

std::vector<VideoCaptureDeviceInfo> g_videoCaptureDevices;

namespace
{

constexpr size_t kMaxVideoCaptureDevices = 10;

} // namespace

namespace
{

constexpr const char* kVideoChoiceSection = "tavo-SelectedDevice";
constexpr const char* kVideoChoiceEntry = "VideoDevice";
constexpr const char* kVideoDisabled = "DISABLE";

} // namespace

uint32_t ColorSpaceOfCameraFormat(uint32_t fourcc)
{
    switch (fourcc) {
    case platform::kFourccYuyv:
        return VIDEO_CSP_YUY2;
    case platform::kFourccYvyu:
        return VIDEO_CSP_YVYU;
    case platform::kFourccYuv420:
        return VIDEO_CSP_I420;
    case platform::kFourccYvu420:
        return VIDEO_CSP_YV12;
    case platform::kFourccBgr24:
        return VIDEO_CSP_RGB24;
    case platform::kFourccBgr32:
    case platform::kFourccXbgr32:
        return VIDEO_CSP_RGB32;
    case platform::kFourccAbgr32:
        return VIDEO_CSP_ARGB32;
    default:
        return 0;
    }
}

void EnumVideoCaptureDevices()
{
    const CString picture = platform::GetAppProfileString(kVideoPictureSection, kVideoPictureEntry, "");
    g_videoCaptureDevices.clear();
    for (const platform::VideoSourceInfo& source : platform::EnumerateVideoSources(picture.str())) {
        if (g_videoCaptureDevices.size() >= kMaxVideoCaptureDevices) {
            theLog.Write(kLogInfo, "video devices stop at %zu; %s is not listed\n", kMaxVideoCaptureDevices,
                         source.path.c_str());
            continue;
        }
        VideoCaptureDeviceInfo device;
        device.friendlyName = source.name.c_str();
        device.displayName = source.path.c_str();
        if (source.kind == platform::VideoSourceKind::Camera) {
            for (const platform::VideoFormat& format : source.formats) {
                const uint32_t colorSpace = ColorSpaceOfCameraFormat(format.fourcc);
                if (colorSpace != 0)
                    device.formats.push_back({format.width, format.height, colorSpace,
                                              ConverterForColorSpace(colorSpace), format.fourcc});
            }
            if (source.formats.size() >= platform::kMaxVideoFormats)
                theLog.Write(kLogInfo, "formats of %s stop at %zu\n", source.path.c_str(),
                             platform::kMaxVideoFormats);
        } else {
            for (const platform::VideoFrameSize& size : source.sizes)
                device.formats.push_back(
                    {size.width, size.height, VIDEO_CSP_RGB32, ConverterForColorSpace(VIDEO_CSP_RGB32), 0});
        }
        device.source = source;
        g_videoCaptureDevices.push_back(std::move(device));
    }
}

int GetSelectedVideoDevice()
{
    char name[512] = {};
    GetPrivateProfileString(kVideoChoiceSection, kVideoChoiceEntry, "", name, sizeof name, kVideoProfileFile);
    const CString chosen(name);
    if (chosen.IsEmpty())
        return -1;
    if (chosen == kVideoDisabled)
        return -2;
    for (size_t i = 0; i < g_videoCaptureDevices.size(); ++i) {
        if (g_videoCaptureDevices[i].displayName == chosen)
            return static_cast<int>(i);
    }
    return -1;
}

void SaveSelectedVideoDevice(int index)
{
    if (index == -2) {
        WritePrivateProfileString(kVideoChoiceSection, kVideoChoiceEntry, kVideoDisabled, kVideoProfileFile);
        return;
    }
    // Only a device of the table is named; anything else leaves the choice as it is.
    if (index < 0 || static_cast<size_t>(index) >= g_videoCaptureDevices.size())
        return;
    WritePrivateProfileString(kVideoChoiceSection, kVideoChoiceEntry,
                              g_videoCaptureDevices[static_cast<size_t>(index)].displayName,
                              kVideoProfileFile);
}
