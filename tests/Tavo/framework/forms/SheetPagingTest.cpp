// Sheet pages with paging on: the page bar along their bottom answers their paging hooks and
// asks them for pages.

#include "Tavo/framework/forms/RZSheetPage.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

class CPagedPage : public CRZSheetPage
{
  public:
    explicit CPagedPage(bool paged) : CRZSheetPage(nullptr)
    {
        m_pagingMode = paged ? 1 : 0;
        m_mainListName = "goods";
    }
    void QueryPageFromBar(int offset, int rows) override { asked.emplace_back(offset, rows); }

    std::vector<std::pair<int, int>> asked;
};

class SheetPagingTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ASSERT_TRUE(store.Open());
        ASSERT_TRUE(host.Create(kTestTemplate));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        DialogTestBase::TearDown();
    }

    ProgramStoreScope store;
    CMyDialog host{kTestTemplate, nullptr};
};

TEST_F(SheetPagingTest, PagedPageShowsItsBarAlongTheBottom)
{
    CPagedPage page(true);
    ASSERT_TRUE(page.Create(CRZSheetPage::kTemplate, &host));
    page.MoveWindow(0, 0, 600, 400);
    ASSERT_NE(page.m_pageBar.GetSafeHwnd(), nullptr);
    CRect bar;
    page.m_pageBar.GetWindowRect(&bar);
    page.ScreenToClient(&bar);
    CRect client;
    page.GetClientRect(&client);
    EXPECT_EQ(bar, CRect(0, client.bottom - 32, client.Width(), client.bottom));

    EXPECT_EQ(page.GetPageSize(), 40);
    page.SetTotalRows(81);
    EXPECT_EQ(page.m_pageBar.GetPageCount(), 3);
    page.ShowPageOffset(40);
    EXPECT_EQ(page.m_pageBar.FindItem("cur_page")->value.str(), "2");
    page.m_pageBar.OnCommandId(30, kCmdNextPage);
    EXPECT_EQ(page.asked, (std::vector<std::pair<int, int>>{{80, 40}}));
    page.DestroyWindow();
}

TEST_F(SheetPagingTest, PageWithoutPagingHasNoBar)
{
    CPagedPage page(false);
    page.m_pageSize = 25;
    ASSERT_TRUE(page.Create(CRZSheetPage::kTemplate, &host));
    EXPECT_EQ(page.m_pageBar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(page.GetPageSize(), 25);
    page.SetTotalRows(81); // nothing to forward to
    EXPECT_EQ(page.m_pageBar.GetPageCount(), 0);
    page.DestroyWindow();
}

} // namespace
