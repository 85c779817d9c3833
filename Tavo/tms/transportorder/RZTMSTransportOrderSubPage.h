#pragma once
// CRZTMSTransportOrderSubPage: the base of the transport-order dialog's pages. A page borrows
// the dialog's transport-order record, the info page's loaded-goods container and the dialog;
// it shows the record in its form and refills its grid from the goods when told to, and marks
// the goods that the truck itself delivers.

#include "Tavo/framework/forms/RZSubSheetPage.h"

#include <span>

class CRZTable;
class CRZTableContainer;
class CRZTMSTransportOrderDlg;

// A header value of the order a page keeps for its printed goods list.
struct PrintedHeaderField {
    const char* name;
    const char* dbType;
    const char* caption;
};

class CRZTMSTransportOrderSubPage : public CRZSubSheetPage
{
  public:
    static constexpr int kBottomBand = 50;

    explicit CRZTMSTransportOrderSubPage(CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    // Keeps the pointer; nothing is copied into the page's own record.
    void SetParentRecord(const CRZTable& record) override;
    // The form cleared, then filled from the shared record.
    void LoadParentRecord() override;
    void PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record) override;

    virtual void SetOwnerDialog(CRZTMSTransportOrderDlg* dialog) { m_ownerDialog = dialog; }
    virtual void SetGoodsRows(CRZTableContainer* goods) { m_goods = goods; }
    // The page's grid refilled from the shared goods.
    virtual void ReloadPage();

    [[nodiscard]] CRZTable* TransportOrder() const { return m_transportOrder; }
    [[nodiscard]] CRZTableContainer* Goods() const { return m_goods; }
    [[nodiscard]] CRZTMSTransportOrderDlg* OwnerDialog() const { return m_ownerDialog; }

  protected:
    // The form of the order's header values, titled with the department's goods list and in
    // text colour: the page's leading values, the trip's (its maker, stations, times, truck,
    // driver and freight payments) and the page's trailing ones. Its title, for the page's font.
    CControlItem* AddPrintedHeaderForm(const char* name, std::span<const PrintedHeaderField> leading,
                                       std::span<const PrintedHeaderField> trailing, COLORREF textColour);

    CRZTable* m_transportOrder = nullptr;
    CRZTableContainer* m_goods = nullptr;
    CRZTMSTransportOrderDlg* m_ownerDialog = nullptr;
};
