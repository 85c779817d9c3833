// The transport orders of a statement row: the 27 columns and the row's conditions.

#include "Tavo/tms/drilldown/RZTMSTransportOrderListDlg.h"

#include "Tavo/tms/drilldown/DrillDownColumns.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// Unlike the drayage runs, this head has no total_fee, and the join below takes no settlement
// columns either.
constexpr const char* kTransportHead[] = {"number",        "driver_name",           "vehicle_number",
                                          "dispatch_time", "dispatch_station_name", "dest_station_name"};
// Takes the place of the shared card columns in the join: two cards, each followed by its v_ twin.
constexpr const char* kTransportPaidCards[] = {"collect_card", "v_collect_card", "oil_card", "v_oil_card"};
constexpr auto kTransportListColumns =
    JoinColumns(kTransportHead, kDrillDownPaidPayments, kTransportPaidCards, kDrillDownGoodsAndParties);

// Both flags are true, so the grid keeps the dialog's own right and bottom margins. The width of
// 1400 is what the base EditorWidth returns, but this class overrides that method, so a new width
// has to be set there as well.
const CDrillDownListDlg::Setup kTransportListSetup = {
    "运输单查询结果",
    CRZTMSTransportOrderListDlg::kList,
    "RZ_TRANSPORT_ORDER",
    "ui_table_rz_transport_order",
    CRZTMSTransportOrderListDlg::kQueryPath,
    CRZTMSTransportOrderListDlg::kUnpaidQueryPath,
    kTransportListColumns,
    "CRZTMSTransportOrderDlg",
    1400,
    800,
    true,
    true,
};

} // namespace

CRZTMSTransportOrderListDlg::CRZTMSTransportOrderListDlg(CWnd* pParentWnd)
    : CDrillDownListDlg(pParentWnd, kTransportListSetup)
{
}

std::unique_ptr<CMyDialog> CRZTMSTransportOrderListDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZTMSTransportOrderListDlg>(args.owner);
    // Fills the period and the unpaid flag before the dialog opens; the party fields are read from
    // the record later, in AddPartyParams.
    dialog->TakeOpenerArgs(args);
    return dialog;
}

void CRZTMSTransportOrderListDlg::AddPartyParams(CAPPParamItem& params)
{
    params.AddChild("rz_query_type", "fee|finance");
    // Driver and carrier are separate conditions; a row holding both sends both, and an empty one
    // is left out.
    if (const CString driver = m_record.GetValue("driver_name"); !driver.IsEmpty())
        params.AddChild("driver_name", driver.str());
    if (const CString carrier = m_record.GetValue("carrier_name"); !carrier.IsEmpty())
        params.AddChild("carrier_name", carrier.str());
    // Goes out with or without a party, so it also accompanies a query for a single order.
    params.AddChild("strict", "1");
    // Only a positive whole number counts as an order id; otherwise the list stays one of the
    // party's orders.
    if (const CString order = m_record.GetValue("transport_order_id"); IsPositiveIntString(order.str()))
        params.AddChild("transport_order_id", order.str());
}

int CRZTMSTransportOrderListDlg::EditorWidth() const
{
    // Read on each call, so a changed setting is seen by the next one. Size 2 gives 1500, and the
    // other sizes give 1400.
    return DialogEnvironment().GetFontSize() == 2 ? 1500 : 1400;
}
