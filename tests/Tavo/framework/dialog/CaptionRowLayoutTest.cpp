// A list's caption row of action buttons with the Excel buttons and the layout tools at its right
// end: however many buttons the page lays there, none stands over another, over the tools, over
// the list's caption or over the grid, and they keep their order; a row laid again stays as it is.

#include "Tavo/framework/dialog/CaptionRowLayout.h"
#include "DialogHarness.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class CCaptionRowDlg : public CMyDialog
{
  public:
    CCaptionRowDlg() : CMyDialog(kTestTemplate, nullptr) {}
};

CControlItem* Button(const char* caption, const CRect& at)
{
    auto* item = new CControlItem;
    item->type = "button";
    item->displayname = caption;
    item->name_rc = at;
    item->value_rc = CRect(0, 0, at.Width(), at.Height());
    return item;
}

bool Meet(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

class CaptionRowLayoutTest : public DialogTestBase
{
};

TEST_F(CaptionRowLayoutTest, TheRowsButtonsStandClearOfTheToolsTheCaptionAndTheGridInTheirOrder)
{
    constexpr int kPageWidth = 900;
    constexpr int kRowTop = 40;
    constexpr int kRowHeight = 24;
    constexpr int kButtonWidth = 96; // one size for all, as a page lays them at a large font
    const char* const captions[] = {"新建",     "作废",     "删除", "审核",     "取消审核", "拣货",
                                    "取消拣货", "打印",     "复核", "取消复核", "打包",     "取消打包",
                                    "出库",     "取消出库", "完成", "取消完成", "回单",     "取消回单",
                                    "签收",     "取消签收", "称重", "贴标",     "装车",     "发运"};
    const struct {
        size_t buttons;
        bool unchanged; // a row that fits keeps its places and widths
        bool secondLine;
    } cases[] = {{4, true, false}, {9, false, false}, {18, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.buttons) + " buttons");
        CCaptionRowDlg page;
        auto* list = new CControlItem;
        list->type = "list";
        list->name = "orders";
        list->displayname = "订单列表:";
        list->name_rc = CRect(10, kRowTop, 100, kRowTop + kRowHeight);
        list->value_rc = CRect(10, kRowTop + kRowHeight + 2, kPageWidth - 10, 500);
        page.AddItem(list);
        // From the right end: 锁定界面, 调整界面, then 导出EXCEL left of them.
        const struct {
            const char* name;
            const char* alias;
            const char* caption;
            int left;
        } tools[] = {{"lock_adjust_ui", "", "锁定界面", kPageWidth - 90},
                     {"adjust_ui", "", "调整界面", kPageWidth - 174},
                     {"", "export_excel", "导出EXCEL", kPageWidth - 274}};
        std::vector<const CControlItem*> fixed;
        for (const auto& t : tools) {
            CControlItem* tool = Button(t.caption, CRect(t.left, kRowTop, t.left + 80, kRowTop + kRowHeight));
            tool->name = t.name;
            tool->alias = t.alias;
            tool->table_name = list->name;
            page.AddItem(tool);
            fixed.push_back(tool);
        }
        std::vector<CControlItem*> row;
        for (size_t i = 0; i < c.buttons; ++i) {
            const int left = 110 + static_cast<int>(i) * (kButtonWidth + 4);
            row.push_back(
                Button(captions[i], CRect(left, kRowTop, left + kButtonWidth, kRowTop + kRowHeight)));
            row.back()->id = static_cast<int>(2000 + i);
            page.AddItem(row.back());
        }
        ASSERT_TRUE(page.Create(kTestTemplate));
        page.MoveWindow(0, 0, kPageWidth, 600, FALSE);
        page.ShowWindow(SW_SHOW);
        std::vector<CRect> before;
        for (const CControlItem* b : row)
            before.push_back(b->name_rc);

        KeepCaptionRowOffTheLayoutTools(page);

        const int stop = fixed.back()->name_rc.left;
        bool onSecond = false;
        for (size_t i = 0; i < row.size(); ++i) {
            const CRect& at = row[i]->name_rc;
            SCOPED_TRACE(platform::GbkToUtf8String(row[i]->displayname.GetString()));
            if (c.unchanged) {
                EXPECT_EQ(at, before[i]);
            }
            EXPECT_GE(at.left, list->name_rc.right) << "over the list's caption";
            EXPECT_LE(at.bottom, list->value_rc.top) << "over the grid";
            EXPECT_LE(at.right, list->value_rc.right) << "past the list's end";
            for (const CControlItem* tool : fixed)
                EXPECT_FALSE(Meet(at, tool->name_rc))
                    << "over " << platform::GbkToUtf8String(tool->displayname.GetString());
            if (at.top < kRowTop + kRowHeight) {
                EXPECT_LE(at.right, stop);
            }
            for (size_t j = 0; j < i; ++j) {
                const CRect& earlier = row[j]->name_rc;
                EXPECT_FALSE(Meet(at, earlier)) << "over an earlier button";
                // Reading order: an earlier button stands on an earlier line or left on the same.
                EXPECT_TRUE(earlier.top < at.top || (earlier.top == at.top && earlier.right <= at.left));
            }
            onSecond = onSecond || at.top >= kRowTop + kRowHeight;
        }
        EXPECT_EQ(onSecond, c.secondLine);
        // Laid again, as a page lays itself at each size: the same places.
        std::vector<CRect> laid;
        for (const CControlItem* b : row)
            laid.push_back(b->name_rc);
        const int gridTop = list->value_rc.top;
        KeepCaptionRowOffTheLayoutTools(page);
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i]->name_rc, laid[i]) << i;
        EXPECT_EQ(list->value_rc.top, gridTop);
        page.DestroyWindow();
    }
}

