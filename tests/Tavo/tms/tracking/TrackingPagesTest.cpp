// 跟踪记录 and 轨迹记录 against the stand-in: what each page asks for, with and without its bar's
// filter, the rows it shows, and Enter on a track request opening the transport's track page for a
// plain positive id on a web host only.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/tracking/RZTrackingListMgSubDlg.h"
#include "Tavo/tms/tracking/RZTrackingRecordMgSubDlg.h"
#include "platform/system/Shell.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Drives the two tracking pages against the fake service and checks their request JSON, their grid
// rows and the address handed to the shell launcher. SetUp replaces the launcher with a recorder
// that writes to this shared list, and TearDown takes it out again. Open creates a page and waits
// for its first rows; QueryBy then sets one field of the bar, queries and waits for the new row
// count. The requests are read from the fake service only after those waits.
std::vector<std::string> g_trackingPagesOpened;

// Keeps just the last argument, which the cases compare with the whole address. A launch without
// arguments still adds an empty entry, so it counts as a launch too. Returning true reports the
// launch as done, though no browser starts.
bool NoteTrackingPageOpened(const std::vector<std::string>& argv)
{
    g_trackingPagesOpened.push_back(argv.empty() ? std::string() : argv.back());
    return true;
}

class TrackingPagesTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // The list is global and outlives a single test, so entries from an earlier one are
        // dropped here.
        g_trackingPagesOpened.clear();
        platform::SetShellLauncher(&NoteTrackingPageOpened);
    }
    void TearDown() override
    {
        // The recorder is removed before the base fixture is torn down, so it does not stay behind
        // for later tests in the same program.
        platform::SetShellLauncher(nullptr);
        TOrderPageTest::TearDown();
    }

    // The grid may not exist yet while events are pumped, hence the null check in the wait. The
    // row count must match exactly.
    template <class Page> std::unique_ptr<Page> Open(int rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000));
        // The rows being in does not mean that other requests are finished; waiting here settles
        // the call counts the tests read next.
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The bar's field set and 查询 pressed; waits for the grid to hold the rows.
    template <class Page> void QueryBy(Page& page, const char* field, const char* value, int rows)
    {
        // The expected count must differ from the one already shown, or the wait would end at once
        // on the old rows. The callers go from 29 to 2 and from 4 to 1.
        page.SetItemValue(page.m_queryContainerName, field, value);
        page.OnCommandId(0, 1978);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page.GetMainListControl()->GetItemCount() == rows; }, 10000))
            << field << "=" << value;
    }
    // A plain text search in the raw JSON, so a part must be spelled as it is sent, with no blank
    // after the colon.
    static bool Holds(const std::string& json, const std::string& part)
    {
        return json.find(part) != std::string::npos;
    }
};

} // namespace

// The opening count of 29 is 5 + 8 × 3 events. The first request must name the waybills' kind but
// no order and no number; after the bar's query, kind and number must go together.
TEST_F(TrackingPagesTest, TheTrackingListAsksForWaybillEventsOnlyAndNarrowsByTheBar)
{
    // Another branch's five events and the three of each of the eight sample waybills.
    auto page = Open<CRZTrackingListMgSubDlg>(29);
    const auto first = fake.CallsTo("/api/queryTrack");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(Holds(first.back().json, R"("order_type":"s_order")")) << first.back().json;
    EXPECT_FALSE(Holds(first.back().json, R"("order_id")")) << first.back().json;
    EXPECT_FALSE(Holds(first.back().json, R"("number":"H)")) << first.back().json;
    CMyListCtrl* grid = page->GetMainListControl();
    // Cells are read by row id, not by position, so the position is turned into an id first.
    EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(0), "number"), CString("HZ2612180001"));
    EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(0), "t_number"), CString("T2612180001"));

    // One waybill's events: the bar's number goes with the waybills' kind, which no bar removes.
    QueryBy(*page, "number", "HZ2612170015", 2);
    const std::string narrowed = fake.CallsTo("/api/queryTrack").back().json;
    EXPECT_TRUE(Holds(narrowed, R"("number":"HZ2612170015")")) << narrowed;
    EXPECT_TRUE(Holds(narrowed, R"("order_type":"s_order")")) << narrowed;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(pos), "number"), CString("HZ2612170015"));
}

