// The customer bill list against the fake service's four sample bills (76101 waiting, 76102
// verified, 76103 done, 76104 waiting but already invalidated): the grid is ticked, never edited
// in place; 作废 takes the ticked bills, else the current one, of which only the waiting ones not
// yet invalidated are asked about, counted, and sent.

#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/finance/bills/RZCustomerBillMgSubDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class CustomerBillListTest : public StatementListTest
{
};

} // namespace

TEST_F(CustomerBillListTest, InvalidationTakesOnlyWaitingBillsNotYetInvalidAndAsksWithTheirNumber)
{
    GrantAll("customer_bill_");
    // The page asks for the bills of the account's range back from today; the samples are of
    // November and December 2026, whatever day the test runs.
    tms.queryTimeRange = 3650;
    auto page = Open<CRZCustomerBillMgSubDlg>();
    ASSERT_EQ(page->GetMainListControl()->GetItemCount(), 4);
    const struct {
        const char* what;
        std::vector<const char*> ticked;
        const char* current;
        bool offered;
        const char* question; // null: nothing is asked
    } cases[] = {
        {"a waiting bill ticked beside a verified and a done one",
         {"76101", "76102", "76103"},
         nullptr,
         true,
         "您确认要【作废】所选的1条记录吗？"},
        {"the current waiting bill, nothing ticked", {}, "76101", true, "您确认要【作废】所选的1条记录吗？"},
        {"a verified and a done bill", {"76102", "76103"}, nullptr, false, nullptr},
        {"the current verified bill", {}, "76102", false, nullptr},
        {"a waiting bill already invalidated", {"76104"}, nullptr, false, nullptr},
        {"the current invalidated waiting bill", {}, "76104", false, nullptr},
        {"valid and invalidated waiting bills",
         {"76101", "76104"},
         nullptr,
         true,
         "您确认要【作废】所选的1条记录吗？"},
    };
    for (const auto& c : cases) {
        questions.clear();
        Tick(*page, {});
        for (const char* id : c.ticked)
            page->GetMainListControl()->SetCheck(RowOf(*page, id), 0, 1);
        if (c.current != nullptr)
            MakeCurrent(*page, c.current);
        page->UpdateButtons();
        EXPECT_EQ(IsEnabled(*page, 1450), c.offered) << c.what;
        // Answered No: the question alone shows what would go.
        AnswerQuestion(false);
        (void)page->OnCommandId(0, 1450);
        platform::test::ClearModalScript();
        if (c.question == nullptr)
            EXPECT_TRUE(questions.empty()) << c.what;
        else
            EXPECT_EQ(questions, std::vector<std::string>{c.question}) << c.what;
        MakeCurrent(*page, nullptr);
    }
    EXPECT_TRUE(fake.CallsTo("/api/invalidCustomerBill").empty());

    // Answered Yes over the mixed ticks: the waiting bill alone is sent, once.
    Tick(*page, {"76101", "76102", "76104"});
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1450);
    ASSERT_TRUE(AwaitPost("/api/invalidCustomerBill"));
    platform::test::ClearModalScript();
    EXPECT_EQ(SentIds("/api/invalidCustomerBill"), std::vector<std::string>{"76101"});
    EXPECT_EQ(fake.CallsTo("/api/invalidCustomerBill").size(), 1U);
    page->DestroyWindow();
}

TEST_F(CustomerBillListTest, TheBillsAreTickedAndOpenedButNeverEditedInTheGrid)
{
    GrantAll("customer_bill_");
    tms.queryTimeRange = 3650;
    auto page = Open<CRZCustomerBillMgSubDlg>();
    CControlItem* list = page->FindItem(CRZCustomerBillMgSubDlg::kMainList);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(item_windows::TakesInput(*list));
}
