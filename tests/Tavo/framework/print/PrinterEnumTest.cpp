// The printer-name list gathered in the background: the 30-second throttle, a spooler slower
// than the wait, and a stop that leaves the list alone.

#include "Tavo/framework/print/PrinterEnum.h"
#include "Tavo/framework/print/PrinterNames.h"
#include "platform/print/Spooler.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

// The pinned wall clock, which spaces the refreshes.
int64_t g_fakeNow = 1'800'000'000;
void AdvanceNow(int64_t seconds)
{
    g_fakeNow += seconds;
    platform::test::PinWallClock(g_fakeNow);
}

std::vector<std::string> KnownNames()
{
    CLockGuard hold(thePrinterNamesLock);
    return {thePrinterNames.begin(), thePrinterNames.end()};
}

// A spooler that answers only when the test lets it. Each enumeration asks it twice: for the
// size, then for the records.
// Counts a thread that asked the spooler once it ends: a thread's own objects go only after its
// function returned, so a thread counted has added whatever it was to add.
struct EndOfAskingThread {
    std::shared_ptr<std::atomic<int>> ended;
    ~EndOfAskingThread() { ++*ended; }
};

class SlowSpooler
{
  public:
    bool Answer(std::vector<std::string>& names)
    {
        thread_local EndOfAskingThread counted{threadsEnded};
        (void)counted;
        ++calls;
        std::unique_lock<std::mutex> hold(m_lock);
        m_released.wait(hold, [this] { return m_open; });
        names = {"HP LaserJet 1020", "财务室打印机"};
        ++answered;
        return true;
    }
    void Release()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_open = true;
        m_released.notify_all();
    }
    std::atomic<int> calls{0};
    std::atomic<int> answered{0};
    // The threads that asked this spooler and have ended (shared: one may outlive the test).
    std::shared_ptr<std::atomic<int>> threadsEnded = std::make_shared<std::atomic<int>>(0);

  private:
    std::mutex m_lock;
    std::condition_variable m_released;
    bool m_open = false;
};

class PrinterEnumTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        AdvanceNow(100'000); // far past whatever an earlier test left as the last start
        CLockGuard hold(thePrinterNamesLock);
        thePrinterNames.clear();
    }
    void TearDown() override
    {
        spooler.Release(); // a background enumeration may still wait on it
        platform::test::SetPrinterSource(nullptr);
        platform::test::UnpinWallClock();
    }
    void UseSpooler(bool open)
    {
        if (open)
            spooler.Release();
        platform::test::SetPrinterSource(
            [this](std::vector<std::string>& names) { return spooler.Answer(names); });
    }
    static bool WaitFor(const std::function<bool()>& done)
    {
        for (int i = 0; i < 2000 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }

    SlowSpooler spooler;
};

TEST_F(PrinterEnumTest, StartsAtMostOnceInThirtySeconds)
{
    UseSpooler(true);
    struct Step {
        int64_t advance;
        int calls; // spooler calls after the start
    };
    const Step steps[] = {{0, 2}, {10, 2}, {20, 2}, {1, 4}, {31, 6}};
    for (const Step& step : steps) {
        AdvanceNow(step.advance);
        StartPrinterEnum();
        EXPECT_EQ(spooler.calls.load(), step.calls) << "after " << step.advance;
    }
    EXPECT_EQ(KnownNames().size(), 6U); // each enumeration appends; nothing removes names
}

TEST_F(PrinterEnumTest, SlowSpoolerFinishesInTheBackground)
{
    UseSpooler(false);
    StartPrinterEnum();
    // The spooler answers only after Release below: returning at all shows the start gave up waiting.
    EXPECT_EQ(spooler.answered.load(), 0);
    EXPECT_TRUE(KnownNames().empty()); // print setup meanwhile offers no names
    spooler.Release();
    ASSERT_TRUE(WaitFor([] { return KnownNames().size() == 2; }));
    EXPECT_EQ(KnownNames(), (std::vector<std::string>{"HP LaserJet 1020", "财务室打印机"}));
    // The next start forgets the finished thread without starting another.
    AdvanceNow(31);
    StartPrinterEnum();
    EXPECT_EQ(spooler.calls.load(), 2);
    AdvanceNow(31);
    StartPrinterEnum();
    EXPECT_EQ(spooler.calls.load(), 4);
}

TEST_F(PrinterEnumTest, ASpoolerAnsweringWhileTheStartWaitsFillsTheListBeforeItReturns)
{
    UseSpooler(false);
    // The spooler is let go once it has been asked, while the start waits for it.
    std::thread releaser([this] {
        EXPECT_TRUE(WaitFor([this] { return spooler.calls.load() > 0; }));
        spooler.Release();
    });
    StartPrinterEnum();
    EXPECT_EQ(KnownNames(), (std::vector<std::string>{"HP LaserJet 1020", "财务室打印机"}));
    releaser.join();
}

TEST_F(PrinterEnumTest, StoppedEnumerationAddsNothing)
{
    UseSpooler(false);
    StartPrinterEnum(); // still asking after its 3 s
    StopPrinterEnum();  // returns although the spooler is still held
    spooler.Release();
    ASSERT_TRUE(WaitFor([this] { return spooler.answered.load() == 2; }));
    // The enumeration's thread has ended, past where it would have added the names.
    ASSERT_TRUE(WaitFor([this] { return spooler.threadsEnded->load() == 1; }));
    EXPECT_TRUE(KnownNames().empty());
    // The stop counts as a start for the throttle.
    AdvanceNow(20);
    StartPrinterEnum();
    EXPECT_EQ(spooler.calls.load(), 2);
}

TEST_F(PrinterEnumTest, RefusingSpoolerLeavesTheListEmpty)
{
    platform::test::SetPrinterSource([](std::vector<std::string>&) { return false; });
    EXPECT_EQ(PrinterEnumThread(), 1U);
    EXPECT_TRUE(KnownNames().empty());
    platform::test::SetPrinterSource([](std::vector<std::string>& names) {
        names = {"A"};
        return true;
    });
    EXPECT_EQ(PrinterEnumThread(), 0U);
    EXPECT_EQ(KnownNames(), std::vector<std::string>{"A"});
}

} // namespace
