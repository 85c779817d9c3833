#include "Tavo/fleet/violations/FleetViolationDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/DateTime.h"

#include <string_view>

namespace
{

constexpr int kViolationCaption = 90;
constexpr int kViolationHeight = 34;

enum class ViolationCell { Left, Right, Full };

struct ViolationField {
    const char* name;
    const char* kind;
    int y;
    ViolationCell cell;
};

const ViolationField kViolationFields[] = {
    {"notice_number", "edit", 10, ViolationCell::Left},
    {"violation_time", "datetime", 10, ViolationCell::Right},
    {"violation_address", "edit", 44, ViolationCell::Full},
    {"violation_code", "edit", 78, ViolationCell::Left},
    {"grade", "combo", 78, ViolationCell::Right},
    {"driver_name", "combo", 112, ViolationCell::Left},
    {"vehicle_number", "edit", 112, ViolationCell::Right},
    {"violation_behavior", "edit", 152, ViolationCell::Full},
    {"points", "edit", 226, ViolationCell::Left},
    {"fine", "edit", 226, ViolationCell::Right},
    {"violation_payment", "combo", 260, ViolationCell::Left},
    {"is_processed", "combo", 260, ViolationCell::Right},
    {"processed_fee", "edit", 294, ViolationCell::Left},
    {"is_paied", "combo", 294, ViolationCell::Right},
    {"remark", "edit", 328, ViolationCell::Full},
    {"profit_loss", "edit", 362, ViolationCell::Left},
};

void AddViolationHidden(CControlItem& form, const char* name, const CString& value)
{
    auto* field = new CControlItem;
    field->name = name;
    field->type = "id";
    field->db_type = "id";
    field->value = value;
    if (!form.AddChild(field))
        delete field;
}

} // namespace

CFleetViolationDlg::CFleetViolationDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "违章信息";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryViolation";
    m_apiPaths[kPathInsert] = "/api/insertViolation";
    m_apiPaths[kPathUpdate] = "/api/updateViolation";
    m_apiPaths[kPathInvalidate] = "/api/invalidViolation";
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CFleetViolationDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CFleetViolationDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    if (args.HasField("id"))
        editor->SetRecordId(args.GetField("id"));
    return editor;
}

BOOL CFleetViolationDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (m_editNew) {
        QueryDriverList();
    } else {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        ReloadRecord(CString());
    }
    UpdateButtons();
    return TRUE;
}

void CFleetViolationDlg::QueryDriverList()
{
    QueryDrivers(CString(), "driver_name");
}

void CFleetViolationDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 680;
    const int W = (width - 80) / 2 - kViolationCaption;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_violation");
    auto* form = new CControlItem;
    form->name = kTable;
    form->table_name = kTable;
    form->alias = "vl";
    form->displayname = "违章信息表";
    form->type = "table";
    form->db_type = "table";
    AddViolationHidden(*form, "id", m_record.GetValue("id"));
    // A new violation belongs to the user's department, so that no branch loses it.
    CString department = m_record.GetValue("department_id");
    if (department.IsEmpty() && m_editNew)
        department = SessionOrDefaults().departmentId;
    AddViolationHidden(*form, "department_id", department);
    for (const ViolationField& field : kViolationFields) {
        const std::string_view name = field.name;
        auto* item = new CControlItem;
        item->name = field.name;
        const int x = field.cell == ViolationCell::Right ? 110 + W : 20;
        const int valueWidth = field.cell == ViolationCell::Full ? 2 * W + 90 : W;
        const int height = name == "violation_behavior" ? 68 : kViolationHeight - 4;
        (void)ApplyColumnDef(item, table, field.kind, x, field.y, kViolationCaption, valueWidth, height, true);
        item->namealign = kAlignRight;
        if (name == "violation_behavior")
            item->fmt |= kMultiLineFlag;
        if (name == "grade" || name == "violation_payment" || name == "is_processed" || name == "is_paied")
            item->fmt |= kFmtReadOnly;
        if (name == "is_processed" || name == "is_paied") {
            item->AddItem("0", "否", "0", nullptr, nullptr, 0);
            item->AddItem("1", "是", "1", nullptr, nullptr, 0);
        }
        if (name == "driver_name") {
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
        }
        if (name == "violation_time" && m_editNew)
            item->value = GetDateTimeAfter(0, 0).c_str();
        if (!form->AddChild(item))
            delete item;
    }
    AddItem(form);
    if (CControlItem* driver = form->FindItemSz("driver_name"))
        GetOrAddTableContainer(*driver);
    StyleFormItems(form);
    if (m_editNew)
        AddSaveExitButtons(true);
    else if (m_record.GetValue("is_verified") == "1")
        AddOkButton(true, false);
    else
        AddEditExitButtons(true, false);
}

void CFleetViolationDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    QueryDriverList();
}

void CFleetViolationDlg::OnItemChanged(int code, int id)
{
    if (!m_editNew && !m_editModify)
        return;
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "driver_name" && FindItemIn(kTable, "driver_name") == item &&
        (m_editNew || m_record.GetValue("vehicle_number").IsEmpty()))
        OnVehicleSelected(item);
    CRZBaseDlg::OnItemChanged(code, id);
}
