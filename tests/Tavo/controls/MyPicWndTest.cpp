// The picture box against a local HTTP server: only web addresses are fetched or opened, a
// download that is no picture is not kept, a copy on disk that is no picture is fetched again,
// and a box destroyed while its picture still downloads is never touched.

#include "ControlsWindowTest.h"

#include "Tavo/controls/MyPicWnd.h"
#include "platform/gdi/Jpeg.h"
#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "tests/support/HttpTestServer.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// Command lines the box asked the shell to run. It is global because the launcher hook is a free
// function; SetUp empties it, so no test sees another's launches.
std::vector<std::vector<std::string>> g_launched;

bool RecordLaunch(const std::vector<std::string>& argv)
{
    g_launched.push_back(argv);
    return true;
}

bool FileThere(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

// A valid picture of one flat colour: 8 x 8 pixels of 3 bytes, 192 bytes in all, encoded and
// returned as a string that can serve as a reply body.
std::string SmallJpeg()
{
    std::vector<BYTE> rgb(8 * 8 * 3, 90);
    std::vector<BYTE> jpeg;
    EXPECT_TRUE(platform::EncodeJpeg(rgb.data(), 8, 8, 24, 90, jpeg));
    return std::string(jpeg.begin(), jpeg.end());
}

class MyPicWndTest : public ControlsWindowTest
{
  protected:
    void SetUp() override
    {
        ControlsWindowTest::SetUp();
        // Downloads are real transfers on worker threads: the real clock runs them.
        UseManualClock(false);
        (void)CreateDirectory((platform::ProgramFolder() + "data").c_str(), nullptr);
        g_launched.clear();
        platform::SetShellLauncher(&RecordLaunch);
        box = std::make_unique<CMyPicWnd>();
        ASSERT_TRUE(box->Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 90), &host, 2710));
    }
    // The box goes first, while its parent window still exists; the base class takes the host down
    // last. The files noted by Copy are removed in between.
    void TearDown() override
    {
        box.reset();
        platform::SetShellLauncher(nullptr);
        for (const std::string& path : made)
            std::remove(path.c_str());
        ControlsWindowTest::TearDown();
    }
    // Returns the path where the box keeps its copy of the address, and deletes any file left
    // there by an earlier run. Call it before SetPictureUrl, or an old copy could stand in for the
    // download. The path is also noted for TearDown.
    std::string Copy(const std::string& url)
    {
        made.push_back(CMyPicWnd::LocalCopyPath(url));
        std::remove(made.back().c_str());
        return made.back();
    }
    void ClickBox()
    {
        Click(box->m_hWnd, POINT{20, 20});
        ProcessEvents();
    }

    HttpTestServer server;
    std::unique_ptr<CMyPicWnd> box;
    std::vector<std::string> made;
};

TEST_F(MyPicWndTest, OnlyWebAddressesAreFetchedOrOpened)
{
    server.SetDefault(HttpReply::Sized(200, SmallJpeg()));
    const std::string port = std::to_string(server.Port());
    // The refused addresses with a port point at the running test server, so a wrong fetch would
    // show up in its request count. The upper-case scheme must be accepted like the lower-case
    // one.
    const struct {
        std::string url;
        bool taken;
    } cases[] = {
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://127.0.0.1:" + port + "/a.jpg", false},
        {"data:image/jpeg;base64,AAAA", false},
        {"127.0.0.1:" + port + "/a.jpg", false},
        {"HTTP://127.0.0.1:" + port + "/upper.jpg", true},
        {"http://127.0.0.1:" + port + "/lower.jpg", true},
    };
    for (const auto& c : cases) {
        // A new box for each case, so an address accepted earlier cannot pass for the result of
        // this one.
        box = std::make_unique<CMyPicWnd>();
        ASSERT_TRUE(box->Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 90), &host, 2710));
        const std::string path = Copy(c.url);
        // The server's list grows over all cases, so each case compares with the count before it.
        const size_t requests = server.Requests().size();
        box->SetPictureUrl(c.url);
        // A refused address is not stored at all, which is also why the click below has nothing to
        // open.
        EXPECT_EQ(box->GetUrl(), c.taken ? c.url : std::string()) << c.url;
        if (c.taken) {
            EXPECT_TRUE(PumpUntil([&] { return box->GetPictureFile() == path; }, 10000)) << c.url;
        }
        EXPECT_EQ(server.Requests().size(), requests + (c.taken ? 1 : 0)) << c.url;
        g_launched.clear();
        ClickBox();
        ASSERT_EQ(g_launched.size(), c.taken ? 1u : 0u) << c.url;
        if (c.taken) {
            // The address reaches the launcher unchanged as the last argument, with its upper-case
            // scheme kept.
            EXPECT_EQ(g_launched[0].back(), c.url);
        }
    }
}

