// The transfer orders of a statement line: the 32 columns and the line's carrier.

#include "Tavo/tms/drilldown/RZTMSTransferOrderListDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "src/params/ParamItem.h"

#include <iterator>

namespace
{

constexpr const char* kTransferListColumns[] = {
    "number",
    "accept_date",
    "origin_station",
    "dest_station",
    "goods_name",
    "package_name",
    "total_fee",
    "v_total_fee",
    "settlement_type",
    "prepay",
    "v_prepay",
    "receipt_pay",
    "v_receipt_pay",
    "collect",
    "v_collect",
    "monthly",
    "v_monthly",
    "card",
    "v_card",
    "c_collect",
    "v_c_collect",
    "c_collection_fee",
    "v_c_collection_fee",
    "piece",
    "weight",
    "volume",
    "consignor_name",
    "consignor_contact",
    "freight",
    "consignor_phone",
    "consignee_name",
    "remark",
};

const CDrillDownListDlg::Setup kTransferListSetup = {
    "中转单查询结果",
    CRZTMSTransferOrderListDlg::kList,
    "RZ_TRANSFER_ORDER",
    "ui_table_rz_transfer_order",
    CRZTMSTransferOrderListDlg::kQueryPath,
    CRZTMSTransferOrderListDlg::kUnpaidQueryPath,
    kTransferListColumns,
    std::size(kTransferListColumns),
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
    params.AddChild("rz_query_type", "fee|finance");
    const CString carrier = m_record.GetValue("carrier_name");
    if (carrier.IsEmpty())
        return;
    params.AddChild("carrier_name", carrier.str());
    params.AddChild("strict", "1");
}
