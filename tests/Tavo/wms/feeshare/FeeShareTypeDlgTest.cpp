// The fee share type dialog on the fake service: one row per fee field of the opener that its
// table defines, in the opener's order, the stored share types shown (the first stored one of a
// fee wins), and every row saved with its order, picked or not.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/wms/feeshare/SetFeeSharedTypeDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

namespace
{

// Opens the fee share type dialog by class name, lets it query the fake service, and checks its
// grid, its save button and the JSON it posts. Open creates the dialog with the table and the
// comma-separated fee list as opener fields, and Cells reads one grid column back as strings.
// Requests and answers arrive while messages are pumped, so each test waits for a call or a cell
// value before it reads one. The department set in SetUp is the one expected in the query and in
// the saved items.
class FeeShareTypeDlgTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        wms.departmentId = "12";
    }
    // The two opener fields have to be in args before the dialog is made by name, and the window
    // is created only if that gave a dialog. Failures here are EXPECTs because a gtest ASSERT
    // cannot be used in a function that returns a value; callers therefore assert the returned
    // pointer themselves.
    std::unique_ptr<CMyDialog> Open(const char* table, const char* fees)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.SetField("table_name", table);
        args.SetField("fee_fields", fees);
        std::unique_ptr<CMyDialog> dialog = CreateDialogByName("CSetFeeSharedTypeDlg", args);
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        }
        return dialog;
    }
    // Reads the column in display order, one string per row. With stored set it takes the grid's
    // item value for the column, otherwise the value in the row's own data record. A dialog
    // without a grid gives an empty list.
    static std::vector<std::string> Cells(CMyDialog& dialog, const char* column, bool stored)
    {
        std::vector<std::string> cells;
        CMyListCtrl* grid = dialog.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            cells.push_back(stored ? grid->GetItemValueByName(rowId, column).str()
                                   : grid->GetItemData(rowId)->GetValue(column).str());
        }
        return cells;
    }
};

TEST_F(FeeShareTypeDlgTest, RowsFollowTheOpenersFeesAndShowTheStoredShareTypes)
{
    auto dialog = Open("RZ_TRANSPORT", "r_pickup_fee,r_freight,no_such_fee,r_delivery_fee");
    ASSERT_TRUE(dialog);
    // This has to be an ASSERT: back() below needs at least one recorded call.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryFeeShareType").empty(); }, 10000));
    const std::string sent = fake.CallsTo("/api/queryFeeShareType").back().json;
    EXPECT_NE(sent.find(R"("table_name":"RZ_TRANSPORT")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("department_id":"12")"), std::string::npos) << sent;
    EXPECT_EQ(Cells(*dialog, "fee_type", false),
              (std::vector<std::string>{"r_pickup_fee", "r_freight", "r_delivery_fee"}));
    // The rows stand before the stored types arrive, so the cell is polled. Index 1 is r_freight,
    // because r_pickup_fee comes first in the opener's list.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Cells(*dialog, "share_type", true)[1] == "weight"; }, 10000));
    // A fee without a stored type shows none.
    EXPECT_EQ(Cells(*dialog, "share_type", true)[0], "");
    dialog->DestroyWindow();
}

TEST_F(FeeShareTypeDlgTest, SaveIsOfferedWhileThereIsARowToSend)
{
    // Recomputes the button states first, so the result belongs to the current rows. A missing
    // button, or one without a window, counts as not offered, the same as a disabled one.
    const auto saveOn = [](CMyDialog& dialog) {
        dialog.UpdateButtons();
        const CControlItem* button = dialog.FindItemById(kCmdSave);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled() != FALSE;
    };
    // Nothing changed yet: every row is still sent, so 保存 may be pressed at once.
    auto dialog = Open("RZ_TRANSPORT", "r_freight,r_pickup_fee");
    ASSERT_TRUE(dialog);
    // Waits for the stored type to show, so that the button is judged on the loaded list with no
    // edit made by the test.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Cells(*dialog, "share_type", true)[0] == "weight"; }, 10000));
    EXPECT_TRUE(saveOn(*dialog));
    dialog->DestroyWindow();
    // A table without any of the fees lists nothing and offers nothing to save.
    auto empty = Open("RZ_TRANSPORT", "no_such_fee");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(saveOn(*empty));
    empty->DestroyWindow();
}

TEST_F(FeeShareTypeDlgTest, SaveSendsEveryRowInOrderWithItsShareType)
{
    auto dialog = Open("RZ_TRANSPORT", "r_freight,r_pickup_fee");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return Cells(*dialog, "share_type", true)[0] == "weight"; }, 10000));
    // The command goes straight to the dialog without a click, and the call to the update path is
    // what shows that it saved.
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/updateFeeShareType").empty(); }, 10000));
    CAPPParamItem sent;
    const std::string json = fake.CallsTo("/api/updateFeeShareType").back().json;
    ASSERT_TRUE(ParseJsonText(&sent, json.c_str(), static_cast<int>(json.size())));
    const CAPPParamItem* items = sent.FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 2u);
    const std::vector<std::string> keys = {"department_id", "table_name", "fee_type", "share_type", "iseq"};
    // The values stand in the order of keys. r_pickup_fee has no stored type, so it goes out with
    // an empty share_type and still takes the next iseq, 2; iseq counts rows from 1.
    const std::vector<std::vector<std::string>> expected = {
        {"12", "RZ_TRANSPORT", "r_freight", "weight", "1"}, {"12", "RZ_TRANSPORT", "r_pickup_fee", "", "2"}};
    for (size_t row = 0; row < 2; ++row) {
        const auto& item = items->children[row];
        // The exact count comes first because the loop indexes children by position. Together they
        // fix both the set of fields and their order in each item.
        ASSERT_EQ(item->children.size(), keys.size());
        for (size_t k = 0; k < keys.size(); ++k) {
            EXPECT_EQ(item->children[k]->name, keys[k]);
            EXPECT_EQ(item->children[k]->value, expected[row][k]) << keys[k];
        }
    }
    dialog->DestroyWindow();
}

TEST_F(FeeShareTypeDlgTest, WithoutATableNothingIsListedQueriedOrSaved)
{
    auto dialog = Open("", "r_freight");
    ASSERT_TRUE(dialog);
    // That no query was sent can only be judged after pending work has finished; checked at once,
    // it would also pass for a call still on its way.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(dialog->GetMainListControl()->GetItemCount(), 0);
    dialog->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/queryFeeShareType").empty());
    EXPECT_TRUE(fake.CallsTo("/api/updateFeeShareType").empty());
    dialog->DestroyWindow();
}

} // namespace
