// The rows-and-fees editors' shared parts: finding the form and grid, walking every row, the
// grid's colours, and the department's fee share types.

#include "Tavo/tms/dispatch/RZTMSRowsFeeEditorDlg.h"

#include "Tavo/controls/grid/GridModel.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/tms/dispatch/TransportFeeShare.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/ParamItem.h"

CRZTMSRowsFeeEditorDlg::CRZTMSRowsFeeEditorDlg(CWnd* pParentWnd, const char* headerTable, const char* rowsList)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_headerTable(headerTable), m_rowsList(rowsList)
{
}

CRZTMSRowsFeeEditorDlg::~CRZTMSRowsFeeEditorDlg()
{
    // The grid's rows point at the row records; they go first.
    if (CMyListCtrl* grid = RowsGrid())
        grid->DeleteAllItems();
}

void CRZTMSRowsFeeEditorDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    OnListRowChanged(listId, lParam);
}

CControlItem* CRZTMSRowsFeeEditorDlg::RowsList() const
{
    return FindItemIn("", m_rowsList);
}

CMyListCtrl* CRZTMSRowsFeeEditorDlg::RowsGrid() const
{
    return ListGridOf(RowsList());
}

CControlItem* CRZTMSRowsFeeEditorDlg::FormField(const char* name) const
{
    CControlItem* item = FindItemIn(m_headerTable, name);
    return item != nullptr && item->type != "list" ? item : nullptr;
}

std::vector<int> CRZTMSRowsFeeEditorDlg::AllGridRows() const
{
    std::vector<int> rows;
    CMyListCtrl* grid = RowsGrid();
    if (grid == nullptr)
        return rows;
    rows.reserve(grid->Model().Chain().size());
    for (const RowInfo* row : grid->Model().Chain()) {
        if (row != nullptr && row->m_parent == nullptr)
            rows.push_back(row->m_id);
    }
    return rows;
}

CString CRZTMSRowsFeeEditorDlg::ShareTypeOf(const char* fee) const
{
    const CAPPParamItem* rows = FindHolderRows(kShareHolder);
    if (rows == nullptr || fee == nullptr)
        return {};
    for (const auto& row : rows->children) {
        if (row->GetChildValue("fee_type") == fee)
            return row->GetChildValue("share_type").c_str();
    }
    return {};
}

void CRZTMSRowsFeeEditorDlg::StyleRowsGrid()
{
    CMyListCtrl* grid = RowsGrid();
    const CControlItem* form = FindItem(m_headerTable);
    if (grid == nullptr || form == nullptr)
        return;
    grid->SetColumnTotal(0, "合计");
    grid->SetBkColor(static_cast<COLORREF>(form->bk_color));
    grid->SetTotalBkColor(RGB(141, 175, 185));
    grid->SetSelTextColor(RGB(255, 255, 255));
    grid->SetSelTextColorNoFocus(RGB(0, 0, 0));
    grid->SetSelBkColorNoFocus(RGB(206, 206, 206));
    grid->SetHeaderTextColor(RGB(51, 51, 51));
}

void CRZTMSRowsFeeEditorDlg::QueryFeeShareTypes()
{
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("table_name", m_headerTable);
    (void)SendQuery("/api/queryFeeShareType", kShareHolder, &params, 0, 50, kFlagQuiet);
}

void CRZTMSRowsFeeEditorDlg::ApplyFeeShareTypes()
{
    const CAPPParamItem* rows = FindHolderRows(kShareHolder);
    if (rows == nullptr || !Editable())
        return;
    for (const auto& row : rows->children) {
        CControlItem* field = FormField(row->GetChildValue("fee_type").c_str());
        if (field == nullptr)
            continue;
        item_windows::Enable(*field, IsAutomaticShareType(row->GetChildValue("share_type").c_str()) ? TRUE : FALSE);
    }
}
