// 订单支出's commands reach the page from keys and posts as well as from its buttons: each does
// nothing without its right, and with it asks (or warns) as before.

#include "tests/Tavo/tms/orders/OrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/orders/RZTMSOrderExpensesMgSubDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using OrderExpenseCommandsTest = CustomerOrderPageTest;

TEST_F(OrderExpenseCommandsTest, CommandsNeedTheirRights)
{
    auto page = std::make_unique<CRZTMSOrderExpensesMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return grid != nullptr && grid->GetItemCount() > 0; }, 10000));
    ASSERT_TRUE(WaitUntilDone());
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    // 作废 asks first: without its right nothing is asked.
    const auto invalidateAsks = [&] {
        int asked = 0;
        platform::test::PushModalAction([&](HWND box) {
            ++asked;
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
        });
        page->OnCommandId(0, kCmdInvalidate);
        platform::test::ClearModalScript();
        return asked;
    };
    EXPECT_EQ(invalidateAsks(), 0);
    env.Grant("rz_order_expense_invalid");
    EXPECT_EQ(invalidateAsks(), 1);
    // 审核 of the ticked rows posts them: refused once without its right, then sent once with it.
    grid->SetCheck(grid->GetRowId(2), 0, 1);
    page->UpdateButtons();
    page->OnCommandId(0, kCmdVerify);
    env.Grant("rz_order_expense_verify");
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdVerify);
    platform::test::ClearModalScript();
    ASSERT_TRUE(AwaitPost("/api/verifyRZOrderExpense"));
    EXPECT_EQ(fake.CallsTo("/api/verifyRZOrderExpense").size(), 1u);
    page->DestroyWindow();
}

} // namespace
