#pragma once
// CRZOrderIFDlg "订单接口配置": one customer's order interface: its appid and appkey, the callback
// address and which events the service reports back, saved to the service.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZOrderIFDlg : public CRZBaseDlg
{
  public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 520;

    explicit CRZOrderIFDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // The interface form: hidden id, five fields from the interface layout, the five report
    // boxes two to a row, and the 修改 and 保存 buttons.
    void BuildLayout();
};
