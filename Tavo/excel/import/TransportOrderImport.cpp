/*
 * Reads a sheet of waybills and folds the rows of one transport order into one record. The cell
 * rule stores values, codes and flags on the row; the row callback checks plate, times and state
 * and then looks the order number up among the orders already kept. The first row of a number
 * becomes the record and carries its own waybill line, and later rows only hand over their line
 * through AddTransportGoodsLine before they are dropped.
 */
#include "Tavo/excel/import/TransportOrderImport.h"

#include <map>

#include "Tavo/schema/registry/FlagLabel.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

namespace
{

// A time the service takes: it reads as a date and time, no more than 3600 days from today.
// The row keeps the text as written; only a copy is normalised.
bool TrIsValidTime(std::string text)
{
    // The order matters: the first call rewrites the copy, and the second judges the rewritten
    // text.
    return NormalizeDateTimeText(text) == 0 && ValidateDateString(text) == 0;
}

} // namespace

void AddTransportGoodsLine(CAPPParamItem& record, const CAPPParamItem& row,
                           const std::vector<ImportGoodsColumn>& waybillColumns)
{
    auto line = std::make_unique<CAPPParamItem>();
    line->name = "item";
    for (const ImportGoodsColumn& column : waybillColumns) {
        // On the row "number" is the transport order's number, so the column of that name takes
        // its value from "s_number". The line keeps the source's name, so the field is "s_number"
        // there too.
        const char* source = column.name == "number" ? "s_number" : column.name.c_str();
        const CAPPParamItem* field = row.FindChild(source);
        // One field per name: a waybill column "s_number" never doubles the waybill number.
        if (field != nullptr && line->FindChild(field->name) == nullptr)
            line->AddChild(field->name, field->value, column.kind);
    }
    // Leaving before the list is made keeps a record without waybill fields free of an empty list.
    if (line->children.empty())
        return;
    // All fields have been read from the row by now, so adding the list to the record is no
    // problem when both are the same node.
    CAPPParamItem* lines = record.FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
    if (lines == nullptr)
        lines = record.AddChild("RZ_TRANSPORT_ORDER_RELATE_GOODS", "", "table");
    lines->AppendChild(line.release());
}

bool ImportTransportOrders(ImportSheetReader& reader, LPCSTR path, const CString& tableName,
                           const std::vector<ImportGoodsColumn>& waybillColumns, CAPPParamItem& tree,
                           CString& error)
{
    ImportReadOptions options;
    // Eleven empty rows end reading wherever they lie.
    options.emptyRowLimit = 10;
    options.emptyRowsAnywhere = true;
    const ImportConstantLookup& lookup = reader.ConstantLookup();
    options.cellRule = [&](const ImportColumn& column, const std::string&, const std::string&,
                           const std::string& value, CAPPParamItem& row, int) {
        const std::string field = column.name.str();
        // The first column of a name wins; a later one is ignored.
        if (row.FindChild(field) != nullptr)
            return true;
        if (column.IsConstantLookup()) {
            // A word without a code leaves the field out. If the state is a constant column, an
            // unknown state word is therefore reported below as an empty one.
            const std::string code = lookup ? lookup(column, value) : std::string();
            if (!code.empty())
                row.AddChild(field, code, "");
        } else if (column.kind == "bool") {
            row.AddChild(field, ParseFlagLabel(column.name, CString(value.c_str())).str(), column.kind.str());
        } else {
            row.AddChild(field, value, column.kind.str());
        }
        return true;
    };
    // Orders by their number, for the lines of later rows.
    std::map<std::string, CAPPParamItem*> orders;
    return reader.Read(path, tableName, tree, options, [&](CAPPParamItem& row, int) {
        if (reader.Stopped())
            return ImportRowVerdict::Abort;
        const auto fail = [&](const char* message) {
            error = message;
            return ImportRowVerdict::Abort;
        };
        // These checks run before the folding, so each row needs its own plate, departure time and
        // state, even if an earlier row of the same order gave them.
        if (row.GetChildValue("vehicle_number").empty())
            return fail("【车牌】不能为空，请把为空的填写后再导入！");
        const std::string dispatch = row.GetChildValue("dispatch_time");
        if (dispatch.empty())
            return fail("【发车时间】不能为空，请把为空的填写后再导入！");
        if (!TrIsValidTime(dispatch))
            return fail("【发车时间】格式有误，请修改正确后再导入！");
        const std::string state = row.GetChildValue("transport_order_state");
        if (state.empty())
            return fail("【运输状态】不能为空，请把为空的填写后再导入,状态有：装车，在途，到达！");
        // The state is compared as a code, not as the sheet's word. In other states the arrival
        // time is neither required nor checked.
        if (state == "arrived") {
            const std::string arrived = row.GetChildValue("arrived_time");
            if (arrived.empty())
                return fail("【到货时间】不能为空，请把为空的填写后再导入！");
            if (!TrIsValidTime(arrived))
                return fail("【到货时间】格式有误，请修改正确后再导入！");
        }
        const std::string number = row.GetChildValue("number");
        if (!number.empty()) {
            const auto found = orders.find(number);
            // Only the waybill columns of a repeated row survive; its other fields are not merged.
            // Rows numbered "A1", "A1" and blank give two orders, the first with two lines.
            if (found != orders.end()) {
                AddTransportGoodsLine(*found->second, row, waybillColumns);
                return ImportRowVerdict::Drop;
            }
            // The map keeps the address of the row, so this relies on a kept row staying where it
            // is until reading ends.
            orders.emplace(number, &row);
        } else if (row.FindChild("number") == nullptr) {
            // Rows without a number are never folded: each is an order of its own, with an empty
            // "number" field.
            row.AddChild("number", "", "string");
        }
        AddTransportGoodsLine(row, row, waybillColumns);
        return ImportRowVerdict::Keep;
    });
}
