// The section 单号规则 of the business-rules form: one row per document table whose right the
// user holds, the rule read from a reply into its row, its fields' change marks and row lock,
// and the changed fields of each row written into a save request.

#include "Tavo/admin/rules/RZSetupBusinessRulesSubDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/forms/CheckBoxRow.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace
{

// The table name serves twice: as the name of the row's item in the section and as the
// "table_name" under which its rule is read and saved.
struct NumberRuleRow {
    const char* table;
    const char* caption;
    const char* rights; // any of them ("a|b") shows the row
};

// In the order of the section; rows of one caption are told apart by their place only.
constexpr NumberRuleRow kNumberRuleRows[] = {
    {"WMS_PURCHASE_ORDER", "采购订单", "wms_purchase_order_mg"},
    {"WMS_IN_ORDER", "入库单", "wms_in_order_mg|wms_order_in_mg"},
    {"WMS_OUT_ORDER", "出库单", "wms_out_order_mg|wms_order_out_mg"},
    {"WMS_SORTING", "分拣单", "wms_sorting_mg"},
    {"WMS_SALES_ORDER", "销售订单", "wms_sales_order_mg"},
    {"RZ_ORDER", "订单", "rz_order_mg"},
    {"RZ_T_ORDER", "订单", "rz_t_order_mg"},
    {"C_SHIPPING_ORDER", "公司运单", "company_rule_update"},
    {"RZ_SHIPPING_ORDER", "托运单", "rz_s_order_mg"},
    {"C_HAND_OVER", "公司交账单", "rz_s_order_mg"},
    {"RZ_HAND_OVER", "交账单", "rz_s_order_mg"},
    {"RZ_TRANSPORT_ORDER", "运输单", "rz_transport_order_mg"},
    {"RZ_TRANSPORT_ORDER_BATCH_NUMBER", "大车批次", "rz_transport_order_mg"},
    {"RZ_TRANSPORT", "运输单", "rz_transport_mg"},
    {"RZ_TRANSFER_ORDER", "中转单", "rz_transfer_order_mg"},
    {"RZ_DRAYAGE_ORDER", "短驳单", "rz_drayage_mg|v1_drayage_mg"},
    {"RZ_DRAYAGE_ORDER_BATCH_NUMBER", "短驳批次", "rz_drayage_mg|v1_drayage_mg"},
    {"DISPATCH", "派车单", "dispatch_mg"},
    {"DISPATCH_BATCH_NUMBER", "大车批次", "dispatch_mg"},
    {"RZ_TMS_DISPATCH", "派车单", "tms_dispatch_mg"},
    {"RZ_EXCEPTION", "异常单号", "rz_exception_mg"},
    {"RZ_SHIPPING_ORDER_STATEMENT", "客户对账", "rz_s_order_statement_mg"},
    {"RZ_TRANSPORT_ORDER_STATEMENT", "大车对账", "rz_transport_order_statement_mg"},
    {"RZ_TRANSFER_ORDER_STATEMENT", "中转对账", "rz_transfer_order_statement_mg"},
    {"RZ_DRAYAGE_ORDER_STATEMENT", "短驳对账", "rz_drayage_order_statement_mg"},
    {"RZ_DRAYAGE_STATEMENT", "短驳对账", "v1_drayage_statement_mg"},
    {"RZ_DISTRIBUTION_STATEMENT", "分流对账", "rz_distribution_statement_mg"},
    {"RZ_JOURNAL", "日记账", "rz_finance_journal_mg"},
    {"CHARGE_LIST", "费用记录", "charge_mg"},
    {"WMS_RATE", "合同费率", "wms_rate_mg"},
};

// The code becomes the name of the item made for the choice, the caption its text.
struct NumberChoice {
    const char* code;
    const char* caption;
};

constexpr NumberChoice kNumberCycles[] = {{"10", "按年循环"}, {"11", "按月循环"}, {"12", "按天循环"}};

// The formats a rule can start from, by preset code, in the order they are offered.
constexpr NumberChoice kNumberPresets[] = {
    {"10", "按年循环: 序号递增"},
    {"1", "按年循环:7位序号"},
    {"4", "按年循环:年2位 + 序号5位"},
    {"20", "按年循环:字母 + 序号5位"},
    {"21", "按年循环:字母 + 序号7位"},
    {"22", "按年循环:字母 + 年2位 + 序号5位"},
    {"11", "按月循环: 序号递增"},
    {"5", "按月循环:年2位 + 月2位 + 序号4位"},
    {"23", "按月循环:字母 + 年2位 + 月2位 + 序号4位"},
    {"12", "按日循环: 序号递增"},
    {"6", "按日循环:年2位 + 月2位 + 日2位 + 序号2位"},
    {"7", "按日循环: 年2位 + 月2位 + 日2位 + 序号3位"},
    {"24", "按日循环:字母 + 年2位 + 月2位 + 日2位 + 序号2位"},
    {"25", "按日循环: 字母 + 年2位 + 月2位 + 日2位 + 序号3位"},
};

// The rules kept for the whole company rather than for a branch.
bool IsCompanyWideRule(const CString& table)
{
    // CollectNumberRules adds department_id "0" to the rules of these two tables.
    return table == "C_SHIPPING_ORDER" || table == "C_HAND_OVER";
}

// The digit counts compare as numbers; the other fields as text.
bool IsRuleDigitCount(const CString& name)
{
    // The running number "seq" is an int field too but is not among these, so "07" against a
    // stored "7" marks seq as changed and leaves s_num unchanged.
    return name == "y_num" || name == "m_num" || name == "d_num" || name == "s_num";
}

// The value of a whole decimal integer text (a sign allowed); false for anything else.
bool ReadRuleNumber(const CString& text, long long& value)
{
    const char* begin = text.GetString();
    if (*begin == '\0')
        return false;
    // Only a minus sign is let through: "-5" reads as -5, while "+5", " 5", "5a" and a lone "-"
    // are refused here, although strtoll by itself would take a number from the first three.
    const char* digits = *begin == '-' ? begin + 1 : begin;
    if (*digits == '\0' || std::strspn(digits, "0123456789") != std::strlen(digits))
        return false;
    // strtoll reports an overflow through errno and never resets it, so an old error would spoil
    // the result. For "99999999999999999999" it stores the largest long long and the function
    // returns false, so value may be used only after true.
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(begin, &end, 10);
    return errno == 0 && end != nullptr && *end == '\0';
}

// A number field's text as the marks compare it: a text that is no number counts as 0.
long long RuleNumberOrZero(const CString& text)
{
    long long value = 0;
    return ReadRuleNumber(text, value) ? value : 0;
}

// Both tests are needed: an item can lack a window object, or have one that holds no window
// handle.
bool RuleFieldHasWindow(const CControlItem& item)
{
    return item.window != nullptr && item.window->GetSafeHwnd() != nullptr;
}

// One field of a row: found by name, else made with its initial value.
CControlItem* FindOrAddRuleField(CControlItem* row, const char* name, const char* caption, const char* kind,
                                 const char* dbType, const char* initial)
{
    // A field that exists comes back untouched; caption, kind and initial value count only when it
    // is made, so laying the form out again keeps what the user has typed.
    if (CControlItem* found = row->FindItemSz(name))
        return found;
    // AddItem takes the initial value third and the kind fifth, the reverse of this function's own
    // order. All of them are plain strings, so the compiler would not notice a swap.
    CControlItem* field = row->AddItem(name, caption, initial, dbType, kind, 0);
    if (field == nullptr)
        return nullptr;
    field->namealign = kAlignRight;
    // The bit is added to whatever fmt the new item already has; a caller that wants another
    // format has to assign fmt afterwards, as the title bar of a row does.
    field->fmt |= std::strcmp(kind, "checkbox") == 0 ? 0x80 : 0x1000;
    return field;
}

// Takes null so that the result of FindOrAddRuleField can be passed straight in: a field that
// could not be made is skipped, while the caller's positions move on as if it were there.
void PlaceRuleField(CControlItem* field, int captionLeft, int captionRight, int valueLeft, int valueRight,
                    int y, int height)
{
    if (field == nullptr)
        return;
    field->name_rc.SetRect(captionLeft, y, captionRight, y + height);
    field->value_rc.SetRect(valueLeft, y, valueRight, y + height);
}

} // namespace

