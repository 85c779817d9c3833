// The fake service's Excel import side (FakeImportRecords.h) on the record store: its column
// templates, the rows the imports sent and the records made from them.

#include "tests/support/FakeImportRecords.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceTransportChain.h"
#include "tests/support/StoreReplies.h"

#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Every row an import received, with the id of the record made from it ("record_id"); the ids go
// on from 990001, which stands for a record of a kind no page lists.
const StoreTable kImportRowRecords = {"rz_import_row", "导入记录", nullptr, nullptr, "",
                                      nullptr,         nullptr,    {},      990001};

namespace
{

// The column of an import row holding the fields it came with, as JSON.
constexpr const char* kRowFields = "row_fields";

// The fields of a kept import row, as they came; with the id of the record made from it when
// withRecord and the row made one.
FakeRecordStore::Record SentFields(const FakeRecordStore::Record& kept, bool withRecord)
{
    FakeRecordStore::Record fields;
    const auto text = kept.find(kRowFields);
    CAPPParamItem parsed;
    if (text != kept.end())
        (void)ParseJsonText(&parsed, text->second.c_str(), static_cast<int>(text->second.size()));
    for (const auto& field : parsed.children)
        fields[field->name] = field->value;
    const auto record = kept.find("record_id");
    if (withRecord && record != kept.end() && !record->second.empty())
        fields["id"] = record->second;
    return fields;
}

// The sample T-order template: one row per cargo line, several lines to an order.
constexpr const char* kTOrderItems[][3] = {
    {"customer_number", "客户单号", "string"}, {"customer_name", "客户名称", "string"},
    {"order_type", "订单类型", "string"},      {"goods_name", "货物名称", "string"},
    {"goods_code", "货品编码", "string"},      {"piece", "件数", "float"},
};

// The sample waybill template: field, heading (GBK here, UTF-8 on the wire), data type.
constexpr const char* kWaybillItems[][3] = {
    {"number", "托运单号", "string"},          {"accept_date", "受理日期", "date"},
    {"consignor_name", "发货单位", "string"},  {"consignee_name", "收货单位", "string"},
    {"consignee_phone", "收货电话", "string"}, {"dest_station", "到站", "string"},
    {"goods_name", "货物名称", "string"},      {"piece", "件数", "int"},
    {"total_fee", "合计运费", "money"},        {"settlement_type", "付款方式", "string"},
};

// The sample stock-in template: one row per goods line, rows of one reference to an order.
constexpr const char* kWmsOrderItems[][3] = {
    {"contract_number", "合同号", "string"},
    {"customer_name", "客户名称", "string"},
    {"warehouse_name", "仓库", "string"},
    {"making_time", "入库日期", "string"},
    {"number", "商品编号", "string"},
    {"name", "商品名称", "string"},
    {"stock_meter", "计量方式", "string"},
    {"quantity", "数量", "float"},
    {"weight", "重量", "float"},
    {"item_weight", "单件重量", "float"},
    {"need_split", "拆分", "string"},
};

// The sample transport-contract template: price items with their bands, whose lower bounds the
// headings carry.
constexpr const char* kTmsContractItems[][3] = {
    {"b_t", "业务类型", "string"},      {"price_type", "计费方式", "string"},
    {"vehicle_type", "车型", "string"}, {"goods_name", "名称", "string"},
    {"price", "单价", "float"},         {"folding_ratio", "折叠率", "float"},
    {"range1", ">=0", "float"},         {"range2", ">=5", "float"},
    {"range3", ">=10", "float"},
};

// The sample master-data contract template: part items.
constexpr const char* kPartItems[][3] = {
    {"serial", "零件号", "string"},       {"goods_name", "名称", "string"},
    {"package_name", "包装", "string"},   {"price_type", "计价方式", "string"},
    {"price", "单价", "float"},           {"folding_ratio", "折叠率", "float"},
    {"item_weight", "单品重量", "float"},
};

// The sample vehicle template: one vehicle per row.
constexpr const char* kVehicleItems[][3] = {
    {"vehicle_number", "车牌", "string"},
    {"vehicle_type", "车型", "string"},
    {"max_weight", "载重", "float"},
};

// The sample 3PL order template: one project order per row, its folding ratio as a percentage.
// The project order template names the carrier with the project: an order is taken only under a
// carrier contract in force for both.
constexpr const char* kThreePLOrderItems[][3] = {
    {"project_name", "项目名称", "string"},
    {"carrier_name", "承运商", "string"},
    {"serial", "零件号", "string"},
    {"cases", "箱数", "int"},
    {"pieces", "总件数", "int"},
    {"weight", "重量", "float"},
    {"folding_ratio", "折叠率", "float"},
};

// The sample customer-order templates: orders, their expenses and their fees, each row an order
// known by its number.
constexpr const char* kCustomerOrderItems[][3] = {
    {"number", "订单单号", "string"},
    {"customer_name", "客户名称", "string"},
    {"order_type", "订单类型", "string"},
    {"origin_station", "发站", "string"},
    {"dest_station", "到站", "string"},
    {"goods_name", "货物名称", "string"},
    {"piece", "件数", "int"},
    {"weight", "重量", "float"},
    {"freight", "运费", "money"},
};
constexpr const char* kCustomerOrderExpenseItems[][3] = {
    {"number", "订单单号", "string"},      {"supplier", "供应商", "string"},
    {"incurred_date", "发生日期", "date"}, {"r_freight", "运费", "money"},
    {"r_forklift_fee", "叉车费", "money"},
};
constexpr const char* kCustomerOrderFeeItems[][3] = {
    {"number", "订单单号", "string"},
    {"freight", "运费", "money"},
    {"pickup_fee", "提货费", "money"},
    {"delivery_fee", "送货费", "money"},
};

// The sample front-warehouse template: one front warehouse per row, known by its code.
constexpr const char* kWmsFrontItems[][3] = {
    {"front_number", "编码", "string"},
    {"front_name", "名称", "string"},
    {"head", "负责人", "string"},
    {"address", "地址", "string"},
};

// The sample warehouse-rate template: one price line of a customer per row.
constexpr const char* kWmsRateItems[][3] = {
    {"customer_name", "客户名称", "string"},
    {"fee_name", "费用名称", "string"},
    {"q_type", "计价方式", "string"},
    {"price", "单价", "money"},
    {"remark", "备注", "string"},
};

// The sample line template: one row per region of a line, the line known by its code.
constexpr const char* kLineItems[][3] = {
    {"number", "线路编码", "string"}, {"name", "线路名称", "string"}, {"type", "区域类型", "string"},
    {"province", "省", "string"},     {"city", "市", "string"},
};

// The sample transport-order template: one waybill per row, rows of one number to one order.
constexpr const char* kTransportOrderItems[][3] = {
    {"number", "运输单号", "string"},
    {"vehicle_number", "车牌", "string"},
    {"driver_name", "司机", "string"},
    {"dispatch_time", "发车时间", "datetime"},
    {"transport_order_state", "运输状态", "string"},
    {"arrived_time", "到货时间", "datetime"},
    {"consignee_name", "收货单位", "string"},
    {"goods_name", "货物名称", "string"},
};

// The sample transfer-order template: one transfer order per row, handed to an outside carrier.
constexpr const char* kTransferOrderItems[][3] = {
    {"s_number", "托运单号", "string"},
    {"carrier_name", "承运商", "string"},
    {"carrier_number", "承运商单号", "string"},
    {"settlement_type", "结算方式", "string"},
    {"freight", "运费", "money"},
    {"goods_name", "货物名称", "string"},
    {"r_piece", "件数", "float"},
};

// The sample warehouse goods template: one goods item per row, known by its number.
constexpr const char* kWmsGoodsItems[][3] = {
    {"number", "商品编号", "string"},
    {"name", "商品名称", "string"},
    {"spec", "规格", "string"},
    {"package_unit", "包装单位", "string"},
};

// The sample purchase-sales-stock goods template: one goods item per row, known by its number.
constexpr const char* kPssGoodsItems[][3] = {
    {"number", "商品编码", "string"},
    {"name", "商品名称", "string"},
    {"spec", "规格", "string"},
    {"brand", "品牌", "string"},
};

// The sample employee template: one employee per row, known by the name.
constexpr const char* kEmployeeItems[][3] = {
    {"name", "姓名", "string"},
    {"job_number", "工号", "string"},
    {"mobile", "手机", "string"},
};

// The sample carrier template: one carrier per row, known by its name; its type and settlement
// read as the words the carrier editor shows.
constexpr const char* kCarrierItems[][3] = {
    {"number", "编码", "string"},
    {"name", "承运商名称", "string"},
    {"carrier_type", "类型", "string"},
    {"carrier_contact", "联系人", "string"},
    {"carrier_phone", "联系电话", "string"},
    {"address", "联系地址", "string"},
    {"settlement_type", "结算方式", "string"},
    {"bank_name", "开户银行", "string"},
    {"bank_account", "银行帐号", "string"},
    {"remark", "备注", "string"},
};

// The sample stock-out template: the stock-in template's columns under an out date.
constexpr const char* kWmsOrderOutItems[][3] = {
    {"contract_number", "合同号", "string"}, {"customer_name", "客户名称", "string"},
    {"warehouse_name", "仓库", "string"},    {"making_time", "出库日期", "string"},
    {"number", "商品编号", "string"},        {"name", "商品名称", "string"},
    {"quantity", "数量", "float"},           {"weight", "重量", "float"},
};

// The sample customer quotation template: one quotation line per row; the lower tonne bands
// stand under headings of their own that the template does not map.
constexpr const char* kQuotationItems[][3] = {
    {"customer_name", "客户名称", "string"}, {"origin_city", "起运市", "string"},
    {"dest_city", "目的市", "string"},       {"quotation_charge_type", "计价方式", "string"},
    {"starting_price", "起步费", "money"},   {"currency", "币种", "string"},
    {"t_range8", "20吨以上", "float"}, // an old eight-band template's top column
};

// The sample initial-stock template: one stock row per goods item, location and batch.
constexpr const char* kWmsStockItems[][3] = {
    {"number", "商品编码", "string"},
    {"name", "商品名称", "string"},
    {"warehouse_location_code", "库位", "string"},
    {"batch", "批号", "string"},
    {"stock_meter", "库存计量", "string"},
    {"stock", "库存", "float"},
    {"weight", "重量", "weight"},
    {"volume", "体积", "float"},
};

// The sample location template: one location per row, known by its code.
constexpr const char* kWmsLocationItems[][3] = {
    {"code", "编码", "string"}, {"zone", "库区", "string"}, {"lane", "通道", "string"},
    {"y", "排", "int"},         {"x", "列", "int"},         {"z", "层", "int"},
};

std::string Refusal(const char* code, const char* message)
{
    CAPPParamItem reply;
    reply.AddChild("code", code);
    reply.AddChild("msg", platform::GbkToUtf8String(message));
    return reply.ToJson();
}

// The imports whose rows the service keeps as the records its list pages read: an imported
// stock order is one of 入库单's or 出库单's, numbered and waiting as a saved one; an imported
// customer, carrier, supplier or quotation one of its master-data page's, offered by every
// picker of its kind; imported goods and locations those of the warehouse's and the
// purchase-sales-stock goods pages.
struct ImportedKind {
    const char* path;
    const StoreTable* table;
    // The fields a row of the kind must carry beyond the table's own; the service refuses the row
    // without one.
    std::vector<const char*> required = {};
    // What a row of the kind starts with when it does not say.
    std::vector<std::pair<const char*, const char*>> defaults = {};
};

// An imported waybill is one of 运单管理's, saved and waiting as an entered one, under the sheet's
// number (the store's when it has none); an imported transfer order one of 中转管理's; an imported
// rate one of 费率管理's, numbered "FL" + its id as an entered one.
const ImportedKind kImportedKinds[] = {
    {"/api/insertRZSOrder", &kWaybillRecords},
    {"/api/insertRZTransferOrder", &kTransferOrderRecords, {"carrier_name"}},
    {"/api/insertWMSRate", &kWmsRateRecords, {"customer_name", "fee_name"}},
    {"/api/v1/wms/in/import", &kStockInOrderRecords},
    {"/api/v1/wms/out/import", &kStockOutOrderRecords},
    {"/api/importRZCustomer", &kCustomerRecords},
    {"/api/insertRZCarrier", &kCarrierRecords},
    {"/api/insertRZSupplier", &kSupplierRecords},
    {"/api/insertCarrierQuotation", &kCarrierQuotationRecords},
    {"/api/insertQuotation", &kCustomerQuotationRecords},
    {"/api/importWMSGoods", &kWmsGoodsRecords},
    {"/api/importWMSLocation", &kWmsLocationRecords},
    {"/api/importPSSGoods", &kPssGoodsRecords},
    // An imported goods record is one of 货物信息's, unverified and valid as an entered one.
    {"/api/insertCargo", &kGoodsMasterVerifications, {}, {{"is_invalid", "0"}, {"is_disabled", "0"}}},
    // An imported employee is one of 员工管理's, at work in the 网点 the import was made in.
    {"/api/insertEmployee", &kEmployeeRecords, {"department_id"}, {{"state", "on"}}},
};

const ImportedKind* ImportedKindOf(const std::string& path)
{
    for (const ImportedKind& kind : kImportedKinds)
        if (path == kind.path)
            return &kind;
    return nullptr;
}

// The transport-order import's rows are orders, each with its waybill lines nested.
constexpr const char* kTransportImportPath = "/api/importRZTransportOrder";

// An imported transport order is one of 发车记录's under the sheet's number (the store's when it
// has none), in the state the sheet gives it when that is one of the life cycle's, and its lines
// its goods rows, each under the waybill of its number where the store holds one. A truck's order
// is refused without its vehicle.
std::optional<FakeRecordStore::Record>
StoreImportedTransportOrder(FakeRecordStore& store, const CAPPParamItem& row, std::string* refusal)
{
    CAPPParamItem order;
    for (const auto& field : row.children)
        if (field->children.empty() && field->type != "table" && field->type != "array" &&
            field->name != "iseq" && field->name != "is_import" && field->name != "id")
            order.AddChild(field->name, field->value);
    if (order.GetChildValue("vehicle_number").empty()) {
        *refusal = FakeRecordStore::MissingField(kTransportOrderRecords, "vehicle_number");
        return std::nullopt;
    }
    const std::string state = order.GetChildValue("transport_order_state");
    std::optional<FakeRecordStore::Record> stored = store.Insert(kTransportOrderRecords, order, refusal);
    if (!stored)
        return std::nullopt;
    const std::string id = stored->at("id");
    if (state == "working" || state == "arrived")
        (void)store.Update(kTransportOrderRecords, id,
                           FakeRecordStore::Record{{"transport_order_state", state}});
    std::unique_ptr<CAPPParamItem> kept = StoredTransportOrder(store, id);
    CAPPParamItem* goods = kept->AddArray(kTransportOrderGoods);
    if (const CAPPParamItem* lines = row.FindChild(kTransportOrderGoods))
        for (const auto& line : lines->children) {
            CAPPParamItem* copy = goods->AddObject("item");
            copy->CopyFrom(line.get());
            copy->name = "item";
            copy->RemoveChildren("id");
            const std::string number = line->GetChildValue("s_number");
            for (const FakeRecordStore::Record& waybill :
                 number.empty() ? std::vector<FakeRecordStore::Record>{}
                                : store.Query(kWaybillRecords, {{"number", {number}}}, 0, 1, nullptr, {"id"}))
                copy->SetChildValue("shipping_order_id", waybill.at("id"));
            copy->SetChildValue("transport_order_state", kept->GetChildValue("transport_order_state"));
        }
    KeepTransportOrder(store, *kept);
    return store.Find(kTransportOrderRecords, id);
}

// The line import's rows are lines, each with its regions nested.
constexpr const char* kLineImportPath = "/api/insertRZLine";
constexpr const char* kLineRegions = "RZ_DEST_REGION";

// An imported line is the line the store holds under its number (a new one when it holds none);
// each region sent is stored under it.
std::optional<FakeRecordStore::Record> StoreImportedLine(FakeRecordStore& store, const CAPPParamItem& row,
                                                         std::string* refusal)
{
    CAPPParamItem line;
    for (const auto& field : row.children)
        if (field->children.empty() && field->type != "table" && field->type != "array")
            line.AddChild(field->name, field->value);
    const std::string number = line.GetChildValue("number");
    if (number.empty()) {
        *refusal = FakeRecordStore::MissingField(kRouteRecords, "number");
        return std::nullopt;
    }
    const CAPPParamItem* regions = row.FindChild(kLineRegions);
    if (regions != nullptr)
        for (const auto& region : regions->children)
            if (region->GetChildValue("type").empty()) {
                *refusal = FakeRecordStore::MissingField(kDestRegionRecords, "type");
                return std::nullopt;
            }
    std::optional<FakeRecordStore::Record> held;
    for (FakeRecordStore::Record& same : store.Query(kRouteRecords, {{"number", {number}}}, 0, 1))
        held = std::move(same);
    if (!held) {
        line.SetChildValue("is_deactive", "0");
        held = store.Insert(kRouteRecords, line, refusal);
        if (!held)
            return std::nullopt;
    }
    if (regions != nullptr)
        for (const auto& region : regions->children) {
            CAPPParamItem stored;
            for (const auto& field : region->children)
                if (field->children.empty() && field->name != "id")
                    stored.AddChild(field->name, field->value);
            stored.SetChildValue("line_id", held->at("id"));
            (void)store.Insert(kDestRegionRecords, stored);
        }
    return held;
}

// The refusal's message, as an import row's answer carries it.
std::string RefusalMessage(const std::string& refusal)
{
    CAPPParamItem reply;
    (void)ParseJsonText(&reply, refusal.c_str(), static_cast<int>(refusal.size()));
    return reply.GetChildValue("msg");
}

bool IsImportRequest(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    return items != nullptr && !items->children.empty() &&
           items->children.front()->GetChildValue("is_import") == "1";
}

// The column lines of a template, as the store keeps them nested under the template.
constexpr const char* kTemplateLines = "IMPORT_TEMP_ITEM";

using ImportFields = std::map<std::string, std::string>;

// A template's own fields (its lines apart), as the store sends the record.
ImportFields TemplateFields(FakeRecordStore& store, const ImportFields& record)
{
    CAPPParamItem node;
    store.WriteRecord(record, node);
    ImportFields fields;
    for (const auto& field : node.children)
        if (field->children.empty() && field->type != "array" && field->type != "object")
            fields[field->name] = field->value;
    return fields;
}

std::vector<ImportFields> TemplateLines(FakeRecordStore& store, const ImportFields& record)
{
    CAPPParamItem node;
    store.WriteRecord(record, node);
    std::vector<ImportFields> lines;
    if (const CAPPParamItem* list = node.FindChild(kTemplateLines))
        for (const auto& line : list->children) {
            ImportFields& fields = lines.emplace_back();
            for (const auto& field : line->children)
                fields[field->name] = field->value;
        }
    return lines;
}

// A template record with its lines, as the store takes it.
void WriteTemplate(const ImportFields& fields, const std::vector<ImportFields>& lines, CAPPParamItem& node)
{
    for (const auto& [name, value] : fields)
        node.AddChild(name, value);
    CAPPParamItem* list = node.AddArray(kTemplateLines);
    for (const ImportFields& line : lines) {
        CAPPParamItem* item = list->AddObject("item");
        for (const auto& [name, value] : line)
            item->AddChild(name, value);
    }
}

} // namespace

