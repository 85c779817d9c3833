// The statement line's documents: the grid with its caption and header buttons, the query of the
// line's period, and the editor opened for an activated row.

#include "Tavo/tms/drilldown/DrillDownListDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr int kDrillDownCaptionHeight = 20;

} // namespace

// The query path set here is the ordinary one; OnInitDialog may swap it for the unpaid one.
CDrillDownListDlg::CDrillDownListDlg(CWnd* pParentWnd, const Setup& setup)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_setup(setup)
{
    m_captionText = setup.caption;
    m_tableName = setup.table;
    m_mainListName = setup.list;
    m_apiPaths[kPathMainQuery] = setup.queryPath;
}

// Has to run before the window is created, because OnInitDialog reads the mode, the dates and the
// requested size.
void CDrillDownListDlg::TakeOpenerArgs(const DialogOpenArgs& args)
{
    ApplyDialogOpenArgs(*this, args);
    m_startDate = args.GetField("rz_start_date");
    m_stopDate = args.GetField("rz_stop_date");
    m_unpaidFeesOnly = args.mode == kUnpaidFeesOnly;
}

BOOL CDrillDownListDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    // The path is swapped after the base class has initialised and before the first query, which
    // reads it from the same slot.
    if (m_unpaidFeesOnly)
        m_apiPaths[kPathMainQuery] = m_setup.unpaidPath;
    QueryDocuments();
    return TRUE;
}

void CDrillDownListDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    // Without a right margin of its own the list uses the left one on both sides, and without a
    // bottom margin it uses 0. At a height of 700 the grid then ends at 660, because 40 is kept
    // free below it.
    const int right = m_setup.ownRightMargin ? m_buttonMargin[2] : left;
    const int bottom = m_setup.ownBottomMargin ? m_buttonMargin[3] : 0;
    CControlItem* list = NewListItem(m_setup.list, m_setup.table, m_setup.layout, "运单列表:");
    // The list's own columns, not every column of its layout.
    list->fmt |= kFmtOwnColumns;
    list->name_rc.SetRect(left, top, left + 100, top + kDrillDownCaptionHeight);
    list->value_rc.SetRect(left, top + kDrillDownCaptionHeight, width - right - 4, height - bottom - 40);
    AddPickerList(*this, list);
    m_mainListName = m_setup.list;
    AddLayoutButtons(list, true);
    AlignListColumns(list);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportPage, kCmdExportWorkbook, kCmdImportWorkbook,
                    true);
}

// The columns appear in the order the setup names them, with the list's UI table passed along to
// describe each one.
void CDrillDownListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    for (const char* column : m_setup.columns)
        (void)AddTableItem(list, layout, column);
}

void CDrillDownListDlg::QueryDocuments()
{
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // A period that is not two dates near today is left out; the service then lists the party's
    // documents of any day.
    if (ValidateDateString(m_startDate.str()) == 0 && ValidateDateString(m_stopDate.str()) == 0) {
        params.AddChild("rz_start_date", m_startDate.str());
        params.AddChild("rz_stop_date", m_stopDate.str());
    }
    // The derived page adds whose documents are wanted, and this must happen before the query is
    // sent.
    AddPartyParams(params);
    SendQuery(m_apiPaths[kPathMainQuery], m_setup.list, &params, 0, GetPageSize(), 1);
}

void CDrillDownListDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_setup.list));
    if (row == nullptr)
        return;
    const CString id = row->GetValue("id");
    // A row whose id is empty or 0 has no record to open, so activating it does nothing. For any
    // other row m_editor replaces the editor opened for an earlier one, after asking about unsaved
    // input.
    if (!IsPositiveIntString(id.str()))
        return;
    (void)m_editor.Open(*this, m_setup.editorClass, EditorWidth(), m_setup.editorHeight, id);
}
