// Values of items: storing, showing and reading them. The parts that need no window live here;
// an item without a window keeps its value in `value` alone.
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/FeeText.h"
#include "Tavo/schema/registry/FlagLabel.h"

#include "src/crypto/Base64.h"
#include "src/params/ParamItem.h"

#include <cstring>

namespace
{

void InvalidateOwner(CMyDialog* owner, const CRect& rect)
{
    if (owner != nullptr)
        ControlItemContext().InvalidateOwnerRect(*owner, rect);
}

} // namespace

void CControlItem::SetValue(const CString& newValue)
{
    value = newValue;
    if (value.IsEmpty() && db_type == "bool")
        value = "0";
    ShowValue(CString(value));
}

void CControlItem::ShowValue(const CString& text)
{
    CString shown = ItemTextToGbk(text.str());
    if (type == "radio") {
        ControlItemContext().ShowInWindow(*this, text);
        return;
    }
    if (type == "text" || type == "static") {
        if ((fmt & kFmtCoded) != 0)
            shown = GetDisplayText(text);
        if (shown != displayname) {
            displayname = shown;
            InvalidateOwner(owner, name_rect);
        }
        return;
    }
    if (type == "qr_code") {
        displayname = shown;
        InvalidateOwner(owner, value_rect);
        return;
    }
    if (type == "jpg" || type == "png") {
        if (value.IsEmpty())
            return;
        delete[] picture_data;
        picture_data = nullptr;
        picture_length = 0;
        const std::string bytes = Base64Decode(value.str());
        if (bytes.empty())
            return;
        // The size is what was decoded, so nobody reads past the picture's bytes.
        picture_data = new BYTE[bytes.size()];
        std::memcpy(picture_data, bytes.data(), bytes.size());
        picture_length = static_cast<int>(bytes.size());
        return;
    }
    if (type == "code_128" || type == "code_39") {
        value = text;
        InvalidateOwner(owner, value_rect);
        return;
    }
    if (window != nullptr)
        ControlItemContext().ShowInWindow(*this, text);
}

void CControlItem::ResetValues()
{
    if (name == "title" || type == "text" || type == "static")
        return;
    value.Empty();
    if (type == "table" || type == "note" || type == "group") {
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
        if (child->value.IsEmpty() && child->db_type == "bool")
            child->value = "0";
        child->ShowValue(CString(child->value));
    }
}

void CControlItem::RestoreDefaults()
{
    if (name == "title" || type == "text" || type == "static")
        return;
    value = default_value;
    if (type == "table" || type == "note" || type == "group") {
        for (CControlItem* child : m_children)
            child->RestoreDefaults();
        return;
    }
    ShowValue(CString(value));
}

void CControlItem::ClearImages()
{
    if (type == "jpg" || type == "png" || type == "logo") {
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
    if (db_type == "bool")
        return FormatFlagLabel(name, value);
    if ((fmt & kFmtCoded) != 0)
        return GetDisplayText(value);
    return ItemTextToGbk(value.str());
}

CControlItem* CControlItem::FindOwningTable() const
{
    for (CControlItem* item = parent; item != nullptr; item = item->parent) {
        if (item->type == "table" && item->db_type == "table")
            return item;
    }
    return nullptr;
}

CString CControlItem::FormatEditText(const CString& storedValue) const
{
    const CString shown = ItemTextToGbk(storedValue.str());
    if (db_type == "bool")
        return FormatFlagLabel(name, storedValue);
    if ((fmt & kFmtCoded) != 0)
        return GetDisplayText(storedValue);
    if (db_type == "int")
        return TrimItemNumber(shown, 31);
    if (db_type == "price" || (name == "price" && (db_type == "float" || db_type == "money")))
        return ControlItemContext().FormatPrice(shown);
    if (db_type == "money") {
        CString money = shown;
        if ((fmt2 & kFmt2MoneyTwoDecimals) != 0)
            money = PadTwoDecimals(shown);
        else if (owner != nullptr)
            money = ControlItemContext().PadFeeDecimals(*owner, shown);
        if ((fmt2 & kFmt2MoneySuffix) != 0)
            money += suffix;
        return money;
    }
    if (db_type == "float" || db_type == "volume" || db_type == "weight") {
        CString number = TrimItemNumber(shown, 30);
        if (number.IsEmpty() && (fmt2 & kFmt2ZeroWhenEmpty) != 0)
            number = "0";
        return number;
    }
    return shown;
}
