#pragma once
// CBluePageListSubDlg: the blue pages' list inside their tab: the query bar (origin,
// destination, company, phone), the query, and the cards of the first 20 companies that match.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/tms/bluepages/BlueBookListWnd.h"

class CBluePageListSubDlg : public CMyDialog
{
  public:
    static constexpr UINT kTemplate = 130;
    static constexpr const char* kMainList = "blue_page";
    static constexpr UINT kCardsId = 100;
    // One query brings at most this many companies, and the list asks for no more.
    static constexpr int kRows = 20;

    CBluePageListSubDlg();

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // The four text fields, the query buttons and the list item that takes the replies.
    void BuildQueryBar();
    // Any bar content queries, empty fields included.
    int ValidateQuery() override;
    void FillItemFromReply(CAPPParamItem* rows, CControlItem* item, int flags, int offset) override;

    [[nodiscard]] CBlueBookListWnd& Cards() { return m_cards; }
    [[nodiscard]] int CardsTop() const { return m_cardsTop; }

  private:
    CBlueBookListWnd m_cards;
    int m_cardsTop = 0;
};
