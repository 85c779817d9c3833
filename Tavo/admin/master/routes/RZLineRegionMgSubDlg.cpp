#include "Tavo/admin/master/routes/RZLineRegionMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/admin/master/routes/LineToolbar.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <iterator>

namespace
{

constexpr const char* const kRegionLineStates[] = {"", "全部", "0", "有效", "1", "停用", nullptr};

const MasterBarField kRegionBar[] = {
    {.name = "number", .caption = "编号:"},
    {.name = "name", .caption = "名称:", .wide = true},
    {.name = "is_deactive", .caption = "状态:", .kind = "combo", .options = kRegionLineStates, .halfCaption = true},
};

} // namespace

CRZLineRegionMgSubDlg::CRZLineRegionMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_DEST_REGION";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryDestRegion";
    m_apiPaths[kPathDelete] = "/api/deleteDestRegion";
    m_deleteInvalidOnly = false;
    m_queryType = "line";
}

BOOL CRZLineRegionMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CControlItem* list = FindItem(kList))
        item_windows::Enable(*list, FALSE);
    UpdateButtons();
    return TRUE;
}

void CRZLineRegionMgSubDlg::OnLayout()
{
    std::size_t count = 0;
    const MasterListButton* buttons = RegionToolButtons(count);
    MasterListShape shape{kList, kUITable, "线路区域记录:", kRegionBar, std::size(kRegionBar), buttons, count};
    shape.minCaption = 80;
    // Export only: the page has no import layout or path.
    shape.excelKind = 1;
    (void)LayoutMasterList(*this, shape);
    CRZMainClientSubDlg::OnLayout();
}

void CRZLineRegionMgSubDlg::UpdateButtons()
{
    UpdateLineButtons(*this, false);
}

CString CRZLineRegionMgSubDlg::CurrentLineId()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    return row != nullptr ? row->GetValue("line_id") : CString();
}

void CRZLineRegionMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CString line = CurrentLineId();
    if (!IsSavedRecordId(line.str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(420, 400);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("id", line);
    (void)OpenDialogModal("CRZLineDlg", args);
}

int CRZLineRegionMgSubDlg::OnCommandId(int code, int id)
{
    if (id == 1515) {
        OpenLineRegions(*this, CurrentLineId());
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}
