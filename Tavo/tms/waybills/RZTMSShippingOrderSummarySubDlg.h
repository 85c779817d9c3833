#pragma once
// CRZTMSShippingOrderSummarySubDlg "运单汇总": one row per waybill with what carrying it cost on
// the line-haul truck, the transfer, the short haul and the distribution run, and the profit
// the service works out; the page only asks, shows and filters.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSShippingOrderSummarySubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "shipping_order_summary_table";
    static constexpr const char* kLayout = "rz_shipping_order_summary";

    explicit CRZTMSShippingOrderSummarySubDlg(CWnd* pParentWnd = nullptr);

    // 二次中转 is offered to a user who may make transfers but neither outsourced nor own ones.
    [[nodiscard]] static bool OffersSecondTransfer();

  protected:
    DECLARE_MESSAGE_MAP()
};