TEST_F(MyPicWndTest, ADownloadThatIsNoPictureIsNotKeptAndShowsNothing)
{
    server.SetDefault(HttpReply::Sized(200, "<html><body>login first</body></html>"));
    const std::string url = server.Url("/pic/not-a-picture.jpg");
    const std::string path = Copy(url);
    box->SetPictureUrl(url);
    // The first request must have arrived before the default reply is switched, or it could be
    // answered with the real picture.
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() == 1; }, 10000));
    // The next picture of the same box is still shown once it arrives.
    server.SetDefault(HttpReply::Sized(200, SmallJpeg()));
    const std::string next = server.Url("/pic/real.jpg");
    const std::string nextPath = Copy(next);
    box->SetPictureUrl(next);
    ASSERT_TRUE(PumpUntil([&] { return box->GetPictureFile() == nextPath; }, 10000));
    // Once its download has ended, the page the server sent is gone from the disk.
    EXPECT_TRUE(PumpUntil([&] { return !FileThere(path); }, 10000));
    EXPECT_EQ(box->GetPictureFile(), nextPath);
}

TEST_F(MyPicWndTest, AKeptCopyThatIsNoPictureIsFetchedAgain)
{
    server.SetDefault(HttpReply::Sized(200, SmallJpeg()));
    const std::string url = server.Url("/pic/broken-copy.jpg");
    const std::string path = Copy(url);
    // Copy has just cleared the path, so this file is the only thing the box can find there.
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("half a picture", file);
    std::fclose(file);
    box->SetPictureUrl(url);
    ASSERT_TRUE(PumpUntil([&] { return box->GetPictureFile() == path; }, 10000));
    // One request shows that the file on disk was looked at, rejected and replaced by a download.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(MyPicWndTest, ABoxDestroyedWhileItsPictureDownloadsIsNeverTouched)
{
    const std::string jpeg = SmallJpeg();
    // The reply is cut after 60 bytes with a pause, which leaves time to destroy the box between
    // the two parts.
    server.SetDefault(HttpReply::Sized(200, jpeg).SplitAt({60}, 400));
    const std::string url = server.Url("/pic/slow.jpg");
    const std::string path = Copy(url);
    box->SetPictureUrl(url);
    // Waiting for the request makes sure the transfer has begun before the window goes.
    ASSERT_TRUE(PumpUntil([&] { return server.Requests().size() == 1; }, 10000));
    box->DestroyWindow();
    box.reset();
    // The download ends and keeps its copy; its word for the box finds no window.
    ASSERT_TRUE(PumpUntil([&] { return FileThere(path); }, 10000));
    ProcessEvents();
    auto second = std::make_unique<CMyPicWnd>();
    ASSERT_TRUE(second->Create("", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 90), &host, 2711));
    second->SetPictureUrl(url);
    EXPECT_TRUE(PumpUntil([&] { return second->GetPictureFile() == path; }, 10000));
    // Still the one request of the first box: the second box took its picture from the copy on
    // disk.
    EXPECT_EQ(server.Requests().size(), 1u);
}

} // namespace
