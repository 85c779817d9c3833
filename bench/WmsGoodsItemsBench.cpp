// 进出库货品明细's hot step against the size of its list, at 10,000 and 100,000 goods items in one
// run so that the two can be compared: a data-change event about one goods item, as the answer
// of the event's one-row lookup is applied to the list (the row found by its id, its cells
// rewritten, the totals kept). The cost should follow the changed row, not the listed ones.
// Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/stockviews/RZWMSOrderGoodsItemMgSubDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

namespace
{

void FillGoodsItem(CRZTable& record, int row)
{
    record.SetValue("id", std::to_string(500000 + row).c_str());
    record.SetValue("op_time", ("2026-12-" + std::to_string(10 + row % 18) + " 09:30:00").c_str());
    record.SetValue("note_number", ("RK2612" + std::to_string(100000 + row / 4)).c_str());
    record.SetValue("order_type", row % 2 == 0 ? "in" : "out");
    record.SetValue("customer_name", row % 3 == 0 ? "杭州天禾电器有限公司" : "宁波港城五金制品厂");
    record.SetValue("number", ("SP-" + std::to_string(1000 + row % 250)).c_str());
    record.SetValue("name", "不锈钢螺栓");
    record.SetValue("spec", "M8x40");
    record.SetValue("quantity", std::to_string(1 + row % 40).c_str());
    record.SetValue("unit", "盒");
    record.SetValue("batch", ("B2612" + std::to_string(row % 90)).c_str());
    record.SetValue("item_weight", "2.5");
    record.SetValue("weight", std::to_string((1 + row % 40) * 25 / 10).c_str());
    record.SetValue("weight_unit", "kg");
}

struct GoodsItemsPage {
    std::unique_ptr<CRZBaseDlg> host;
    std::unique_ptr<CRZWMSOrderGoodsItemMgSubDlg> page;
    CControlItem* list = nullptr;
};

// One page per size, filled once: the fill is not what is measured.
GoodsItemsPage& PageOf(int rows)
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static auto& pages = *new std::map<int, GoodsItemsPage>;
    GoodsItemsPage& shown = pages[rows];
    if (shown.page)
        return shown;
    platform::test::EnsureApplication();
    InstallItemWindows();
    if (!theTableContainer.FindUITable("ui_table_wms_order_goods_list"))
        theTableContainer.LoadDefinitions();
    shown.host = std::make_unique<CRZBaseDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    shown.host->SetDialogSize(1300, 800);
    (void)shown.host->Create(CRZBaseDlg::kEmptyTemplate);
    shown.page = std::make_unique<CRZWMSOrderGoodsItemMgSubDlg>(shown.host.get());
    (void)shown.page->Create(CRZMainClientSubDlg::kTemplate, shown.host.get());
    shown.page->MoveWindow(0, 0, 1280, 760);
    shown.list = shown.page->FindItem(CRZWMSOrderGoodsItemMgSubDlg::kList);
    CMyListCtrl* grid = shown.page->GetMainListControl();
    grid->BeginUpdate();
    for (int row = 0; row < rows; ++row) {
        auto* record = new CRZTable;
        FillGoodsItem(*record, row);
        (void)shown.page->AddRecordToList(record, shown.list, -1);
    }
    grid->EndUpdate();
    platform::test::ProcessEvents();
    return shown;
}

void BM_GoodsItems_EventRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    GoodsItemsPage& shown = PageOf(rows);
    CMyListCtrl* grid = shown.page->GetMainListControl();
    if (grid == nullptr || grid->GetItemCount() != rows) {
        state.SkipWithError("the list was not filled");
        return;
    }
    int changed = 0;
    for (auto _ : state) {
        // The item in the middle comes back with another quantity and remark each time.
        CAPPParamItem items;
        CAPPParamItem* item = items.AddObject("item");
        item->AddChild("id", std::to_string(500000 + rows / 2));
        item->AddChild("quantity", std::to_string(5 + changed % 7));
        item->AddChild("remark", changed++ % 2 == 0 ? "复核" : "");
        shown.page->ApplyRowsToList(shown.list, &items);
        platform::test::ProcessEvents();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

} // namespace

BENCHMARK(BM_GoodsItems_EventRow)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
