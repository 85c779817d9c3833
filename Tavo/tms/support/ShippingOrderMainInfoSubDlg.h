#pragma once
// CShippingOrderMainInfoSubDlg: the page of the waybill detail view. It borrows the waybill
// editor's form, adds the transport legs, the receipt sections and the finance sections, asks for
// the waybill once and shows it read-only with its stamps. A leg opens its document's editor.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/orders/MyOrderDlg.h"

class CShippingOrderMainInfoSubDlg : public CMyOrderDlg
{
  public:
    static constexpr const char* kForm = "RZ_SHIPPING_ORDER";
    static constexpr const char* kGoodsList = "RZ_SHIPPING_ORDER_GOODS_LIST";
    static constexpr const char* kTransportList = "TRANSPORT_LIST";

    explicit CShippingOrderMainInfoSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void UpdateButtons() override;
    void UploadPhotos(int code, int id) override;
    void SaveForm(int code, int id) override;
    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    void OnQueryFinished(int code, const char* tag) override;
    void FormatRecord(CAPPParamItem* row) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void RecalcLayout() override;
    void OnPaintDialog(CDC* dc) override;

    // Every item and its place; sets the design size.
    void BuildLayout();
    // The waybill by its id, else by its number; nothing is sent without either.
    void QueryWaybill();
    // The reply's waybill into the record, the form and its lists, with the payment types.
    void UpdateRecordRow(CControlItem* form, CAPPParamItem* row);
    // The picture copied to the chosen file: a temporary beside it, then renamed over it; false
    // when the copy is missing or cannot be written.
    bool ExportPicture(const CString& target);

    // What 查看回单 opens.
    [[nodiscard]] const CString& ReceiptLink() const { return m_receiptLink; }

  protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

  private:
    void AddTransportSection(CControlItem& form, int u, int y);
    void AddReceiptSections(CControlItem& form, int unit, int top);
    void OpenLeg(const CString& id, const CString& type);
    // The local copy of the picture item's value; empty without a value.
    [[nodiscard]] CString PictureCopyPath() const;

    CString m_receiptLink;
    CFont m_sectionFont;
};
