// The settlement choice of an order form: the payment split of the chosen code, the receipt
// type a receipt settlement implies for a new record, and the prepay payment type.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/numbers/FixedPoint.h"

namespace
{

CMyComboBox* SettlementComboOf(const CControlItem* item)
{
    return item != nullptr ? dynamic_cast<CMyComboBox*>(item->window) : nullptr;
}

// The prepay payment type follows the code: "multi_pay" and every prepay code open it at its
// first entry (else "cash"); any other code empties and locks it.
void ApplyPrepayPaymentType(CControlItem* item, const CString& code)
{
    if (item == nullptr)
        return;
    if (code == "multi_pay" || code.Find("prepay") >= 0) {
        CMyComboBox* box = item->type == ControlKind::Combo ? SettlementComboOf(item) : nullptr;
        if (box != nullptr && box->GetSafeHwnd() != nullptr)
            box->SetCurSel(0, FALSE);
        else
            item->SetValue("cash");
        item_windows::Enable(*item, TRUE);
    } else {
        item->SetValue("");
        item_windows::Enable(*item, FALSE);
    }
}

} // namespace

void CMyDialog::CalcShippingOrderPayment(CControlItem* settlementItem)
{
    if (settlementItem == nullptr || settlementItem->window == nullptr)
        return;
    CMyComboBox* box = SettlementComboOf(settlementItem);
    const int selected = box != nullptr ? box->GetCurSel() : -1;
    if (selected >= 0) {
        const char* entryCode = box->GetItemCode(selected);
        const CString code = entryCode != nullptr ? entryCode : "";
        if (CControlItem* total = FindItemIn(m_tableName, "total_fee")) {
            const CString totalText = total->GetValue();
            // Only a waybill's own card field is cleared, whatever the form's table.
            if (code.Find("card") < 0 && code != "multi_pay") {
                if (CControlItem* card = FindItemIn(kWaybillTable, "card"))
                    card->SetValue("0");
            }
            if (code == "deduction") {
                INT64 back = 0;
                const bool fits =
                    FixedCheckedAdd(ParseFee(GetItemValue(m_tableName, "collect_freight")),
                                    ParseFee(GetItemValue(m_tableName, "collection_fee")), back) &&
                    FixedCheckedAdd(back, -ParseFee(totalText), back);
                if (!fits) {
                    ShowWarningDlg(kAmountOverflowMessage, this);
                    return;
                }
                if (CControlItem* backItem = FindItemIn(m_tableName, "back"))
                    backItem->SetValue(FormatFixed(back));
            }
            ApplySettlementType(code, totalText);
            if (m_editNew && code.Find("receipt") >= 0) {
                CControlItem* receiptType = FindItemIn(m_tableName, "receipt_type");
                if (receiptType != nullptr && receiptType->GetValue().IsEmpty()) {
                    receiptType->SetValue("receipt");
                    OnReceiptTypeChanged(receiptType);
                }
            }
        }
        UpdatePrepayCombos(code);
    }
    UpdateComboModified(settlementItem);
}

void CMyDialog::UpdatePrepayCombos(const CString& code)
{
    CControlItem* item = FindItemIn(m_tableName, "prepay_payment_type");
    if (item == nullptr)
        item = FindItemIn(m_tableName, "prepay_type");
    ApplyPrepayPaymentType(item, code);
}

void CMyDialog::UpdateRPrepayType(CControlItem* group, const CString& code)
{
    if (group != nullptr)
        ApplyPrepayPaymentType(group->FindItemSz("r_prepay_type"), code);
}
