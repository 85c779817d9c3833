// The bill's fee adjustment on the fake service: its lines are the bill's fee lines of its
// branch; the recalculation takes only ticked lines, asks with their number and sends their
// charges, then reads the lines again.

#include "tests/Tavo/finance/bills/CustomerBillHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/bills/RZCustomerBillAdjustDlg.h"
#include "src/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

class CustomerBillAdjustTest : public CustomerBillTest
{
  protected:
    std::unique_ptr<CRZCustomerBillAdjustDlg> OpenAdjust()
    {
        auto adjust = std::make_unique<CRZCustomerBillAdjustDlg>(&host);
        adjust->SetDialogSize(1600, 800);
        for (const auto& [field, value] : {std::pair{"id", "76101"}, std::pair{"customer_bill_id", "76101"},
                                           std::pair{"department_id", "7"}, std::pair{"bill_fmt", "FE"},
                                           std::pair{"bt", "W"}, std::pair{"customer_id", "3101"}})
            adjust->m_record.SetValue(field, value);
        EXPECT_TRUE(adjust->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Grid(*adjust) && Grid(*adjust)->GetItemCount() == 2; },
                                              10000));
        platform::test::PumpUntil([] { return false; }, 100);
        return adjust;
    }
    static CMyListCtrl* Grid(CRZCustomerBillAdjustDlg& adjust)
    {
        CControlItem* list = adjust.FindItem(CRZCustomerBillAdjustDlg::kList);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
};

} // namespace

TEST_F(CustomerBillAdjustTest, TheLinesAreTheBillsFeeLinesOfItsBranch)
{
    auto adjust = OpenAdjust();
    const auto calls = fake.CallsTo("/api/queryCustomerBillItem");
    ASSERT_FALSE(calls.empty());
    CAPPParamItem params;
    (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
    EXPECT_EQ(params.GetChildValue("customer_bill_id"), "76101");
    EXPECT_EQ(params.GetChildValue("bill_fmt"), "FE");
    EXPECT_EQ(params.GetChildValue("department_id"), "7");
}

TEST_F(CustomerBillAdjustTest, RecalculationTakesOnlyTickedLinesAfterTheQuestion)
{
    auto adjust = OpenAdjust();
    CMyListCtrl* grid = Grid(*adjust);
    // A current line alone is not enough.
    grid->SetCurSel(0);
    adjust->RecalcCheckedCharges();
    platform::test::PumpUntil([] { return false; }, 200);
    EXPECT_TRUE(fake.CallsTo("/api/recalcCharge").empty());
    EXPECT_TRUE(questions.empty());

    const size_t queried = fake.CallsTo("/api/queryCustomerBillItem").size();
    grid->SetCheck(grid->GetRowId(0), 0, 1);
    grid->SetCheck(grid->GetRowId(1), 0, 1);
    AnswerQuestion(true);
    // The charge book takes back only open charges: a refusal of billed ones is shown.
    CatchWarning();
    adjust->RecalcCheckedCharges();
    ASSERT_TRUE(AwaitPost("/api/recalcCharge"));
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions.front(), "您确认要对选择的2票费用做重算费用的操作吗?");
    std::vector<std::string> ids;
    for (const auto& fields : ItemsSentTo("/api/recalcCharge"))
        for (const std::string& field : fields)
            if (field.rfind("id=", 0) == 0)
                ids.push_back(field.substr(3));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"88101", "88106"}));
    // The same bill's lines are read again.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryCustomerBillItem").size() > queried; }, 10000));
    platform::test::ClearModalScript();
}
