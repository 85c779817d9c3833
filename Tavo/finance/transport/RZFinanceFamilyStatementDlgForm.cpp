// The rows the transport statement forms share: the container, the party row, the amounts row,
// the settlement filter, the item grid and the button row.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/statements/StatementFormFields.h"
#include "Tavo/finance/transport/RZFinanceFamilyStatementDlg.h"

#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/dates/DateTime.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdio>
#include <string>

// Lays out a statement form from top to bottom through a FormCursor that carries the position, the
// shared widths and the target form from one row to the next. BeginForm makes the cursor, the row
// methods place their fields through it, and FinishForm comes last because it puts the grid below
// a given row and styles the items placed so far. AddSettlementRow works from a row top instead of
// the cursor. Items and buttons added directly are looked up first, so running the layout again
// does not add them twice.
FormCursor CRZFinanceFamilyStatementDlg::BeginForm()
{
    UseRequestedSizeForLayout();
    FormCursor c;
    c.dialog = this;
    c.rowHeight = kFormRow;
    CSize measured;
    MeasureText("对账单号:", measured);
    c.captionWidth = std::max(70, static_cast<int>(measured.cx));
    // Reuses the same CSize, so the caption width has to be taken before this call. The sample is
    // a full date plus a colon, which leaves a date value one character of slack; 120 is the
    // floor.
    MeasureTextExact("2017-09-10:", measured);
    c.valueWidth = std::max(120, static_cast<int>(measured.cx));
    c.left = m_buttonMargin[0];
    c.x = c.left;
    c.y = m_buttonMargin[1];
    c.layout = theTableContainer.FindUITable(m_type.headerUiTable);
    c.form = StatementForm();
    // SaveForm reads this item to choose between update and insert: a positive id updates,
    // anything else inserts.
    if (c.form->FindItemSz("id") == nullptr)
        (void)c.form->AddItem("id", "", m_record.GetValue("id").str().c_str(), "string", nullptr, 0);
    AddDepartmentItem(c.form);
    return c;
}

void CRZFinanceFamilyStatementDlg::AddNumberAndPeriod(FormCursor& c, const char* numberCaption,
                                                      int endCaptionWidth)
{
    // The period defaults to the whole current month, so a February in a leap year runs from 01 to
    // 29. A date is ten characters, which fits the 16-byte buffers with its terminator.
    const int year = GetCurrentYear();
    const int month = GetCurrentMonth();
    char first[16];
    char last[16];
    std::snprintf(first, sizeof first, "%d-%02d-01", year, month);
    std::snprintf(last, sizeof last, "%d-%02d-%02d", year, month, DaysInMonth(year, month));
    c.Field("number", numberCaption, "edit", c.captionWidth, c.valueWidth);
    if (CControlItem* start =
            c.Field("statement_start_date", "账单周期:", "date", c.captionWidth, c.valueWidth))
        start->default_value = first;
    if (CControlItem* end = c.Field("statement_date", "至", "date", endCaptionWidth, c.valueWidth))
        end->default_value = last;
}

void CRZFinanceFamilyStatementDlg::AddStateField(FormCursor& c, int captionWidth)
{
    // Half the usual value width, so at least 60 units.
    if (CControlItem* state =
            c.Field("statement_state", nullptr, "edit", captionWidth, c.valueWidth / 2, kFmtReadOnly)) {
        state->default_value = "waiting";
        state->value_color = kPaletteRequiredCaption;
        state->value_font_size = 12;
    }
}

void CRZFinanceFamilyStatementDlg::AddDueDateField(FormCursor& c)
{
    if (CControlItem* due = c.Field("pay_limit_date", "付款期限:", "date", c.captionWidth, c.valueWidth)) {
        due->default_value = GetTodayString().c_str();
        // Red that marks nothing as required: the deadline may stay empty.
        due->value_color = kPaletteMutedCaption;
    }
}

void CRZFinanceFamilyStatementDlg::AddTitleChoice(FormCursor& c, const char* caption, int width)
{
    // The cursor is not advanced for the check box; whatever is placed next starts from the same
    // c.x.
    if (FindItem("title_use_custom") != nullptr)
        return;
    CControlItem* title = AddCheckBox("title_use_custom", caption, c.x + 8, c.y, width, kFormRow);
    title->value = "0";
    title->value_color = kPaletteBlueValueText;
    title->name_font_size = 11;
}

