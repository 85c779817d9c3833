/*
 * Reads an order sheet of one of six kinds into a tree of records, joining rows that share a key.
 * ImportOrders finds the rule of the kind, and the reader then passes cells to ApplyOrderCell and
 * finished rows to the row rule. That rule fills in defaults with CompleteOrderRow before it looks
 * at the key, so repeated rows are checked too. The first row of a key becomes the record; a later
 * one gives its goods line to that record, or is just counted when the kind has no lines.
 */
#include "Tavo/excel/import/OrderImport.h"

#include <map>
#include <memory>

#include "Tavo/excel/import/OrderColumnRules.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

namespace
{

struct OrdOrderKindRule {
    const char* kind;
    const char* keyField;
    const char* goodsList; // the record's goods-line child; null for kinds without lines
};

constexpr OrdOrderKindRule kOrdOrderKinds[] = {
    {"rz_order", "number", nullptr},         {"t_order", "customer_number", "RZ_T_ORDER_CARGO_LIST"},
    {"rz_order_expense", "number", nullptr}, {"rz_order_fee", "number", nullptr},
    {"consignee_name", "number", nullptr},   {"wms_e_order", "order_number", "WMS_E_ORDER_GOODS_LIST"},
};

// Null for a kind outside the table, which OrderKeyField turns into an empty name and ImportOrders
// into a failure.
const OrdOrderKindRule* OrdFindOrderKind(const CString& kind)
{
    for (const OrdOrderKindRule& rule : kOrdOrderKinds)
        if (kind == rule.kind)
            return &rule;
    return nullptr;
}

void OrdSetWhenEmpty(CAPPParamItem& row, const char* field, const std::string& value)
{
    if (row.GetChildValue(field).empty())
        row.SetChildValue(field, value);
}

// Names the first gap found, or null when the row is complete. Only purchase and sales orders need
// goods, and either goods_code or key will do.
const char* OrdTOrderShortfall(const CAPPParamItem& row)
{
    if (row.GetChildValue("customer_number").empty())
        return "缺少客户单号！";
    if (row.GetChildValue("customer_name").empty())
        return "缺少客户名称！";
    const std::string type = row.GetChildValue("order_type");
    if (type.empty())
        return "缺少订单类型！";
    if ((type == "purchase" || type == "sales") && row.GetChildValue("goods_code").empty() &&
        row.GetChildValue("key").empty())
        return "缺少商品编码！";
    return nullptr;
}

} // namespace

const char* OrderKeyField(const CString& kind)
{
    const OrdOrderKindRule* rule = OrdFindOrderKind(kind);
    return rule != nullptr ? rule->keyField : "";
}

bool CompleteOrderRow(CAPPParamItem& row, const OrderImportRun& run, CString& error)
{
    const ImportSessionData& session = *run.session;
    OrdSetWhenEmpty(row, "origin_station", platform::GbkToUtf8String(session.departmentName.str()));
    OrdSetWhenEmpty(row, "unit_of_weight", session.optionWeightUnit);
    OrdSetWhenEmpty(row, "unit_of_volume", session.optionVolumeUnit);
    // An empty settlement (an unknown word) counts as given: no default replaces it.
    if (row.FindChild("settlement_type") == nullptr) {
        row.AddChild("settlement_type", "receipt_pay", "string");
        // The default settlement puts the whole fee on the receipt: a total_fee of 500 also
        // becomes a receipt_pay of 500.
        if (const CAPPParamItem* total = row.FindChild("total_fee"))
            row.AddChild("receipt_pay", total->value, "float");
    }
    // The session's units were tried first, so the units chosen for this run count only where
    // those were empty.
    OrdSetWhenEmpty(row, "unit_of_weight", run.chosenWeightUnit);
    OrdSetWhenEmpty(row, "unit_of_volume", run.chosenVolumeUnit);
    if (run.kind == "t_order") {
        if (const char* shortfall = OrdTOrderShortfall(row)) {
            error = shortfall;
            return false;
        }
    }
    return true;
}

void AddOrderGoodsLine(CAPPParamItem& record, const CAPPParamItem& row,
                       const std::vector<ImportGoodsColumn>& columns, const char* listName)
{
    // Built apart from the tree, so `row` and `record` may be the same node, as they are for the
    // first row of a key.
    auto line = std::make_unique<CAPPParamItem>();
    line->name = "item";
    for (const ImportGoodsColumn& column : columns) {
        const CAPPParamItem* field = row.FindChild(column.name);
        if (field != nullptr && line->FindChild(column.name) == nullptr)
            line->AddChild(column.name, field->value, column.kind);
    }
    if (line->children.empty())
        return;
    CAPPParamItem* list = record.FindChild(listName);
    if (list == nullptr)
        list = record.AddChild(listName, "", "table");
    // Added after the test for an empty line; otherwise every row would pass it, even one without
    // any goods field.
    line->AddChild("order_id", "", "id");
    list->AppendChild(line.release());
}

bool ImportOrders(ImportSheetReader& reader, const OrderImportRun& run, CAPPParamItem& tree, CString& error,
                  int& repeated)
{
    repeated = 0;
    const OrdOrderKindRule* kind = OrdFindOrderKind(run.kind);
    if (kind == nullptr || run.session == nullptr)
        return false;
    // Kinds without goods lines get the second list as well, but never use it.
    const std::vector<ImportGoodsColumn>& goodsColumns =
        run.kind == "t_order" ? run.session->cargoColumns : run.session->eOrderGoodsColumns;
    ImportReadOptions options;
    options.emptyRowLimit = 10;
    OrderCellContext context;
    context.lookup = reader.ConstantLookup();
    context.error = &error;
    options.cellRule = [&](const ImportColumn& column, const std::string& heading, const std::string& text,
                           const std::string& value, CAPPParamItem& row, int dataRow) {
        return ApplyOrderCell(column, heading, text, value, row, dataRow, context);
    };
    std::map<std::string, CAPPParamItem*> byKey;
    int dropped = 0;
    const bool read = reader.Read(run.path, run.tableName, tree, options, [&](CAPPParamItem& row, int) {
        // A cell that failed has left its message; the half-read row says nothing more.
        if (reader.Stopped())
            return ImportRowVerdict::Abort;
        if (!CompleteOrderRow(row, run, error))
            return ImportRowVerdict::Abort;
        const CAPPParamItem* key = row.FindChild(kind->keyField);
        // Rows without a key are never joined: each is kept as a record of its own, with the key
        // field present but empty. Of the kinds with lines, only wms_e_order gets its goods line
        // here.
        if (key == nullptr || key->value.empty()) {
            if (key == nullptr)
                row.AddChild(kind->keyField, "", "string");
            if (run.kind == "wms_e_order")
                AddOrderGoodsLine(row, row, goodsColumns, kind->goodsList);
            return ImportRowVerdict::Keep;
        }
        // An existing key keeps its first row. Keys A, B, A give two records: for t_order, A
        // collects goods lines from both of its rows; for rz_order, the third row is dropped and
        // counted as 1.
        const auto [mapped, added] = byKey.emplace(key->value, &row);
        if (!added) {
            if (kind->goodsList != nullptr)
                AddOrderGoodsLine(*mapped->second, row, goodsColumns, kind->goodsList);
            else
                ++dropped;
            return ImportRowVerdict::Drop;
        }
        if (kind->goodsList != nullptr)
            AddOrderGoodsLine(row, row, goodsColumns, kind->goodsList);
        return ImportRowVerdict::Keep;
    });
    // After a failed read the tree is empty, so the drops counted up to then are not reported.
    repeated = read ? dropped : 0;
    return read;
}
