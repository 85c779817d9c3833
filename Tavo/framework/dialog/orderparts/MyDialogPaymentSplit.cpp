// How a settlement type divides a total over the payment fields of the record form (and over
// the r_ fields of a table container). One table of rules serves both sets.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace
{

// Split works out all the amounts, takes the rule FindRule finds for the code, and lets this kind
// decide which field gets the remainder and which fields the user may still edit. The card's own
// amount is already off the total except under CardSingle and CardKept. With a total of 100, a
// card of 10 and a prepay of 30, Kept gives its receiver 60, while CardKept gives the card 70.
enum class SplitKind {
    Single,     // the receiver takes the amount, read-only; the card keeps its amount, editable
    CardSingle, // the card is the receiver (no card deducted)
    Kept,       // the kept part stays, the receiver takes the rest, editable
    CardKept,   // prepay stays (0 when absent), the card takes the rest (no card deducted)
    Open,       // the receiver takes the amount, editable; the card editable, untouched
    Multi,      // every part stays, monthly takes the rest
};

// The lists only point at arrays that live as long as the rule they initialise, so rules belong at
// namespace scope; a temporary rule would leave them dangling. The zeroed list must name neither
// the rule's receiver, nor its kept part, nor the card: Split writes the zeros after computing the
// amounts, and a kept part without reshowKept would then stay at 0.
struct SplitRule {
    std::initializer_list<const char*> codes;
    SplitKind kind;
    const char* receiver;
    const char* kept;
    bool reshowKept;
    std::initializer_list<const char*> zeroed;
    bool needsCollectCard; // only on forms that have "collect_card"
    bool plainSetOnly;     // the r_ set has no rule for these codes
};

// FindRule returns the first row that fits, so the order of rows sharing a code matters. The
// collect_card row here serves forms that have such a field; the Open row further down serves the
// others, with collect as the receiver.
const SplitRule kRules[] = {
    {{"collect_card"},
     SplitKind::Single,
     "collect_card",
     nullptr,
     false,
     {"prepay", "collect", "receipt_pay", "monthly", "goods_payment", "owed"},
     true,
     false},
    {{"prepay"},
     SplitKind::Single,
     "prepay",
     nullptr,
     false,
     {"collect", "receipt_pay", "monthly", "goods_payment", "owed", "collect_card"},
     false,
     false},
    {{"collect"},
     SplitKind::Single,
     "collect",
     nullptr,
     false,
     {"prepay", "receipt_pay", "monthly", "goods_payment", "owed", "collect_card"},
     false,
     false},
    {{"receipt_pay", "back_receipt"},
     SplitKind::Single,
     "receipt_pay",
     nullptr,
     false,
     {"prepay", "collect", "monthly", "goods_payment", "owed", "collect_card"},
     false,
     false},
    {{"monthly"},
     SplitKind::Single,
     "monthly",
     nullptr,
     false,
     {"prepay", "collect", "receipt_pay", "goods_payment", "owed", "collect_card"},
     false,
     false},
    {{"goods_payment"},
     SplitKind::Single,
     "goods_payment",
     nullptr,
     false,
     {"prepay", "collect", "receipt_pay", "monthly", "owed", "collect_card"},
     false,
     false},
    {{"card"},
     SplitKind::CardSingle,
     "card",
     nullptr,
     false,
     {"prepay", "collect", "receipt_pay", "monthly", "goods_payment", "owed", "collect_card"},
     false,
     false},
    {{"owed", "failed_fee"},
     SplitKind::Single,
     "owed",
     nullptr,
     false,
     {"prepay", "collect", "receipt_pay", "monthly", "goods_payment", "collect_card"},
     false,
     false},
    {{"prepay_receipt"},
     SplitKind::Kept,
     "receipt_pay",
     "prepay",
     true,
     {"collect_card", "collect", "monthly", "goods_payment", "owed"},
     false,
     false},
    {{"prepay_collect"},
     SplitKind::Kept,
     "collect",
     "prepay",
     false,
     {"collect_card", "monthly", "receipt_pay", "goods_payment", "owed"},
     false,
     false},
    {{"prepay_monthly"},
     SplitKind::Kept,
     "monthly",
     "prepay",
     false,
     {"collect", "receipt_pay", "goods_payment", "owed"},
     false,
     false},
    {{"collect_receipt"},
     SplitKind::Kept,
     "receipt_pay",
     "collect",
     true,
     {"prepay", "monthly", "owed", "goods_payment"},
     false,
     false},
    {{"collect_monthly"},
     SplitKind::Kept,
     "monthly",
     "collect",
     true,
     {"prepay", "receipt_pay", "owed", "goods_payment"},
     false,
     false},
    {{"prepay_failed"},
     SplitKind::Kept,
     "prepay",
     "owed",
     true,
     {"collect", "monthly", "goods_payment", "receipt_pay"},
     false,
     false},
    {{"collect_owed"},
     SplitKind::Kept,
     "collect",
     "owed",
     true,
     {"prepay", "monthly", "goods_payment", "receipt_pay"},
     false,
     true},
    {{"prepay_card"},
     SplitKind::CardKept,
     "card",
     "prepay",
     false,
     {"collect", "monthly", "receipt_pay", "goods_payment", "owed"},
     false,
     false},
    {{"collect_card"},
     SplitKind::Open,
     "collect",
     nullptr,
     false,
     {"prepay", "receipt_pay", "monthly", "goods_payment", "owed"},
     false,
     false},
    {{"card_receipt_pay"},
     SplitKind::Open,
     "receipt_pay",
     nullptr,
     false,
     {"prepay", "collect", "monthly", "goods_payment", "owed"},
     false,
     false},
    {{"multi_pay", "deduction"}, SplitKind::Multi, "monthly", nullptr, false, {}, false, false},
};

// Any other code: monthly takes the amount, read-only, and the card is locked at its amount.
const SplitRule kOtherRule = {
    {},        SplitKind::Single,
    "monthly", nullptr,
    false,     {"prepay", "collect", "receipt_pay", "goods_payment", "owed", "collect_card"},
    false,     false};

// The payment fields of one set: the record form's plain fields or a group's r_ fields.
class PaymentFields
{
  public:
    // A null group selects the plain fields of the dialog's table; otherwise names are looked up
    // in the group with the r_ prefix. Callers pass the plain name in both cases. Dialog and group
    // are only referred to, so both must outlive this object.
    PaymentFields(CMyDialog& dialog, CControlItem* group) : m_dialog(dialog), m_group(group) {}

    [[nodiscard]] CControlItem* Find(const char* name) const
    {
        if (m_group == nullptr)
            return m_dialog.FindItemIn(m_dialog.m_tableName, name);
        return m_group->FindItemSz(("r_" + std::string(name)).c_str());
    }
    [[nodiscard]] INT64 Amount(const char* name) const
    {
        // A field the form lacks counts as 0, so Split can subtract a part without first asking
        // whether it is there.
        const CControlItem* item = Find(name);
        return item != nullptr ? m_dialog.ParseFee(item->GetValue()) : 0;
    }
    void Set(const char* name, INT64 amount, BOOL editable) const
    {
        // The two setters treat the modified flag differently: a plain field is compared with
        // m_record, an r_ field is marked modified at each write.
        if (m_group == nullptr)
            m_dialog.SetPaymentField(name, amount, editable);
        else
            m_dialog.SetGroupPaymentField(m_group, ("r_" + std::string(name)).c_str(), amount, editable);
    }
    // A value written and the field made editable, its modified flag left alone.
    void Open(const char* name, INT64 amount) const
    {
        if (CControlItem* item = Find(name)) {
            item->SetValue(m_dialog.FormatFixed(amount));
            item_windows::Enable(*item, TRUE);
        }
    }
    void EnableAll(std::initializer_list<const char*> names) const
    {
        for (const char* name : names) {
            if (m_group == nullptr)
                m_dialog.EnableRecordItem(name, TRUE);
            else
                item_windows::EnableItem(*m_group, CString(("r_" + std::string(name)).c_str()), TRUE);
        }
    }
    [[nodiscard]] bool IsPlain() const { return m_group == nullptr; }

  private:
    CMyDialog& m_dialog;
    CControlItem* m_group;
};

// Whole codes are compared, so a new code needs its own entry or it falls to kOtherRule. The
// result must stay a reference to the stored rule, because Split recognises the fallback by its
// address.
const SplitRule& FindRule(const CString& code, const PaymentFields& fields)
{
    for (const SplitRule& rule : kRules) {
        // In an r_ set collect_owed passes over its row here and ends at kOtherRule, with monthly
        // as the receiver.
        if (rule.plainSetOnly && !fields.IsPlain())
            continue;
        // The question goes to the set in use, so a group needs an r_collect_card field for this
        // row to apply.
        if (rule.needsCollectCard && fields.Find("collect_card") == nullptr)
            continue;
        for (const char* candidate : rule.codes) {
            if (code == candidate)
                return rule;
        }
    }
    return kOtherRule;
}

// a - b, or false (result untouched) past 64 bits.
bool Minus(INT64 a, INT64 b, INT64& result)
{
    // Negating INT64_MIN would itself overflow, so that value is refused before the checked
    // addition runs.
    return b != INT64_MIN && FixedCheckedAdd(a, -b, result);
}

// The parts a Multi split subtracts and then shows again. The card is absent because Split has
// already taken it off the total, and monthly because it receives the rest.
constexpr const char* kMultiParts[] = {"collect_card", "prepay",        "receipt_pay",
                                       "collect",      "goods_payment", "owed"};

// Returns false, having written nothing, when an amount does not fit in 64 bits.
bool Split(CMyDialog& dialog, const PaymentFields& fields, const CString& code, const CString& totalText)
{
    // This becomes the amount left to divide. A total of 100 with an oil_card of 20 and a card of
    // 10 leaves 70 for code prepay, but 80 for prepay_card.
    INT64 amount = dialog.ParseFee(totalText);
    const INT64 card = fields.Amount("card");
    // Code oil_card keeps that amount in the total. It has no row of its own, so monthly takes the
    // remainder under kOtherRule.
    if (fields.Find("oil_card") != nullptr && code != "oil_card" &&
        !Minus(amount, fields.Amount("oil_card"), amount))
        return false;
    // Under these two codes the card is the receiver, so its old amount must not be deducted.
    // Otherwise applying card twice to a total of 100 would give 100 the first time and 0 the
    // second.
    if (code != "card" && code != "prepay_card" && !Minus(amount, card, amount))
        return false;

    const SplitRule& rule = FindRule(code, fields);
    // Every amount first, so that an overflow leaves the form as it was.
    CControlItem* kept = rule.kept != nullptr ? fields.Find(rule.kept) : nullptr;
    // Without the kept field this is 0, and the rest below equals the whole amount.
    const INT64 keptAmount = kept != nullptr ? dialog.ParseFee(kept->GetValue()) : 0;
    INT64 rest = amount;
    if (rule.kind == SplitKind::Kept || rule.kind == SplitKind::CardKept) {
        if (!Minus(amount, keptAmount, rest))
            return false;
    } else if (rule.kind == SplitKind::Multi) {
        // A total of 100 with card 10, prepay 20 and collect 30 leaves 40 for monthly. The old
        // monthly amount plays no part, so applying the code again gives the same result.
        for (const char* name : kMultiParts) {
            if (!Minus(rest, fields.Amount(name), rest))
                return false;
        }
    }

    // Writing starts here and no step below reports failure, so any new checked subtraction
    // belongs above this loop.
    for (const char* name : rule.zeroed)
        fields.Set(name, 0, FALSE);
    switch (rule.kind) {
    case SplitKind::Single:
        fields.Set(rule.receiver, amount, FALSE);
        // The card was deducted above, so its amount is written back as it was read. The address
        // test locks the field only under the fallback rule.
        fields.Set("card", card, &rule == &kOtherRule ? FALSE : TRUE);
        break;
    case SplitKind::CardSingle:
        fields.Set(rule.receiver, amount, FALSE);
        break;
    case SplitKind::Kept:
        // When the form has no kept field the receiver is left alone too, and only the zeros and
        // the card are written. CardKept differs: there the card still takes the whole amount.
        if (kept != nullptr) {
            item_windows::Enable(*kept, TRUE);
            // The amount stays the same and only its text is replaced by the fee format.
            if (rule.reshowKept)
                kept->SetValue(dialog.FormatFixed(keptAmount));
            fields.Open(rule.receiver, rest);
        }
        fields.Set("card", card, TRUE);
        break;
    case SplitKind::CardKept:
        if (kept != nullptr)
            item_windows::Enable(*kept, TRUE);
        fields.Open(rule.receiver, rest);
        break;
    case SplitKind::Open:
        // The card is only unlocked after this; its amount, already deducted from the total, stays
        // in the field as it stands.
        fields.Open(rule.receiver, amount);
        if (CControlItem* cardItem = fields.Find("card"))
            item_windows::Enable(*cardItem, TRUE);
        break;
    case SplitKind::Multi:
        for (const char* name : kMultiParts) {
            if (CControlItem* part = fields.Find(name)) {
                // Parsing and formatting again changes the text but not the amount, so the parts
                // still add up with the rest computed above.
                part->SetValue(dialog.FormatFixed(dialog.ParseFee(part->GetValue())));
                // The list given to EnableAll below has no collect_card, so that field is opened
                // here.
                if (part == fields.Find("collect_card"))
                    item_windows::Enable(*part, TRUE);
            }
        }
        fields.Open("monthly", rest);
        fields.EnableAll({"receipt_pay", "prepay", "collect", "monthly", "goods_payment", "owed", "card"});
        break;
    }
    return true;
}

} // namespace

