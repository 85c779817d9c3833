/*
 * Turns warehouse sheet rows into orders holding their goods. The row callback fills missing
 * names, times, bill type, quantities and units, then hands the row, or the lines it is split
 * into, to the order book, which finds or creates the order for its key. The key is read from the
 * row's own fields, so those must be complete before the row is filed. Once filed, a row belongs
 * to the tree. After reading, the warehouse found must be one the session knows, or the tree is
 * emptied.
 */
#include "Tavo/excel/import/WmsOrderImport.h"

#include <memory>

#include "Tavo/excel/import/ImportCellStore.h"
#include "Tavo/excel/import/WmsPackageSplit.h"
#include "Tavo/schema/registry/FlagLabel.h"
#include "platform/base/CodePage.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr int kShortRowLimit = 10;
constexpr size_t kInNameBytes = 64;

// Text of blanks alone becomes empty, so the checks for a missing customer or warehouse catch it
// too.
std::string WoiTrim(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

size_t WoiGbkBytes(const std::u16string& text)
{
    return platform::Utf16ToGbkString(text).size();
}

// The text cut to at most `bytes` in the program's code page, after a whole character.
std::u16string WoiCutToBytes(const std::u16string& text, size_t bytes)
{
    size_t used = 0, end = 0;
    while (end < text.size()) {
        // A surrogate pair is measured and kept as one character, since half of one cannot be
        // converted.
        const bool pair = end + 1 < text.size() && text[end] >= 0xD800 && text[end] < 0xDC00;
        const size_t units = pair ? 2 : 1;
        const size_t size = WoiGbkBytes(text.substr(end, units));
        if (used + size > bytes)
            break;
        used += size;
        end += units;
    }
    return text.substr(0, end);
}

// Empty text is merely not positive, while text that cannot be parsed at six decimals also raises
// the flag. The flag is not cleared here, so callers start it at false.
bool WoiPositive(const CAPPParamItem& row, const char* field, bool& overflow)
{
    INT64 value = 0;
    const std::string text = row.GetChildValue(field);
    if (!text.empty() && !ParseFixedPointChecked(text.c_str(), 6, value)) {
        overflow = true;
        return false;
    }
    return value > 0;
}

// The date of an operation time: the text before its first blank.
std::string WoiDatePart(const std::string& time)
{
    const size_t blank = time.find(' ');
    return blank == std::string::npos || blank == 0 ? time : time.substr(0, blank);
}

void WoiCopyTableFields(const CAPPParamItem& row, CAPPParamItem& order,
                        const std::vector<ImportGoodsColumn>& columns)
{
    for (const ImportGoodsColumn& column : columns) {
        const CAPPParamItem* field = row.FindChild(column.name);
        if (field != nullptr && order.FindChild(column.name) == nullptr)
            order.AddChild(column.name, field->value, column.kind);
    }
}

CAPPParamItem& WoiContainer(CAPPParamItem& node, const char* name)
{
    CAPPParamItem* list = node.FindChild(name);
    return list != nullptr ? *list : *node.AddChild(name, "", "");
}

// Empty values count as zero. When a value cannot be parsed or the sum goes out of range, the
// output text is left as it was.
bool WoiSum(const CAPPParamItem& list, const char* field, std::string& out)
{
    INT64 sum = 0;
    for (const auto& line : list.children) {
        INT64 value = 0;
        const std::string text = line->GetChildValue(field);
        if ((!text.empty() && !ParseFixedPointChecked(text.c_str(), 6, value)) ||
            !FixedCheckedAdd(sum, value, sum))
            return false;
    }
    out = FixedToString(sum, 6);
    return true;
}

} // namespace

