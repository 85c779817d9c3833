// Freight and totals of a goods list: the lines go into the real grid of an order form in one
// update batch under the change lock, each line's freight by its price type is worked out by the
// form's goods freight, and the form totals once. Beside it the same arithmetic over plain
// arrays (the same texts read and written), in the same binary. The growth from 400 to 4,000
// lines shows whether the form stays linear. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/testing/TestSeams.h"
#include "src/numbers/FixedPoint.h"

namespace
{

// Prices the same generated goods lines through an order form with its grid and through plain
// string arrays, so the difference is what the form costs. Both sides draw weights and prices from
// the same two helpers and turn the line number into the other values by the same rules, so a
// change to one side's data has to be made on the other too. The form is created and destroyed
// with the clock stopped; filling, pricing and totalling are timed. The decimal counts here set
// the scales of the plain arithmetic.
constexpr int kFeeDecimals = 2;
constexpr int kPriceDecimals = 3;
constexpr int kWeightDecimals = 4;

// Indexed by line % 3. The plain version stores that number and branches on it, 0 for weight, 1
// for piece and otherwise volume, so the order here must match.
const char* const kPriceTypes[] = {"weight", "piece", "volume"};

std::string LineWeight(int line)
{
    return std::to_string(1 + line % 37) + "." + std::to_string(line % 10);
}

std::string LinePrice(int line)
{
    // Runs from "2.125" to "6.125"; the third decimal means that some products do not come out in
    // whole cents.
    return std::to_string(2 + line % 5) + ".125";
}

// A waybill-like form whose goods rows are priced by the goods freight.
class CBenchOrderForm : public CRZBaseDlg
{
  public:
    CBenchOrderForm() : CRZBaseDlg(kEmptyTemplate, nullptr)
    {
        m_tableName = "RZ_FLEET_DISPATCH";
        m_mainListName = "goods";
        SetDialogSize(1200, 800);
        form = new CControlItem;
        form->name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        int y = 4;
        for (const char* name : {"piece", "weight", "volume", "freight", "total_fee"}) {
            // These carry the names of goods columns; the benchmark reads the form's freight back
            // from here after the totals.
            CControlItem* item = form->AddItem(name, name, "", "string", "edit", 0);
            item->value_rc.SetRect(10, y, 200, y + 22);
            y += 24;
        }
        AddItem(form);
        goods = new CControlItem;
        goods->name = "goods";
        goods->type = "list";
        goods->value_rc.SetRect(220, 4, 1190, 790);
        // FillAndPrice sets its values by these names and uses the price_type column without a
        // null check, so that column has to stay.
        const std::pair<const char*, const char*> columns[] = {
            {"goods_name", "string"}, {"piece", "int"},       {"weight", "float"},
            {"volume", "float"},      {"price", "money"},     {"price_type", "string"},
            {"freight", "money"},     {"tax_rate", "string"}, {"tax_fee", "money"}};
        for (const auto& [name, kind] : columns)
            goods->AddColumn(name, name, kind, 80, 20);
        AddItem(goods);
        GetOrAddTableContainer(*goods);
    }
    void RecalcGoodsRow(CMyListCtrl* grid, int rowId, int column) override
    {
        CalcGoodsFreight(grid, rowId, column);
    }
    // Usable only once goods has its window, so the benchmark calls Create before anything asks
    // for the grid.
    CMyListCtrl& Grid() const { return *static_cast<CMyListCtrl*>(goods->window); }

