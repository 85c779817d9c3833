#pragma once
// CCashListPage: what the cash receipt list (收款记录) and the cash hand-over list (收款交接单)
// share, driven by their row: the def in the receipts' look, the editor a row opens and 交账 or
// 新建, which starts a hand-over sheet on both.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"

// The look both lists share, set on the list's own def: the query row after a date range, the
// receipts' caption band, the read-only grid with its filter row in the grid's own lines and the
// Excel export.
[[nodiscard]] ListPageDef CashListDef(ListPageDef def);

struct CashListType {
    const ListPageDef& page;
    // Opens the editor of the current row.
    void (*openRow)(CRZMainClientSubDlg& page);
};

class CCashListPage : public CRZMainClientSubDlg
{
  public:
    CCashListPage(CWnd* pParentWnd, const CashListType& type);

    void OnListActivate(int code, int listId) override;
    int OnCommandId(int code, int id) override;

  private:
    const CashListType& m_type;
};
