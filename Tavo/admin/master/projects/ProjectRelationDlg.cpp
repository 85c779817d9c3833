#include "Tavo/admin/master/projects/ProjectRelationDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr int kRelationButtonWidth = 70;
constexpr int kRelationButtonHeight = 24;
constexpr int kRelationButtonStep = 74;
constexpr int kRelationCaptionTop = 32;
constexpr int kRelationCaptionWidth = 200;
constexpr int kRelationCaptionHeight = 24;

} // namespace

CProjectRelationDlg::CProjectRelationDlg(CWnd* pParentWnd, const ProjectRelationShape& shape)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd), m_shape(shape)
{
    SetUpListDialog(*this, shape.dialogCaption, shape.table, shape.listName, shape.queryPath,
                    shape.deletePath);
    m_deleteInvalidOnly = false;
    m_buttonMargin[3] = 50;
}

BOOL CProjectRelationDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // Where the event bus carries the relations' table its events keep the list; else the
    // dialog's own queries do.
    (void)DialogEnvironment().SubscribeDataEvent(m_shape.dataEvent, GetDialogId());
    QueryRelations();
    return TRUE;
}

int CProjectRelationDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdd) {
        CAPPParamItem request;
        PickRelations(request);
        PostRelations(request);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CProjectRelationDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 720, 600);
    const int margin = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    if (HasPermission(m_shape.addRight))
        (void)AddButtonItem("small_button", "添加", kCmdAdd, margin, top, kRelationButtonWidth,
                            kRelationButtonHeight);
    if (HasPermission(m_shape.deleteRight))
        (void)AddButtonItem("small_button", "删除", kCmdDelete, margin + kRelationButtonStep, top,
                            kRelationButtonWidth, kRelationButtonHeight);
    const int captionTop = top + kRelationCaptionTop;
    const int listTop = captionTop + kRelationCaptionHeight;
    CControlItem* list = FindItem(m_shape.listName);
    const bool made = list == nullptr;
    if (made)
        list = NewRecordList(m_shape.listName, m_shape.caption, m_shape.table, m_shape.uiTable,
                             kFmtListCheckBoxes);
    list->name_rc.SetRect(margin, captionTop, margin + kRelationCaptionWidth, listTop);
    list->value_rc.SetRect(margin, listTop, width - margin, height - m_buttonMargin[3] - m_captionHeight - 8);
    if (made)
        AddRecordList(*this, list);
}

void CProjectRelationDlg::QueryRelations()
{
    const CString project = m_record.GetValue("project_id");
    if (!IsSavedRecordId(project.str()) || m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("project_id", project.str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_shape.listName, &params, 0, GetPageSize(), kFlagQuiet);
}

void CProjectRelationDlg::AddPickedRelations(CAPPParamItem& request, const CRZTableContainer& picked) const
{
    CAPPParamItem* items = request.AddChild("items", "");
    const std::string project = m_record.GetValue("project_id").str();
    for (const CRZTable* chosen : picked.Records()) {
        if (chosen == nullptr)
            continue;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild(m_shape.nameField, chosen->GetValue(m_shape.nameField).str());
        item->AddChild("project_id", project);
    }
}

void CProjectRelationDlg::PostRelations(CAPPParamItem& request)
{
    const CAPPParamItem* items = request.FindChild("items");
    if (items == nullptr || items->children.empty())
        return;
    PostSave(m_shape.addPath, m_shape.listName, &request, 0);
}
