#pragma once
// CRZTMSTransportOrderMgSubDlg: the list of truck transport orders (派车记录): a query bar over a
// paged grid, tool buttons by right above it and a row menu. From here orders are made, opened,
// departed, arrived, verified, invalidated, deleted and imported; the service's tracking pages
// of an order open in the browser, its interface-error mark is cleared and its agent invoice
// looked at.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

class CMenu;

class CRZTMSTransportOrderMgSubDlg : public CRZTMSMainClientSubDlg
{
  public:
    static constexpr const char* kList = "transport_order_mg_table";
    static constexpr UINT kRowMenu = 815;
    // The page of the service's web host that shows an order's track; the current position
    // adds "current=1".
    static constexpr const char* kTrackPage = "/track/tracking.html?track_id=";
    static constexpr const char* kPositionPage = "/track/tracking.html?current=1&track_id=";

    explicit CRZTMSTransportOrderMgSubDlg(CWnd* pParentWnd = nullptr);

    void OnLayout() override;
    // The branch combo 10 px narrower than the usual box.
    void AdjustLayout(ListLayoutPlan& plan) override;
    void FormatRecord(CAPPParamItem* row) override;
    void OnRightClick(int code, int listId) override;
    int OnCommandId(int code, int id) override;
    void OnNew(int code, int id) override;

    // The buttons above the grid that the user's rights and the options allow.
    void AddButtonBar(CControlItem* list);
    // The row menu as it shows for the current row; false without one.
    bool BuildRowMenu(CMenu& menu);
    void ClearInterfaceErrors();
    // The agent-invoicing record of the current order: 1 apply, 3 look at it.
    void OpenInvoiceOrderDlg(int mode);
    void OpenInvoiceReceiptUpload();
    void SettleInvoices();
    // The service's tracking page of the current order (its track, or where it is now).
    void OpenTrackingOfCurrent(bool position);
    // How many reply rows the page has formatted, for the cost of a data event.
    [[nodiscard]] long long RowsFormatted() const { return m_rowsFormatted; }

  protected:
    DECLARE_MESSAGE_MAP()

  private:
    long long m_rowsFormatted = 0;
};
