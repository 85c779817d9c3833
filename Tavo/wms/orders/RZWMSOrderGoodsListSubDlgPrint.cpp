// The goods list's printed rows: a delivery note lists each goods number once per batch and
// production date, and a stock-out note (when the user asked to merge) each goods line once per
// stock-in order and location. The merged rows stand in the hidden delivery list, which the
// print reads for the one call.

#include "Tavo/wms/orders/RZWMSOrderGoodsListSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "src/numbers/FixedPoint.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Quantities are added as whole numbers of millionths, so 0.1 and 0.2 make 100000 + 200000 =
// 300000, exactly 0.3, where floating point would drift.
constexpr int kMergeScale = 6;
constexpr const char* kDeliveryListName = "WMS_ORDER_DELIVERY_GOODS_LIST";

using MergeKey = std::vector<std::string>;

// Keeping the fields apart in a vector stops "A1" + "2" from matching "A" + "12". An empty field
// is a key part like any other, so lines of one number without a batch fall together.
MergeKey KeyOf(const CRZTable& record, std::initializer_list<const char*> fields)
{
    MergeKey key;
    for (const char* field : fields)
        key.push_back(record.GetValue(field).str());
    return key;
}

void AddMergedField(CRZTable& merged, const CRZTable& row, const char* field)
{
    const INT64 sum = ParseFixedPoint(merged.GetValue(field).str(), kMergeScale) +
                      ParseFixedPoint(row.GetValue(field).str(), kMergeScale);
    merged.SetValue(field, FixedToString(sum, kMergeScale).c_str());
}

void KeepSmaller(CRZTable& merged, const CRZTable& row, const char* field)
{
    const INT64 mine = ParseFixedPoint(merged.GetValue(field).str(), kMergeScale);
    const INT64 theirs = ParseFixedPoint(row.GetValue(field).str(), kMergeScale);
    if (theirs < mine)
        merged.SetValue(field, FixedToString(theirs, kMergeScale).c_str());
}

// One merged record's distinct texts of a field, in first-appearance order.
struct JoinedTexts {
    std::set<std::string> seen;
};

void JoinText(CRZTable& merged, const CRZTable& row, const char* field, JoinedTexts& texts)
{
    const std::string value = row.GetValue(field).str();
    if (value.empty())
        return;
    std::string joined = merged.GetValue(field).str();
    if (joined.empty()) {
        merged.SetValue(field, value.c_str());
        texts.seen.insert(value);
        return;
    }
    // The group's first row arrived through CopyFrom and never passed here, so its text is split
    // into the set first. With "B1" copied, a second "B1" adds nothing and "B2" gives "B1,B2".
    if (texts.seen.empty()) {
        std::stringstream parts(joined);
        for (std::string part; std::getline(parts, part, ',');)
            texts.seen.insert(part);
    }
    if (texts.seen.insert(value).second)
        merged.SetValue(field, (joined + "," + value).c_str());
}

// While a merged print runs the delivery list is the printed list; the goods list is the main
// list again when the print returns, however it returns.
class PrintedListSwap
{
  public:
    PrintedListSwap(CString& mainListName, CString& realName, bool swap)
        : m_name(mainListName), m_real(realName)
    {
        if (!swap)
            return;
        // The old name is saved before it is overwritten; the destructor puts it back and empties
        // printedListRealName again.
        m_real = m_name;
        m_name = kDeliveryListName;
        m_swapped = true;
    }
    ~PrintedListSwap()
    {
        if (!m_swapped)
            return;
        m_name = m_real;
        m_real.Empty();
    }
    // A copy would restore the names a second time from a string already emptied.
    PrintedListSwap(const PrintedListSwap&) = delete;
    PrintedListSwap& operator=(const PrintedListSwap&) = delete;

  private:
    CString& m_name;
    CString& m_real;
    bool m_swapped = false;
};

} // namespace