void CMyDialog::ApplySettlementType(const CString& code, const CString& totalText)
{
    // A false result means no field was written, so the warning is all the user sees of the
    // attempt.
    if (!Split(*this, PaymentFields(*this, nullptr), code, totalText))
        ShowWarningDlg(kAmountOverflowMessage, this);
}

// Uses the same rules for the r_ fields of one group. A null group is passed over without a
// warning.
void CMyDialog::ApplyRSettlementType(CControlItem* group, const CString& code, const CString& totalText)
{
    if (group != nullptr && !Split(*this, PaymentFields(*this, group), code, totalText))
        ShowWarningDlg(kAmountOverflowMessage, this);
}

void CMyDialog::SetPaymentField(const char* name, INT64 amount, BOOL editable)
{
    CControlItem* item = FindItemIn(m_tableName, name);
    if (item == nullptr)
        return;
    const CString text = FormatFixed(amount);
    item->SetValue(text);
    item_windows::Enable(*item, editable);
    // Amounts are compared, not texts, so 12.5 against 12.50 is no change. The flag also goes back
    // to FALSE when a split returns the field to its recorded amount.
    item->SetModified(ParseFee(m_record.GetValue(item->name)) != ParseFee(text) ? TRUE : FALSE);
}

void CMyDialog::SetGroupPaymentField(CControlItem* group, const char* name, INT64 amount, BOOL editable)
{
    CControlItem* item = group != nullptr ? group->FindItemSz(name) : nullptr;
    if (item == nullptr)
        return;
    item->SetValue(FormatFixed(amount));
    item_windows::Enable(*item, editable);
    // There is no comparison with the record here: writing the same amount again still marks the
    // field.
    item->SetModified(TRUE);
}

