#include "Tavo/wms/choosers/WarehouseSelectWarehouseDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

// Filter row under the headings, the page's own columns.
constexpr UINT kWarehouseListFlags = kFmtListFilterRow | kFmtOwnColumns;

} // namespace

CWarehouseSelectWarehouseDlg::CWarehouseSelectWarehouseDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "仓库选择";
    m_apiPaths[kPathMainQuery] = "/api/queryWarehouse";
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CWarehouseSelectWarehouseDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CWarehouseSelectWarehouseDlg>(args.owner);
    dialog->SetDialogSize(args.width > 0 ? args.width : 500, args.height > 0 ? args.height : 500);
    return dialog;
}

BOOL CWarehouseSelectWarehouseDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    m_buttonMargin[3] = 50;
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    auto* list = NewListItem(kList, "WAREHOUSE", CString(), "仓库列表:");
    list->fmt |= kWarehouseListFlags;
    list->name_rc.SetRect(left, top + 4, left + 120, top + 24);
    list->value_rc.SetRect(left, top + 24, m_requestedWidth - left, m_requestedHeight - 30 - 50);
    const int w = (m_requestedWidth - 2 * left - 20) / 3;
    if (CControlItem* name = list->AddItem("name", "名称", "", "string", nullptr, 32))
        name->name_rc = CRect(0, 0, 2 * w, 0);
    if (CControlItem* type = list->AddItem("type", "类型", "", "string", nullptr, 16)) {
        type->name_rc = CRect(0, 0, w, 0);
        SetConstantLookup(type, "warehouse_type", kFmtCoded);
    }
    AddItem(list);
    m_mainListName = kList;
    AddOkCancelButtons(true);
    CRZBaseDlg::OnInitDialog();
    if (list->window == nullptr)
        CreateItem(list);
    AlignListColumns(list);
    (void)GetOrAddTableContainer(*list);
    CAPPParamItem params;
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, 50, 1);
    UpdateButtons();
    return TRUE;
}

void CWarehouseSelectWarehouseDlg::UpdateButtons()
{
    EnableItemById(kCmdOk, GetMainListControl() != nullptr ? TRUE : FALSE);
    EnableItemById(kCmdCancel, TRUE);
}

void CWarehouseSelectWarehouseDlg::OnListActivate(int /*code*/, int id)
{
    const CControlItem* list = FindItem(kList);
    if (list == nullptr || list->id != id)
        return;
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    if (row == nullptr) {
        m_warehouseId.Empty();
        m_warehouseName.Empty();
        return;
    }
    m_warehouseId = row->GetValue("id");
    m_warehouseName = row->GetValue("name");
    EndDialog(IDOK);
}

int CWarehouseSelectWarehouseDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk) {
        if (const CRZTable* row = GetCurrentRecord(FindItem(kList))) {
            m_warehouseId = row->GetValue("id");
            m_warehouseName = row->GetValue("name");
        }
    }
    return CRZBaseDlg::OnCommandId(code, id);
}
