#include "Tavo/media/VideoDevices.h"

#include "platform/Profile.h"

std::vector<VideoCaptureDeviceInfo> g_videoCaptureDevices;

namespace
{

constexpr const char* kVideoChoiceSection = "tavo-SelectedDevice";
constexpr const char* kVideoChoiceEntry = "VideoDevice";
constexpr const char* kVideoDisabled = "DISABLE";

} // namespace

void EnumVideoCaptureDevices()
{
    const CString picture = platform::GetAppProfileString(kVideoPictureSection, kVideoPictureEntry, "");
    g_videoCaptureDevices.clear();
    for (const platform::VideoSourceInfo& source : platform::EnumerateVideoSources(picture.str())) {
        VideoCaptureDeviceInfo device;
        device.friendlyName = source.name.c_str();
        device.displayName = source.path.c_str();
        for (const platform::VideoFrameSize& size : source.sizes)
            device.formats.push_back({size.width, size.height});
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
                              g_videoCaptureDevices[static_cast<size_t>(index)].displayName, kVideoProfileFile);
}
