// The operating-expense sheet against the fake service: the one item a save posts (header,
// qualifying lines without the fee items' ids, dispatch records), a sheet without lines saved
// as its header alone, the sheet locked after the insert so that a second save books nothing,
// v_amount only on a stored sheet, and a stored sheet read again with its own lines and dispatch
// records, then updated by those lines' ids after 修改; and 删除类型's question, which says the
// fee type goes for the whole department, with only a Yes sending the delete.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"
#include "tests/support/FakeServiceFeeSetup.h"
#include "tests/support/StoreReplies.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/transports/RZTMSTransportExpenseDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class SheetEnvironment : public TOrderEnvironment
{
  public:
    int GetFeeDecimals(bool /*waybill*/) const override { return 2; }
    int GetPriceDecimals() const override { return 3; }
};

class OperatingExpenseSheetTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // The form's fields are the program's windows: a save sends what its combos show.
        itemWindows.Install();
        InstallDialogEnvironment(&sheetEnv);
        sheetEnv.client = &client;
        sheetEnv.departmentId = "7";
    }
    void TearDown() override
    {
        itemWindows.Restore();
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // A new sheet (edit mode), once the department's fee items are in its grid.
    std::unique_ptr<CRZTMSTransportExpenseDlg> OpenNew()
    {
        auto sheet = std::make_unique<CRZTMSTransportExpenseDlg>(&host);
        sheet->m_editNew = 1;
        sheet->SetDialogSize(1200, 700);
        EXPECT_TRUE(sheet->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return Grid(*sheet) != nullptr && Grid(*sheet)->GetItemCount() > 2; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        // The vehicle is required; a sample vehicle and claimant.
        sheet->SetItemValue(CRZTMSTransportExpenseDlg::kTable, "vehicle_number", "ZJA-T6101");
        sheet->SetItemValue(CRZTMSTransportExpenseDlg::kTable, "claimant", "Wang Jianguo");
        return sheet;
    }
    static CMyListCtrl* Grid(CRZTMSTransportExpenseDlg& sheet)
    {
        return ListGridOf(
            sheet.FindItemIn(CRZTMSTransportExpenseDlg::kTable, CRZTMSTransportExpenseDlg::kExpenseList));
    }
    static int RowOfFee(CRZTMSTransportExpenseDlg& sheet, const char* feeType)
    {
        CMyListCtrl* grid = Grid(sheet);
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("fee_type") == feeType)
                return rowId;
        }
        ADD_FAILURE() << "no fee " << feeType;
        return 0;
    }
    // The cell typed as a person types it, then the grid's change notice.
    static void Edit(CRZTMSTransportExpenseDlg& sheet, const char* feeType, const char* column,
                     const char* text)
    {
        CMyListCtrl* grid = Grid(sheet);
        const int rowId = RowOfFee(sheet, feeType);
        const ColumnInfo* info = grid->FindColumnByName(column);
        ASSERT_NE(info, nullptr) << column;
        grid->SetItemTextByName(rowId, column, text, 0);
        const CControlItem* list =
            sheet.FindItemIn(CRZTMSTransportExpenseDlg::kTable, CRZTMSTransportExpenseDlg::kExpenseList);
        sheet.OnListRowChanged(static_cast<WPARAM>(list->id), MakeGridCellParam(info->m_index, rowId));
    }
    // A header field typed: the form then holds unsaved input.
    static void TypeHeader(CRZTMSTransportExpenseDlg& sheet, const char* name, const char* text)
    {
        sheet.SetItemValue(CRZTMSTransportExpenseDlg::kTable, name, text);
        if (CControlItem* form = sheet.FindItem(CRZTMSTransportExpenseDlg::kTable))
            ++form->modified_count;
        sheet.UpdateButtons();
    }
    std::unique_ptr<CAPPParamItem> LastPost(const char* path)
    {
        auto sent = std::make_unique<CAPPParamItem>();
        const std::string json = fake.CallsTo(path).back().json;
        EXPECT_TRUE(ParseJsonText(sent.get(), json.c_str(), static_cast<int>(json.size()))) << json;
        return sent;
    }
    static bool Enabled(CRZTMSTransportExpenseDlg& sheet, int id)
    {
        const CControlItem* button = sheet.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    SheetEnvironment sheetEnv;
    ItemWindowsScope itemWindows;
};

