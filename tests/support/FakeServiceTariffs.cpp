// The stand-in's master-data customer contracts and the oil-price ranges of every contract on the
// record store: a contract saved for its customer starts as a draft and moves by the steps its
// list sends, each only from the state it leaves; an invalidated contract takes no step, and only
// an invalidated one is deleted, with its items. Items are saved into a contract the store holds
// and listed with their contract's fields, so the item page and the order forms read what the
// contract editor wrote. A range belongs to a contract of its side the store holds; the editor
// saves all of a contract's ranges at once, new ones and held ones together.

#include "tests/support/FakeService.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreLookupLists.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace customer_contracts
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

const StoreLookupList kContractList = {"",
                                       &kCustomerContractRecords,
                                       {"id", "contract_state", "project_type"},
                                       {"customer_name", "customer_code", "project_name"}};

const StoreLookupList kItemList = {
    "",
    &kCustomerContractItemRecords,
    {"id", "contract_id", "contract_state", "project_type", "od_type", "price_type"},
    {"customer_name", "project_name", "supplier", "serial", "goods_name"}};

const StoreLookupList kOilLinkList = {"", &kOilLinkRecords, {"id", "contract_id", "type"}};

// The state a contract must be in for each step, and the state it takes.
struct ContractStep {
    const char* path;
    const char* from;
    const char* to;
};

constexpr ContractStep kContractSteps[] = {
    {"/api/submitCustomerContract", "draft", "waiting"},
    {"/api/approveCustomerContract", "waiting", "valid"},
    {"/api/rejectCustomerContract", "waiting", "draft"},
    {"/api/pendCustomerContract", "valid", "waiting"},
    {"/api/disableCustomerContract", "valid", "disabled"},
    {"/api/enableCustomerContract", "disabled", "valid"},
};

// The contracts a range may belong to, by its side.
std::vector<const StoreTable*> ContractsOfSide(const std::string& type)
{
    if (type == "customer")
        return {&kCustomerContractRecords, &kTmsCustomerContractRecords};
    if (type == "carrier")
        return {&kCarrierContractRecords, &kTmsCarrierContractRecords};
    return {};
}

// An item with the fields of its contract the item lists show and narrow by.
Record WithContract(FakeRecordStore& store, Record item)
{
    if (const std::optional<Record> contract =
            store.Find(kCustomerContractRecords, Field(item, "contract_id")))
        for (const char* field : {"contract_state", "project_name", "project_type", "customer_name",
                                  "supplier", "start_date", "end_date"})
            item[field] = Field(*contract, field);
    return item;
}

std::string Listed(FakeRecordStore& store, const StoreLookupList& list, const CAPPParamItem& params,
                   bool withContract = false)
{
    std::vector<Record> shown;
    for (Record& row : store.Query(*list.table, {})) {
        if (withContract)
            row = WithContract(store, std::move(row));
        if (store_lookups::Listed(list, row, params))
            shown.push_back(std::move(row));
    }
    return store_replies::ListOf(store, shown, params);
}

// A new item goes into a contract the store holds; a held one keeps its contract.
std::string SaveItems(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    const bool insert = path == "/api/insertCustomerContractItem";
    for (const CAPPParamItem* item : store_replies::ItemsOf(params)) {
        const std::string contract = item->GetChildValue("contract_id");
        if (!contract.empty() && !store.Find(kCustomerContractRecords, contract))
            return FakeRecordStore::UnknownRecord(kCustomerContractRecords, contract);
    }
    return insert ? store_saves::Insert(store, kCustomerContractItemRecords, params)
                  : store_saves::Update(store, kCustomerContractItemRecords, params);
}

// Only an invalidated contract is deleted, and it takes its items with it.
std::string DeleteContracts(FakeRecordStore& store, const CAPPParamItem& params)
{
    const auto invalidated = [](const Record& held) {
        return Field(held, "is_invalid") == "1" ? std::string()
                                                : master_store::OutOfOrder(kCustomerContractRecords, held);
    };
    const std::vector<std::string> ids = store_replies::SentIds(params);
    for (const std::string& id : ids) {
        const std::optional<Record> held = store.Find(kCustomerContractRecords, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kCustomerContractRecords, id);
        if (std::string refusal = invalidated(*held); !refusal.empty())
            return refusal;
    }
    for (const std::string& id : ids)
        for (const Record& item : store.Query(kCustomerContractItemRecords, {{"contract_id", {id}}}))
            (void)store.Remove(kCustomerContractItemRecords, Field(item, "id"));
    return master_store::RemoveAll(store, kCustomerContractRecords, params, invalidated);
}

// Every range is checked before any is stored: a held one by its id, a new one by its contract.
std::string SaveRanges(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<const CAPPParamItem*> ranges = store_replies::ItemsOf(params);
    if (ranges.empty())
        return FakeRecordStore::MissingField(kOilLinkRecords, "items");
    for (const CAPPParamItem* range : ranges) {
        for (const char* field : kOilLinkRecords.required)
            if (range->GetChildValue(field).empty())
                return FakeRecordStore::MissingField(kOilLinkRecords, field);
        const std::string contract = range->GetChildValue("contract_id");
        const std::vector<const StoreTable*> sides = ContractsOfSide(range->GetChildValue("type"));
        bool held = false;
        for (const StoreTable* contracts : sides)
            held = held || store.Find(*contracts, contract).has_value();
        if (!held)
            return FakeRecordStore::UnknownRecord(sides.empty() ? kCustomerContractRecords : *sides.front(),
                                                  contract);
    }
    return master_store::Save(store, kOilLinkRecords, params);
}

std::string Answer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    const StoreTable& contracts = kCustomerContractRecords;
    if (path == "/api/queryCustomerContract")
        return Listed(store, kContractList, params);
    if (path == "/api/queryCustomerContractItem")
        return Listed(store, kItemList, params, true);
    if (path == "/api/insertCustomerContract")
        return store_saves::Insert(store, contracts, params, {{"is_invalid", "0"}, {"is_verified", "0"}});
    if (path == "/api/updateCustomerContract")
        return store_saves::Update(store, contracts, params);
    if (path == "/api/insertCustomerContractItem" || path == "/api/updateCustomerContractItem")
        return SaveItems(store, path, params);
    if (path == "/api/deleteCustomerContractItem")
        return master_store::RemoveAll(store, kCustomerContractItemRecords, params);
    if (path == "/api/invalidCustomerContract")
        return master_store::ChangeAll(
            store, contracts, params,
            [](const Record&, const CAPPParamItem&) {
                return Record{{"is_invalid", "1"}};
            },
            [&contracts](const Record& held) {
                return Field(held, "is_invalid") != "1" ? std::string()
                                                        : master_store::OutOfOrder(contracts, held);
            });
    if (path == "/api/deleteCustomerContract")
        return DeleteContracts(store, params);
    for (const ContractStep& step : kContractSteps)
        if (path == step.path)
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
    if (path == "/api/queryOilLink")
        return Listed(store, kOilLinkList, params);
    if (path == "/api/updateOilLink")
        return SaveRanges(store, params);
    if (path == "/api/deleteOilLink")
        return master_store::RemoveAll(store, kOilLinkRecords, params);
    return {};
}

} // namespace customer_contracts

std::string FakeService::TariffAnswer(const std::string& path, const CAPPParamItem& params)
{
    return customer_contracts::Answer(RecordStore(), path, params);
}
