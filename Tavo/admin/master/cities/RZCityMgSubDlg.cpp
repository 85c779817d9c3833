#include "Tavo/admin/master/cities/RZCityMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/admin/master/cities/RZCityDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <iterator>

namespace
{

const MasterBarField kCityBar[] = {
    {.name = "name", .caption = "名称:", .wide = true},
};

const MasterListButton kCityButtons[] = {
    {.id = 1900, .caption = "新建", .right = "city_new"},
    {.id = 1903, .caption = "删除", .right = "city_delete"},
};

} // namespace

CRZCityMgSubDlg::CRZCityMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_CITY";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/v1/city/query";
    m_apiPaths[kPathInsert] = "/api/v1/city/insert";
    m_apiPaths[kPathDelete] = "/api/v1/city/delete";
    m_profileSection = "/pub/city_mg";
    // Any city may go, invalidated or not.
    m_deleteInvalidOnly = false;
}

BOOL CRZCityMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_city", GetDialogId());
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZCityMgSubDlg::OnLayout()
{
    MasterListShape shape{kList, kUITable, "城市列表：", kCityBar, std::size(kCityBar), nullptr, 0};
    shape.excelKind = 1;
    if (CControlItem* list = LayoutMasterList(*this, shape))
        AddCityButtons(list->name_rc.right + 10, list->name_rc.top + 3);
    CRZMainClientSubDlg::OnLayout();
}

void CRZCityMgSubDlg::AddCityButtons(int x, int y)
{
    (void)PlaceMasterButtons(*this, x, y, kCityButtons, std::size(kCityButtons));
}

void CRZCityMgSubDlg::UpdateButtons()
{
    const BOOL hasGrid = GetMainListControl() != nullptr ? TRUE : FALSE;
    EnableItemById(kCmdModify, hasGrid);
    EnableItemById(kCmdDelete, hasGrid);
}

int CRZCityMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdCopyNew:
        // No copy-as-new for cities.
        return 1;
    case kCmdNew:
        OpenCityDlg(1);
        return 1;
    case kCmdModify:
        OpenCityDlg(2);
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZCityMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* sender = FindItemById(listId);
    if (sender == nullptr || sender->window == nullptr || GetMainListControl() == nullptr)
        return;
    OpenCityDlg(3);
}

void CRZCityMgSubDlg::OpenCityDlg(int mode)
{
    CControlItem* list = FindItem(kList);
    if (list == nullptr || list->window == nullptr)
        return;
    CRZCityDlg editor(this);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else {
        const CRZTable* row = GetCurrentRecord(list);
        if (row == nullptr)
            return;
        if (mode == 2)
            editor.m_editModify = 1;
        editor.SetRecordId(row->GetValue("id"));
    }
    // A small fixed size, whatever the font setting.
    editor.SetDialogSize(kEditorWidth, kEditorHeight);
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}
