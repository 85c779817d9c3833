// The stand-in's carrier contracts on the record store: a Zhejiang trading company's contracts
// with its carriers in every state (draft, waiting, valid, disabled, one invalidated), their part
// and vehicle items, state actions the service takes only from the state they start at, and
// deletions of invalidated contracts only. A command the account lacks the right for is refused.
// The project order form's look-ups (projects, their types, suppliers, carriers, business forms,
// box types, parts) read the contracts in force and their items, so a contract approved on its
// page is offered there.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace master_contracts
{

using store_replies::Field;
using store_replies::Matches;
using Record = FakeRecordStore::Record;
using master_store::Utf8;

struct ContractSamples {
    std::vector<Record> contracts;
    std::vector<Record> items;
};

// A request's checks and writes go together.
std::mutex g_contractLock;

Record SampleContract(const char* id, const char* state, const char8_t* carrier, const char* carrierCode,
                      const char8_t* project, const char* start, const char* end)
{
    return {{"id", id},
            {"department_id", "12"},
            {"contract_state", state},
            {"is_invalid", "0"},
            {"is_verified", "0"},
            {"carrier_name", Utf8(carrier)},
            {"carrier_code", carrierCode},
            {"project_name", Utf8(project)},
            {"project_type", "trunk"},
            {"supplier", Utf8(u8"浙江通途运输有限公司")},
            {"start_date", start},
            {"end_date", end},
            {"created_time", "2026-01-05 10:00:00"}};
}

Record SampleContractItem(const char* id, const char* contract, const char* odType, const char* serial,
                          const char8_t* goods, const char8_t* vehicleType, const char* price)
{
    return {{"id", id},
            {"contract_id", contract},
            {"department_id", "12"},
            {"od_type", odType},
            {"price_type", odType == std::string("vehicle") ? "vehicle_type" : "weight"},
            {"factory", odType == std::string("ltll") ? Utf8(u8"余杭一厂") : ""},
            {"vehicle_type", Utf8(vehicleType)},
            {"serial", serial},
            {"goods_name", Utf8(goods)},
            {"package_name", Utf8(u8"纸箱")},
            {"length", "600"},
            {"width", "400"},
            {"height", "300"},
            {"package_piece", "12"},
            {"package_weight", "18.5"},
            {"price", price},
            {"pickup_fee", "50"},
            {"delivery_fee", "80"}};
}

ContractSamples SampleContracts()
{
    ContractSamples books;
    books.contracts = {
        SampleContract("6701", "valid", u8"浙江安吉物流有限公司", "CYS001", u8"天禾电器干线", "2026-01-01",
                       "2026-12-31"),
        SampleContract("6702", "draft", u8"上海佳吉快运", "CYS002", u8"恒丰小商品配送", "2026-03-01",
                       "2027-02-28"),
        SampleContract("6703", "waiting", u8"浙江安吉物流有限公司", "CYS001", u8"港城五金零担", "2026-04-01",
                       "2027-03-31"),
        SampleContract("6704", "disabled", u8"德邦物流杭州分拨中心", "CYS003", u8"锦纶纺织整车", "2025-06-01",
                       "2026-05-31"),
        SampleContract("6705", "draft", u8"上海佳吉快运", "CYS002", u8"天禾电器干线", "2026-02-01",
                       "2026-07-31"),
        SampleContract("6706", "valid", u8"上海佳吉快运", "CYS002", u8"恒丰小商品配送", "2026-01-15",
                       "2026-12-31"),
    };
    // A draft that was entered twice and is no longer used.
    books.contracts[4]["is_invalid"] = "1";
    books.contracts[4]["contract_state"] = "invalid";
    // The project orders of 华东仓配项目 are entered under these: two in force with the supplier
    // 浙江顺程 and one that ran out at mid-year.
    const struct {
        const char* id;
        const char8_t* carrier;
        const char* carrierCode;
        const char8_t* supplier;
        const char* end;
    } projectContracts[] = {
        {"6707", u8"浙江安吉物流有限公司", "CYS001", u8"浙江顺程物流有限公司", "2027-12-31"},
        {"6708", u8"Haiyun", "CYS004", u8"浙江顺程物流有限公司", "2027-12-31"},
        {"6709", u8"德邦物流杭州分拨中心", "CYS003", u8"上海港联集装箱运输有限公司", "2026-06-30"},
    };
    for (const auto& project : projectContracts) {
        Record contract = SampleContract(project.id, "valid", project.carrier, project.carrierCode,
                                         u8"华东仓配项目", "2026-01-01", project.end);
        // The project's own type, as the contract editor copies it from the project.
        contract["project_type"] = "distribution";
        contract["supplier"] = Utf8(project.supplier);
        books.contracts.push_back(std::move(contract));
    }
    books.items = {
        SampleContractItem("6901", "6701", "ltll", "TH-KT-3501", u8"空调外机", u8"", "3.60"),
        SampleContractItem("6902", "6701", "vehicle", "", u8"整车（9.6米厢车）", u8"9.6", "2800"),
        SampleContractItem("6903", "6706", "ltll", "HF-XS-0028", u8"小商品混装箱", u8"", "1.85"),
        SampleContractItem("6904", "6703", "ltll", "GC-WJ-1120", u8"五金配件", u8"", "2.40"),
        SampleContractItem("6905", "6707", "vehicle", "", u8"整车（4.2米厢车）", u8"4.2米厢式", "1200"),
        SampleContractItem("6907", "6708", "ocean", "", u8"出口整箱", u8"", "2850"),
        SampleContractItem("6908", "6708", "back_box", "", u8"空箱返还", u8"", "1650"),
        SampleContractItem("6909", "6709", "ltll", "GB10041-B", u8"木箱零件", u8"", "3.10"),
    };
    books.items[5]["box_type"] = "40HQ";
    books.items[6]["box_type"] = "20GP";
    books.items[7]["box_type"] = Utf8(u8"木箱");
    // The project's parts under 6707, as its part picker lists them: four kinds of part in turn,
    // from three factories, priced by the piece.
    const struct {
        const char* prefix;
        const char* suffix;
        const char8_t* box;
        const char* piece;
        const char* weight;
        const char* volume;
        const char* packedWeight;
        const char* packedVolume;
    } kinds[] = {{"P", "A", u8"周转箱", "12", "2.5", "0.036", "2.6", "0.04"},
                 {"C", "B", u8"纸箱", "8", "18.5", "0.36", "19", "0.4"},
                 {"H", "A", u8"铁架", "20", "0.75", "0.012", "0.8", "0.015"},
                 {"GB", "B", u8"木箱", "6", "41.2", "0.85", "42", "0.9"}};
    const char8_t* const factories[] = {u8"萧山一厂", u8"安亭总装", u8"北仑二厂"};
    for (int n = 0; n < 24; ++n) {
        const auto& kind = kinds[n % 4];
        const std::string id = n == 0 ? "6906" : std::to_string(6910 + n);
        const std::string serial = kind.prefix + std::to_string(10020 + 7 * n) + "-" + kind.suffix;
        Record part = SampleContractItem(id.c_str(), "6707", "ltll", serial.c_str(), u8"", u8"", "2.80");
        const std::string box = Utf8(kind.box);
        for (const auto& [field, value] :
             {std::pair<const char*, std::string>{"goods_name", box + Utf8(u8"零件")},
              {"box_type", box},
              {"package_name", box},
              {"factory", Utf8(factories[n % 3])},
              {"price_type", "piece"},
              {"package_piece", kind.piece},
              {"package_weight", kind.weight},
              {"package_volume", kind.volume},
              {"r_package_weight", kind.packedWeight},
              {"r_package_volume", kind.packedVolume},
              {"model", "M-" + std::to_string(300 + n)},
              {"specification", std::to_string(40 + n) + "x30x25"},
              {"origin_address", Utf8(u8"杭州萧山经济开发区")},
              {"dest_address", Utf8(u8"上海嘉定安亭")}})
            part[field] = value;
        books.items.push_back(std::move(part));
    }
    return books;
}

// The state a contract must be in for each action, and the state it reaches.
struct ContractStep {
    const char* path;
    const char* right;
    const char* from;
    const char* to;
};

constexpr ContractStep kContractSteps[] = {
    {"/api/submitCarrierContract", "carrier_contract_submit", "draft", "waiting"},
    {"/api/approveCarrierContract", "carrier_contract_approve", "waiting", "valid"},
    {"/api/rejectCarrierContract", "carrier_contract_reject", "waiting", "draft"},
    {"/api/pendCarrierContract", "carrier_contract_pend", "valid", "waiting"},
    {"/api/disableCarrierContract", "carrier_contract_disable", "valid", "disabled"},
    {"/api/enableCarrierContract", "carrier_contract_enable", "disabled", "valid"},
};

const std::pair<const char*, const char*> kContractGuards[] = {
    {"/api/invalidCarrierContract", "carrier_contract_invalid"},
    {"/api/uninvalidCarrierContract", "carrier_contract_invalid"},
    {"/api/deleteCarrierContract", "carrier_contract_delete"},
    {"/api/insertCarrierContract", "carrier_contract_new"},
    {"/api/updateCarrierContract", "carrier_contract_update"},
};

// An item with the fields of its contract that the item list shows.
Record ItemWithContract(FakeRecordStore& store, const Record& item)
{
    Record shown = item;
    const std::optional<Record> contract = store.Find(kCarrierContractRecords, Field(item, "contract_id"));
    if (contract)
        for (const char* field : {"contract_state", "carrier_name", "carrier_code", "project_name",
                                  "project_type", "supplier", "start_date", "end_date"})
            shown[field] = Field(*contract, field);
    return shown;
}

std::string ContractItemQuery(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> shown;
    for (const Record& item : store.Query(kCarrierContractItemRecords, {})) {
        Record row = ItemWithContract(store, item);
        if (Matches(row, params, "id") && Matches(row, params, "contract_id") &&
            Matches(row, params, "contract_state") && Matches(row, params, "carrier_name", false) &&
            Matches(row, params, "carrier_code", false) && Matches(row, params, "project_name", false) &&
            Matches(row, params, "serial", false))
            shown.push_back(std::move(row));
    }
    return master_store::ListOf(store, shown, params);
}

std::string Refused(const char8_t* message)
{
    return FakeRecordStore::Refusal("400", Utf8(message));
}

// A new item belongs to a contract the store holds.
std::string SaveItems(FakeRecordStore& store, const CAPPParamItem& params)
{
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children) {
            const std::string contract = item->GetChildValue("contract_id");
            if (item->GetChildValue("id").empty() && !contract.empty() &&
                !store.Find(kCarrierContractRecords, contract))
                return FakeRecordStore::UnknownRecord(kCarrierContractRecords, contract);
        }
    return master_store::Save(store, kCarrierContractItemRecords, params);
}

