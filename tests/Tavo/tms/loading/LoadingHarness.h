#pragma once
// The loading workbench under test: the page made in the host in one of its three modes on the
// fake service's loading yard, its panes, and the steps a dispatcher takes on it.
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillOpsHarness.h"

#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"
#include "tests/support/FakeLoadingYard.h"

#include <memory>
#include <string>

struct LoadingModeCase {
    const char* name;
    const char* table;
    const char* vehicleQuery;
    const char* goodsInsert;
    const char* goodsKey;
    const char* seededDocument;
};

inline const LoadingModeCase kLoadingModes[] = {
    {"TransportOrders", "RZ_TRANSPORT_ORDER", "/api/queryRZTransportOrder",
     "/api/insertRZTransportOrderRelateGoods", "transport_order_id", "72001"},
    {"DispatchBills", "RZ_TMS_DISPATCH", "/api/v1/tms/dispatch/query", "/api/v1/tms/dispatch/cargo/insert",
     "dispatch_id", "73001"},
    {"TransportRecords", "RZ_TRANSPORT_ROUND", "/api/v1/transportround/query",
     "/api/v1/transportroundfee/insert", "t_id", "74001"},
};

// The waiting waybills of the yard less the three already on its sample documents.
inline constexpr int kWaitingWaybills = 9;

class LoadingTest : public WaybillOpsTest
{
  protected:
    void SetUp() override
    {
        WaybillOpsTest::SetUp();
        // The workbench of 杭州总部, whose warehouse holds the sample waybills.
        tms.SetCurrentDepartmentId("7");
    }
    std::unique_ptr<CRZTMSSmartDispatchSubDlg> OpenBench(const char* table, int waiting = kWaitingWaybills)
    {
        auto page = std::make_unique<CRZTMSSmartDispatchSubDlg>(&host);
        page->SetTableName(table);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1200, 640);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() != nullptr &&
                       page->GetMainListControl()->GetItemCount() == waiting &&
                       !page->VehiclePane().Vehicles().empty();
            },
            30000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The vehicle of the document made current as a click on its row makes it.
    static CDispatchVehicle* Choose(CRZTMSSmartDispatchSubDlg& page, const char* documentId)
    {
        CDispatchVehicle* vehicle = page.VehiclePane().FindVehicleById(documentId);
        page.VehiclePane().SelectVehicle(vehicle);
        EXPECT_TRUE(WaitUntilDone());
        return page.VehiclePane().FindVehicleById(documentId);
    }
    // An unloading-point tab of that caption (shown text) added and selected, as a click makes it.
    static void PointTo(CRZTMSSmartDispatchSubDlg& page, const char* caption)
    {
        CRZTMSSmartDispatchLoadingGoodsSubDlg* goods = page.InfoPane().GoodsPane();
        goods->SelectSiteTab(goods->AddSiteTab(CString(caption), "site_test"));
    }
    static bool Waits(CRZTMSSmartDispatchSubDlg& page, const char* waybillId)
    {
        return RowWith(page, "id", waybillId) != 0;
    }
    // Waits until the page has taken every reply of the service.
    static void Drain() { EXPECT_TRUE(WaitUntilDone()); }
};
