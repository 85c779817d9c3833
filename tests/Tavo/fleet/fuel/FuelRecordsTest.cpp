// Fuel records: the amount from litres and price with its rounding and overflow, the list's
// verify taking ticked rows by their own flag, and the editor: a preset card shown read-only
// with no card lookup, the amount kept on a stored record.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/fleet/fuel/FuelAmount.h"
#include "Tavo/fleet/fuel/RZOilCardFuelListMgSubDlg.h"
#include "Tavo/fleet/fuel/RZOildCardFuelDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

TEST(FuelAmountTest, LitresTimesPriceRoundToTheFeeDecimals)
{
    struct Case {
        const char* quantity;
        const char* price;
        int decimals;
        INT64 amount;
    };
    const Case cases[] = {
        {"100", "7.5", 2, 75000}, {"3.333", "1", 2, 333},  {"3.335", "1", 2, 334},
        {"0.01", "0.5", 2, 1},    {"-0.01", "0.5", 2, -1}, {"0.01", "0.5", 3, 5},
        {"100", "7.5", 0, 750},   {"", "7.5", 2, 0},       {"12abc", "2", 2, 2400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.price);
        INT64 amount = -99;
        ASSERT_TRUE(FuelAmountFixed(c.quantity, c.price, c.decimals, amount));
        EXPECT_EQ(amount, c.amount);
    }
}

TEST(FuelAmountTest, AnAmountBeyondSixtyFourBitsIsRefusedAndLeftAlone)
{
    INT64 amount = 12345;
    EXPECT_FALSE(FuelAmountFixed("999999999999", "999999999999", 2, amount));
    EXPECT_EQ(amount, 12345);
    EXPECT_FALSE(FuelAmountFixed("99999999999999999999", "1", 2, amount));
    EXPECT_EQ(amount, 12345);
}

class FuelRecordsTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_fuel_list") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        login = std::make_unique<CSession>();
        login->departmentId = "12";
        theSession = login.get();
        for (const char* right : {"fuel_list_insert", "fuel_list_invalid", "fuel_list_delete",
                                  "fuel_list_verify", "fuel_list_unverify"})
            tms.Grant(right);
    }
    void TearDown() override
    {
        theSession = nullptr;
        TmsListPageTest::TearDown();
    }
    std::unique_ptr<CRZOildCardFuelDlg> OpenEditor(bool fresh, const char* card, const char* id)
    {
        auto editor = std::make_unique<CRZOildCardFuelDlg>(&host);
        editor->m_editNew = fresh ? 1 : 0;
        if (card != nullptr)
            editor->m_record.SetValue("card_number", card);
        if (id != nullptr)
            editor->SetRecordId(id);
        editor->m_record.SetValue("department_id", "12");
        editor->SetDialogSize(400, 500);
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, nullptr));
        EXPECT_TRUE(WaitUntilDone());
        return editor;
    }
    std::unique_ptr<CAPPParamItem> LastPostedTo(const char* path)
    {
        auto params = std::make_unique<CAPPParamItem>();
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }
    std::unique_ptr<CSession> login;
};

