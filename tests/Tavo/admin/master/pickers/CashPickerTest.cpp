// 添加收款记录 against the stand-in: the receipts the logged-in user took (the store's, voided ones
// left out), the ticked ones copied
// into the chosen records on 确定, nothing ticked choosing nothing, and a second 确定 replacing
// the earlier choice.

#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/pickers/RZSelectCashDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class CashPickerTest : public TmsListPageTest
{
  protected:
    static std::vector<std::string> Chosen(const CRZSelectCashDlg& picker)
    {
        std::vector<std::string> numbers;
        for (const CRZTable* record : picker.m_chosenRecords.Records())
            numbers.push_back(record->GetValue("cash_number").str());
        return numbers;
    }
};

TEST_F(CashPickerTest, TheTickedReceiptsOfTheUserAreChosen)
{
    tms.userName = "demo";
    CRZSelectCashDlg picker(&host);
    picker.SetDialogSize(800, 520);
    ASSERT_TRUE(picker.Create(CRZBaseDlg::kEmptyTemplate, &host));
    CMyListCtrl* grid = picker.GetMainListControl();
    ASSERT_NE(grid, nullptr);
    // demo's six receipts of the store not voided: three of the last days, three older ones.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 6; }, 10000));
    const auto calls = fake.CallsTo("/api/queryRZCash");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].json.find(R"("op":"demo")"), std::string::npos) << calls[0].json;
    for (const int id : {1911, 1905})
        EXPECT_NE(picker.FindItemById(id), nullptr) << id;

    const struct {
        std::vector<int> ticked;
        std::vector<std::string> chosen;
    } cases[] = {
        {{}, {}},
        {{0, 2}, {"SK2612170001", "SK2612100003"}},
        {{1}, {"SK2612180002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.size());
        grid->UncheckAll();
        for (int pos : c.ticked)
            grid->SetCheck(grid->GetRowId(pos), 0, 1);
        // The current row is not a choice.
        grid->SetCurSel(0);
        platform::test::ProcessEvents();
        EXPECT_TRUE(picker.ValidateForm());
        EXPECT_EQ(Chosen(picker), c.chosen);
    }
    // The copies are the picker's own: the grid may go.
    picker.DestroyWindow();
    ASSERT_EQ(picker.m_chosenRecords.Records().size(), 1u);
    EXPECT_EQ(picker.m_chosenRecords.Records().front()->GetValue("amount"), "155.00");
}

} // namespace
