// The payment split of an entry form while the user types: after a part, a card amount or the
// total changed, the other part of the settlement type takes what is left.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/windows/Wnd.h"
#include "src/numbers/FixedPoint.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace
{

// Keeps the parts of a payment adding up to the total while one of them is edited.
// OnPaymentChanged serves the plain fields and OnRPaymentChanged a group's r_ fields; both hand
// the changed item to SplitAfterChange, and PartFields hides which of the two sets is meant. The
// settlement code is tried against the pair types, the card pair types, the single types and then
// the multi-part codes, and the first match decides which field is rewritten. A change of the
// total goes through the settlement type's own routine first. A false result means an amount
// overflowed and becomes a warning.
struct PairType {
    std::initializer_list<const char*> codes;
    const char* first;
    const char* second;
    const char* kept; // the part that stays when a card amount changes
    // A row with this set is passed over for a group's r_ fields. The code then matches none of
    // the later tables either, so the group is left as it is and no warning appears.
    bool plainSetOnly;
};

// Typing in one part writes the other. With prepay_collect, a total of 100, prepay 30, card 10 and
// oil_card 5, collect becomes 55.
const PairType kPairTypes[] = {
    {{"prepay_collect"}, "prepay", "collect", "prepay", false},
    {{"prepay_receipt"}, "prepay", "receipt_pay", "prepay", false},
    {{"prepay_failed", "prepay_owed"}, "prepay", "owed", "owed", false},
    {{"collect_owed"}, "collect", "owed", "owed", true},
    {{"collect_receipt"}, "collect", "receipt_pay", "collect", false},
    {{"collect_monthly"}, "collect", "monthly", "collect", false},
    {{"prepay_monthly"}, "prepay", "monthly", "prepay", false},
};

struct CardPairType {
    const char* code;
    const char* part;
};

// Here the card amount itself is the second part, and oil_card is subtracted but not computed.
// With prepay_card, a total of 100, prepay 60 and oil_card 10, card becomes 30; if card is then
// changed to 50, prepay becomes 40.
const CardPairType kCardPairTypes[] = {
    {"prepay_card", "prepay"}, {"collect_card", "collect"}, {"card_receipt_pay", "receipt_pay"}};

constexpr const char* kSingleTypes[] = {"prepay", "collect", "receipt_pay", "monthly", "owed"};
// The order matters: the last of these that exists and is not the changed item absorbs the
// difference. That is monthly where the form has it, and collect while monthly itself is being
// typed.
constexpr const char* kOrderMultiParts[] = {"collect_card", "prepay",  "receipt_pay",
                                            "owed",         "collect", "monthly"};

// The payment fields of one set, by their plain names: the record form's, or a group's r_ ones.
class PartFields
{
  public:
    PartFields(CMyOrderDlg& dialog, CControlItem* group) : m_dialog(dialog), m_group(group) {}

    [[nodiscard]] std::string Name(const char* plain) const
    {
        return m_group == nullptr ? std::string(plain) : "r_" + std::string(plain);
    }
    [[nodiscard]] CControlItem* Find(const char* plain) const
    {
        if (m_group == nullptr)
            return m_dialog.FindItemIn(m_dialog.m_tableName, plain);
        return m_group->FindItemSz(Name(plain).c_str());
    }
    [[nodiscard]] INT64 Amount(const char* plain) const
    {
        // An absent field counts as zero, so a form without oil_card, for instance, still splits
        // correctly.
        const CControlItem* item = Find(plain);
        return item != nullptr ? m_dialog.ParseFee(item->GetValue()) : 0;
    }
    [[nodiscard]] bool Is(const CControlItem* changed, const char* plain) const
    {
        return changed->name.str() == Name(plain);
    }
    // A computed part, unless the user is typing in it (plain set) or it is absent; modified
    // when it differs from the loaded record.
    void SetTarget(const char* plain, INT64 amount) const
    {
        CControlItem* item = Find(plain);
        if (item == nullptr)
            return;
        // Writing into the focused field would replace the text under the user's cursor. A plain
        // item without a window is skipped too; a group's items get neither test.
        if (m_group == nullptr && (item->window == nullptr || item->window == CWnd::GetFocus()))
            return;
        SetWithModified(item, amount);
    }
    void SetWithModified(CControlItem* item, INT64 amount) const
    {
        const CString text = m_dialog.FormatFixed(amount);
        item->SetValue(text);
        // Both sides go through ParseFee, so the mark depends on the amounts and not on how the
        // text is written. The record is looked up by the item's full name, r_ included.
        item->SetModified(m_dialog.ParseFee(m_dialog.m_record.GetValue(item->name)) !=
                          m_dialog.ParseFee(text));
    }
    [[nodiscard]] bool IsPlain() const { return m_group == nullptr; }
    [[nodiscard]] CControlItem* Group() const { return m_group; }

  private:
    CMyOrderDlg& m_dialog;
    CControlItem* m_group;
};

// a - b - c, or false past 64 bits.
bool Rest(INT64 a, INT64 b, INT64 c, INT64& result)
{
    INT64 partial = 0;
    // INT64_MIN has no positive counterpart, so it is refused before the negation, which would
    // itself overflow. The subtraction is done in two checked steps.
    return b != INT64_MIN && c != INT64_MIN && FixedCheckedAdd(a, -b, partial) &&
           FixedCheckedAdd(partial, -c, result);
}

bool IsCardField(const PartFields& fields, const CControlItem* changed)
{
    return fields.Is(changed, "card") || fields.Is(changed, "oil_card");
}

// The split after `changed`; false, with nothing written, when an amount does not fit.
bool SplitAfterChange(CMyOrderDlg& dialog, const PartFields& fields, const CString& code,
                      CControlItem* changed, INT64 total)
{
    // The oil amount is kept apart from the sum because the card pair types subtract it alone when
    // they compute card.
    const INT64 oil = fields.Amount("oil_card");
    INT64 cards = 0;
    if (!FixedCheckedAdd(fields.Amount("card"), oil, cards))
        return false;
    for (const PairType& pair : kPairTypes) {
        if ((pair.plainSetOnly && !fields.IsPlain()) || !IsOneOf(code, pair.codes))
            continue;
        INT64 rest = 0;
        if (fields.Is(changed, pair.first)) {
            if (!Rest(total, fields.Amount(pair.first), cards, rest))
                return false;
            fields.SetTarget(pair.second, rest);
        } else if (fields.Is(changed, pair.second)) {
            if (!Rest(total, fields.Amount(pair.second), cards, rest))
                return false;
            fields.SetTarget(pair.first, rest);
        } else if (IsCardField(fields, changed)) {
            INT64 kept = fields.Amount(pair.kept);
            if (!Rest(total, kept, cards, rest))
                return false;
            // With a total of 100, a kept part of 80 and cards of 30 the rest is -10: the kept
            // part drops to 70 and the rest becomes 0.
            if (rest < 0) {
                // The cards alone exceed what is left: the kept part gives way, nothing is negative.
                kept += rest;
                rest = 0;
                if (CControlItem* keptItem = fields.Find(pair.kept))
                    keptItem->SetValue(dialog.FormatFixed(kept));
            }
            fields.SetTarget(pair.kept == pair.first ? pair.second : pair.first, rest);
        }
        // A known code ends the search even when the changed item is neither of its parts nor a
        // card; nothing is written then, and that is no failure.
        return true;
    }
    for (const CardPairType& pair : kCardPairTypes) {
        if (code != pair.code)
            continue;
        INT64 rest = 0;
        if (fields.Is(changed, pair.part)) {
            if (!Rest(total, fields.Amount(pair.part), oil, rest))
                return false;
            fields.SetTarget("card", rest);
        } else if (IsCardField(fields, changed)) {
            if (!Rest(total, cards, 0, rest))
                return false;
            fields.SetTarget(pair.part, rest);
        }
        return true;
    }
    for (const char* single : kSingleTypes) {
        if (code != single)
            continue;
        INT64 rest = 0;
        if (!Rest(total, cards, 0, rest))
            return false;
        // A single type's part always shows the total less the cards, whatever is typed into it.
        if (fields.Is(changed, single))
            fields.SetWithModified(changed, rest);
        else if (IsCardField(fields, changed))
            fields.SetTarget(single, rest);
        return true;
    }
    if (code == "multi_pay" || code == "deduction") {
        INT64 rest = 0;
        // A card amount is already inside cards, so it must not be subtracted a second time as the
        // typed value.
        const INT64 typed = IsCardField(fields, changed) ? 0 : dialog.ParseFee(changed->GetValue());
        if (!Rest(total, cards, typed, rest))
            return false;
        CControlItem* last = nullptr;
        for (const char* name : kOrderMultiParts) {
            CControlItem* part = fields.Find(name);
            if (part == nullptr || part == changed)
                continue;
            // The absorbing part's old value is subtracted here as well, so what remains is a
            // difference to add to it. Total 100, cards 10, typed prepay 30, collect 20 and
            // monthly 15 leave 25, and monthly becomes 40.
            if (!Rest(rest, dialog.ParseFee(part->GetValue()), 0, rest))
                return false;
            last = part;
        }
        INT64 absorbed = 0;
        if (last != nullptr && !FixedCheckedAdd(dialog.ParseFee(last->GetValue()), rest, absorbed))
            return false;
        if (last != nullptr)
            last->SetValue(dialog.FormatFixed(absorbed));
        // These fields are enabled after the amounts have been worked out, so an overflow leaves
        // their state unchanged.
        for (const char* name :
             {"receipt_pay", "prepay", "collect", "monthly", "goods_payment", "owed", "card"}) {
            if (fields.IsPlain())
                dialog.EnableRecordItem(name, TRUE);
            else
                item_windows::EnableItem(*fields.Group(), CString(name), TRUE);
        }
    }
    // An unknown settlement code also arrives here: nothing was written and no warning follows.
    return true;
}

} // namespace

