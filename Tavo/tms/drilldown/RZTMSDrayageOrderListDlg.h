#pragma once
// CRZTMSDrayageOrderListDlg "短驳单查询结果": the drayage runs behind one row of a drayage
// statement (a driver or carrier, a department, the period), or the runs of one transport order
// when a transport-order page asks; each payment kind with its written-off part. Enter opens the
// run in the drayage order editor.

#include "Tavo/tms/drilldown/DrillDownListDlg.h"

class CRZTMSDrayageOrderListDlg : public CDrillDownListDlg
{
  public:
    static constexpr const char* kList = "SHOW_RZ_DRAYAGE_ORDER_LIST";
    static constexpr const char* kQueryPath = "/api/queryRZDrayageOrderPayable";
    static constexpr const char* kUnpaidQueryPath = "/api/queryRZDrayageOrderUnpayFee";

    explicit CRZTMSDrayageOrderListDlg(CWnd* pParentWnd);
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // Driver, carrier, one run and one transport order where given, then "strict".
    void AddPartyParams(CAPPParamItem& params) override;
};