FakeService::ImportRecords::ImportRecords(FakeRecordStore& store) : m_store(store)
{
    AddSampleTemplate(kWaybillTemplateId, "temp_s_order", "运单导入模板", kWaybillItems,
                      std::size(kWaybillItems));
    AddSampleTemplate(kTOrderTemplateId, "t_order", "订单导入模板", kTOrderItems, std::size(kTOrderItems));
    AddSampleTemplate(kWmsOrderTemplateId, "wms_order_in", "入库单导入模板", kWmsOrderItems,
                      std::size(kWmsOrderItems));
    AddSampleTemplate(kTmsContractTemplateId, "tms_customer_contract_item", "合同明细导入模板",
                      kTmsContractItems, std::size(kTmsContractItems));
    AddSampleTemplate(kPartItemTemplateId, "customer_contract_item", "零件合同导入模板", kPartItems,
                      std::size(kPartItems));
    AddSampleTemplate(kVehicleTemplateId, "vehicle", "车辆导入模板", kVehicleItems, std::size(kVehicleItems));
    AddSampleTemplate(kThreePLOrderTemplateId, "3pl_order", "三方订单导入模板", kThreePLOrderItems,
                      std::size(kThreePLOrderItems));
    AddSampleTemplate(kCustomerOrderTemplateId, "rz_order", "客户订单导入模板", kCustomerOrderItems,
                      std::size(kCustomerOrderItems));
    AddSampleTemplate(kCustomerOrderExpenseTemplateId, "rz_order_expense", "订单支出导入模板",
                      kCustomerOrderExpenseItems, std::size(kCustomerOrderExpenseItems));
    AddSampleTemplate(kCustomerOrderFeeTemplateId, "rz_order_fee", "订单收入导入模板", kCustomerOrderFeeItems,
                      std::size(kCustomerOrderFeeItems));
    AddSampleTemplate("8141", "wmns_front", "前置仓导入模板", kWmsFrontItems, std::size(kWmsFrontItems));
    AddSampleTemplate("8142", "line", "线路导入模板", kLineItems, std::size(kLineItems));
    AddSampleTemplate(kWmsRateTemplateId, "wms_rate", "仓储费率导入模板", kWmsRateItems,
                      std::size(kWmsRateItems));
    AddSampleTemplate(kTransportOrderTemplateId, "transport_order", "运输单导入模板", kTransportOrderItems,
                      std::size(kTransportOrderItems));
    AddSampleTemplate(kTransferOrderTemplateId, "temp_transfer_order", "中转单导入模板", kTransferOrderItems,
                      std::size(kTransferOrderItems));
    AddSampleTemplate(kWmsGoodsTemplateId, "wms_goods", "商品导入模板", kWmsGoodsItems,
                      std::size(kWmsGoodsItems));
    AddSampleTemplate(kWmsOrderOutTemplateId, "wms_order_out", "出库单导入模板", kWmsOrderOutItems,
                      std::size(kWmsOrderOutItems));
    AddSampleTemplate(kQuotationTemplateId, "quotaion", "客户报价导入模板", kQuotationItems,
                      std::size(kQuotationItems));
    AddSampleTemplate(kWmsStockTemplateId, "wms_goods_stock", "初始库存导入模板", kWmsStockItems,
                      std::size(kWmsStockItems));
    AddSampleTemplate(kWmsLocationTemplateId, "wms_location", "库位导入模板", kWmsLocationItems,
                      std::size(kWmsLocationItems));
    AddSampleTemplate(kPssGoodsTemplateId, "pss_goods", "进销存商品导入模板", kPssGoodsItems,
                      std::size(kPssGoodsItems));
    AddSampleTemplate(kEmployeeTemplateId, "employee", "员工导入模板", kEmployeeItems,
                      std::size(kEmployeeItems));
    // The carriers' contracts take part items as the customers' do.
    AddSampleTemplate(kCarrierContractItemTemplateId, "carrier_contract_item", "承运商合同明细导入模板",
                      kPartItems, std::size(kPartItems));
    AddSampleTemplate(kCarrierTemplateId, "rz_carrier", "承运商导入模板", kCarrierItems,
                      std::size(kCarrierItems));
    const std::string heading = platform::GbkToUtf8String("客户名称");
    CAPPParamItem customers;
    WriteTemplate({{"id", "8102"},
                   {"department_id", "12"},
                   {"type", "rz_customer"},
                   {"code", "excel"},
                   {"name", platform::GbkToUtf8String("客户导入模板")}},
                  {{{"name", "name"}, {"in_name", heading}, {"out_name", heading}, {"type", "string"}}},
                  customers);
    (void)m_store.Adopt(kImportTemplateRecords, customers);
}

