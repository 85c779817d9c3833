#include "Tavo/admin/partners/RZSetUserCustomerPrivilegeDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <vector>

namespace
{

const ManagedPartnerKind kPartnerKinds[] = {
    {"customer", "该账号管理的客户信息", "USER_R_CUSTOMER", "/api/queryUserRCustomer",
     "/api/insertUserRCustomer", "/api/deleteUserRCustomer", "customer_name", "customer_id",
     "CWarehouseSelectCustomDlg", "客户信息选择错误，请选择正确的客户！"},
    {"supplier", "该账号管理的供应商信息", "USER_R_SUPPLIER", "/api/queryUserRSupplier",
     "/api/insertUserRSupplier", "/api/deleteUserRSupplier", "supplier_name", "supplier_id",
     "CRZSelectSupplierDlg", "供应商信息选择错误，请选择正确的供应商！"},
    {"carrier", "该账号管理的承运商信息", "USER_R_CARRIER", "/api/queryUserRCarrier",
     "/api/insertUserRCarrier", "/api/deleteUserRCarrier", "carrier_name", "carrier_id",
     "CRZSelectCarrierDlg", "承运商信息选择错误，请选择正确的承运商！"},
};
constexpr UINT kPartnerReadOnlyEdit = kFmtReadOnly | kFmtFramed;
constexpr UINT kPartnerListFlags = kFmtFramed;
constexpr int kPartnerMargin = 20;

void MakePartnerWindow(CMyDialog& dialog, CControlItem* item)
{
    if (item == nullptr || item->window != nullptr || !dialog.GetSafeHwnd())
        return;
    if (item->type == ControlKind::List)
        dialog.CreateItem(item);
    else
        ControlItemContext().CreateControls(*item, dialog, 0);
}

} // namespace

CRZSetUserCustomerPrivilegeDlg::CRZSetUserCustomerPrivilegeDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_kind(&kPartnerKinds[0])
{
    m_mainListName = kList;
    m_buttonMargin[0] = kPartnerMargin;
    m_buttonMargin[3] = 8;
}

const ManagedPartnerKind& CRZSetUserCustomerPrivilegeDlg::KindOf(const CString& type)
{
    for (const ManagedPartnerKind& kind : kPartnerKinds)
        if (type == kind.type)
            return kind;
    return kPartnerKinds[0];
}

BOOL CRZSetUserCustomerPrivilegeDlg::OnInitDialog()
{
    m_kind = &KindOf(m_record.GetValue("type"));
    m_captionText = m_kind->title;
    m_tableName = m_kind->table;
    m_apiPaths[kPathMainQuery] = m_kind->queryPath;
    m_apiPaths[kPathInsert] = m_kind->insertPath;
    m_apiPaths[kPathDelete] = m_kind->deletePath;
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    MakePartnerWindow(*this, FindItem(kList));
    if (CControlItem* list = FindItem(kList)) {
        AlignListColumns(list);
        (void)GetOrAddTableContainer(*list);
    }
    CAPPParamItem params;
    params.AddChild("username", m_record.GetValue("username").str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, m_pageSize, 1);
    return TRUE;
}

void CRZSetUserCustomerPrivilegeDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    if (FindItem(kList) != nullptr)
        return;
    const auto [width, height] = RequestedSizeOr(*this, 600, 500);
    const int margin = kPartnerMargin;
    const int top = m_buttonMargin[1] + 20;
    CControlItem* user = NewTextItem("username", "edit", "用户帐号：");
    user->length = 16;
    user->fmt |= kPartnerReadOnlyEdit;
    user->value = m_record.GetValue("username");
    user->name_rc.SetRect(margin, top, margin + 70, top + 34);
    user->value_rc.SetRect(margin + 70, top, margin + 250, top + 34);
    AddItem(user);
    (void)AddButtonItem("small_button", "添加", kCmdAdd, margin + 250 + 8, top + 5, 70, 24);
    (void)AddButtonItem("small_button", "删除", kCmdDelete, margin + 250 + 86, top + 5, 70, 24);
    CControlItem* list = NewRecordList(kList, nullptr, m_kind->table, nullptr, kPartnerListFlags);
    list->value_rc.SetRect(margin, top + 34, width - margin, height - m_captionHeight - m_buttonMargin[3]);
    // No layout of the registry: the type's name column is all the list shows, and it fills
    // the list.
    CControlItem column;
    column.name = m_kind->nameColumn;
    column.displayname = "名称";
    column.db_type = "string";
    (void)AddItemFromColumn(list, &column, list->value_rc.Width() > 60 ? list->value_rc.Width() - 60 : 200);
    AddItem(list);
}

int CRZSetUserCustomerPrivilegeDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdd) {
        AddPartners();
        return 1;
    }
    if (id == kCmdDelete) {
        RemoveCurrent();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZSetUserCustomerPrivilegeDlg::AddPartners()
{
    DialogOpenArgs args = SizedOpenArgs(this, 800, 520);
    std::vector<std::string> ids;
    bool confirmed = false;
    if (m_kind == &kPartnerKinds[0]) {
        CRZTable chosen;
        confirmed = OpenDialogModal(m_kind->picker, args, &chosen) == IDOK;
        if (confirmed && IsPositiveIntString(chosen.GetValue("id").str()))
            ids.push_back(chosen.GetValue("id").str());
    } else {
        // Several carriers, or the suppliers of the service-provider mode.
        CAPPParamItem picked;
        args.mode = 1;
        args.resultTree = &picked;
        confirmed = OpenDialogModal(m_kind->picker, args) == IDOK;
        for (const auto& record : picked.children)
            if (IsPositiveIntString(record->GetChildValue("id")))
                ids.push_back(record->GetChildValue("id"));
    }
    if (!confirmed)
        return;
    // A pick without a positive id would relate the account to nothing.
    if (ids.empty()) {
        ShowWarning(m_kind->wrongPick);
        return;
    }
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    const std::string user = m_record.GetValue("username").str();
    for (const std::string& partner : ids) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("username", user);
        item->AddChild(m_kind->idField, partner);
    }
    (void)PostSave(m_apiPaths[kPathInsert], kList, &request, 0);
}

void CRZSetUserCustomerPrivilegeDlg::RemoveCurrent()
{
    CControlItem* list = FindItem(kList);
    const CRZTable* current = list != nullptr && list->window != nullptr ? GetCurrentRecord(list) : nullptr;
    if (current == nullptr)
        return;
    CAPPParamItem request;
    request.AddChild("items", "")->AddObject("item")->AddChild("id", current->GetValue("id").str());
    (void)PostSave(m_apiPaths[kPathDelete], kList, &request, 0);
}
