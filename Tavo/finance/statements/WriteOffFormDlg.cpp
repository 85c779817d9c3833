/*
 * Turns a change of payment type into a query for advances, a change of advance into the stored
 * debit_id, and holds back a second save of the form.
 */
#include "Tavo/finance/statements/WriteOffFormDlg.h"

#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/schema/registry/ControlItem.h"

void CWriteOffFormDlg::OnItemChanged(int code, int id)
{
    if (!m_editNew && !m_editModify)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    if (item->name == "payment_type") {
        (void)CWriteOffChecks::QueryFormAdvances(*this);
    } else if (item->name == "rest_amount") {
        CWriteOffChecks::KeepChosenAdvance(*this, *item);
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

int CWriteOffFormDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const bool ours = tag != nullptr && m_tableName == tag;
    // Non-zero tells the caller that nothing was sent, as 0 from the base marks a posted save.
    // Requests under other tags pass through untouched.
    if (ours && m_saveInFlight)
        return 1;
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    if (ours && posted == 0) {
        m_saveInFlight = true;
        UpdateButtons();
    }
    return posted;
}