void NormaliseGoodsName(CAPPParamItem& row)
{
    const std::u16string inName = platform::Utf8ToUtf16String(row.GetChildValue("in_name"));
    auto has = [&](const char16_t* chars) { return inName.find_first_of(chars) != std::u16string::npos; };
    const char16_t* name = u"牛肉";
    // The first match decides, so a name with both 牛 and 羊 becomes 牛肉, which is also the result
    // when nothing matches. A test accepts any one of its characters, so 爪 alone gives 鸡肉.
    if (has(u"牛"))
        name = u"牛肉";
    else if (has(u"羊"))
        name = u"羊肉";
    else if (has(u"猪"))
        name = u"猪肉";
    else if (has(u"鸡凤爪"))
        name = u"鸡肉";
    else if (has(u"鱼"))
        name = u"鱼肉";
    row.AddChild("name", platform::Utf16ToUtf8String(name), "");
    if (WoiGbkBytes(inName) <= kInNameBytes)
        return;
    std::u16string shortened = inName;
    const size_t slash = inName.find(u'/');
    // A known phrase replaces the whole name; failing that, the text before the first "/" is used.
    // A slash at the very start is passed over, as it would leave nothing.
    if (inName.find(u"冷冻去骨牛") != std::u16string::npos)
        shortened = u"冷冻去骨牛肉";
    else if (inName.find(u"冷冻带骨牛") != std::u16string::npos)
        shortened = u"冷冻带骨牛肉";
    else if (slash != std::u16string::npos && slash > 0)
        shortened = inName.substr(0, slash);
    // The service keeps 64 bytes: what is still longer loses its end, at a character boundary.
    row.SetChildValue("in_name", platform::Utf16ToUtf8String(WoiCutToBytes(shortened, kInNameBytes)));
}

