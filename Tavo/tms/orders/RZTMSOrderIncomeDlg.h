#pragma once
// CRZTMSOrderIncomeDlg: "订单收入", the modal editor of what a customer order bills: the order's
// header read-only above its fees; after 修改 the fees are typed, the total follows over the
// order's 28 fees, and 保存 sends them to "/api/updateRZOrderFee".

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZTMSOrderIncomeDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_ORDER";

    explicit CRZTMSOrderIncomeDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnItemModified(int code, int id) override;
    // Only a loaded order is saved: the fees have no insert.
    void SaveForm(int code, int id) override;
    void BuildLayout();
};
