#pragma once
// CRZTMSCargoTrackingInfoSubDlg: the scrolling page of the cargo tracking window. A search bar
// finds waybills; choosing one shows its tracking events, the whole waybill (read-only, borrowed
// from the waybill editor's form), the transport legs that carried it, each openable in its
// editor, and its receipt history with state stamps and the electronic receipts' page.

#include "Tavo/framework/dialog/MyDialog.h"

class CRZTMSCargoTrackingInfoSubDlg : public CMyDialog
{
  public:
    static constexpr const char* kCheckList = "rz_shipping_order_check_list";
    static constexpr const char* kTrackingList = "rz_shipping_order_tracking_list";
    static constexpr const char* kForm = "RZ_SHIPPING_ORDER";
    static constexpr const char* kTransportList = "TRANSPORT_LIST";
    static constexpr UINT_PTR kStationTimer = 2;

    explicit CRZTMSCargoTrackingInfoSubDlg(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void BuildListColumns(CControlItem* list) override;
    int OnCommandId(int code, int id) override;
    void OnItemChanged(int code, int id) override;
    void FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset) override;
    void FormatRecord(CAPPParamItem* row) override;
    void ShowRowInForm(CControlItem* form, CAPPParamItem* row) override;
    void OnQueryFinished(int code, const char* tag) override;
    void OnListActivate(int code, int listId) override;
    void OnPaintDialog(CDC* dc) override;

    // Every item and its place on the page; sets the page's height.
    void BuildLayout();
    // The chosen waybill's detail, from the other department's path when it is not ours.
    void QueryWaybillDetail();
    // The reply row of the detail query into the form, the record and the nested lists.
    void UpdateRecordRow(CControlItem* form, CAPPParamItem* row);
    // The leg's own editor by its transport type; a type of no editor opens nothing.
    void OpenLeg(const CString& id, const CString& type);
    // The "pic" value opened when the point lies on it; only addresses of the service's web host.
    bool OpenPictureAt(CPoint point);
    // 查看回单: the waybill's receipt pictures in the browser, or a box with their address.
    void OpenReceiptPictures();

    // The chosen waybill belongs to another department.
    bool m_otherDepartment = false;
    // What 查看回单 opens; empty until a waybill's detail told it.
    CString ReceiptUrl() const { return m_pictureUrl; }
    // The bottom of the borrowed form and the top of the first receipt section.
    int m_formBottom = 0;
    int m_receiptTop = 0;

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

  private:
    void Search();
    void AddQueryBar(int u, int v);
    void AddWaybillForm(int y1);
    void AddTransportSection(int u, int k);
    void AddReceiptSections(int unit);
};