void FakeService::ImportRecords::AddSampleTemplate(const char* id, const char* type, const char* name,
                                                   const char* const (*items)[3], size_t count)
{
    std::vector<Fields> lines;
    for (size_t i = 0; i < count; ++i)
        lines.push_back({{"id", std::string(id) + "0" + std::to_string(i + 1)},
                         {"import_temp_id", id},
                         {"seq", std::to_string(i + 1)},
                         {"name", items[i][0]},
                         {"in_name", platform::GbkToUtf8String(items[i][1])},
                         {"out_name", platform::GbkToUtf8String(items[i][1])},
                         {"type", items[i][2]}});
    CAPPParamItem record;
    WriteTemplate({{"id", id},
                   {"department_id", "12"},
                   {"type", type},
                   {"code", "excel"},
                   {"name", platform::GbkToUtf8String(name)}},
                  lines, record);
    // Every new stand-in starts from these; a kept demo store keeps its own.
    (void)m_store.Adopt(kImportTemplateRecords, record);
}

std::string FakeService::ImportRecords::Answer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/queryTemp")
        return params.GetChildValue("id").empty() ? ListTemplates(params) : TemplateWithItems(params);
    if (path == "/api/queryTempItem")
        return TemplateItems(params);
    if (path == "/api/insertTemp")
        return SaveTemplate(params, true);
    if (path == "/api/updateTemp")
        return SaveTemplate(params, false);
    if (path == "/api/deleteTemp")
        return DeleteTemplate(params);
    if (IsImportRequest(params))
        return TakeRows(path, params);
    if (path == "/api/queryRZSOrder" && params.GetChildValue("strict") == "1")
        return FindImportedWaybill(params);
    return {};
}

