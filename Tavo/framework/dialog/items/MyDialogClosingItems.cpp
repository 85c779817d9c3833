// Items of batch requests built from one row's record for whole-document closing, holding and
// verification, the reconciled test, the closed, reconciled and verified filter combos of the
// query bars, and the row of read-only fields with a fee's closing data.

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <string>
#include <string_view>

namespace
{

struct FilterOption {
    const char* code;
    const char* text;
};

// Value "2" ("全部") and three options; the item's own entries are replaced.
void FillFilterCombo(CControlItem* combo, const FilterOption (&options)[3])
{
    if (!combo)
        return;
    combo->RemoveAllChildren();
    for (const FilterOption& option : options)
        (void)combo->AddItem(option.code, option.text, option.code, nullptr, nullptr, 0);
    combo->value = "2";
}

// Read-only info fields; the closed flag is a check mark.
constexpr UINT kInfoFieldFormat = kFmtReadOnly;
constexpr UINT kInfoFlagFormat = kFmtCoded | kFmtReadOnly;
constexpr int kClosedNameLength = 32;

bool IsHoldListTable(const CString& table)
{
    return table == "CHARGE_LIST" || table == "EXPENSE_LIST";
}

} // namespace

CAPPParamItem* CMyDialog::AddCloseItem(CAPPParamItem* items, const CRZTable& record, bool reopen,
                                       const CString& remark) const
{
    if (!items || (record.GetValue("is_closed") == "1") != reopen)
        return nullptr;
    CAPPParamItem* item = items->AddChild("item", "");
    item->AddChild("id", record.GetValue("id").str());
    if (!reopen)
        item->AddChild("closed_remark", GbkToUtf8String(remark.str()));
    if (m_tableName == "RZ_DISTRIBUTION_FEE")
        item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    else if (const CString department = record.GetValue("department_id");
             IsPositiveIntString(department.str()))
        item->AddChild("department_id", department.str());
    return item;
}

CAPPParamItem* CMyDialog::AddVerifyItem(CAPPParamItem* items, const CRZTable& record, bool unverify)
{
    if (!items || (record.GetValue("is_verified") == "1") != unverify)
        return nullptr;
    CAPPParamItem* item = items->AddChild("item", "");
    item->AddChild("id", record.GetValue("id").str());
    return item;
}

bool CMyDialog::IsReconciled(const CRZTable& record)
{
    return record.GetValue("is_reconciled") == "1";
}

void CMyDialog::FillClosedFilterCombo(CControlItem* combo)
{
    FillFilterCombo(combo, {{"2", "全部"}, {"1", "结清"}, {"0", "未结"}});
}

void CMyDialog::FillReconciledFilterCombo(CControlItem* combo)
{
    FillFilterCombo(combo, {{"2", "全部"}, {"0", "未对"}, {"1", "已对"}});
}

void CMyDialog::FillVerifiedFilterCombo(CControlItem* combo)
{
    FillFilterCombo(combo, {{"2", "全部"}, {"0", "未核"}, {"1", "已核"}});
}

void CMyDialog::AddHoldItem(const CRZTable& record, CAPPParamItem* items, bool hold) const
{
    if (!items)
        return;
    bool taken = false;
    if (IsHoldListTable(m_tableName))
        taken = record.GetValue(m_stateField) == (hold ? "open" : "hold");
    else
        taken = (record.GetValue("is_hold") == "0") == hold;
    const CString id = record.GetValue("id");
    if (taken && IsPositiveIntString(id.str()))
        items->AddChild("item", "")->AddChild("id", id.str());
}

void CMyDialog::AddClosingInfoItems(CControlItem* parent, const char* fee, const char* caption, int x, int y,
                                    int amountWidth, int labelWidth, int flagWidth, int slotWidth,
                                    int remarkWidth, int rowHeight)
{
    if (!parent || !fee)
        return;
    const std::string name = fee;
    // An item of the fee's closing bar: drawn by the dialog, no form field of a UI table.
    struct ClosingBarItem {
        std::string name;
        CString caption;
        const char* kind;
        int valueWidth;
        int advance; // from the item's start to the next item's
    };
    const ClosingBarItem items[] = {
        {"s_" + name, CString(caption ? caption : "") + ":", "money", amountWidth, labelWidth + amountWidth},
        {"v_" + name, "已核金额:", "money", amountWidth, labelWidth + amountWidth},
        // The payment type keeps a slot as wide as the text fields after it.
        {"pt_" + name, "支付方式:", "string", amountWidth, labelWidth + slotWidth},
        {"is_" + name + "_closed", "结清:", "bool", flagWidth, labelWidth + flagWidth},
        {name + "_closed_name", "结清人:", "string", slotWidth, labelWidth + slotWidth},
        {name + "_closed_date", "结清日期:", "date", slotWidth, labelWidth + slotWidth},
        {name + "_closed_remark", "结清备注:", "string", remarkWidth, 0},
    };
    int left = x;
    for (const ClosingBarItem& entry : items) {
        auto* item = new CControlItem;
        item->name = entry.name;
        item->displayname = entry.caption;
        item->db_type = entry.kind;
        item->type = "info_bar";
        item->fmt = entry.kind == std::string_view("bool") ? kInfoFlagFormat : kInfoFieldFormat;
        item->valuealign = kAlignLeft;
        if (entry.name == name + "_closed_name")
            item->length = kClosedNameLength;
        item->name_rc = CRect(left, y, left + labelWidth, y + rowHeight);
        item->value_rc = CRect(left + labelWidth, y, left + labelWidth + entry.valueWidth, y + rowHeight);
        if (!parent->AddChild(item)) {
            delete item;
            return;
        }
        left += entry.advance;
    }
}
