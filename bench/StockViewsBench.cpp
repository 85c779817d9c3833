// The stock page's hot steps, each at 400 and 4,000 rows so that the two can be compared in one
// run: a quantity typed into one row of the outbound stock picker (its row, derived pieces and
// the overstock check), a total spread over the picker's rows oldest first (every visible row
// rewritten in one batch), and one changed stock row, as its data-change event's lookup
// answers it, applied to the location tab. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/RZWMSInventoryLocationSubDlg.h"
#include "Tavo/wms/stockviews/WarehouseAddGoodsForOutDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

namespace
{

// The id is 100000 plus the row, so row 200 becomes 100200. BM_LocationTab_EventRow builds the
// same id again to hit a row, so the two formulas must change together. All rows share one number
// and differ in location code.
void FillStockRecord(CRZTable& record, int row)
{
    record.SetValue("id", std::to_string(100000 + row).c_str());
    record.SetValue("number", "SP-1003");
    record.SetValue("stock_meter", "piece");
    // Stock runs from 5 to 24 and then starts again: row 19 holds 24, row 20 holds 5.
    record.SetValue("stock", std::to_string(5 + row % 20).c_str());
    record.SetValue("item_weight", "2.5");
    // The day stays within 10 to 27, so it has two digits, is valid in December, and sorts the
    // same as text or as a date. Rows 0 and 18 share a time.
    record.SetValue("in_time", ("2026-12-" + std::to_string(10 + row % 18) + " 10:00:00").c_str());
    record.SetValue("is_bonded", row % 3 == 0 ? "1" : "0");
    record.SetValue("warehouse_location_code", ("A-" + std::to_string(row)).c_str());
}

void PrepareDefinitions()
{
    platform::test::EnsureApplication();
    InstallItemWindows();
    // A benchmark calls this for every row count it runs at; the lookup skips the load once the
    // table is known.
    if (!theTableContainer.FindUITable("ui_table_wms_goods_stock_with_goods"))
        theTableContainer.LoadDefinitions();
}

// The dialog is declared after its host, so it is destroyed first: it was created with a raw
// pointer to the host as parent.
struct Picker {
    std::unique_ptr<CRZBaseDlg> host;
    std::unique_ptr<CWarehouseAddGoodsForOutDlg> dialog;
};

Picker MakePicker(int rows)
{
    Picker picker;
    picker.host = std::make_unique<CRZBaseDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    picker.host->SetDialogSize(1300, 800);
    (void)picker.host->Create(CRZBaseDlg::kEmptyTemplate);
    picker.dialog = std::make_unique<CWarehouseAddGoodsForOutDlg>(picker.host.get());
    picker.dialog->SetDialogSize(1200, 700);
    (void)picker.dialog->Create(CRZBaseDlg::kEmptyTemplate, picker.host.get());
    CMyListCtrl* grid = picker.dialog->GetMainListControl();
    CControlItem* list = picker.dialog->FindItem(picker.dialog->m_mainListName);
    grid->BeginUpdate();
    for (int row = 0; row < rows; ++row) {
        auto* record = new CRZTable;
        FillStockRecord(*record, row);
        (void)picker.dialog->AddRecordToList(record, list, -1);
    }
    grid->EndUpdate();
    // Events queued by the fill are handled here, so that they don't land in the first timed pass.
    platform::test::ProcessEvents();
    return picker;
}

// Gives the index of the first column with this name, or -1 when there is none.
int ColumnNamed(CMyListCtrl& grid, const char* name)
{
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        if (grid.GetColumnName(column) == name)
            return column;
    }
    return -1;
}

void BM_OutPicker_TypedQuantity(benchmark::State& state)
{
    PrepareDefinitions();
    const int rows = static_cast<int>(state.range(0));
    Picker picker = MakePicker(rows);
    CMyListCtrl* grid = picker.dialog->GetMainListControl();
    const int listId = picker.dialog->FindItem(picker.dialog->m_mainListName)->id;
    const int column = ColumnNamed(*grid, "quantity");
    // The row is addressed by its id, taken from the middle position: 200 of 400, or 2000 of
    // 4,000.
    const int rowId = grid->GetRowId(rows / 2);
    int typed = 1;
    for (auto _ : state) {
        (void)grid->SetItemTextByName(rowId, "quantity", std::to_string(typed++ % 30 + 1).c_str());
        // The handler is called directly with the cell's column and row id. Events it queues are
        // processed before the pass ends and so count as part of the step.
        picker.dialog->OnListRowChanged(listId, MakeGridCellParam(column, rowId));
        platform::test::ProcessEvents();
    }
    picker.dialog->DestroyWindow();
    picker.host->DestroyWindow();
}

void BM_OutPicker_SpreadTotal(benchmark::State& state)
{
    PrepareDefinitions();
    const int rows = static_cast<int>(state.range(0));
    Picker picker = MakePicker(rows);
    CControlItem* amount = picker.dialog->FindItemIn("OUT_CONDITION", "amount");
    CControlItem* number = picker.dialog->FindItemIn("OUT_CONDITION", "number");
    // The same number that FillStockRecord gives to every row; change both together.
    number->value = "SP-1003";
    int total = 1;
    for (auto _ : state) {
        // Totals run 11, 12 up to 59, then 10, so each pass has a different amount to spread than
        // the one before.
        amount->value = std::to_string(total++ % 50 + 10).c_str();
        picker.dialog->AllocateOutAmount();
        platform::test::ProcessEvents();
    }
    picker.dialog->DestroyWindow();
    picker.host->DestroyWindow();
}

void BM_LocationTab_EventRow(benchmark::State& state)
{
    PrepareDefinitions();
    const int rows = static_cast<int>(state.range(0));
    auto host = std::make_unique<CRZBaseDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    host->SetDialogSize(1300, 800);
    (void)host->Create(CRZBaseDlg::kEmptyTemplate);
    auto tab = std::make_unique<CRZWMSInventoryLocationSubDlg>(host.get());
    (void)tab->Create(CRZMainClientSubDlg::kTemplate, host.get());
    tab->MoveWindow(0, 0, 1280, 760);
    CMyListCtrl* grid = tab->GetMainListControl();
    CControlItem* list = tab->FindItem(CRZWMSInventoryLocationSubDlg::kList);
    grid->BeginUpdate();
    for (int row = 0; row < rows; ++row) {
        auto* record = new CRZTable;
        FillStockRecord(*record, row);
        (void)tab->AddRecordToList(record, list, -1);
    }
    grid->EndUpdate();
    platform::test::ProcessEvents();
    // Even passes send "1" and odd ones "0", so the hold flag changes each time.
    int held = 0;
    for (auto _ : state) {
        // The row in the middle comes back held, then released.
        CAPPParamItem items;
        CAPPParamItem* item = items.AddObject("item");
        // Must match an id from FillStockRecord: with 400 rows this is 100200, the row at position
        // 200.
        item->AddChild("id", std::to_string(100000 + rows / 2));
        item->AddChild("is_hold", held++ % 2 == 0 ? "1" : "0");
        // The middle row starts with a stock of 5 at both sizes, so the first pass changes it to
        // 9; after that only the hold flag differs.
        item->AddChild("stock", "9");
        tab->ApplyRowsToList(list, &items);
        platform::test::ProcessEvents();
    }
    tab->DestroyWindow();
    host->DestroyWindow();
}

} // namespace

// Arg is what state.range(0) returns, here the row count. A step that touches one row should cost
// about the same at both sizes, while one that walks the grid grows with it.
BENCHMARK(BM_OutPicker_TypedQuantity)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutPicker_SpreadTotal)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocationTab_EventRow)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
