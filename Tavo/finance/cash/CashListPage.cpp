/*
 * Gives a list def the look the cash lists share and handles two events of the page: activating a
 * row of the main list calls the type's openRow, and the new command opens a hand-over sheet.
 */
#include "Tavo/finance/cash/CashListPage.h"

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

ListPageDef CashListDef(ListPageDef def)
{
    def.caption = "费用表:";
    def.excel.kind = 1;
    def.bar.captionWidth = 80;
    def.flatGrid = false;
    def.paletteGridLines = false;
    def.band = &kReceiptBandForm;
    def.listFlags = kFmtListFilterRow;
    def.uneditableGrid = true;
    return def;
}

// The type is kept by reference, so it must outlive the page.
CCashListPage::CCashListPage(CWnd* pParentWnd, const CashListType& type)
    : CRZMainClientSubDlg(pParentWnd, type.page), m_type(type)
{
}

void CCashListPage::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->name == m_mainListName && list->window != nullptr)
        m_type.openRow(*this);
}

int CCashListPage::OnCommandId(int code, int id)
{
    if (id != kCmdNew)
        return CRZMainClientSubDlg::OnCommandId(code, id);
    // Without the permission the command still counts as handled and never reaches the base class.
    if (HasPermission("rz_handover_insert"))
        OpenHandoverDlg(1);
    return 1;
}