void CRZFinanceFamilyStatementDlg::AddPartyRow(FormCursor& c, int endCaptionWidth, const char* phoneCaption)
{
    AddNumberAndPeriod(c, nullptr, endCaptionWidth);
    // The combo gets its table container here, as soon as the field exists.
    if (CControlItem* party = c.Field("carrier_name", nullptr, "combo", c.captionWidth, c.valueWidth + 40))
        GetOrAddTableContainer(*party);
    c.Field("carrier_phone", phoneCaption, "edit", c.captionWidth, c.valueWidth + 20);
    AddStateField(c, c.captionWidth);
}

void CRZFinanceFamilyStatementDlg::AddAmountsRow(FormCursor& c)
{
    // Has to come first: it leaves c.x beyond the write-off buttons, and the receivable fields
    // continue from there.
    AddPayableAmounts(c);
    c.Field("receivable", "应收金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("v_receivable", "应收已核:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
}

void CRZFinanceFamilyStatementDlg::AddPayableAmounts(FormCursor& c)
{
    // SupplyPrintValues copies this field into the printed heading's amount.
    c.Field("payable", "应付金额:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    c.Field("v_payable", "应付已核:", "edit", c.captionWidth, c.valueWidth, kFmtReadOnly);
    const int openLeft = c.x + 10;
    if (FindItem("c_v_payable") == nullptr)
        AddItem(NewOpenAmountField("c_v_payable", "应付待核:", openLeft, c.y, c.captionWidth, c.valueWidth,
                                   kFormRow));
    // Right edge of the open amount. The first button covers 20 to 90 units past it, the second 98
    // to 178.
    const int openRight = openLeft + c.captionWidth + c.valueWidth;
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, openRight + 20, c.y + 5, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, openRight + 98, c.y + 5, 80, 22);
    // Ten units past the second button. This advance happens even when the items already exist, so
    // a repeated layout puts the following fields in the same place.
    c.x = openRight + 188;
}

int CRZFinanceFamilyStatementDlg::AddSettlementRow(int rowTop)
{
    const int left = m_buttonMargin[0];
    if (FindItem("static_0") == nullptr)
        (void)AddTextItem(left, rowTop + 34, 70, 28, "static_0", "结算情况：");
    if (FindItem("settlement_info") == nullptr)
        AddItem(NewSettlementFilter(left, rowTop + 38));
    // Comes to left + 258, just right of the label and the filter.
    const int x = left + 70 + 3 * 60 + 8;
    if (FindItemById(kCmdView) == nullptr)
        AddButtonItem("small_button", "核销记录", kCmdView, x, rowTop + 37, 70, 22);
    // Returns the first free x on the row, eight units past the 70-wide button: left + 336. It is
    // the same whether or not the button was added in this call.
    return x + 78;
}

void CRZFinanceFamilyStatementDlg::FinishForm(FormCursor& c, int rowTop)
{
    const int left = m_buttonMargin[0];
    CControlItem* list = FindOrAddLinesList(m_type.gridUiTable);
    list->name_rc.SetRect(left, rowTop + 62 - 20, left + 200, rowTop + 62);
    // For the same rowTop, the settlement button ends at rowTop + 59, three units above the grid.
    list->value_rc.SetRect(left, rowTop + 62, m_requestedWidth - m_buttonMargin[2],
                           m_requestedHeight - m_captionHeight - m_buttonMargin[3] - 10);
    // The rectangles above are set on each call, but the grid window, its buttons and its columns
    // are made once, and only when the dialog has a window of its own.
    if (GetSafeHwnd() != nullptr && list->window == nullptr) {
        CreateItem(list);
        GetOrAddTableContainer(*list);
        AddLayoutButtons(list, true);
        AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, true);
        AlignListColumns(list);
        // The amount to write off is typed per line; r_amount follows it.
        if (CControlItem* amount = list->FindItemSz("c_amount")) {
            amount->type = "edit";
            amount->db_type = "float";
        }
        // Runs after c_amount has become an edit column, so the column already has its final type
        // here.
        SetupEditableColumns(list);
    }
    StyleFormItems(c.form);
    AddStatementButtonBar(m_type.buttonRights);
}
