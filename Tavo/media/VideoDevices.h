#pragma once
// The video capture devices of this machine as a table, and the user's choice among them,
// kept in a profile file of its own beside the application profile.

#include "Tavo/media/video/FrameConverters.h"
#include "platform/base/CString.h"
#include "platform/video/VideoCapture.h"

#include <vector>

// One capture format of a device: its size, colour space and the converter of its samples
// (null: captured, never delivered), and the camera's format code to open it with (0 for the
// picture and pattern sources, whose samples are B, G, R, X rows).
struct VideoCaptureFormat {
    int width = 0;
    int height = 0;
    uint32_t colorSpace = 0;
    FrameConverter converter = nullptr;
    uint32_t fourcc = 0;
};

// The colour space of a camera format code; 0 for a code the table does not record.
[[nodiscard]] uint32_t ColorSpaceOfCameraFormat(uint32_t fourcc);

struct VideoCaptureDeviceInfo {
    CString friendlyName; // shown to the user
    CString displayName;  // what identifies it in the profile
    std::vector<VideoCaptureFormat> formats;
    platform::VideoSourceInfo source;
};

// The device table that EnumVideoCaptureDevices fills.
extern std::vector<VideoCaptureDeviceInfo> g_videoCaptureDevices;

// The profile file of the device choice, and the application profile's value naming a picture
// (a JPEG or PNG file, or a folder of them) that is offered as a device.
inline constexpr const char* kVideoProfileFile = "video.ini";
inline constexpr const char* kVideoPictureSection = "tavo";
inline constexpr const char* kVideoPictureEntry = "video_picture_source";

// Fills the device table: the cameras, the picture source of the application profile when one is
// named, and the test pattern when it is switched on.
void EnumVideoCaptureDevices();
// The index in the device table of the device the profile names: -1 when none is named or the
// named one is not in the table, -2 when the choice is "DISABLE".
int GetSelectedVideoDevice();
// Names the device of that index in the profile, or "DISABLE" for -2; any other index
// outside the table stores nothing.
void SaveSelectedVideoDevice(int index);
