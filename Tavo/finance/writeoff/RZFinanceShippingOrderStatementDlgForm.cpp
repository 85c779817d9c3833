// The waybill statement's form: six rows of fields and buttons over the lines grid, the lines'
// columns, the button bar, and the bank fields of a new statement.

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/writeoff/RZFinanceShippingOrderStatementDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

constexpr const char* kWaybillFormLayout = "ui_table_rz_shipping_order_statement";
constexpr int kWaybillFormRow = 32;

// BuildListColumns adds the columns in this order and passes over a name that the grid's layout
// does not define.
const char* const kWaybillLineColumns[] = {
    "accept_date",  "number",    "make_invoice",   "goods_name",    "consignor_name", "settlement_type",
    "ssi_type",     "total_fee", "adjust_fee",     "adjust_remark", "v_amount",       "r_amount",
    "prepay",       "collect",   "receipt_pay",    "monthly",       "owed",           "card",
    "oil_card",     "rebate",    "collection_fee", "increase_fee",  "decrease_fee",   "refund",
    "package_name", "piece",     "weight",         "volume",        "freight",        "remark"};

// Row 6's small buttons: the optional ones close up on those before them.
struct RowButton {
    int id;
    const char* caption;
    int width;
    const char* right; // null: always there
};

// What a check box needs beside its caption: its tick box and the room after the caption.
constexpr int kCheckBoxRoom = 28;

// Parts of a row in pixels, each between the least it may take and what it takes as laid out:
// the widths that fit `room`, every part giving up the same share of what it has over its least;
// the least where even those do not fit.
std::vector<int> ClosedUp(const std::vector<std::pair<int, int>>& parts, int room)
{
    // Example: parts {40,100} and {60,80} in a room of 150 have a natural sum of 180 and a least
    // sum of 100. Of the 80 to spare, 50 can be kept, so the widths become 40 + 60*50/80 = 77 and
    // 60 + 20*50/80 = 72. The division rounds down, so the sum of 149 stays within the room. Each
    // least must not exceed its laid width.
    long long natural = 0;
    long long least = 0;
    for (const auto& [low, laid] : parts) {
        natural += laid;
        least += low;
    }
    std::vector<int> widths;
    for (const auto& [low, laid] : parts) {
        // Parts that already fit keep their laid widths; spare room is never handed out. When even
        // the least widths do not fit, they are returned as they are and the sum exceeds the room.
        if (natural <= room)
            widths.push_back(laid);
        else if (least >= room || natural == least)
            widths.push_back(low);
        else
            widths.push_back(low + static_cast<int>((laid - low) * (room - least) / (natural - least)));
    }
    return widths;
}

// The order here is the order on screen, from left to right. Adjusting and saving an adjustment
// share one right, so they appear or stay away together. AddSettlementRow treats the first entry
// specially when it works out positions.
const RowButton kRowButtons[] = {
    {kCmdCalculateFees, "运费计算", 70, "sorder_statement_freight_calc"},
    {kCmdAdjustFees, "费用调整", 70, "rz_s_order_fee_adjust"},
    {kCmdSaveAdjustment, "保存调整", 70, "rz_s_order_fee_adjust"},
    {kCmdAddInvoice, "添加发票", 70, "rz_invoice_new"},
    {kCmdInvoiceRecords, "发票记录", 70, "rz_invoice_mg"},
    {kCmdAddToInvoice, "添加到发票", 90, "rz_invoice_mg"},
};

} // namespace

