// Fee texts of order forms and the two tax computations that rebuild a total from its parts.
// Amounts are exact fixed point; a sum or product past 64 bits leaves every field as it was.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"

#include <cstdlib>

namespace
{

// Tax rates are percentages read with two decimals; tax amounts are kept with six.
constexpr int kRateDecimals = 2;
// Six follows from the product in CalcTax: two decimals of the amount, two of the rate and two for
// the percent. 100.00 at 6.50 is 10000 * 650 = 6500000, read as 6.500000.
constexpr int kTaxDecimals = 6;

// Takes the total item's "tax_amount" child out for a computation and puts it back as the last
// child afterwards, as the total's layout expects.
class TaxChildScope
{
  public:
    explicit TaxChildScope(CControlItem& total) : m_total(total), m_child(total.FindItemSz("tax_amount"))
    {
        // Only a child directly under the total is taken out; one found deeper stays where it is
        // and counts as absent. While it is out, the tax of an earlier run cannot enter the sum.
        if (m_child != nullptr && m_child->parent == &m_total)
            (void)m_total.RemoveChild(m_child);
        else
            m_child = nullptr;
    }
    // Runs on every way out of the computation, the overflow returns included, so the total gets
    // its child back.
    ~TaxChildScope()
    {
        if (m_child != nullptr)
            (void)m_total.AppendChildPlain(m_child);
    }
    // A copy would append the same child a second time.
    TaxChildScope(const TaxChildScope&) = delete;
    TaxChildScope& operator=(const TaxChildScope&) = delete;
    [[nodiscard]] bool Present() const { return m_child != nullptr; }

  private:
    CControlItem& m_total;
    CControlItem* m_child;
};

} // namespace

CString CMyDialog::FormatFixed(INT64 amount) const
{
    // The amount counts units of the last fee decimal: with two decimals, 1250 stands for 12.5
    // before padding.
    return PadFeeDecimals(CString(FixedToString(amount, GetFeeDecimals())));
}

// Brings an amount kept with another number of decimals to the fee's. With two fee decimals,
// 6500000 at six becomes 650, or 6.5. Scaling up past 64 bits gives an empty text.
CString CMyDialog::FormatFeeFrom(INT64 amount, int decimals) const
{
    const int feeDecimals = GetFeeDecimals();
    INT64 scaled = amount;
    if (decimals > feeDecimals)
        scaled = FixedScaleDown(amount, decimals - feeDecimals);
    else if (decimals < feeDecimals && !FixedCheckedScaleUp(amount, feeDecimals - decimals, scaled))
        return {};
    return FormatFixed(scaled);
}

