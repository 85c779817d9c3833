// The embedded warehouse order form's save: on purchase and sales forms duplicate goods lines
// are refused and zero quantities asked about; open orders drop blank lines and number the
// rest; then the order goes with all its lines in one request.

#include "Tavo/wms/embedded/RZWMSOrderSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{

// (number, batch) of the visible rows; a row duplicates another when the numbers are equal and
// the batches are equal or either is empty.
struct GoodsKeyCounts {
    // Rows per (number, batch), and per number the rows with an empty batch.
    std::unordered_map<std::string, int> byNumberBatch;
    std::unordered_map<std::string, int> emptyBatchByNumber;

    static std::string Key(const std::string& number, const std::string& batch)
    {
        return number + '\x1f' + batch;
    }
    void Add(const std::string& number, const std::string& batch)
    {
        if (batch.empty())
            ++emptyBatchByNumber[number];
        else
            ++byNumberBatch[Key(number, batch)];
    }
    // Rows whose number is the number and whose batch is the batch or empty (the row itself too).
    [[nodiscard]] int Count(const std::string& number, const std::string& batch) const
    {
        if (batch.empty()) {
            // An empty batch asked matches only empty batches on the other rows.
            const auto empty = emptyBatchByNumber.find(number);
            return empty != emptyBatchByNumber.end() ? empty->second : 0;
        }
        const auto same = byNumberBatch.find(Key(number, batch));
        const auto empty = emptyBatchByNumber.find(number);
        return (same != byNumberBatch.end() ? same->second : 0) +
               (empty != emptyBatchByNumber.end() ? empty->second : 0);
    }
};

} // namespace

int CRZWMSOrderSubDlg::CountRowsWithNumberBatch(CMyListCtrl* grid, const std::string& number,
                                                const std::string& batch)
{
    if (!grid)
        return 0;
    int count = 0;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (grid->GetItemTextByName(rowId, "number").str() != number)
            continue;
        const std::string other = grid->GetItemTextByName(rowId, "batch").str();
        if (other == batch || other.empty())
            ++count;
    }
    return count;
}

bool CRZWMSOrderSubDlg::SelectDuplicateGoodsRow()
{
    CMyListCtrl* grid = GoodsGrid();
    if (!grid)
        return false;
    // One pass to count, one to find the first row with a duplicate: linear in the rows.
    std::vector<std::pair<std::string, std::string>> keys;
    keys.reserve(static_cast<size_t>(grid->GetItemCount()));
    GoodsKeyCounts counts;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        keys.emplace_back(grid->GetItemTextByName(rowId, "number").str(),
                          grid->GetItemTextByName(rowId, "batch").str());
        counts.Add(keys.back().first, keys.back().second);
    }
    for (size_t pos = 0; pos < keys.size(); ++pos) {
        if (counts.Count(keys[pos].first, keys[pos].second) > 1) {
            (void)grid->SetCurSel(static_cast<int>(pos));
            return true;
        }
    }
    return false;
}

bool CRZWMSOrderSubDlg::HasZeroQuantityRow()
{
    CMyListCtrl* grid = GoodsGrid();
    if (!grid)
        return false;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const int rowId = grid->GetRowId(pos);
        if (!grid->GetItemTextByName(rowId, "number").IsEmpty() &&
            ParseFixedPoint(grid->GetItemTextByName(rowId, "quantity").str(), 6) == 0)
            return true;
    }
    return false;
}

void CRZWMSOrderSubDlg::SaveForm(int /*code*/, int /*id*/)
{
    if (m_tableName.IsEmpty())
        return;
    if (m_tableName == "WMS_PURCHASE_ORDER" || m_tableName == "WMS_SALES_ORDER") {
        if (SelectDuplicateGoodsRow()) {
            (void)ShowWarning(
                "商品列表内有多个相同编码和批号的商品已经存在，订单内只能同时有一种编码和批号的商品！");
            return;
        }
        if (HasZeroQuantityRow() &&
            AskYesNo("您有部分商品的数量为0，数量为0的商品将不会被保存，是否继续?") != 1)
            return;
    }
    CControlItem* form = FormTable();
    if (!form)
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    form->CollectParams(items, TRUE);
    items->RenameChild(m_tableName.str(), "item");
    CAPPParamItem* item = items->FindChild("item");
    if (!item)
        return;
    const CString state = m_record.GetValue(m_stateField);
    if (state == "waiting" || state == "draft") {
        CControlItem* list = GoodsList();
        CAPPParamItem* lines = list && GoodsGrid() ? item->FindChild(list->name.str()) : nullptr;
        if (lines && !lines->children.empty()) {
            int sequence = 1;
            for (auto it = lines->children.begin(); it != lines->children.end();) {
                CAPPParamItem* line = it->get();
                if (!line->GetChildValue("number").empty()) {
                    line->SetChildValue("iseq", std::to_string(sequence++));
                    ++it;
                } else if (IsPositiveIntString(line->GetChildValue("id"))) {
                    (void)ShowWarning("【商品编码】不能为空！");
                    return;
                } else {
                    it = lines->children.erase(it);
                }
            }
        }
    }
    const bool update = IsPositiveIntString(item->GetChildValue("id"));
    (void)PostSave(update ? m_apiPaths[kPathUpdate] : m_apiPaths[kPathInsert], m_tableName, &request, 0);
}