void CRZFinanceShippingOrderStatementDlg::BuildForm()
{
    FormCursor c = BeginWaybillForm();
    AddPeriodRow(c);
    c.NextRow();
    AddDueDateRow(c);
    c.NextRow();
    AddReceivableRows(c);
    c.NextRow();
    // The row's top is kept because the rows below are placed from it and not through the cursor.
    // The settlement row starts at 34, which is the 32 of a row plus 2, and its 28 high text ends
    // at 62, where the grid begins.
    const int bankRow = c.y;
    // The bank fields only when the form has none yet.
    for (const auto& [name, width] :
         {std::pair{"bk_name", c.valueWidth + 80}, std::pair{"bk_number", c.valueWidth + 80},
          std::pair{"bk_account", c.valueWidth + 80}, std::pair{"invoice_remark", 2 * (c.valueWidth + 80)}}) {
        if (c.form->FindItemSz(name) == nullptr)
            c.Field(name, nullptr, "edit", c.captionWidth, width);
    }
    AddSettlementRow(bankRow + 34);
    PlaceLinesGrid(bankRow + 62);
    StyleFormItems(c.form);
    // Fitting waits until the fields, the days button and the notice are all in place, since it
    // moves whatever shares a row. The button bar is added afterwards and so takes no part in it.
    FitFormRows(c);
    AddStatementButtonBar("rz_s_order_statement_");
}

FormCursor CRZFinanceShippingOrderStatementDlg::BeginWaybillForm()
{
    FormCursor c = StatementFormCursor(kWaybillFormLayout, kWaybillFormRow);
    (void)c.form->AddItem("id", "", "", "string", nullptr, 0);
    (void)c.form->AddItem("op_name", "", "", "string", nullptr, 0);
    AddDepartmentItem(c.form);
    return c;
}

void CRZFinanceShippingOrderStatementDlg::AddPeriodRow(FormCursor& c)
{
    // The period defaults to the whole current month. In February 2024 the two texts are
    // "2024-02-01" and "2024-02-29".
    const int year = GetCurrentYear();
    const int month = GetCurrentMonth();
    char first[32];
    std::snprintf(first, sizeof first, "%d-%02d-01", year, month);
    char last[32];
    std::snprintf(last, sizeof last, "%d-%02d-%02d", year, month, DaysInMonth(year, month));

    const int captionWidth = c.captionWidth;
    const int valueWidth = c.valueWidth;
    c.Field("number", "对账单号:", "edit", captionWidth, valueWidth);
    if (CControlItem* start = c.Field("statement_start_date", "账单周期:", "date", captionWidth, valueWidth))
        start->default_value = first;
    if (CControlItem* end = c.Field("statement_date", "至", "date", captionWidth / 4 + 2, valueWidth)) {
        end->default_value = last;
        end->namealign = kAlignCenter;
    }
    // The customers of the period keep their records, for the phone of the one picked.
    if (CControlItem* customer = c.Field("customer_name", nullptr, "combo", captionWidth, valueWidth + 40))
        GetOrAddTableContainer(*customer);
    c.Field("customer_phone", "客户电话:", "edit", captionWidth, valueWidth + 20);
    c.Field("rec_name", nullptr, "edit", captionWidth, valueWidth + 20);
    if (CControlItem* state =
            c.Field("statement_state", nullptr, "edit", captionWidth, valueWidth / 2, kFmtReadOnly)) {
        // The default is the same value that OnInitDialog puts into the record of a new statement.
        state->default_value = "waiting";
        state->value_color = kPaletteRequiredCaption;
        state->value_font_size = 12;
    }
}

