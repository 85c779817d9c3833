// The 3PL order form: its fields by business form, the quantities and fee total kept in step
// while typing, and the part rows from the picker.

#include "Tavo/tms/threepl/RZTMS3PLOrderInputDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/threepl/RZTMS3PLSelectSerialDlg.h"
#include "Tavo/tms/threepl/SerialQuantities.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace
{

// The row pitch: y moves on by 36 while captions and values are made 30 high (36 - 6), which
// leaves 6 pixels between two rows.
constexpr int kThreePlInputRow = 36;
constexpr int kThreePlInputCaption = 100;

// The fields whose value is red too, as the order's type or route calls for them.
constexpr const char* kMarkedFields[] = {"vehicle_type", "bill_date", "serial"};
constexpr FieldColour kRequiredCaption = FieldColour::Required;

// Two fields a row in rows 1 to 4, three (row 5: two) in rows 5 to 9; the serial and its
// button are placed apart. A read-only combo is pick-only, a read-only edit not typed in; a
// required field's value is red.
constexpr FormField kThreePlOrderRows[][3] = {
    {{.name = "project_name", .kind = "combo", .colour = kRequiredCaption},
     {.name = "project_type", .kind = "combo", .colour = kRequiredCaption},
     {}},
    {{.name = "supplier", .kind = "combo", .colour = kRequiredCaption},
     {.name = "carrier_name", .kind = "combo", .colour = kRequiredCaption},
     {}},
    {{.name = "od_type", .kind = "combo", .fmt = kFmtReadOnly, .colour = kRequiredCaption},
     {.name = "vehicle_type", .kind = "combo"},
     {}},
    {{.name = "bill_date", .kind = "date"}, {.name = "serial", .kind = "combo"}, {}},
    {{.name = "box_type", .kind = "combo"}, {.name = "price_type", .kind = "combo", .fmt = kFmtReadOnly}, {}},
    {{.name = "pieces", .fmt = kFmtReadOnly}, {.name = "cases"}, {.name = "factory", .fmt = kFmtReadOnly}},
    {{.name = "package_piece", .fmt = kFmtReadOnly},
     {.name = "weight", .fmt = kFmtReadOnly},
     {.name = "volume", .fmt = kFmtReadOnly}},
    {{.name = "origin_address", .fmt = kFmtReadOnly},
     {.name = "dest_address", .fmt = kFmtReadOnly},
     {.name = "r_freight"}},
    {{.name = "r_other_fee"}, {.name = "r_other_fee_remark"}, {.name = "r_total_fee", .fmt = kFmtReadOnly}},
};

// The local date with month and day padded to two digits, so month 3 and day 7 give 03 and 07.
CString TodayText()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
    return CString(text);
}

// Null for a missing item, an item without a window and a window that is no CMyComboBox, as
// dynamic_cast passes a null pointer through. Callers test the result once.
CMyComboBox* SerialComboOf(const CControlItem* item)
{
    return item != nullptr ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
}

} // namespace

CRZTMS3PLOrderInputDlg::CRZTMS3PLOrderInputDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "新建订单";
    m_tableName = kTable;
    // A stored order is read after the form opens: 修改 waits for it.
    m_modifyAwaitsRecord = true;
    TakeRecordPaths(
        *this,
        {.query = "/api/query3PLOrder", .insert = "/api/insert3PLOrder", .update = "/api/update3PLOrder"});
    m_buttonMargin[3] = 50;
}

// Call it before the dialog opens: BuildForm copies the id into the hidden field and OnInitDialog
// decides by it whether to read a stored order. A null id is kept as empty text.
void CRZTMS3PLOrderInputDlg::SetRecordId(const char* id)
{
    m_record.SetValue("id", id != nullptr ? id : "");
}

// Builds the items in a fixed order: the form, its fields, then the row containers of the combos,
// which are looked up among those fields. m_editNew must be set by then, since it decides on the
// serial's width, its button and the holder of the part rows.
void CRZTMS3PLOrderInputDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    // A second call finds the form and leaves, so the fields are not added twice.
    if (FindItem(kTable) != nullptr)
        return;
    CControlItem* form = NewFormItem(kTable, "container");
    form->alias = "i";
    AddItem(form);
    // Neither field is shown, but SaveForm finds the id in the collected values and chooses
    // between update and insert by it.
    for (const char* name : {"id", "department_id"})
        (void)AddHiddenField(*form, name, m_record.GetValue(name), HiddenOnReset::KeepsValue);
    AddOrderRows(*form);
    // These combos get a container for look-up rows. The combos od_type and price_type are left
    // out because MakeOrderField gives them constants.
    for (const char* name :
         {"project_name", "project_type", "supplier", "carrier_name", "vehicle_type", "box_type", "serial"}) {
        if (CControlItem* combo = form->FindItemSz(name))
            GetOrAddTableContainer(*combo);
    }
    // The holder keeps the chosen part records of a new order, for AddSerialRows to fill and
    // SaveForm to read. A stored order has none, and both methods find it by name and cope with
    // its absence.
    if (m_editNew != 0) {
        auto* rows = new CControlItem;
        rows->name = kSerialRows;
        rows->type = "holder";
        rows->db_type = "string";
        AddItem(rows);
        GetOrAddTableContainer(*rows);
    }
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

