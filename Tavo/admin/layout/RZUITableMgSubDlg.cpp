#include "Tavo/admin/layout/RZUITableMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/GridRows.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <memory>
#include <string>

namespace
{

constexpr DWORD kLayoutTreeStyle = 0x508310A7;
constexpr UINT kLayoutListFlags = kFmtListFilterRow | kFmtColumnList | kFmtFramed;
constexpr int kLayoutTreeWidth = 200;

std::string LayoutUtf8(const CString& gbk)
{
    return platform::GbkToUtf8String(gbk.str());
}

} // namespace

BEGIN_MESSAGE_MAP(CRZUITableMgSubDlg, CMyDialog)
ON_NOTIFY(TVN_SELCHANGED, CRZUITableMgSubDlg::kTreeId, OnTreeSelChanged)
END_MESSAGE_MAP()

CRZUITableMgSubDlg::CRZUITableMgSubDlg(CWnd* pParentWnd) : CMyDialog(kChildPageTemplateId, pParentWnd)
{
    RegisterChildPageTemplate();
    m_mainListName = kList;
    m_tableName = kForm;
    m_apiPaths[kPathInsert] = "/api/updateUITable";
    m_buttonMargin[0] = 4;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 10;
    m_buttonMargin[3] = 50;
}

CRZUITableMgSubDlg::~CRZUITableMgSubDlg()
{
    if (m_tree.GetSafeHwnd() != nullptr)
        m_tree.DestroyWindow();
}

BOOL CRZUITableMgSubDlg::OnInitDialog()
{
    BuildForm();
    CMyDialog::OnInitDialog();
    if (CControlItem* list = FindItem(kList))
        (void)GetOrAddTableContainer(*list);
    m_tree.Create(kLayoutTreeStyle, CRect(4, 36, 4 + kLayoutTreeWidth, 400), this, kTreeId);
    FillTree();
    OnLayout();
    UpdateButtons();
    return TRUE;
}

void CRZUITableMgSubDlg::BuildForm()
{
    if (FindItem(kForm) != nullptr)
        return;
    auto* form = NewFormItem(kForm, "table");
    AddItem(form);
    for (const char* field : {"code", "name"}) {
        auto* item = new CControlItem;
        item->name = field;
        item->db_type = "string";
        if (!form->AddChild(item))
            delete item;
    }
    auto* list = NewFormItem(kList, "list");
    list->displayname = "已选列表:";
    list->fmt |= kLayoutListFlags;
    CControlItem code;
    code.name = "code";
    code.displayname = "编码";
    code.db_type = "string";
    (void)AddItemFromColumn(list, &code, 80);
    CControlItem name;
    name.name = "name";
    name.displayname = "名称";
    name.type = "edit";
    name.db_type = "string";
    name.length = 64;
    (void)AddItemFromColumn(list, &name, 220);
    if (!form->AddChild(list))
        delete list;
    if (HasPermission("ui_table_delete"))
        (void)AddButtonItem("small_button", "使用默认", kCmdUseDefault, 208, 10, 70, 24);
    AddEditButtons(true, false);
}

void CRZUITableMgSubDlg::OnLayout()
{
    CRect client;
    if (GetSafeHwnd() != nullptr)
        GetClientRect(&client);
    const int width = client.Width() > 0 ? client.Width() : 800;
    const int height = client.Height() > 0 ? client.Height() : 600;
    if (CControlItem* list = FindItem(kList)) {
        list->name_rc.SetRect(208, 16, 308, 36);
        list->value_rc.SetRect(208, 36, width - 4, height - 64);
        if (list->window != nullptr && list->window->GetSafeHwnd() != nullptr)
            list->window->MoveWindow(&list->value_rc, TRUE);
        AlignListColumns(list);
    }
    if (m_tree.GetSafeHwnd() != nullptr)
        m_tree.SetWindowPos(nullptr, 4, 36, kLayoutTreeWidth, height - 60 - 36, SWP_NOZORDER);
    // 修改 and 保存 stay centred in the bottom band of the page as it is now.
    m_requestedWidth = width;
    m_designRect.SetRect(0, 0, width, height + m_captionHeight);
    AddEditButtons(true, false);
    CMyDialog::OnLayout();
}

void CRZUITableMgSubDlg::FillTree()
{
    HTREEITEM root = m_tree.InsertItem("界面列表");
    m_tree.SetItemData(root, 0);
    CLockGuard guard(theTableContainer.m_lock);
    for (CControlItem* table : theTableContainer.m_tables) {
        if (table == nullptr || (table->fmt2 & kFmt2LayoutAdjustable) == 0 || !HasPermission(table->alias))
            continue;
        HTREEITEM entry = m_tree.InsertItem(table->displayname, root);
        m_tree.SetItemData(entry, reinterpret_cast<DWORD_PTR>(table));
    }
    m_tree.Expand(root, TVE_EXPAND);
}

void CRZUITableMgSubDlg::OnTreeSelChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    HTREEITEM node = m_tree.GetSelectedItem();
    SelectDefinition(node != nullptr ? reinterpret_cast<const CControlItem*>(m_tree.GetItemData(node))
                                     : nullptr);
    *pResult = 0;
}

void CRZUITableMgSubDlg::SelectDefinition(const CControlItem* definition)
{
    m_currentDefinition = nullptr;
    if (definition != nullptr) {
        LoadDefaultColumns(definition);
        if (CControlItem* code = FindItemIn(kForm, "code"))
            code->SetValue(definition->name);
        if (CControlItem* name = FindItemIn(kForm, "name"))
            name->SetValue(LayoutUtf8(definition->displayname).c_str());
        CAPPParamItem params;
        params.AddChild("rz_query_type", "all");
        params.AddChild("code", definition->name.str());
        params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
        (void)SendQuery("/api/queryUITable", kForm, &params, 0, GetPageSize(), 0);
        m_currentDefinition = definition;
    }
    UpdateButtons();
}