TEST_F(FuelRecordsTest, VerifyTakesTheTickedRowsThatAreNotVerified)
{
    auto page = std::make_unique<CRZOilCardFuelListMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 4; }, 10000));
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CString id = grid->GetItemData(rowId)->GetValue("id");
        if (id == "7501" || id == "7502" || id == "7503")
            grid->SetCheck(rowId, 0, 1);
    }
    CString text;
    page->VerifySelected(text);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/verifyFuelList").empty(); }, 10000));
    const auto posted = LastPostedTo("/api/verifyFuelList");
    std::vector<std::string> ids;
    for (const auto& item : posted->FindChild("items")->children)
        ids.push_back(item->GetChildValue("id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"7502", "7503"}));
}

// An entry picked from the state filter goes out as its code, whatever text it shows, also
// after the page was laid out again.
TEST_F(FuelRecordsTest, TheStateFilterSendsThePickedEntrysCode)
{
    // The values are read from the windows, as the program reads them.
    struct ProgramWindows {
        ProgramWindows() : saved(InstallControlItemContext(&windows)) {}
        ~ProgramWindows() { (void)InstallControlItemContext(saved); }
        CItemWindowsContext windows;
        CControlItemContext* saved;
    } programWindows;
    auto page = std::make_unique<CRZOilCardFuelListMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    page->RecalcLayout();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryFuelList").empty(); }, 10000));
    CControlItem* state = page->FindItemIn(page->m_queryContainerName, "is_invalid");
    ASSERT_NE(state, nullptr);
    auto* box = dynamic_cast<CMyComboBox*>(state->window);
    ASSERT_NE(box, nullptr);
    const struct {
        const char* shown;
        const char* sent;
    } cases[] = {{"作废", "1"}, {"有效", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        int entry = -1;
        for (int index = 0; index < box->GetCount(); ++index)
            if (box->GetItemCode(index) != nullptr && std::string(box->GetItemCode(index)) == c.sent)
                entry = index;
        ASSERT_GE(entry, 0);
        box->SetCurSel(entry, TRUE);
        platform::test::ProcessEvents();
        EXPECT_EQ(box->GetText(), c.shown);
        const size_t asked = fake.CallsTo("/api/queryFuelList").size();
        (void)page->OnCommandId(0, 1978);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryFuelList").size() > asked; }, 10000));
        EXPECT_EQ(LastPostedTo("/api/queryFuelList")->GetChildValue("is_invalid"), c.sent);
    }
}

TEST_F(FuelRecordsTest, APresetCardShowsReadOnlyAndIsNotLookedUp)
{
    auto editor = OpenEditor(true, "1000113300012345679", nullptr);
    const CControlItem* card = editor->FindItemIn(CRZOildCardFuelDlg::kTable, "card_number");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->type, "edit");
    EXPECT_EQ(card->GetValue(), "1000113300012345679");
    EXPECT_NE(card->fmt & 0x200, 0u);
    EXPECT_TRUE(fake.CallsTo("/api/queryOilCard").empty());
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryVehicle").empty(); }, 10000));
    editor->DestroyWindow();
}

TEST_F(FuelRecordsTest, TheAmountFollowsANewRecordOnlyAndIsSavedWithIt)
{
    auto editor = OpenEditor(true, "1000113300012345679", nullptr);
    const auto enter = [&](CRZOildCardFuelDlg& dialog, const char* name, const char* value) {
        CControlItem* item = dialog.FindItemIn(CRZOildCardFuelDlg::kTable, name);
        ASSERT_NE(item, nullptr);
        item->SetValue(value);
        dialog.OnItemModified(0, item->id);
    };
    enter(*editor, "quantity", "100");
    enter(*editor, "price", "7.5");
    EXPECT_EQ(editor->GetItemValue(CRZOildCardFuelDlg::kTable, "amount"), "750");
    editor->SaveForm(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/insertFuelList").empty(); }, 10000));
    const auto posted = LastPostedTo("/api/insertFuelList");
    const CAPPParamItem* item = posted->FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetChildValue("amount"), "750");
    EXPECT_EQ(item->GetChildValue("card_number"), "1000113300012345679");
    editor->DestroyWindow();

    // A stored record after 修改 keeps the amount it was saved with.
    auto stored = OpenEditor(false, nullptr, "7502");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return stored->GetItemValue(CRZOildCardFuelDlg::kTable, "amount") == "912.00"; }, 10000));
    stored->OnModify(0, 1938);
    enter(*stored, "quantity", "200");
    EXPECT_EQ(stored->GetItemValue(CRZOildCardFuelDlg::kTable, "amount"), "912.00");
    stored->DestroyWindow();
}

} // namespace