// Places the cells from left to right, with a caption of 100 and a value that takes the rest of
// the cell. Width 700 and a margin of 20, for example, leave 640: halves give 320 - 100 = 220 for
// the value, thirds 213 - 100 = 113.
void CRZTMS3PLOrderInputDlg::AddOrderRows(CControlItem& form)
{
    const int width = RequestedWidthOr(*this, 700);
    const int margin = m_buttonMargin[0];
    // Rows 1 to 4 hold two cells, the rows after them three.
    const int halfValue = (width - 2 * margin - 20) / 2 - kThreePlInputCaption;
    const int thirdValue = (width - 2 * margin - 20) / 3 - kThreePlInputCaption;
    const bool isNew = m_editNew != 0;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_3pl_order");
    int y = m_buttonMargin[1];
    int rowNumber = 0;
    for (const auto& row : kThreePlOrderRows) {
        ++rowNumber;
        // Row 5 has two fields but counts among the narrow rows, so its cells line up with the
        // three columns below it.
        const int valueWidth = rowNumber <= 4 ? halfValue : thirdValue;
        int x = margin;
        for (const FormField& field : row) {
            // An entry without a name ends a short row; a field put after it in the table would
            // not be placed.
            if (field.name == nullptr)
                break;
            const std::string name = field.name;
            int boxWidth = valueWidth;
            // The 44 taken off on a new order are a gap of 4 and the button's 40. With a value
            // width of 220 the box is 176 wide, the button covers 180 to 220 and ends where the
            // full box would have.
            if (name == "serial")
                boxWidth = isNew ? valueWidth - 44 : valueWidth - 4;
            CControlItem* item = MakeOrderField(field, table, x, y, boxWidth);
            // A refused item still belongs to this method and is deleted here. The skip also
            // passes over the step in x, so the next field takes the free place.
            if (!form.AddChild(item)) {
                delete item;
                continue;
            }
            // With 7 above and 22 of height the button sits in the middle of the 36 pixel row.
            if (name == "serial" && isNew)
                (void)AddButtonItem("small_button", "添加", kCmdAdd, x + kThreePlInputCaption + boxWidth + 4,
                                    y + 7, 40, 22);
            // The step leaves out the button's width. That works because the serial is the last
            // field of its row; a field after it would lie over the button.
            x += kThreePlInputCaption + boxWidth;
        }
        y += kThreePlInputRow;
    }
}

// The caller owns the returned item until a form accepts it. The definition comes first, then
// flags, colour and look-ups are laid over it, so the later steps win.
CControlItem* CRZTMS3PLOrderInputDlg::MakeOrderField(const FormField& field, const UITableDef* table, int x,
                                                     int y, int boxWidth)
{
    const std::string name = field.name;
    const bool isNew = m_editNew != 0;
    auto* item = new CControlItem;
    item->name = field.name;
    // This field does not go through ApplyColumnDef, so caption, type, length and both rectangles
    // are set by hand. They must follow the same geometry: at x 20 with a box of 113 the caption
    // runs from 20 to 120 and the value from 120 to 233.
    if (name == "package_piece") {
        item->displayname = "包装件数:";
        item->type = "edit";
        item->db_type = "int";
        item->length = 12;
        item->name_rc.SetRect(x, y, x + kThreePlInputCaption, y + kThreePlInputRow - 6);
        item->value_rc.SetRect(x + kThreePlInputCaption, y, x + kThreePlInputCaption + boxWidth,
                               y + kThreePlInputRow - 6);
    } else {
        (void)ApplyColumnDef(item, table, field.kind, x, y, kThreePlInputCaption, boxWidth,
                             kThreePlInputRow - 6, true);
    }
    // Added to the flags the definition has set, not put in their place.
    item->fmt |= field.fmt;
    // On a new order the entries come from the picker with a record behind them. Typed text would
    // have no such record, and ChosenSerialRecord would find nothing to calculate with.
    if (name == "serial" && isNew)
        item->fmt |= kFmtReadOnly;
    if (field.colour == FieldColour::Required)
        item->value_color = kPaletteRequiredCaption;
    else if (std::find(std::begin(kMarkedFields), std::end(kMarkedFields), name) != std::end(kMarkedFields))
        item->value_color = kPaletteMarkedCaption;
    if (name == "vehicle_type") {
        item->table_name = "VEHICLE_TYPE";
        item->table_code_item_name = "vehicle_type";
        item->table_descr_item_name = "name";
    }
    if (name == "od_type" || name == "price_type") {
        // Constants: the code is the value, the description what shows.
        item->fmt |= kFmtCoded;
        SetConstantLookup(item, field.name, 0);
    }
    // A date set by the definition stays; an empty one becomes today. This holds for a stored
    // order too, as the fields are made before its record is asked for.
    if (name == "bill_date" && item->value.IsEmpty())
        item->value = item->default_value = TodayText();
    // The two parts of the total. OnItemModified calls CalcTax on this field when either changes,
    // so a further fee needs an entry here and its name in the test there.
    if (name == "r_total_fee") {
        (void)item->AddItem("r_freight", "", "", "money", "", 0);
        (void)item->AddItem("r_other_fee", "", "", "money", "", 0);
    }
    return item;
}

