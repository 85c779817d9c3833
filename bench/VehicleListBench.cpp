// The vehicle list (车辆管理) filled with 1,000 and with 10,000 vehicles in one binary: the row a
// data event names, merged into each list by its id with its due-date marks. The event's cost
// should follow the changed row, not the rows listed; BM_VehicleEventRatio reports the time on
// the long list over the time on the short one (goal at most 1.5). Run with
// QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/fleet/vehicles/RZVehicleMgSubDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "bench/ListBenchHost.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kShort = 1000;
constexpr int kLong = 10000;
constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr UINT kVehicleHostTemplate = 7106;
constexpr int kEventsPerSample = 200;

std::string VehicleReply(int rows)
{
    std::string json = R"({"code":"0","tag":")" + std::string(CRZVehicleMgSubDlg::kList) +
                       R"(","cmd":"1","q_seq":"1","offset":"0","rows":")" + std::to_string(rows) +
                       R"(","items":[)";
    char row[512];
    for (int r = 0; r < rows; ++r) {
        std::snprintf(
            row, sizeof row,
            R"(%s{"id":"%d","vehicle_number":"浙A%05d","vehicle_type":"9.6m","driver_name":"司机%04d",)"
            R"("driver_phone":"138%08d","inspect_date":"2027-%02d-%02d","scrap_date":"2034-06-30",)"
            R"("cp_insurance_date":"2027-03-15","cm_insurance_date":"2027-03-15",)"
            R"("service_account_id":"%s","service_type":"%s","device_id":"%s","is_location":"%s"})",
            r == 0 ? "" : ",", 100000 + r, r, r % 9973, r, 1 + r % 12, 1 + r % 28, r % 3 == 0 ? "32" : "",
            r % 3 == 0 ? "GPS" : "", r % 6 == 0 ? "GPS86" : "", r % 3 == 0 ? "1" : "0");
        json += row;
    }
    json += R"(],"sum":{"total_rows":")" + std::to_string(rows) + R"("}})";
    return json;
}

// Only the grids get windows, as in the other list benchmarks.
class CVehicleBenchWindows final : public CItemWindowsContext
{
  public:
    void CreateControls(CControlItem& item, CMyDialog& dialog, int /*mode*/) override
    {
        if (item.type != "list" || item.window)
            return;
        auto* grid = new CMyListCtrl;
        grid->m_style = 0x20;
        grid->Create(WS_VISIBLE, item.value_rc, &dialog, item.id);
        grid->InsertColumn(0, nullptr, 0, 0, 0);
        for (CControlItem* column : item.GetChildren()) {
            const int index = grid->InsertColumn(grid->GetColumnCount(), column->displayname, 0, 0, 0);
            grid->GetColumn(index)->m_item = column;
            grid->SetColumnWidth(index, 90);
        }
        item.window = grid;
    }
};

class VehicleLists
{
  public:
    VehicleLists()
    {
        shortList = Filled(kShort);
        longList = Filled(kLong);
    }
    std::unique_ptr<CRZVehicleMgSubDlg> Filled(int rows)
    {
        auto page = std::make_unique<CRZVehicleMgSubDlg>(&m_host.window);
        page->m_autoQuery = 0;
        page->m_pagingMode = 0;
        page->Create(CRZMainClientSubDlg::kTemplate, &m_host.window);
        page->MoveWindow(0, 0, kWidth, kHeight);
        auto reply = std::make_unique<CAPPParamItem>();
        const std::string json = VehicleReply(rows);
        (void)ParseJsonText(reply.get(), json.c_str(), static_cast<int>(json.size()));
        reply->SetChildValue("q_seq", std::to_string(page->m_querySeq));
        page->OnQueryReply(reply.get());
        m_replies.push_back(std::move(reply));
        return page;
    }

    std::unique_ptr<CRZVehicleMgSubDlg> shortList;
    std::unique_ptr<CRZVehicleMgSubDlg> longList;

  private:
    CVehicleBenchWindows m_windows;
    list_bench::CHost m_host{kVehicleHostTemplate, kWidth, kHeight, m_windows};
    std::vector<std::unique_ptr<CAPPParamItem>> m_replies;
};

VehicleLists& Lists()
{
    // Kept to the end of the process: windows destroyed after Qt's own statics crash.
    static VehicleLists& lists = *new VehicleLists;
    return lists;
}

// One data event on the page: the vehicle the event names comes back with a new driver and device.
void ApplyVehicleEvent(CRZVehicleMgSubDlg& page, int rows, int n)
{
    CAPPParamItem items;
    CAPPParamItem* row = items.AddObject("item");
    row->AddChild("id", std::to_string(100000 + rows - 1 - (n % 100)));
    row->AddChild("driver_name", n % 2 == 0 ? "赵海涛" : "陈建国");
    row->AddChild("device_id", n % 2 == 0 ? "GPS860311" : "");
    row->AddChild("inspect_date", "2027-01-05");
    page.ApplyRowsToList(page.FindItem(CRZVehicleMgSubDlg::kList), &items);
}

void BM_VehicleEventRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    CRZVehicleMgSubDlg& page = rows == kShort ? *Lists().shortList : *Lists().longList;
    int n = 0;
    for (auto _ : state)
        ApplyVehicleEvent(page, rows, n++);
    state.counters["rows"] = page.GetMainListControl()->GetItemCount();
}

// Both lists in turn, the same events on each; the ratio of the two times is the figure to read.
void BM_VehicleEventRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    double shortTime = 0;
    double longTime = 0;
    int n = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        for (int k = 0; k < kEventsPerSample; ++k)
            ApplyVehicleEvent(*Lists().shortList, kShort, n + k);
        const auto b = Clock::now();
        for (int k = 0; k < kEventsPerSample; ++k)
            ApplyVehicleEvent(*Lists().longList, kLong, n + k);
        const auto c = Clock::now();
        n += kEventsPerSample;
        shortTime += std::chrono::duration<double, std::micro>(b - a).count();
        longTime += std::chrono::duration<double, std::micro>(c - b).count();
    }
    const double events = static_cast<double>(state.iterations()) * kEventsPerSample;
    state.counters["us_per_event_1000"] = shortTime / events;
    state.counters["us_per_event_10000"] = longTime / events;
    state.counters["ratio"] = shortTime > 0 ? longTime / shortTime : 0;
}

} // namespace

BENCHMARK(BM_VehicleEventRow)->Arg(kShort)->Arg(kLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VehicleEventRatio)->Unit(benchmark::kMillisecond)->Iterations(20);