// The order forms' look-ups read the contracts in force: valid, not invalidated and running on
// the service's day. A field sent narrows to the contracts whose field holds it (a typed part of
// a name), or equals it when the request asks "strict".
std::vector<Record> ContractsInForce(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string today = store_replies::NowText().substr(0, 10);
    const bool strict = !params.GetChildValue("strict").empty();
    std::vector<Record> inForce;
    for (Record& contract : store.Query(kCarrierContractRecords, {{"contract_state", {"valid"}}})) {
        if (Field(contract, "is_invalid") == "1" || Field(contract, "start_date") > today ||
            (!Field(contract, "end_date").empty() && Field(contract, "end_date") < today))
            continue;
        bool named = true;
        for (const char* field : {"project_name", "project_type", "supplier", "carrier_name"})
            named = named && Matches(contract, params, field, strict);
        if (named)
            inForce.push_back(std::move(contract));
    }
    return inForce;
}

// One row per value of the field, in the order first met; each row is the first record holding
// it, with the stored record of that name (a carrier's phone and account) under it.
std::vector<Record> OnePerValue(FakeRecordStore& store, const std::vector<Record>& records, const char* field,
                                const StoreTable* named = nullptr)
{
    std::vector<Record> rows;
    std::vector<std::string> seen;
    for (const Record& record : records) {
        const std::string value = Field(record, field);
        if (value.empty() || std::find(seen.begin(), seen.end(), value) != seen.end())
            continue;
        seen.push_back(value);
        Record row = record;
        if (named != nullptr) {
            const std::vector<Record> held = store.Query(*named, {{"name", {value}}});
            if (!held.empty())
                for (const auto& [name, heldValue] : held.front())
                    row[name] = heldValue;
            row["name"] = value;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The items of the contracts in force, each with its contract's parties.
std::vector<Record> ItemsInForce(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> items;
    for (const Record& contract : ContractsInForce(store, params))
        for (Record& item :
             store.Query(kCarrierContractItemRecords, {{"contract_id", {Field(contract, "id")}}}))
            items.push_back(ItemWithContract(store, item));
    return items;
}

// The order forms' part look-ups: the items of the contracts in force for the parties the form
// names, of the business form and factory sent, with the typed part of a part number.
std::string ContractParts(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> parts;
    for (Record& item : ItemsInForce(store, params))
        if (Matches(item, params, "od_type") && Matches(item, params, "factory") &&
            Matches(item, params, "serial", false))
            parts.push_back(std::move(item));
    return master_store::ListOf(store, parts, params);
}

std::string ContractLookup(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    // The contract pages name their query type; the order form asks the items of its project.
    if (path == "/api/queryCarrierContractItemSerial" ||
        (path == "/api/queryCarrierContractItem" && !params.GetChildValue("project_name").empty() &&
         params.GetChildValue("rz_query_type").empty()))
        return ContractParts(store, params);
    if (path == "/api/queryCarrierContractProjectName")
        return master_store::ListOf(
            store, OnePerValue(store, ContractsInForce(store, params), "project_name"), params);
    if (path == "/api/queryCarrierContractProjectType")
        return master_store::ListOf(
            store, OnePerValue(store, ContractsInForce(store, params), "project_type"), params);
    if (path == "/api/queryCarrierContractSupplier")
        return master_store::ListOf(
            store, OnePerValue(store, ContractsInForce(store, params), "supplier", &kSupplierRecords),
            params);
    if (path == "/api/queryCarrierContractCarrier")
        return master_store::ListOf(
            store, OnePerValue(store, ContractsInForce(store, params), "carrier_name", &kCarrierRecords),
            params);
    if (path == "/api/queryCarrierContractOdType")
        return master_store::ListOf(store, OnePerValue(store, ItemsInForce(store, params), "od_type"),
                                    params);
    // The request names no business form: every box type the items in force price is offered.
    if (path == "/api/queryCarrierContractBoxType")
        return master_store::ListOf(store, OnePerValue(store, ItemsInForce(store, params), "box_type"),
                                    params);
    return {};
}

} // namespace master_contracts

std::vector<FakeRecordStore::Record> CarrierContractsInForce(FakeRecordStore& store,
                                                             const CAPPParamItem& params)
{
    return master_contracts::ContractsInForce(store, params);
}

void SeedMasterContracts(FakeRecordStore& store)
{
    using namespace master_contracts;
    const ContractSamples samples = SampleContracts();
    master_store::Adopt(store, kCarrierContractRecords, samples.contracts);
    master_store::Adopt(store, kCarrierContractItemRecords, samples.items);
}

std::string FakeService::MasterContractAnswer(const std::string& path, const CAPPParamItem& params)
{
    using namespace master_contracts;
    for (const auto& [guarded, right] : kContractGuards)
        if (path == guarded && RightWithheld(right))
            return FakeRecordStore::Refusal("403", Utf8(u8"没有该操作的权限"));
    for (const ContractStep& step : kContractSteps)
        if (path == step.path && RightWithheld(step.right))
            return FakeRecordStore::Refusal("403", Utf8(u8"没有该操作的权限"));
    std::lock_guard<std::mutex> lock(g_contractLock);
    FakeRecordStore& store = RecordStore();
    const StoreTable& contracts = kCarrierContractRecords;
    if (std::string lookup = ContractLookup(store, path, params); !lookup.empty())
        return lookup;
    if (path == "/api/queryCarrierContract")
        return master_store::List(store, contracts, params, [&params](const Record& row) {
            return Matches(row, params, "id") && Matches(row, params, "contract_state") &&
                   Matches(row, params, "carrier_name", false) &&
                   Matches(row, params, "carrier_code", false) && Matches(row, params, "project_name", false);
        });
    if (path == "/api/queryCarrierContractItem")
        return ContractItemQuery(store, params);
    if (path == "/api/insertCarrierContract" || path == "/api/updateCarrierContract")
        return master_store::Save(store, contracts, params, {{"is_invalid", "0"}});
    if (path == "/api/insertCarrierContractItem" || path == "/api/updateCarrierContractItem")
        return SaveItems(store, params);
    if (path == "/api/deleteCarrierContractItem")
        return master_store::RemoveAll(store, kCarrierContractItemRecords, params);
    if (path == "/api/invalidCarrierContract")
        return master_store::ChangeAll(store, contracts, params, [](const Record&, const CAPPParamItem&) {
            return Record{{"is_invalid", "1"}};
        });
    if (path == "/api/uninvalidCarrierContract")
        return master_store::ChangeAll(
            store, contracts, params,
            [](const Record& held, const CAPPParamItem&) {
                Record changed{{"is_invalid", "0"}};
                if (Field(held, "contract_state") == "invalid")
                    changed["contract_state"] = "draft";
                return changed;
            },
            [&contracts](const Record& held) {
                return Field(held, "is_invalid") == "1" ? std::string()
                                                        : master_store::OutOfOrder(contracts, held);
            });
    if (path == "/api/deleteCarrierContract")
        return master_store::RemoveAll(store, contracts, params, [](const Record& held) {
            return Field(held, "is_invalid") == "1" ? std::string() : Refused(u8"合同未作废，不能删除");
        });
    for (const ContractStep& step : kContractSteps) {
        if (path != step.path)
            continue;
        return master_store::ChangeAll(
            store, contracts, params,
            [&step](const Record&, const CAPPParamItem&) {
                return Record{{"contract_state", step.to}};
            },
            [&step, &contracts](const Record& held) {
                return Field(held, "contract_state") == step.from && Field(held, "is_invalid") != "1"
                           ? std::string()
                           : master_store::OutOfOrder(contracts, held);
            });
    }
    return {};
}