// Can be called again at any time: the title and the rows are looked up before they are made, so a
// later call only places them anew. It returns the y at which the next part of the form can start.
int CRZSetupBusinessRulesSubDlg::LayoutNumberRules(int y)
{
    CControlItem* title = FindItem("order_number_rule");
    if (title == nullptr) {
        title = NewTextItem("order_number_rule", "title_bar", "单号规则");
        title->name_font_size = 11;
        title->text_color = kPaletteOrangeRedText;
        title->namealign = kAlignBottom | kAlignLeft;
        title->fmt |= kFmtTransparent;
        AddItem(title);
    }
    title->name_rc.SetRect(kMargin, y, 1120, y + kRowHeight);
    title->value_rc = title->name_rc;
    CControlItem* section = Section(kRulesSection);
    y += kRowHeight;
    for (const NumberRuleRow& row : kNumberRuleRows) {
        // A row without its right takes no height, so the rows that are shown close up without
        // gaps.
        if (!HoldsAnyRight(row.rights))
            continue;
        y = AddNumberRuleRow(section, row.table, row.caption, kMargin, y, 70, 60, kRowHeight);
    }
    return y;
}

int CRZSetupBusinessRulesSubDlg::AddNumberRuleRow(CControlItem* section, const char* table,
                                                  const char* caption, int x, int y, int labelWidth,
                                                  int valueWidth, int height)
{
    if (section == nullptr)
        return y + height;
    CControlItem* row = section->FindItemSz(table);
    if (row == nullptr) {
        row = new CControlItem;
        row->name = table;
        row->type = "table";
        row->db_type = "table";
        // The section owns the row only once AddChild succeeds; until then it has to be deleted
        // here. The row's height is still returned, so the rows after it keep their places.
        if (!section->AddChild(row)) {
            delete row;
            return y + height;
        }
    }
    const CString name(table);
    // These flags choose the boxes of a row. RZ_SHIPPING_ORDER gets with_dc and all four marks,
    // RZ_HAND_OVER only use_c, the two batch tables named below none, and the other tables
    // with_h_line and not_repetition.
    const bool waybill = name == "RZ_SHIPPING_ORDER";
    const bool handOver = name == "RZ_HAND_OVER";
    const bool withDash =
        !handOver && name != "RZ_TRANSPORT_ORDER_BATCH_NUMBER" && name != "RZ_DRAYAGE_ORDER_BATCH_NUMBER";

    if (CControlItem* bar = FindOrAddRuleField(row, "p_name", caption, "title_bar", "string", nullptr)) {
        // Assigned rather than added, which drops the 0x1000 that FindOrAddRuleField gives to each
        // new field that is no checkbox.
        bar->fmt = kFmtTransparent;
        bar->name_font_size = 11;
        bar->text_color = kPaletteBlueVioletText;
        bar->grid_color = kPaletteGrey192GridLine;
        bar->line_color = kPaletteGrey200Line;
        bar->namealign = kAlignBottom | kAlignLeft;
        PlaceRuleField(bar, x, 1120, x, 1120, y, height);
    }
    // Left to right; each field's caption and value follow from the label and value widths.
    const int shortLabel = labelWidth - 20;
    const int shortValue = valueWidth - 20;
    // Worked through with the widths 70 and 60 that LayoutNumberRules passes: the short widths are
    // 50 and 40, the letters' caption starts at x + 90 and their box ends at x + 165. The three
    // digit counts take 92 each, up to x + 441, then 95 are kept for with_dc. s_num starts at x +
    // 536, seq at x + 638, and the marks begin at x + 760.
    int left = x + labelWidth + 20;
    PlaceRuleField(FindOrAddRuleField(row, "dp_code", "字母:", "edit", "string", ""), left,
                   left + labelWidth / 2, left + labelWidth / 2, left + labelWidth / 2 + shortValue, y,
                   height);
    left += labelWidth / 2 + shortValue;
    for (const auto& [field, label] :
         {std::pair{"y_num", "年位数:"}, {"m_num", "月位数:"}, {"d_num", "日位数:"}}) {
        PlaceRuleField(FindOrAddRuleField(row, field, label, "edit", "int", "2"), left, left + shortLabel,
                       left + shortLabel, left + shortLabel + shortValue, y, height);
        left += shortLabel + shortValue + 2;
    }
    if (waybill) {
        CControlItem* dc = FindOrAddRuleField(row, "with_dc", "到站代码+", "checkbox", "bool", "0");
        PlaceRuleField(dc, left, left + labelWidth + 25, left, left + labelWidth + 25, y, height);
    }
    // The width of with_dc is added even when the row has no such box, so that s_num and
    // everything after it line up in one column down the section.
    left += labelWidth + 25;
    PlaceRuleField(FindOrAddRuleField(row, "s_num", "序号位数:", "edit", "int", "3"), left, left + valueWidth,
                   left + valueWidth, left + valueWidth + shortValue, y, height);
    left += valueWidth + shortValue + 2;
    PlaceRuleField(FindOrAddRuleField(row, "seq", "当前序号:", "edit", "int", "1"), left, left + valueWidth,
                   left + valueWidth, left + 2 * valueWidth, y, height);
    left += 2 * valueWidth + 2;
    // The marks of the table's numbers, each as wide as it is drawn.
    auto mark = [&](bool shown, const char* field, const char* label) {
        return shown ? FindOrAddRuleField(row, field, label, "checkbox", "bool", "0") : nullptr;
    };
    // A mark the table does not use stays in the array as null, so the slots keep fixed places and
    // slot 3 is use_c in each row; the lines below rely on that order.
    CControlItem* const marks[] = {
        mark(withDash, "with_h_line", "序号前加横线"), mark(waybill, "with_piece", "加件数"),
        mark(withDash, "not_repetition", "不重复"), mark(waybill || handOver, "use_c", "公司单号")};
    if (marks[3] != nullptr)
        marks[3]->table_name = table;
    return LayCheckBoxRow(*this, marks, {.left = left, .top = y, .right = 1120, .height = height});
}

