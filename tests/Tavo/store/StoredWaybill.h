#pragma once
// A waybill as the local store holds it, read straight from its tables rather than through the
// program's own listing: the waybill row with its fee and receipt rows, and its goods lines under
// "RZ_SHIPPING_ORDER_GOODS_LIST" in the order they were stored. What the service received is
// compared with it.

#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "src/params/ParamItem.h"

#include <string>

namespace stored_waybill
{

// The store's own bookkeeping of a row: its upload and edit marks, which change once the waybill
// went up and which the service never keeps.
inline bool IsStoreBookkeeping(const std::string& column)
{
    return column == "is_deleted" || column == "is_new" || column == "is_dirty" || column == "dirty";
}

// Every column of the row as a field; `skip` names one the caller leaves out (the row's link).
inline void AddColumns(CSqlStatement& row, CAPPParamItem& record, const char* skip = nullptr)
{
    for (int column = 0; column < row.ColumnCount(); ++column) {
        const std::string name = row.ColumnName(column);
        if ((skip != nullptr && name == skip) || IsStoreBookkeeping(name) ||
            record.FindChild(name) != nullptr)
            continue;
        record.AddChild(name, row.IsNull(column) ? std::string() : row.Text(column).str());
    }
}

} // namespace stored_waybill

// The stored waybill of this number (without the upload's "L"); false when the store has none.
// The store's own bookkeeping is left out.
inline bool ReadStoredWaybill(CLogisticsDB& db, const std::string& number, CAPPParamItem& waybill)
{
    waybill.Clear();
    CSqlText find("select * from RZ_SHIPPING_ORDER where number=");
    find.BindText(number);
    std::string id;
    (void)db.ReadRows(find, [&](CSqlStatement& row) {
        if (id.empty()) {
            stored_waybill::AddColumns(row, waybill);
            id = waybill.GetChildValue("id");
        }
    });
    if (id.empty())
        return false;
    for (const char* table : {"RZ_SHIPPING_ORDER_FEE", "RZ_SHIPPING_ORDER_RECEIPT"}) {
        CSqlText part("select * from " + std::string(table) + " where shipping_order_id=");
        part.BindNumber(id);
        // The part's own id is the store's; the waybill's id stands first.
        (void)db.ReadRows(
            part, [&](CSqlStatement& row) { stored_waybill::AddColumns(row, waybill, "shipping_order_id"); });
    }
    CSqlText goods("select * from RZ_SHIPPING_ORDER_GOODS_LIST where shipping_order_id=");
    goods.BindNumber(id).Add(" order by id");
    CAPPParamItem* lines = waybill.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
    (void)db.ReadRows(goods, [&](CSqlStatement& row) {
        CAPPParamItem* line = lines->AddObject("item");
        stored_waybill::AddColumns(row, *line, "shipping_order_id");
    });
    return true;
}

// The stored waybill as the upload sends it: its local id as "iseq", "L" before its number, each
// goods line's id as "iseq".
inline void AsUploaded(CAPPParamItem& waybill)
{
    waybill.RenameChild("id", "iseq");
    waybill.SetChildValue("number", "L" + waybill.GetChildValue("number"));
    if (CAPPParamItem* lines = waybill.FindChild("RZ_SHIPPING_ORDER_GOODS_LIST")) {
        for (const auto& line : lines->children)
            line->RenameChild("id", "iseq");
    }
}
