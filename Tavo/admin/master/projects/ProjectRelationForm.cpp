#include "Tavo/admin/master/projects/ProjectRelationForm.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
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

void SetUpProjectRelationDialog(CRZBaseDlg& dialog, const ProjectRelationShape& shape)
{
    dialog.m_captionText = shape.dialogCaption;
    dialog.m_tableName = shape.table;
    dialog.m_mainListName = shape.listName;
    dialog.m_apiPaths[kPathMainQuery] = shape.queryPath;
    dialog.m_apiPaths[kPathDelete] = shape.deletePath;
    dialog.m_deleteInvalidOnly = false;
    dialog.m_buttonMargin[3] = 50;
}

void BuildProjectRelationForm(CRZBaseDlg& dialog, const ProjectRelationShape& shape)
{
    dialog.UseRequestedSizeForLayout();
    const int width = dialog.m_requestedWidth > 0 ? dialog.m_requestedWidth : 720;
    const int height = dialog.m_requestedHeight > 0 ? dialog.m_requestedHeight : 600;
    const int margin = dialog.m_buttonMargin[0];
    const int top = dialog.m_buttonMargin[1];
    if (HasPermission(shape.addRight))
        (void)dialog.AddButtonItem("small_button", "添加", kCmdAdd, margin, top, kRelationButtonWidth,
                                   kRelationButtonHeight);
    if (HasPermission(shape.deleteRight))
        (void)dialog.AddButtonItem("small_button", "删除", kCmdDelete, margin + kRelationButtonStep, top,
                                   kRelationButtonWidth, kRelationButtonHeight);
    const int captionTop = top + kRelationCaptionTop;
    const int listTop = captionTop + kRelationCaptionHeight;
    CControlItem* list = dialog.FindItem(shape.listName);
    const bool made = list == nullptr;
    if (made) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = shape.listName;
        list->table_name = shape.table;
        list->ui_table = shape.uiTable;
        list->displayname = shape.caption;
        list->fmt |= kFmtListCheckBoxes;
    }
    list->name_rc.SetRect(margin, captionTop, margin + kRelationCaptionWidth, listTop);
    list->value_rc.SetRect(margin, listTop, width - margin,
                           height - dialog.m_buttonMargin[3] - dialog.m_captionHeight - 8);
    if (made) {
        dialog.AddItem(list);
        dialog.CreateItem(list);
        dialog.GetOrAddTableContainer(*list);
        dialog.AlignListColumns(list);
    }
}

void QueryProjectRelations(CRZBaseDlg& dialog, const char* listName)
{
    const CString project = dialog.m_record.GetValue("project_id");
    if (!IsSavedRecordId(project.str()) || dialog.m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    params.AddChild("project_id", project.str());
    (void)dialog.SendQuery(dialog.m_apiPaths[kPathMainQuery], listName, &params, 0, dialog.GetPageSize(),
                           kFlagQuiet);
}

void AddPickedRelations(CAPPParamItem& request, const CRZBaseDlg& dialog, const ProjectRelationShape& shape,
                        const CRZTableContainer& picked)
{
    CAPPParamItem* items = request.AddChild("items", "");
    const std::string project = dialog.m_record.GetValue("project_id").str();
    for (const CRZTable* chosen : picked.Records()) {
        if (chosen == nullptr)
            continue;
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild(shape.nameField, chosen->GetValue(shape.nameField).str());
        item->AddChild("project_id", project);
    }
}

void PostProjectRelations(CRZBaseDlg& dialog, const ProjectRelationShape& shape, CAPPParamItem& request)
{
    const CAPPParamItem* items = request.FindChild("items");
    if (items == nullptr || items->children.empty())
        return;
    dialog.PostSave(shape.addPath, shape.listName, &request, 0);
}
