// The cells of printed lists (see the header).

#include "Tavo/framework/print/PrintListCells.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/print/ZeroFreightPrint.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace print_list
{

namespace
{

// Goes one level down: the children of a group are taken as they are, without looking for children
// of their own. For a plain A, a group of B and C and a selector S with options x and y, the row
// is A, B, C, S, or A, B, C, x, y with optionsAsColumns.
void CollectLeaves(const CControlItem* column, bool optionsAsColumns, std::vector<CControlItem*>& out)
{
    const bool selector = column->type == ControlKind::Selector;
    if (column->GetChildren().empty() || (selector && !optionsAsColumns)) {
        out.push_back(const_cast<CControlItem*>(column));
        return;
    }
    for (CControlItem* child : column->GetChildren())
        out.push_back(child);
}

CString Gbk(const CString& utf8)
{
    CString text = utf8;
    Utf8ToGbk(text);
    return text;
}

} // namespace

// The pointers are the list's own children, not copies, so the result must not be used after the
// list is gone, and a change made through one changes the template.
std::vector<CControlItem*> LeafColumns(const CControlItem* list, bool optionsAsColumns)
{
    std::vector<CControlItem*> leaves;
    if (list == nullptr)
        return leaves;
    for (const CControlItem* column : list->GetChildren())
        CollectLeaves(column, optionsAsColumns, leaves);
    return leaves;
}

ColumnInfo* FindGridColumn(const CMyListCtrl* grid, const CString& name,
                           std::initializer_list<const char*> sequenceNames)
{
    if (grid == nullptr || name.IsEmpty())
        return nullptr;
    const bool sequenceName = IsOneOf(name, sequenceNames);
    for (int i = 0; i < grid->GetColumnCount(); ++i) {
        ColumnInfo* column = grid->GetColumn(i);
        if (column == nullptr)
            continue;
        // A column without a definition is the grid's own sequence column. It has no name to
        // compare, so it matches just when the caller counts the name among its sequence names.
        if (column->m_item == nullptr) {
            if (sequenceName)
                return column;
            continue;
        }
        const CString& own = column->m_item->name;
        if (own == name || (own == "seq" && name == "sequence") || (own == "sequence" && name == "seq"))
            return column;
    }
    return nullptr;
}

CString PieceText(const CString& text)
{
    const double value = std::atof(text.GetString());
    const long long whole = std::atoll(text.GetString());
    char buffer[64];
    // Compares the number with its whole part: "12.50" is above 12 and prints "12.50", while
    // "12.00" equals it and prints "12".
    if (value > static_cast<double>(whole))
        std::snprintf(buffer, sizeof(buffer), "%0.2f", value);
    else
        std::snprintf(buffer, sizeof(buffer), "%lld", whole);
    return CString(buffer);
}

CString TrimmedNumber(const CString& text, int limit)
{
    // The limit counts bytes and must not be negative, since the cast would turn that into a huge
    // length and nothing would be cut.
    std::string cut = text.str().substr(0, static_cast<size_t>(limit));
    cut.push_back('\0');
    TrimNumberZeros(cut.data());
    // The trimming works in place on a C string, so the text is read back up to its first
    // terminator and the length of cut is not relied on.
    return CString(cut.c_str());
}

CString RecordCellText(CControlItem* column, const CRZTable* record, const CControlItem* dataRoot,
                       bool unitFallbacks)
{
    // A null record counts as an empty field, so the units can still come from the form below.
    CString value = record != nullptr ? record->GetValue(column->name) : CString();
    if (value.IsEmpty() && unitFallbacks) {
        if (dataRoot != nullptr && column->name == "weight_unit")
            value = dataRoot->GetItemValue("unit_of_weight");
        else if (dataRoot != nullptr && column->name == "volume_unit")
            value = dataRoot->GetItemValue("unit_of_volume");
        if (value.IsEmpty() && column->name == "package_name" && record != nullptr)
            value = record->GetValue("unit");
    }
    // Nothing is looked up for an empty value, so such a cell stays blank.
    if (value.IsEmpty())
        return value;
    CString text;
    if (column->table_name == "RZ_CONSTANT") {
        // Constant descriptions and plain fields are converted from UTF-8 to GBK here; the display
        // text in the last branch is used as it comes.
        text = Gbk(DialogEnvironment().GetConstantDescr(column->table_type_item_value.GetString(), value));
        // Volume units carry a raised mark ("m^3") for the rest of the print.
        if (unitFallbacks && column->table_type_item_value == "volume")
            column->namealign |= kAlignComboOptions;
    } else if (column->table_name.IsEmpty() && column->db_type != ValueKind::Bool) {
        text = Gbk(value);
    } else {
        text = column->GetDisplayText(value);
    }
    if (!unitFallbacks)
        return text;
    // Tested before the number kinds, so that a piece count keeps its two decimals instead of
    // having its zeros trimmed.
    if (column->name == "piece")
        return PieceText(text);
    if (IsNumberKind(column->db_type.Get()))
        return TrimmedNumber(text, 30);
    return text;
}

CString SumOfField(CMyListCtrl* grid, const CString& name)
{
    if (grid == nullptr)
        return CString();
    // Added as integers in millionths, so no rounding creeps in: 1.5 and 2.25 are 1500000 +
    // 2250000 = 3750000, or 3.75. A grid without rows gives zero, not an empty text.
    INT64 sum = 0;
    for (int i = 0; i < grid->GetItemCount(); ++i) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(i));
        if (record == nullptr)
            continue;
        INT64 value = 0;
        // One field that cannot be parsed, or a sum past 64 bits, gives up the whole total, so a
        // partial sum is never printed as if it were complete. The builtin returns true on
        // overflow.
        if (!ParseFixedPointChecked(record->GetValue(name).GetString(), 6, value) ||
            __builtin_add_overflow(sum, value, &sum)) {
            theLog.Write(kLogError, "%s,%d\ntotal of %s out of range", "MyDialog", __LINE__,
                         name.GetString());
            return CString();
        }
    }
    return CString(FixedToString(sum, 6).c_str());
}

bool IsSummedColumn(const CControlItem* column)
{
    // The name parts are searched for anywhere, so "unit_price" is left out as well as "price".
    // Adding up prices or per-item values over rows would give a meaningless figure.
    return IsNumberKind(column->db_type.Get()) && column->name.Find("item_") < 0 &&
           column->name.Find("price") < 0;
}

CString MaskFee(const CControlItem* column, const CString& text)
{
    // Empty text stays empty, so the slash stands only where an amount would have been printed.
    // The flag is global and read on each call, so it must be set before the cells are drawn.
    if (theZeroFreightPrint && !text.IsEmpty() && IsFeeField(column))
        return CString("/");
    return text;
}

} // namespace print_list
