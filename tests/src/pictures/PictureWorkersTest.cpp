/*
 * Drives the picture worker pool against a local HTTP server and a temporary program folder. A
 * test queues URLs, then RunPoolUntil starts the workers, polls a condition and stops them before
 * the files are examined. The queue and the worker handles are globals shared by all tests here,
 * so the fixture stops the pool and empties the queue after each one. Cache paths come from
 * PictureCacheFile, which lets a test place a file before the download or find it afterwards.
 */
#include "src/pictures/PictureWorkers.h"

#include "platform/gdi/Jpeg.h"
#include "platform/system/SysTime.h"
#include "src/crypto/MD5Builder.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

std::string TinyJpeg()
{
    // Three bytes per pixel give 8 * 8 * 3 = 192 bytes, with rows of 24 bytes and no padding.
    std::vector<BYTE> rgb(8 * 8 * 3, 0x80);
    std::vector<BYTE> out;
    EXPECT_TRUE(platform::EncodeJpeg(rgb.data(), 8, 8, 8 * 3, 80, out));
    return std::string(out.begin(), out.end());
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

bool FileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}

// Runs the pool over a program folder until pred holds (or 10 s pass), then stops it.
template <typename Pred> bool RunPoolUntil(int workers, const std::string& folder, Pred pred)
{
    StartPictureWorkers(workers, folder);
    const ULONGLONG end = GetTickCount64() + 10000;
    bool done = false;
    // The condition is tested before the clock, so it runs at least once and a result that is
    // already there costs no sleep. The returned value is the one seen before the stop, not a
    // fresh check after it.
    while (!(done = pred()) && GetTickCount64() < end)
        Sleep(20);
    StopPictureWorkers();
    return done;
}

bool QueueEmpty()
{
    CLockGuard guard(thePictureQueueLock);
    return thePictureQueue.empty();
}

class PictureWorkersTest : public ::testing::Test
{
  protected:
    void SetUp() override { std::filesystem::create_directory(dir.Path() + "data"); }
    void TearDown() override
    {
        // The workers use the queue, the folder and the server, so they are stopped first. The
        // members dir and server are destroyed only after TearDown, and clearing the queue keeps a
        // failed test's URLs from the next test.
        StopPictureWorkers();
        CLockGuard guard(thePictureQueueLock);
        thePictureQueue.clear();
    }

    TempDir dir;
    HttpTestServer server;
};

} // namespace

TEST_F(PictureWorkersTest, CacheFileIsMd5OfUrlWithJpgExtension)
{
    // The URL ends in .png on purpose: the cache name takes nothing from it but the hash, and the
    // extension stays .jpg.
    const std::string url = "http://127.0.0.1:8080/a.png";
    CMD5Builder md5;
    md5.Append(url);
    EXPECT_EQ(PictureCacheFile("/prog/", url), "/prog/data/" + md5.HexDigest() + ".jpg");
}

TEST_F(PictureWorkersTest, DownloadsPictureIntoDataFolder)
{
    const std::string jpeg = TinyJpeg();
    server.Push(HttpReply::Sized(200, jpeg));
    const std::string url = server.Url("/pic/1.jpg");
    const std::string path = PictureCacheFile(dir.Path(), url);
    EnqueuePicture(url);
    ASSERT_TRUE(RunPoolUntil(1, dir.Path(), [&] { return IsLoadablePicture(path) == TRUE; }));
    EXPECT_EQ(ReadBytes(path), jpeg);
    // The .part name beside the cache file must not outlive a successful download.
    EXPECT_FALSE(FileExists(path + ".part"));
}

