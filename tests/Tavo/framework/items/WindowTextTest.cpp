#include "tests/Tavo/framework/dialog/FrameworkWindowTest.h"

#include "Tavo/framework/items/WindowText.h"

#include "platform/controls/Edit.h"
#include "platform/system/Sync.h"

#include <string>
#include <thread>

namespace
{

class WindowText : public FrameworkWindowTest
{
  protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 200, 24), &host, 2500));
    }
    // Reads the edit from a worker thread, as the request threads do.
    int ReadFromWorker(CString& text)
    {
        int count = -1;
        std::thread worker([&] { count = ReadWindowText(edit.GetSafeHwnd(), text); });
        worker.join();
        return count;
    }
    // Whether the window layer tells a worker that the edit lives on another thread; the
    // message-free read is only taken when it does.
    bool WorkerSeesOtherThread()
    {
        DWORD windowThread = 0;
        DWORD workerThread = 0;
        std::thread worker([&] {
            windowThread = GetWindowThreadProcessId(edit.GetSafeHwnd(), nullptr);
            workerThread = GetCurrentThreadId();
        });
        worker.join();
        return windowThread != workerThread;
    }
    CEdit edit;
};

TEST_F(WindowText, ReadsTheTextOnTheWindowsOwnThreadAndFromAnother)
{
    edit.SetWindowText("运单 YD-1");
    CString own;
    EXPECT_EQ(ReadWindowText(edit.GetSafeHwnd(), own), 9);
    EXPECT_EQ(own, "运单 YD-1");
    CString other;
    EXPECT_EQ(ReadFromWorker(other), 9);
    EXPECT_EQ(other, "运单 YD-1");
}

TEST_F(WindowText, TextBeyondTheLimitFromAnotherThreadLeavesTheTargetAlone)
{
    // The read from another thread is what this is about: a layer that called it the window's
    // own would test the other path.
    ASSERT_TRUE(WorkerSeesOtherThread())
        << "the window layer reports the caller's thread as the window's thread";
    edit.SetLimitText(20000);
    edit.SetWindowText(std::string(8192, 'x').c_str());
    CString text = "old";
    EXPECT_EQ(ReadFromWorker(text), 0);
    EXPECT_EQ(text, "old");
    // Chinese text counts in bytes: 4096 characters are 8192 bytes.
    std::string wide;
    for (int i = 0; i < 4096; ++i)
        wide += "运";
    edit.SetWindowText(wide.c_str());
    EXPECT_EQ(ReadFromWorker(text), 0);
    EXPECT_EQ(text, "old");
    edit.SetWindowText(std::string(8191, 'y').c_str());
    EXPECT_EQ(ReadFromWorker(text), 8191);
    EXPECT_EQ(text.GetLength(), 8191);
}

TEST_F(WindowText, LongTextOnTheOwnThreadIsCutAt8191Bytes)
{
    edit.SetLimitText(20000);
    edit.SetWindowText(std::string(9000, 'x').c_str());
    CString text;
    EXPECT_EQ(ReadWindowText(edit.GetSafeHwnd(), text), 8191);
    EXPECT_EQ(text.GetLength(), 8191);
}

TEST_F(WindowText, EmptyWindowsAndBadHandlesLeaveTheTargetAlone)
{
    CString text = "kept";
    EXPECT_EQ(ReadWindowText(edit.GetSafeHwnd(), text), 0);
    EXPECT_EQ(ReadWindowText(nullptr, text), 0);
    EXPECT_EQ(ReadFromWorker(text), 0);
    EXPECT_EQ(text, "kept");
}

TEST_F(WindowText, BufferFormCountsTheTerminatorAndRefusesWhatDoesNotFit)
{
    // The read from another thread is what this is about: a layer that called it the window's
    // own would test the other path.
    ASSERT_TRUE(WorkerSeesOtherThread())
        << "the window layer reports the caller's thread as the window's thread";
    edit.SetWindowText("abcdef");
    char buffer[8] = {};
    int count = -1;
    std::thread worker([&] { count = ReadWindowTextTo(edit.GetSafeHwnd(), buffer, 8); });
    worker.join();
    EXPECT_EQ(count, 7);
    EXPECT_STREQ(buffer, "abcdef");
    char small[4] = "zz";
    std::thread second([&] { count = ReadWindowTextTo(edit.GetSafeHwnd(), small, 4); });
    second.join();
    EXPECT_EQ(count, 0);
    EXPECT_STREQ(small, "zz");
}

} // namespace
