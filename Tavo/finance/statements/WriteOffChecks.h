#pragma once
// What every write-off form shares: the remembered account set, the account-set and advance
// queries, the over-amount test and the account and payment checks before money is booked.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CMyDialog;

class CControlItem;

class CWriteOffChecks
{
  public:
    // The local setting that remembers the last account set of a table or order kind.
    [[nodiscard]] static CString AccountSetKey(const CString& tableOrKind);
    // The remembered account set; empty for an empty key or when none was kept.
    [[nodiscard]] static CString RememberedAccountSet(const CString& key);
    // Keeps the account set under the key; nothing for an empty key.
    static void RememberAccountSet(const CString& key, const CString& accountSetId);

    // The business options "v_to_journal" and "account_set_limit"; off without a session.
    [[nodiscard]] static bool IsJournalOn();
    [[nodiscard]] static bool IsAccountSetLimited();
    // The logged-in user's display name (UTF-8); empty without a session.
    [[nodiscard]] static CString UserDisplayName();
    // The session's fee precision "fee_decimal_2" (0 to 3).
    [[nodiscard]] static int FeeDecimals();

    // The account sets into the dialog's item "account_set_id" (a quiet first page of 50): the
    // user's own sets with "account_set_limit", else the login department's; only while
    // "v_to_journal" is on. True when a query went out.
    static bool QueryAccountSets(CMyDialog& dialog);
    // The form's "account_set_id" combo: the account sets by id, shown by name, its value in the
    // colour of a field the write-off needs.
    static void UseAccountSetLookup(CControlItem& combo);
    // The target's advance payments into the item "rest_amount", only for a target with the
    // payment type "advanced"; true when a query went out.
    static bool QueryAdvances(CMyDialog& dialog, const CString& target, const CString& paymentType,
                              const CString& departmentId);
    // QueryAdvances for the write-off form (the dialog's m_tableName): its target, the code of
    // the payment type chosen and the dialog's department.
    static bool QueryFormAdvances(CMyDialog& dialog);
    // The advance chosen in the form's "rest_amount" kept as its "debit_id"; "0" for none.
    static void KeepChosenAdvance(CMyDialog& dialog, const CControlItem& advances);
    // The code of the combo's chosen entry (the payment type's "advanced"), else the item's value.
    [[nodiscard]] static CString ChosenCode(const CControlItem* item);

    // FALSE when a non-zero write-off exceeds what is still open (amount - written off).
    [[nodiscard]] static BOOL IsAmountWithinOutstanding(INT64 writeOff, INT64 amount, INT64 writtenOff);
    // The warning that stops a write-off for want of an account set (while "v_to_journal" is
    // on) or of a payment type (an account set stands in for it); empty when it may go.
    [[nodiscard]] static CString CheckAccountAndPayment(bool journalOn, const CString& accountSetId,
                                                        const CString& paymentType);

    // An amount text that parses at the precision, rewritten by us with all its decimals; false
    // (text left alone) for anything that is not a plain decimal number.
    [[nodiscard]] static bool NormaliseAmount(const CString& text, int decimals, INT64& value,
                                              CString& written);
    // value / 10^decimals with exactly that many decimals ("100.00").
};
