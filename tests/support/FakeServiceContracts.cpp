// The stand-in's TMS contracts on the record store: a contract saved for a customer or a supplier
// starts as a draft and moves by the steps the list sends, each only from the state it leaves; an
// invalidated contract takes no step, and only an invalidated one is deleted. Its items are saved
// into a contract the store holds and are listed with their contract's fields, so that the items
// page and the order forms read what the contract pages wrote.

#include "tests/support/FakeServiceContracts.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreLookupLists.h"
#include "tests/support/StoreReplies.h"
#include "tests/support/StoreSaves.h"

#include "src/params/ParamItem.h"

#include <string>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace tms_contracts
{

using Record = FakeRecordStore::Record;
using store_replies::Field;

// One side's tables: the customer contracts or the supplier ones.
struct ContractSide {
    const char* noun; // "CustomerContract" in "/api/v1/insertCustomerContract"
    const StoreTable* contracts;
    const StoreTable* items;
    const StoreTable* lanes;
    const char* party;     // the contract's party, "customer_name" or "supplier"
    const char* laneParty; // the lanes' party
};

const ContractSide kContractSides[] = {
    {"CustomerContract", &kTmsCustomerContractRecords, &kTmsCustomerContractItemRecords,
     &kTmsCustomerContractParamRecords, "customer_name", "customer_name"},
    {"CarrierContract", &kTmsCarrierContractRecords, &kTmsCarrierContractItemRecords,
     &kTmsCarrierContractParamRecords, "supplier", "carrier_name"},
};

// The state a contract must be in for each step, and the state it takes.
struct ContractStep {
    const char* verb; // "submit" in "/api/v1/submitCustomerContract"
    const char* from;
    const char* to;
};

constexpr ContractStep kContractSteps[] = {
    {"submit", "draft", "waiting"}, {"approve", "waiting", "valid"},  {"reject", "waiting", "draft"},
    {"pend", "valid", "waiting"},   {"disable", "valid", "disabled"}, {"enable", "disabled", "valid"},
};

std::string V1(const char* verb, const ContractSide& books, const char* tail = "")
{
    return std::string("/api/v1/") + verb + books.noun + tail;
}

StoreLookupList ContractList(const ContractSide& books)
{
    return {"",
            books.contracts,
            {"id", "contract_state", "project_type", "is_invalid"},
            {books.party, "project_name"}};
}

StoreLookupList ItemList(const ContractSide& books)
{
    return {"",
            books.items,
            {"id", "contract_id", "contract_state", "project_type", "b_t", "price_type"},
            {books.party, "project_name", "goods_code", "goods_name"}};
}

StoreLookupList LaneList(const ContractSide& books)
{
    return {"",
            books.lanes,
            {"id", "contract_id", "item_name", "charge_type", "price_type", "price_mode"},
            {books.laneParty, "origin_address", "dest_address", "vehicle_type"}};
}

// An item with the fields of its contract the item lists show and narrow by.
Record WithContract(FakeRecordStore& store, const ContractSide& books, Record item)
{
    if (const std::optional<Record> contract = store.Find(*books.contracts, Field(item, "contract_id")))
        for (const char* field :
             {"contract_state", "project_name", "project_type", books.party, "department_id"})
            if (!Field(*contract, field).empty())
                item[field] = Field(*contract, field);
    return item;
}

std::string Items(FakeRecordStore& store, const ContractSide& books, const CAPPParamItem& params)
{
    const StoreLookupList list = ItemList(books);
    std::vector<Record> shown;
    for (Record& item : store.Query(*books.items, {})) {
        Record row = WithContract(store, books, std::move(item));
        if (store_lookups::Listed(list, row, params))
            shown.push_back(std::move(row));
    }
    return store_replies::ListOf(store, shown, params);
}

std::string Listed(FakeRecordStore& store, const StoreLookupList& list, const CAPPParamItem& params)
{
    std::vector<Record> shown;
    for (Record& row : store.Query(*list.table, {}))
        if (store_lookups::Listed(list, row, params))
            shown.push_back(std::move(row));
    return store_replies::ListOf(store, shown, params);
}

// A new item goes into a contract the store holds.
std::string InsertItems(FakeRecordStore& store, const ContractSide& books, const CAPPParamItem& params)
{
    for (const CAPPParamItem* item : store_replies::ItemsOf(params)) {
        const std::string contract = item->GetChildValue("contract_id");
        if (!contract.empty() && !store.Find(*books.contracts, contract))
            return FakeRecordStore::UnknownRecord(*books.contracts, contract);
    }
    return store_saves::Insert(store, *books.items, params);
}

std::string Step(FakeRecordStore& store, const ContractSide& books, const ContractStep& step,
                 const CAPPParamItem& params)
{
    const StoreTable& contracts = *books.contracts;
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

std::string BooksAnswer(FakeRecordStore& store, const ContractSide& books, const std::string& path,
                        const CAPPParamItem& params)
{
    const StoreTable& contracts = *books.contracts;
    if (path == V1("query", books))
        return Listed(store, ContractList(books), params);
    if (path == V1("query", books, "Item"))
        return Items(store, books, params);
    if (path == V1("query", books, "ItemParams"))
        return Listed(store, LaneList(books), params);
    if (path == V1("insert", books))
        return store_saves::Insert(store, contracts, params, {{"is_invalid", "0"}, {"is_verified", "0"}});
    if (path == V1("update", books))
        return store_saves::Update(store, contracts, params);
    if (path == V1("insert", books, "Item"))
        return InsertItems(store, books, params);
    if (path == V1("update", books, "Item"))
        return store_saves::Update(store, *books.items, params);
    // Only a draft or a disabled contract is invalidated; only an invalidated one is deleted.
    if (path == V1("invalid", books))
        return master_store::ChangeAll(
            store, contracts, params,
            [](const Record&, const CAPPParamItem&) {
                return Record{{"is_invalid", "1"}};
            },
            [&contracts](const Record& held) {
                const std::string state = Field(held, "contract_state");
                return Field(held, "is_invalid") != "1" && (state == "draft" || state == "disabled")
                           ? std::string()
                           : master_store::OutOfOrder(contracts, held);
            });
    if (path == V1("delete", books))
        return master_store::RemoveAll(store, contracts, params, [&contracts](const Record& held) {
            return Field(held, "is_invalid") == "1" ? std::string()
                                                    : master_store::OutOfOrder(contracts, held);
        });
    for (const ContractStep& step : kContractSteps)
        if (path == V1(step.verb, books))
            return Step(store, books, step, params);
    return {};
}

} // namespace tms_contracts

std::string ContractAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace tms_contracts;
    if (path.rfind("/api/v1/", 0) != 0)
        return {};
    for (const ContractSide& books : kContractSides)
        if (std::string answer = BooksAnswer(store, books, path, params); !answer.empty())
            return answer;
    return {};
}
