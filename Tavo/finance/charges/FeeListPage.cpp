/*
 * Gives the fee lists their common behaviour and takes what differs from the FeeListType a page
 * passes in: its def, its editor, its button rule and its test for rows that may be invalidated.
 * That type is kept by reference and must outlive the page.
 */
#include "Tavo/finance/charges/FeeListPage.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ActingRowsPost.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTable.h"

// Works on its own copy; the settings below overwrite whatever the caller's def held for them.
ListPageDef FeeListDef(ListPageDef def)
{
    def.excel.kind = 1;
    def.bar.captionWidth = 80;
    def.combos.branch = true;
    def.bar.branchCaptionLess = 20;
    def.flatGrid = false;
    def.paletteGridLines = false;
    def.band = &kChargeBandForm;
    def.listFlags = kFmtFramed;
    return def;
}

CFeeListPage::CFeeListPage(CWnd* pParentWnd, const FeeListType& type)
    : CRZMainClientSubDlg(pParentWnd, type.page), m_type(type)
{
}

void CFeeListPage::OnNew(int /*code*/, int /*id*/)
{
    // F5 without the 新建 button is refused like the missing button.
    if (m_type.insertRight != nullptr && HasPermission(m_type.insertRight))
        m_type.openEditor(*this, 1);
}

void CFeeListPage::OnListActivate(int /*code*/, int /*listId*/)
{
    m_type.openEditor(*this, 3);
}

void CFeeListPage::UpdateButtons()
{
    m_type.enableByRows(*this, FindItem(m_mainListName));
    CRZMainClientSubDlg::UpdateButtons();
}

void CFeeListPage::InvalidateActing()
{
    (void)AskAndPostActingRows(*this, m_apiPaths[kPathInvalidate], m_mainListName,
                               "您确认要【作废】所选的%d条记录吗？",
                               [this](const CRZTable& row, bool) { return m_type.invalidatable(row); });
}

void CFeeListPage::InvalidateCurrentRow()
{
    const CRZTable* current = GetCurrentRecord(FindItem(m_mainListName));
    // The test that filters the acting rows is applied here by hand, as this path takes the
    // current row whatever is ticked.
    if (current != nullptr && m_type.invalidatable(*current))
        InvalidateCurrent(0, kCmdInvalidateEntry);
}
