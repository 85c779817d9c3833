// The hand-over sheet's form: the period, the sheet's fields and totals, the 只选现付 box over the
// waybill grid and the bottom button bar.

#include "Tavo/finance/waybillmoney/HandOverDlg.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "src/dates/DateTime.h"
#include "src/text/StrUtil.h"

namespace
{

// Default widths, used where a field of the table gives none of its own (0).
constexpr int kHandOverCaption = 70;
constexpr int kValue = 120;
// The height of a row; the boxes themselves are 4 lower, which leaves a gap between rows.
constexpr int kHandOverFieldHeight = 32;

// The sheet's fields in their rows, left to right; the query button follows the period. Each
// field's caption and value kind stand over the layout's.
const FormField kHandOverSheetFields[] = {
    {.name = "start_date", .kind = "date", .caption = "起止日期:", .dbType = "string"},
    {.name = "stop_date", .kind = "date", .caption = "至", .dbType = "string", .captionWidth = 35},
    {.name = "number", .caption = "交账单号:", .at = {.row = 1}, .dbType = "string"},
    {.name = "submit_date", .kind = "date", .caption = "交账日期:", .at = {.row = 1}, .dbType = "date"},
    {.name = "op_name", .caption = "交账人:", .fmt = kFmtReadOnly, .at = {.row = 1}, .dbType = "string"},
    // Picked from the accounts that may receive the money; its code goes to "approver".
    {.name = "approval_name",
     .kind = "combo",
     .caption = "收账人:",
     .fmt = kFmtReadOnly,
     .at = {.row = 1},
     .length = 64,
     .dbType = "string"},
    {.name = "hand_over_state",
     .caption = "状态:",
     .fmt = kFmtReadOnly,
     .at = {.row = 1},
     .length = 32,
     .dbType = "string",
     .valueWidth = 60},
    // The totals keep every decimal of the fee precision, "0.00" included.
    {.name = "amount", .caption = "合计金额:", .fmt = kFmtReadOnly, .at = {.row = 2}, .dbType = "string"},
    {.name = "total_rebate", .caption = "回扣:", .fmt = kFmtReadOnly, .at = {.row = 2}, .dbType = "string"},
    {.name = "remark",
     .caption = "备注:",
     .at = {.row = 2},
     .length = 255,
     .dbType = "string",
     .valueWidth = 190},
};

// Offsets of the three rows from the top of the form. The last row ends at 72 + 32 = 104, just
// above the check box at 110 and the grid at 136, so a further row means moving those as well. A
// field's row is the index here and into the x positions of PlaceSheetFields, and must stay within
// 0 to 2.
const int kRowTops[] = {0, 40, 72};

// The grid's columns when the user has no layout of his own.
const char* const kGridColumns[] = {
    "accept_date",     "number",          "dest_station",        "consignor_name", "goods_name",
    "settlement_type", "prepay",          "prepay_payment_type", "prepay_cash",    "prepay_weixin",
    "prepay_alipay",   "prepay_oil_card", "prepay_card",         "rebate",         "is_rebate_paid",
    "op_name",         "remark",
};

// Adds a value that is sent with the form but kept off the print. If the form does not take the
// item, nothing is added.
void AddHidden(CControlItem& form, const char* name, const char* dbType, const CString& value)
{
    CControlItem* item = form.AddItem(name, "", nullptr, dbType, "id", 0);
    if (item == nullptr)
        return;
    item->fmt |= kFmtNotPrinted;
    item->value = value;
}

// Falls back to the login name for an account without an employee name, so 交账人 is not left blank
// for it.
CString ClerkName()
{
    const CSession& session = SessionOrDefaults();
    return session.employeeName.IsEmpty() ? session.userName : session.employeeName;
}

} // namespace

void CHandOverDlg::BuildForm()
{
    // The form is built once; a second call finds it and changes nothing.
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + 30;

    auto* form = NewFormItem(kTable, "table");
    // Left empty for a new sheet, and that decides the save: SaveForm sends an update when this
    // field has a value and an insert when it has none.
    AddHidden(*form, "id", "id", m_editNew ? CString() : m_record.GetValue("id"));
    AddHidden(*form, "approver", "string", m_record.GetValue("approver"));
    AddHidden(*form, "department_id", "id", m_record.GetValue("department_id"));

    const int queryLeft = PlaceSheetFields(*form, side, top);
    AddItem(form);
    StyleFormItems(form);
    // The receiver combo gets its table container here, before OnInitDialog asks for the employees
    // that fill it.
    if (CControlItem* receiver = form->FindItemSz("approval_name"))
        GetOrAddTableContainer(*receiver);

    // Only a sheet not yet saved chooses its period's waybills again.
    if (!HasSheetId()) {
        // Starting sizes for the measurement. At a height of 24 the button is set (32 - 4 - 24) /
        // 2 = 2 below the top of the row, in the middle of the date boxes.
        int buttonWidth = 60;
        int buttonHeight = 24;
        (void)MeasureButtonText("query_button", "查询", buttonWidth, buttonHeight, nullptr);
        (void)AddButtonItem("query_button", "查询", kCmdQuery, queryLeft + 16,
                            top + (kHandOverFieldHeight - 4 - buttonHeight) / 2, buttonWidth, buttonHeight);
    }

    PlaceWaybillGrid(side, top);
    BuildButtonBar();
}