// The counterpart of the waybill list: this page's first request must hold no order_type at all,
// and its bar narrows by the transport's number.
TEST_F(TrackingPagesTest, TheTrackRecordsAreAskedForWithoutAnOrderKindAndNarrowByTransport)
{
    auto page = Open<CRZTrackingRecordMgSubDlg>(4);
    const auto first = fake.CallsTo("/api/queryTrackingRd");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(Holds(first.back().json, R"("order_type")")) << first.back().json;
    QueryBy(*page, "t_number", "T2612170009", 1);
    const std::string narrowed = fake.CallsTo("/api/queryTrackingRd").back().json;
    EXPECT_TRUE(Holds(narrowed, R"("t_number":"T2612170009")")) << narrowed;
    CMyListCtrl* grid = page->GetMainListControl();
    EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(0), "t_number"), CString("T2612170009"));
}

TEST_F(TrackingPagesTest, EnterOpensTheTrackPageOnlyForAPositiveWholeIdOnAWebHost)
{
    struct EnterCase {
        const char* host;
        const char* id;
        const char* opened; // empty: nothing opens
    };
    // The first two hosts differ in their trailing slash, yet both addresses have exactly one
    // slash before "track". The id must be a number as a whole: reading digits up to the first
    // other character would turn "71003&next=..." into 71003 and open a page.
    const EnterCase cases[] = {
        {"https://www.tavo56.com", "71001", "https://www.tavo56.com/track/tracking.html?track_id=71001"},
        {"http://127.0.0.1:8080/", "7", "http://127.0.0.1:8080/track/tracking.html?track_id=7"},
        {"https://www.tavo56.com", "71003&next=http://evil.example/", ""},
        {"https://www.tavo56.com", "", ""},
        {"https://www.tavo56.com", "0", ""},
        {"https://www.tavo56.com", "-71001", ""},
        {"https://www.tavo56.com", "71001 ", ""},
        {"https://www.tavo56.com", "7e3", ""},
        {"https://www.tavo56.com", "../71001", ""},
        {"https://www.tavo56.com", "71001\r\nHost: evil", ""},
        {"javascript:alert(1)//", "71001", ""},
        {"file:///etc/", "71001", ""},
        {"", "71001", ""},
    };
    auto page = Open<CRZTrackingRecordMgSubDlg>(4);
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    // The cases rewrite the transport id in this one row's data, so no new query is needed between
    // them.
    CRZTable* record = grid->GetItemData(grid->GetRowId(0));
    ASSERT_NE(record, nullptr);
    for (const EnterCase& c : cases) {
        g_trackingPagesOpened.clear();
        // The host changes while the page is already open, so the expected addresses also require
        // it to be read when Enter is handled.
        env.webHost = c.host;
        record->SetValue("transport_order_id", c.id);
        page->OnListActivate(0, grid->GetRowId(0));
        platform::test::ProcessEvents();
        if (*c.opened == '\0') {
            // The message is built only when the check fails, that is when the list has an entry,
            // so front() is not reached on an empty list.
            EXPECT_TRUE(g_trackingPagesOpened.empty())
                << c.host << " " << c.id << " opened " << g_trackingPagesOpened.front();
        } else {
            ASSERT_EQ(g_trackingPagesOpened.size(), 1u) << c.host << " " << c.id;
            EXPECT_EQ(g_trackingPagesOpened.front(), c.opened);
        }
    }
}

TEST_F(TrackingPagesTest, TheBarsBoxesKeepTheirFramesAndRightAlignedCaptionsWhenThePageIsLaidOutAgain)
{
    const auto check = [](auto page, std::initializer_list<const char*> fields) {
        // Open has already laid the page out at 1180, so this covers a repeat at the same width
        // and then a wider one.
        for (const int width : {1180, 1400}) {
            page->MoveWindow(0, 0, width, 620);
            platform::test::ProcessEvents();
            page->RecalcLayout();
            for (const char* name : fields) {
                const CControlItem* item = page->FindItemIn(page->m_queryContainerName.str().c_str(), name);
                ASSERT_NE(item, nullptr) << name;
                EXPECT_NE(item->fmt & kFmtFramed, 0u) << name << " at " << width;
                EXPECT_EQ(item->namealign, kAlignRight) << name << " at " << width;
            }
        }
        page->DestroyWindow();
    };
    check(Open<CRZTrackingListMgSubDlg>(29), {"number", "vehicle_number", "driver_name"});
    check(Open<CRZTrackingRecordMgSubDlg>(4), {"t_number", "vehicle_number"});
}
