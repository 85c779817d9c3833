// The drayage runs of a statement row or of a transport order: the 27 columns and the
// conditions.

#include "Tavo/tms/drilldown/RZTMSDrayageOrderListDlg.h"

#include "Tavo/tms/drilldown/DrillDownColumns.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// These seven come first in the grid, with total_fee last, so the settlement columns joined next
// stand right after the total.
constexpr const char* kDrayageRunHead[] = {"number",         "dispatch_time",         "driver_name",
                                           "vehicle_number", "dispatch_station_name", "dest_station_name",
                                           "total_fee"};
constexpr auto kDrayageListColumns =
    JoinColumns(kDrayageRunHead, kDrillDownSettlement, kDrillDownPaidPayments, kDrillDownPaidCard,
                kDrillDownGoodsAndParties);

// The base class keeps only a reference to this setup, and the setup only a view of the columns,
// so both live at namespace scope and outlast the dialogs. The two flags at the end give the
// grid's right end the left margin's width and keep the bottom margin below it.
const CDrillDownListDlg::Setup kDrayageListSetup = {
    "短驳单查询结果",
    CRZTMSDrayageOrderListDlg::kList,
    "RZ_DRAYAGE_ORDER",
    "ui_table_rz_drayage_order",
    CRZTMSDrayageOrderListDlg::kQueryPath,
    CRZTMSDrayageOrderListDlg::kUnpaidQueryPath,
    kDrayageListColumns,
    "CRZTMSDrayageOrderDlg",
    1000,
    740,
    false,
    true,
};

} // namespace

CRZTMSDrayageOrderListDlg::CRZTMSDrayageOrderListDlg(CWnd* pParentWnd)
    : CDrillDownListDlg(pParentWnd, kDrayageListSetup)
{
}

std::unique_ptr<CMyDialog> CRZTMSDrayageOrderListDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZTMSDrayageOrderListDlg>(args.owner);
    // The period and the unpaid flag are taken before the dialog is handed back, so they are in
    // place when it opens.
    dialog->TakeOpenerArgs(args);
    return dialog;
}

void CRZTMSDrayageOrderListDlg::AddPartyParams(CAPPParamItem& params)
{
    // Conditions add up: a row with a driver and a carrier sends both, and an empty name is left
    // out rather than sent as an empty value.
    for (const char* party : {"driver_name", "carrier_name"})
        if (const CString value = m_record.GetValue(party); !value.IsEmpty())
            params.AddChild(party, value.str());
    // A run id such as "15" narrows the list to that run; "0", an empty string or text is skipped.
    if (const CString run = m_record.GetValue("drayage_order_id"); IsPositiveIntString(run.str()))
        params.AddChild("drayage_order_id", run.str());
    // A transport-order page asks for that order's runs: the service restricts the list by it.
    if (const CString order = m_record.GetValue("transport_order_id"); IsPositiveIntString(order.str()))
        params.AddChild("transport_order_id", order.str());
    // Sent on each query here, even when the row names no party; the transfer-order list ties it
    // to the carrier instead.
    params.AddChild("strict", "1");
    params.AddChild("rz_query_type", "fee|finance");
}