std::string FakeService::ImportRecords::FindImportedWaybill(const CAPPParamItem& params) const
{
    // Only a number an import sent is the import's to answer; the offline upload's are not.
    const std::string number = params.GetChildValue("number");
    const std::vector<Fields> rows =
        number.empty() ? std::vector<Fields>{} : m_store.Query(kImportRowRecords, {{"number", {number}}});
    if (rows.empty())
        return {};
    const std::string department = params.GetChildValue("department_id");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Fields& kept : rows) {
        Fields record = SentFields(kept, true);
        const auto owner = record.find("department_id");
        if (record.count("id") == 0 ||
            (!department.empty() && owner != record.end() && owner->second != department))
            continue;
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : record)
            item->AddChild(name, value);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

std::string FakeService::ImportRecords::ListTemplates(const CAPPParamItem& params) const
{
    const std::string type = params.GetChildValue("type");
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const Fields& kept : m_store.Query(kImportTemplateRecords, {})) {
        const Fields fields = TemplateFields(m_store, kept);
        if (!type.empty() && fields.count("type") && fields.at("type") != type)
            continue;
        CAPPParamItem* item = items->AddObject("item");
        for (const auto& [name, value] : fields)
            item->AddChild(name, value);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

std::string FakeService::ImportRecords::TemplateWithItems(const CAPPParamItem& params) const
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* records = reply.AddArray("items");
    if (const std::optional<Fields> kept = m_store.Find(kImportTemplateRecords, params.GetChildValue("id")))
        WriteTemplate(TemplateFields(m_store, *kept), TemplateLines(m_store, *kept),
                      *records->AddObject("item"));
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(records->children.size()));
    return reply.ToJson();
}

