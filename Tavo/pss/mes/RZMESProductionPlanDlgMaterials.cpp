// The production plan's material lines: a new plan's lines derived from the design bill of
// materials, the stock locations of the selected line's component, the location chosen into the
// line, and the production quantity whose usage the location's stock must cover.

#include "Tavo/pss/mes/RZMESProductionPlanDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/GoodsLineArithmetic.h"
#include "Tavo/pss/common/PssNumbers.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <optional>
#include <string>
#include <vector>

namespace
{

constexpr int kPlanQuantityDecimals = pss_numbers::kQuantityDecimals;
// A stock text longer than this after trimming is no stock the service keeps.
constexpr size_t kPlanStockTextMax = 16;
constexpr const char kPlanOverStock[] = "您输入的生产数量大于目前的库存库存数量！";

// What a chosen location puts into a line: the stock row it takes from and nothing else, so
// that the line's own usage and fields stay.
constexpr const char* kPlanLocationFields[] = {
    "warehouse_location_code", "wms_goods_stock_id", "stock",     "batch",
    "pallet_number",           "package_stock",      "bulk_stock"};

// u × p at 12 decimals, back to 6 (half away from zero); nullopt when it leaves 64 bits.
std::optional<std::string> PlanUsage(const std::string& usage, const std::string& quantity)
{
    const std::optional<INT64> u = pss_numbers::ReadChecked(usage, kPlanQuantityDecimals);
    const std::optional<INT64> p = pss_numbers::ReadChecked(quantity, kPlanQuantityDecimals);
    INT64 product = 0;
    if (!u || !p || !FixedCheckedMulScaleDown(*u, *p, kPlanQuantityDecimals, product))
        return std::nullopt;
    return pss_numbers::FixedText(product, kPlanQuantityDecimals);
}

// The reply row as the editor keeps it; false for a stock text too long to be a stock.
bool PlanLocationRecord(const CAPPParamItem& row, CRZTable& record)
{
    for (const auto& field : row.children) {
        if (!field->children.empty())
            continue;
        if (field->name == "id") {
            record.SetValue("wms_goods_stock_id", field->value.c_str());
        } else if (field->name == "stock") {
            std::vector<char> text(field->value.begin(), field->value.end());
            text.push_back('\0');
            TrimNumberZeros(text.data());
            if (std::string(text.data()).size() > kPlanStockTextMax)
                return false;
            record.SetValue("stock", text.data());
        } else {
            record.SetValue(field->name.c_str(), field->value.c_str());
        }
    }
    for (const char* empty : {"quantity", "package_quantity", "bulk_quantity"})
        record.SetValue(empty, "");
    return true;
}

} // namespace

void CRZMESProductionPlanDlg::SetupMaterialColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "warehouse_location_code") {
            column->type = "combo";
            column->db_type = "string";
            column->length = 16;
            // A drop list of columns: each entry shows its location, stock, batch and pallet.
            column->fmt |= kFmtColumnList;
            column->default_value = "warehouse_location_code|stock|batch|pallet_number";
        } else if (column->name == "p_quantity") {
            column->type = "edit";
            column->db_type = "float";
            column->length = 12;
        }
    }
}

CMyComboBox* CRZMESProductionPlanDlg::LocationBox() const
{
    CControlItem* list = FindItemIn(m_tableName, kMaterials);
    const auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    // The grid's own column, whose item holds the in-place editor.
    const ColumnInfo* column = grid != nullptr ? grid->FindColumnByName("warehouse_location_code") : nullptr;
    return column != nullptr && column->m_item != nullptr ? item_windows::LiveComboOf(column->m_item)
                                                          : nullptr;
}

CString CRZMESProductionPlanDlg::StockWarehouseId() const
{
    // A stored plan takes from its own warehouse, whichever the main window works in now.
    const CString own = GetItemValue(m_tableName, "warehouse_id");
    if (IsPositiveIntString(own.str()))
        return own;
    if (IsPositiveIntString(m_record.GetValue("warehouse_id").str()))
        return m_record.GetValue("warehouse_id");
    return DialogEnvironment().GetCurrentWarehouseId();
}

