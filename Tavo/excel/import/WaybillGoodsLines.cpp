/*
 * Builds the goods lines under a waybill, in two separate ways. While the sheet is read, the row
 * that starts a waybill is passed as both waybill and row and gets the first line; a later row of
 * that number adds a line and folds its names, total and quantities into the waybill's own fields.
 * A row listing several goods in one cell has its lines rebuilt from the comma-separated lists.
 * Sums are made on integers and written back as text, so decimals do not drift.
 */
#include "Tavo/excel/import/WaybillGoodsLines.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "velmore/FeeTools.h"

namespace
{

constexpr const char* kGoodsList = "RZ_SHIPPING_ORDER_GOODS_LIST";

void CopyField(const CAPPParamItem& from, const char* field, CAPPParamItem& line)
{
    if (const CAPPParamItem* value = from.FindChild(field))
        line.AddChild(value->name, value->value, value->type);
}

// The waybill's name list grows by the row's name, "/" between, unless it holds it already.
void ExtendNameList(CAPPParamItem& waybill, const char* field, const std::string& name)
{
    CAPPParamItem* list = waybill.FindChild(field);
    if (list == nullptr)
        list = waybill.AddChild(field, "", "string");
    if (list->value.find(name) != std::string::npos)
        return;
    list->SetValue(list->value.empty() ? name : list->value + "/" + name);
}

// Eight decimals, every one written ("3.75000000").
std::string EightDecimals(INT64 value)
{
    const bool negative = value < 0;
    // The sign is split off first, so a value between -1 and 0 keeps it: -50000000 gives
    // "-0.50000000". Negating in unsigned arithmetic also holds for the smallest INT64, which has
    // no positive counterpart.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    char text[48];
    std::snprintf(text, sizeof text, "%s%llu.%08llu", negative ? "-" : "", magnitude / 100000000ULL,
                  magnitude % 100000000ULL);
    return text;
}

// The name is tested before the kind, so "piece" is summed at four decimals whatever kind its
// column has. Kinds other than int, float and money are not summed. "1.5" and "2.25" as money give
// "3.75000000".
void SumInto(CAPPParamItem& waybill, const ImportGoodsColumn& column, const std::string& rowValue)
{
    CAPPParamItem* field = waybill.FindChild(column.name);
    if (column.name == "piece") {
        if (field == nullptr)
            field = waybill.AddChild("piece", "", "float");
        field->SetValue(FixedToString(ParseFixedPoint(field->value, 4) + ParseFixedPoint(rowValue, 4), 4));
    } else if (column.kind == "int") {
        if (field == nullptr)
            field = waybill.AddChild(column.name, "", "int");
        field->SetValue(std::to_string(std::atoll(field->value.c_str()) + std::atoll(rowValue.c_str())));
    } else if (column.kind == "float" || column.kind == "money") {
        if (field == nullptr)
            field = waybill.AddChild(column.name, "", column.kind);
        field->SetValue(EightDecimals(ParseFixedPoint(field->value, 8) + ParseFixedPoint(rowValue, 8)));
    }
}

// The freight left when the other fees are taken from the total; never below zero.
INT64 FreightFromTotal(const CAPPParamItem& waybill, int decimals)
{
    INT64 freight = ParseFixedPoint(waybill.GetChildValue("total_fee"), decimals);
    for (const char* fee : kWaybillFeeFields) {
        // Freight itself is left out, being the unknown: a total of 500 with a pickup fee of 30
        // and a delivery fee of 50 leaves 420.
        if (std::string(fee) != "freight")
            freight -= ParseFixedPoint(waybill.GetChildValue(fee), decimals);
    }
    return freight < 0 ? 0 : freight;
}

// Returns GBK parts with blanks removed, even inside a name, and full-width commas read as plain
// ones. Empty parts are kept so that positions still match between lists: "5,,7" gives three
// parts, and empty text gives one empty part.
std::vector<std::string> SplitList(const std::string& utf8)
{
    CString text(platform::Utf8ToGbkString(utf8));
    text.Replace("　", "");
    text.Replace(" ", "");
    text.Replace("，", ",");
    std::vector<std::string> parts;
    std::string part;
    for (char c : text.str()) {
        // GBK trail bytes never take the value of ",", so a byte search is safe here.
        if (c == ',') {
            parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    parts.push_back(part);
    return parts;
}

} // namespace

void AddWaybillGoodsLine(CAPPParamItem& waybill, const CAPPParamItem& row, const ImportSessionData& session)
{
    // The same object passed twice means the row is the waybill itself; its values are already
    // there, and folding them in would count them twice.
    const bool merged = &waybill != &row;
    auto* line = new CAPPParamItem();
    line->name = "item";

    const std::string goodsName = row.GetChildValue("goods_name");
    if (!goodsName.empty()) {
        CopyField(row, "goods_name", *line);
        if (merged)
            ExtendNameList(waybill, "goods_name", goodsName);
    }
    if (merged) {
        const INT64 rowTotal = ParseFixedPoint(row.GetChildValue("total_fee"), 2);
        if (rowTotal > 0) {
            const INT64 total = ParseFixedPoint(waybill.GetChildValue("total_fee"), 2) + rowTotal;
            waybill.SetChildValue("total_fee", FixedToString(total, 2));
            ApplySettlementType(&waybill);
        }
    }
    if (const CAPPParamItem* package = row.FindChild("package_name")) {
        CopyField(row, "package_name", *line);
        if (merged && !package->value.empty())
            ExtendNameList(waybill, "package_name", package->value);
    }
    CopyField(row, "price_type", *line);
    CopyField(row, "price", *line);
    if (merged) {
        for (const ImportGoodsColumn& column : session.goodsColumns) {
            if (const CAPPParamItem* value = row.FindChild(column.name))
                SumInto(waybill, column, value->value);
        }
    }
    for (const ImportGoodsColumn& column : session.goodsColumns) {
        const CAPPParamItem* value = row.FindChild(column.name);
        if (value != nullptr && line->FindChild(column.name) == nullptr)
            line->AddChild(column.name, value->value, column.kind);
    }
    // Tested before the order id is added, since that id would make a line without goods data look
    // filled.
    if (line->children.empty()) {
        delete line;
        return;
    }
    CAPPParamItem* goods = waybill.FindChild(kGoodsList);
    if (goods == nullptr)
        goods = waybill.AddChild(kGoodsList, "", "table");
    line->AddChild("shipping_order_id", "", "id");
    // Freight is derived for the waybill's first row alone: by the time a later row comes, the
    // total covers several rows and no longer tells what one of them owes.
    if (!merged && ParseFixedPoint(line->GetChildValue("freight"), session.feeDecimals) == 0) {
        const INT64 freight = FreightFromTotal(waybill, session.waybillFeeDecimals);
        if (freight > 0) {
            const std::string text = FixedToString(freight, session.waybillFeeDecimals);
            line->SetChildValue("freight", text);
            if (ParseFixedPoint(waybill.GetChildValue("freight"), session.feeDecimals) == 0)
                waybill.SetChildValue("freight", text);
        }
    }
    goods->AppendChild(line);
}

void SplitWaybillGoods(CAPPParamItem& row)
{
    const CAPPParamItem* names = row.FindChild("goods_name");
    if (names == nullptr)
        return;
    const std::vector<std::string> goods = SplitList(names->value);
    // A single goods leaves the row, and any lines it already has, untouched.
    if (goods.size() <= 1)
        return;
    std::vector<std::string> lists[4];
    const char* fields[4] = {"package_name", "piece", "weight", "volume"};
    for (int i = 0; i < 4; ++i) {
        if (const CAPPParamItem* value = row.FindChild(fields[i]))
            lists[i] = SplitList(value->value);
    }
    CAPPParamItem* table = row.FindChild(kGoodsList);
    if (table == nullptr)
        table = row.AddChild(kGoodsList, "", "");
    table->Clear();
    table->name = kGoodsList;
    for (size_t g = 0; g < goods.size(); ++g) {
        CAPPParamItem* line = table->AddObject("item");
        line->AddChild("goods_name", platform::GbkToUtf8String(goods[g]), "");
        for (int i = 0; i < 4; ++i) {
            // A list shorter than the goods leaves the field out of the remaining lines; entries
            // beyond the last goods are ignored.
            if (lists[i].size() > g)
                line->AddChild(fields[i], platform::GbkToUtf8String(lists[i][g]), "");
        }
    }
    // The row's whole total goes on the first line as freight, so that the lines together carry it
    // once.
    table->children.front()->SetChildValue("freight", row.GetChildValue("total_fee"));
}