// The form has to stand before the base class initialises the dialog, and the look-ups are asked
// for last, as they need their fields.
BOOL CRZTMS3PLOrderInputDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // A new order has no positive id and is not read.
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    if (FindItemIn(kTable, "vehicle_type") != nullptr)
        QueryVehicleTypes("vehicle_type", FALSE);
    if (const CControlItem* project = FindItemIn(kTable, "project_name");
        project != nullptr && project->type == ControlKind::Combo)
        QueryProjectUsers("project_name");
    return TRUE;
}

// Works on the stored code of the business form. For example, "ltll" switches factory and serial
// on and vehicle_type and price_type off; "back_box" leaves price_type as the one switched on
// among these four. An unknown or empty code switches all four off.
void CRZTMS3PLOrderInputDlg::EnableFieldsByOdType(CControlItem* odType)
{
    if (odType == nullptr)
        return;
    const CString v = odType->GetValue();
    const auto enable = [this](const char* name, bool on) {
        if (CControlItem* item = FindItemIn(kTable, name))
            item_windows::Enable(*item, on ? TRUE : FALSE);
    };
    enable("box_type", true);
    enable("cases", true);
    enable("vehicle_type", v == "vehicle");
    enable("factory", v == "ltll");
    enable("serial", v == "ltll" || v == "vehicle" || v == "ocean");
    enable("price_type", v == "back_box");
}

// Zero stops SaveForm. The checks of the business form come before those of the base class, and
// the first gap ends them, so one warning shows at a time. A missing serial for "ocean" is not
// caught here: on a new order SaveForm refuses when there are no part rows.
int CRZTMS3PLOrderInputDlg::CheckRequiredFields()
{
    if (FindItem(kTable) == nullptr)
        return TRUE;
    const CString v = GetItemValue(kTable, "od_type");
    if (v == "ltll" && GetItemValue(kTable, "serial").IsEmpty()) {
        ShowWarning("【零件号】不能为空!");
        return FALSE;
    }
    if (v == "vehicle" && GetItemValue(kTable, "vehicle_type").IsEmpty()) {
        ShowWarning("【车型】不能为空!");
        return FALSE;
    }
    return CRZBaseDlg::CheckRequiredFields();
}

// The record is borrowed from the combo's entry and must not be deleted or kept after the part
// rows change. The cast relies on the entries carrying a CRZTable, as AddSerialRows stores them.
CRZTable* CRZTMS3PLOrderInputDlg::ChosenSerialRecord() const
{
    CMyComboBox* box = SerialComboOf(FindItemIn(kTable, "serial"));
    const int selected = box != nullptr ? box->GetCurSel() : -1;
    return selected >= 0 ? static_cast<CRZTable*>(box->GetItemData(selected)) : nullptr;
}

void CRZTMS3PLOrderInputDlg::SetFormValue(const char* name, const CString& value)
{
    SetItemValue(kTable, name, value);
}

// Derived values are worked out before the base class sees the change. Outside editing, or while
// m_changeLock is set, just the base class runs.
void CRZTMS3PLOrderInputDlg::OnItemModified(int code, int id)
{
    CControlItem* item = Editing() ? FindItemById(id) : nullptr;
    if (item != nullptr && item->window != nullptr && !m_changeLock) {
        const CString& name = item->name;
        if (name == "cases") {
            if (const CRZTable* record = ChosenSerialRecord())
                FillPackageQuantities(record);
        } else if (name == "pieces") {
            if (const CRZTable* record = ChosenSerialRecord()) {
                // Without a result the cases stay as they are.
                if (const std::optional<CString> cases =
                        CasesForPieces(item->GetValue(), record->GetValue("package_piece")))
                    SetFormValue("cases", *cases);
            }
        } else if ((name == "r_freight" || name == "r_other_fee") &&
                   FindItemIn(kTable, "r_total_fee") != nullptr) {
            CalcTax("r_total_fee");
        }
    }
    CRZBaseDlg::OnItemModified(code, id);
}