void CRZFinanceShippingOrderStatementDlg::AddDueDateRow(FormCursor& c)
{
    const int captionWidth = c.captionWidth;
    const int valueWidth = c.valueWidth;
    CControlItem* due = c.Field("pay_limit_date", "付款期限:", "date", captionWidth, valueWidth);
    if (due != nullptr) {
        due->default_value = GetTodayString().c_str();
        due->value_color = kPaletteRed250Text;
    }
    const int dueRight = c.x;
    if (FindItemById(kCmdPaymentTerm) == nullptr)
        (void)AddButtonItem("small_button", "天数", kCmdPaymentTerm, dueRight + 2, c.y + 6, 50, 22);
    // The days button covers 2 to 52 after the date field, so the remark starts 8 pixels behind
    // it. x is set from dueRight and not from the button, which gives the same place when the
    // button already existed.
    c.x = dueRight + 60;
    c.Field("remark", "备注:", "edit", captionWidth, captionWidth + 2 * valueWidth);
    const int titleLeft = c.x + 8;
    if (FindItem("title_use_custom") == nullptr) {
        CControlItem* title = AddCheckBox("title_use_custom", "对账单打印标题为客户名称", titleLeft, c.y,
                                          valueWidth + 2 * captionWidth, kWaybillFormRow);
        title->value = "0";
        title->value_color = kPaletteBlueValueText;
        title->name_font_size = 11;
    }
    int x = titleLeft + 3 * captionWidth;
    for (const auto& [name, caption, width] :
         {std::tuple{"add_increase_fee", "应收金额加增款", 2 * captionWidth - 10},
          std::tuple{"sub_decrease_fee", "应收金额减减款", 2 * captionWidth - 10},
          std::tuple{"sub_rebate", "应收金额减回扣", 2 * captionWidth - 10},
          std::tuple{"sub_damage", "减赔款", captionWidth}}) {
        // A toggle that the layout already supplied is kept and only moved into place; a missing
        // one is created switched off. ComputeTotals reads these four by name and takes "1" as on.
        CControlItem* toggle = c.form->FindItemSz(name);
        if (toggle == nullptr) {
            toggle = c.form->AddItem(name, caption, "0", "bool", "checkbox", 0);
            if (toggle == nullptr)
                continue;
        }
        toggle->name_rc.SetRect(x, c.y, x + width, c.y + kWaybillFormRow);
        // Caption and value share one rectangle, as a check box is drawn and clicked as a whole.
        // FitFormRows keeps the two equal when it moves a check box.
        toggle->value_rc = toggle->name_rc;
        x += width;
    }
}

