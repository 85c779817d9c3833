// 查货 on the tool bar: the cargo tracking window searches waybills and shows the one chosen with
// its tracking events, legs and receipt history; the wheel scrolls it; 查看回单 opens the
// receipt pictures or says why it cannot.

#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"
#include "platform/system/Shell.h"
#include "platform/windows/Wnd.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

namespace tracking_walk
{

// The cargo tracking window, opened from the tool bar.
HWND OpenCargoTracking(Walkthrough& w)
{
    w.LogIn();
    w.Click("查货");
    // Its caption is drawn on its title band: the window is the one its search caption is on.
    return w.Root(w.Expect("发货电话:").window);
}

// The edit or combo box right of a caption in a window.
Spot BoxBeside(Walkthrough& w, HWND window, const std::string& caption)
{
    const Spot label = w.Expect(caption, window);
    Spot best;
    for (const Spot& box : w.EditBoxes(window)) {
        const int mid = (label.box.top + label.box.bottom) / 2;
        if (box.box.top <= mid && mid < box.box.bottom && box.box.left >= label.box.right - 4 &&
            (!best || box.box.left < best.box.left))
            best = box;
    }
    if (!best)
        ADD_FAILURE() << "no box beside " << platform::GbkToUtf8String(caption);
    return best;
}

// A point on the page's left margin, beside its lists: the wheel there scrolls the page itself.
POINT PageMargin(Walkthrough& w, HWND window)
{
    const Spot caption = w.Expect("查货", window);
    const int height = w.Render(window).height;
    return POINT{caption.box.left + 4, caption.box.top + height / 2};
}

// Sends a search for the number (another may be out, its answer held).
void SearchFor(Walkthrough& w, HWND window, const std::string& number)
{
    w.MarkCalls();
    w.TypeIntoBox(BoxBeside(w, window, "单号:"), number);
    w.Click("查询", window);
    const FakeCall search = w.ExpectCall("/api/queryRZShippingOrder");
    EXPECT_NE(search.json.find(R"("number":")" + number + "\""), std::string::npos) << search.json;
}

// Searches by a number and chooses the waybill found; returns the list of found waybills.
HWND FindAndChoose(Walkthrough& w, HWND window, const std::string& number)
{
    SearchFor(w, window, number);
    HWND found = w.Grid("托运单号");
    if (found == nullptr) {
        ADD_FAILURE() << "no list of waybills found";
        return nullptr;
    }
    std::vector<GridRow> rows = w.ExpectRows(found, 1);
    EXPECT_TRUE(!rows.empty() && rows[0].Has(number));
    if (!rows.empty())
        w.ClickAt(rows[0].cells.front().Centre());
    return found;
}

// Shows: 查货 finds a waybill by number and shows its tracking events and the whole waybill
TEST(TrackingWalk, ANumberFindsTheWaybillAndChoosingItShowsItsEventsAndRecord)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND window = OpenCargoTracking(w);
        FindAndChoose(w, window, "HZ2612130001");
        // The waybill belongs to another branch: it is read as the other branches' waybills are.
        const FakeCall detail = w.ExpectCall("/api/queryDCSOrder");
        EXPECT_NE(detail.json.find(R"("id":"60001")"), std::string::npos) << detail.json;
        EXPECT_NE(detail.json.find(R"("rz_query_type":"receipt|fee|finance|rpc|goods|transport")"),
                  std::string::npos)
            << detail.json;
        // Its tracking events, then the whole waybill: parties, goods and the tracking number.
        w.Expect("杭州分公司已收货", window);
        w.Expect("已装车，发往宁波", window);
        w.Expect("到达宁波分公司", window);
        w.Expect("G2612170001", window);
        w.Expect("杭州恒达纺织有限公司", window);
        w.SavePng(window, "cargo-tracking");
    });
}

// The list of waybills found shows the number alone (none: the list shows no waybill).
void ExpectListed(Walkthrough& w, const std::string& number, const std::string& notListed)
{
    HWND found = w.Grid("托运单号");
    if (number.empty()) {
        EXPECT_TRUE(found == nullptr || w.Rows(found).empty());
    } else {
        ASSERT_NE(found, nullptr);
        const std::vector<GridRow> rows = w.ExpectRows(found, 1);
        EXPECT_TRUE(!rows.empty() && rows[0].Has(number));
    }
    if (found != nullptr)
        EXPECT_FALSE(w.Find(notListed, found)) << notListed << " is listed";
}

