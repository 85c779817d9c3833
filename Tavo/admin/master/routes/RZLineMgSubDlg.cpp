#include "Tavo/admin/master/routes/RZLineMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/admin/master/routes/LineToolbar.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <iterator>

namespace
{

constexpr const char* const kLineStates[] = {"", "全部", "0", "有效", "1", "停用", nullptr};

const MasterBarField kLineBar[] = {
    {.name = "number", .caption = "编号:"},
    {.name = "name", .caption = "名称:", .wide = true},
    {.name = "is_deactive", .caption = "状态:", .kind = "combo", .options = kLineStates, .halfCaption = true},
};

} // namespace

CRZLineMgSubDlg::CRZLineMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_LINE";
    m_mainListName = kList;
    m_stateField = "is_deactive";
    m_apiPaths[kPathMainQuery] = "/api/queryRZLine";
    m_apiPaths[kPathImport] = "/api/insertRZLine";
    m_apiPaths[kPathEnable] = "/api/activeRZLine";
    m_apiPaths[kPathDeactivate] = "/api/deactiveRZLine";
    m_apiPaths[kPathDelete] = "/api/deleteRZLine";
    m_deleteInvalidOnly = false;
    m_importKind = "line";
    m_importUITable = "ui_dest_region";
}

BOOL CRZLineMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CControlItem* list = FindItem(kList))
        item_windows::Enable(*list, FALSE);
    (void)DialogEnvironment().SubscribeDataEvent("rz_line", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZLineMgSubDlg::OnLayout()
{
    std::size_t count = 0;
    const MasterListButton* buttons = RouteToolButtons(count);
    MasterListShape shape{kList, kUITable, "线路记录:", kLineBar, std::size(kLineBar), buttons, count};
    shape.minCaption = 80;
    (void)LayoutMasterList(*this, shape);
    CRZMainClientSubDlg::OnLayout();
}

void CRZLineMgSubDlg::UpdateButtons()
{
    UpdateLineButtons(*this, true);
}

void CRZLineMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenRouteLineDlg(1);
}

void CRZLineMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenRouteLineDlg(3);
}

int CRZLineMgSubDlg::OnCommandId(int code, int id)
{
    if (id == 1515) {
        if (const CRZTable* row = GetCurrentRecord(FindItem(kList)))
            OpenLineRegions(*this, row->GetValue("id"));
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}

void CRZLineMgSubDlg::DeleteRecord(int /*code*/, int /*id*/)
{
    DeleteStoppedLines(*this);
}
