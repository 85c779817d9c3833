// The stock-in and stock-out order lists at the widths clerks' screens give them: with every
// button the rights offer, no button of the query row or of the list's caption row stands over
// another, and the layout tools stay reachable where there is room for them.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using WmsOrderListLayoutTest = WmsStockPageTest;

// A wide screen's page.
constexpr int kWidePage = 1900;

constexpr const char* kEveryListRight[] = {
    "ui_table_user_mg",         "wms_order_in_insert",       "wms_order_in_invalid",
    "wms_order_in_delete",      "wms_order_in_break",        "wms_order_in_unbreak",
    "wms_order_in",             "wms_order_unin",            "wms_order_in_verify",
    "wms_order_in_unverify",    "wms_order_in_charge_calc",  "wms_order_in_storage_calc",
    "wms_order_in_pwv_calc",    "wms_order_out_insert",      "wms_order_out_invalid",
    "wms_order_out_delete",     "wms_order_out_break",       "wms_order_out_unbreak",
    "wms_order_out",            "wms_order_unout",           "wms_order_out_verify",
    "wms_order_out_unverify",   "wms_order_out_sordeer",     "guard_wms_out_pass_approve",
    "wms_order_out_pwv_calc",   "wms_order_out_charge_calc", "wms_order_in_import",
    "wms_order_out_import"};

struct ShownButton {
    std::string caption;
    CRect box;
};

// The buttons the user sees above the list, where they stand on the page.
std::vector<ShownButton> ButtonsAboveList(CRZWMSOrderMgSubDlg& page, const CControlItem& list)
{
    std::vector<ShownButton> shown;
    for (CControlItem* item : page.GetItems()) {
        if (item->type != "button" || item->visible == 0 || item->window == nullptr ||
            item->window->GetSafeHwnd() == nullptr)
            continue;
        CRect box;
        item->window->GetWindowRect(&box);
        page.ScreenToClient(&box);
        if (box.top < list.value_rc.top)
            shown.push_back({item->displayname.str(), box});
    }
    return shown;
}

TEST_F(WmsOrderListLayoutTest, NoButtonOfTheQueryOrCaptionRowCoversAnother)
{
    for (const char* right : kEveryListRight)
        wms.Grant(right);
    wms.inOutType = "2";
    struct Case {
        const char* page;
        int width;
        bool layoutMenu; // whether 调整界面 finds room
    };
    // From a small window up to a wide screen; 1340 and 1574 are the pages of full-screen
    // windows at 1366x768 and 1600x900. Below those the action row alone fills the caption row,
    // but where its buttons close up to their captions (both rows at 1180) the menu fits.
    const Case cases[] = {
        {"CRZWMSOrderInMgSubDlg", 1000, false},   {"CRZWMSOrderInMgSubDlg", 1180, true},
        {"CRZWMSOrderInMgSubDlg", 1340, true},    {"CRZWMSOrderInMgSubDlg", 1574, true},
        {"CRZWMSOrderInMgSubDlg", kWidePage, true}, {"CRZWMSOrderOutMgSubDlg", 1000, false},
        {"CRZWMSOrderOutMgSubDlg", 1180, true},  {"CRZWMSOrderOutMgSubDlg", 1340, true},
        {"CRZWMSOrderOutMgSubDlg", 1574, true},   {"CRZWMSOrderOutMgSubDlg", kWidePage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " at " + std::to_string(c.width));
        auto page = OpenStockPage(c.page, false);
        ASSERT_TRUE(page);
        page->MoveWindow(0, 0, c.width, 620);
        platform::test::ProcessEvents();
        const CControlItem* list = page->FindItem(page->m_mainListName);
        ASSERT_NE(list, nullptr);
        const std::vector<ShownButton> buttons = ButtonsAboveList(*page, *list);
        // The action row's buttons are there to be checked, and the layout menu is in reach.
        EXPECT_GE(buttons.size(), 12u);
        const CControlItem* adjust = page->FindToolItem("adjust_ui", page->m_mainListName);
        ASSERT_NE(adjust, nullptr);
        EXPECT_EQ(adjust->visible != 0, c.layoutMenu);
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(&buttons[i].box, &buttons[j].box))
                    << buttons[i].caption << " covers " << buttons[j].caption;
            }
        }
        page->DestroyWindow();
    }
}

// Where the Excel buttons go up to the query row, the layout tools go with them, left of the
// leftmost, as far as there is room.
TEST_F(WmsOrderListLayoutTest, LayoutToolsFollowTheExcelButtonsUpToTheQueryRow)
{
    for (const char* right : kEveryListRight)
        wms.Grant(right);
    wms.inOutType = "2";
    for (const char* name : {"CRZWMSOrderInMgSubDlg", "CRZWMSOrderOutMgSubDlg"}) {
        SCOPED_TRACE(name);
        auto page = OpenStockPage(name, false);
        ASSERT_TRUE(page);
        page->MoveWindow(0, 0, 1340, 620);
        platform::test::ProcessEvents();
        const CControlItem* query = page->FindItemById(kCmdQuery);
        const CControlItem* exportButton = page->FindItemById(kCmdExportWorkbook);
        const CControlItem* adjust = page->FindToolItem("adjust_ui", page->m_mainListName);
        const CControlItem* lock = page->FindToolItem("lock_adjust_ui", page->m_mainListName);
        ASSERT_TRUE(query && exportButton && adjust && lock);
        ASSERT_EQ(exportButton->name_rc.top, query->name_rc.top) << "the Excel buttons stay in the caption row";
        int leftmostExcel = exportButton->name_rc.left;
        for (const CControlItem* item : page->GetItems()) {
            if (item->alias == "export_excel" || item->alias == "import_excel" || item->alias == "import_temp")
                leftmostExcel = std::min(leftmostExcel, static_cast<int>(item->name_rc.left));
        }
        // Both tools do not fit beside the query buttons; 调整界面 does, next to the Excel buttons.
        EXPECT_NE(adjust->visible, 0);
        EXPECT_EQ(adjust->name_rc.top, query->name_rc.top);
        EXPECT_GT(adjust->name_rc.left, query->name_rc.right);
        EXPECT_LT(adjust->name_rc.right, leftmostExcel);
        if (lock->visible != 0) {
            EXPECT_LT(lock->name_rc.right, leftmostExcel);
        }
        page->DestroyWindow();
    }
}

} // namespace