// A row as laid out runs past the right margin where the captions are large (字体大小 大) or the
// window narrow (1366 wide). Then its captions and check boxes close up towards their texts, each
// giving up the same share of its spare room; when even that does not fit, the values give up what
// they have beyond a value's width the same way. Buttons and notices keep their widths and the gaps
// after each item stay, so nothing comes to lie over its neighbour.
void CRZFinanceShippingOrderStatementDlg::FitFormRows(FormCursor& c)
{
    // Without a window the laid out positions stay as they are, as there is no window edge to keep
    // to.
    if (GetSafeHwnd() == nullptr)
        return;
    const int limit = m_requestedWidth - m_buttonMargin[0];
    // Hidden fields have no width and start no row. Fitting changes only left and right edges, so
    // the tops gathered here hold for the whole loop.
    std::vector<int> rowTops;
    for (CControlItem* field : c.form->GetChildren())
        if (field->name_rc.Width() > 0 &&
            std::find(rowTops.begin(), rowTops.end(), field->name_rc.top) == rowTops.end())
            rowTops.push_back(field->name_rc.top);
    for (const int top : rowTops) {
        // The row's items left to right: the form's fields and the dialog's own items on its band.
        std::vector<std::pair<CControlItem*, bool>> row; // the item, whether it is one of the form's
        // Form fields belong to a row only if their tops are equal. The dialog's own items are
        // taken from the whole height of the row, because some sit lower: the days button, for
        // one, is placed 6 pixels below the row's top.
        for (CControlItem* field : c.form->GetChildren())
            if (field->name_rc.Width() > 0 && field->name_rc.top == top)
                row.emplace_back(field, true);
        for (CControlItem* item : GetItems())
            if (item != c.form && item->name_rc.Width() > 0 && item->name_rc.top >= top &&
                item->name_rc.top < top + c.rowHeight)
                row.emplace_back(item, false);
        std::sort(row.begin(), row.end(),
                  [](const auto& a, const auto& b) { return a.first->name_rc.left < b.first->name_rc.left; });
        if (row.empty())
            continue;
        // A form field ends at its value. A check box and an item of the dialog itself end at the
        // name rectangle.
        const auto rightOf = [](const std::pair<CControlItem*, bool>& item) {
            return static_cast<int>(item.second && item.first->type != ControlKind::Checkbox
                                        ? item.first->value_rc.right
                                        : item.first->name_rc.right);
        };
        int rowRight = 0;
        for (const auto& item : row)
            rowRight = std::max(rowRight, rightOf(item));
        // Rows that fit are left exactly as laid out, so each row is judged alone and neighbours
        // need not line up after fitting.
        if (rowRight <= limit)
            continue;
        // One item's widths, least and laid, for caption and value. For the laid widths, caption,
        // value and gap together make up the distance to the next item.
        struct Share {
            int captionLeast, captionLaid, valueLeast, valueLaid, gap;
        };
        std::vector<Share> shares;
        for (size_t n = 0; n < row.size(); ++n) {
            const auto& [item, onForm] = row[n];
            const int left = item->name_rc.left;
            // The span reaches to the next item's left edge, or to the item's own right edge if
            // that lies further on. The last item has no neighbour and ends at its own edge, so no
            // gap follows it.
            const int next =
                n + 1 < row.size() ? static_cast<int>(row[n + 1].first->name_rc.left) : rightOf(row[n]);
            const int span = std::max(next, rightOf(row[n])) - left;
            CSize caption;
            if (item->type == ControlKind::Checkbox) {
                MeasureItemCaption(item, caption);
                // A check box takes its whole span as caption, so the gap after it is part of what
                // it can give up. A caption measuring 120 in a span of 200 may shrink to 120 + 28
                // = 148.
                const int laid = span;
                shares.push_back(
                    {std::min(laid, static_cast<int>(caption.cx) + kCheckBoxRoom), laid, 0, 0, 0});
            } else if (onForm) {
                MeasureItemCaption(item, caption);
                const int captionLaid = item->name_rc.Width();
                const int valueLaid = item->value_rc.Width();
                // The caption may shrink to its text plus 4, the value to the form's normal value
                // width. Taking the smaller figure keeps a value that was laid out narrower, such
                // as the half-width state field, from being widened, and keeps each least at or
                // below its laid width, as ClosedUp needs.
                shares.push_back({std::min(captionLaid, static_cast<int>(caption.cx) + 4), captionLaid,
                                  std::min(valueLaid, c.valueWidth), valueLaid,
                                  span - captionLaid - valueLaid});
            } else {
                // Least and laid are equal here, so ClosedUp cannot narrow a button or notice; it
                // only moves along with the row.
                const int width = item->name_rc.Width();
                shares.push_back({width, width, 0, 0, span - width});
            }
        }
        const int room = limit - row.front().first->name_rc.left;
        // First the captions close up; the values give up their extra width only past that.
        std::vector<std::pair<int, int>> captions;
        std::vector<std::pair<int, int>> values;
        long long captionsLeast = 0;
        for (const Share& share : shares) {
            // Example: caption 50 to 80, value 100 to 140, gap 8. While captions close up the item
            // ranges from 198 to 228; once values give way it ranges from 158 to 198. The second
            // range ends where the first begins, so there is no jump between the two stages.
            captions.emplace_back(share.captionLeast + share.valueLaid + share.gap,
                                  share.captionLaid + share.valueLaid + share.gap);
            values.emplace_back(share.captionLeast + share.valueLeast + share.gap,
                                share.captionLeast + share.valueLaid + share.gap);
            captionsLeast += captions.back().first;
        }
        // Values are touched only when the row is still too wide with every caption at its least.
        const bool valuesGive = captionsLeast > room;
        const std::vector<int> widths = ClosedUp(valuesGive ? values : captions, room);
        int x = row.front().first->name_rc.left;
        for (size_t n = 0; n < row.size(); ++n) {
            const auto& [item, onForm] = row[n];
            const Share& share = shares[n];
            // In the example above, a width of 213 leaves a body of 205: the value keeps 140 and
            // the caption gets 65. In the second stage a width of 178 leaves 170: the caption
            // stays at 50 and the value gets 120.
            const int body = widths[n] - share.gap;
            const int value = share.valueLaid == 0 ? 0
                              : valuesGive         ? body - share.captionLeast
                                                   : share.valueLaid;
            // The shift is measured from the item's old left edge, so it has to be taken before
            // any rectangle is changed.
            const int dx = x - item->name_rc.left;
            if (item->type == ControlKind::Checkbox) {
                item->name_rc.SetRect(x, item->name_rc.top, x + body, item->name_rc.bottom);
                if (onForm)
                    item->value_rc = item->name_rc;
            } else if (onForm) {
                item->name_rc.SetRect(x, item->name_rc.top, x + body - value, item->name_rc.bottom);
                item->value_rc.SetRect(x + body - value, item->value_rc.top, x + body, item->value_rc.bottom);
            } else {
                item->name_rc.OffsetRect(dx, 0);
            }
            // The width includes the gap, so the next item keeps its distance from this one.
            x += widths[n];
        }
    }
}