void CRZMESProductionPlanDlg::FormatRecord(CAPPParamItem* row)
{
    // Only a line of the bill of materials has a component; the plan's own row is left alone.
    if (m_editNew != 0 && row != nullptr && row->FindChild("sub_part_no") != nullptr) {
        // The id is the design line's: a new plan's line is a record of its own, still without
        // one, so that its save cannot name another table's record.
        row->RemoveChildren("id");
        const std::string usage = row->GetChildValue("quantity");
        row->SetChildValue("item_quantity", usage);
        if (row->GetChildValue("is_replace") == "0") {
            const std::string planned = m_record.GetValue("quantity").str();
            row->SetChildValue("p_quantity", planned);
            if (const std::optional<std::string> total = PlanUsage(usage, planned)) {
                row->SetChildValue("quantity", *total);
            } else {
                // No usage is better than a wrong one: the line cannot be taken unchecked.
                row->SetChildValue("quantity", "");
                (void)ShowWarning(kGoodsQuantityOutOfRange);
            }
        } else {
            row->SetChildValue("quantity", "0");
            row->SetChildValue("p_quantity", "0");
        }
    }
    CRZBaseDlg::FormatRecord(row);
}

void CRZMESProductionPlanDlg::OnItemChanged(int code, int id)
{
    CControlItem* list = FindItemIn(m_tableName, kMaterials);
    CMyListCtrl* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (grid != nullptr && list->id == id && grid->GetSelectedItem() != 0) {
        const CRZTable* line = grid->GetItemData(grid->GetSelectedItem());
        const CString partNo = line != nullptr ? line->GetValue("sub_part_no") : CString();
        locationStock.Clear();
        if (CMyComboBox* box = LocationBox())
            box->ResetContent();
        m_locationRowId = grid->GetSelectedItem();
        QueryLocationStock(partNo);
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CRZMESProductionPlanDlg::QueryLocationStock(const CString& subPartNo)
{
    m_locationPartNo = subPartNo;
    CAPPParamItem params;
    params.AddChild("number", subPartNo.str());
    params.AddChild("warehouse_id", StockWarehouseId().str());
    // Stock on hold is not to be used.
    params.AddChild("is_hold", "0");
    (void)SendQuery("/api/queryWMSLocationStock", kLocationStockTag, &params, 0, 100, kFlagQuiet);
}

void CRZMESProductionPlanDlg::OnQueryData(CAPPParamItem* reply)
{
    if (reply != nullptr && reply->GetChildValue("tag") == kLocationStockTag) {
        if (ReplySucceeded(reply))
            FillLocationChoices(reply->FindChild("items"));
        else
            CRZBaseDlg::OnQueryData(reply);
        return;
    }
    CRZBaseDlg::OnQueryData(reply);
}

void CRZMESProductionPlanDlg::FillLocationChoices(CAPPParamItem* items)
{
    CControlItem* list = FindItemIn(m_tableName, kMaterials);
    CMyListCtrl* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    CMyComboBox* box = LocationBox();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    // A reply belongs to the line it was asked for: one for a line left since is dropped.
    if (grid == nullptr || box == nullptr || rowId == 0 || rowId != m_locationRowId)
        return;
    const CString partNo = grid->GetItemTextByName(rowId, "sub_part_no");
    if (partNo.IsEmpty() || partNo != CString(platform::Utf8ToGbkString(m_locationPartNo.str()).c_str()))
        return;
    // Rows that are all of another component answer a line asked for earlier.
    bool any = false;
    bool ours = false;
    for (size_t n = 0; items != nullptr && n < items->children.size(); ++n) {
        if (items->children[n]->name != "item")
            continue;
        any = true;
        ours = ours || items->children[n]->GetChildValue("number") == m_locationPartNo.str();
    }
    if (any && !ours)
        return;
    CString remembered;
    if (const int chosen = box->GetCurSel(); chosen >= 0 && box->GetItemText(chosen) != nullptr)
        remembered = box->GetItemText(chosen);
    else
        remembered = grid->GetItemTextByName(rowId, "warehouse_location_code");
    box->ResetContent();
    locationStock.Clear();
    bool overlong = false;
    for (size_t n = 0; items != nullptr && n < items->children.size(); ++n) {
        const CAPPParamItem& row = *items->children[n];
        if (row.name != "item" || row.GetChildValue("number") != m_locationPartNo.str())
            continue;
        auto* kept = new CRZTable;
        if (!PlanLocationRecord(row, *kept)) {
            delete kept;
            overlong = true;
            continue;
        }
        locationStock.AddTable(kept);
    }
    int select = -1;
    int index = 0;
    for (CRZTable* record : locationStock.Records()) {
        const CString text(
            platform::Utf8ToGbkString(record->GetValue("warehouse_location_code").str()).c_str());
        const int at = box->AddItem(text, text, nullptr, FALSE);
        (void)box->SetItemData(at, record);
        if (select < 0 && !remembered.IsEmpty() && text == remembered)
            select = index;
        ++index;
    }
    if (box->GetCount() > 0) {
        const int shown = select >= 0 ? select : 0;
        (void)box->SetCurSel(shown, FALSE);
        // The stock the quantity check compares with is the one of the entry now selected.
        if (const auto* record = static_cast<const CRZTable*>(box->GetItemData(shown)))
            (void)grid->SetItemTextByName(rowId, "stock", record->GetValue("stock"));
    }
    if (overlong)
        (void)ShowWarning(kGoodsQuantityOutOfRange);
}

void CRZMESProductionPlanDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    if (m_editNew == 0 && m_editModify == 0)
        return;
    CControlItem* list = FindItemIn(m_tableName, kMaterials);
    CMyListCtrl* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    if (grid != nullptr && static_cast<WPARAM>(list->id) == listId) {
        const int rowId = GridParamRowId(lParam);
        CRZTable* line = grid->GetItemData(rowId);
        if (line == nullptr)
            return;
        const ColumnInfo* column = grid->GetColumn(GridParamColumn(lParam));
        if (column != nullptr && column->Name() == "warehouse_location_code") {
            CMyComboBox* box = LocationBox();
            const int chosen = box != nullptr ? box->GetCurSel() : -1;
            if (chosen >= 0) {
                if (const auto* record = static_cast<const CRZTable*>(box->GetItemData(chosen)))
                    for (const char* field : kPlanLocationFields)
                        line->SetValue(field, record->GetValue(field));
            } else {
                line->SetValue("stock", "0");
            }
            (void)grid->SetItemTextByName(rowId, "stock", line->GetValue("stock"), 1);
        }
    }
    CRZBaseDlg::OnListCellChanged(listId, lParam);
}

void CRZMESProductionPlanDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    const CString state = m_record.GetValue("process_state");
    if (m_editNew == 0 && m_editModify == 0 && state != "waiting" && state != "draft")
        return;
    CControlItem* list = FindItemIn(m_tableName, kMaterials);
    if (list != nullptr && static_cast<WPARAM>(list->id) == listId)
        CheckProductionQuantity(GridParamRowId(lParam), GridParamColumn(lParam), list);
    CRZBaseDlg::OnListRowChanged(listId, lParam);
}

