// The camera window without a camera: a picture source named in the profile (a folder of a
// JPEG and a PNG, shown in turn) and the moving test pattern, each stamped with the date and
// time at the top right, and a photo taken of them saved and sent to the stand-in.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/gdi/Jpeg.h"
#include "platform/system/Profile.h"
#include "platform/video/VideoCapture.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace camera_sources_walk
{

struct Colour {
    int r, g, b;
};

constexpr Colour kOrange{230, 120, 40};
constexpr Colour kBlue{40, 90, 200};
// Colours come back through the camera path's own colour space, a little off.
constexpr int kColourSlack = 45;
// The preview window of the camera window.
constexpr int kPreviewId = 1000;

bool Near(int r, int g, int b, Colour c)
{
    return std::abs(r - c.r) <= kColourSlack && std::abs(g - c.g) <= kColourSlack &&
           std::abs(b - c.b) <= kColourSlack;
}

// A picture of one colour, 640 x 480, packed R, G, B rows.
std::vector<BYTE> Solid(Colour c)
{
    std::vector<BYTE> rgb(640 * 480 * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = static_cast<BYTE>(c.r);
        rgb[i + 1] = static_cast<BYTE>(c.g);
        rgb[i + 2] = static_cast<BYTE>(c.b);
    }
    return rgb;
}

void PutBytes(const std::string& path, const std::vector<BYTE>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// A folder holding an orange JPEG and a blue PNG, in that order of names.
std::string PictureFolder(Walkthrough& walk)
{
    const std::string folder = walk.Folder().File("pictures");
    mkdir(folder.c_str(), 0700);
    std::vector<BYTE> jpeg;
    const std::vector<BYTE> orange = Solid(kOrange);
    EXPECT_TRUE(platform::EncodeJpeg(orange.data(), 640, 480, 640 * 3, 95, jpeg));
    PutBytes(folder + "/1-orange.jpg", jpeg);
    platform::test::Snapshot blue;
    blue.width = 640;
    blue.height = 480;
    blue.argb.assign(640 * 480, 0xFF000000u | (kBlue.r << 16) | (kBlue.g << 8) | kBlue.b);
    EXPECT_TRUE(blue.SavePng((folder + "/2-blue.png").c_str()));
    return folder;
}

// The camera's save folder (保存位置) in the test's own folder.
void KeepPhotosInTheTestFolder(Walkthrough& walk)
{
    const std::string folder = walk.Folder().File("receipts/");
    mkdir(folder.c_str(), 0700);
    (void)platform::WriteAppProfileString("tavo", "receipt_file_path", folder.c_str());
}

// 回单管理, its first receipt chosen, 回单来源 left on the camera, 回单上传: the camera window.
HWND OpenCameraOnFirstReceipt(Walkthrough& w)
{
    w.LogIn();
    w.OpenTile("回单管理");
    HWND grid = w.Grid("托运单号");
    EXPECT_NE(grid, nullptr);
    w.ExpectRows(grid, 8);
    w.ClickAt(w.Rows(grid)[0].cells.front().Centre());
    w.Click("回单来源");
    const Spot caption = w.Expect("回单来源:");
    HWND dialog = w.Root(caption.window);
    const std::vector<Spot> boxes = w.EditBoxes(dialog);
    EXPECT_FALSE(boxes.empty());
    if (!boxes.empty()) {
        w.ClickAt(boxes[0].Centre());
        w.Key(VK_HOME);
        w.Key(VK_RETURN);
    }
    w.Click("确定", dialog);
    w.ExpectGone("回单来源:");
    w.Click("回单上传");
    const Spot shoot = w.Expect("拍照");
    HWND camera = w.Root(shoot.window);
    w.Expect("HZ2612170001", camera);
    return camera;
}

HWND Preview(Walkthrough& w, HWND camera)
{
    HWND preview = nullptr;
    w.WaitUntil([&] {
        preview = GetDlgItem(camera, kPreviewId);
        return preview != nullptr;
    });
    return preview;
}

// Pixels of a region that are near the colour, and all the region's pixels.
struct Share {
    int near = 0;
    int all = 0;
};

Share ShareOf(const platform::test::Snapshot& shot, RECT box, Colour c)
{
    Share share;
    for (int y = box.top; y < box.bottom && y < shot.height; ++y)
        for (int x = box.left; x < box.right && x < shot.width; ++x) {
            const uint32_t p = shot.argb[static_cast<size_t>(y) * shot.width + x];
            ++share.all;
            share.near += Near(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
                               static_cast<int>(p & 0xFF), c)
                              ? 1
                              : 0;
        }
    return share;
}

// Pixels of a region lit as the stamp's letters are: of a brightness far above the pictures'
// (the letters set the brightness only; the colour under them stays).
int LitIn(const platform::test::Snapshot& shot, RECT box)
{
    int lit = 0;
    for (int y = box.top; y < box.bottom && y < shot.height; ++y)
        for (int x = box.left; x < box.right && x < shot.width; ++x) {
            const uint32_t p = shot.argb[static_cast<size_t>(y) * shot.width + x];
            const int luma = (299 * static_cast<int>((p >> 16) & 0xFF) +
                              587 * static_cast<int>((p >> 8) & 0xFF) + 114 * static_cast<int>(p & 0xFF)) /
                             1000;
            lit += luma > 210 ? 1 : 0;
        }
    return lit;
}

// The picture of that colour fills the preview but for the stamp's letters at its top right:
// the body is the colour, the top left band holds no letters, the top right band does.
bool ShowsStampedPicture(const platform::test::Snapshot& shot, Colour c)
{
    if (shot.width < 400 || shot.height < 300)
        return false;
    const Share body = ShareOf(shot, RECT{20, 60, shot.width - 20, shot.height - 20}, c);
    return body.near * 100 > body.all * 97 && LitIn(shot, RECT{10, 4, 210, 44}) == 0 &&
           LitIn(shot, RECT{shot.width - 210, 4, shot.width - 10, 44}) > 60;
}

// A photo file decoded: packed R, G, B rows.
struct Photo {
    std::vector<BYTE> rgb;
    int width = 0;
    int height = 0;
};

Photo ReadPhoto(const std::string& path)
{
    Photo photo;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return photo;
    std::vector<BYTE> bytes;
    BYTE chunk[65536];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    if (!platform::DecodeJpeg(bytes.data(), bytes.size(), photo.rgb, photo.width, photo.height))
        photo = Photo{};
    return photo;
}

// How many pixels of the columns in the band of rows near the top differ from the same
// columns further down, where the picture is the same in every row: the stamp's marks.
int MarksInBand(const Photo& photo, int left, int right)
{
    int marks = 0;
    const int below = photo.height / 2;
    for (int y = 4; y < 40; ++y)
        for (int x = left; x < right; ++x) {
            const BYTE* top = &photo.rgb[(static_cast<size_t>(y) * photo.width + x) * 3];
            const BYTE* low = &photo.rgb[(static_cast<size_t>(below) * photo.width + x) * 3];
            if (std::abs(top[0] - low[0]) + std::abs(top[1] - low[1]) + std::abs(top[2] - low[2]) > 60)
                ++marks;
        }
    return marks;
}

bool FileExists(const std::string& path)
{
    struct stat st {
    };
    return stat(path.c_str(), &st) == 0 && st.st_size > 0;
}

// Shows: the camera window shows a picture folder in turn, time-stamped; 拍照 saves "-1.jpg" and uploads it
TEST(CameraSourcesWalk, APictureFolderShowsItsPicturesInTurnStampedAtTheTopRightAndAPhotoOfItGoesUp)
{
    UseWalkScreen();
    unsetenv("TAVO_VIDEO_PATTERN");
    Walkthrough walk;
    KeepPhotosInTheTestFolder(walk);
    const std::string folder = PictureFolder(walk);
    (void)platform::WriteAppProfileString("tavo", "video_picture_source", folder.c_str());
    walk.Run([](Walkthrough& w) {
        HWND camera = OpenCameraOnFirstReceipt(w);
        HWND preview = Preview(w, camera);
        ASSERT_NE(preview, nullptr);
        // The folder's pictures in the order of their names, each with the time stamp.
        for (const Colour colour : {kOrange, kBlue}) {
            const bool shown = w.WaitFor([&] { return ShowsStampedPicture(w.Render(preview), colour); });
            EXPECT_TRUE(shown) << "the preview never shows the picture " << colour.r << "," << colour.g << ","
                               << colour.b << " stamped at its top right";
            w.SavePng(camera, colour.r == kOrange.r ? "camera-picture-orange" : "camera-picture-blue");
        }
        // 拍照 saves the frame shown, stamp and all, under the waybill's name and sends it.
        w.MarkCalls();
        w.Click("拍照", camera);
        const FakeCall upload = w.ExpectCall("/api/uploadfile");
        EXPECT_EQ(upload.query.count("orderid") ? upload.query.at("orderid") : "", "61001");
        const std::string path = w.Folder().File("receipts/HZ2612170001-1.jpg");
        ASSERT_TRUE(FileExists(path));
        const Photo photo = ReadPhoto(path);
        ASSERT_EQ(photo.width, 640);
        ASSERT_EQ(photo.height, 480);
        const BYTE* middle = &photo.rgb[(static_cast<size_t>(240) * 640 + 320) * 3];
        EXPECT_TRUE(Near(middle[0], middle[1], middle[2], kOrange) ||
                    Near(middle[0], middle[1], middle[2], kBlue))
            << int(middle[0]) << "," << int(middle[1]) << "," << int(middle[2]);
        EXPECT_GT(MarksInBand(photo, 640 - 200, 640 - 10), 60);
        EXPECT_LT(MarksInBand(photo, 10, 210), 8);
    });
}

// Shows: the camera window's test pattern moves, counts its frames and carries the date stamp
TEST(CameraSourcesWalk, TheTestPatternMovesCountsItsFramesAndIsStampedAtTheTopRight)
{
    UseWalkScreen();
    setenv("TAVO_VIDEO_PATTERN", "1", 1);
    Walkthrough walk;
    KeepPhotosInTheTestFolder(walk);
    walk.Run([](Walkthrough& w) {
        HWND camera = OpenCameraOnFirstReceipt(w);
        HWND preview = Preview(w, camera);
        ASSERT_NE(preview, nullptr);
        // The bars move: the preview's middle band changes from one look to the next.
        const auto movesOn = [&](const platform::test::Snapshot& first) {
            return w.WaitFor([&] {
                const platform::test::Snapshot later = w.Render(preview);
                int changed = 0;
                for (int x = 0; x < later.width && x < first.width; ++x)
                    changed += later.Pixel(x, later.height / 2) != first.Pixel(x, first.height / 2) ? 1 : 0;
                return changed > 20;
            });
        };
        const platform::test::Snapshot first = w.Render(preview);
        ASSERT_GT(first.width, 100);
        EXPECT_TRUE(movesOn(first)) << "the pattern stands still";
        w.SavePng(camera, "camera-pattern");
        // Two photos a moment apart: their frame counters read back and count up, and each is
        // stamped at its top right and nowhere else along the top.
        std::vector<int> numbers;
        for (int shot = 1; shot <= 2; ++shot) {
            w.MarkCalls();
            w.Click("拍照", camera);
            // The upload's progress window shows while the file goes up and closes by itself once
            // it is answered (the request's wait below lasts until then); the camera window waits.
            w.Expect("文件上传进度");
            (void)w.ExpectCall("/api/uploadfile");
            w.ExpectGone("文件上传进度");
            const std::string path =
                w.Folder().File("receipts/HZ2612170001-" + std::to_string(shot) + ".jpg");
            ASSERT_TRUE(w.WaitFor([&] { return FileExists(path); })) << path;
            const Photo photo = ReadPhoto(path);
            ASSERT_GT(photo.width, 600) << path;
            numbers.push_back(platform::ReadVideoPatternNumber(photo.rgb.data(), photo.width, photo.height));
            EXPECT_GT(MarksInBand(photo, photo.width - 100, photo.width - 20), 80) << path;
            const int counterEnd = platform::VideoPatternBlock(photo.width) * 16;
            EXPECT_LT(MarksInBand(photo, counterEnd + 16, counterEnd + 96), 8) << path;
            // The next photo once the picture has moved on from the one just taken.
            EXPECT_TRUE(movesOn(w.Render(preview))) << "the pattern stands still";
        }
        ASSERT_EQ(numbers.size(), 2U);
        EXPECT_GT(numbers[0], 0);
        EXPECT_GT(numbers[1], numbers[0]);
    });
    unsetenv("TAVO_VIDEO_PATTERN");
}

} // namespace camera_sources_walk
