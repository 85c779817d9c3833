// The three customer order pages at the widths clerks' screens give them: with every button the
// rights offer, no button of the query row or of the grid's caption row stands over another, and
// the Excel buttons, import included, are in reach at every width: on the row, or on a line
// under it with the grid moved down.

#include "tests/Tavo/tms/orders/OrderPageHarness.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/orders/RZTMSOrderExpensesMgSubDlg.h"
#include "Tavo/tms/orders/RZTMSOrderIncomeMgSubDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using CustomerOrderLayoutTest = CustomerOrderPageTest;

// A page wider than those of the full-screen windows below: every button has room on it.
constexpr int kWidePage = 1900;

struct OrderShownButton {
    std::string caption;
    CRect box;
};

// The buttons the user sees above the grid, where they stand on the page.
std::vector<OrderShownButton> OrderButtonsAboveList(CMyDialog& page, const CControlItem& list)
{
    std::vector<OrderShownButton> shown;
    for (CControlItem* item : page.GetItems()) {
        if (item->type != "button" || item->visible == 0 || item->window == nullptr ||
            item->window->GetSafeHwnd() == nullptr || (item->window->GetStyle() & WS_VISIBLE) == 0)
            continue;
        CRect box;
        item->window->GetWindowRect(&box);
        page.ScreenToClient(&box);
        if (box.top < list.value_rc.top)
            shown.push_back({item->displayname.str(), box});
    }
    return shown;
}

std::unique_ptr<CMyDialog> MakeOrderPage(const std::string& name, CWnd* host)
{
    if (name == "CRZTMSOrderMgSubDlg")
        return std::make_unique<CRZTMSOrderMgSubDlg>(host);
    if (name == "CRZTMSOrderExpensesMgSubDlg")
        return std::make_unique<CRZTMSOrderExpensesMgSubDlg>(host);
    return std::make_unique<CRZTMSOrderIncomeMgSubDlg>(host);
}

TEST_F(CustomerOrderLayoutTest, NoButtonOfTheQueryOrCaptionRowCoversAnother)
{
    GrantAll();
    for (const char* right : {"ui_table_user_mg", "rz_order_expense_invalid", "rz_order_expense_delete",
                              "rz_order_expense_verify", "rz_order_expense_unverify"})
        env.Grant(right);
    struct Case {
        const char* page;
        int width;
        int fontSize; // the account's font setting (0 to 2); the sample account's is 1
    };
    // 1340 and 1574 are the pages of full-screen windows at 1366x768 and 1600x900; 1516 is the
    // page at 1600x900 beside the workspace's message bar, as the sample account sees it.
    const Case cases[] = {
        {"CRZTMSOrderMgSubDlg", 1000, 0},         {"CRZTMSOrderMgSubDlg", 1340, 0},
        {"CRZTMSOrderMgSubDlg", 1574, 0},         {"CRZTMSOrderMgSubDlg", kWidePage, 0},
        {"CRZTMSOrderMgSubDlg", 1340, 1},         {"CRZTMSOrderMgSubDlg", 1516, 1},
        {"CRZTMSOrderMgSubDlg", kWidePage, 1},    {"CRZTMSOrderMgSubDlg", 1340, 2},
        {"CRZTMSOrderMgSubDlg", 1574, 2},         {"CRZTMSOrderExpensesMgSubDlg", 1000, 0},
        {"CRZTMSOrderExpensesMgSubDlg", 1340, 1}, {"CRZTMSOrderExpensesMgSubDlg", 1516, 1},
        {"CRZTMSOrderExpensesMgSubDlg", 1340, 2}, {"CRZTMSOrderIncomeMgSubDlg", 1000, 0},
        {"CRZTMSOrderIncomeMgSubDlg", 1340, 1},   {"CRZTMSOrderIncomeMgSubDlg", 1516, 1},
        {"CRZTMSOrderIncomeMgSubDlg", 1340, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " at " + std::to_string(c.width) + ", font " +
                     std::to_string(c.fontSize));
        env.fontSize = c.fontSize;
        std::unique_ptr<CMyDialog> page = MakeOrderPage(c.page, &host);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, c.width, 620);
        platform::test::ProcessEvents();
        const CControlItem* list = page->FindItem(page->m_mainListName);
        ASSERT_NE(list, nullptr);
        CRect grid;
        list->window->GetWindowRect(&grid);
        page->ScreenToClient(&grid);
        const std::vector<OrderShownButton> buttons = OrderButtonsAboveList(*page, *list);
        std::vector<std::string> excel;
        for (const OrderShownButton& button : buttons) {
            // The Excel buttons show at any width, never past the grid's right edge, out of sight.
            if (button.caption == "EXCEL导入" || button.caption == "导出EXCEL" ||
                button.caption == "模版管理") {
                excel.push_back(button.caption);
                EXPECT_LE(button.box.right, list->value_rc.right) << button.caption;
            }
            CRect over;
            EXPECT_FALSE(over.IntersectRect(&button.box, &grid)) << button.caption << " stands over the grid";
        }
        EXPECT_EQ(excel.size(), 3u) << "shown: " << ::testing::PrintToString(excel);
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

} // namespace
