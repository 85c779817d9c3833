/*
 * Works out values from goods lines without needing a dialog. SummarizeWaybillGoods walks the
 * lines once, joining texts through CDistinctJoin and adding quantities as scaled integers, and
 * writes the header only after every line has been added. The other two functions stand alone: one
 * switches a grid column by the row's package factor, the other tests an item's name against a
 * fixed list.
 */
#include "Tavo/framework/dialog/GoodsComputations.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

#include <string>
#include <vector>

namespace
{

// Weights and volumes are summed as integers scaled by a million, so 1.5 is held as 1500000 and no
// binary rounding creeps into the total.
constexpr int kSummaryDecimals = 6;
// Prices are compared as thousandths: "12.5" and "12.50" both become 12500 and count as one price.
constexpr int kPriceCompareDecimals = 3;
constexpr int kPackageFactorDecimals = 4;

// Distinct texts joined by a separator, each taken only while the joined text stays under the
// limit; a value too long is left out and a later shorter one may still fit.
class CDistinctJoin
{
  public:
    CDistinctJoin(const char* separator, size_t limit) : m_separator(separator), m_limit(limit) {}

    void Add(const std::string& value)
    {
        if (value.empty())
            return;
        for (const std::string& seen : m_values) {
            if (seen == value)
                return;
        }
        // Sizes are in bytes, and one separator is counted even for the first value. With a limit
        // of 32 a first value may have 30 bytes, and the joined text never passes 31. A refused
        // value is not remembered as seen.
        if (value.size() + m_text.size() + 1 >= m_limit)
            return;
        if (!m_text.empty())
            m_text += m_separator;
        m_text += value;
        m_values.push_back(value);
    }
    [[nodiscard]] const std::string& Text() const { return m_text; }

  private:
    // The pointer is kept without a copy, so the separator must outlive the object; string
    // literals do.
    const char* m_separator;
    size_t m_limit;
    std::string m_text;
    std::vector<std::string> m_values;
};

// The whole number a text starts with (after blanks and a sign); non-digits end it.
INT64 LeadingWholeNumber(const std::string& text)
{
    // Cutting at the point drops the fraction without rounding: "12.7" gives 12. Without a point
    // the whole text is taken.
    return ParseFixedPoint(text.substr(0, text.find('.')), 0);
}

} // namespace

// A null record, or one without lines, counts as success and changes nothing.
bool SummarizeWaybillGoods(CAPPParamItem* record)
{
    const CAPPParamItem* lines = record ? record->FindChild("RZ_SHIPPING_ORDER_GOODS_LIST") : nullptr;
    if (lines == nullptr || lines->children.empty())
        return true;
    CDistinctJoin goods("/", 128);
    CDistinctJoin packages("/", 64);
    CDistinctJoin priceTypes("|", 32);
    CDistinctJoin prices("/", 32);
    std::vector<INT64> seenPrices;
    INT64 pieces = 0;
    INT64 weight = 0;
    INT64 volume = 0;
    for (const auto& line : lines->children) {
        goods.Add(line->GetChildValue("goods_name"));
        packages.Add(line->GetChildValue("package_name"));
        priceTypes.Add(line->GetChildValue("price_type"));
        const std::string priceText = line->GetChildValue("price");
        const INT64 price = ParseFixedPoint(priceText, kPriceCompareDecimals);
        bool seen = false;
        for (INT64 earlier : seenPrices)
            seen = seen || earlier == price;
        // Equal prices count once, whatever their spelling; the first spelling is kept.
        if (price > 0 && !seen) {
            // The price is marked as seen only if its text was really added. One refused for its
            // length can still come in later under a shorter spelling.
            const size_t before = prices.Text().size();
            prices.Add(priceText);
            if (prices.Text().size() != before)
                seenPrices.push_back(price);
        }
        // The checks stop at the first sum that overflows. The record has not been touched at that
        // point, which is why the fields are set only after the loop.
        if (!FixedCheckedAdd(pieces, LeadingWholeNumber(line->GetChildValue("piece")), pieces) ||
            !FixedCheckedAdd(weight, ParseFixedPoint(line->GetChildValue("weight"), kSummaryDecimals),
                             weight) ||
            !FixedCheckedAdd(volume, ParseFixedPoint(line->GetChildValue("volume"), kSummaryDecimals),
                             volume)) {
            theLog.Write(kLogError, "%s,%d\n goods summary left out: a sum passes 64 bits", "Tavo", __LINE__);
            return false;
        }
    }
    record->SetChildValue("goods_name", goods.Text());
    record->SetChildValue("package_name", packages.Text());
    record->SetChildValue("price_type", priceTypes.Text());
    record->SetChildValue("price", prices.Text());
    record->SetChildValue("piece", std::to_string(pieces));
    record->SetChildValue("weight", FixedToString(weight, kSummaryDecimals));
    record->SetChildValue("volume", FixedToString(volume, kSummaryDecimals));
    return true;
}

// The enabled state belongs to the column's item, which all rows share, so the most recent call
// decides it. Call this again whenever another row becomes the one being edited.
void UpdatePackageQuantityColumn(CMyListCtrl* grid, int rowId)
{
    const CRZTable* record = grid ? grid->GetItemData(rowId) : nullptr;
    if (record == nullptr)
        return;
    const CString meter = record->GetValue("stock_meter");
    CString factor;
    // The stock meter names the field that holds the factor: "weight" leads to "package_weight".
    // Any other meter leaves the factor empty.
    if (meter == "piece" || meter == "weight" || meter == "volume")
        factor = record->GetValue(CString("package_") + meter);
    const ColumnInfo* column = grid->FindColumnByName("package_quantity");
    if (column == nullptr || column->m_item == nullptr)
        return;
    // The factor counts to four decimals, so 0.00001 is the same as having none.
    if (ParseFixedPoint(factor.str(), kPackageFactorDecimals) <= 0) {
        grid->SetItemTextByName(rowId, "package_quantity", "");
        item_windows::Enable(*column->m_item, FALSE);
    } else {
        item_windows::Enable(*column->m_item, TRUE);
    }
}

// Compares the item's whole name, not its alias; a null item is no fee field.
bool IsFeeField(const CControlItem* item)
{
    static const char* const kFeeFields[] = {"total_fee",
                                             "freight",
                                             "price",
                                             "rebate",
                                             "delivery_fee",
                                             "pickup_fee",
                                             "warehousing_in_fee",
                                             "forklift_fee",
                                             "door_fee",
                                             "prepay",
                                             "collect",
                                             "receipt_pay",
                                             "owed",
                                             "monthly",
                                             "card",
                                             "package_fee",
                                             "packing_fee",
                                             "unloading_fee",
                                             "loading_fee"};
    if (item == nullptr)
        return false;
    for (const char* name : kFeeFields) {
        if (item->name == name)
            return true;
    }
    return false;
}