// The layout tools stand first on the row, right of the caption, and the Excel buttons follow the
// last action button: on a page too narrow for the row, the Excel buttons come onto the page with
// the rest, none over another, and the grid moves down under the second line.
TEST_F(CaptionRowLayoutTest, ExcelButtonsFollowingTheRowComeOntoThePageWithIt)
{
    constexpr int kPageWidth = 900;
    constexpr int kRowTop = 40;
    constexpr int kRowHeight = 24;
    constexpr int kButtonWidth = 80;
    CCaptionRowDlg page;
    auto* list = new CControlItem;
    list->type = "list";
    list->name = "orders";
    list->displayname = "订单列表:";
    list->name_rc = CRect(10, kRowTop, 100, kRowTop + kRowHeight);
    list->value_rc = CRect(10, kRowTop + kRowHeight + 2, kPageWidth - 10, 500);
    page.AddItem(list);
    std::vector<CControlItem*> tools;
    int x = 110;
    for (const char* name : {"adjust_ui", "lock_adjust_ui"}) {
        tools.push_back(Button(name, CRect(x, kRowTop, x + kButtonWidth, kRowTop + kRowHeight)));
        tools.back()->name = name;
        tools.back()->table_name = list->name;
        page.AddItem(tools.back());
        x += kButtonWidth + 4;
    }
    std::vector<CControlItem*> row;
    for (const char* caption :
         {"新建", "作废", "删除", "订单操作", "入库", "出库", "提货", "提箱", "送货", "送箱", "派单", "完成",
          "取消完成", "提交", "取消提交", "对账", "取消对账", "打印"}) {
        row.push_back(Button(caption, CRect(x, kRowTop, x + kButtonWidth, kRowTop + kRowHeight)));
        row.back()->id = static_cast<int>(2000 + row.size());
        page.AddItem(row.back());
        x += kButtonWidth + 4;
    }
    for (const char* alias : {"import_excel", "export_excel"}) {
        row.push_back(Button(alias, CRect(x, kRowTop, x + kButtonWidth, kRowTop + kRowHeight)));
        row.back()->alias = alias;
        row.back()->table_name = list->name;
        page.AddItem(row.back());
        x += kButtonWidth + 4;
    }
    ASSERT_GT(x, kPageWidth) << "the fixture's row must run past the page";
    const std::vector<CRect> placedTools = {tools[0]->name_rc, tools[1]->name_rc};
    ASSERT_TRUE(page.Create(kTestTemplate));
    page.MoveWindow(0, 0, kPageWidth, 600, FALSE);
    page.ShowWindow(SW_SHOW);

    KeepCaptionRowOffTheLayoutTools(page);

    EXPECT_EQ(tools[0]->name_rc, placedTools[0]);
    EXPECT_EQ(tools[1]->name_rc, placedTools[1]);
    int lowest = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        const CRect& at = row[i]->name_rc;
        SCOPED_TRACE(platform::GbkToUtf8String(row[i]->displayname.GetString()));
        EXPECT_LE(at.right, list->value_rc.right) << "past the list's end";
        EXPECT_GE(at.left, list->name_rc.right) << "over the list's caption";
        for (const CControlItem* tool : tools)
            EXPECT_FALSE(Meet(at, tool->name_rc)) << "over a layout tool";
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Meet(at, row[j]->name_rc)) << "over an earlier button";
        lowest = std::max(lowest, static_cast<int>(at.bottom));
    }
    EXPECT_GT(lowest, kRowTop + kRowHeight) << "the row did not take a second line";
    EXPECT_LE(lowest, list->value_rc.top) << "the second line stands over the grid";
    page.DestroyWindow();
}

} // namespace