// Makes or finds a group with the cycle combo and the running number beside it. Null means there
// is no parent or the group could not be added; if only one of the two fields fails, the group is
// still returned with the other in place.
CControlItem* CRZSetupBusinessRulesSubDlg::AddNumberTypeCombo(CControlItem* parent, const char* groupName,
                                                              int x, int y, int labelWidth, int valueWidth,
                                                              int height)
{
    if (parent == nullptr)
        return nullptr;
    CControlItem* group = parent->FindItemSz(groupName);
    if (group == nullptr) {
        group = parent->AddItem(groupName, nullptr, nullptr, nullptr, "group", 0);
        if (group == nullptr)
            return nullptr;
    }
    CControlItem* cycle = group->FindItemSz("number_type");
    if (cycle == nullptr) {
        cycle = group->AddItem("number_type", nullptr, nullptr, "string", "combo", 0);
        if (cycle != nullptr) {
            cycle->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
            cycle->namealign = kAlignRight;
            // The choices are added only when the combo is new; otherwise each further call would
            // list them once more.
            for (const NumberChoice& choice : kNumberCycles)
                (void)cycle->AddItem(choice.code, choice.caption, nullptr, nullptr, nullptr, 0);
        }
    }
    // The caption rectangle has no width because the combo has no caption, so its box starts right
    // at x.
    PlaceRuleField(cycle, x, x, x, x + valueWidth, y, height);
    CControlItem* seq = group->FindItemSz("seq");
    if (seq == nullptr) {
        // An int item takes the numeric, twelve-character edit of every int field.
        seq = group->AddItem("seq", "当前序号:", "1", "int", "edit", 0);
        if (seq != nullptr) {
            seq->fmt |= kFmtFramed;
            seq->namealign = kAlignRight;
        }
    }
    const int seqLeft = x + valueWidth + 2;
    PlaceRuleField(seq, seqLeft, seqLeft + labelWidth, seqLeft + labelWidth,
                   seqLeft + labelWidth + valueWidth, y, height);
    // The group spans both fields: with a label width of 70 and a value width of 100, the number's
    // caption starts at x + 102, its box at x + 172, and the group ends at x + 272.
    group->name_rc.SetRect(x, y, seqLeft + labelWidth + valueWidth, y + height);
    group->value_rc = group->name_rc;
    return group;
}