std::string FakeService::ImportRecords::TemplateItems(const CAPPParamItem& params) const
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    if (const std::optional<Fields> kept =
            m_store.Find(kImportTemplateRecords, params.GetChildValue("import_temp_id")))
        for (const Fields& fields : TemplateLines(m_store, *kept)) {
            CAPPParamItem* item = items->AddObject("item");
            for (const auto& [name, value] : fields)
                item->AddChild(name, value);
        }
    return reply.ToJson();
}

std::string FakeService::ImportRecords::SaveTemplate(const CAPPParamItem& params, bool create)
{
    const CAPPParamItem* sent = params.FindChild("items");
    const CAPPParamItem* record =
        sent != nullptr && !sent->children.empty() ? sent->children.front().get() : &params;
    if (record->GetChildValue("name").empty())
        return Refusal("1", "模板名称不能为空");
    const std::string id = record->GetChildValue("id");
    if (!create && !m_store.Find(kImportTemplateRecords, id))
        return Refusal("1", "模板不存在");
    Fields fields;
    for (const char* field : {"department_id", "type", "code", "name"})
        fields[field] = record->GetChildValue(field);
    // The lines sent stand for all of them: a save without lines leaves the template none.
    std::vector<Fields> lines;
    if (const CAPPParamItem* items = record->FindChild(kTemplateLines)) {
        for (const auto& item : items->children) {
            Fields& line = lines.emplace_back();
            for (const char* field : {"name", "in_name", "out_name", "type", "iseq"})
                line[field] = item->GetChildValue(field);
        }
    }
    CAPPParamItem node;
    WriteTemplate(fields, lines, node);
    std::string stored = id;
    if (create) {
        std::string refusal;
        const std::optional<Fields> made = m_store.Insert(kImportTemplateRecords, node, &refusal);
        if (!made)
            return refusal;
        stored = made->at("id");
    } else {
        (void)m_store.Update(kImportTemplateRecords, id, node);
    }
    // The service answers with the template as it now keeps it.
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answer = reply.AddArray("items")->AddObject("item");
    for (const auto& [name, value] : TemplateFields(m_store, *m_store.Find(kImportTemplateRecords, stored)))
        answer->AddChild(name, value);
    return reply.ToJson();
}

