#pragma once
// CRZGuradVehicleListSubDlg: the gate's vehicles as cards: a query bar of order number, plate,
// driver and driver's phone, and the first 20 outbound orders that match, without a page bar.

#include "Tavo/fleet/gate/RZGuradVehicleListWnd.h"
#include "Tavo/framework/dialog/MyDialog.h"

class CRZGuradVehicleListSubDlg : public CMyDialog
{
  public:
    static constexpr UINT kTemplate = 130;
    static constexpr const char* kList = "guard_mg_page";
    static constexpr UINT kCardsId = 100;
    // One query brings at most this many orders, and the list asks for no more.
    static constexpr int kRows = 20;

    explicit CRZGuradVehicleListSubDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // The four text fields, the query buttons and the list item that takes the replies.
    void BuildQueryBar();
    // Any bar content queries, empty fields included.
    int ValidateQuery() override;
    void FillItemFromReply(CAPPParamItem* rows, CControlItem* item, int flags, int offset) override;

    [[nodiscard]] CRZGuradVehicleListWnd& Cards() { return m_cards; }

  private:
    CRZGuradVehicleListWnd m_cards;
    int m_cardsTop = 0;
};