void CRZFinanceShippingOrderStatementDlg::AddReceivableRows(FormCursor& c)
{
    const int captionWidth = c.captionWidth;
    const int valueWidth = c.valueWidth;
    c.Field("receivable", "应收金额:", "edit", captionWidth, valueWidth, kFmtReadOnly);
    c.Field("v_receivable", "应收已核:", "edit", captionWidth, valueWidth, kFmtReadOnly);
    // This field receives the pending amount from ComputeTotals, as the two before it receive the
    // receivable and its written-off part.
    if (CControlItem* open =
            c.Field("c_v_receivable", "应收待核:", "edit", captionWidth, valueWidth, kFmtReadOnly)) {
        open->db_type = "float";
        open->value_color = kPaletteRed254Text;
        open->name_font_size = 11;
        open->value_font_size = 12;
    }
    c.x += 20;
    c.Field("collect_fee", "代收款:", "edit", captionWidth, valueWidth, kFmtReadOnly);
    c.Field("v_collect_fee", "代收已核:", "edit", captionWidth, valueWidth, kFmtReadOnly);
    c.Field("back", nullptr, "edit", captionWidth, valueWidth, kFmtReadOnly);

    c.NextRow();
    // The rate is typed or picked: the combo takes any text.
    if (CControlItem* rate = c.Field("tax_rate", nullptr, "combo", captionWidth, valueWidth))
        rate->fmt &= ~kFmtCoded;
    c.Field("tax_value", nullptr, "edit", captionWidth, valueWidth, kFmtReadOnly);
    c.Field("taxes", nullptr, "edit", captionWidth, valueWidth, kFmtReadOnly);
    c.Field("deposit", nullptr, "edit", captionWidth, valueWidth, kFmtReadOnly);
    // The notice starts where the cursor stands after the last tax field, so it must come after
    // them.
    if (FindItem("notice") == nullptr) {
        CControlItem* notice = AddTextItem(c.x + 10, c.y, 2 * valueWidth + 2 * captionWidth, kWaybillFormRow,
                                           "notice", "应收金额=回付+月结+欠付");
        notice->value_color = kPaletteRequiredCaption;
        notice->name_font_size = 12;
    }
}

void CRZFinanceShippingOrderStatementDlg::AddSettlementRow(int rowTop)
{
    const int left = m_buttonMargin[0];
    if (FindItem("static_0") == nullptr)
        (void)AddTextItem(left, rowTop, 70, 28, "static_0", "结算情况：");
    if (FindItem("settlement_info") == nullptr) {
        auto* radio = new CControlItem;
        radio->name = "settlement_info";
        radio->type = "radio";
        radio->value = "s_all";
        // Each choice is 60 wide, so the three cover 70 to 130, 140 to 200 and 200 to 260, and the
        // write-off button follows at 280.
        const int offsets[] = {70, 140, 200};
        int n = 0;
        for (const auto& [name, caption] :
             {std::pair{"s_all", "全部"}, std::pair{"s_closed", "结清"}, std::pair{"s_not", "未结"}}) {
            CControlItem* choice = radio->AddItem(name, caption, name, nullptr, "button", 0);
            if (choice != nullptr) {
                choice->value_rc.SetRect(left + offsets[n], rowTop + 4, left + offsets[n] + 60, rowTop + 24);
                choice->name_rc = choice->value_rc;
            }
            // The counter moves on even if a choice could not be added, which keeps the later ones
            // at their own offsets.
            ++n;
        }
        AddItem(radio);
    }
    const int buttonTop = rowTop + 3;
    if (FindItemById(kCmdWriteOff) == nullptr)
        AddButtonItem("small_button", "核销", kCmdWriteOff, left + 280, buttonTop, 70, 22);
    if (FindItemById(kCmdWriteOffDetails) == nullptr)
        AddButtonItem("small_button", "核销明细", kCmdWriteOffDetails, left + 358, buttonTop, 80, 22);
    // With all rights the six buttons start at 468, 556, 634, 712, 790 and 868 from the left
    // margin. Without the first one, adjusting starts at 478 and the others follow at 556, 634,
    // 712 and 790.
    int x = left + 468;
    for (const RowButton& button : kRowButtons) {
        // This test stands before the check of the right, so the start moves to 478 even when the
        // adjust button itself is left out; the first invoice button then takes that place.
        if (button.id == kCmdAdjustFees && FindItemById(kCmdCalculateFees) == nullptr)
            x = left + 478;
        if (button.right != nullptr && !HasPermission(button.right))
            continue;
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem("small_button", button.caption, button.id, x, buttonTop, button.width, 22);
        // A button that already exists is placed again too, so a repeated call gives the same row
        // as the first.
        item->name_rc.SetRect(x, buttonTop, x + button.width, buttonTop + 22);
        item->value_rc = item->name_rc;
        x += button.width + 8;
        // The first button is followed by a fixed position, 556, instead of the usual gap of 8
        // that would give 546.
        if (button.id == kCmdCalculateFees)
            x = left + 556;
    }
}

