#pragma once
// CRZWMSInventorySubDlg: the base of the stock page's record lists (lines in and out, moves,
// modifications, counts, unpacks). A plain list page whose shared stock text columns are
// read-only edit cells, so that a goods name, batch, number or location can be copied.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

struct StockViewForm;

class CRZWMSInventorySubDlg : public CRZMainClientSubDlg
{
  public:
    explicit CRZWMSInventorySubDlg(CWnd* pParentWnd = nullptr);
    CRZWMSInventorySubDlg(CWnd* pParentWnd, const ListPageDef& def);
    // A record list laid out by its form (LayOutStockView), 4 px from the page's left.
    CRZWMSInventorySubDlg(CWnd* pParentWnd, const ListPageDef& def, const StockViewForm& form);

    // InitRecordList.
    BOOL OnInitDialog() override;
    void OnLayout() override;

    // Runs after the columns are built from either the saved layout or the page's own.
    void SetupEditableColumns(CControlItem* list) override;
    // The records an action sent back update their rows and go to the other pages as the
    // table's event. Several of these lists are named after their table, which the base would
    // take for a record form and clear.
    void OnSaveItemsReply(CAPPParamItem* reply) override;

  protected:
    // The list page's start (page bar, first query), then the grid made read-only, the
    // customer combo filled, the layout and buttons once more.
    BOOL InitRecordList();
    // The grid leaves the space below its rows unpainted and opens no cell editor; rows can
    // still be selected and ticked.
    void MakeGridReadOnly();

  private:
    const StockViewForm* m_form = nullptr;
};
