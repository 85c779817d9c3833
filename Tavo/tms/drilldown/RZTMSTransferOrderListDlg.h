#pragma once
// CRZTMSTransferOrderListDlg "中转单查询结果": the transfer orders behind one line of a
// transfer-order statement (one carrier, one department, a day or the statement's period), each
// fee with its paid part. Enter opens the order in the transfer-order editor.

#include "Tavo/tms/drilldown/DrillDownListDlg.h"

class CRZTMSTransferOrderListDlg : public CDrillDownListDlg
{
  public:
    static constexpr const char* kList = "SHOW_RZ_TRANSFER_ORDER_LIST";
    static constexpr const char* kQueryPath = "/api/queryRZTransferOrder";
    static constexpr const char* kUnpaidQueryPath = "/api/queryRZTransferOrderUnpayFee";

    explicit CRZTMSTransferOrderListDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // The carrier with "strict" when the line names one; without, every carrier's orders.
    void AddPartyParams(CAPPParamItem& params) override;
};
