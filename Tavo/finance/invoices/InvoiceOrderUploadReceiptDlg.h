#pragma once
// CInvoiceOrderUploadReceiptDlg: 开票单据上传 for one transport order invoiced on a carrier's
// behalf: the order's summary, how many photos of each kind the service holds, a button per kind
// that uploads more, and 单据上传, which reports the upload as done.

#include "Tavo/framework/forms/RZBaseDlg.h"

class CInvoiceOrderUploadReceiptDlg : public CRZBaseDlg
{
  public:
    static constexpr const char* kTable = "RZ_TRANSPORT_ORDER_INVOICE";
    static constexpr const char* kOrderTable = "RZ_TRANSPORT_ORDER";
    static constexpr const char* kCountPath = "/api/v1/invoice/order/receipt/query";
    static constexpr const char* kReportPath = "/api/v1/invoice/order/receipt/upload";

    // The order comes as the record's id (and inv_state).
    explicit CInvoiceOrderUploadReceiptDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    // The counts are asked once the order is shown.
    void OnQueryFinished(int code, const char* tag) override;
    void OnQueryData(CAPPParamItem* reply) override;
    int OnCommandId(int code, int id) override;

    void BuildForm();
    // A row of the counts: the kind's count and its upload button.
    void AddPhotoCountRow(CControlItem* form, const char* kind, const char* caption, int buttonId, int y);

  private:
    void QueryOrder();
    void QueryCounts();
    void ReportUpload();
    // The order the uploads and the report are for, while it is a positive id.
    [[nodiscard]] CString OrderId() const;
};