void CRZUITableMgSubDlg::LoadDefaultColumns(const CControlItem* definition)
{
    CControlItem* list = FindItem(kList);
    CMyListCtrl* grid = ListGridOf(list);
    CRZTableContainer* container = list != nullptr ? FindTableContainer(list->name) : nullptr;
    if (grid == nullptr || container == nullptr || definition == nullptr)
        return;
    grid->BeginUpdate();
    grid->DeleteAllItems(1);
    container->Clear();
    int seq = 0;
    for (const CControlItem* column : definition->GetChildren()) {
        auto* record = new CRZTable;
        record->SetValue("name", LayoutUtf8(column->displayname).c_str());
        record->SetValue("code", column->name);
        record->SetValue("seq", std::to_string(++seq).c_str());
        (void)AddRecordToList(record, list, -1);
    }
    list->SetModified(1);
    grid->EndUpdate();
    UpdateButtons();
}

void CRZUITableMgSubDlg::OnQueryData(CAPPParamItem* reply)
{
    const std::string tag = GetParamValue(reply, "tag");
    const CControlItem* target = tag.empty() ? nullptr : FindItem(tag.c_str());
    CAPPParamItem* items = reply->FindChild("items");
    if (target == nullptr || target->db_type != ValueKind::Table || target->type == ControlKind::List ||
        items == nullptr)
        return;
    while (CAPPParamItem* child = items->PopFirstChild()) {
        const std::unique_ptr<CAPPParamItem> row(child);
        if (row->name != "item")
            continue;
        // Many tables share column codes: a reply for an entry chosen before would rename this
        // entry's columns with another table's names.
        const bool current =
            m_currentDefinition != nullptr && row->GetChildValue("code") == m_currentDefinition->name.str();
        if (current) {
            if (CAPPParamItem* columns = row->FindChild(kList))
                FillListFromReply(FindItem(kList), columns, 0);
        }
        break;
    }
}

void CRZUITableMgSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (m_currentDefinition == nullptr || list == nullptr || rows == nullptr)
        return;
    CMyListCtrl* grid = ListGridOf(list);
    if (grid == nullptr)
        return;
    if (offset == 0) {
        m_checkedCount = 0;
        LoadDefaultColumns(m_currentDefinition);
    }
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = grid->GetItemData(rowId);
        if (record == nullptr)
            continue;
        CAPPParamItem* saved = rows->FindChildWhere("code", record->GetValue("code").str());
        if (saved == nullptr)
            continue;
        record->LoadFromItem(saved);
        ShowRecordInRow(*grid, rowId, *record);
        FormatRow(grid, rowId, record);
        rows->DetachChild(saved);
        delete saved;
    }
}

void CRZUITableMgSubDlg::OnQueryFinished(int /*code*/, const char* /*tag*/)
{
    HTREEITEM node = m_tree.GetSafeHwnd() != nullptr ? m_tree.GetSelectedItem() : nullptr;
    if (node != nullptr && m_tree.GetItemData(node) != 0) {
        const CMyListCtrl* grid = ListGridOf(FindItem(kList));
        if (grid != nullptr && grid->GetItemCount() > 0)
            ResetItemStates();
    }
    UpdateButtons();
}

void CRZUITableMgSubDlg::UpdateButtons()
{
    const CControlItem* form = FindItem(kForm);
    const bool changed = form != nullptr && form->modified_count > 0;
    EnableItemById(kCmdSave, m_currentDefinition != nullptr && changed ? TRUE : FALSE);
}

int CRZUITableMgSubDlg::OnCommandId(int code, int id)
{
    if (id != kCmdUseDefault)
        return CMyDialog::OnCommandId(code, id);
    if (m_currentDefinition == nullptr)
        return 1;
    const CString question = "您确认要对【" + m_currentDefinition->displayname +
                             "】进行【恢复默认】操作吗！恢复默认后，之前对字段进行的修改将会被还原！";
    if (AskYesNo(question) != 1)
        return 1;
    CAPPParamItem request;
    CAPPParamItem* item = request.AddChild("items", "")->AddObject("item");
    item->AddChild("code", m_currentDefinition->name.str());
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)PostDelete("/api/deleteUITable", kForm, &request);
    return 1;
}

void CRZUITableMgSubDlg::OnDeleteFinished(int code, const char* tag)
{
    if (code != 0 || tag == nullptr || std::string(tag) != kForm || m_currentDefinition == nullptr)
        return;
    CControlItem* list = FindItem(kList);
    if (CMyListCtrl* grid = ListGridOf(list))
        grid->DeleteAllItems(1);
    if (CRZTableContainer* container = list != nullptr ? FindTableContainer(list->name) : nullptr)
        container->Clear();
    ShowWarning("【恢复默认】成功！需要退出系统，重新登录后才能回付！");
}

void CRZUITableMgSubDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr || form->name != kForm) {
        CMyDialog::ShowRowInForm(form, row);
        return;
    }
    FormatRecord(row);
    CAPPParamItem* columns = row->FindChild(kList);
    if (columns != nullptr)
        row->DetachChild(columns);
    const std::unique_ptr<CAPPParamItem> saved(columns);
    m_record.LoadFromItem(row);
    const std::unique_ptr<CAPPParamItem> shown(m_record.ToItem(true));
    form->SetValuesFromParams(shown.get());
    if (saved != nullptr)
        FillListFromReply(FindItem(kList), saved.get(), 0);
}
