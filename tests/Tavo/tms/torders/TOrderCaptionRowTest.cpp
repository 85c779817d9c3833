// The T-order page's caption row at the widths people run it: the layout buttons, the tool
// buttons and the Excel buttons in that order, none covering another, the first tool buttons
// inside a narrow page and the Excel buttons at the right end of a wide one.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

struct CaptionButton {
    std::string caption;
    CRect rect;
};

// The buttons on the list's caption row, left to right. The row stands where the list's caption
// does: lower than its usual place where a narrow page wraps the query row above it.
std::vector<CaptionButton> CaptionRow(CRZTMSTOrderMgSubDlg& page)
{
    std::vector<CaptionButton> row;
    const CControlItem* list = page.FindItem(CRZTMSTOrderMgSubDlg::kMainList);
    const int captionTop =
        list != nullptr ? static_cast<int>(list->name_rc.top) : CRZTMSTOrderMgSubDlg::kListCaptionTop;
    for (const CControlItem* item : page.GetItems()) {
        const bool button = item->type == "button" || item->type == "push_button";
        if (!button || item->window == nullptr ||
            item->name_rc.top <
                captionTop - (CRZTMSTOrderMgSubDlg::kListCaptionTop - CRZTMSTOrderMgSubDlg::kQueryTop - 20) ||
            item->name_rc.top > captionTop + 20)
            continue;
        row.push_back({item->displayname.str(), item->name_rc});
    }
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.rect.left < b.rect.left; });
    return row;
}

int LeftOf(const std::vector<CaptionButton>& row, const char* caption)
{
    for (const CaptionButton& button : row)
        if (button.caption == caption)
            return button.rect.left;
    ADD_FAILURE() << "no button " << caption;
    return -1;
}

TEST_F(TOrderPageTest, CaptionRowKeepsItsOrderAndCoversNoButtonAtAnyWidth)
{
    for (const char* right :
         {"ui_table_user_mg", "rz_t_order_new", "rz_t_order_invalid", "rz_t_order_delete",
          "wms_order_in_insert", "wms_order_out_insert", "transport_pickup", "transport_pick_box",
          "transport_delivery", "transport_delivery_box", "transport_disp", "rz_t_order_done",
          "rz_t_order_undone", "rz_t_order_weight_update", "rz_t_order_submit", "rz_t_order_reject"})
        env.Grant(right);
    auto page = OpenOrderPage();
    for (const int width : {720, 1290, 2400}) {
        SCOPED_TRACE(width);
        page->MoveWindow(0, 0, width, 620);
        platform::test::ProcessEvents();
        const std::vector<CaptionButton> row = CaptionRow(*page);
        ASSERT_GE(row.size(), 20u);
        for (size_t i = 1; i < row.size(); ++i)
            EXPECT_LE(row[i - 1].rect.right, row[i].rect.left)
                << row[i - 1].caption << " / " << row[i].caption;
        // The layout buttons first, then the tool buttons in their order, then the Excel ones.
        EXPECT_LT(LeftOf(row, "锁定界面"), LeftOf(row, "新建"));
        EXPECT_LT(LeftOf(row, "新建"), LeftOf(row, "作废"));
        EXPECT_LT(LeftOf(row, "驳回"), LeftOf(row, "导出EXCEL"));
        EXPECT_LT(LeftOf(row, "驳回"), LeftOf(row, "EXCEL导入"));
        // The first tool buttons are inside the page whatever its width.
        for (const char* first : {"新建", "作废", "删除", "订单操作"}) {
            const auto found =
                std::find_if(row.begin(), row.end(), [&](const auto& b) { return b.caption == first; });
            ASSERT_NE(found, row.end()) << first;
            EXPECT_LE(found->rect.right, width) << first;
        }
    }
    // With room to spare the Excel buttons keep the right end of the row.
    const std::vector<CaptionButton> wide = CaptionRow(*page);
    EXPECT_GT(wide.back().rect.right, 2400 - 250);
    EXPECT_GT(LeftOf(wide, "EXCEL导入") - LeftOf(wide, "驳回"), 300);
    page->DestroyWindow();
}

} // namespace
