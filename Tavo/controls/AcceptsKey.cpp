#include "Tavo/controls/AcceptsKey.h"

#include "Tavo/controls/ControlsContext.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/windows/Wnd.h"

#include <cstring>

namespace
{

constexpr char kCtrlC = 3;
constexpr char kBackspace = 8;
constexpr char kCtrlV = 22;
constexpr int kQuantityPlaces = 6;
constexpr int kDimensionPlaces = 4;
constexpr int kDefaultPlaces = 4;

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsLetter(char ch)
{
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

bool IsAnyOf(const CString& word, std::initializer_list<const char*> words)
{
    for (const char* candidate : words) {
        if (word == candidate)
            return true;
    }
    return false;
}

bool IsWarehouseCompany()
{
    const CString product = ControlsContext().GetProductCode();
    return ControlsContext().GetBusinessKind() == "warehouse" || product == "WMS" || product == "IWD";
}

// How many decimals the field may hold, by its name first, then its value kind.
int DecimalPlaces(const CControlItem& item)
{
    const CControlsContext::InputPrecisions session = ControlsContext().GetInputPrecisions();
    const CString& name = item.name;
    const CString& kind = item.db_type;
    if (name == "price" || kind == "price")
        return session.price;
    if (IsAnyOf(name,
                {"volume", "package_volume", "actual_volume", "r_volume", "v_unloading", "v_forklift"}) ||
        kind == "volume")
        return session.volume;
    if (IsAnyOf(name, {"volume_k", "k"}))
        return 5;
    if (IsAnyOf(name, {"weight", "package_weight", "package_piece", "r_weight", "actual_weight", "gross",
                       "w_unloading", "w_forklift"}) ||
        kind == "weight")
        return session.weight;
    if (IsAnyOf(name, {"item_weight", "item_gross", "r_item_weight", "item_volume", "r_item_volume"}))
        return 8;
    if (IsAnyOf(name, {"package_quantity", "bulk", "bulk_stock", "package_stock", "stock", "new_bulk_stock",
                       "new_package_stock", "new_stock", "bulk_quantity"}))
        return kQuantityPlaces;
    if (name == "quantity" && IsWarehouseCompany())
        return kQuantityPlaces;
    if (IsAnyOf(name, {"width", "height", "length", "r_width", "r_height", "r_length"}))
        return kDimensionPlaces;
    if (kind == "money")
        return session.fee;
    return kDefaultPlaces;
}

// Whether text holds ch anywhere but at ownIndex.
bool HasOtherThanAt(const CString& text, char ch, int ownIndex)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == ch && i != ownIndex)
            return true;
    }
    return false;
}

bool AcceptsDecimalKey(char ch, const CControlItem& item, int ownIndex, const CString& text)
{
    if (!IsDigit(ch) && ch != '-' && ch != '.')
        return false;
    // Only a live edit has a caret; elsewhere both ends count as 0, which lifts the limit.
    int start = 0;
    int end = 0;
    if (item.type == ControlKind::Edit && item.window && item.window->GetSafeHwnd()) {
        const auto range = static_cast<DWORD>(item.window->SendMessage(EM_GETSEL, 0, 0));
        start = LOWORD(range);
        end = HIWORD(range);
    }
    const int point = text.Find('.');
    if (point >= 0 && point < start && start == end && text.GetLength() - point - 1 >= DecimalPlaces(item))
        return false;
    if (ch == '.' && HasOtherThanAt(text, '.', ownIndex))
        return false;
    return true;
}

} // namespace

bool AcceptsKey(char ch, const CControlItem* item, int ownIndex, const CString& text)
{
    if (ch == kBackspace || ch == kCtrlC || ch == kCtrlV)
        return true;
    if (!item)
        return true;
    const CString& kind = item->db_type;
    if (kind == "float" || kind == "money" || kind == "price")
        return AcceptsDecimalKey(ch, *item, ownIndex, text);
    if (kind == "int")
        return IsDigit(ch) || (ch == '-' && !HasOtherThanAt(text, '-', ownIndex));
    if (kind == "tel")
        return IsDigit(ch) || (ch != '\0' && std::strchr("-*#,;|", ch) != nullptr);
    if (kind == "abc")
        return IsLetter(ch);
    if (kind == "abcd")
        return IsLetter(ch) || IsDigit(ch);
    return true;
}
