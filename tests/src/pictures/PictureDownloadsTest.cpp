// The picture-download requests: the queue keeps order, duplicates and empty texts; the picture
// test takes a whole picture whatever its name and turns away missing, empty, truncated, huge and
// non-picture files.

#include "src/pictures/PictureDownloads.h"

#include "platform/gdi/Jpeg.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

std::string DownloadsTinyJpeg()
{
    std::vector<BYTE> rgb(16 * 16 * 3, 0x60);
    std::vector<BYTE> out;
    EXPECT_TRUE(platform::EncodeJpeg(rgb.data(), 16, 16, 16 * 3, 80, out));
    return std::string(out.begin(), out.end());
}

void DownloadsWrite(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> DownloadsQueued()
{
    CLockGuard guard(thePictureQueueLock);
    return {thePictureQueue.begin(), thePictureQueue.end()};
}

void DownloadsClearQueue()
{
    CLockGuard guard(thePictureQueueLock);
    thePictureQueue.clear();
}

TEST(PictureDownloads, TheQueueKeepsOrderDuplicatesAndEmptyTexts)
{
    DownloadsClearQueue();
    for (const char* url : {"http://127.0.0.1/a.jpg", "http://127.0.0.1/b.jpg", "http://127.0.0.1/a.jpg", ""})
        EXPECT_TRUE(QueuePictureDownload(url));
    EXPECT_EQ(DownloadsQueued(), (std::vector<std::string>{"http://127.0.0.1/a.jpg", "http://127.0.0.1/b.jpg",
                                                           "http://127.0.0.1/a.jpg", ""}));
    DownloadsClearQueue();
}

TEST(PictureDownloads, OnlyAWholePictureOfAcceptableSizeCounts)
{
    TempDir dir;
    const std::string jpeg = DownloadsTinyJpeg();
    ASSERT_GT(jpeg.size(), 100u);
    const std::string html = "<html><body>404 Not Found</body></html>";
    const struct {
        const char* name;
        std::string bytes;
        int expected;
    } cases[] = {
        {"photo.jpg", jpeg, 1},
        {"photo.dat", jpeg, 1},                                // the content counts, not the name
        {"truncated.jpg", jpeg.substr(0, jpeg.size() / 3), 0}, // cut off in the middle
        {"page.jpg", html, 0},                                 // an error page saved as a picture
        {"empty.jpg", std::string(), 0},
        {"header-only.png", std::string("\x89PNG\r\n\x1A\n", 8), 0},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File(c.name);
        DownloadsWrite(path, c.bytes);
        EXPECT_EQ(IsPictureFile(path.c_str()), c.expected) << c.name;
    }
    EXPECT_EQ(IsPictureFile(dir.File("missing.jpg").c_str()), 0);
    EXPECT_EQ(IsPictureFile(dir.Path().c_str()), 0);
    EXPECT_EQ(IsPictureFile(nullptr), 0);
}

TEST(PictureDownloads, AHugeFileIsTurnedAwayWithoutReadingIt)
{
    TempDir dir;
    const std::string path = dir.File("huge.jpg");
    // A picture's start followed by more bytes than any picture is allowed: a sparse file.
    DownloadsWrite(path, DownloadsTinyJpeg());
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(kMaxPictureBytes) + 1);
    EXPECT_EQ(IsPictureFile(path.c_str()), 0);
}

} // namespace
