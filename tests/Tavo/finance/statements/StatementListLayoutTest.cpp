// The two customer statement pages at the widths clerks' screens give them: with every button the
// rights offer, no button of the query row or of the grid's caption row stands over another, and
// no Excel button stands past the grid's right edge.

#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using StatementListLayoutTest = StatementListTest;

struct StatementShownButton {
    std::string caption;
    CRect box;
};

// The buttons the user sees above the grid, where they stand on the page.
std::vector<StatementShownButton> StatementButtonsAboveList(CMyDialog& page, const CControlItem& list)
{
    std::vector<StatementShownButton> shown;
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

std::unique_ptr<CRZFinanceOrderStatementSubDlg> MakeStatementPage(bool waybills, CWnd* host)
{
    if (waybills)
        return std::make_unique<CRZFinanceShippingOrderStatementMgSubDlg>(host);
    return std::make_unique<CRZFinanceOrderStatementMgSubDlg>(host);
}

TEST_F(StatementListLayoutTest, NoButtonOfTheQueryOrCaptionRowCoversAnother)
{
    GrantAll("rz_order_statement_");
    GrantAll("rz_s_order_statement_");
    tms.Grant("ui_table_user_mg");
    struct Case {
        bool waybills;
        int width;
        int fontSize; // the account's font setting; the sample account's is 1
    };
    // 1340 and 1574 are the pages of full-screen windows at 1366x768 and 1600x900; 1516 is the
    // page at 1600x900 beside the workspace's message bar.
    const Case cases[] = {
        {false, 1340, 0}, {false, 1340, 1}, {false, 1516, 1}, {false, 1574, 0},
        {false, 1574, 1}, {false, 1900, 1}, {true, 1340, 0},  {true, 1340, 1},
        {true, 1516, 1},  {true, 1574, 0},  {true, 1574, 1},  {true, 1900, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.waybills ? "waybill" : "order") + " statements at " +
                     std::to_string(c.width) + ", font " + std::to_string(c.fontSize));
        tms.fontSize = c.fontSize;
        std::unique_ptr<CRZFinanceOrderStatementSubDlg> page = MakeStatementPage(c.waybills, &host);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, c.width, 620);
        platform::test::ProcessEvents();
        const CControlItem* list = page->FindItem(page->m_mainListName);
        ASSERT_NE(list, nullptr);
        const std::vector<StatementShownButton> buttons = StatementButtonsAboveList(*page, *list);
        // The row's last action button: every action button finds room on these screens.
        const std::string lastCaption = c.waybills ? "发票记录" : "取消结清";
        bool last = false;
        for (const StatementShownButton& button : buttons) {
            last = last || button.caption == lastCaption;
            if (button.caption == "导出EXCEL" || button.caption == "模版管理") {
                EXPECT_LE(button.box.right, list->value_rc.right) << button.caption;
            }
        }
        EXPECT_TRUE(last) << "no room for the last action button";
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
