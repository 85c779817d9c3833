#include "Tavo/wms/counts/RZWMSCountTaskDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <algorithm>
#include <string_view>

namespace
{

constexpr int kCountFormLeft = 20;
constexpr int kCountFormTop = 20;
constexpr int kCountFormRow = 34;

// One field a row, top to bottom.
constexpr FormField kCountFields[] = {
    {.name = "making_time", .kind = "datetime"},
    {.name = "task_number", .fmt = kFmtReadOnly},
    {.name = "task_name", .colour = FieldColour::Required},
    {.name = "warehouse_name", .kind = "combo"},
    {.name = "warehouse_location_code"},
    {.name = "customer_name", .kind = "combo"},
    {.name = "number"},
    {.name = "number_1"},
    {.name = "batch", .fmt = kFmtReadOnly},
    {.name = "op_time", .fmt = kFmtReadOnly},
};

} // namespace

CRZWMSCountTaskDlg::CRZWMSCountTaskDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
    m_captionText = "盘点任务信息";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryWMSCountTask";
    m_apiPaths[kPathInsert] = "/api/insertWMSCountTask";
    m_apiPaths[kPathUpdate] = "/api/updateWMSCountTask";
    m_buttonMargin[0] = kCountFormLeft;
    m_buttonMargin[1] = kCountFormTop;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZWMSCountTaskDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto form = MakeWithOpenArgs<CRZWMSCountTaskDlg>(args);
    if (args.mode == 1)
        form->m_editNew = 1;
    if (args.HasField("id"))
        form->SetRecordId(args.GetField("id").str().c_str());
    const CSize size =
        form->FitSizeToScreen(args.width > 0 ? args.width : 400, args.height > 0 ? args.height : 500);
    form->SetDialogSize(size.cx, size.cy);
    return form;
}

void CRZWMSCountTaskDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 400);
    CSize measured;
    MeasureText("任务名称名", measured);
    const int label = std::max(90, static_cast<int>(measured.cx) + 4);
    const int field = width - 2 * kCountFormLeft - label - 20;
    const UITableDef* layout = theTableContainer.FindUITable("ui_wms_count_task");

    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = NewFormItem(m_tableName, "table");
        AddItem(form);
        for (const char* name : {"id", "warehouse_id", "customer_id"})
            (void)AddHiddenField(*form, name, CString(), HiddenOnReset::Cleared);
    }
    const FormGrid grid{.left = kCountFormLeft,
                        .top = kCountFormTop,
                        .captionWidth = label,
                        .valueWidth = field,
                        .rowHeight = kCountFormRow,
                        .fieldHeight = kCountFormRow - 6};
    (void)PlaceFormColumn(*this, *form, layout, grid, kCountFields, 0);
    const CString now = GetDateTimeAfter(0, 0).c_str();
    for (const char* timed : {"making_time", "op_time"}) {
        if (CControlItem* item = form->FindItemSz(timed)) {
            item->value = now;
            item->default_value = now;
        }
    }
    // Both choices send the name shown; the hidden ids follow the pick.
    for (const char* choice : {"warehouse_name", "customer_name"}) {
        if (CControlItem* combo = form->FindItemSz(choice)) {
            combo->table_name = std::string_view(choice) == "customer_name" ? "RZ_CUSTOMER" : "WAREHOUSE";
            combo->table_code_item_name = "name";
            combo->table_descr_item_name = "name";
            combo->db_type = "string";
            (void)GetOrAddTableContainer(*combo);
        }
    }
    StyleFormItems(form);
    AdoptChildren(form);
    ColourFormFields(*form, kCountFields);
    // Beside 开始时间, outside the record: it is never sent.
    if (FindItem("notice") == nullptr) {
        const int noticeTop = kCountFormTop + 9 * kCountFormRow;
        auto* notice = new CControlItem;
        notice->name = "notice";
        notice->type = "text";
        notice->db_type = "string";
        notice->value_font_size = 12;
        notice->value_font_weight = 700;
        notice->text_color = kPaletteRedText;
        notice->value_color = kPaletteRequiredCaption;
        const int left = kCountFormLeft + label + field / 2 + 4;
        notice->value_rc.SetRect(left, noticeTop, width - kCountFormLeft, noticeTop + kCountFormRow - 6);
        notice->name_rc = notice->value_rc;
        AddItem(notice);
    }
    if (m_editNew)
        AddSaveExitButtons(true);
    else
        AddEditExitButtons(true, false);
}

BOOL CRZWMSCountTaskDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    CControlItem* form = FindItem(m_tableName);
    if (CControlItem* warehouse = form != nullptr ? form->FindItemSz("warehouse_name") : nullptr) {
        if (CRZTableContainer* rows = GetOrAddTableContainer(*warehouse)) {
            if (rows->Records().empty()) {
                if (const CAPPParamItem* warehouses = DialogEnvironment().GetWarehouseList()) {
                    for (const auto& entry : warehouses->children) {
                        auto* record = new CRZTable;
                        record->SetValue("id", entry->GetChildValue("id").c_str());
                        record->SetValue("name", entry->GetChildValue("name").c_str());
                        (void)rows->AddTable(record);
                    }
                }
            }
        }
        item_windows::FillComboFromLookup(*warehouse);
        // A new task starts in the session's warehouse, as the other warehouse forms do.
        if (m_editNew && warehouse->GetValue().IsEmpty()) {
            const CString current = DialogEnvironment().GetCurrentWarehouseId();
            if (CRZTableContainer* rows = GetOrAddTableContainer(*warehouse)) {
                if (const CRZTable* row = current.IsEmpty() ? nullptr : rows->FindTable("id", current)) {
                    warehouse->SetValue(row->GetValue("name"));
                    if (CControlItem* id = form->FindItemSz("warehouse_id"))
                        id->SetValue(current);
                }
            }
        }
    }
    QueryCustomers("customer_name", CString(), CString());
    if (!m_editNew && IsSavedRecordId(m_record.GetValue("id").str())) {
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
        ReloadRecord(CString());
    } else if (!m_editNew && form != nullptr) {
        item_windows::Enable(*form, FALSE);
    }
    UpdateButtons();
    return TRUE;
}

void CRZWMSCountTaskDlg::OnItemModified(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && (item->name == "warehouse_name" || item->name == "customer_name"))
        FollowPick(*item);
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZWMSCountTaskDlg::FollowPick(const CControlItem& combo)
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    const bool warehouse = combo.name == "warehouse_name";
    CControlItem* hidden = form->FindItemSz(warehouse ? "warehouse_id" : "customer_id");
    if (hidden == nullptr)
        return;
    // The id of the entry of that name; a name typed that is no entry, or none, leaves no id,
    // so that a saved task never pairs a new name with the old id.
    CString picked;
    const CString name = combo.GetValue();
    if (!name.IsEmpty()) {
        if (CRZTableContainer* rows = GetOrAddTableContainer(combo)) {
            if (const CRZTable* row = rows->FindTable("name", name))
                picked = row->GetValue("id");
        }
    }
    hidden->SetValue(picked);
}
