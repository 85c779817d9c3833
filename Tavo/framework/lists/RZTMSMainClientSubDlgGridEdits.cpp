// Fees and weights typed into the grid of a transport page, saved with one request of the rows
// marked as edited ("is_dirty" = "1").

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/dates/DateTime.h"
#include "src/text/Encoding.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <iterator>

// How a saved field is read from its row.
enum class TmsEditRead {
    Cell,          // the cell as the framework reads it for a request (the record's value without a column)
    Record,        // the record's own value
    ShownIfColumn, // the shown text, only when the grid has the column
    TypedIfColumn, // text the user typed: the shown text as UTF-8, only when the grid has the column
    ShownOrRecord, // the shown text, else the record's value when the grid has no such column
};

struct TmsEditField {
    const char* name;
    TmsEditRead read;
};

namespace
{

// The one value that is checked: the transfer's dispatch time.
constexpr unsigned kCheckDispatchTime = 0x1;

constexpr TmsEditField kTransferOrderFields[] = {
    {"dispatch_time", TmsEditRead::Cell},
    {"freight", TmsEditRead::Cell},
    {"delivery_fee", TmsEditRead::Cell},
    {"pickup_fee", TmsEditRead::Cell},
    {"loading_fee", TmsEditRead::Cell},
    {"unloading_fee", TmsEditRead::Cell},
    {"warehousing_in_fee", TmsEditRead::Cell},
    {"forklift_fee", TmsEditRead::Cell},
    {"enter_door_fee", TmsEditRead::Cell},
    {"advanced_fee", TmsEditRead::Cell},
    {"total_fee", TmsEditRead::Cell},
    {"prepay", TmsEditRead::Cell},
    {"collect", TmsEditRead::Cell},
    {"receipt_pay", TmsEditRead::Cell},
    {"monthly", TmsEditRead::Cell},
    {"owed", TmsEditRead::Cell},
    {"card", TmsEditRead::Cell},
    {"r_piece", TmsEditRead::Cell},
    {"r_weight", TmsEditRead::Cell},
    {"r_volume", TmsEditRead::Cell},
    {"price", TmsEditRead::Cell},
    {"price_type", TmsEditRead::Cell},
    {"department_id", TmsEditRead::Record},
    {"carrier_number", TmsEditRead::Cell},
    {"vehicle_number", TmsEditRead::Cell},
    {"remark", TmsEditRead::Cell},
};

constexpr TmsEditField kDistributionFeeFields[] = {
    {"r_total_fee", TmsEditRead::ShownIfColumn},   {"r_remark", TmsEditRead::TypedIfColumn},
    {"r_freight", TmsEditRead::ShownIfColumn},     {"r_forklift_fee", TmsEditRead::ShownIfColumn},
    {"r_loading_fee", TmsEditRead::ShownIfColumn}, {"r_warehouse_in_fee", TmsEditRead::ShownIfColumn},
    {"r_other_fee", TmsEditRead::ShownIfColumn},   {"r_delivery_fee", TmsEditRead::ShownIfColumn},
    {"r_transit_fee", TmsEditRead::ShownIfColumn}, {"r_damaged_fee", TmsEditRead::ShownIfColumn},
};

// A layout without the weight column keeps the stored weight rather than clearing it.
constexpr TmsEditField kTOrderWeightFields[] = {{"f_weight", TmsEditRead::ShownOrRecord}};

constexpr TmsEditField kOrderTaskFeeFields[] = {
    {"r_total_fee", TmsEditRead::ShownIfColumn},        {"r_remark", TmsEditRead::TypedIfColumn},
    {"r_freight", TmsEditRead::ShownIfColumn},          {"r_other_fee", TmsEditRead::ShownIfColumn},
    {"r_other_fee_remark", TmsEditRead::TypedIfColumn}, {"carrier_number", TmsEditRead::TypedIfColumn},
    {"supplier", TmsEditRead::TypedIfColumn},           {"disp_time", TmsEditRead::TypedIfColumn},
    {"arrived_time", TmsEditRead::TypedIfColumn},
};

constexpr TmsEditField kTransportFeeFields[] = {
    {"r_total_fee", TmsEditRead::ShownIfColumn},        {"r_remark", TmsEditRead::TypedIfColumn},
    {"r_freight", TmsEditRead::ShownIfColumn},          {"r_other_fee", TmsEditRead::ShownIfColumn},
    {"r_other_fee_remark", TmsEditRead::TypedIfColumn}, {"carrier_number", TmsEditRead::TypedIfColumn},
    {"supplier", TmsEditRead::TypedIfColumn},
};

} // namespace