// Locks the form's direct children of these names and leaves their values alone. The names card
// and collect_card are not in the list, so this call does not lock those fields.
void CMyDialog::DisablePaymentItems()
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    for (CControlItem* child : form->GetChildren()) {
        if (IsOneOf(child->name, {"prepay", "collect", "receipt_pay", "monthly", "goods_payment", "owed",
                                  "number_of_receipt"}))
            item_windows::Enable(*child, FALSE);
    }
}

// Gives null alike for an empty container name, a missing container, a missing item and an item
// without a window, so a caller may use the window of any item it gets.
CControlItem* CMyDialog::FindLiveItem(const char* containerName, const char* itemName) const
{
    if (containerName == nullptr || *containerName == '\0')
        return nullptr;
    CControlItem* container = FindItem(containerName);
    CControlItem* item = container != nullptr ? container->LookupItem(itemName, TRUE) : nullptr;
    return item != nullptr && item->window != nullptr ? item : nullptr;
}

// The order of the names decides: with collect 20 and monthly 30 the result is collect. Any amount
// other than 0 counts, a negative one too; goods_payment and the card fields are not asked.
CControlItem* CMyDialog::FindFirstPaidItem() const
{
    for (const char* name : {"prepay", "collect", "receipt_pay", "monthly", "owed"}) {
        CControlItem* item = FindItemIn(m_tableName, name);
        if (item != nullptr && ParseFee(item->GetValue()) != 0)
            return item;
    }
    return nullptr;
}