// The two numbers of the overlapping searches: the one asked first, and the one asked last.
constexpr const char* kFirstAsked = "HZ2612170001";
constexpr const char* kLastAsked = "HZ2612130001";

// The cargo tracking window with the first search sent and its answer held.
HWND OpenWithTheFirstSearchHeld(Walkthrough& w)
{
    HWND window = OpenCargoTracking(w);
    w.Service().HoldNextAnswer("/api/queryRZShippingOrder");
    SearchFor(w, window, kFirstAsked);
    return window;
}

// All is handled but the answers held, `held` of them, which are still held.
void ExpectAllDoneBut(Walkthrough& w, size_t held)
{
    ASSERT_TRUE(w.WaitUntilDoneBut(held));
    ASSERT_EQ(w.Service().HeldAnswerCount(), held);
}

// The answers still held come: the list is the last search's.
void ReleaseTheRestAndExpectTheLastAskedListed(Walkthrough& w)
{
    w.Service().ReleaseAnswers();
    ASSERT_TRUE(w.WaitUntilDone());
    ExpectListed(w, kLastAsked, kFirstAsked);
}

// The answer of the first search is held until that of the second is listed, so it always comes
// last. Fault: 查询 stayed off while the first search was out, and the second number typed sent
// nothing; and an answer come after a newer search's was listed over it.
// Shows: 查货: a second 查询 while the first search is out goes, and the list shows the waybill last asked for even when the first answer comes last
TEST(TrackingWalk, ASecondSearchWhileTheFirstIsOutGoesAndTheLastOneAskedIsListed)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND window = OpenWithTheFirstSearchHeld(w);
        SearchFor(w, window, kLastAsked);
        // The second answer is in and listed while the first is still held.
        ASSERT_NO_FATAL_FAILURE(ExpectAllDoneBut(w, 1));
        ExpectListed(w, kLastAsked, kFirstAsked);
        // The first, older answer comes now, last: the list stays the second's.
        ReleaseTheRestAndExpectTheLastAskedListed(w);
    });
}

// The first search's answer comes while the second is out: it is no answer to what was asked
// last, and the list waits for that one. Fault: the older answer was listed (and could be chosen)
// while the search asked last was out; or, handled, it made the newer answer be dropped too.
// Shows: 查货: the answer of an earlier search come while the last one is out lists nothing, and the last one's answer is listed
TEST(TrackingWalk, AnEarlierSearchsAnswerComingFirstListsNothingAndTheLastOneAskedIsListed)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND window = OpenWithTheFirstSearchHeld(w);
        w.Service().HoldNextAnswer("/api/queryRZShippingOrder");
        SearchFor(w, window, kLastAsked);
        ASSERT_NO_FATAL_FAILURE(ExpectAllDoneBut(w, 2));
        // The first answer alone, handled while the second is held.
        ASSERT_TRUE(w.Service().ReleaseOldestAnswer());
        ASSERT_NO_FATAL_FAILURE(ExpectAllDoneBut(w, 1));
        ExpectListed(w, "", kFirstAsked);
        // Then the second's.
        ReleaseTheRestAndExpectTheLastAskedListed(w);
    });
}

// The search fields other than the number each go to the stand-in under their own name.
// Shows: 查货 searches by consignor, consignee, phone or station, each under its own name
TEST(TrackingWalk, ConsignorConsigneePhoneAndStationSearchesReachTheStandIn)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND window = OpenCargoTracking(w);
        const struct {
            const char* caption;
            const char* field;
            const char* value;
        } cases[] = {{"发货人:", "consignor_all", "杭州恒达纺织有限公司"},
                     {"发货电话:", "consignor_phone", "13805710001"},
                     {"收货人", "consignee_all", "宁波海曙百货商行"},
                     {"收货电话:", "consignee_phone", "13905740002"},
                     {"到站:", "dest_station", "宁波"}};
        for (const auto& c : cases) {
            w.Click("清除", window);
            w.MarkCalls();
            w.TypeIntoBox(BoxBeside(w, window, c.caption), c.value);
            // A click beside the box closes a drop-down the typing opened, as a person does.
            w.Click(c.caption, window);
            w.Click("查询", window);
            const FakeCall search = w.ExpectCall("/api/queryRZShippingOrder");
            const std::string wanted =
                std::string("\"") + c.field + "\":\"" + platform::GbkToUtf8String(c.value) + "\"";
            EXPECT_NE(search.json.find(wanted), std::string::npos) << c.field << ": " << search.json;
            w.ExpectRows(w.Grid("托运单号"), 1);
        }
    });
}

