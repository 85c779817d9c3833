// Combo entries from data beyond the item's own lookup source: reply or local rows with their
// records, local tables, the session's warehouses, container sizes and cities.

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"

namespace
{

} // namespace

// The control kind is tested before the cast because the window pointer is of a base type and a
// static cast checks nothing. A null item, another kind of control or a window that is not live
// gives null, so callers test the result before they use it.
CMyComboBox* item_windows::LiveComboOf(CControlItem* item)
{
    return item != nullptr && item->type == ControlKind::Combo && HasLiveWindow(*item)
               ? static_cast<CMyComboBox*>(item->window)
               : nullptr;
}

// Rebuilds the combo from the "items" child of the rows. Null rows, or rows without that child,
// still leave both the combo and the container emptied. With a container, entries and records are
// made in step, and the item data of an entry leads to its record.
void item_windows::LoadComboRows(const CAPPParamItem* rows, CMyComboBox& box, const char* fieldName,
                                 CRZTableContainer* container)
{
    // The entries point at the container's records: the combo lets go of them first.
    box.ResetContent();
    if (container != nullptr)
        container->Clear();
    const CAPPParamItem* items = rows != nullptr ? rows->FindChild("items") : nullptr;
    if (items == nullptr)
        return;
    box.BeginUpdate();
    const std::string field = fieldName != nullptr && *fieldName != '\0' ? fieldName : "name";
    for (const auto& row : items->children) {
        const std::string value = row->GetChildValue(field);
        if (value.empty())
            continue;
        // Text that is blank after trimming is dropped before a record is made: names "A", " " and
        // "B" give two entries and, with a container, two records.
        CString text = ItemTextToGbk(value);
        if (text.Trim().IsEmpty())
            continue;
        const int index = box.AddItem(text, nullptr, nullptr, FALSE);
        if (container != nullptr) {
            auto* record = new CRZTable;
            record->LoadFromItem(row.get());
            container->AddTable(record);
            box.SetItemData(index, record);
        }
    }
    box.EndUpdate();
}

void item_windows::FillComboFromLocalTable(CMyComboBox& box, const char* tableName, const char* fieldName,
                                           CRZTableContainer* container)
{
    // The store reads only tables of the registry's local definitions, so a name coming from
    // a template can never reach the statement.
    CAPPParamItem rows;
    // A null name or a failed query returns before LoadComboRows, so the entries and records
    // already present stay as they are.
    if (tableName == nullptr || theLogisticsDB.QueryLocalRows(tableName, &rows, nullptr, CString()) != 0)
        return;
    LoadComboRows(&rows, box, fieldName, container);
}

void item_windows::FillWarehouseCombo(CControlItem& item)
{
    CMyComboBox* box = LiveComboOf(&item);
    const CAPPParamItem* warehouses = DialogEnvironment().GetWarehouseList();
    if (box == nullptr || warehouses == nullptr)
        return;
    for (const auto& row : warehouses->children) {
        box->AddItem(ItemTextToGbk(row->GetChildValue("name")), row->GetChildValue("id").c_str(), nullptr,
                     FALSE);
        // The entry holds a plain pointer into the environment's warehouse list, so it is good
        // only while that list keeps the row.
        box->SetItemData(box->GetCount() - 1, row.get());
    }
}

void item_windows::FillContainerSizeCombo(CControlItem& item)
{
    CMyComboBox* box = LiveComboOf(&item);
    if (box == nullptr)
        return;
    box->ResetContent();
    for (const char* size : {"40GP", "20GP", "40HQ"})
        box->AddItem(size, size, nullptr, FALSE);
}

void item_windows::FillCityCombo(CControlItem& item)
{
    CMyComboBox* box = LiveComboOf(&item);
    if (box == nullptr)
        return;
    box->ResetContent();
    CAPPParamItem regions;
    // The store lists them by their pinyin.
    (void)theLogisticsDB.QueryRegions(CString(), "2", TRUE, &regions);
    // The result code of the query is not used: the combo shows whatever rows were delivered and
    // stays empty when there are none.
    for (const auto& row : regions.children)
        box->AddItem(ItemTextToGbk(row->GetChildValue("name")), nullptr, nullptr, FALSE);
}

void item_windows::HideDeleteMark(CControlItem& item)
{
    if (item.type != ControlKind::Combo)
        return;
    // The flag is cleared on the item even without a live window. With one, the box takes over the
    // whole format word before its layout is recomputed.
    item.fmt &= ~kFmtDeleteMark;
    if (CMyComboBox* box = LiveComboOf(&item)) {
        box->m_style = item.fmt;
        box->RecalcLayout();
        box->Invalidate();
    }
}