std::string FakeService::ImportRecords::DeleteTemplate(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    std::string id = params.GetChildValue("id");
    if (id.empty() && items != nullptr && !items->children.empty())
        id = items->children.front()->GetChildValue("id");
    return m_store.Remove(kImportTemplateRecords, id) ? R"({"code":"0","msg":"ok"})"
                                                      : Refusal("1", "模板不存在");
}

std::optional<FakeService::ImportRecords::Fields>
FakeService::ImportRecords::Store(const std::string& path, const CAPPParamItem& row, std::string* refusal)
{
    if (path == kLineImportPath)
        return StoreImportedLine(m_store, row, refusal);
    if (path == kTransportImportPath)
        return StoreImportedTransportOrder(m_store, row, refusal);
    const ImportedKind* kind = ImportedKindOf(path);
    if (kind == nullptr)
        return std::nullopt;
    const StoreTable* table = kind->table;
    for (const char* field : kind->required)
        if (row.GetChildValue(field).empty()) {
            *refusal = FakeRecordStore::MissingField(*table, field);
            return std::nullopt;
        }
    CAPPParamItem record;
    record.CopyFrom(&row);
    record.RemoveChildren("iseq");
    record.RemoveChildren("is_import");
    for (const auto& [field, value] : kind->defaults)
        if (record.GetChildValue(field).empty())
            record.SetChildValue(field, value);
    // The sheet names its warehouse; the service keeps the order under the warehouse's id.
    if (record.GetChildValue("warehouse_id").empty() && !record.GetChildValue("warehouse_name").empty())
        for (const FakeRecordStore::Record& warehouse :
             m_store.Query(kWarehouseRecords, {{"name", {record.GetChildValue("warehouse_name")}}}, 0, 1))
            record.SetChildValue("warehouse_id", warehouse.at("id"));
    std::optional<Fields> stored = m_store.Insert(*table, record, refusal);
    // The state the import asks its waybills to start in, where it names one.
    if (const std::string state = row.GetChildValue("shipping_order_state");
        stored && table == &kWaybillRecords && !state.empty()) {
        (void)m_store.Update(kWaybillRecords, stored->at("id"), Fields{{"shipping_order_state", state}});
        stored = m_store.Find(kWaybillRecords, stored->at("id"));
    }
    if (stored && table == &kWmsRateRecords) {
        (void)m_store.Update(kWmsRateRecords, stored->at("id"), Fields{{"rate_no", "FL" + stored->at("id")}});
        stored = m_store.Find(kWmsRateRecords, stored->at("id"));
    }
    return stored;
}

