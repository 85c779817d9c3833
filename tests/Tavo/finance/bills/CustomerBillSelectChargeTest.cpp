// The charge picker of a bill's fee adjustment on the fake service's charges: only the
// customer's open charges are asked for; OK hands over the ticked charges in grid order, or with
// none ticked every shown charge once the user agrees; the chosen records belong to the picker;
// a list stopped at the 4,000-row cap warns once and hands over no charge it did not show.

#include "platform/testing/TestSeams.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/bills/CustomerBillHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/bills/RZCustomerBillSelectChargeDlg.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

namespace
{

class CustomerBillSelectChargeTest : public CustomerBillTest
{
  protected:
    std::unique_ptr<CRZCustomerBillSelectChargeDlg> OpenPicker()
    {
        auto picker = std::make_unique<CRZCustomerBillSelectChargeDlg>(&host);
        picker->SetDialogSize(1200, 800);
        picker->m_record.SetValue("customer_id", "3101");
        picker->m_record.SetValue("customer_name", platform::GbkToUtf8String("杭州天禾电器有限公司").c_str());
        picker->m_record.SetValue("department_id", "7");
        EXPECT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Grid(*picker)->GetItemCount() == 4; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return picker;
    }
    static CMyListCtrl* Grid(CRZCustomerBillSelectChargeDlg& picker)
    {
        CControlItem* list = picker.FindItem(CRZCustomerBillSelectChargeDlg::kList);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    static void Tick(CRZCustomerBillSelectChargeDlg& picker, const char* id)
    {
        CMyListCtrl* grid = Grid(picker);
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (grid->GetItemData(rowId)->GetValue("id") == id)
                grid->SetCheck(rowId, 0, 1);
        }
    }
    static std::vector<std::string> Chosen(const CRZCustomerBillSelectChargeDlg& picker)
    {
        std::vector<std::string> ids;
        for (const CRZTable* record : picker.Result().Records())
            ids.push_back(record->GetValue("id").str());
        return ids;
    }
    static std::vector<std::string> Shown(CRZCustomerBillSelectChargeDlg& picker)
    {
        std::vector<std::string> ids;
        CMyListCtrl* grid = Grid(picker);
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            ids.push_back(grid->GetItemData(grid->GetRowId(pos))->GetValue("id").str());
        return ids;
    }
};

} // namespace

TEST_F(CustomerBillSelectChargeTest, OnlyTheCustomersOpenChargesAreAskedFor)
{
    auto picker = OpenPicker();
    const auto calls = fake.CallsTo("/api/queryCharge");
    ASSERT_FALSE(calls.empty());
    CAPPParamItem params;
    (void)ParseJsonText(&params, calls.front().json.c_str(), static_cast<int>(calls.front().json.size()));
    EXPECT_EQ(params.GetChildValue("customer_id"), "3101");
    EXPECT_EQ(params.GetChildValue("charge_status"), "open");
    EXPECT_EQ(params.GetChildValue("rows"), "200");
}

TEST_F(CustomerBillSelectChargeTest, TheTickedChargesAreChosenInGridOrder)
{
    auto picker = OpenPicker();
    const std::vector<std::string> shown = Shown(*picker);
    Tick(*picker, shown[3].c_str());
    Tick(*picker, shown[1].c_str());
    EXPECT_TRUE(picker->ValidateForm());
    EXPECT_EQ(Chosen(*picker), (std::vector<std::string>{shown[1], shown[3]}));
    EXPECT_TRUE(questions.empty());
}

TEST_F(CustomerBillSelectChargeTest, WithNothingTickedEveryShownChargeGoesOnlyAfterYes)
{
    const struct {
        bool yes;
        BOOL passes;
        size_t chosen;
    } cases[] = {{false, FALSE, 0}, {true, TRUE, 4}};
    for (const auto& c : cases) {
        questions.clear();
        auto picker = OpenPicker();
        AnswerQuestion(c.yes);
        EXPECT_EQ(picker->ValidateForm(), c.passes);
        EXPECT_EQ(Chosen(*picker).size(), c.chosen);
        ASSERT_EQ(questions.size(), 1U);
        EXPECT_EQ(questions.front(), CustomerBillAllShownQuestion(4).str());
        platform::test::ClearModalScript();
    }
}

// A customer with more open charges than the picker lists: the load stops at 4,000 with one
// warning, and what OK hands over is only what the grid showed.
TEST_F(CustomerBillSelectChargeTest, AListStoppedAtTheCapWarnsOnceAndHandsOverOnlyWhatItShows)
{
    // The copies are billed over the samples' month up to its 28th; the picker opens on the 30
    // days up to today, so today is that 28th.
    platform::test::PinnedWallClock clock(2026, 12, 28);
    AddChargeCopies(fake.RecordStore(), "88101", 4100);
    CatchWarning();
    auto picker = std::make_unique<CRZCustomerBillSelectChargeDlg>(&host);
    picker->SetDialogSize(1200, 800);
    picker->m_record.SetValue("customer_id", "3101");
    picker->m_record.SetValue("department_id", "7");
    ASSERT_TRUE(picker->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return picker->HitCap(); }, 60000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Grid(*picker)->GetItemCount(), 4000);
    EXPECT_EQ(fake.CallsTo("/api/queryCharge").size(), 20U);
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings.front(), "费用已达4000条上限，其后的费用未列出！");
    const std::vector<std::string> shown = Shown(*picker);

    // Nothing ticked: after the question, exactly the 4,000 shown, in their order.
    AnswerQuestion(true);
    EXPECT_TRUE(picker->ValidateForm());
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions.front(), CustomerBillAllShownQuestion(4000).str());
    EXPECT_EQ(Chosen(*picker), shown);
    EXPECT_EQ(warnings.size(), 1U);

    // Ticked rows of the capped list: only they go.
    auto again = std::make_unique<CRZCustomerBillSelectChargeDlg>(&host);
    again->SetDialogSize(1200, 800);
    again->m_record.SetValue("customer_id", "3101");
    again->m_record.SetValue("department_id", "7");
    CatchWarning();
    ASSERT_TRUE(again->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return again->HitCap(); }, 60000));
    EXPECT_TRUE(WaitUntilDone());
    const std::vector<std::string> listed = Shown(*again);
    ASSERT_EQ(listed.size(), 4000U);
    Tick(*again, listed[3999].c_str());
    Tick(*again, listed[7].c_str());
    EXPECT_TRUE(again->ValidateForm());
    EXPECT_EQ(Chosen(*again), (std::vector<std::string>{listed[7], listed[3999]}));
    EXPECT_EQ(questions.size(), 1U);
    EXPECT_EQ(warnings.size(), 2U);
}
