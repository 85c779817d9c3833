/*
 * Gathers the tests and lookups a write-off form runs before money is booked, as static functions
 * that keep no state of their own. Options, names and precision are read from theSession, and its
 * absence gives a fallback. The queries only send a request naming the item to fill; their bool
 * says whether one went out, not whether rows came back. QueryFormAdvances reads the form and
 * hands over to QueryAdvances, and KeepChosenAdvance later turns the picked advance into the
 * form's debit_id.
 */
#include "Tavo/finance/statements/WriteOffChecks.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/numbers/MoneyText.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace
{

constexpr int kLookupRows = 50;

// Digits with an optional sign and at most `decimals` fraction digits; blanks around it allowed.
bool IsPlainAmount(const std::string& text, int decimals)
{
    // With two decimals "-12.50", ".5" and "5." pass, while "1.234" fails on its third fraction
    // digit and "." for having no digit. A blank stops the scan too, so NormaliseAmount trims the
    // text first.
    size_t pos = 0;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        ++pos;
    size_t digits = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        ++pos;
        ++digits;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int fraction = 0;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            ++pos;
            ++fraction;
        }
        if (fraction > decimals)
            return false;
        digits += static_cast<size_t>(fraction);
    }
    return digits > 0 && pos == text.size();
}

} // namespace

CString CWriteOffChecks::AccountSetKey(const CString& tableOrKind)
{
    // "ORDER" gives "ORDER_account_set". An empty name gives an empty key, which the two functions
    // below take as nothing to remember, so no setting is shared under a bare suffix.
    return tableOrKind.IsEmpty() ? CString() : tableOrKind + "_account_set";
}

CString CWriteOffChecks::RememberedAccountSet(const CString& key)
{
    return key.IsEmpty() ? CString() : GetConfigValue(key);
}

void CWriteOffChecks::RememberAccountSet(const CString& key, const CString& accountSetId)
{
    if (!key.IsEmpty())
        (void)SetConfigValue(key, accountSetId);
}

bool CWriteOffChecks::IsJournalOn()
{
    return theSession != nullptr && theSession->vToJournal;
}

bool CWriteOffChecks::IsAccountSetLimited()
{
    return theSession != nullptr && theSession->accountSetLimit;
}

CString CWriteOffChecks::UserDisplayName()
{
    return theSession != nullptr ? theSession->employeeName : CString();
}

int CWriteOffChecks::FeeDecimals()
{
    if (theSession == nullptr)
        return 2;
    // Held to 0 to 3 whatever the session carries: 5 becomes 3 and -1 becomes 0. Without a session
    // the precision is 2.
    const int decimals = theSession->feeDecimal2;
    return decimals < 0 ? 0 : (decimals > 3 ? 3 : decimals);
}

void CWriteOffChecks::UseAccountSetLookup(CControlItem& combo)
{
    combo.table_name = "ACCOUNT_SET";
    combo.table_code_item_name = "account_set_id";
    combo.table_descr_item_name = "name";
    combo.value_color = kPaletteRequiredCaption;
    combo.fmt |= kFmtCoded;
}

bool CWriteOffChecks::QueryAccountSets(CMyDialog& dialog)
{
    // Also guards the session pointer: IsJournalOn is false without a session, so the code below
    // may dereference theSession freely.
    if (!IsJournalOn())
        return false;
    CAPPParamItem params;
    const char* path = nullptr;
    if (IsAccountSetLimited()) {
        path = "/api/queryRZUserAccountSet";
        params.AddChild("is_stoped", "0");
        params.AddChild("username", platform::GbkToUtf8String(theSession->userName.str()));
    } else {
        path = "/api/queryRZAccountSet";
        params.AddChild("department_id", theSession->departmentId.str());
        params.AddChild("is_stoped", "0");
    }
    dialog.SendQuery(path, "account_set_id", &params, 0, kLookupRows, kFlagQuiet);
    return true;
}

