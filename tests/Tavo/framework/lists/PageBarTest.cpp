// The page bar: counters and texts from a total, the step and go commands asking the owner for
// pages, and the rows per page remembered per list.

#include "Tavo/framework/dialog/RZPaginationSubDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// In C++20 a u8 literal is made of char8_t and does not convert to std::string; reading its bytes
// as char is allowed and leaves them unchanged.
std::string Utf8Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Records what the bar asks for. QueryPageFromBar does not reach the base, so no query runs, while
// SetPageSize still does, because a test reads m_pageSize back from the owner.
class COwnerDlg : public CMyDialog
{
  public:
    // The list name forms the key of the stored page size: "orders" gives "orders_page_items".
    COwnerDlg() : CMyDialog(kTestTemplate, nullptr) { m_mainListName = "orders"; }
    void QueryPageFromBar(int offset, int rows) override { asked.emplace_back(offset, rows); }
    void SetPageSize(int rows) override
    {
        CMyDialog::SetPageSize(rows);
        sizes.push_back(rows);
    }

    // Pairs of row offset and row count, so page 3 at 40 rows is {80, 40}.
    std::vector<std::pair<int, int>> asked;
    std::vector<int> sizes;
};

class PageBarTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(owner.Create(kTestTemplate));
    }
    void TearDown() override
    {
        owner.DestroyWindow();
        DialogTestBase::TearDown();
    }
    // A bar made the way owners make it.
    void MakeBar(CRZPaginationSubDlg& bar)
    {
        // Set before Create, because initialising the bar already reports the page size to its
        // owner.
        bar.m_owner = &owner;
        ASSERT_TRUE(bar.Create(CRZPaginationSubDlg::kTemplate, &owner));
        bar.MoveWindow(0, 0, 700, 32);
    }
    static std::string Text(CRZPaginationSubDlg& bar, const char* name)
    {
        const CControlItem* item = bar.FindItem(name);
        // A missing item yields a text that no test expects, so a wrong name fails the comparison
        // instead of following a null pointer.
        return item ? item->value.str() : "<none>";
    }
    static void Type(CRZPaginationSubDlg& bar, const char* page) { bar.FindItem("cur_page")->SetValue(page); }
    // An item that is absent or has no window counts as disabled.
    static bool Enabled(CRZPaginationSubDlg& bar, int id)
    {
        const CControlItem* item = bar.FindItemById(id);
        return item && item->window && item->window->IsWindowEnabled();
    }

    ProgramStoreScope store;
    COwnerDlg owner;
};

TEST_F(PageBarTest, TotalGivesPageCountTextsAndButtons)
{
    CRZPaginationSubDlg bar(nullptr);
    MakeBar(bar);
    // At the default 40 rows a page the count rounds up: 40 rows fill one page, and 81 need three
    // (40 + 40 + 1). With no rows there are no pages, yet the page box still shows 1.
    const struct {
        int total;
        int pages;
        const char8_t* pageInfo;
        const char8_t* totalText;
        bool next;
    } cases[] = {{0, 0, u8"共0页", u8"共0条记录", false},
                 {40, 1, u8"共1页", u8"共40条记录", false},
                 {81, 3, u8"共3页", u8"共81条记录", true}};
    for (const auto& c : cases) {
        bar.SetTotalRows(c.total);
        EXPECT_EQ(bar.GetPageCount(), c.pages) << c.total;
        EXPECT_EQ(Text(bar, "page_info"), Utf8Text(c.pageInfo));
        EXPECT_EQ(Text(bar, "total_rows"), Utf8Text(c.totalText));
        EXPECT_EQ(Text(bar, "cur_page"), "1");
        EXPECT_EQ(Enabled(bar, kCmdNextPage), c.next) << c.total;
        EXPECT_FALSE(Enabled(bar, kCmdPreviousPage));
    }
    EXPECT_EQ(Text(bar, "page_text"), Utf8Text(u8"页"));
    EXPECT_TRUE(owner.asked.empty()); // totals never query
    bar.DestroyWindow();
}

