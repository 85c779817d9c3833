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

constexpr const char* kEveryListRight[] = {"ui_table_user_mg",
                                           "wms_order_in_insert",
                                           "wms_order_in_invalid",
                                           "wms_order_in_delete",
                                           "wms_order_in_break",
                                           "wms_order_in_unbreak",
                                           "wms_order_in",
                                           "wms_order_unin",
                                           "wms_order_in_verify",
                                           "wms_order_in_unverify",
                                           "wms_order_in_charge_calc",
                                           "wms_order_in_storage_calc",
                                           "wms_order_in_pwv_calc",
                                           "wms_order_out_insert",
                                           "wms_order_out_invalid",
                                           "wms_order_out_delete",
                                           "wms_order_out_break",
                                           "wms_order_out_unbreak",
                                           "wms_order_out",
                                           "wms_order_unout",
                                           "wms_order_out_verify",
                                           "wms_order_out_unverify",
                                           "wms_order_out_sordeer",
                                           "guard_wms_out_pass_approve",
                                           "wms_order_out_pwv_calc",
                                           "wms_order_out_charge_calc",
                                           "wms_order_in_import",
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

// Every Excel button and layout tool the rights offer, where the user sees it.
std::vector<const CControlItem*> ExcelButtonsAndTools(CRZWMSOrderMgSubDlg& page)
{
    std::vector<const CControlItem*> found;
    for (const CControlItem* item : page.GetItems())
        if (item->alias == "export_excel" || item->alias == "import_excel" || item->alias == "import_temp")
            found.push_back(item);
    for (const char* name : {"adjust_ui", "lock_adjust_ui"})
        if (const CControlItem* tool = page.FindToolItem(name, page.m_mainListName))
            found.push_back(tool);
    return found;
}

TEST_F(WmsOrderListLayoutTest, EveryButtonShowsAndNoneCoversAnother)
{
    for (const char* right : kEveryListRight)
        wms.Grant(right);
    wms.inOutType = "2";
    struct Case {
        const char* page;
        int width;
        int fontSize;
    };
    // From a small window up to a wide screen; 1340 and 1574 are the pages of full-screen
    // windows at 1366x768 and 1600x900, 2 the largest 字体大小. Where neither the caption row
    // nor the query bar's row holds the Excel buttons and the layout tools, they take a row of
    // their own.
    const Case cases[] = {
        {"CRZWMSOrderInMgSubDlg", 1000, 0},       {"CRZWMSOrderInMgSubDlg", 1180, 0},
        {"CRZWMSOrderInMgSubDlg", 1340, 0},       {"CRZWMSOrderInMgSubDlg", 1340, 2},
        {"CRZWMSOrderInMgSubDlg", 1574, 0},       {"CRZWMSOrderInMgSubDlg", 1574, 2},
        {"CRZWMSOrderInMgSubDlg", kWidePage, 0},  {"CRZWMSOrderOutMgSubDlg", 1000, 0},
        {"CRZWMSOrderOutMgSubDlg", 1180, 0},      {"CRZWMSOrderOutMgSubDlg", 1340, 0},
        {"CRZWMSOrderOutMgSubDlg", 1340, 2},      {"CRZWMSOrderOutMgSubDlg", 1574, 2},
        {"CRZWMSOrderOutMgSubDlg", kWidePage, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " at " + std::to_string(c.width) + ", font " +
                     std::to_string(c.fontSize));
        wms.fontSize = c.fontSize;
        auto page = OpenStockPage(c.page, false);
        ASSERT_TRUE(page);
        page->MoveWindow(0, 0, c.width, 620);
        platform::test::ProcessEvents();
        const CControlItem* list = page->FindItem(page->m_mainListName);
        ASSERT_NE(list, nullptr);
        const std::vector<ShownButton> buttons = ButtonsAboveList(*page, *list);
        // The action row's buttons are there to be checked.
        EXPECT_GE(buttons.size(), 12u);
        const std::vector<const CControlItem*> excelAndTools = ExcelButtonsAndTools(*page);
        EXPECT_EQ(excelAndTools.size(), 5u);
        for (const CControlItem* item : excelAndTools) {
            EXPECT_NE(item->visible, 0) << item->displayname.str() << " is hidden";
            EXPECT_LE(item->name_rc.right, list->value_rc.right) << item->displayname.str();
        }
        for (size_t i = 0; i < buttons.size(); ++i) {
            for (size_t j = i + 1; j < buttons.size(); ++j) {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(&buttons[i].box, &buttons[j].box))
                    << buttons[i].caption << " covers " << buttons[j].caption;
            }
        }
        page->DestroyWindow();
    }
    wms.fontSize = 0;
}

// On a page of a 1366 px screen the Excel buttons go up to the query row, and the layout tools
// with them where there is room; where there is not, all of them take a row of their own under
// the query row, and the list stands lower.
TEST_F(WmsOrderListLayoutTest, ExcelButtonsAndLayoutToolsStandTogetherOnOneRowAboveTheActions)
{
    for (const char* right : kEveryListRight)
        wms.Grant(right);
    wms.inOutType = "2";
    for (const char* name : {"CRZWMSOrderInMgSubDlg", "CRZWMSOrderOutMgSubDlg"}) {
        for (int fontSize : {0, 2}) {
            SCOPED_TRACE(std::string(name) + ", font " + std::to_string(fontSize));
            wms.fontSize = fontSize;
            auto page = OpenStockPage(name, false);
            ASSERT_TRUE(page);
            page->MoveWindow(0, 0, 1340, 620);
            platform::test::ProcessEvents();
            const CControlItem* query = page->FindItemById(kCmdQuery);
            const CControlItem* list = page->FindItem(page->m_mainListName);
            ASSERT_TRUE(query && list);
            const std::vector<const CControlItem*> row = ExcelButtonsAndTools(*page);
            ASSERT_EQ(row.size(), 5u);
            // One row, above the action buttons (which stand a button's height over the list).
            for (const CControlItem* item : row) {
                EXPECT_NE(item->visible, 0) << item->displayname.str();
                EXPECT_EQ(item->name_rc.top, row.front()->name_rc.top) << item->displayname.str();
                EXPECT_LE(item->name_rc.bottom + item->name_rc.Height(), list->value_rc.top)
                    << item->displayname.str();
            }
            if (row.front()->name_rc.top == query->name_rc.top) {
                for (const CControlItem* item : row)
                    EXPECT_GT(item->name_rc.left, query->name_rc.right) << item->displayname.str();
            }
            page->DestroyWindow();
        }
    }
    wms.fontSize = 0;
}

} // namespace
