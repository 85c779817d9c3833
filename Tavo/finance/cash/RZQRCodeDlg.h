#pragma once
// CRZQRCodeDlg: 发货人扫码关注: the service's follow link of one consignor, shown as a QR symbol
// for the consignor to scan. The link is only drawn, never opened.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CRZQRCodeDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "wx_qr_code_table";
    static constexpr const char* kQueryPath = "/api/wx/qrcode/get";

    // The consignor comes as the record's customer_name.
    explicit CRZQRCodeDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The title stays as it is: the reply names no record to show in the caption.
    void OnQueryFinished(int code, const char* tag) override;

    void BuildForm();

  private:
    void QueryLink();
};