void CMyOrderDlg::OnPaymentChanged(const CString& settlementType, CControlItem* changed,
                                   const CString& totalText)
{
    if (changed == nullptr)
        return;
    const PartFields fields(*this, nullptr);
    // Freight plays the part of the total in this one table; elsewhere it is handled like any
    // other changed item.
    if (changed->name == "total_fee" || (changed->name == "freight" && m_tableName == "RZ_TRANSPORT_ORDER")) {
        ApplySettlementType(settlementType, totalText);
        // A single type's own part follows the new total at once.
        changed = FindItemIn(m_tableName, settlementType);
        // A code that is not itself a field name, such as a pair type on a form without such an
        // item, stops here with the result of ApplySettlementType standing.
        if (changed == nullptr)
            return;
    }
    if (!SplitAfterChange(*this, fields, settlementType, changed, ParseFee(totalText)))
        ShowWarningDlg(kAmountOverflowMessage, this);
}

void CMyOrderDlg::OnRPaymentChanged(CControlItem* group, const CString& settlementType, CControlItem* changed,
                                    const CString& totalText)
{
    if (group == nullptr || changed == nullptr)
        return;
    if (changed->name == "r_total_fee" ||
        (changed->name == "r_freight" && m_tableName == "RZ_TRANSPORT_ORDER")) {
        // Unlike the plain set, a group is finished after its settlement type has been applied; no
        // split follows.
        ApplyRSettlementType(group, settlementType, totalText);
        return;
    }
    if (!SplitAfterChange(*this, PartFields(*this, group), settlementType, changed, ParseFee(totalText)))
        ShowWarningDlg(kAmountOverflowMessage, this);
}