TEST_F(OperatingExpenseSheetTest, TheSaveSendsOneSheetWithItsLinesAndASecondSaveBooksNothing)
{
    auto sheet = OpenNew();
    EXPECT_EQ(sheet->FindItemIn(CRZTMSTransportExpenseDlg::kTable, "v_amount"), nullptr);
    Edit(*sheet, "fuel_fee", "price", "7.45");
    Edit(*sheet, "fuel_fee", "quantity", "120");
    Edit(*sheet, "road_toll", "amount", "235");
    TypeHeader(*sheet, "litre", "180");
    EXPECT_EQ(std::string(sheet->GetItemValue(CRZTMSTransportExpenseDlg::kTable, "amount").str()), "1129");
    ASSERT_TRUE(Enabled(*sheet, 1901));
    sheet->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertTransportExpense"));
    const auto sent = LastPost("/api/insertTransportExpense");
    const CAPPParamItem* items = sent->FindChild("items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->children.size(), 1u);
    const CAPPParamItem& item = *items->children[0];
    EXPECT_EQ(item.GetChildValue("litre"), "180");
    // The grids travel once, as the sheet's own lists.
    int expenseNodes = 0;
    for (const auto& child : item.children)
        expenseNodes += child->name == "DISPATCH_EXPENSE" ? 1 : 0;
    EXPECT_EQ(expenseNodes, 1);
    EXPECT_EQ(item.FindChild("DISPATCH"), nullptr);
    const CAPPParamItem* lines = item.FindChild("DISPATCH_EXPENSE");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 2u);
    std::vector<std::string> fields;
    for (const auto& field : lines->children[0]->children)
        fields.push_back(field->name);
    // A new sheet's rows are fee items: their ids are no line ids and stay out.
    const std::vector<std::string> order = {
        "fee_type",           "amount", "price",    "unit",    "quantity", "fee_name",
        "accounting_voucher", "remark", "claimant", "op_date", "iseq"};
    EXPECT_EQ(fields, order);
    EXPECT_EQ(lines->children[0]->GetChildValue("amount"), "894");
    EXPECT_EQ(lines->children[1]->GetChildValue("fee_type"), "road_toll");
    EXPECT_EQ(lines->children[1]->GetChildValue("iseq"), "2");

    // Locked until 修改: neither the button nor a direct save books the lines again.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return sheet->m_editNew == 0; }, 5000));
    EXPECT_FALSE(Enabled(*sheet, 1901));
    sheet->SaveForm(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/insertTransportExpense").size(), 1u);
    const std::string id = sheet->GetItemValue(CRZTMSTransportExpenseDlg::kTable, "id").str();
    ASSERT_FALSE(id.empty());
}

TEST_F(OperatingExpenseSheetTest, ASheetWithoutAmountsIsSavedAsItsHeaderAlone)
{
    auto sheet = OpenNew();
    Edit(*sheet, "fuel_fee", "price", "7.45");
    TypeHeader(*sheet, "mileage", "320");
    sheet->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/insertTransportExpense"));
    const auto sent = LastPost("/api/insertTransportExpense");
    ASSERT_EQ(sent->FindChild("items")->children.size(), 1u);
    const CAPPParamItem& item = *sent->FindChild("items")->children[0];
    EXPECT_EQ(item.GetChildValue("mileage"), "320");
    EXPECT_EQ(item.FindChild("DISPATCH_EXPENSE"), nullptr);
    EXPECT_EQ(item.FindChild("DISPATCH"), nullptr);
}

TEST_F(OperatingExpenseSheetTest, AStoredSheetShowsWhatIsWrittenOffAndItsOwnLines)
{
    std::string id;
    {
        auto sheet = OpenNew();
        Edit(*sheet, "road_toll", "amount", "235");
        sheet->SaveForm(0, 1901);
        ASSERT_TRUE(AwaitPost("/api/insertTransportExpense"));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return sheet->m_editNew == 0; }, 5000));
        id = sheet->GetItemValue(CRZTMSTransportExpenseDlg::kTable, "id").str();
        sheet->DestroyWindow();
    }
    ASSERT_FALSE(id.empty());
    auto stored = std::make_unique<CRZTMSTransportExpenseDlg>(&host);
    stored->SetRecordId(id.c_str());
    stored->SetDialogSize(1200, 700);
    ASSERT_TRUE(stored->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return !std::string(stored->GetItemValue(CRZTMSTransportExpenseDlg::kTable, "number").str())
                        .empty();
        },
        10000));
    EXPECT_NE(stored->FindItemIn(CRZTMSTransportExpenseDlg::kTable, "v_amount"), nullptr);
    EXPECT_FALSE(Enabled(*stored, 1901));
}

} // namespace

