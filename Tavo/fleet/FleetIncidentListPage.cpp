/*
 * Runs a list page for fleet incidents whose differences come from one FleetIncidentListRow: its
 * page definition, editor, right to add, completion commands and colours. Layout, commands and
 * painting reach this class first and go to the base where the row asks for nothing special.
 * Adding a record and activating a row both end in OpenIncidentDlg, while the two completion
 * commands gather the acting rows' ids into one save.
 */
#include "Tavo/fleet/FleetIncidentListPage.h"
#include "Tavo/fleet/FleetRowEditor.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// 完成 takes a verified record not yet done, 取消完成 a done one; never an invalid one.
bool TakesForCompletion(const CRZTable& row, bool done)
{
    if (row.GetValue("is_invalid") == "1")
        return false;
    if (done)
        return row.GetValue("is_verified") == "1" && row.GetValue("is_done") != "1";
    // Taking back does not ask for is_verified: a done record is taken whether or not it is
    // verified.
    return row.GetValue("is_done") == "1";
}

} // namespace

// Only a reference to the row is kept, so the row must outlive the dialog.
CRZFleetIncidentMgSubDlg::CRZFleetIncidentMgSubDlg(CWnd* pParentWnd, const FleetIncidentListRow& row)
    : CRZMainClientSubDlg(pParentWnd, row.page), m_row(row)
{
}

void CRZFleetIncidentMgSubDlg::OnLayout()
{
    CRZMainClientSubDlg::OnLayout();
    if (m_row.gridLine != 0)
        if (CControlItem* list = FindItem(m_mainListName))
            list->grid_color = m_row.gridLine;
}

int CRZFleetIncidentMgSubDlg::OnCommandId(int code, int id)
{
    // For a kind without completion both ids fall through to the base.
    if (m_row.completion && (id == kCmdDone || id == kCmdUndone)) {
        PostCompletion(id == kCmdDone);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

// Sends one request holding an item with an id for each row taken. With row 7 verified but not
// done and row 8 already done, 完成 sends only 7 and 取消完成 only 8.
void CRZFleetIncidentMgSubDlg::PostCompletion(bool done)
{
    const int pathIndex = done ? kPathDone : kPathUndone;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    (void)ForEachActingRow(*this, FindItem(m_mainListName), [&](const CRZTable& row, bool) {
        const CString rowId = row.GetValue("id");
        if (TakesForCompletion(row, done) && IsPositiveIntString(rowId.str()))
            items->AddObject("item")->AddChild("id", rowId.str());
    });
    // When no row qualifies, nothing is posted.
    if (!items->children.empty())
        (void)PostSave(m_apiPaths[pathIndex], m_mainListName, &params, 0);
}

void CRZFleetIncidentMgSubDlg::PaintRowState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (m_row.rowColors == nullptr) {
        CRZMainClientSubDlg::PaintRowState(grid, rowId, record);
        return;
    }
    if (grid == nullptr || record == nullptr)
        return;
    // The session is asked first, so the colouring setting is read only when there is one; without
    // a session the rows are coloured.
    if (DialogEnvironment().HasSession() && DialogEnvironment().IsRowColoringOff())
        return;
    m_painter.Paint(*grid, rowId, m_row.rowColors(*record));
}

void CRZFleetIncidentMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenIncidentDlg(3);
}

void CRZFleetIncidentMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    // F5 without the 新建 button is refused like the missing button.
    if (!HasPermission(m_row.insertRight))
        return;
    OpenIncidentDlg(1);
}

void CRZFleetIncidentMgSubDlg::OpenIncidentDlg(int mode)
{
    // The editor's save announces the page's event, which refreshes the list here.
    OpenFleetRowEditor(*this, m_mainListName, m_row.editorClass, mode == 1,
                       FitSizeToScreen(m_row.editorWidth, 500));
}
