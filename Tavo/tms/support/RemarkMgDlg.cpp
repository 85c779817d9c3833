/*
 * Lists the remarks of one remark type from the service and adds or deletes them there, repeating
 * each accepted change in the local table RZ_REMARK_HISTORY. A change runs in two halves:
 * AddRemark or PostDelete keeps the rows it sends in m_posted or m_deleted, and OnSaveFinished or
 * OnDeleteFinished takes them out again when the answer comes. The local SQL runs only for answer
 * code 0, so a refused change leaves the local table as it was. Company and department come from
 * the dialog environment, for the service and for the local rows alike.
 */
#include "Tavo/tms/support/RemarkMgDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/tms/RecordPaths.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>

namespace
{

constexpr const char* kRemarkTable = "RZ_REMARK_HISTORY";
constexpr const char* kRemarkList = "remark_list";

} // namespace

CRemarkMgDlg::CRemarkMgDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kRemarkTable;
    m_mainListName = kRemarkList;
    m_captionText = "备注维护";
    TakeRecordPaths(*this, {.query = "/api/queryRemarkHistory",
                            .insert = "/api/updateRemarkHistory",
                            .update = "/api/updateRemarkHistory"});
    // The delete path is set on its own, as the three paths above cover only query, insert and
    // update.
    m_apiPaths[kPathDelete] = "/api/deleteRemarkHistory";
    m_deleteInvalidOnly = false;
}

std::unique_ptr<CMyDialog> CRemarkMgDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CRemarkMgDlg>(args);
    // A missing field leaves the member's default, "shipping_order". The type then lives in
    // m_remarkType alone, as the record drops its own value below.
    if (args.HasField("remark_type"))
        dialog->m_remarkType = args.GetField("remark_type");
    dialog->m_record.RemoveValue("remark_type");
    return dialog;
}

// An opener can pass the field with an empty text, which replaces the member's default; the
// fallback here still gives the service a type to filter by.
CString CRemarkMgDlg::RemarkType() const
{
    return m_remarkType.IsEmpty() ? CString("shipping_order") : m_remarkType;
}

void CRemarkMgDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // The starting size serves if measuring changes nothing, and the two max calls keep a short
    // caption from shrinking the buttons below 70 x 26.
    int w = 70;
    int h = 26;
    (void)MeasureButtonText("small_button", "客户对账", w, h, nullptr);
    w = std::max(w, 70);
    h = std::max(h, 26);
    // The step from button to button is the width plus a sixth of it, at most 8: a width of 70
    // gives 70 + min(11, 8) = 78. The refresh button stands 8 further off, at x + 164.
    const int g = w + std::min(w / 6, 8);
    const int x = m_buttonMargin[0];
    const int y = m_buttonMargin[1];
    AddButtonItem("small_button", "新建", kCmdNew, x, y, w, h);
    AddButtonItem("small_button", "删除", kCmdDelete, x + g, y, w, h);
    AddButtonItem("small_button", "刷新", kCmdQuery, x + 2 * g + 8, y, w, h);

    const auto [width, height] = RequestedSizeOr(*this, 600, 500);
    CControlItem* list = NewListItem(kRemarkList, kRemarkList, "ui_table_rz_remark_history", "备注列表:");
    const int top = y + h + 32;
    list->name_rc.SetRect(x, top - 20, x + 100, top);
    list->value_rc.SetRect(x, top, width - m_buttonMargin[2] - x, height - m_captionHeight - 10);
    AddItem(list);
    CreateItem(list);
    // The grid is looked up only after CreateItem, and without one the widths are skipped. The
    // remark column is found by its name, so the column order may change.
    if (CMyListCtrl* grid = ListGridOf(list)) {
        for (int column = 0; column < grid->GetColumnCount(); ++column)
            if (grid->GetColumnName(column) == "remark")
                grid->SetColumnWidth(column, width - 2 * x - 80);
    }
    GetOrAddTableContainer(*list);
}

BOOL CRemarkMgDlg::OnInitDialog()
{
    // The list has to exist before the steps below, since the query names it as its target and
    // UpdateButtons looks its grid up.
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    SetWindowText(m_captionText);
    LoadRemarks();
    UpdateButtons();
    return TRUE;
}

void CRemarkMgDlg::LoadRemarks()
{
    CAPPParamItem params;
    params.AddChild("company_id", DialogEnvironment().GetCompanyId().str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("remark_type", RemarkType().str());
    // The list's name goes along as the tag that ties the reply to this list; AddRemark posts its
    // save under the same tag.
    SendQuery(m_apiPaths[kPathMainQuery], kRemarkList, &params, 0, 100, kFlagQuiet);
}

void CRemarkMgDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    EnableItemById(kCmdNew, TRUE);
    // Delete depends on the grid being there, not on a selected row; OnCommandId tests the
    // selection when the command comes.
    EnableItemById(kCmdDelete, ListGridOf(FindItem(kRemarkList)) != nullptr ? TRUE : FALSE);
}