namespace
{

// The grid's rows as "fee_type amount" pairs, in display order.
std::vector<std::string> SheetLines(CMyListCtrl* grid)
{
    std::vector<std::string> lines;
    for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        lines.push_back(std::string(record != nullptr ? record->GetValue("fee_type").str() : "?") + " " +
                        grid->GetItemTextByName(rowId, "amount").str());
    }
    return lines;
}

TEST_F(OperatingExpenseSheetTest, AStoredSheetComesBackWithItsGridsAndIsUpdatedAfterModify)
{
    std::string id;
    {
        auto sheet = OpenNew();
        Edit(*sheet, "fuel_fee", "price", "7.45");
        Edit(*sheet, "fuel_fee", "quantity", "120");
        Edit(*sheet, "road_toll", "amount", "235");
        // A dispatch record the sheet covers.
        CControlItem* dispatches =
            sheet->FindItemIn(CRZTMSTransportExpenseDlg::kTable, CRZTMSTransportExpenseDlg::kDispatchList);
        ASSERT_NE(dispatches, nullptr);
        CAPPParamItem rows;
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("id", "5301");
        row->AddChild("fleet_operation_id", "8801");
        row->AddChild("vehicle_number", "ZJA-T6101");
        sheet->FillListFromReply(dispatches, &rows, 0);
        sheet->SaveForm(0, 1901);
        ASSERT_TRUE(AwaitPost("/api/insertTransportExpense"));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return sheet->m_editNew == 0; }, 5000));
        id = sheet->GetItemValue(CRZTMSTransportExpenseDlg::kTable, "id").str();
        sheet->DestroyWindow();
    }
    ASSERT_FALSE(id.empty());

    // Opened again by its id: the header, its own lines (not the department's fee items) and
    // the dispatch records it covers.
    auto stored = std::make_unique<CRZTMSTransportExpenseDlg>(&host);
    stored->SetRecordId(id.c_str());
    stored->SetDialogSize(1200, 700);
    ASSERT_TRUE(stored->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Grid(*stored)->GetItemCount() == 2; }, 10000))
        << Grid(*stored)->GetItemCount();
    EXPECT_EQ(SheetLines(Grid(*stored)), (std::vector<std::string>{"fuel_fee 894", "road_toll 235"}));
    CMyListCtrl* dispatchGrid = ListGridOf(
        stored->FindItemIn(CRZTMSTransportExpenseDlg::kTable, CRZTMSTransportExpenseDlg::kDispatchList));
    ASSERT_NE(dispatchGrid, nullptr);
    ASSERT_EQ(dispatchGrid->GetItemCount(), 1);
    EXPECT_EQ(dispatchGrid->GetRowRecord(0)->GetValue("fleet_operation_id"), "8801");
    EXPECT_EQ(std::string(stored->GetItemValue(CRZTMSTransportExpenseDlg::kTable, "amount").str()), "1129");
    const std::string lineId = Grid(*stored)->GetRowRecord(1)->GetValue("id").str();
    EXPECT_FALSE(lineId.empty());

    // 修改, a changed amount, 保存: one update with the lines' own ids, the stored sheet follows.
    stored->OnCommandId(0, 1938);
    stored->SetItemValue(CRZTMSTransportExpenseDlg::kTable, "vehicle_number", "ZJA-T6101");
    stored->SetItemValue(CRZTMSTransportExpenseDlg::kTable, "claimant", "Wang Jianguo");
    Edit(*stored, "road_toll", "amount", "300");
    ASSERT_TRUE(Enabled(*stored, 1901));
    std::vector<std::string> warnings;
    platform::test::PushModalAction([&warnings](HWND box) {
        if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warnings.push_back(dialog->m_text.str());
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    stored->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(warnings, std::vector<std::string>{});
    ASSERT_TRUE(AwaitPost("/api/updateTransportExpense"));
    EXPECT_EQ(fake.CallsTo("/api/insertTransportExpense").size(), 1u);
    const auto sent = LastPost("/api/updateTransportExpense");
    const CAPPParamItem& item = *sent->FindChild("items")->children[0];
    EXPECT_EQ(item.GetChildValue("id"), id);
    const CAPPParamItem* lines = item.FindChild("DISPATCH_EXPENSE");
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 2u);
    EXPECT_EQ(lines->children[1]->GetChildValue("id"), lineId);
    EXPECT_EQ(lines->children[1]->GetChildValue("amount"), "300");
    const CAPPParamItem* covered = item.FindChild("DISPATCH");
    ASSERT_NE(covered, nullptr);
    ASSERT_EQ(covered->children.size(), 1u);
    EXPECT_EQ(covered->children[0]->GetChildValue("fleet_operation_id"), "8801");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return std::string(stored->GetItemValue(CRZTMSTransportExpenseDlg::kTable, "amount").str()) ==
                   "1194";
        },
        20000));
    // Saved, the sheet is locked again until the next 修改.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !Enabled(*stored, 1901); }, 5000));
    stored->DestroyWindow();
}

} // namespace