TEST_F(PageBarTest, StepAndGoAskTheOwnerForPages)
{
    CRZPaginationSubDlg bar(nullptr);
    MakeBar(bar);
    bar.SetTotalRows(81);
    // A step starts from the number typed in the box, not from the page shown before: "2" and next
    // gives page 3 at offset (3 - 1) * 40 = 80. A request outside pages 1 to 3, or text that is no
    // number, asks nothing and leaves the box as typed.
    const struct {
        const char* typed;
        int command;
        std::vector<std::pair<int, int>> asked;
        const char* shown;
    } cases[] = {
        {"2", kCmdNextPage, {{80, 40}}, "3"},
        {"3", kCmdNextPage, {}, "3"},     // the last page
        {"1", kCmdPreviousPage, {}, "1"}, // the first page
        {"3", kCmdPreviousPage, {{40, 40}}, "2"},
        {"7", kCmdGoToPage, {}, "7"}, // no such page
        {"0", kCmdGoToPage, {}, "0"},
        {"x", kCmdGoToPage, {}, "x"},
        {"2", kCmdGoToPage, {{40, 40}}, "2"},
    };
    for (const auto& c : cases) {
        // One bar runs through all the cases, so earlier requests are dropped before each.
        owner.asked.clear();
        Type(bar, c.typed);
        // The command counts as handled even when it leads to no request.
        EXPECT_EQ(bar.OnCommandId(30, c.command), 1);
        EXPECT_EQ(owner.asked, c.asked) << c.typed << " " << c.command;
        EXPECT_EQ(Text(bar, "cur_page"), c.shown) << c.typed << " " << c.command;
    }
    EXPECT_EQ(bar.GetCurrentPage(), 2);
    EXPECT_TRUE(Enabled(bar, kCmdNextPage));
    EXPECT_TRUE(Enabled(bar, kCmdPreviousPage));
    bar.DestroyWindow();
}

TEST_F(PageBarTest, PageSizeComesFromTheListSettingAndDefaultsToForty)
{
    // The order matters: the first case needs a store in which no size was set yet. Zero and
    // negative sizes fall back to 40.
    const struct {
        const char* stored;
        int size;
    } cases[] = {{nullptr, 40}, {"0", 40}, {"-5", 40}, {"200", 200}};
    for (const auto& c : cases) {
        if (c.stored) {
            ASSERT_TRUE(SetConfigValue("orders_page_items", c.stored));
        }
        owner.sizes.clear();
        CRZPaginationSubDlg bar(nullptr);
        MakeBar(bar);
        EXPECT_EQ(bar.GetPageSize(), c.size) << (c.stored ? c.stored : "none");
        EXPECT_EQ(bar.GetSizeCaption().str(), std::to_string(c.size) + "条/页");
        // The size in use is written back, so after "-5" the setting reads "40".
        EXPECT_EQ(GetConfigValue("orders_page_items").str(), std::to_string(c.size));
        // Creating the bar tells the owner its size exactly once and asks for no page.
        EXPECT_EQ(owner.sizes, std::vector<int>{c.size});
        EXPECT_TRUE(owner.asked.empty());
        // The menu entry of the size in use changes nothing.
        if (c.size == 200) {
            EXPECT_EQ(bar.OnCommandId(30, 33051), 1);
            EXPECT_EQ(owner.sizes.size(), 1u);
            EXPECT_TRUE(owner.asked.empty());
        }
        bar.DestroyWindow();
    }
}

TEST_F(PageBarTest, NewPageSizeKeepsTheCurrentPageInRange)
{
    CRZPaginationSubDlg bar(nullptr);
    MakeBar(bar);
    // 200 rows make five pages of 40; typing 2 and stepping on leaves the bar on page 3.
    bar.SetTotalRows(200);
    Type(bar, "2");
    bar.OnCommandId(30, kCmdNextPage);
    ASSERT_EQ(bar.GetCurrentPage(), 3);
    owner.asked.clear();
    EXPECT_EQ(bar.OnCommandId(30, 32841), 1); // "100 条/页"
    EXPECT_EQ(bar.GetPageSize(), 100);
    // At 100 rows a page only two pages remain, so page 3 is pulled back to 2 and its rows are
    // asked for from offset (2 - 1) * 100 = 100.
    EXPECT_EQ(bar.GetCurrentPage(), 2);
    EXPECT_EQ(owner.asked, (std::vector<std::pair<int, int>>{{100, 100}}));
    EXPECT_EQ(GetConfigValue("orders_page_items").str(), "100");
    EXPECT_EQ(owner.m_pageSize, 100);
    bar.DestroyWindow();
}

TEST_F(PageBarTest, PageOffsetShowsItsPageWithoutTouchingTheButtons)
{
    CRZPaginationSubDlg bar(nullptr);
    MakeBar(bar);
    bar.SetTotalRows(200);
    // 120 / 40 + 1 = 4. Only the box changes: the current page stays 1, and with it the previous
    // button stays disabled.
    bar.ShowPageOffset(120);
    EXPECT_EQ(Text(bar, "cur_page"), "4");
    EXPECT_EQ(bar.GetCurrentPage(), 1);
    EXPECT_FALSE(Enabled(bar, kCmdPreviousPage));
    bar.DestroyWindow();
}

TEST_F(PageBarTest, BarWithoutPageSizeNeverDivides)
{
    // The bar is never created, so no page size was read and it is still 0. Both calls must cope
    // with that, and with having no owner.
    CRZPaginationSubDlg bar(nullptr);
    bar.SetTotalRows(55); // before initialisation
    EXPECT_EQ(bar.GetPageCount(), 0);
    bar.ShowPageOffset(80);
    EXPECT_EQ(bar.GetPageSize(), 0);
}

} // namespace
