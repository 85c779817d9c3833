// The stand-in's carrier contracts: a Zhejiang trading company's contracts with its carriers in
// every state (draft, waiting, valid, disabled, one invalidated), their part and vehicle items,
// state actions the service takes only from the state they start at, and deletions of
// invalidated contracts only. A command the account lacks the right for is refused.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"
#include "tests/support/FakeServiceMasterDataBooks.h"

#include <mutex>
#include <utility>

namespace
{

using masterbook::Row;
using masterbook::Rows;
using masterbook::Text;

struct ContractBooks {
    Rows contracts;
    Rows items;
    int nextId = 6800;
};

std::mutex g_contractLock;

Row SampleContract(const char* id, const char* state, const char8_t* carrier, const char* carrierCode,
                   const char8_t* project, const char* start, const char* end)
{
    return {{"id", id},
            {"department_id", "12"},
            {"contract_state", state},
            {"is_invalid", "0"},
            {"is_verified", "0"},
            {"carrier_name", Text(carrier)},
            {"carrier_code", carrierCode},
            {"project_name", Text(project)},
            {"project_type", "trunk"},
            {"supplier", Text(u8"浙江通途运输有限公司")},
            {"start_date", start},
            {"end_date", end},
            {"created_time", "2026-01-05 10:00:00"}};
}

Row SampleContractItem(const char* id, const char* contract, const char* odType, const char* serial,
                       const char8_t* goods, const char* vehicleType, const char* price)
{
    return {{"id", id},
            {"contract_id", contract},
            {"department_id", "12"},
            {"od_type", odType},
            {"price_type", odType == std::string("vehicle") ? "vehicle_type" : "weight"},
            {"factory", odType == std::string("ltll") ? Text(u8"余杭一厂") : ""},
            {"vehicle_type", vehicleType},
            {"serial", serial},
            {"goods_name", Text(goods)},
            {"package_name", Text(u8"纸箱")},
            {"length", "600"},
            {"width", "400"},
            {"height", "300"},
            {"package_piece", "12"},
            {"package_weight", "18.5"},
            {"price", price},
            {"pickup_fee", "50"},
            {"delivery_fee", "80"}};
}

ContractBooks SampleContractBooks()
{
    ContractBooks books;
    books.contracts = {
        SampleContract("6701", "valid", u8"浙江安吉物流有限公司", "CYS001", u8"天禾电器干线", "2026-01-01", "2026-12-31"),
        SampleContract("6702", "draft", u8"上海佳吉快运", "CYS002", u8"恒丰小商品配送", "2026-03-01", "2027-02-28"),
        SampleContract("6703", "waiting", u8"浙江安吉物流有限公司", "CYS001", u8"港城五金零担", "2026-04-01",
                       "2027-03-31"),
        SampleContract("6704", "disabled", u8"德邦物流杭州分拨中心", "CYS003", u8"锦纶纺织整车", "2025-06-01",
                       "2026-05-31"),
        SampleContract("6705", "draft", u8"上海佳吉快运", "CYS002", u8"天禾电器干线", "2026-02-01", "2026-07-31"),
        SampleContract("6706", "valid", u8"上海佳吉快运", "CYS002", u8"恒丰小商品配送", "2026-01-15", "2026-12-31"),
    };
    // A draft that was entered twice and is no longer used.
    books.contracts[4]["is_invalid"] = "1";
    books.contracts[4]["contract_state"] = "invalid";
    books.items = {
        SampleContractItem("6901", "6701", "ltll", "TH-KT-3501", u8"空调外机", "", "3.60"),
        SampleContractItem("6902", "6701", "vehicle", "", u8"整车（9.6米厢车）", "9.6", "2800"),
        SampleContractItem("6903", "6706", "ltll", "HF-XS-0028", u8"小商品混装箱", "", "1.85"),
        SampleContractItem("6904", "6703", "ltll", "GC-WJ-1120", u8"五金配件", "", "2.40"),
    };
    return books;
}

ContractBooks& ContractBooksNow()
{
    static ContractBooks books = SampleContractBooks();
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

// An item row with the fields of its contract that the item list shows.
Row ItemWithContract(const ContractBooks& books, const Row& item)
{
    Row shown = item;
    for (const Row& contract : books.contracts) {
        if (masterbook::Field(contract, "id") != masterbook::Field(item, "contract_id"))
            continue;
        for (const char* field : {"contract_state", "carrier_name", "carrier_code", "project_name", "project_type",
                                  "supplier", "start_date", "end_date"})
            shown[field] = masterbook::Field(contract, field);
    }
    return shown;
}

std::string ContractItemQuery(const ContractBooks& books, const CAPPParamItem& params)
{
    Rows shown;
    for (const Row& item : books.items) {
        Row row = ItemWithContract(books, item);
        if (masterbook::Matches(row, params, "id") && masterbook::Matches(row, params, "contract_id") &&
            masterbook::Matches(row, params, "contract_state") &&
            masterbook::Matches(row, params, "carrier_name", false))
            shown.push_back(std::move(row));
    }
    return masterbook::Query(shown, params, [](const Row&) { return true; });
}

} // namespace

void ResetMasterDataContractBooks()
{
    std::lock_guard<std::mutex> lock(g_contractLock);
    ContractBooksNow() = SampleContractBooks();
}

std::string FakeService::MasterContractAnswer(const std::string& path, const CAPPParamItem& params)
{
    for (const auto& [guarded, right] : kContractGuards)
        if (path == guarded && RightWithheld(right))
            return masterbook::Refusal("403", u8"没有该操作的权限");
    for (const ContractStep& step : kContractSteps)
        if (path == step.path && RightWithheld(step.right))
            return masterbook::Refusal("403", u8"没有该操作的权限");
    std::lock_guard<std::mutex> lock(g_contractLock);
    ContractBooks& books = ContractBooksNow();
    if (path == "/api/queryCarrierContract")
        return masterbook::Query(books.contracts, params, [&params](const Row& row) {
            return masterbook::Matches(row, params, "id") && masterbook::Matches(row, params, "contract_state") &&
                   masterbook::Matches(row, params, "carrier_name", false) &&
                   masterbook::Matches(row, params, "carrier_code", false) &&
                   masterbook::Matches(row, params, "project_name", false);
        });
    if (path == "/api/queryCarrierContractItem")
        return ContractItemQuery(books, params);
    if (path == "/api/insertCarrierContract" || path == "/api/updateCarrierContract")
        return masterbook::Save(books.contracts, params, books.nextId, [](Row& row) {
            row["contract_state"] = "draft";
            row["is_invalid"] = "0";
        });
    if (path == "/api/insertCarrierContractItem" || path == "/api/updateCarrierContractItem") {
        const CAPPParamItem* items = masterbook::SentItems(params);
        if (items != nullptr)
            for (const auto& item : items->children)
                if (masterbook::Find(books.items, item->GetChildValue("id")) == nullptr &&
                    masterbook::Find(books.contracts, item->GetChildValue("contract_id")) == nullptr)
                    return masterbook::Refusal("400", u8"合同不存在");
        return masterbook::Save(books.items, params, books.nextId);
    }
    if (path == "/api/deleteCarrierContractItem")
        return masterbook::Remove(books.items, params);
    if (path == "/api/invalidCarrierContract")
        return masterbook::Change(books.contracts, params, [](Row& row) {
            row["is_invalid"] = "1";
            return true;
        });
    if (path == "/api/uninvalidCarrierContract")
        return masterbook::Change(books.contracts, params, [](Row& row) {
            if (masterbook::Field(row, "is_invalid") != "1")
                return false;
            row["is_invalid"] = "0";
            if (masterbook::Field(row, "contract_state") == "invalid")
                row["contract_state"] = "draft";
            return true;
        });
    if (path == "/api/deleteCarrierContract") {
        const CAPPParamItem* items = masterbook::SentItems(params);
        if (items != nullptr)
            for (const auto& item : items->children)
                if (const Row* row = masterbook::Find(books.contracts, item->GetChildValue("id"));
                    row != nullptr && masterbook::Field(*row, "is_invalid") != "1")
                    return masterbook::Refusal("400", u8"合同未作废，不能删除");
        return masterbook::Remove(books.contracts, params);
    }
    for (const ContractStep& step : kContractSteps) {
        if (path != step.path)
            continue;
        return masterbook::Change(books.contracts, params, [&step](Row& row) {
            if (masterbook::Field(row, "contract_state") != step.from || masterbook::Field(row, "is_invalid") == "1")
                return false;
            row["contract_state"] = step.to;
            return true;
        });
    }
    return {};
}
