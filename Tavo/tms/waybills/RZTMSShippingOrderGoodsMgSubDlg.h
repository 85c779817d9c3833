#pragma once
// CRZTMSShippingOrderGoodsMgSubDlg "货物信息维护": the branch's goods master records. The user
// queries, imports and exports them, enters and edits one in its form, verifies, invalidates
// and deletes them, and asks for approval of the downstream price and goods data.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CRZTMSShippingOrderGoodsMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kMainList = "s_order_goods_list";
    static constexpr const char* kLayout = "ui_table_rz_shipping_order_goods";

    explicit CRZTMSShippingOrderGoodsMgSubDlg(CWnd* pParentWnd = nullptr);

    // 删除 only for an invalidated row, 作废 only for one that is not; neither without a row.
    void OnListActivate(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnNew(int code, int id) override;
};
