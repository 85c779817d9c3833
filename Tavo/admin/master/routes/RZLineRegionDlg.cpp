#include "Tavo/admin/master/routes/RZLineRegionDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/admin/master/routes/RZRegionDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr const char* kRegionColumns[] = {"type", "province", "city", "county", "dest_warehouse", "address"};

} // namespace

CRZLineRegionDlg::CRZLineRegionDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "配送区域信息", kTable, kList, "/api/queryRZLine", "/api/deleteDestRegion");
    m_deleteInvalidOnly = false;
    m_buttonMargin[3] = 10;
}

BOOL CRZLineRegionDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    (void)DialogEnvironment().SubscribeDataEvent("rz_dest_region", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZLineRegionDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1024, 700);
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const UITableDef* table = theTableContainer.FindUITable("ui_rz_line");
    CControlItem* form = AddRecordEditorForm(*this, kTable, "container");
    int x = margin;
    for (const char* name : {"number", "name"}) {
        auto* item = new CControlItem;
        item->name = name;
        x = ApplyColumnDef(item, table, "edit", x, top, 70, 120, 32, true);
        // Shown only: the route is edited in its own editor.
        item->fmt |= kFmtReadOnly;
        if (!form->AddChild(item))
            delete item;
    }
    StyleFormItems(form);

    const int listTop = top + 64;
    // Ticks, and the six region columns of BuildListColumns in place of the whole layout.
    CControlItem* list = NewRecordList(kList, "收款记录:", "RZ_DEST_REGION", "ui_dest_region",
                                       kFmtOwnColumns | kFmtListCheckBoxes);
    list->name_rc.SetRect(margin, listTop - 24, margin + 300, listTop);
    list->value_rc.SetRect(margin, listTop, width - margin,
                           height - m_captionHeight - m_buttonMargin[3] - 10);
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, true);
    AlignListColumns(list);
    (void)AddButtonItem("small_button", "添加", kCmdAdd, margin + 150, listTop - 24, 70, 22);
    (void)AddButtonItem("small_button", "删除", kCmdDelete, margin + 228, listTop - 24, 70, 22);
}

void CRZLineRegionDlg::BuildListColumns(CControlItem* list)
{
    if (list == nullptr || list->name != kList)
        return;
    const UITableDef* table = theTableContainer.FindUITable("ui_dest_region");
    for (const char* column : kRegionColumns)
        (void)AddTableItem(list, table, column);
}

void CRZLineRegionDlg::QueryRegions()
{
    const CString line = m_record.GetValue("id");
    if (!IsSavedRecordId(line.str()))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("line_id", line.str());
    if (CMyListCtrl* grid = GetMainListControl())
        grid->DeleteAllItems();
    if (CRZTableContainer* rows = FindTableContainer(kList))
        rows->Clear();
    (void)SendQuery("/api/queryDestRegion", kList, &params, 0, GetPageSize(), kFlagQuiet);
}

void CRZLineRegionDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && std::string(tag) != kList && m_tableName == tag)
        QueryRegions();
}

void CRZLineRegionDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    CMyListCtrl* grid = GetMainListControl();
    const bool any = grid != nullptr && (grid->GetCheckedCount() > 0 || grid->GetSelectedItem() != 0);
    EnableItemById(kCmdDelete, any ? TRUE : FALSE);
    EnableItemById(kCmdAdd, IsSavedRecordId(m_record.GetValue("id").str()) ? TRUE : FALSE);
}

int CRZLineRegionDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdd) {
        AddRegion();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZLineRegionDlg::AddRegion()
{
    const CString line = m_record.GetValue("id");
    if (!IsSavedRecordId(line.str()))
        return;
    CRZRegionDlg region(this);
    region.m_record.SetValue("line_id", line);
    region.SetDialogSize(400, 400);
    region.m_editNew = 1;
    (void)region.DoModal();
    if (region.GetSafeHwnd())
        region.DestroyWindow();
    // The region's event re-reads the route, not the regions: they are asked for again.
    QueryRegions();
}