namespace
{

TEST_F(OperatingExpenseSheetTest, DeletingAStoredFeeTypeSaysItGoesForTheDepartmentAndOnlyYesSendsIt)
{
    const struct {
        const char* what;
        const char* feeName; // null: the fee item's own name
        bool stored;
        bool yes;
        const char* question; // null: nothing asked
    } cases[] = {
        {"named, No", nullptr, true, false,
         "    您真的要删除费用类型【停车费】吗? 删除后本网点将不再有该费用类型, 且不能恢复!"},
        {"named, Yes", nullptr, true, true,
         "    您真的要删除费用类型【停车费】吗? 删除后本网点将不再有该费用类型, 且不能恢复!"},
        {"unnamed, Yes", "", true, true,
         "    您真的要删除该费用类型吗? 删除后本网点将不再有该费用类型, 且不能恢复!"},
        {"never stored", nullptr, false, true, nullptr},
    };
    const auto parking = fake.RecordStore().Find(kFeeItemRecords, "1506");
    ASSERT_TRUE(parking.has_value());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with the fee type stored, as the sheet still shows it.
        (void)fake.RecordStore().Adopt(kFeeItemRecords, *store_replies::NodeOf(*parking));
        auto sheet = OpenNew();
        CMyListCtrl* grid = Grid(*sheet);
        const int rowId = RowOfFee(*sheet, "parking_fee");
        CRZTable* record = grid->GetItemData(rowId);
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(record->GetValue("id"), "1506");
        if (c.feeName != nullptr)
            record->SetValue("fee_name", c.feeName);
        if (!c.stored)
            record->SetValue("id", "");
        const int rowsBefore = grid->GetItemCount();
        grid->SetCurSel(grid->GetRowIndex(rowId));
        platform::test::ProcessEvents();
        const size_t before = fake.CallsTo("/api/deleteFeeItem").size();
        questions.clear();
        AnswerQuestion(c.yes);
        // Whatever the sheet shows after the question (the service's answer) is kept.
        std::vector<std::string> shown;
        platform::test::PushModalAction([&shown](HWND box) {
            if (auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                shown.push_back(warning->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        sheet->OnCommandId(0, 1903);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(shown, std::vector<std::string>{});
        EXPECT_EQ(questions,
                  c.question != nullptr ? std::vector<std::string>{c.question} : std::vector<std::string>{});
        if (c.question != nullptr && c.yes) {
            ASSERT_TRUE(AwaitPost("/api/deleteFeeItem", before + 1));
            EXPECT_EQ(ItemsSentTo("/api/deleteFeeItem"), (SentItems{{"id=1506"}}));
        } else {
            EXPECT_EQ(fake.CallsTo("/api/deleteFeeItem").size(), before);
        }
        // A No keeps the fee type; a Yes, or a fee type never stored, takes it off the sheet.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return grid->GetItemCount() == (c.yes ? rowsBefore - 1 : rowsBefore); }, 20000))
            << grid->GetItemCount();
        platform::test::ClearModalScript();
        sheet->DestroyWindow();
    }
}

} // namespace