// A new business form changes which fields can be used, so they are switched at once, before the
// base class handles the change.
void CRZTMS3PLOrderInputDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = Editing() ? FindItemById(id) : nullptr;
    if (item != nullptr && item->name == "od_type")
        EnableFieldsByOdType(item);
    CRZBaseDlg::OnItemChanged(code, id);
}

int CRZTMS3PLOrderInputDlg::OnCommandId(int code, int id)
{
    if (id == kCmdAdd) {
        AddSerialRows();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

INT_PTR CRZTMS3PLOrderInputDlg::RunSerialPicker(CRZTMS3PLSelectSerialDlg& picker)
{
    return picker.DoModal();
}

// Cancelling leaves the earlier rows and the combo as they were, since nothing is cleared until
// the picker returns IDOK. On a stored order there is no holder, and the method ends before
// opening the picker.
void CRZTMS3PLOrderInputDlg::AddSerialRows()
{
    CControlItem* serial = FindItemIn(kTable, "serial");
    CRZTableContainer* rows = FindItem(kSerialRows) != nullptr ? FindTableContainer(kSerialRows) : nullptr;
    if (serial == nullptr || rows == nullptr)
        return;
    CRZTMS3PLSelectSerialDlg picker(this);
    picker.SetDialogSize(640, 500);
    picker.m_projectName = GetItemValue(kTable, "project_name");
    picker.m_projectType = GetItemValue(kTable, "project_type");
    picker.m_supplier = GetItemValue(kTable, "supplier");
    picker.m_carrierName = GetItemValue(kTable, "carrier_name");
    picker.m_factory = GetItemValue(kTable, "factory");
    // The picker gets a pointer to the live rows, not a copy, so they must not be cleared while it
    // runs.
    picker.m_earlier = rows;
    if (RunSerialPicker(picker) != IDOK)
        return;
    CMyComboBox* box = SerialComboOf(serial);
    // The combo's entries point at the rows: they go first.
    if (box != nullptr)
        box->ResetContent();
    rows->Clear();
    // Detaching shortens the picker's list, which is what ends the loop. It also comes before
    // AddTable, so a record is never in two containers and does not go away with the picker at the
    // end of this method.
    while (!picker.m_result.Records().empty()) {
        CRZTable* record = picker.m_result.Records().front();
        picker.m_result.DetachTable(record);
        rows->AddTable(record);
        if (box != nullptr)
            (void)box->AddItemWithData(platform::Utf8ToGbkString(record->GetValue("serial").str()).c_str(),
                                       record, FALSE);
    }
    // With an entry selected, ChosenSerialRecord has a record as soon as parts are chosen, and a
    // change of the cases can be worked out.
    if (box != nullptr && !rows->Records().empty())
        (void)box->SetCurSel(0, FALSE);
}

// Asks for the contract's serials with the values the order already has. Empty values are left out
// of the request, while department_id is sent even when empty.
void CRZTMS3PLOrderInputDlg::OnModify(int code, int id)
{
    CAPPParamItem params;
    for (const char* name : {"project_name", "project_type", "supplier", "carrier_name", "serial"}) {
        const CString value = GetItemValue(kTable, name);
        if (!value.IsEmpty())
            params.AddChild(name, value.str());
    }
    params.AddChild("department_id", GetItemValue(kTable, "department_id").str());
    (void)SendQuery("/api/queryCarrierContractItem", "serial", &params, 0, 50, 3);
    // The base class goes first, so that the rules of the business form have the last word on
    // which fields are enabled.
    CRZBaseDlg::OnModify(code, id);
    if (CControlItem* odType = FindItemIn(kTable, "od_type"))
        EnableFieldsByOdType(odType);
}

void CRZTMS3PLOrderInputDlg::OnQueryReply(CAPPParamItem* reply)
{
    // The contract's business forms come as constant rows, code and description; the combo
    // keeps the code and shows the local description of it.
    if (reply != nullptr && reply->GetChildValue("tag") == "od_type" && ReplySucceeded(reply)) {
        // Done before the base class reads the rows: code "ltll" with any other description
        // becomes "ltll" with "ltll". A row without a code keeps its description.
        if (CAPPParamItem* items = reply->FindChild("items"))
            for (const auto& row : items->children)
                if (const std::string code = row->GetChildValue("code"); !code.empty())
                    row->SetChildValue("descr", code);
    }
    CRZBaseDlg::OnQueryReply(reply);
}

// The dialog closes after a successful save of the order itself; after a failure it stays open
// with the entries. The tag is tested for null first because a std::string cannot be made from a
// null pointer.
void CRZTMS3PLOrderInputDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // Posted, not sent, so the window closes after this call has returned and not in the middle of
    // it.
    if (code == 0 && tag != nullptr && std::string(tag) == kTable)
        PostMessage(WM_CLOSE);
}