// Lays the fields out from left to right, with a running x for each row. With side 10 the start
// date takes 10 to 200 (70 + 120) and the stop date 200 to 355 (35 + 120). The result is then 355,
// and BuildForm puts the query button 16 further right.
int CHandOverDlg::PlaceSheetFields(CControlItem& form, int side, int top)
{
    const UITableDef* registry = theTableContainer.FindUITable("ui_table_hand_over");
    const CString today(GetDateAfterDays(0).c_str());
    int x[3] = {side, side, side};
    int queryLeft = side;
    for (const FormField& field : kHandOverSheetFields) {
        const int row = field.at.row;
        const int caption = field.captionWidth > 0 ? field.captionWidth : kHandOverCaption;
        const int value = field.valueWidth > 0 ? field.valueWidth : kValue;
        const int y = top + kRowTops[row];
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, registry, field.kind, x[row], y, caption, value, kHandOverFieldHeight - 4,
                             false);
        // The values from the field table are written after ApplyColumnDef, so they win over the
        // layout's. The flags are added to those already set, and a length of 0 leaves the
        // layout's length alone.
        item->displayname = field.caption;
        item->db_type = field.dbType;
        item->namealign = kAlignRight;
        item->fmt |= field.fmt;
        if (field.length > 0)
            item->length = field.length;
        const std::string name = field.name;
        if (name == "approval_name") {
            // The combo's code is the account's username and its text is the name. The username is
            // what ends up in "approver", and SheetButtons compares that with the login name to
            // recognise the receiver.
            item->table_code_item_name = "username";
            item->table_descr_item_name = "name";
            item->value_color = kPaletteRequiredCaption;
            item->text_color = kPaletteRequiredCaption;
        }
        if (name == "hand_over_state") {
            item->value_font_size = 12;
            // Red through the text colour its box draws with: a red value colour would make the
            // state a field the save insists on.
            item->text_color = kPaletteHandOverStateText;
        }
        // Only a new sheet gets these presets; a saved one has its values loaded by ReloadRecord.
        if (m_editNew) {
            if (name == "start_date" || name == "stop_date" || name == "submit_date")
                item->value = today;
            else if (name == "op_name")
                item->value = ClerkName();
            else if (name == "hand_over_state")
                item->value = "draft";
        }
        if (!form.AddChild(item)) {
            // A refused item still belongs to this method and is deleted here. The running x is
            // not moved on, so the next field closes the gap.
            delete item;
            continue;
        }
        x[row] += caption + value;
        if (row == 0)
            queryLeft = x[0];
    }
    return queryLeft;
}

void CHandOverDlg::PlaceWaybillGrid(int side, int top)
{
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    const int gridTop = top + 136;
    auto* box = AddCheckBox("only_prepay", "只选现付", side + 150, top + 110, 80, 25);
    // The box starts with the user's stored setting, and since the grid is built before the first
    // query, OnQuery already follows it.
    box->value = GetConfigValue("only_prepay") == "true" ? "1" : "0";
    box->default_value = box->value;

    CControlItem* list = NewListItem(kGrid, kGrid, kGridLayout, "运单列表:");
    list->fmt |= kFmtOwnColumns; // own columns
    list->name_rc.SetRect(side, top + 112, side + 120, gridTop);
    // The grid fills the space down to 10 above the button bar. The caption's height is taken off
    // because the requested height covers the whole window, while the items are placed inside it.
    list->value_rc.SetRect(side, gridTop, width - side, height - m_captionHeight - m_buttonMargin[3] - 10);
    AddItem(list);
    // The grid's window can be created now only if the dialog's own window exists. The Excel
    // buttons below are given the same condition.
    if (GetSafeHwnd() != nullptr)
        CreateItem(list);
    GetOrAddTableContainer(*list);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AlignListColumns(list);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWithChoice, kCmdExportWithChoice, 0,
                    GetSafeHwnd() != nullptr);
}

void CHandOverDlg::BuildButtonBar()
{
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int bar = m_buttonMargin[3] > 0 ? m_buttonMargin[3] : 50;
    // Centres buttons 30 high in the bar: a bar of 50 leaves 20 over, so they start 10 below its
    // top.
    const int y = height - m_captionHeight - bar + (bar - 30) / 2;
    // The buttons for the sheet are placed from the left edge, print and exit from the right, so a
    // wider window widens the gap between the groups. The steps are 90 (72 wide and 18 apart);
    // 取消交账 is 80 wide, so 结账 comes 98 after it, at 566.
    const struct {
        int id;
        const char* caption;
        int x;
        int w;
    } buttons[] = {
        {kCmdDelete, "删除", side + 18, 72},       {kCmdModify, "修改", side + 108, 72},
        {kCmdSave, "保存", side + 198, 72},        {kCmdInvalidateForm, "作废", side + 288, 72},
        {kCmdHandOver, "交账", side + 378, 72},    {kCmdCancelHandOver, "取消交账", side + 468, 80},
        {kCmdDone, "结账", side + 566, 72},        {kCmdPrintList, "打印", width - side - 180, 72},
        {kCmdExit, "退出", width - side - 90, 72},
    };
    // Nothing is enabled or disabled by state here; UpdateButtons does that through the same
    // command ids.
    for (const auto& button : buttons)
        (void)AddButtonItem("big_button", button.caption, button.id, button.x, y, button.w, 30);
}

// Adds the columns in the order of kGridColumns and passes over names the layout table does not
// have. Without a list or its layout table no column is added.
void CHandOverDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : kGridColumns) {
        if (table->HasColumn(name))
            (void)AddTableItem(list, table, name);
    }
}