std::string FakeService::ImportRecords::TakeRows(const std::string& path, const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* answers = reply.AddArray("items");
    for (const auto& row : params.FindChild("items")->children) {
        Fields fields;
        for (const auto& field : row->children) {
            if (field->children.empty()) {
                fields[field->name] = field->value;
                continue;
            }
            std::string goods;
            for (const auto& line : field->children) {
                const std::string name = line->GetChildValue("goods_name");
                goods += (goods.empty() ? "" : "|") + (name.empty() ? line->GetChildValue("name") : name);
            }
            fields["goods"] = goods;
            fields[field->name] = std::to_string(field->children.size());
        }
        // Waybills are known by their number, T orders by the customer's, stock orders by the
        // contract's, transfer orders by their waybill's.
        std::string number = fields["number"].empty() ? fields["customer_number"] : fields["number"];
        if (number.empty())
            number = fields["contract_number"];
        if (number.empty())
            number = fields["s_number"];
        const std::string iseq = fields["iseq"];
        std::optional<std::string> rejection;
        bool leftOut = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (const auto rejected = m_rejected.find(number); rejected != m_rejected.end())
                rejection = rejected->second;
            leftOut = std::find(m_leftOut.begin(), m_leftOut.end(), number) != m_leftOut.end();
        }
        CAPPParamItem answer;
        answer.name = "item";
        answer.AddChild("iseq", iseq);
        std::string refusal;
        const std::optional<Fields> stored = rejection ? std::nullopt : Store(path, *row, &refusal);
        // The row is kept as it came (its fields as JSON, its number to find it by), with the
        // record made from it.
        CAPPParamItem sentFields;
        for (const auto& [name, value] : fields)
            sentFields.AddChild(name, value);
        CAPPParamItem received;
        received.AddChild("number", fields["number"]);
        received.AddChild("path", path);
        received.AddChild(kRowFields, sentFields.ToJson());
        const std::optional<Fields> entry = m_store.Insert(kImportRowRecords, received);
        if (rejection || !refusal.empty()) {
            answer.AddChild("error_code", "1");
            answer.AddChild("msg", rejection ? *rejection : RefusalMessage(refusal));
        } else {
            const std::string id = stored ? stored->at("id") : entry->at("id");
            (void)m_store.Update(kImportRowRecords, entry->at("id"), Fields{{"record_id", id}});
            answer.AddChild("error_code", "0");
            answer.AddChild("id", id);
        }
        if (!leftOut)
            answers->AddObject("item")->MergeFrom(&answer, true);
    }
    bool answerUnsent = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        answerUnsent = m_answerUnsent;
    }
    if (answerUnsent) {
        CAPPParamItem* stray = answers->AddObject("item");
        stray->AddChild("iseq", "99999");
        stray->AddChild("error_code", "0");
    }
    return reply.ToJson();
}