void CRemarkMgDlg::AddRemark()
{
    CInputNameDlg prompt(this);
    prompt.m_captionText = "新建备注";
    prompt.m_label = "备注";
    prompt.m_lengthLimit = 128;
    prompt.SetDialogSize(420, 240);
    // Cancelling and confirming an empty text both end here, before anything is posted or kept.
    if (prompt.DoModal() != IDOK || prompt.m_value.empty())
        return;
    const CString departmentId = DialogEnvironment().GetCurrentDepartmentId();
    // The prompt hands back GBK, while the request and the local copy both take UTF-8, so the text
    // is converted once for the two of them.
    const std::string remark = platform::GbkToUtf8String(prompt.m_value);
    // Filled before PostSave, because OnSaveFinished takes its rows from here and nowhere else.
    m_posted = {{departmentId, m_remarkType, CString(remark)}};

    CAPPParamItem request;
    // The posted item carries no id, and the insert path is the same address as the update path.
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("department_id", departmentId.str());
    item->AddChild("remark", remark);
    item->AddChild("remark_type", RemarkType().str());
    PostSave(m_apiPaths[kPathInsert], kRemarkList, &request, 0);
}

void CRemarkMgDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // Answers to saves with another tag must leave m_posted alone. The null test comes first, as a
    // std::string can't be built from a null pointer.
    if (tag == nullptr || std::string(tag) != kRemarkList)
        return;
    std::vector<LocalRemark> posted;
    // The swap empties m_posted whether or not the save succeeded, so a refused remark can't be
    // inserted by a later, successful answer.
    posted.swap(m_posted);
    if (code != 0)
        return;
    const CString companyId = DialogEnvironment().GetCompanyId();
    for (const LocalRemark& remark : posted) {
        CSqlText insert(
            "insert into RZ_REMARK_HISTORY (remark_type,company_id,department_id,remark) values (");
        // The values must follow the column order of the statement above: type, company,
        // department, remark.
        insert.BindText(remark.remarkType)
            .Add(",")
            .BindText(companyId)
            .Add(",")
            .BindText(remark.departmentId);
        insert.Add(",").BindText(remark.remark).Add(")");
        // The copy only feeds the remark combos; the list shown stays the service's.
        (void)theLogisticsDB.Execute(insert);
    }
}

// Copies the details of the rows about to go while the grid still shows them. The request names
// rows by id, but the local delete matches department, type and text, so each id is looked up
// among the grid's records.
int CRemarkMgDlg::PostDelete(const char* api, const char* tag, CAPPParamItem* params)
{
    // Rows kept from an earlier delete are dropped first, or they would be removed locally
    // together with this one's.
    m_deleted.clear();
    CMyListCtrl* grid = ListGridOf(FindItem(kRemarkList));
    const CAPPParamItem* items = params != nullptr ? params->FindChild("items") : nullptr;
    for (int pos = 0; grid != nullptr && items != nullptr && pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        if (record == nullptr)
            continue;
        for (const auto& item : items->children)
            if (item->GetChildValue("id") == record->GetValue("id").str())
                m_deleted.push_back({record->GetValue("department_id"), record->GetValue("remark_type"),
                                     record->GetValue("remark")});
    }
    return CRZBaseDlg::PostDelete(api, tag, params);
}

void CRemarkMgDlg::OnDeleteFinished(int code, const char* tag)
{
    CRZBaseDlg::OnDeleteFinished(code, tag);
    std::vector<LocalRemark> deleted;
    // Emptied before the code is tested, so that a failed delete leaves nothing behind for the
    // next answer.
    deleted.swap(m_deleted);
    if (code != 0)
        return;
    const CString companyId = DialogEnvironment().GetCompanyId();
    for (const LocalRemark& remark : deleted) {
        // Every equal copy goes: the combos would offer it again otherwise.
        CSqlText remove("delete from RZ_REMARK_HISTORY where company_id=");
        remove.BindText(companyId).Add(" and department_id=").BindText(remark.departmentId);
        remove.Add(" and remark_type=")
            .BindText(remark.remarkType)
            .Add(" and remark=")
            .BindText(remark.remark);
        (void)theLogisticsDB.Execute(remove);
    }
}

int CRemarkMgDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        AddRemark();
        return 1;
    case kCmdDelete: {
        CMyListCtrl* grid = ListGridOf(FindItem(kRemarkList));
        // With no row selected the command does nothing but still counts as handled.
        if (grid != nullptr && grid->GetSelectedItem() != 0)
            DeleteRecord(code, kCmdDelete);
        return 1;
    }
    case kCmdQuery:
        LoadRemarks();
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}