void CRZFinanceShippingOrderStatementDlg::PlaceLinesGrid(int gridTop)
{
    const int left = m_buttonMargin[0];
    CControlItem* list = FindOrAddLinesList(kLineLayout);
    // The caption area takes the 20 pixels directly above the grid. The grid itself runs down to
    // 10 pixels above the bottom margin, with the window's caption height taken off as well.
    list->name_rc.SetRect(left, gridTop - 20, left + 200, gridTop);
    list->value_rc.SetRect(left, gridTop, m_requestedWidth - left,
                           m_requestedHeight - m_captionHeight - m_buttonMargin[3] - 10);
    // The grid's window is made once, and only if the dialog has one itself. Without it the list
    // is still found or added and measured, but gets no window, layout buttons or Excel buttons.
    if (GetSafeHwnd() != nullptr && list->window == nullptr) {
        CreateItem(list);
        if (HasPermission("ui_table_adjust"))
            AddLayoutButtons(list, true);
        GetOrAddTableContainer(*list);
        AlignListColumns(list);
        AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWithChoice, kCmdExportWithChoice, 0, true);
    }
}

void CRZFinanceShippingOrderStatementDlg::BuildListColumns(CControlItem* list)
{
    // A missing list or an unknown layout name leaves the list without columns. The layout is
    // looked up by the list's own ui_table.
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (table == nullptr)
        return;
    for (const char* name : kWaybillLineColumns) {
        if (table->HasColumn(name))
            (void)AddTableItem(list, table, name);
    }
}

void CRZFinanceShippingOrderStatementDlg::FillBankFromDepartment()
{
    const CDialogEnvironment& session = DialogEnvironment();
    // The department stored in the record comes first; the session's current one is used only if
    // the record holds no positive id.
    CString departmentId = m_record.GetValue("department_id");
    if (!IsPositiveIntString(departmentId.str()))
        departmentId = session.GetCurrentDepartmentId();
    const CAPPParamItem* departments = session.GetDepartmentList();
    if (departments == nullptr)
        return;
    for (const auto& department : departments->children) {
        if (department->GetChildValue("id") != departmentId.str())
            continue;
        for (const auto& [field, source] :
             {std::pair{"bk_name", "bank"}, std::pair{"bk_number", "bank_account"},
              std::pair{"bk_account", "account_title"}}) {
            // A source that the department does not carry leaves the form field alone, while one
            // that is present but empty clears it.
            if (department->FindChild(source) != nullptr)
                SetItemValue(m_tableName, field, department->GetChildValue(source).c_str());
        }
        // Only the first department with the matching id is used. If none matches, the bank fields
        // stay unchanged.
        return;
    }
}