// Fault: a wheel turn over one of the window's lists (most of it) scrolled that list sideways and
// the window never moved; the window also ran below the screen's foot.
// Shows: 查货: the wheel anywhere in the window brings the legs and the receipt history into view
TEST(TrackingWalk, TheWheelBringsTheLegsAndTheReceiptHistoryIntoView)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND window = OpenCargoTracking(w);
        FindAndChoose(w, window, "HZ2612130001");
        // The pointer over the tracking events, as most of the window is lists.
        const POINT over = w.Expect("到达宁波分公司", window).Centre();
        int screenHeight = 0;
        w.WaitUntil([&] {
            screenHeight = GetSystemMetrics(SM_CYSCREEN);
            return true;
        });
        EXPECT_LE(w.Render(window).height, screenHeight) << "the window fits the screen";
        // The legs that carried it, then its receipt history with who signed and who took it back.
        // The first turns over a list move the page: the goods come up under the pointer.
        w.ScrollTo("涤纶线", over, 20);
        w.SavePng(window, "cargo-tracking-wheel");
        w.ScrollTo("PS2612180001", PageMargin(w, window), 20);
        w.Expect("YS202612170001", window);
        w.Expect("ZZ2612170001", window);
        w.ScrollTo("收回日期:", PageMargin(w, window), 20);
        w.Expect("电子回单3份", window);
        w.Expect("李红", window);
        w.Expect("2026-12-18 18:00:00", window);
        w.SavePng(window, "cargo-tracking-receipts");
    });
}

std::mutex g_openedMutex;
std::vector<std::string> g_opened;

bool RecordOpened(const std::vector<std::string>& argv)
{
    std::lock_guard<std::mutex> lock(g_openedMutex);
    g_opened.push_back(argv.size() > 1 ? argv[1] : std::string());
    return true;
}

bool NoBrowser(const std::vector<std::string>& /*argv*/)
{
    return false;
}

// Scrolls to 查看回单 on a chosen waybill with receipts and clicks it.
void ClickViewReceipts(Walkthrough& w)
{
    HWND window = OpenCargoTracking(w);
    FindAndChoose(w, window, "HZ2612130001");
    w.Expect("到达宁波分公司", window);
    w.ScrollTo("电子回单3份", PageMargin(w, window), 20);
    w.Click("查看回单", window);
}

// Shows: 查货's 查看回单 opens the receipt pictures in the browser
TEST(TrackingWalk, ViewReceiptsOpensTheServicesReceiptPicturesInTheBrowser)
{
    UseWalkScreen();
    Walkthrough walk;
    platform::SetShellLauncher(RecordOpened);
    walk.Run([](Walkthrough& w) {
        ClickViewReceipts(w);
        EXPECT_TRUE(w.WaitUntil([] {
            std::lock_guard<std::mutex> lock(g_openedMutex);
            return !g_opened.empty();
        }));
    });
    platform::SetShellLauncher(nullptr);
    std::lock_guard<std::mutex> lock(g_openedMutex);
    ASSERT_EQ(g_opened.size(), 1U);
    EXPECT_EQ(g_opened[0], "http://127.0.0.1:" + std::to_string(walk.Service().Port()) +
                               "/queryPicture.html?shipping_order_id=60001&type=rz_receipt&offset=0&rows=80");
}

// Fault: without a browser the click failed where only a terminal could see it.
// Shows: 查货's 查看回单 without a browser says in a box where the pictures are
TEST(TrackingWalk, ViewReceiptsWithoutABrowserSaysSoInABox)
{
    UseWalkScreen();
    Walkthrough walk;
    platform::SetShellLauncher(NoBrowser);
    walk.Run([](Walkthrough& w) {
        ClickViewReceipts(w);
        HWND box = w.ExpectBox("无法打开浏览器查看回单图片");
        if (box != nullptr)
            w.SavePng(box, "cargo-tracking-no-browser");
        // The address, to open by hand, whole, under a title that says what it is about.
        w.ExpectBox("/queryPicture.html?shipping_order_id=60001&type=rz_receipt&offset=0&rows=80");
        std::string title;
        EXPECT_TRUE(w.WaitUntil([&] {
            return platform::test::HasTitleBar(box, &title) && title == "查看回单";
        })) << title;
    });
    platform::SetShellLauncher(nullptr);
}

} // namespace tracking_walk
