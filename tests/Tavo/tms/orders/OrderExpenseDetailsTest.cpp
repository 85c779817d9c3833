// 订单支持明细, the expenses of one order: asked for by the order's id in the session's branch,
// loaded 50 rows at a time while full chunks arrive, and never past the framework's 4000 rows.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/orders/OrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/orders/RZTMSOrderExpenseDlg.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace
{

using CustomerOrderExpenseDetailsTest = CustomerOrderPageTest;

// The service's answer: `count` expenses of order 66002, the asked slice of them.
void ServeOrderExpenses(FakeService& fake, int count)
{
    fake.ServePath("/api/queryRZOrderExpense", [count](const CAPPParamItem& params) {
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        const int offset = std::atoi(params.GetChildValue("offset").c_str());
        const int rows = std::atoi(params.GetChildValue("rows").c_str());
        if (params.GetChildValue("order_id") == "66002") {
            for (int i = offset; i < count && i < offset + rows; ++i) {
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", std::to_string(560000 + i));
                row->AddChild("order_id", "66002");
                row->AddChild("r_freight", std::to_string(100 + i));
            }
        }
        reply.AddChild("offset", std::to_string(offset));
        reply.AddChild("rows", std::to_string(items->children.size()));
        return reply.ToJson();
    });
}

TEST_F(CustomerOrderExpenseDetailsTest, LoadsTheOrdersExpensesInChunksUpToTheCap)
{
    const struct {
        int expenses;
        size_t requests; // chunks asked for
        int shown;
    } cases[] = {
        {0, 1, 0},
        {7, 1, 7},
        // A full last chunk asks once more and gets nothing.
        {100, 3, 100},
        {120, 3, 120},
        {4100, 80, 4000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expenses);
        ServeOrderExpenses(fake, c.expenses);
        const size_t before = fake.CallsTo("/api/queryRZOrderExpense").size();
        auto details = std::make_unique<CRZTMSOrderExpenseDlg>(&host);
        details->SetRecordId("66002");
        details->SetDialogSize(1200, 700);
        ASSERT_TRUE(details->Create(CRZBaseDlg::kEmptyTemplate, &host));
        CMyListCtrl* grid = details->GetMainListControl();
        ASSERT_NE(grid, nullptr);
        const auto asked = [&] { return fake.CallsTo("/api/queryRZOrderExpense").size() - before; };
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return asked() >= c.requests && grid->GetItemCount() == c.shown; }, 60000));
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(asked(), c.requests);
        EXPECT_EQ(grid->GetItemCount(), c.shown);
        const std::string first = fake.CallsTo("/api/queryRZOrderExpense")[before].json;
        EXPECT_NE(first.find(R"("order_id":"66002")"), std::string::npos) << first;
        EXPECT_NE(first.find(R"("department_id":"7")"), std::string::npos) << first;
        details->DestroyWindow();
    }
}

} // namespace
