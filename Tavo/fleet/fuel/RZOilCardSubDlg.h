#pragma once
// CRZOilCardSubDlg: the card list "油卡记录": cards registered, registered again and opened in the
// card editor, their operations run through the operation dialog, fuel entered for a card, and
// cards disabled, enabled and deleted. The password column shows masked.

#include "Tavo/fleet/fuel/OilCardRowPainter.h"
#include "Tavo/framework/lists/RZMainSubDlg.h"

class CRZOilCardSubDlg : public CRZMainSubDlg
{
  public:
    static constexpr const char* kList = "oil_card_mg_table";

    explicit CRZOilCardSubDlg(CWnd* pParentWnd = nullptr);

    int OnCommandId(int code, int id) override;
    void OnListActivate(int code, int listId) override;
    // The commands by the current card alone; the base rule does not run.
    void UpdateButtons() override;
    void FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record) override;
    // The card's password never reaches the list: the row keeps a mask, so that the grid, its
    // exports and copies show nothing else.
    void FormatRecord(CAPPParamItem* row) override;

    // 1 a new card, 12 the current card registered again, 5 the current card; any other mode
    // is the operation of that code on the current card.
    void OpenCardDialog(int mode);

    COilCardRowPainter m_painter;
};
