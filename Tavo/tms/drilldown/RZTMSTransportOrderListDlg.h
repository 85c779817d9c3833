#pragma once
// CRZTMSTransportOrderListDlg "运输单查询结果": the truck transport orders behind one row of a
// transport-order statement (one driver or carrier, one department, the statement's period),
// with each payment kind and what of it has been written off. Enter opens the order in the
// transport-order editor.

#include "Tavo/tms/drilldown/DrillDownListDlg.h"

class CRZTMSTransportOrderListDlg : public CDrillDownListDlg
{
  public:
    static constexpr const char* kList = "SHOW_RZ_TRANSPORT_ORDER_LIST";
    static constexpr const char* kQueryPath = "/api/queryRZTransportOrder";
    static constexpr const char* kUnpaidQueryPath = "/api/queryRZTransportOrderUnpayFee";

    explicit CRZTMSTransportOrderListDlg(CWnd* pParentWnd);
    // The statement page's row: department, driver, carrier and the period as record fields.
    static std::unique_ptr<CMyDialog> MakeForOpener(const DialogOpenArgs& args);

    // The driver and carrier when the row has them, "strict", and one order when asked for.
    void AddPartyParams(CAPPParamItem& params) override;

  protected:
    [[nodiscard]] int EditorWidth() const override;
};