// Stacks the buttons in one column and returns the y below the last: the 14 presets at a height of
// 20 move y down by 280. Without a parent y comes back unchanged.
int CRZSetupBusinessRulesSubDlg::AddNumberPresetButtons(CControlItem* parent, int x, int y, int width,
                                                        int height)
{
    if (parent == nullptr)
        return y;
    for (const NumberChoice& preset : kNumberPresets) {
        CControlItem* button = parent->FindItemSz(preset.code);
        if (button == nullptr)
            button = parent->AddItem(preset.code, preset.caption, nullptr, nullptr, "button", 0);
        PlaceRuleField(button, x, x + width, x, x + width, y, height);
        y += height;
    }
    return y;
}

void CRZSetupBusinessRulesSubDlg::ApplyNumberRules(CAPPParamItem* rules)
{
    CControlItem* section = FindItem(kRulesSection);
    if (rules == nullptr || section == nullptr)
        return;
    // Each node is taken out of the list and freed at the end of its turn, also when it is
    // skipped, so rules is empty afterwards. When the section does not exist, the return above
    // leaves the list as it was.
    while (CAPPParamItem* child = rules->PopFirstChild()) {
        const std::unique_ptr<CAPPParamItem> node(child);
        const std::string table = node->GetChildValue("table_name");
        if (node->name != "item" || table.empty())
            continue;
        // Rules of tables without a shown row change nothing.
        CControlItem* row = section->FindItemSz(table.c_str());
        if (row == nullptr || row->parent != section)
            continue;
        // The values have to be in place before the lock is set, because LockRuleRow reads the
        // tick from the item. A rule without the tick unlocks a row that an earlier one had
        // locked.
        row->SetValuesFromParams(node.get());
        // A rule that uses the company's number leaves its row locked, as a tick by hand does.
        if (CControlItem* useCompany = row->FindItemSz("use_c"))
            LockRuleRow(useCompany);
    }
}