// Mixes the parts in order, starting from their number. Equal keys give equal hashes, which a
// hashed lookup depends on.
size_t WmsOrderBook::KeyHash::operator()(const std::vector<std::string>& key) const noexcept
{
    size_t hash = key.size();
    for (const std::string& part : key)
        hash ^= std::hash<std::string>{}(part) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

// Rows share an order when all parts of the key agree. The reference is the first filled one of
// contract_number, in_contract_number and note_number.
CAPPParamItem& WmsOrderBook::OrderFor(const CAPPParamItem& row)
{
    std::string reference = row.GetChildValue("contract_number");
    if (reference.empty())
        reference = row.GetChildValue("in_contract_number");
    if (reference.empty())
        reference = row.GetChildValue("note_number");
    // op_time counts for done rows alone, and just by its date: two done rows at 08:00 and 15:00
    // of one day can share an order, while other rows are grouped without it.
    const bool done = row.GetChildValue("wms_order_state") == "done";
    // A tuple: parts never run into one another.
    std::vector<std::string> key = {reference,
                                    WoiTrim(row.GetChildValue("customer_name")),
                                    row.GetChildValue("warehouse_name"),
                                    row.GetChildValue("making_time"),
                                    row.GetChildValue("p_op_time"),
                                    done ? WoiDatePart(row.GetChildValue("op_time")) : std::string(),
                                    row.GetChildValue("vehicle_number")};
    const auto found = m_orders.find(key);
    if (found != m_orders.end())
        return *found->second;
    auto* order = new CAPPParamItem();
    order->name = "item";
    // Order fields come from the first row of the key; rows that join later do not change them.
    WoiCopyTableFields(row, *order, m_session.wmsOrderInColumns);
    WoiCopyTableFields(row, *order, m_session.wmsOrderOutColumns);
    order->SetChildValue("contract_number", reference);
    // The tree owns the order and the map just points to it, so the tree must not be cleared while
    // the book is still in use.
    m_tree.AppendChild(order);
    m_orders.emplace(std::move(key), order);
    return *order;
}

// The row is attached to the order on every path, also when the result is false, so the caller
// must not free it or file it again. False means a quantity could not be parsed or a sum went out
// of range.
bool WmsOrderBook::Add(CAPPParamItem* row)
{
    CAPPParamItem& order = OrderFor(*row);
    if (row->GetChildValue("wms_order_state") == "done" || row->GetChildValue("bill_type") == "D") {
        WoiContainer(order, "WMS_ORDER_GOODS_LIST").AppendChild(row);
        return true;
    }
    // Rows that are neither done nor of type "D" get an item level. Without a location the row is
    // itself the item; with one it becomes a line under an item shared by the same goods.
    CAPPParamItem& items = WoiContainer(order, "WMS_ORDER_GOODS_ITEM");
    if (row->GetChildValue("warehouse_location_code").empty()) {
        items.AppendChild(row);
        return true;
    }
    // Goods are the same when these fields agree; a "key" field replaces them with its own
    // "|"-separated names. The location is not among the defaults, so the same goods in two
    // locations make one item with two lines.
    std::vector<std::string> identity = {"number", "name", "number_1", "batch"};
    if (const CAPPParamItem* key = row->FindChild("key")) {
        identity.clear();
        std::string rest = key->value;
        for (size_t bar; (bar = rest.find('|')) != std::string::npos; rest.erase(0, bar + 1))
            identity.push_back(rest.substr(0, bar));
        identity.push_back(rest);
    }
    CAPPParamItem* item = nullptr;
    for (const auto& candidate : items.children) {
        bool same = true;
        for (const std::string& field : identity)
            same = same && candidate->GetChildValue(field) == row->GetChildValue(field);
        if (same) {
            item = candidate.get();
            break;
        }
    }
    if (item == nullptr) {
        item = new CAPPParamItem();
        // The item starts as a copy of its first row, while the row itself goes below it as a
        // line. The quantities copied here are overwritten by the sums.
        item->CopyFrom(row);
        items.AppendChild(item);
    }
    bool overflow = false;
    if (!WoiPositive(*row, "quantity", overflow))
        row->SetChildValue("quantity", row->GetChildValue("p_quantity"));
    CAPPParamItem& lines = WoiContainer(*item, "WMS_ORDER_GOODS_LIST");
    lines.AppendChild(row);
    std::string quantity, planned;
    // The sums run over all lines anew instead of adding to the item, whose copied quantity would
    // then count twice: lines of 5 and 3 give 8.
    if (overflow || !WoiSum(lines, "quantity", quantity) || !WoiSum(lines, "p_quantity", planned))
        return false;
    item->SetChildValue("quantity", quantity);
    item->SetChildValue("p_quantity", planned);
    return true;
}

bool ImportWmsOrders(ImportSheetReader& reader, const WmsOrderImportRun& run, CAPPParamItem& tree,
                     CString& error, WmsOrderImportResult& result)
{
    result = WmsOrderImportResult{};
    if (run.session == nullptr)
        return false;
    const ImportSessionData& session = *run.session;
    ImportReadOptions options;
    options.skippedTexts = {"#N/A", platform::Utf16ToUtf8String(u"(空白)")};
    options.shortRowLimit = kShortRowLimit;
    const ImportConstantLookup& lookup = reader.ConstantLookup();
    options.cellRule = [&](const ImportColumn& column, const std::string&, const std::string&,
                           const std::string& value, CAPPParamItem& row, int dataRow) {
        return StoreCheckedCell(column, lookup, value, row, dataRow, error);
    };
    WmsOrderBook book(tree, session);
    int shortRows = 0;
    bool warehouseSeen = false;
    auto overflowAt = [&](int dataRow) {
        error.Format("Excel表格第%d行的数值超出范围，请修改正确后再导入！", dataRow + 1);
        return ImportRowVerdict::Abort;
    };
    const bool read =
        reader.Read(run.path, run.tableName, tree, options, [&](CAPPParamItem& row, int dataRow) {
            if (reader.Stopped())
                return ImportRowVerdict::Abort;
            // The count runs over the whole sheet and is not reset by fuller rows: ten short rows
            // are dropped and the eleventh ends the reading.
            if (row.children.size() <= 3)
                return ++shortRows > kShortRowLimit ? ImportRowVerdict::End : ImportRowVerdict::Drop;
            const bool done = row.GetChildValue("wms_order_state") == "done";
            if (row.GetChildValue("name").empty())
                NormaliseGoodsName(row);
            // Overwritten by each row that gets here, so the result names the customer of the last
            // one.
            result.customerName = WoiTrim(row.GetChildValue("customer_name"));
            if (result.customerName.empty()) {
                error = "【客户名称】不能为空，请把为空的填写后再导入！";
                return ImportRowVerdict::Abort;
            }
            // The making time is part of the order key, so it is filled before filing, from the
            // operation time or else the time of the import.
            if (row.GetChildValue("making_time").empty()) {
                const std::string opTime = row.GetChildValue("op_time");
                row.SetChildValue("making_time", opTime.empty() ? run.importTime : opTime);
            }
            if (row.GetChildValue("bill_type").empty())
                row.SetChildValue("bill_type", session.wmsInOutType == "1" ? "A" : "D");
            result.warehouseName = WoiTrim(row.GetChildValue("warehouse_name"));
            warehouseSeen = true;
            if (result.warehouseName.empty()) {
                error = "缺少仓库信息！";
                return ImportRowVerdict::Abort;
            }
            const bool direct = row.GetChildValue("bill_type") == "D";
            // The field that must be positive, and that is derived when it is not. A done row is
            // checked on "quantity" whatever its bill type.
            const char* quantityField = direct ? "quantity" : "p_quantity";
            bool overflow = false;
            if (done) {
                // A done row's quantity is not derived: without a positive one the row is dropped.
                // The message stays in the error text while reading goes on, and droppedRows
                // counts the row.
                if (!WoiPositive(row, "quantity", overflow)) {
                    if (overflow)
                        return overflowAt(dataRow);
                    error = "商品数量有误，请修改正确后再导入！";
                    ++result.droppedRows;
                    return ImportRowVerdict::Drop;
                }
            } else if (!WoiPositive(row, quantityField, overflow)) {
                if (overflow)
                    return overflowAt(dataRow);
                const WmsPieceResult derived = DeriveWmsQuantity(quantityField, row);
                if (derived == WmsPieceResult::Overflow)
                    return overflowAt(dataRow);
                if (derived != WmsPieceResult::Done) {
                    error = direct ? "货品入库数量有误，请修改正确后再导入！"
                                   : "货品计划数量有误，请修改正确后再导入！";
                    ++result.droppedRows;
                    return ImportRowVerdict::Drop;
                }
            }
            // The first one filled wins: the row's own unit, its alternative field, the session's
            // option, then the fixed unit.
            for (const auto& [unit, alternative, option, fallback] :
                 {std::tuple{"unit_of_weight", "weight_unit", &session.optionWeightUnit, "t"},
                  std::tuple{"unit_of_volume", "volume_unit", &session.optionVolumeUnit, "m^3"}}) {
                if (row.GetChildValue(unit).empty() && !row.GetChildValue(alternative).empty())
                    row.SetChildValue(unit, row.GetChildValue(alternative));
                if (row.GetChildValue(unit).empty())
                    row.SetChildValue(unit, option->empty() ? std::string(fallback) : *option);
            }
            if (done) {
                // Each word is searched for separately, so one remark can set several of these
                // fields.
                const std::u16string remark = platform::Utf8ToUtf16String(row.GetChildValue("remark"));
                if (remark.find(u"分拣") != std::u16string::npos)
                    row.SetChildValue("is_sorting", "1");
                if (remark.find(u"抄码") != std::u16string::npos)
                    row.SetChildValue("is_scan", "1");
                if (remark.find(u"转闵行") != std::u16string::npos)
                    row.SetChildValue("wms_type", "ot3");
            }
            // Runs before the split, which needs a per-piece weight or volume.
            if (FillWmsPerPieceValues(row) == WmsPieceResult::Overflow)
                return overflowAt(dataRow);
            bool filed = true;
            if (row.GetChildValue("need_split") == "1") {
                // Add is called before the earlier result is looked at, so lines after a failed
                // one are still filed and have an owner.
                const WmsPieceResult split = SplitWmsOrderRow(
                    quantityField, &row, [&](CAPPParamItem* line) { filed = book.Add(line) && filed; });
                if (split == WmsPieceResult::Overflow)
                    return overflowAt(dataRow);
                if (split == WmsPieceResult::NotApplicable) {
                    // Filing it whole would send a total that is not a whole number of pieces.
                    error.Format(
                        "Excel表格第%d行需要按件拆分，但没有按件计量的单件重量或体积，请修改正确后再导入！",
                        dataRow + 1);
                    return ImportRowVerdict::Abort;
                }
            } else {
                filed = book.Add(&row);
            }
            if (!filed) {
                error.Format("Excel表格第%d行的数值超出范围，请修改正确后再导入！", dataRow + 1);
                // The row is filed already; the abort empties the tree with it.
                reader.Stop();
                return ImportRowVerdict::Taken;
            }
            return ImportRowVerdict::Taken;
        });
    if (!read)
        return false;
    // No row got as far as the warehouse check, so the session's current warehouse stands in; if
    // that is empty too, the test below is skipped.
    if (!warehouseSeen)
        result.warehouseName = session.currentWarehouseName;
    if (!result.warehouseName.empty()) {
        bool known = false;
        for (const std::string& name : session.warehouseNames)
            known = known || name == result.warehouseName;
        if (!known) {
            error = "仓库不存在！";
            // The rows are already filed by now, so the tree is emptied to leave nothing behind on
            // failure.
            tree.Clear();
            return false;
        }
    }
    return true;
}
