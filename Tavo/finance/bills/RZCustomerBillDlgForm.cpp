// The bill editor's layout: the print bar, the header form in four rows, the export choices and
// the bill's commands, the sheet of pages and the bottom command row by rights.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/bills/RZCustomerBillDlg.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/CheckBoxRow.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/print/PrinterEnum.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr int kBillRow = 32;

// A field the form already has keeps its value, so building the form again neither doubles nor
// resets it.
void AddHiddenBillField(CControlItem& form, const char* name, const CString& value)
{
    if (form.FindItemSz(name) == nullptr)
        (void)form.AddItem(name, "", value.str().c_str(), "string", nullptr, 0);
}

// The step runs from one button's left edge to the next, not from its right edge: 74 after a
// button 70 wide leaves a gap of 4.
struct BillCommand {
    int id;
    const char* caption;
    int step; // to the next button
};

} // namespace

// For February 2024 this gives "2024-02-01" and, with last set, "2024-02-29". OnInitDialog and the
// date fields' defaults share it, so both show the same period.
CString CustomerBillPeriodDay(int year, int month, bool last)
{
    char text[16];
    if (last)
        std::snprintf(text, sizeof text, "%d-%02d-%02d", year, month, DaysInMonth(year, month));
    else
        std::snprintf(text, sizeof text, "%d-%02d-01", year, month);
    return text;
}

void CRZCustomerBillDlg::BuildPrintBar()
{
    // The bottom band is the lowest margin of the area below the caption, and a button 30 high is
    // centred in it. With a height of 800, a caption of 30 and a margin of 50 the band starts at
    // 720 and y is 730. BuildBottomButtons repeats this sum, which keeps both groups in one line.
    const int bandTop = m_requestedHeight - m_captionHeight - m_buttonMargin[3];
    const int y = bandTop + (m_buttonMargin[3] - 30) / 2;
    // The rest of the bar is placed from the left edge of the copies field. With that edge at
    // 1000, the printer's caption starts at 550, its combo runs from 640 to 910, and the print
    // button from 1061 to 1133.
    const int copiesLeft = m_requestedWidth - m_buttonMargin[2] - 241;
    CControlItem* bar = FindItem(kPrintType);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = kPrintType;
        bar->type = "table";
        bar->db_type = "table";
        AddItem(bar);
        CControlItem* printer = bar->AddItem("printer_name", "选择打印机：", "", "string", "combo", 0);
        printer->name_rc.SetRect(copiesLeft - 450, y, copiesLeft - 360, y + 30);
        printer->value_rc.SetRect(copiesLeft - 360, y, copiesLeft - 90, y + 30);
        StyleFormItems(bar);
    }
    // This field belongs to the dialog and not to the bar: PrintCurrent finds it with FindItem,
    // but the printer through the kPrintType table.
    if (FindItem("print_number") == nullptr) {
        auto* copies = new CControlItem;
        copies->name = "print_number";
        copies->displayname = "打印份数:";
        copies->type = "edit";
        copies->db_type = "int";
        copies->value = "1";
        copies->default_value = "1";
        copies->name_rc.SetRect(copiesLeft - 90, y, copiesLeft, y + 30);
        copies->value_rc.SetRect(copiesLeft, y, copiesLeft + 45, y + 30);
        AddItem(copies);
    }
    if (FindItemById(kCmdPrint) == nullptr)
        AddButtonItem("button", "打印", kCmdPrint, copiesLeft + 61, y, 72, 30)->name = "print_button";
}

void CRZCustomerBillDlg::BuildBillForm()
{
    FormCursor c = BeginBillForm();
    AddBillFields(c);
    // AddBillFields moves the cursor on and leaves it in the amounts row. With that row at 150,
    // the export choices stand at 190, the commands at 195 and the sheet begins at 218.
    const int exportRow = c.y + 40;
    AddExportChoices(exportRow);
    AddBillCommands(exportRow + 5);

    const int sheetTop = exportRow + 28;
    const int bandTop = m_requestedHeight - m_captionHeight - m_buttonMargin[3];
    // The sheet ends 20 above the bottom band. The rectangle does not count the caption;
    // OnInitDialog adds it when it moves the sheet.
    m_sheetRect.SetRect(c.left, sheetTop, m_requestedWidth - m_buttonMargin[2], bandTop - 20);
    BuildBottomButtons();
    // Styled last, once the fields have all been added to the form.
    StyleFormItems(c.form);
}

