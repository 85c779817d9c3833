#pragma once
// CRZTMSShippingOrderExpenseDlg "运单其他费用信息": one other expense of a waybill under a read-only
// summary of the waybill. A new expense shows the two in separate blocks and posts only the
// expense; a stored one is one block, filled by one reply.

#include "Tavo/framework/forms/RZBaseDlg.h"

// What saving an expense that names no waybill says; the service would keep it unattached.
inline constexpr const char* kExpenseWithoutWaybillMessage = "没有对应的运单，不能保存其他支出！";

class CRZTMSShippingOrderExpenseDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kExpenseTable = "RZ_SHIPPING_ORDER_EXPENSE";
    static constexpr const char* kWaybillBlock = "RZ_SHIPPING_ORDER";

    explicit CRZTMSShippingOrderExpenseDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void SaveForm(int code, int id) override;
    void BuildForm();
};
