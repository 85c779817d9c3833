// Goods-line recomputation in the real goods list of a warehouse order: picked lines land in the
// grid and each is recomputed once, then the order's totals once and again after a change of
// the order's weight unit; beside it the same arithmetic over plain arrays (64-bit fixed point
// for the lines, big integers for the totals) in the same binary; and one typed quantity on the
// largest order with its line and the totals. The totals are checked against the big-integer
// sum of the lines. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"
#include "Tavo/wms/orders/RZWMSOrderGoodsListSubDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/numbers/BigInteger.h"
#include "src/numbers/ExactUnits.h"
#include "src/numbers/FixedPoint.h"

namespace
{

std::string LineQuantity(int line)
{
    return std::to_string(1 + line % 40);
}

std::string ItemWeight(int line)
{
    return std::to_string(2 + line % 7) + ".25";
}

// The editor as the grid sees it: its order record and the form with the totals.
class CBenchEditor : public CRZWMSOrderDlg
{
  public:
    CBenchEditor() : CRZWMSOrderDlg(kEmptyTemplate, nullptr)
    {
        m_tableName = "WMS_ORDER";
        auto* form = new CControlItem;
        form->name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        for (const char* name : {"total_piece", "total_weight", "total_gross", "total_volume",
                                 "unit_of_weight", "unit_of_volume"})
            (void)form->AddItem(name, name, "", "string", "", 0);
        AddItem(form);
        m_record.SetValue("order_type", "in");
        m_record.SetValue("bill_type", "D");
        m_record.SetValue("wms_order_state", "draft");
    }
};

struct GridOrder {
    std::unique_ptr<CRZBaseDlg> host;
    std::unique_ptr<CBenchEditor> editor;
    std::unique_ptr<CRZWMSOrderGoodsListSubDlg> list;
};

GridOrder MakeOrder()
{
    GridOrder order;
    order.host = std::make_unique<CRZBaseDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    order.host->SetDialogSize(1300, 800);
    (void)order.host->Create(CRZBaseDlg::kEmptyTemplate);
    order.editor = std::make_unique<CBenchEditor>();
    order.list = std::make_unique<CRZWMSOrderGoodsListSubDlg>(nullptr);
    order.list->parentDialog = order.editor.get();
    order.list->m_editNew = 1;
    order.list->SetDialogSize(1200, 600);
    order.list->SetParentRecord(order.editor->m_record);
    (void)order.list->Create(CRZWMSOrderListSubDlg::kTemplate, order.host.get());
    return order;
}

// Picked lines into the grid, each recomputed once, then the totals once.
void AddPickedLines(GridOrder& order, int lines)
{
    CMyListCtrl* grid = order.list->GetMainListControl();
    CControlItem* list = order.list->FindItem(order.list->m_mainListName);
    grid->BeginUpdate();
    for (int line = 0; line < lines; ++line) {
        auto* record = new CRZTable;
        record->SetValue("number", "HD-DT150");
        record->SetValue("stock_meter", "piece");
        record->SetValue("quantity", LineQuantity(line).c_str());
        record->SetValue("item_weight", ItemWeight(line).c_str());
        record->SetValue("item_volume", "0.06");
        record->SetValue("weight_unit", "kg");
        record->SetValue("volume_unit", "m3");
        const int rowId = order.list->AddRecordToList(record, list, -1);
        (void)RecalcGoodsLineTotals(record, grid, "quantity", rowId);
    }
    grid->EndUpdate();
    order.list->UpdateOrderTotals();
}

// The big-integer sum of the lines' weights in tonnes, as the order totals must show it.
std::string ExpectedWeight(int lines)
{
    CBigInteger total;
    for (int line = 0; line < lines; ++line) {
        CBigInteger weight(LineQuantity(line), 6);
        weight = weight.Multiply(CBigInteger(ItemWeight(line), 6)).ShiftRightDecimal(6);
        total.Add(WeightToTonExact("kg", weight));
    }
    return total.ToDecimalText(6);
}

void BM_GoodsLines_Grid(benchmark::State& state)
{
    platform::test::EnsureApplication();
    InstallItemWindows();
    if (!theTableContainer.FindUITable("ui_table_wms_order_in_goods_list"))
        theTableContainer.LoadDefinitions();
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        GridOrder order = MakeOrder();
        state.ResumeTiming();
        AddPickedLines(order, lines);
        // The order's unit changes: the totals again, once.
        order.editor->SetItemValue("WMS_ORDER", "unit_of_weight", "kg");
        order.list->UpdateOrderTotals();
        order.editor->SetItemValue("WMS_ORDER", "unit_of_weight", "t");
        order.list->UpdateOrderTotals();
        state.PauseTiming();
        const CString total = order.editor->FindItemIn("WMS_ORDER", "total_weight")->value;
        if (total.str() != ExpectedWeight(lines))
            state.SkipWithError("the order's total weight is not the sum of its lines");
        order.list->DestroyWindow();
        order.host->DestroyWindow();
        state.ResumeTiming();
    }
    state.SetComplexityN(lines);
    state.SetItemsProcessed(state.iterations() * lines);
}

