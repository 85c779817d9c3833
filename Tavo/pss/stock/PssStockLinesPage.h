#pragma once
// The read-only lists of goods lines that went into and out of stock (入库明细, 出库明细): a query
// bar of two 30 px rows, a paged grid with its filter row and totals, layout and export buttons.
// They have no commands of their own; every query asks for state "7" in "order" form.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include <span>

// The query bar and the list stand this far from the page's edges (the def's margins,
// PssStockMargins).
inline constexpr int kPssLinesMargin = 4;

// The page's def, its query fields the bar's first row after the date range, and the fields of
// the second row.
struct PssStockLinesKind {
    ListPageDef page;
    std::span<const QueryFieldDef> secondRow;
};

class CPssStockLinesPage : public CRZMainClientSubDlg
{
  public:
    CPssStockLinesPage(CWnd* pParentWnd, const PssStockLinesKind& kind);

    void OnLayout() override;
    void AddQueryType(CAPPParamItem* params) override;

  private:
    const PssStockLinesKind& m_kind;
};
