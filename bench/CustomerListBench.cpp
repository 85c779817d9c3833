// 客户管理 with 2,000 and 20,000 customers listed hears that one customer changed (its editor
// saved it): the data event, then the service's row for that customer merged into the list, as
// the page's refresh brings it back. The time per event should not grow with the customers
// listed: compare the two sizes of one run. Run with QT_QPA_PLATFORM=offscreen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Tavo/admin/master/customers/RZCustomerMgSubDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"

namespace
{

void FillCustomer(CRZTable& record, int n)
{
    record.SetValue("id", std::to_string(300000 + n).c_str());
    record.SetValue("code", ("KH" + std::to_string(100000 + n)).c_str());
    record.SetValue("name", ("客户" + std::to_string(n) + "贸易有限公司").c_str());
    record.SetValue("contact", "林海");
    record.SetValue("mobile", std::to_string(13900000000LL + n).c_str());
    record.SetValue("customer_state", n % 17 == 0 ? "off" : "on");
    record.SetValue("is_virtual", n % 23 == 0 ? "1" : "0");
    record.SetValue("rate_expires", "0");
    record.SetValue("s_dp_name", "杭州总部");
}

void BM_CustomerList_DataEventOnOneRow(benchmark::State& state)
{
    platform::test::EnsureApplication();
    InstallItemWindows();
    if (!theTableContainer.FindUITable(CRZCustomerMgSubDlg::kUITable))
        theTableContainer.LoadDefinitions();
    const int customers = static_cast<int>(state.range(0));
    auto host = std::make_unique<CRZBaseDlg>(CRZBaseDlg::kEmptyTemplate, nullptr);
    host->SetDialogSize(1300, 800);
    (void)host->Create(CRZBaseDlg::kEmptyTemplate);
    auto page = std::make_unique<CRZCustomerMgSubDlg>(host.get());
    page->m_autoQuery = 0;
    (void)page->Create(CRZMainClientSubDlg::kTemplate, host.get());
    page->MoveWindow(0, 0, 1280, 760);
    CMyListCtrl* grid = page->GetMainListControl();
    CControlItem* list = page->FindItem(CRZCustomerMgSubDlg::kList);
    grid->BeginUpdate();
    for (int n = 0; n < customers; ++n) {
        auto* record = new CRZTable;
        FillCustomer(*record, n);
        (void)page->AddRecordToList(record, list, -1);
    }
    grid->EndUpdate();
    platform::test::ProcessEvents();
    // A customer in the middle of the list, its contact changing back and forth.
    const std::string id = std::to_string(300000 + customers / 2);
    int round = 0;
    for (auto _ : state) {
        CAPPParamItem event;
        event.AddArray("items")->AddObject("item")->AddChild("id", id);
        page->OnDataEvent("rz_customer", 1, &event);
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        reply.AddChild("tag", CRZCustomerMgSubDlg::kList);
        CAPPParamItem* row = reply.AddArray("items")->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("contact", round++ % 2 == 0 ? "周敏敏" : "林海");
        row->AddChild("customer_state", "on");
        page->OnLookupReply(&reply);
        platform::test::ProcessEvents();
    }
    const CRZTable* shown = grid->GetItemData(grid->FindItemByRecordId(std::stoll(id)));
    if (shown == nullptr || shown->GetValue("contact").IsEmpty())
        state.SkipWithError("the customer's row was not refreshed");
    if (grid->GetItemCount() != customers)
        state.SkipWithError("the event changed the number of rows");
    state.counters["customers"] = static_cast<double>(customers);
    page->DestroyWindow();
    host->DestroyWindow();
}

} // namespace

BENCHMARK(BM_CustomerList_DataEventOnOneRow)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