FormCursor CRZCustomerBillDlg::BeginBillForm()
{
    UseRequestedSizeForLayout();
    FormCursor c;
    c.dialog = this;
    c.rowHeight = kBillRow;
    c.left = m_buttonMargin[0];
    c.x = c.left;
    c.y = m_buttonMargin[1];
    CSize measured;
    MeasureText("对账单号:", measured);
    // The longest label sets the caption width if the font makes it wider than 80.
    c.captionWidth = std::max(80, static_cast<int>(measured.cx));
    // Five equal columns fill the width between the margins. With a width of 1300 and a margin of
    // 25 each column is 250, so a caption of 80 leaves 170 for the value.
    c.valueWidth = (m_requestedWidth - 2 * c.left) / 5 - c.captionWidth;
    c.layout = theTableContainer.FindUITable("ui_customer_bill");
    c.form = StatementForm();
    // The id travels with the collected form, and SaveForm chooses between insert and update by
    // it.
    AddHiddenBillField(*c.form, "id", m_record.GetValue("id"));
    // A record without this value gets "W", the same one OnAdjust and ExportBill send.
    AddHiddenBillField(*c.form, "bt",
                       m_record.GetValue("bt").IsEmpty() ? CString("W") : m_record.GetValue("bt"));
    AddHiddenBillField(*c.form, "customer_id", m_record.GetValue("customer_id"));
    AddDepartmentItem(c.form);
    return c;
}

void CRZCustomerBillDlg::AddBillFields(FormCursor& c)
{
    const int captionWidth = c.captionWidth;
    const int valueWidth = c.valueWidth;
    c.Field("order_number", "账单号:", "edit", captionWidth, valueWidth);
    c.Field("order_name", nullptr, "edit", captionWidth, valueWidth);
    if (CControlItem* begin = c.Field("begin_date", "账单周期:", "date", captionWidth, valueWidth))
        begin->default_value = CustomerBillPeriodDay(GetCurrentYear(), GetCurrentMonth(), false);
    // The joining word needs little room: a caption width of 80 shrinks to 22 here.
    if (CControlItem* end = c.Field("end_date", "至", "date", captionWidth / 4 + 2, valueWidth)) {
        end->default_value = CustomerBillPeriodDay(GetCurrentYear(), GetCurrentMonth(), true);
        end->namealign = kAlignCenter;
    }
    if (CControlItem* state =
            c.Field("statement_state", nullptr, "edit", captionWidth, valueWidth / 2, kFmtReadOnly)) {
        state->default_value = "waiting";
        state->value_color = kPaletteRequiredCaption;
    }

    c.NextRow();
    // The value spans one caption and two values so that the whole field fills two columns: with
    // 80 and 170 it is 420 wide, and with its own caption 500, twice 250. The next field therefore
    // lines up with the rows above and below, and the remark uses the same width.
    if (CControlItem* customer =
            c.Field("customer_name", nullptr, "combo", captionWidth, captionWidth + 2 * valueWidth)) {
        // A descriptive column already set by the layout is kept.
        if (customer->table_descr_item_name.IsEmpty())
            customer->table_descr_item_name = "name";
        GetOrAddTableContainer(*customer);
    }
    if (CControlItem* code =
            c.Field("customer_code", nullptr, "edit", captionWidth, valueWidth, kFmtReadOnly))
        GetOrAddTableContainer(*code);
    c.Field("customer_phone", "电话:", "edit", captionWidth, valueWidth);

    c.NextRow();
    c.Field("remark", "备注:", "edit", captionWidth, captionWidth + 2 * valueWidth);

    c.NextRow();
    // Read-only because the service works out the amounts; the editor just shows them.
    for (const char* amount : {"total_fee", "adjust_fee", "settle_fee", "v_settle_fee"})
        c.Field(amount, nullptr, "edit", captionWidth, valueWidth, kFmtReadOnly);
    // Both buttons follow the cursor after the last amount, so they move along if a field is added
    // to this row.
    AddButtonItem("small_button", "核销", kCmdWriteOff, c.x + 20, c.y + 5, 70, 22);
    AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, c.x + 20 + 74, c.y + 5, 70, 22);
}