bool CRZTMSMainClientSubDlg::CollectGridEdits(const TmsEditField* fields, size_t count, unsigned checks,
                                              CAPPParamItem& items)
{
    CMyListCtrl* grid = GridOfList(FindItem(m_mainListName));
    const int shown = grid->GetItemCount();
    for (int pos = 0; pos < shown; ++pos) {
        const int rowId = grid->GetRowId(pos);
        CRZTable* record = rowId ? grid->GetItemData(rowId) : nullptr;
        if (!record)
            continue;
        const CString id = record->GetValue("id");
        if (!IsPositiveIntString(id.str()) || record->GetValue("is_dirty") != "1")
            continue;
        CAPPParamItem* item = items.AddChild("item", "");
        item->AddChild("id", id.str());
        for (size_t i = 0; i < count; ++i) {
            const TmsEditField& field = fields[i];
            const bool hasColumn = grid->FindColumnByName(field.name) != nullptr;
            CString value;
            switch (field.read) {
            case TmsEditRead::Cell:
                value = GetCellText(field.name, record, rowId, grid);
                break;
            case TmsEditRead::Record:
                value = record->GetValue(field.name);
                break;
            case TmsEditRead::ShownIfColumn:
            case TmsEditRead::TypedIfColumn:
                if (!hasColumn)
                    continue;
                value = grid->GetItemTextByName(rowId, field.name);
                if (field.read == TmsEditRead::TypedIfColumn)
                    GbkToUtf8(value);
                break;
            case TmsEditRead::ShownOrRecord:
                value = hasColumn ? grid->GetItemTextByName(rowId, field.name) : record->GetValue(field.name);
                break;
            }
            if ((checks & kCheckDispatchTime) && std::string(field.name) == "dispatch_time") {
                grid->SetCurSel(pos);
                if (ValidateDateString(value.str()) != 0) {
                    CString shownValue = value;
                    Utf8ToGbk(shownValue);
                    ShowWarning(CString("中转时间有误,") + shownValue);
                    return false;
                }
            }
            item->AddChild(field.name, value.str());
        }
    }
    return true;
}

int CRZTMSMainClientSubDlg::SaveGridEdits(const char* path, const TmsEditField* fields, size_t count,
                                          unsigned checks)
{
    CControlItem* list = m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName);
    if (!list || !GridOfList(list))
        return 1;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddChild("items", "");
    // A refused value keeps the grid open on its row, and nothing is sent.
    if (!CollectGridEdits(fields, count, checks, *items))
        return 0;
    if (!items->children.empty()) {
        m_savedEditIds.clear();
        for (const auto& item : items->children)
            m_savedEditIds.push_back(item->GetChildValue("id"));
        m_savedEditPath = path;
        PostSave(path, m_mainListName, &params, 0);
    }
    item_windows::Enable(*list, FALSE);
    return 1;
}

void CRZTMSMainClientSubDlg::ClearSavedEditMarks()
{
    CMyListCtrl* grid = GridOfList(m_mainListName.IsEmpty() ? nullptr : FindItem(m_mainListName));
    for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
        CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        if (record && std::find(m_savedEditIds.begin(), m_savedEditIds.end(), record->GetValue("id").str()) !=
                          m_savedEditIds.end())
            record->RemoveValue("is_dirty");
    }
    m_savedEditIds.clear();
    m_savedEditPath.clear();
}

void CRZTMSMainClientSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CRZMainClientSubDlg::OnListRowChanged(listId, lParam);
    if (!m_feeEntryMode)
        return;
    CControlItem* list = MainListWithGrid();
    if (!list || list->id != static_cast<int>(listId))
        return;
    if (CRZTable* record = GridOfList(list)->GetItemData(GridParamRowId(lParam)))
        record->SetValue("is_dirty", "1");
}

int CRZTMSMainClientSubDlg::SaveTransferOrderEdits()
{
    return SaveGridEdits("/api/updateRZTransferOrder", kTransferOrderFields, std::size(kTransferOrderFields),
                         kCheckDispatchTime);
}

int CRZTMSMainClientSubDlg::SaveDistributionFeeEdits()
{
    return SaveGridEdits("/api/updateRZDistributionFee", kDistributionFeeFields,
                         std::size(kDistributionFeeFields), 0);
}

int CRZTMSMainClientSubDlg::SaveTOrderWeightEdits()
{
    return SaveGridEdits("/api/updateRZTOrderWeight", kTOrderWeightFields, std::size(kTOrderWeightFields), 0);
}

int CRZTMSMainClientSubDlg::SaveOrderTaskFeeEdits()
{
    return SaveGridEdits("/api/v1/OrderTask/fee/update", kOrderTaskFeeFields, std::size(kOrderTaskFeeFields),
                         0);
}

int CRZTMSMainClientSubDlg::SaveTransportFeeEdits()
{
    return SaveGridEdits("/api/v1/transport/fee/update", kTransportFeeFields, std::size(kTransportFeeFields),
                         0);
}
