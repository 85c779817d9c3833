#include "Tavo/admin/master/basicdata/RZSuperDataMgSubDlg.h"

#include "Tavo/admin/master/MasterListLayout.h"
#include "Tavo/admin/master/basicdata/RZSuperDataDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"

#include <iterator>

namespace
{

constexpr const char* const kSuperDataStates[] = {"", "全部", "0", "启用", "1", "停用", nullptr};

const MasterBarField kSuperDataBar[] = {
    {.name = "sdt_descr", .caption = nullptr},
    {.name = "is_deactive", .caption = "状态:", .kind = "combo", .options = kSuperDataStates},
};

const MasterListButton kSuperDataButtons[] = {
    {.id = 1938, .caption = "修改", .right = "super_data_update", .padded = true},
    {.id = 1671, .caption = "启用", .right = "super_data_active"},
    {.id = 1670, .caption = "停用", .right = "super_data_deactive"},
};

} // namespace

CRZSuperDataMgSubDlg::CRZSuperDataMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "SUPER_DATA";
    m_mainListName = kList;
    m_stateField = "is_deactive";
    m_apiPaths[kPathMainQuery] = "/api/querySuperData";
    m_apiPaths[kPathUpdate] = "/api/updateSuperData";
    m_apiPaths[kPathEnableUsed] = "/api/activeSuperData";
    m_apiPaths[kPathDisable] = "/api/deactiveSuperData";
    m_profileSection = "/pub/super_data_mg";
}

BOOL CRZSuperDataMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    // No data event: a saved description shows after the next query.
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
    UpdateButtons();
    return TRUE;
}

void CRZSuperDataMgSubDlg::OnLayout()
{
    // Export only: the page has no import layout or path.
    MasterListShape shape{kList,         kUITable,          "基础数据信息:", kSuperDataBar, std::size(kSuperDataBar),
                          kSuperDataButtons, std::size(kSuperDataButtons)};
    shape.minCaption = 80;
    shape.excelKind = 1;
    (void)LayoutMasterList(*this, shape);
    CRZMainClientSubDlg::OnLayout();
}

void CRZSuperDataMgSubDlg::UpdateButtons()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const CString state = row != nullptr ? row->GetValue("is_deactive") : CString();
    EnableItemById(kCmdEnable, row != nullptr && state == "1" ? TRUE : FALSE);
    EnableItemById(kCmdDisable, row != nullptr && state == "0" ? TRUE : FALSE);
}

void CRZSuperDataMgSubDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    OpenSuperDataDlg(3);
}

void CRZSuperDataMgSubDlg::OnModify(int /*code*/, int /*id*/)
{
    if (GetCurrentRecord(FindItem(kList)) != nullptr)
        OpenSuperDataDlg(2);
}

void CRZSuperDataMgSubDlg::OpenSuperDataDlg(int mode)
{
    CRZSuperDataDlg editor(this);
    const CSize size = FitSizeToScreen(780, 600);
    editor.SetDialogSize(size.cx, size.cy);
    if (mode == 1) {
        editor.m_editNew = 1;
    } else if (const CRZTable* row = GetCurrentRecord(FindItem(kList))) {
        editor.SetRecordId(row->GetValue("id"));
        if (mode == 2)
            editor.m_editModify = 1;
    }
    (void)editor.DoModal();
    if (editor.GetSafeHwnd())
        editor.DestroyWindow();
}