TEST_F(PictureWorkersTest, FailedDownloadLeavesNoFile)
{
    const struct {
        const char* name;
        HttpReply reply;
    } cases[] = {
        {"not found", HttpReply::Sized(404, "missing")},
        {"cut body", HttpReply::Sized(200, TinyJpeg()).CutAfter(60)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.Push(c.reply);
        const std::string url = server.Url(std::string("/") + c.name);
        EnqueuePicture(url);
        // Both cases use one server, so the request count is compared with its value before this
        // round rather than with zero. No worker runs at this point, so the count can't move
        // before the pool starts.
        const size_t before = server.Requests().size();
        ASSERT_TRUE(
            RunPoolUntil(1, dir.Path(), [&] { return QueueEmpty() && server.Requests().size() > before; }));
        const std::string path = PictureCacheFile(dir.Path(), url);
        // An empty queue alone would not show that the download was tried; the condition above
        // also wanted a new request, so the missing files here follow a real attempt.
        EXPECT_FALSE(FileExists(path));
        EXPECT_FALSE(FileExists(path + ".part"));
    }
}

TEST_F(PictureWorkersTest, LoadableCacheFileIsNotDownloadedAgain)
{
    const std::string url = server.Url("/cached.jpg");
    const std::string path = PictureCacheFile(dir.Path(), url);
    WriteBytes(path, TinyJpeg());
    EnqueuePicture(url);
    ASSERT_TRUE(RunPoolUntil(1, dir.Path(), [] { return QueueEmpty(); }));
    // The queue entry was consumed, yet no request reached the server: the existing picture was
    // enough.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(PictureWorkersTest, UndecodableCacheFileIsDownloadedAgain)
{
    const std::string jpeg = TinyJpeg();
    // An empty file and the first half of a JPEG both exist on disk but can't be loaded. Their
    // sizes go into the URLs, the empty one giving /stale0, so each round has its own cache file.
    for (const std::string& stale : {std::string(), jpeg.substr(0, jpeg.size() / 2)}) {
        server.Push(HttpReply::Sized(200, jpeg));
        const std::string url = server.Url("/stale" + std::to_string(stale.size()));
        const std::string path = PictureCacheFile(dir.Path(), url);
        WriteBytes(path, stale);
        EXPECT_FALSE(IsLoadablePicture(path));
        EnqueuePicture(url);
        ASSERT_TRUE(RunPoolUntil(2, dir.Path(), [&] { return ReadBytes(path) == jpeg; }));
    }
}

TEST_F(PictureWorkersTest, PoolDrainsItsQueue)
{
    server.SetDefault(HttpReply::Sized(200, TinyJpeg()));
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i) {
        const std::string url = server.Url("/many/" + std::to_string(i));
        paths.push_back(PictureCacheFile(dir.Path(), url));
        EnqueuePicture(url);
    }
    ASSERT_TRUE(RunPoolUntil(4, dir.Path(), [&] {
        for (const std::string& p : paths)
            if (!IsLoadablePicture(p))
                return false;
        return true;
    }));
    EXPECT_TRUE(QueueEmpty());
    // Twelve URLs must give exactly twelve requests; a higher count would mean that two of the
    // four workers took the same entry.
    EXPECT_EQ(server.Requests().size(), paths.size());
    for (HANDLE h : thePictureWorkers)
        EXPECT_EQ(h, nullptr);
}

TEST_F(PictureWorkersTest, MissingDataFolderWritesNothing)
{
    // Without the data folder the entry is still taken off the queue, and the worker must not
    // create the folder or write elsewhere.
    std::filesystem::remove(dir.Path() + "data");
    server.SetDefault(HttpReply::Sized(200, TinyJpeg()));
    EnqueuePicture(server.Url("/nowhere.jpg"));
    ASSERT_TRUE(RunPoolUntil(1, dir.Path(), [] { return QueueEmpty(); }));
    StopPictureWorkers();
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(PictureWorkersTest, StopWithoutWorkersOnlyClearsFlag)
{
    // The flag is raised by hand with no thread behind it, so stopping has to cope with null
    // handles.
    thePictureWorkersRunning = 1;
    StopPictureWorkers();
    EXPECT_EQ(thePictureWorkersRunning.load(), 0);
    for (HANDLE h : thePictureWorkers)
        EXPECT_EQ(h, nullptr);
}

TEST_F(PictureWorkersTest, StartClampsToEightWorkers)
{
    // Asking for 20 must fill every handle slot and no more, and stopping must set each slot back
    // to null.
    StartPictureWorkers(20, dir.Path());
    for (HANDLE h : thePictureWorkers)
        EXPECT_NE(h, nullptr);
    StopPictureWorkers();
    for (HANDLE h : thePictureWorkers)
        EXPECT_EQ(h, nullptr);
}