bool CWriteOffChecks::QueryAdvances(CMyDialog& dialog, const CString& target, const CString& paymentType,
                                    const CString& departmentId)
{
    // The comparison is with the code "advanced", not the text the user sees, so callers must pass
    // the code of the payment type.
    if (target.IsEmpty() || paymentType != "advanced")
        return false;
    CAPPParamItem params;
    params.AddChild("target", target.str());
    params.AddChild("department_id", departmentId.str());
    dialog.SendQuery("/api/queryRZJournalAdvanced", "rest_amount", &params, 0, kLookupRows, kFlagQuiet);
    return true;
}

bool CWriteOffChecks::QueryFormAdvances(CMyDialog& dialog)
{
    const CString& form = dialog.m_tableName;
    return QueryAdvances(dialog, dialog.GetItemValue(form, "target"),
                         ChosenCode(dialog.FindItemIn(form, "payment_type")),
                         dialog.m_record.GetValue("department_id"));
}

void CWriteOffChecks::KeepChosenAdvance(CMyDialog& dialog, const CControlItem& advances)
{
    // Starting from "0" means that clearing the choice also overwrites the debit_id of an advance
    // chosen earlier.
    CString debitId = "0";
    if (const auto* box = dynamic_cast<const CMyComboBox*>(advances.window)) {
        const int chosen = box->GetCurSel();
        // Each entry's item data is read as the CRZTable record behind it; an entry without one
        // counts as no advance.
        const auto* record = chosen >= 0 ? static_cast<const CRZTable*>(box->GetItemData(chosen)) : nullptr;
        if (record != nullptr && !record->GetValue("id").IsEmpty())
            debitId = record->GetValue("id");
    }
    dialog.SetItemValue(dialog.m_tableName, "debit_id", debitId);
}

CString CWriteOffChecks::ChosenCode(const CControlItem* item)
{
    if (item == nullptr)
        return {};
    if (const auto* box = dynamic_cast<const CMyComboBox*>(item->window)) {
        const int chosen = box->GetCurSel();
        if (chosen >= 0 && box->GetItemCode(chosen) != nullptr)
            return box->GetItemCode(chosen);
    }
    // Reached for an item that is no combo box, for a combo with nothing selected and for an entry
    // without a code.
    return item->GetValue();
}

BOOL CWriteOffChecks::IsAmountWithinOutstanding(INT64 writeOff, INT64 amount, INT64 writtenOff)
{
    if (writeOff == 0)
        return TRUE;
    // Both amounts come from the service; a difference past 64 bits counts as no limit at all.
    INT64 outstanding = 0;
    // The subtraction overflows only when the signs differ, so the sign of amount tells the
    // direction: a non-negative amount leaves a limit above any INT64, a negative one a limit
    // below them all. Without overflow, 10000 less 4000 leaves 6000: a write-off of 6000 passes
    // and 6001 does not.
    if (__builtin_sub_overflow(amount, writtenOff, &outstanding))
        return amount < 0 ? FALSE : TRUE;
    return writeOff > outstanding ? FALSE : TRUE;
}

CString CWriteOffChecks::CheckAccountAndPayment(bool journalOn, const CString& accountSetId,
                                                const CString& paymentType)
{
    const bool hasAccountSet = IsPositiveIntString(accountSetId.str());
    if (journalOn && !hasAccountSet)
        return "您还没有选择账号，请选择账号后再核销！";
    // Only reached with effect while the journal is off, since with it on a missing account set
    // has already returned. With the journal off, account set "7" and no payment type pass, while
    // "0" and no payment type give this warning.
    if (paymentType.IsEmpty() && !hasAccountSet)
        return "您还没有选择支付方式，请选择支付方式后再核销！";
    return {};
}

bool CWriteOffChecks::NormaliseAmount(const CString& text, int decimals, INT64& value, CString& written)
{
    CString trimmed = text;
    trimmed.Trim();
    if (!IsPlainAmount(trimmed.str(), decimals))
        return false;
    INT64 parsed = 0;
    // Text of the right shape can still be refused by the parse. Both outputs are assigned only
    // after it succeeds, so a caller's old values survive a failure; "12.5" at two decimals gives
    // 1250 and "12.50".
    if (!ParseFixedPointChecked(trimmed.str().c_str(), decimals, parsed))
        return false;
    value = parsed;
    written = MoneyText(trimmed.str(), {decimals, MoneyPlaces::Rounded}).c_str();
    return true;
}
