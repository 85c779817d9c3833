// The receipt fields of an order form: the number of copies follows the receipt type, and the
// requirement text joins the type's description with the number of copies.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/Utf8Literal.h"

void CMyDialog::OnReceiptTypeChanged(CControlItem* item)
{
    auto* box = item != nullptr && item->type == ControlKind::Combo ? dynamic_cast<CMyComboBox*>(item->window)
                                                                    : nullptr;
    if (box == nullptr)
        return;
    UpdateComboModified(item);
    const int selected = box->GetCurSel();
    CControlItem* copies = FindItemIn(m_tableName, "number_of_receipt");
    if (selected >= 0 && copies != nullptr && (m_editNew || m_editModify)) {
        const char* entryCode = box->GetItemCode(selected);
        const CString code = entryCode != nullptr ? entryCode : "";
        // Receipt kinds without copies lock the count empty; the others start at one copy.
        const bool none = code.IsEmpty() || code == "envelope" || code == "n";
        copies->SetValue(none ? "" : "1");
        item_windows::Enable(*copies, none ? FALSE : TRUE);
    }
    FillReceiptDescr();
}

void CMyDialog::FillReceiptDescr()
{
    CControlItem* descr = FindItemIn(m_tableName, "receipt_descr");
    if (descr == nullptr)
        return;
    const CControlItem* type = FindItemIn(m_tableName, "receipt_type");
    const CControlItem* copies = FindItemIn(m_tableName, "number_of_receipt");
    CString text;
    if (type != nullptr && copies != nullptr) {
        const CString code = type->GetValue();
        text = DialogEnvironment().GetConstantDescr("receipt_type", code);
        const CString count = copies->GetValue();
        // Descriptions are UTF-8, so the copies word is appended in UTF-8 too.
        if ((code == "receipt" || code == "recede") && !count.IsEmpty() && LeadingWholeNumber(count) > 0)
            text += count + Utf8(u8"份");
    }
    descr->SetValue(text);
    descr->RefreshControl();
}
