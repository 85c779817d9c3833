// 订单管理 of the e-commerce orders merging the reply of one workflow step (100 orders coming
// back reviewed, then waiting again) into a page of 400 and of 4,000 rows, as the save reply
// reaches it. The time per merged row should not grow with the rows the page holds: compare the
// two sizes of one run (goal: at most 1.25 times). Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/wms/eorders/RZWMSEOrderMgSubDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kSteppedOrders = 100;

void FillEOrder(CRZTable& record, int row)
{
    record.SetValue("id", std::to_string(700000 + row).c_str());
    record.SetValue("order_number", ("EO261228" + std::to_string(row)).c_str());
    record.SetValue("pf_number", ("TB2026" + std::to_string(100000 + row)).c_str());
    record.SetValue("wos", "wr");
    record.SetValue("is_invalid", "0");
    record.SetValue("department_id", "12");
    record.SetValue("seller", "shop");
    record.SetValue("total_fee", std::to_string(100 + row % 900).c_str());
    record.SetValue("piece", std::to_string(1 + row % 9).c_str());
}

void BM_EOrderPage_StepMerge(benchmark::State& state)
{
    platform::test::EnsureApplication();
    InstallItemWindows();
    if (!theTableContainer.FindUITable("ui_table_wms_e_order"))
        theTableContainer.LoadDefinitions();
    const int rows = static_cast<int>(state.range(0));
    auto host = std::make_unique<CRZBaseDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    host->SetDialogSize(1300, 800);
    (void)host->Create(CRZBaseDlg::kEmptyTemplate);
    auto page = std::make_unique<CRZWMSEOrderMgSubDlg>(host.get());
    page->m_autoQuery = 0;
    (void)page->Create(CRZMainClientSubDlg::kTemplate, host.get());
    page->MoveWindow(0, 0, 1280, 760);
    CMyListCtrl* grid = page->GetMainListControl();
    CControlItem* list = page->FindItem(CRZWMSEOrderMgSubDlg::kList);
    grid->BeginUpdate();
    for (int row = 0; row < rows; ++row) {
        auto* record = new CRZTable;
        FillEOrder(*record, row);
        (void)page->AddRecordToList(record, list, -1);
    }
    grid->EndUpdate();
    platform::test::ProcessEvents();
    int round = 0;
    for (auto _ : state) {
        // The stepped orders spread over the whole page, as ticked rows would be.
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("api", "/api/reviewWMSEOrder");
        reply.AddChild("tag", CRZWMSEOrderMgSubDlg::kList);
        CAPPParamItem* items = reply.AddArray("items");
        const char* stepped = round++ % 2 == 0 ? "rv" : "wr";
        for (int n = 0; n < kSteppedOrders; ++n) {
            CAPPParamItem* item = items->AddObject("item");
            item->AddChild("id", std::to_string(700000 + n * rows / kSteppedOrders));
            item->AddChild("wos", stepped);
            item->AddChild("is_invalid", "0");
        }
        page->OnSaveItemsReply(&reply);
        platform::test::ProcessEvents();
    }
    state.SetItemsProcessed(state.iterations() * kSteppedOrders);
    page->DestroyWindow();
    host->DestroyWindow();
}

} // namespace

BENCHMARK(BM_EOrderPage_StepMerge)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);
