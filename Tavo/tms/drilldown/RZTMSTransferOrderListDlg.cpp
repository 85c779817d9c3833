// The transfer orders of a statement line: the 32 columns and the line's carrier.

#include "Tavo/tms/drilldown/RZTMSTransferOrderListDlg.h"

#include "Tavo/tms/drilldown/DrillDownColumns.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr const char* kTransferTotalPaid[] = {"v_total_fee"};
// Each c_ fee is followed directly by its v_ twin. The array order is the grid order, so a pair
// split here is split on screen too.
constexpr const char* kTransferCarrierPaid[] = {"c_collect", "v_c_collect", "c_collection_fee",
                                                "v_c_collection_fee"};
// The parts appear in the order they are joined: v_total_fee follows the waybill head at once, and
// the carrier's collection columns sit between the card and the goods columns.
constexpr auto kTransferListColumns =
    JoinColumns(kDrillDownWaybillHead, kTransferTotalPaid, kDrillDownSettlement, kDrillDownPaidPayments,
                kDrillDownPaidCard, kTransferCarrierPaid, kDrillDownGoodsAndParties);

// Held by reference in each dialog of this kind, so it must stay at namespace scope. With both
// flags false, the grid's right end takes the left margin's width and its bottom keeps no margin.
const CDrillDownListDlg::Setup kTransferListSetup = {
    "中转单查询结果",
    CRZTMSTransferOrderListDlg::kList,
    "RZ_TRANSFER_ORDER",
    "ui_table_rz_transfer_order",
    CRZTMSTransferOrderListDlg::kQueryPath,
    CRZTMSTransferOrderListDlg::kUnpaidQueryPath,
    kTransferListColumns,
    "CRZTMSTransferOrderDlg",
    1000,
    740,
    false,
    false,
};

} // namespace

CRZTMSTransferOrderListDlg::CRZTMSTransferOrderListDlg(CWnd* pParentWnd)
    : CDrillDownListDlg(pParentWnd, kTransferListSetup)
{
}

std::unique_ptr<CMyDialog> CRZTMSTransferOrderListDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZTMSTransferOrderListDlg>(args.owner);
    dialog->TakeOpenerArgs(args);
    return dialog;
}

void CRZTMSTransferOrderListDlg::AddPartyParams(CAPPParamItem& params)
{
    // Added ahead of the early return, so a line without a carrier still sends its query type.
    params.AddChild("rz_query_type", "fee|finance");
    const CString carrier = m_record.GetValue("carrier_name");
    // A line without a carrier sends neither carrier_name nor "strict"; the two go together or not
    // at all.
    if (carrier.IsEmpty())
        return;
    params.AddChild("carrier_name", carrier.str());
    params.AddChild("strict", "1");
}