std::vector<FakeService::ImportRecords::Fields> FakeService::ImportRecords::Received() const
{
    std::vector<Fields> rows;
    for (const Fields& kept : m_store.Query(kImportRowRecords, {}))
        rows.push_back(SentFields(kept, false));
    return rows;
}

std::vector<FakeService::ImportRecords::Fields> FakeService::ImportRecords::Created() const
{
    std::vector<Fields> created;
    for (const Fields& kept : m_store.Query(kImportRowRecords, {}))
        if (!store_replies::Field(kept, "record_id").empty())
            created.push_back(SentFields(kept, true));
    return created;
}

void FakeService::ImportRecords::RejectNumber(const std::string& number, const std::string& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rejected[number] = message;
}

void FakeService::ImportRecords::ClearRecords()
{
    // The service forgets the records its imports made as well, so that a later import's look-up
    // does not find an earlier one's rows.
    for (const Fields& row : m_store.Query(kImportRowRecords, {})) {
        const auto path = row.find("path");
        const auto made = row.find("record_id");
        if (const ImportedKind* kind = path != row.end() ? ImportedKindOf(path->second) : nullptr;
            kind != nullptr && made != row.end() && !made->second.empty())
            (void)m_store.Remove(*kind->table, made->second);
        (void)m_store.Remove(kImportRowRecords, row.at("id"));
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rejected.clear();
    m_leftOut.clear();
}

void FakeService::ImportRecords::LeaveOutNumber(const std::string& number)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_leftOut.push_back(number);
}

void FakeService::ImportRecords::AnswerUnsentRows(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerUnsent = on;
}

FakeService::ImportRecords& FakeService::Imports()
{
    FakeRecordStore& store = RecordStore();
    std::lock_guard<std::mutex> lock(m_stateMutex);
    if (!m_imports)
        m_imports = std::make_shared<ImportRecords>(store);
    return *m_imports;
}

std::string FakeService::ImportAnswer(const std::string& path, const CAPPParamItem& params)
{
    return Imports().Answer(path, params);
}