bool CRZWMSOrderGoodsListSubDlg::MergeRowsForPrintInto(const CString& printType)
{
    const bool delivery = printType == "wms_delivery_order";
    if (!delivery && !(printType == "wms_out_order" && GetConfigValue("merge_out_goods_and_wlc") == "1"))
        return false;
    CControlItem* list = MainList();
    CMyListCtrl* grid = GridOfList(list);
    CRZTableContainer* merged = FindTableContainer(kDeliveryListName);
    CControlItem* deliveryList = FindItem(kDeliveryListName);
    CMyListCtrl* deliveryGrid = GridOfList(deliveryList);
    // Tested before anything is cleared, so a refused merge leaves the delivery list as it was and
    // the caller prints the main list.
    if (!GetRowsContainer() || !grid || !merged || !deliveryGrid)
        return false;
    // Rows go before records: a grid row hands out its record by pointer, as GetItemData does
    // below, so clearing the records first would leave rows pointing at nothing.
    deliveryGrid->DeleteAllItems();
    merged->Clear();
    std::map<MergeKey, std::pair<CRZTable*, std::map<std::string, JoinedTexts>>> groups;
    bool fits = true;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* row = grid->GetItemData(grid->GetRowId(pos));
        if (!row)
            continue;
        const MergeKey key = delivery
                                 ? KeyOf(*row, {"number", "batch", "production_date"})
                                 : KeyOf(*row, {"number", "in_name", "number_1", "warehouse_location_code"});
        auto found = groups.find(key);
        if (found == groups.end()) {
            // The group starts as a copy, so the sums never reach the order's own line. The
            // container takes the record over from release(), and first stays usable as long as
            // merged holds it.
            auto copy = std::make_unique<CRZTable>();
            copy->CopyFrom(*row);
            CRZTable* first = copy.get();
            merged->AddTable(copy.release());
            groups.emplace(key, std::make_pair(first, std::map<std::string, JoinedTexts>{}));
            continue;
        }
        CRZTable& target = *found->second.first;
        if (delivery) {
            for (const char* field : {"quantity", "p_quantity", "piece", "weight", "volume"})
                AddMergedField(target, *row, field);
        } else {
            for (const char* field : {"quantity", "piece", "weight", "volume"})
                AddMergedField(target, *row, field);
            KeepSmaller(target, *row, "rest_stock");
            KeepSmaller(target, *row, "stock_2");
            for (const char* field : {"batch", "production_date", "expiry_date"})
                JoinText(target, *row, field, found->second.second[field]);
        }
        // Called on the left of && so that it runs for each merged row even after an earlier one
        // failed; one failure keeps fits false to the end.
        fits = CalcLinePackageQuantities(&target, "quantity") && fits;
    }
    // Done after the loop so the text is made from the final quantity, and also for groups of a
    // single line, whose copy skipped the sums.
    for (CRZTable* record : merged->Records())
        record->SetValue(
            "descr",
            FormatGoodsQuantity(ParseFixedPoint(record->GetValue("quantity").str(), kMergeScale), record));
    FillListFromTable(deliveryList, merged, false);
    // Out of range is reported but does not stop the print: the rows are filled and the result is
    // still true.
    if (!fits)
        ReportOutOfRange();
    return true;
}

void CRZWMSOrderGoodsListSubDlg::MergeRowsForPrint(const CString& printType)
{
    (void)MergeRowsForPrintInto(printType);
}

void CRZWMSOrderGoodsListSubDlg::PrintOrder(const CString& printType, const CString& templateId)
{
    // The merge reads its source through MainList(), so it has to finish before the swap renames
    // the main list.
    const bool merged = MergeRowsForPrintInto(printType);
    const PrintedListSwap swap(m_mainListName, printedListRealName, merged);
    PrintPreview(printType, templateId);
}

int CRZWMSOrderGoodsListSubDlg::PrintBill(const CString& printType, const CString& templateId, int copies,
                                          const CString& printerName)
{
    const bool merged = MergeRowsForPrintInto(printType);
    // Lives until the function returns, so the names are restored after the base print has given
    // its result, also when it throws.
    const PrintedListSwap swap(m_mainListName, printedListRealName, merged);
    return CMyDialog::PrintBill(printType, templateId, copies, printerName);
}