// The same per-line arithmetic over plain arrays: quantity times per-item weight and volume in
// fixed point, texts written, and the totals as big integers.
void BM_GoodsLines_PlainArrays(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<std::string> quantity(lines), itemWeight(lines), weight(lines), volume(lines),
            piece(lines);
        for (int line = 0; line < lines; ++line) {
            quantity[line] = LineQuantity(line);
            itemWeight[line] = ItemWeight(line);
        }
        for (int line = 0; line < lines; ++line) {
            const INT64 q = ParseFixedPoint(quantity[line], 6);
            INT64 w = 0;
            INT64 v = 0;
            (void)FixedCheckedMulScaleDown(q, ParseFixedPoint(itemWeight[line], 6), 6, w);
            (void)FixedCheckedMulScaleDown(q, ParseFixedPoint("0.06", 6), 6, v);
            weight[line] = FixedToString(w, 6);
            volume[line] = FixedToString(v, 6);
            piece[line] = FixedToString(q, 6);
        }
        for (int pass = 0; pass < 3; ++pass) {
            CBigInteger totalWeight;
            CBigInteger totalVolume;
            CBigInteger totalPiece;
            for (int line = 0; line < lines; ++line) {
                totalWeight.Add(WeightToTonExact("kg", CBigInteger(weight[line], 6)));
                totalVolume.Add(VolumeToM3Exact("m3", CBigInteger(volume[line], 6)));
                totalPiece.Add(CBigInteger(piece[line], 6));
            }
            benchmark::DoNotOptimize(totalWeight.ToDecimalText(6));
        }
    }
    state.SetComplexityN(lines);
    state.SetItemsProcessed(state.iterations() * lines);
}

// One typed quantity on a 10,000-line order: its line, the chain of computed cells and the
// totals, until the message loop is idle.
void BM_GoodsLines_OneEdit(benchmark::State& state)
{
    platform::test::EnsureApplication();
    InstallItemWindows();
    if (!theTableContainer.FindUITable("ui_table_wms_order_in_goods_list"))
        theTableContainer.LoadDefinitions();
    GridOrder order = MakeOrder();
    AddPickedLines(order, 10000);
    CMyListCtrl* grid = order.list->GetMainListControl();
    const int rowId = grid->GetRowId(5000);
    int typed = 1;
    for (auto _ : state) {
        (void)grid->SetItemTextByName(rowId, "quantity", std::to_string(typed++ % 90 + 1).c_str(), 1);
        platform::test::ProcessEvents();
        platform::test::ProcessEvents();
    }
    order.list->DestroyWindow();
    order.host->DestroyWindow();
}

} // namespace

BENCHMARK(BM_GoodsLines_Grid)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_GoodsLines_PlainArrays)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_GoodsLines_OneEdit)->Unit(benchmark::kMillisecond);
