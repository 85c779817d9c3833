/*
 * Offers the enabled tariffs in a checkable list and, on OK, fills m_result with copies that do
 * not depend on the grid. The list is built first, then the base dialog is set up, then the query
 * runs with AddQueryType's condition; ValidateForm gathers the choice.
 */
#include "Tavo/tms/fees/SelectTMSRateDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

// The new record passes to result, which owns it; the grid's record is left as it was.
void AppendTariffCopy(CRZTableContainer& result, const CRZTable& record)
{
    auto* copy = new CRZTable;
    copy->MergeFrom(record);
    result.AddTable(copy);
}

} // namespace

CSelectTMSRateDlg::CSelectTMSRateDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
    SetUpListDialog(*this, "选择费率", "TMS_RATE", kList, "/api/queryTMSRate");
    m_buttonMargin[3] = 50;
}

BOOL CSelectTMSRateDlg::OnInitDialog()
{
    BuildUI();
    CRZBaseDlg::OnInitDialog();
    OnQuery(0, 0);
    return TRUE;
}

void CSelectTMSRateDlg::AddQueryType(CAPPParamItem* params)
{
    if (params != nullptr)
        params->SetChildValue("is_disabled", "0");
}

// A second call finds the list and adds nothing.
void CSelectTMSRateDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    if (FindItem(kList) != nullptr)
        return;
    const int m = m_buttonMargin[0];
    CControlItem* list =
        MakePickerList(kList, "费率信息列表:", "ui_table_tms_rate", m_tableName,
                       kFmtListFilterRow | kFmtColumnList | kFmtFramed | kFmtListCheckBoxes | kFmtNumeric, 0);
    list->name_rc.SetRect(m, 22, m + 500, 42);
    // With margins of 10, a bottom margin of 50, a caption of 30 and a size of 800 x 600, the list
    // spans 10 to 786 across and 42 to 510 down.
    list->value_rc.SetRect(m, 42, m_requestedWidth - m - 4,
                           m_requestedHeight - m_buttonMargin[3] - m_buttonMargin[2] - m_captionHeight);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    AddOkCancelButtons(true);
}

BOOL CSelectTMSRateDlg::ValidateForm()
{
    // Cleared first, so that a repeated OK does not add the same tariffs twice.
    m_result.Clear();
    CMyListCtrl* grid = ListGridOf(FindItem(kList));
    if (grid == nullptr)
        return TRUE;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        const CRZTable* record = grid->GetItemData(rowId);
        if (record != nullptr && grid->GetCheck(rowId, 0) != 0)
            AppendTariffCopy(m_result, *record);
    }
    // With no current row either, the result stays empty and OK still succeeds; the opener has to
    // expect that.
    if (m_result.Records().empty()) {
        if (const CRZTable* current = GetCurrentRecord(FindItem(kList)))
            AppendTariffCopy(m_result, *current);
    }
    return TRUE;
}