void CRZCustomerBillDlg::AddExportChoices(int rowTop)
{
    const int textLeft = m_buttonMargin[0] + 300;
    if (FindItem("export_choice_text") == nullptr)
        (void)AddTextItem(textLeft, rowTop, 84, 32, "export_choice_text", "导出内容选择:");
    const int boxLeft = textLeft + 84;
    std::vector<CControlItem*> boxes;
    // These names do three jobs: ExportBill looks the boxes up by them, they are the configuration
    // keys for the first state, and their order here is the order in the row.
    for (const auto& [name, caption] :
         {std::pair{"summary", "账单汇总"}, std::pair{"order", "按单据"}, std::pair{"detail", "费用明细"}}) {
        CControlItem* box = FindItem(name);
        if (box == nullptr) {
            box = AddCheckBox(name, caption, boxLeft, rowTop, 80, 32);
            // The configuration holds "true", but a ticked box has the value "1", which is what
            // ExportBill tests for.
            box->value = GetConfigValue(name) == "true" ? "1" : "0";
        }
        // Boxes that already existed are added too, so the list holds all three and its last entry
        // is the detail box used below.
        boxes.push_back(box);
    }
    // In columns of 80, a caption drawn wider taking the room it needs, within the room the row
    // keeps before 导出EXCEL, which stands 190 right of the last box.
    (void)LayCheckBoxRow(
        *this, boxes,
        {.left = boxLeft, .top = rowTop, .right = boxLeft + 350, .height = 32, .gap = 0, .column = 80});
    // Read after the row has been laid, since wider captions may have moved the box. At plain
    // columns of 80 it stands 160 from the first box, which puts the button at 350, exactly the
    // right limit given to the row.
    const int detailLeft = boxes.back()->name_rc.left;
    if (FindItemById(kCmdExportWorkbook) == nullptr) {
        int excelWidth = 80;
        int excelHeight = 22;
        MeasureButtonText("small_button", "导出EXCEL", excelWidth, excelHeight, nullptr);
        AddButtonItem("small_button", "导出EXCEL", kCmdExportWorkbook, detailLeft + 190, rowTop + 5,
                      std::max(80, excelWidth + 8), 22);
    }
}

void CRZCustomerBillDlg::AddBillCommands(int buttonTop)
{
    // Any one of these three rights is enough.
    const bool mayAdjust = HasPermission("charge_adjust") || HasPermission("customer_bill_new") ||
                           HasPermission("customer_bill_update");
    const BillCommand commands[] = {{kCmdAdjustFees, "费用调整", 74},
                                    {kCmdView, "核销记录", 74},
                                    {kCmdAddInvoice, "添加发票", 82},
                                    {kCmdInvoiceRecords, "发票记录", 0}};
    // The four buttons take 300 of these 304. With a width of 1300 and a margin of 25 they start
    // at 971, 1045, 1119 and 1201, and the last ends at 1271, 4 short of the margin.
    int x = m_requestedWidth - m_buttonMargin[0] - 304;
    for (const BillCommand& command : commands) {
        // Without the right the adjustment's place stays empty.
        if ((command.id != kCmdAdjustFees || mayAdjust) && FindItemById(command.id) == nullptr)
            AddButtonItem("small_button", command.caption, command.id, x, buttonTop, 70, 22);
        x += command.step;
    }
}

void CRZCustomerBillDlg::BuildBottomButtons()
{
    const int left = m_buttonMargin[0];
    const int bandTop = m_requestedHeight - m_captionHeight - m_buttonMargin[3];
    const int y = bandTop + (m_buttonMargin[3] - 30) / 2;
    const bool editor = HasPermission("customer_bill_new") || HasPermission("customer_bill_update");
    int x = left + 18;
    // The position moves on by 90 even when the button already exists. A button without its right
    // is not placed at all, so the later ones close up: with the right to invalidate alone, 作废
    // stands first, 18 from the left margin.
    const auto place = [&](int id, const char* caption, const char* name) {
        if (FindItemById(id) == nullptr)
            AddButtonItem("button", caption, id, left + x - left, y, 72, 30)->name = name;
        x += 90;
    };
    if (editor) {
        place(kCmdAdd, "添加", "add_button");
        place(kCmdDelete, "删除", "delete_button");
    }
    if (HasPermission("customer_bill_update"))
        place(kCmdModify, "修改", "alter_button");
    if (editor)
        place(kCmdSave, "保存", "save_button");
    if (HasPermission("customer_bill_invalid"))
        place(kCmdInvalidateForm, "作废", "invalid_button");
    // Leaving depends on no right. The button stands 18 to the right of the print button, the same
    // gap as between the buttons on the left.
    if (FindItemById(kCmdExit) == nullptr)
        AddButtonItem("button", "退出", kCmdExit, m_requestedWidth - m_buttonMargin[2] - 90, y, 72, 30)
            ->name = "exit_button";
}