void CRZMESProductionPlanDlg::CheckProductionQuantity(int rowId, int column, CControlItem* list)
{
    CMyListCtrl* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    const ColumnInfo* info = grid != nullptr ? grid->GetColumn(column) : nullptr;
    const CRZTable* line = grid != nullptr ? grid->GetItemData(rowId) : nullptr;
    if (info == nullptr || line == nullptr || info->Name() != "p_quantity")
        return;
    const std::optional<std::string> usage =
        PlanUsage(line->GetValue("item_quantity").str(), grid->GetItemTextByName(rowId, "p_quantity").str());
    const std::optional<INT64> stock =
        pss_numbers::ReadChecked(grid->GetItemTextByName(rowId, "stock").str(), kPlanQuantityDecimals);
    if (!usage || !stock) {
        (void)ShowWarning(kGoodsQuantityOutOfRange);
        return;
    }
    (void)grid->SetItemTextByName(rowId, "quantity", CString(usage->c_str()));
    // What the line takes from the location is its usage, and that must be there.
    const std::optional<INT64> taken = pss_numbers::ReadChecked(*usage, kPlanQuantityDecimals);
    if (taken && *taken > *stock) {
        (void)ShowWarning(kPlanOverStock);
        (void)grid->SetItemTextByName(rowId, "p_quantity", "0", 1);
    }
}
