// The bill's fee adjustment on the fake service: its lines are the bill's fee lines of its
// branch; the recalculation takes only ticked lines, asks with their number and sends their
// charges, then reads the lines again; one charge adjusted on a long bill has its own line read
// again, in the adjustment and in the bill, and no other line.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/bills/CustomerBillHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/FinanceCreators.h"
#include "Tavo/finance/bills/RZCustomerBillAdjustDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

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
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return Grid(*adjust) && Grid(*adjust)->GetItemCount() == 2; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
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
    EXPECT_TRUE(WaitUntilDone());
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

namespace
{

// The fee-line reads ("bill_fmt" FE) among these requests, as "charge_id/rows" ("*" when a read
// named no charge).
std::vector<std::string> FeeLineReads(const std::vector<FakeCall>& calls, size_t from)
{
    std::vector<std::string> reads;
    for (size_t n = from; n < calls.size(); ++n) {
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls[n].json.c_str(), static_cast<int>(calls[n].json.size()));
        if (params.GetChildValue("bill_fmt") != "FE")
            continue;
        const std::string charge = params.GetChildValue("charge_id");
        reads.push_back((charge.empty() ? std::string("*") : charge) + "/" + params.GetChildValue("rows"));
    }
    return reads;
}

bool Adjusted(const CRZTable& line)
{
    return ParseFixedPoint(line.GetValue("charge_adjust").str(), 2) == -2000;
}

CRZTable* LineOfCharge(CMyListCtrl& grid, const std::string& chargeId, int* position = nullptr)
{
    for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
        CRZTable* line = grid.GetItemData(grid.GetRowId(pos));
        if (line != nullptr && line->GetValue("charge_id").str() == chargeId) {
            if (position != nullptr)
                *position = pos;
            return line;
        }
    }
    return nullptr;
}

} // namespace

// A bill of 1,000 fee lines: 费用调整 of one charge reads that charge's line alone, once in the
// adjustment and once in the bill's fee lines, whose other lines are not asked for again.
TEST_F(CustomerBillAdjustTest, OneChargeAdjustedOnALongBillIsReadAgainAloneInBothWindows)
{
    RegisterFinanceCreators();
    std::set<std::string> before;
    for (const ChargeRow& charge : StoredCharges(fake.RecordStore()))
        before.insert(charge.at("id"));
    AddChargeCopies(fake.RecordStore(), "88101", 998);
    for (const ChargeRow& charge : StoredCharges(fake.RecordStore()))
        if (before.count(charge.at("id")) == 0)
            AttachCharge(fake.RecordStore(), charge.at("id"), "76101");
    auto editor = OpenBill("76101");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return DetailRows(*editor) == 1000; }, 30000));
    EXPECT_TRUE(WaitUntilDone());

    size_t opened = 0;
    std::vector<std::string> inAdjustment;
    std::string shownAdjust;
    platform::test::PushModalAction([&](HWND box) {
        auto* adjust = dynamic_cast<CRZCustomerBillAdjustDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(adjust, nullptr);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return Grid(*adjust) && Grid(*adjust)->GetItemCount() == 1000; }, 30000));
        EXPECT_TRUE(WaitUntilDone());
        opened = fake.CallsTo("/api/queryCustomerBillItem").size();
        int position = -1;
        ASSERT_NE(LineOfCharge(*Grid(*adjust), "88106", &position), nullptr);
        Grid(*adjust)->SetCurSel(position);
        // The charge's own dialog: an adjustment typed and saved, then closed.
        platform::test::PushModalAction([&](HWND feeBox) {
            auto* fee = static_cast<CMyDialog*>(CWnd::FromHandle(feeBox));
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return fee->GetItemValue(fee->m_tableName.str().c_str(), "charge_no") != ""; }, 20000));
            fee->FindItemIn(fee->m_tableName.str().c_str(), "charge_adjust")->SetValue("-20");
            platform::test::ProcessEvents();
            (void)fee->OnCommandId(0, 1901);
            EXPECT_TRUE(AwaitPost("/api/adjustCharge"));
            EXPECT_TRUE(WaitUntilDone());
            fee->EndDialog(IDOK);
        });
        adjust->AdjustCurrentCharge();
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                const CRZTable* line = LineOfCharge(*Grid(*adjust), "88106");
                return line != nullptr && Adjusted(*line);
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        inAdjustment = FeeLineReads(fake.CallsTo("/api/queryCustomerBillItem"), opened);
        adjust->EndDialog(IDCANCEL);
    });
    (void)editor->OnAdjust(0, 1374);
    platform::test::ClearModalScript();
    CMyListCtrl* lines = editor->DetailPage()->LineGrid();
    ASSERT_NE(lines, nullptr);
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            const CRZTable* line = LineOfCharge(*lines, "88106");
            return line != nullptr && Adjusted(*line);
        },
        10000));
    EXPECT_TRUE(WaitUntilDone());

    EXPECT_EQ(ParseFixedPoint(StoredCharge(fake.RecordStore(), "88106").at("charge_adjust"), 2), -2000);
    // Counted: the adjustment read the one line, and so did the bill; nothing read every line.
    EXPECT_EQ(inAdjustment, (std::vector<std::string>{"88106/1"}));
    const std::vector<std::string> afterwards =
        FeeLineReads(fake.CallsTo("/api/queryCustomerBillItem"), opened);
    EXPECT_EQ(afterwards, (std::vector<std::string>{"88106/1", "88106/1"}));
    EXPECT_EQ(DetailRows(*editor), 1000);
    // The bill's amounts are read again with the adjusted charge in them.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return ParseFixedPoint(editor->m_record.GetValue("adjust_fee").str(), 2) == -2000; }, 10000))
        << editor->m_record.GetValue("adjust_fee").str();
}

TEST_F(CustomerBillAdjustTest, ALineCommandWithoutItsRightDoesNothingFromAKeyOrAPost)
{
    bool adjusting = false;
    RegisterDialogCreator("CRZAdjustFeeDlg", [&adjusting](const DialogOpenArgs&) {
        adjusting = true;
        return std::unique_ptr<CMyDialog>();
    });
    session.rights.Clear();
    auto adjust = OpenAdjust();
    (void)Grid(*adjust)->SetCurSel(0);
    platform::test::ProcessEvents();
    for (const int command : {kCmdAdd, kCmdDelete, kCmdAdjustFees}) {
        SCOPED_TRACE(command);
        EXPECT_EQ(adjust->FindItemById(command), nullptr);
        // The charge picker is modal and nothing is asked: an unscripted dialog fails the test at once.
        EXPECT_EQ(adjust->OnCommandId(0, command), 1);
        EXPECT_TRUE(WaitUntilDone());
    }
    EXPECT_FALSE(adjusting);
    EXPECT_EQ(Grid(*adjust)->GetItemCount(), 2);
    RegisterDialogCreator("CRZAdjustFeeDlg", {});
    adjust->DestroyWindow();
}
