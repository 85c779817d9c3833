// The count-detail tab of 盘点管理 merging the reply of one stock adjustment (100 detail rows
// coming back adjusted, then waiting again) into a tab of 400 and of 4,000 rows, as the save
// reply reaches it. The time per merged row should not grow with the rows the tab holds:
// compare the two sizes of one run. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/counts/RZWMSCountTaskDetailSubDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kAdjustedRows = 100;

void FillCountDetail(CRZTable& record, int row)
{
    record.SetValue("id", std::to_string(500000 + row).c_str());
    record.SetValue("task_number", ("PD26121200" + std::to_string(row % 40)).c_str());
    record.SetValue("task_status", "DN");
    record.SetValue("count_status", "WA");
    record.SetValue("warehouse_location_code", ("B-" + std::to_string(row)).c_str());
    record.SetValue("number", ("HF-" + std::to_string(row % 300)).c_str());
    record.SetValue("counted_qty", std::to_string(10 + row % 90).c_str());
    record.SetValue("adjust_qty", std::to_string(row % 7 - 3).c_str());
}

void BM_CountDetails_AdjustmentMerge(benchmark::State& state)
{
    platform::test::EnsureApplication();
    InstallItemWindows();
    if (!theTableContainer.FindUITable("ui_wms_count_task_detail"))
        theTableContainer.LoadDefinitions();
    const int rows = static_cast<int>(state.range(0));
    auto host = std::make_unique<CRZBaseDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    host->SetDialogSize(1300, 800);
    (void)host->Create(CRZBaseDlg::kEmptyTemplate);
    auto tab = std::make_unique<CRZWMSCountTaskDetailSubDlg>(host.get());
    tab->m_autoQuery = 0;
    (void)tab->Create(CRZMainClientSubDlg::kTemplate, host.get());
    tab->MoveWindow(0, 0, 1280, 760);
    CMyListCtrl* grid = tab->GetMainListControl();
    CControlItem* list = tab->FindItem(CRZWMSCountTaskDetailSubDlg::kList);
    grid->BeginUpdate();
    for (int row = 0; row < rows; ++row) {
        auto* record = new CRZTable;
        FillCountDetail(*record, row);
        (void)tab->AddRecordToList(record, list, -1);
    }
    grid->EndUpdate();
    platform::test::ProcessEvents();
    int round = 0;
    for (auto _ : state) {
        // The adjusted rows spread over the whole tab, as ticked rows of several pages would be.
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("api", "/api/adjustWMSStock");
        reply.AddChild("tag", CRZWMSCountTaskDetailSubDlg::kList);
        CAPPParamItem* items = reply.AddArray("items");
        const char* state = round++ % 2 == 0 ? "AD" : "WA";
        for (int n = 0; n < kAdjustedRows; ++n) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", std::to_string(500000 + n * rows / kAdjustedRows));
            item->AddChild("task_status", "DN");
            item->AddChild("count_status", state);
        }
        tab->OnSaveItemsReply(&reply);
        platform::test::ProcessEvents();
    }
    state.SetItemsProcessed(state.iterations() * kAdjustedRows);
    tab->DestroyWindow();
    host->DestroyWindow();
}

} // namespace

BENCHMARK(BM_CountDetails_AdjustmentMerge)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
