// Items of batch requests built from one row's record for whole-document closing and for
// verification, the reconciled test, and the closed, reconciled and verified filter combos of
// the query bars.

#include "Tavo/framework/DialogEnvironment.h"
#include "Tavo/framework/MyDialog.h"
#include "Tavo/schema/ControlItem.h"
#include "src/Encoding.h"
#include "src/StrUtil.h"

namespace
{

struct FilterOption {
    const char* code;
    const char* text;
};

// Value "2" ("全部") and three options; the item's own entries are replaced.
void FillFilterCombo(CControlItem* combo, const FilterOption (&options)[3])
{
    // A null combo is accepted, so a query bar without this filter needs no test of its own.
    if (!combo)
        return;
    combo->RemoveAllChildren();
    for (const FilterOption& option : options)
        (void)combo->AddItem(option.code, option.text, option.code, nullptr, nullptr, 0);
    combo->value = "2";
}

} // namespace

CAPPParamItem* CMyDialog::AddCloseItem(CAPPParamItem* items, const CRZTable& record, bool reopen,
                                       const CString& remark) const
{
    // Only rows whose state would change are taken: with reopen false a record with is_closed "1"
    // is skipped, with reopen true one with "0" or an empty field is. Null tells the caller that
    // items is unchanged.
    if (!items || (record.GetValue("is_closed") == "1") != reopen)
        return nullptr;
    CAPPParamItem* item = items->AddChild("item", "");
    item->AddChild("id", record.GetValue("id").str());
    if (!reopen)
        item->AddChild("closed_remark", GbkToUtf8String(remark.str()));
    // Distribution fees are closed under the session's department. Other tables send the record's
    // own, and the field is left out when that is not a positive number.
    if (m_tableName == "RZ_DISTRIBUTION_FEE")
        item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    else if (const CString department = record.GetValue("department_id"); IsPositiveIntString(department.str()))
        item->AddChild("department_id", department.str());
    return item;
}

CAPPParamItem* CMyDialog::AddVerifyItem(CAPPParamItem* items, const CRZTable& record, bool unverify)
{
    // Same rule as in AddCloseItem: a verified row is skipped when verifying, an unverified one
    // when unverifying.
    if (!items || (record.GetValue("is_verified") == "1") != unverify)
        return nullptr;
    CAPPParamItem* item = items->AddChild("item", "");
    item->AddChild("id", record.GetValue("id").str());
    return item;
}

bool CMyDialog::IsReconciled(const CRZTable& record)
{
    // Any text other than "1", the empty one included, counts as not reconciled.
    return record.GetValue("is_reconciled") == "1";
}

void CMyDialog::FillClosedFilterCombo(CControlItem* combo)
{
    FillFilterCombo(combo, {{"2", "全部"}, {"1", "结清"}, {"0", "未结"}});
}

void CMyDialog::FillReconciledFilterCombo(CControlItem* combo)
{
    // The "0" entry comes before "1" here, the reverse of the closed filter, so code must go by
    // the option's code and not by its position.
    FillFilterCombo(combo, {{"2", "全部"}, {"0", "未对"}, {"1", "已对"}});
}

void CMyDialog::FillVerifiedFilterCombo(CControlItem* combo)
{
    FillFilterCombo(combo, {{"2", "全部"}, {"0", "未核"}, {"1", "已核"}});
}
