#include "Tavo/fleet/accidents/FleetAccidentDlg.h"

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

constexpr int kAccidentCaption = 100;
constexpr int kAccidentHeight = 34;

enum class AccidentCell { Left, Right, Wide, Full };

struct AccidentField {
    const char* name;
    const char* kind;
    int y;
    AccidentCell cell;
};

const AccidentField kAccidentFields[] = {
    {"accident_time", "datetime", 20, AccidentCell::Wide},
    {"accident_address", "edit", 54, AccidentCell::Full},
    {"driver_name", "combo", 88, AccidentCell::Left},
    {"vehicle_number", "edit", 88, AccidentCell::Right},
    {"responsible_person", "edit", 122, AccidentCell::Left},
    {"responsible", "combo", 122, AccidentCell::Right},
    {"is_insurance", "combo", 156, AccidentCell::Left},
    {"insurer", "edit", 156, AccidentCell::Right},
    {"assess_value", "edit", 190, AccidentCell::Left},
    {"actual_value", "edit", 190, AccidentCell::Right},
    {"report_person", "edit", 224, AccidentCell::Left},
    {"report_number", "edit", 224, AccidentCell::Right},
    {"third_1", "edit", 258, AccidentCell::Left},
    {"third_1_phone", "edit", 258, AccidentCell::Right},
    {"third_2", "edit", 292, AccidentCell::Left},
    {"third_2_phone", "edit", 292, AccidentCell::Right},
    {"remark", "edit", 326, AccidentCell::Full},
};

void AddAccidentHidden(CControlItem& form, const char* name, const CString& value)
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

CFleetAccidentDlg::CFleetAccidentDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "事故信息";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryAccident";
    m_apiPaths[kPathInsert] = "/api/insertAccident";
    m_apiPaths[kPathUpdate] = "/api/updateAccident";
    m_apiPaths[kPathInvalidate] = "/api/invalidAccident";
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CFleetAccidentDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CFleetAccidentDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    if (args.HasField("id"))
        editor->SetRecordId(args.GetField("id"));
    return editor;
}

BOOL CFleetAccidentDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (m_editNew) {
        QueryDrivers(CString(), "driver_name");
    } else {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        ReloadRecord(CString());
    }
    UpdateButtons();
    return TRUE;
}

void CFleetAccidentDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 600;
    const int W = (width - 40) / 2;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_accident");
    auto* form = new CControlItem;
    form->name = kTable;
    form->table_name = kTable;
    form->alias = "ac";
    form->displayname = "事故信息表";
    form->type = "table";
    form->db_type = "table";
    AddAccidentHidden(*form, "id", m_record.GetValue("id"));
    // A new accident belongs to the user's department, so that no branch loses it.
    CString department = m_record.GetValue("department_id");
    if (department.IsEmpty() && m_editNew)
        department = SessionOrDefaults().departmentId;
    AddAccidentHidden(*form, "department_id", department);
    for (const AccidentField& field : kAccidentFields) {
        const std::string_view name = field.name;
        auto* item = new CControlItem;
        item->name = field.name;
        const int x = field.cell == AccidentCell::Right ? 20 + W : 20;
        int valueWidth = W - kAccidentCaption;
        if (field.cell == AccidentCell::Wide)
            valueWidth = W;
        else if (field.cell == AccidentCell::Full)
            valueWidth = 2 * W - kAccidentCaption;
        (void)ApplyColumnDef(item, table, field.kind, x, field.y, kAccidentCaption, valueWidth, kAccidentHeight - 4,
                             true);
        item->namealign = kAlignRight;
        if (name == "responsible" || name == "is_insurance")
            item->fmt |= kFmtReadOnly;
        if (name == "is_insurance") {
            item->RemoveAllChildren();
            item->AddItem("0", "否", "0", nullptr, nullptr, 0);
            item->AddItem("1", "是", "1", nullptr, nullptr, 0);
        } else if (name == "driver_name") {
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
        } else if (name == "accident_time" && m_editNew) {
            item->value = GetDateTimeAfter(0, 0).c_str();
        }
        if (!form->AddChild(item))
            delete item;
    }
    AddItem(form);
    if (CControlItem* driver = form->FindItemSz("driver_name"))
        GetOrAddTableContainer(*driver);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
