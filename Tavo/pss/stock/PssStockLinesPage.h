#pragma once
// The read-only lists of goods lines that went into and out of stock (入库明细, 出库明细): a query
// bar of two 30 px rows, a paged grid with its filter row and totals, layout and export buttons.
// They have no commands of their own; every query asks for state "7" in "order" form.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

struct PssStockLinesKind {
    const char* table;
    const char* list;
    const char* uiTable;
    const char* queryPath;
    const char* dateCaption;
    const char* gridCaption;
    bool customerLookup; // the supplier combo starts from the customer list
    bool allColumns;     // every captioned column of the layout, else the default set
    bool locationLast;   // "库位:" after "仓库:" rather than before it
    const char* const* columns;
    int columnCount;
};

class CPssStockLinesPage : public CRZMainClientSubDlg
{
  public:
    CPssStockLinesPage(CWnd* pParentWnd, const PssStockLinesKind& kind);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    void BuildListColumns(CControlItem* list) override;
    void AddQueryType(CAPPParamItem* params) override;

  private:
    const PssStockLinesKind& m_kind;
};
