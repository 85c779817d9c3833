#pragma once
// CRZWriteOffListPage: the shape every write-off list page shares, read from the page's row of
// the page table: its configuration, what it asks for and hears when it opens, and its form
// for the list-page base (WriteOffListForm), which lays out the query bar, the list under it and
// the row of tool buttons by right, and gives the default columns. The page classes derive
// from it.

#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"

#include "Tavo/framework/lists/ListPageDef.h"

#include <span>
#include <vector>

class CMenu;
class CRZTable;
struct WriteOffPageDef;

class CRZWriteOffListPage : public CRZFinanceVerificationSubDlg
{
  public:
    CRZWriteOffListPage(CWnd* pParentWnd, const WriteOffPageDef& def);

    // The form as the page's variant shows it, once the opener has set the page up.
    void OnLayout() override;
    // A tool's command is refused where its button is hidden, and an item of the write-off menus
    // where no menu the user may open offers it enabled: they come from a key or a post as well
    // as from the button or the menu.
    int OnCommandId(int code, int id) override;
    // The row menu as MakeRowMenu makes it, at the point.
    void BuildVerifyMenu(CPoint point) override;

    [[nodiscard]] const WriteOffPageDef& Def() const { return m_def; }

  protected:
    // The export button of the list's caption row; a page may go without it.
    virtual bool WantsExportButton() const { return true; }
    // Whether the page's variant shows the bar item and the tool button of its row.
    virtual bool WantsBarItem(const QueryFieldDef& /*field*/) const { return true; }
    virtual bool WantsTool(const ToolButtonDef& /*tool*/) const { return true; }
    // The def's tool row as the page's variant shows it: a tool the variant does not want shows
    // to no one.
    [[nodiscard]] std::vector<ToolButtonDef> ToolRow() const;
    // The command is a tool's of the row whose button the page does not show.
    [[nodiscard]] bool HidesCommand(int id) const;
    // The command is hidden, or an item of the write-off menus that neither the row menu of the
    // current row (where the user may open it) nor the batch menu under a shown 批量核销 offers
    // enabled.
    [[nodiscard]] bool RefusesCommand(int id);
    // The id is an item of the page's batch menu.
    [[nodiscard]] virtual bool IsBatchMenuItem(int id);
    // The row menu of the current row as the page shows it; false without a row.
    virtual bool MakeRowMenu(CMenu& menu);
    // The caption the list gets when it is made.
    virtual CString ListCaption() const;
    // The list's columns, in this order, instead of the row's.
    void UseColumns(std::span<const char* const> columns) { m_form.columns = columns; }
    // The row menu of the current row, in which 整单结清 acts only for a holder of the page's
    // close right on an open document, and 取消整单结清 for a holder of its reopen right on a
    // closed one; false without a row.
    bool MakeVerifyMenuByOwnCloseRights(CMenu& menu);

  private:
    // The tool of the id is in the page's row and shown.
    [[nodiscard]] bool ShowsToolOf(int id) const;
    // The row menu of the current row holds the item, enabled, and the user may open the menu:
    // by the right mouse button or from a shown 核销.
    [[nodiscard]] bool RowMenuOffers(int id);

    const WriteOffPageDef& m_def;
    // The list-page base's form of the row, its list, caption, bar and tools those of the variant.
    ListPageDef m_form;
    const char* m_events[2];
    CString m_listCaption;
    std::vector<QueryFieldDef> m_barFields;
    std::vector<ToolButtonDef> m_toolRow;
};