void CRZSetupBusinessRulesSubDlg::MarkRuleField(CControlItem* item)
{
    // The mark follows the comparison with the stored value, so typing the old value back clears
    // it.
    const CString live = item->GetValue();
    // A stored "3" against "03" is no change, nor is a stored "0" against an empty box, as both
    // count as 0.
    if (IsRuleDigitCount(item->name))
        item->SetModified(RuleNumberOrZero(live) != RuleNumberOrZero(item->value) ? TRUE : FALSE);
    else
        item->SetModified(live != item->value ? TRUE : FALSE);
    if (item->name == "use_c")
        LockRuleRow(item);
}

void CRZSetupBusinessRulesSubDlg::LockRuleRow(CControlItem* useCompany)
{
    CControlItem* row = useCompany->parent;
    if (row == nullptr)
        return;
    if (useCompany->GetValue() == "1") {
        // Disabling the row covers use_c as well, so the box is enabled again afterwards; in the
        // opposite order the user could never untick it.
        item_windows::Enable(*row, FALSE);
        item_windows::Enable(*useCompany, TRUE);
    } else {
        item_windows::Enable(*row, TRUE);
    }
}

// Stops at the first changed number that cannot be read, so the user sees one warning per attempt;
// the next call passes that field, whose mark is gone, and finds the next bad one. True means that
// CollectNumberRules may follow, also when there is no section.
bool CRZSetupBusinessRulesSubDlg::CheckRuleNumbers()
{
    CControlItem* section = FindItem(kRulesSection);
    if (section == nullptr)
        return true;
    for (CControlItem* row : section->GetChildren()) {
        for (CControlItem* field : row->GetChildren()) {
            // Only a changed field is sent; an unchanged one shows 0 as an empty box.
            if (field->db_type != ValueKind::Int || field->modified != 1 || !RuleFieldHasWindow(*field))
                continue;
            const CString live = field->GetValue();
            long long number = 0;
            // A number is sent as the service reads numbers; an empty or broken one never goes.
            if (ReadRuleNumber(live, number))
                continue;
            CString warning;
            // A copy, as Remove would otherwise take the colon off the label on the form. For seq
            // in the row of RZ_TRANSFER_ORDER the warning starts with 【中转单 当前序号】.
            CString caption = field->displayname;
            caption.Remove(':');
            const CControlItem* bar = row->FindItemSz("p_name");
            warning.Format("【%s %s】输入有误，请输入正确后再保存！",
                           bar != nullptr ? bar->displayname.GetString() : "", caption.GetString());
            // The stored value returns to the box and the mark is dropped, so the bad text can no
            // longer be collected; what the user typed there is lost.
            field->ShowValue(field->value);
            field->SetModified(FALSE);
            ShowWarning(warning);
            return false;
        }
    }
    return true;
}

// Relies on CheckRuleNumbers having passed, since an int text that cannot be read would go out
// here just as typed. The marks are only read, so clearing them after a save is up to others.
void CRZSetupBusinessRulesSubDlg::CollectNumberRules(CAPPParamItem* target)
{
    const CControlItem* section = FindItem(kRulesSection);
    if (section == nullptr)
        return;
    for (const CControlItem* row : section->GetChildren()) {
        auto node = std::make_unique<CAPPParamItem>();
        node->name = "item";
        node->type = "table";
        for (const CControlItem* field : row->GetChildren()) {
            if (field->modified != 1 || field->name == "p_name")
                continue;
            CString live = field->GetValue();
            long long number = 0;
            // Numbers go out in plain form: "007" is sent as "7" and "-0" as "0".
            if (field->db_type == ValueKind::Int && ReadRuleNumber(live, number))
                live = CString(std::to_string(number).c_str());
            node->AddChild(field->name.str(), live.str(), field->db_type.str());
        }
        // This test has to come before department_id and table_name are added, as with them no row
        // would be empty and unchanged rules would be sent too.
        if (node->children.empty())
            continue;
        if (IsCompanyWideRule(row->name))
            node->AddChild("department_id", "0");
        node->AddChild("table_name", row->name.str());
        // release passes the node to the target; until here the unique_ptr frees it when the row
        // is skipped.
        target->AppendChild(node.release());
    }
}