void CMyDialog::CalcTax(CControlItem* totalItem, const char* containerName)
{
    CControlItem* container = containerName != nullptr ? FindItem(containerName) : nullptr;
    if (totalItem == nullptr || container == nullptr)
        return;
    CControlItem* rateItem = FindItemIn(containerName, "tax_rate");
    // A rate of 6.5 becomes 650, hundredths of a percent. A missing rate item counts as 0 and
    // leads to the branch without tax.
    const INT64 rate = rateItem != nullptr ? ParseFixedPoint(rateItem->GetValue().str(), kRateDecimals) : 0;
    TaxChildScope taxChild(*totalItem);

    INT64 sum = 0;
    bool fits = true;
    bool rebateCounted = false;
    // Asked after the tax child is out, so a total with no other part counts as childless and its
    // own value is the base.
    if (totalItem->GetChildCount() == 0) {
        sum = ParseFee(totalItem->GetValue());
    } else {
        for (const CControlItem* part : totalItem->GetChildren()) {
            CString text;
            // A field on the form goes before the record, which supplies only the parts that have
            // no field in the container.
            if (CControlItem* field = FindItemIn(containerName, part->name)) {
                text = field->GetValue();
                rebateCounted = rebateCounted || part->name == "rebate";
            } else {
                text = m_record.GetValue(part->name);
            }
            fits = fits && FixedCheckedAdd(sum, ParseFee(text), sum);
        }
    }
    // A rebate field among the parts is in the sum already, and adding it here would count it
    // twice.
    if (!rebateCounted) {
        const bool addRebate = GetItemText("add_rebate") == "1";
        // With the option set, only an add_rebate of 1 adds the rebate. Without it, a settlement
        // code containing collect does so too, prepay_collect for example.
        const bool applies =
            DialogEnvironment().GetOrderFormOptions().collectNotAddRebate
                ? addRebate
                : (GetItemValue(containerName, "settlement_type").Find("collect") >= 0 || addRebate);
        if (applies)
            fits = fits && FixedCheckedAdd(sum, ParseFee(GetItemValue(containerName, "rebate")), sum);
    }

    // Both the tax and the total with tax start from this formatted text, not from the raw sum.
    CString totalText = FormatFixed(sum);
    INT64 tax = 0;
    INT64 withTax = 0;
    if (fits && rate > 0) {
        // 200.00 at 6.5 gives 20000 * 650 = 13000000, a tax of 13.000000 and 213 with tax.
        fits = FixedCheckedMul(ParseFixedPoint(totalText.str(), kRateDecimals), rate, tax) &&
               FixedCheckedAdd(ParseFee(totalText), ParseFee(CString(FixedToString(tax, kTaxDecimals))),
                               withTax);
    }
    // This test must stay ahead of the first SetItemValue, so that an overflow is noticed before
    // anything is written.
    if (!fits) {
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    if (rate > 0) {
        // "tax_value" is the amount including tax, as its caption "含税费额" says.
        SetItemValue(containerName, "tax_value", FormatFixed(withTax));
        const CString taxText(FixedToString(tax, kTaxDecimals));
        SetItemValue(containerName, "taxes", taxText);
        SetItemValue(containerName, "tax_amount", taxText);
        // The total includes the tax only when it has a tax_amount part. Otherwise it stays the
        // plain sum, and tax_value alone carries the amount with tax.
        if (taxChild.Present())
            totalText = FormatFixed(withTax);
    } else {
        SetItemValue(containerName, "taxes", "0");
        SetItemValue(containerName, "tax_amount", "0");
    }
    // The flag is only raised here; an equal amount does not clear it.
    if (ParseFee(totalText) != ParseFee(m_record.GetValue(totalItem->name)))
        totalItem->SetModified(TRUE);
    totalItem->ShowValue(totalText);
}

void CMyDialog::CalcRTax(CControlItem* totalItem)
{
    CControlItem* container = totalItem != nullptr ? totalItem->FindOwningTable() : nullptr;
    if (container == nullptr)
        return;
    // The receivable rate is a whole number of percent (6.5 counts as 6).
    const CControlItem* rateItem = container->FindItemSz("r_tax_rate");
    const INT64 rate = rateItem != nullptr ? std::atoi(rateItem->GetValue().str().c_str()) : 0;
    TaxChildScope taxChild(*totalItem);

    INT64 sum = 0;
    bool fits = true;
    for (const CControlItem* part : totalItem->GetChildren()) {
        // Unlike CalcTax, this sum takes only parts that have a field in the owning table, with no
        // record values and no rebate rule.
        if (const CControlItem* field = container->FindItemSz(part->name))
            fits = fits && FixedCheckedAdd(sum, ParseFee(field->GetValue()), sum);
    }
    CString totalText = FormatFixed(sum);
    const INT64 cents = ParseFixedPoint(totalText.str(), kRateDecimals);
    INT64 grossTimes100 = 0;
    INT64 tax = 0;
    INT64 withTax = 0;
    if (fits && rate >= 1) {
        // Integer cents, rounded half away from zero on both sides of zero.
        fits = FixedCheckedMul(cents, rate + 100, grossTimes100) &&
               FixedCheckedAdd(FixedScaleDown(grossTimes100, 2), -cents, tax) &&
               FixedCheckedAdd(ParseFee(totalText), ParseFee(CString(FixedToString(tax, kRateDecimals))),
                               withTax);
    }
    if (!fits) {
        ShowWarningDlg(kAmountOverflowMessage, this);
        return;
    }
    if (rate >= 1) {
        // Scaled from the same product as the tax, so the cents of the sum plus r_taxes equal this
        // value.
        container->ShowItemValue("r_tax_value", CString(FixedToString(FixedScaleDown(grossTimes100, 2), 2)));
        const CString taxText(FixedToString(tax, kRateDecimals));
        container->ShowItemValue("r_taxes", taxText);
        container->ShowItemValue("r_tax_amount", taxText);
        if (taxChild.Present())
            totalText = FormatFixed(withTax);
    } else {
        container->ShowItemValue("r_taxes", "0");
        container->ShowItemValue("r_tax_amount", "0");
    }
    if (ParseFee(totalText) != ParseFee(m_record.GetValue(totalItem->name)))
        totalItem->SetModified(TRUE);
    totalItem->ShowValue(totalText);
}