    CControlItem* form;
    CControlItem* goods;
};

// The lines into the grid in one batch, each priced as it lands, then the totals once.
void FillAndPrice(CBenchOrderForm& dialog, int lines)
{
    CMyListCtrl& grid = dialog.Grid();
    // Looked up once ahead of the loop; it is passed with each row as the column that changed.
    const int priceType = grid.FindColumnByName("price_type")->m_index;
    dialog.m_changeLock = 1;
    grid.BeginUpdate();
    for (int line = 0; line < lines; ++line) {
        auto* record = new CRZTable;
        record->SetValue("goods_name", "goods");
        record->SetValue("piece", std::to_string(1 + line % 9).c_str());
        record->SetValue("weight", LineWeight(line).c_str());
        record->SetValue("volume", "0.75");
        record->SetValue("price", LinePrice(line).c_str());
        record->SetValue("price_type", kPriceTypes[line % 3]);
        record->SetValue("tax_rate", "9%");
        // Inserting at the current item count appends the line. The row id returned, not the loop
        // counter, identifies it for pricing.
        const int rowId = dialog.AddRecordToList(record, dialog.goods, grid.GetItemCount());
        dialog.CalcGoodsFreight(&grid, rowId, priceType);
    }
    grid.EndUpdate();
    // The lock is released and the batch closed before the totals are worked out, so they run once
    // over the finished lines.
    dialog.m_changeLock = 0;
    dialog.UpdateTotalsFromList();
}

void BM_GoodsFreight_OrderForm(benchmark::State& state)
{
    platform::test::EnsureApplication();
    InstallItemWindows();
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Window creation here and destruction below stay outside the clock. Each round needs a
        // new form, because lines left from the last one would add to the count.
        state.PauseTiming();
        auto dialog = std::make_unique<CBenchOrderForm>();
        (void)dialog->Create(CRZBaseDlg::kEmptyTemplate);
        dialog->m_editNew = 1;
        state.ResumeTiming();
        FillAndPrice(*dialog, lines);
        benchmark::DoNotOptimize(dialog->form->FindItemSz("freight")->GetValue());
        state.PauseTiming();
        dialog->DestroyWindow();
        dialog.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(lines);
    // Counts lines, not rounds, so the reported rate can be compared between sizes.
    state.SetItemsProcessed(state.iterations() * lines);
}

// The same reads, products, rescaling and texts over plain arrays.
void BM_GoodsFreight_PlainArrays(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Allocated and filled inside the timed loop, because the form's side also builds its
        // texts while timed.
        std::vector<std::string> piece(lines), weight(lines), price(lines), freight(lines);
        std::vector<int> type(lines);
        for (int line = 0; line < lines; ++line) {
            piece[line] = std::to_string(1 + line % 9);
            weight[line] = LineWeight(line);
            price[line] = LinePrice(line);
            type[line] = line % 3;
        }
        INT64 total = 0;
        INT64 totalPieces = 0;
        for (int line = 0; line < lines; ++line) {
            const INT64 unit = ParseFixedPoint(price[line], kPriceDecimals);
            INT64 fee = 0;
            if (type[line] == 0)
                (void)FixedCheckedMulScaleDown(unit, ParseFixedPoint(weight[line], kWeightDecimals),
                                               kPriceDecimals + kWeightDecimals - kFeeDecimals, fee);
            else if (type[line] == 1)
                (void)FixedCheckedMulScaleDown(unit, ParseFixedPoint(piece[line], 0),
                                               kPriceDecimals - kFeeDecimals, fee);
            else
                (void)FixedCheckedMulScaleDown(unit, ParseFixedPoint("0.75", 4),
                                               kPriceDecimals + 4 - kFeeDecimals, fee);
            freight[line] = FixedToString(fee, kFeeDecimals);
            // The fee is read back from its text at 6 decimals, so 6.25 adds 6250000; the total
            // must be printed with the same 6.
            total += ParseFixedPoint(freight[line], 6);
            totalPieces += ParseFixedPoint(piece[line], 6);
        }
        benchmark::DoNotOptimize(FixedToString(total, 6));
        benchmark::DoNotOptimize(totalPieces);
    }
    state.SetComplexityN(lines);
    state.SetItemsProcessed(state.iterations() * lines);
}

} // namespace

// The sizes span a factor of ten, so a linear form should take about ten times as long at 4,000
// lines as at 400. Complexity fits the curve from the line count each run reports.
BENCHMARK(BM_GoodsFreight_OrderForm)
    ->Arg(400)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_GoodsFreight_PlainArrays)
    ->Arg(400)
    ->Arg(1000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
