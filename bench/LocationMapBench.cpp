// The location map's hot steps at 1,000 and 10,000 locations, so that the two can be compared
// in one run: laying the cells out and drawing the whole map into its buffer, one click that
// moves the selection between two cells, and a 2,000-row stock reply read into the cells and
// drawn. A click should cost about the same at either size. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/wms/locationmap/Warehouse.h"
#include "Tavo/wms/locationmap/WarehouseLocation.h"
#include "Tavo/wms/locationmap/WarehouseLocationViewSubDlg.h"
#include "Tavo/wms/locationmap/WarehouseMap.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kFloors = 4;
constexpr int kColumns = 50;

std::string CellCode(int n)
{
    return "L-" + std::to_string(n);
}

struct Map {
    std::unique_ptr<CRZBaseDlg> host;
    std::unique_ptr<CWarehouseLocationViewSubDlg> view;
};

// A warehouse of the given number of locations, 50 columns wide and four floors high, shown.
Map MakeMap(int locations)
{
    platform::test::EnsureApplication();
    InstallItemWindows();
    ClearWarehouseMap();
    Map map;
    map.host = std::make_unique<CRZBaseDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    map.host->SetDialogSize(1300, 800);
    (void)map.host->Create(CRZBaseDlg::kEmptyTemplate);
    map.view = std::make_unique<CWarehouseLocationViewSubDlg>();
    (void)map.view->Create(kScrollViewTemplateId, map.host.get());
    map.view->MoveWindow(0, 0, 1200, 700);
    CWarehouse* warehouse = CacheWarehouse("301");
    warehouse->floors = kFloors;
    for (int n = 0; n < locations; ++n) {
        auto cell = std::make_unique<CWarehouseLocation>();
        cell->code = CellCode(n).c_str();
        cell->x = std::to_string(1 + n % kColumns).c_str();
        cell->y = std::to_string(1 + n / (kColumns * kFloors)).c_str();
        cell->z = std::to_string(1 + (n / kColumns) % kFloors).c_str();
        warehouse->AddLocation(std::move(cell));
    }
    map.view->SetCurrentWarehouseId("301");
    return map;
}

void BM_LocationMap_LayoutAndFirstPaint(benchmark::State& state)
{
    Map map = MakeMap(static_cast<int>(state.range(0)));
    for (auto _ : state)
        map.view->ShowCachedWarehouse();
}

void BM_LocationMap_Click(benchmark::State& state)
{
    Map map = MakeMap(static_cast<int>(state.range(0)));
    map.view->ShowCachedWarehouse();
    const CWarehouse* shown = map.view->CurrentWarehouse();
    const RECT a = shown->locations[3]->rect;
    const RECT b = shown->locations[4]->rect;
    const POINT points[] = {{a.left + 5, a.top + 5}, {b.left + 5, b.top + 5}};
    int next = 0;
    for (auto _ : state) {
        const POINT at = points[next];
        next = 1 - next;
        map.view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    }
}

void BM_LocationMap_StockReply(benchmark::State& state)
{
    Map map = MakeMap(static_cast<int>(state.range(0)));
    map.view->ShowCachedWarehouse();
    CAPPParamItem params;
    map.view->QueryStock(params);
    for (auto _ : state) {
        state.PauseTiming();
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("tag", CWarehouseLocationViewSubDlg::kStockTag);
        reply.AddChild("offset", "0");
        reply.AddChild("q_seq", "1");
        CAPPParamItem* items = reply.AddArray("items");
        for (int n = 0; n < 1999; ++n) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("warehouse_location_code", CellCode(n * 5 % static_cast<int>(state.range(0))));
            item->AddChild("number", "SP-1003");
            item->AddChild("stock", "12.5");
        }
        reply.AddChild("rows", "1999");
        state.ResumeTiming();
        map.view->OnQueryData(&reply);
    }
}

} // namespace

BENCHMARK(BM_LocationMap_LayoutAndFirstPaint)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocationMap_Click)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocationMap_StockReply)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
