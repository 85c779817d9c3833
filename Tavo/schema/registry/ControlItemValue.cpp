// Values of items: storing, showing and reading them. The parts that need no window live here;
// an item without a window keeps its value in `value` alone.
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemOperations.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/FlagLabel.h"

#include "src/numbers/MoneyText.h"
#include "src/params/ParamItem.h"

void CControlItem::SetValue(const CString& newValue)
{
    value = newValue;
    if (value.IsEmpty() && db_type == ValueKind::Bool)
        value = "0";
    ShowValue(CString(value));
}

void CControlItem::ShowValue(const CString& text)
{
    OperationsOf(type.Get()).show(*this, text);
}

void CControlItem::ResetValues()
{
    if (name == "title" || type == ControlKind::Text || type == ControlKind::Static)
        return;
    value.Empty();
    if (type == ControlKind::Table || type == ControlKind::Note || type == ControlKind::Group) {
        for (CControlItem* child : m_children)
            child->ResetValues();
        return;
    }
    ShowValue(CString());
}

void CControlItem::ShowItemValue(const CString& itemName, const CString& text)
{
    if (CControlItem* item = FindItem(itemName))
        item->ShowValue(text);
}

void CControlItem::SetValuesFromParams(const CAPPParamItem* node)
{
    if (node == nullptr)
        return;
    for (CControlItem* child : m_children) {
        const CAPPParamItem* field = node->FindChild(child->name.str());
        if (field == nullptr)
            continue;
        child->value = CString(field->value);
        if (child->value.IsEmpty() && child->db_type == ValueKind::Bool)
            child->value = "0";
        child->ShowValue(CString(child->value));
    }
}

void CControlItem::RestoreDefaults()
{
    if (name == "title" || type == ControlKind::Text || type == ControlKind::Static)
        return;
    value = default_value;
    if (type == ControlKind::Table || type == ControlKind::Note || type == ControlKind::Group) {
        for (CControlItem* child : m_children)
            child->RestoreDefaults();
        return;
    }
    ShowValue(CString(value));
}

void CControlItem::ClearImages()
{
    if (type == ControlKind::Jpg || type == ControlKind::Png || type == ControlKind::Logo) {
        ShowValue(CString());
        return;
    }
    for (CControlItem* child : m_children)
        child->ClearImages();
}

CString CControlItem::GetValue() const
{
    CString result = window != nullptr ? ControlItemContext().ReadValue(*this) : value;
    return result.Trim();
}

CString CControlItem::GetItemValue(const CString& itemName) const
{
    const CControlItem* item = FindItem(itemName);
    return item != nullptr ? item->GetValue() : CString();
}

CString CControlItem::GetText() const
{
    return window != nullptr ? ControlItemContext().ReadShownText(*this) : GetStoredText();
}

CString CControlItem::GetStoredText() const
{
    if (db_type == ValueKind::Bool)
        return FormatFlagLabel(name, value);
    if ((fmt & kFmtCoded) != 0)
        return GetDisplayText(value);
    return ItemTextToGbk(value.str());
}

CControlItem* CControlItem::FindOwningTable() const
{
    for (CControlItem* item = parent; item != nullptr; item = item->parent) {
        if (item->type == ControlKind::Table && item->db_type == ValueKind::Table)
            return item;
    }
    return nullptr;
}

CString CControlItem::FormatEditText(const CString& storedValue) const
{
    const CString shown = ItemTextToGbk(storedValue.str());
    if (db_type == ValueKind::Bool)
        return FormatFlagLabel(name, storedValue);
    if ((fmt & kFmtCoded) != 0)
        return GetDisplayText(storedValue);
    if (db_type == ValueKind::Int)
        return TrimItemNumber(shown, 31);
    if (db_type == ValueKind::Price ||
        (name == "price" && (db_type == ValueKind::Float || db_type == ValueKind::Money)))
        return ControlItemContext().FormatPrice(shown);
    if (db_type == ValueKind::Money) {
        CString money = shown;
        if ((fmt2 & kFmt2MoneyTwoDecimals) != 0)
            money = CString(MoneyText(shown.str(), kTwoDecimalMoney));
        else if (owner != nullptr)
            money = ControlItemContext().PadFeeDecimals(*owner, shown);
        if ((fmt2 & kFmt2MoneySuffix) != 0)
            money += suffix;
        return money;
    }
    if (db_type == ValueKind::Float || db_type == ValueKind::Volume || db_type == ValueKind::Weight) {
        CString number = TrimItemNumber(shown, 30);
        if (number.IsEmpty() && (fmt2 & kFmt2ZeroWhenEmpty) != 0)
            number = "0";
        return number;
    }
    return shown;
}
