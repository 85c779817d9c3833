/*
 * Lists the accounts of one warehouse and lets a user with the right add or remove them.
 * OnInitDialog builds the buttons and the list, subscribes to data events for the relation table,
 * and then asks for the rows. The warehouse comes from warehouse_id in m_record, which both
 * QueryUsers and AddUsers read anew and which must be a saved id. Adding is handled here through
 * the picker, while deleting is left to the base dialog, which has its path from the constructor.
 */
#include "Tavo/wms/warehouses/RZWMSWarehouseUserMgDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/pickers/SelectUsernameDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kUsersButtonTop = 30;
constexpr int kUsersButtonWidth = 70;
constexpr int kUsersButtonHeight = 24;

} // namespace

// The list name and API paths set here are what QueryUsers reads later, so they must be in place
// before the dialog is initialised.
CRZWMSWarehouseUserMgDlg::CRZWMSWarehouseUserMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "仓库人员管理";
    m_mainListName = kList;
    m_apiPaths[kPathMainQuery] = "/api/queryWarehouseUser";
    m_apiPaths[kPathDelete] = "/api/deleteWarehouseUser";
    // Any assigned account may be removed: the rows have no invalid state.
    m_deleteInvalidOnly = false;
    m_pageSize = 40;
    m_buttonMargin[3] = 20;
}

std::unique_ptr<CMyDialog> CRZWMSWarehouseUserMgDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CRZWMSWarehouseUserMgDlg>(args);
    // Width and height fall back separately: an opener that gives 1000 and 0 gets 1000 x 600.
    dialog->SetDialogSize(args.width > 0 ? args.width : 800, args.height > 0 ? args.height : 600);
    return dialog;
}

BOOL CRZWMSWarehouseUserMgDlg::OnInitDialog()
{
    // The items have to exist before the base initialises the dialog, and the query comes last
    // because its reply is meant for the list built here.
    BuildContent();
    CRZBaseDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("wms_warehouse_relate_user", GetDialogId());
    QueryUsers();
    return TRUE;
}

void CRZWMSWarehouseUserMgDlg::BuildContent()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 800, 600);
    const int m = m_buttonMargin[0];
    int x = m;
    if (HasPermission("warehouse_user_add")) {
        (void)AddButtonItem("small_button", "添加", kCmdAdd, x, kUsersButtonTop, kUsersButtonWidth,
                            kUsersButtonHeight);
        // 删除 moves along only if 添加 is there: it starts at m + 74 with both rights and at m
        // without the first.
        x += kUsersButtonWidth + 4;
    }
    if (HasPermission("warehouse_user_delete"))
        (void)AddButtonItem("small_button", "删除", kCmdDelete, x, kUsersButtonTop, kUsersButtonWidth,
                            kUsersButtonHeight);
    auto* list = NewListItem(kList, "WMS_WAREHOUSE_RELATE_USER", "ui_table_wms_warehouse_relate_user",
                             "仓库人员信息表:");
    // A tick box in every row.
    list->fmt |= kFmtListCheckBoxes;
    // The grid starts at 30 + 24 + 32 = 86, so its caption fills 66 to 86, clear of the buttons
    // that end at 54.
    const int top = kUsersButtonTop + kUsersButtonHeight + 32;
    list->name_rc.SetRect(m, top - 20, m + 200, top);
    list->value_rc.SetRect(m, top, width - m, height - m_captionHeight - m_buttonMargin[3] - 8);
    AddItem(list);
    CreateItem(list);
    GetOrAddTableContainer(*list);
    AlignListColumns(list);
}

void CRZWMSWarehouseUserMgDlg::QueryUsers()
{
    const CString warehouse = m_record.GetValue("warehouse_id");
    // Without a stored warehouse there is nobody to list.
    if (!IsSavedRecordId(warehouse.str()))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("warehouse_id", warehouse.str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, m_pageSize, 1);
}

int CRZWMSWarehouseUserMgDlg::OnCommandId(int code, int id)
{
    // The rights are tested here as well as in BuildContent, so a command that arrives without its
    // button still does nothing. Returning 1 without the right keeps the base from handling the
    // command.
    if (id == kCmdAdd) {
        if (HasPermission("warehouse_user_add"))
            AddUsers();
        return 1;
    }
    if (id == kCmdDelete && !HasPermission("warehouse_user_delete"))
        return 1;
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZWMSWarehouseUserMgDlg::AddUsers()
{
    const CString warehouse = m_record.GetValue("warehouse_id");
    // Tested before the picker opens, so nobody chooses accounts that could not be tied to a
    // warehouse.
    if (!IsSavedRecordId(warehouse.str()))
        return;
    CSelectUsernameDlg picker(this);
    const CSize size = FitSizeToScreen(800, 600);
    picker.SetDialogSize(size.cx, size.cy);
    if (picker.DoModal() != IDOK)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    // Each named account becomes its own item with the warehouse id repeated. Choosing "a", "" and
    // "b" sends two items; if no name is left, nothing is posted.
    for (const CString& name : picker.m_chosenUserNames) {
        if (name.IsEmpty())
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("username", name.str());
        item->AddChild("warehouse_id", warehouse.str());
    }
    if (!items->children.empty())
        (void)PostSave("/api/addWarehouseUser", kList, &request, 0);
}
