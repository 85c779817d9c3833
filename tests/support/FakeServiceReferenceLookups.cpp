// The service's reference look-ups, each read from the record store with the request's
// conditions and paging: what the forms' boxes and the home page offer is what the day's records
// hold, so a consignor saved on a waybill, a signer of a receipt or an employee imported is
// offered the next time.

#include "tests/support/FakeServiceReferenceLookups.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceInvoiceChain.h"
#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/StoreReplies.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace reference_lookups
{

using store_replies::Field;
using store_replies::Matches;
using Record = FakeRecordStore::Record;

std::string Paged(const std::vector<Record>& rows, const CAPPParamItem& params)
{
    return store_replies::RowsReply(rows, store_replies::NumberOf(params, "offset"),
                                    store_replies::NumberOf(params, "rows"));
}

// The values of a condition sent as one value or several joined by "|" ("7|9").
std::vector<std::string> Alternatives(const std::string& sent)
{
    std::vector<std::string> values;
    size_t start = 0;
    while (!sent.empty() && start <= sent.size()) {
        const size_t end = std::min(sent.find('|', start), sent.size());
        values.push_back(sent.substr(start, end - start));
        start = end + 1;
    }
    return values;
}

// ---- The home page ----

// A record counts for the branch it names; one naming none counts for every branch.
bool OfBranch(const Record& record, const std::string& branch)
{
    return branch.empty() || Field(record, "department_id").empty() ||
           Field(record, "department_id") == branch;
}

int Count(FakeRecordStore& store, const StoreTable& table, const char* field,
          const std::vector<std::string>& values, const std::string& branch)
{
    const std::vector<Record> held = store.Query(table, {{field, values}}, 0, 0, nullptr, {"department_id"});
    return static_cast<int>(std::count_if(held.begin(), held.end(),
                                          [&branch](const Record& row) { return OfBranch(row, branch); }));
}

// The figures as the service counts them, each the records of the asked branch in a state:
// waybills waiting to be loaded; on a truck (being loaded or under way); trucks and transfers
// under way; receipts not signed, signed but not received back, received but not returned; and
// waybills, transport and transfer orders whose fees are not verified. The monthly line gives
// each month of the asked window the figures kept when the month was closed (for the month under
// way, those of its days before the stored samples), and counts on them the stored waybills
// accepted in it, with their fees and the verified waybills' fees.
std::string HomePage(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string branch = params.GetChildValue("department_id");
    const std::pair<const char*, int> figures[] = {
        {"waiting", Count(store, kWaybillRecords, "shipping_order_state", {"waiting"}, branch)},
        {"working", Count(store, kWaybillRecords, "shipping_order_state", {"loading", "transit"}, branch)},
        {"under_way_vehicle",
         Count(store, kTransportOrderRecords, "transport_order_state", {"working"}, branch)},
        {"under_way_transfer",
         Count(store, kTransferOrderRecords, "transfer_order_state", {"working"}, branch)},
        {"receipt_unsigned", Count(store, kReceiptRecords, "receipt_state", {"", "waiting"}, branch)},
        {"receipt_unreceived",
         Count(store, kReceiptRecords, "receipt_state", {"signed", "sent", "handin"}, branch)},
        {"receipt_unreturned", Count(store, kReceiptRecords, "receipt_state", {"recved"}, branch)},
        {"s_order_unverified", Count(store, kWaybillRecords, "is_verified", {"", "0"}, branch)},
        {"transport_unverified", Count(store, kTransportOrderRecords, "is_verified", {"", "0"}, branch)},
        {"transfer_unverified", Count(store, kTransferOrderRecords, "is_verified", {"", "0"}, branch)},
    };
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* status = reply.AddObject("S_ORDER_STATUS");
    for (const auto& [name, count] : figures)
        status->AddChild(name, std::to_string(count));
    const std::string from = params.GetChildValue("rz_start_time");
    const std::string to = params.GetChildValue("rz_stop_time");
    struct Month {
        int count = 0;
        double fees = 0;
        double verified = 0;
    };
    std::map<std::string, Month> months; // by "yyyy-mm"
    for (const Record& closed : store.Query(kClosedMonthRecords, {})) {
        const std::string key = Field(closed, "month");
        if (!OfBranch(closed, branch) || key.size() != 7 || (!from.empty() && key < from.substr(0, 7)) ||
            (!to.empty() && key > to.substr(0, 7)))
            continue;
        Month& month = months[key];
        month.count += std::atoi(Field(closed, "count").c_str());
        month.fees += std::atof(Field(closed, "total_fee").c_str());
        month.verified += std::atof(Field(closed, "v_total_fee").c_str());
    }
    for (const Record& waybill : store.Query(kWaybillRecords, {}, 0, 0, nullptr,
                                             {"department_id", "accept_date", "total_fee", "is_verified"})) {
        const std::string accepted = Field(waybill, "accept_date");
        if (!OfBranch(waybill, branch) || accepted.size() < 7 || (!from.empty() && accepted < from) ||
            (!to.empty() && accepted > to))
            continue;
        Month& month = months[accepted.substr(0, 7)];
        const double fee = std::atof(Field(waybill, "total_fee").c_str());
        ++month.count;
        month.fees += fee;
        if (Field(waybill, "is_verified") == "1")
            month.verified += fee;
    }
    CAPPParamItem* monthly = reply.AddArray("S_ORDER_MONTHLY");
    const auto amount = [](double value) { return std::to_string(static_cast<long long>(value + 0.5)); };
    for (const auto& [key, month] : months) {
        CAPPParamItem* item = monthly->AddObject("item");
        item->AddChild("month", std::to_string(std::atoi(key.substr(5, 2).c_str())));
        item->AddChild("year", key.substr(0, 4));
        item->AddChild("count", std::to_string(month.count));
        item->AddChild("total_fee", amount(month.fees));
        item->AddChild("v_total_fee", amount(month.verified));
    }
    return reply.ToJson();
}

// ---- The lists of reference records ----

// The regions a box offers: a level, a parent or an id picks, a typed name narrows; the
// department sent does not (the regions are the country's).
std::string Regions(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> rows;
    for (Record& region : store.Query(kRegionRecords, {}))
        if (Matches(region, params, "id") && Matches(region, params, "pid") &&
            Matches(region, params, "level") && Matches(region, params, "name", false))
            rows.push_back(std::move(region));
    // By code, as the service lists its region tree: a province's cities in their order.
    std::stable_sort(rows.begin(), rows.end(), [](const Record& a, const Record& b) {
        return std::atol(Field(a, "id").c_str()) < std::atol(Field(b, "id").c_str());
    });
    return Paged(rows, params);
}

// The export templates made for the list whose code is sent; a list with none of its own is
// offered the waybill list's, the company's general templates.
constexpr const char* kGeneralTemplates = "ui_table_rz_shipping_order";

std::string ExportTemplates(FakeRecordStore& store, const CAPPParamItem& params)
{
    const auto listed = [&store, &params](const std::string& code) {
        std::vector<Record> rows;
        for (Record& kept : store.Query(kExportTemplateRecords, {{"code", {code}}}))
            if (Matches(kept, params, "id") && Matches(kept, params, "name", false))
                rows.push_back(std::move(kept));
        return rows;
    };
    const std::string code = params.GetChildValue("code");
    std::vector<Record> rows = code.empty() ? store.Query(kExportTemplateRecords, {}) : listed(code);
    if (rows.empty() && !code.empty())
        rows = listed(kGeneralTemplates);
    return Paged(rows, params);
}

// The print templates' versions, as the start-up and the designer compare them with their own:
// each template the designer keeps without its content, of the kind and branches asked.
std::string TemplateVersions(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<FakeRecordStore::Condition> where;
    for (const char* field : {"id", "type", "department_id"})
        if (const std::string sent = params.GetChildValue(field); !sent.empty())
            where.push_back({field, Alternatives(sent)});
    return Paged(store.Query(kPrintTemplateRecords, where, 0, 0, nullptr,
                             {"id", "company_id", "department_id", "type", "name", "version", "is_used"}),
                 params);
}

// The claimants a write-off's box offers: the stored employees, a typed name narrowing them.
std::string Claimants(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string typed = params.GetChildValue("claimant");
    std::vector<Record> rows;
    for (const Record& employee :
         store.Query(kEmployeeRecords, {{"state", {"", "on"}}}, 0, 0, nullptr, {"name", "department_name"}))
        if (Field(employee, "name").find(typed) != std::string::npos)
            rows.push_back({{"claimant", Field(employee, "name")},
                            {"department_name", Field(employee, "department_name")}});
    return Paged(rows, params);
}

// The projects of the signed-in account (the projects' relations naming it; an account named
// in none, a project company's own, is offered every project), a typed name narrowing them; the
// project names alone, once each, when the box asks for them.
std::vector<Record> ProjectsOfTheAccount(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> related = store.Query(kProjectUserRecords, {});
    const std::string account = params.GetChildValue("username");
    if (std::any_of(related.begin(), related.end(),
                    [&account](const Record& row) { return Field(row, "username") == account; }))
        related.erase(
            std::remove_if(related.begin(), related.end(),
                           [&account](const Record& row) { return Field(row, "username") != account; }),
            related.end());
    const bool strict = params.GetChildValue("strict") == "1";
    const bool namesOnly = params.GetChildValue("rz_query_type") == "project_name";
    std::set<std::string> named;
    std::vector<Record> rows;
    for (Record& row : related) {
        if (!Matches(row, params, "project_name", strict))
            continue;
        if (namesOnly && !named.insert(Field(row, "project_name")).second)
            continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

// The types of one project the account sees, asked strictly by its name: one row for each type
// the carrier contracts in force of that project name. Rule chosen: the types are the contracts',
// as the order form's later look-ups (suppliers, carriers, parts) read those same contracts by
// the type chosen; a project the account does not see has none.
std::string ProjectTypes(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> rows;
    if (ProjectsOfTheAccount(store, params).empty())
        return Paged(rows, params);
    CAPPParamItem asked;
    asked.AddChild("project_name", params.GetChildValue("project_name"));
    asked.AddChild("strict", "1");
    std::set<std::string> types;
    for (const Record& contract : CarrierContractsInForce(store, asked)) {
        const std::string type = Field(contract, "project_type");
        if (!type.empty() && types.insert(type).second)
            rows.push_back({{"id", Field(contract, "id")},
                            {"project_name", Field(contract, "project_name")},
                            {"project_type", type},
                            {"username", params.GetChildValue("username")}});
    }
    return Paged(rows, params);
}

std::string AccountProjects(FakeRecordStore& store, const CAPPParamItem& params)
{
    if (params.GetChildValue("strict") == "1" && !params.GetChildValue("project_name").empty())
        return ProjectTypes(store, params);
    return Paged(ProjectsOfTheAccount(store, params), params);
}

// The consignors the list filters offer: those the stored waybills of the branch name, the most
// waybills first with their count, then the customers no such waybill names yet; a typed name
// narrows both.
std::string Consignors(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string branch = params.GetChildValue("department_id");
    const std::string typed = params.GetChildValue("consignor_name");
    std::map<std::string, int> counts;
    std::vector<std::string> order;
    for (const Record& waybill :
         store.Query(kWaybillRecords, {}, 0, 0, nullptr, {"consignor_name", "department_id"})) {
        const std::string name = Field(waybill, "consignor_name");
        if (name.empty() || !OfBranch(waybill, branch) || name.find(typed) == std::string::npos)
            continue;
        if (counts[name]++ == 0)
            order.push_back(name);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&counts](const std::string& a, const std::string& b) { return counts[a] > counts[b]; });
    // Then the consignors the branch's orders named before the day began (the remembered ones).
    std::vector<std::string> remembered;
    for (const StoreTable& table : kHistoryRecords) {
        if (std::string(table.name) != "rz_history_consignor_name")
            continue;
        for (const Record& held : store.Query(table, {}, 0, 0, nullptr, {"consignor_name"})) {
            const std::string name = Field(held, "consignor_name");
            if (!name.empty() && name.find(typed) != std::string::npos &&
                std::find(remembered.begin(), remembered.end(), name) == remembered.end())
                remembered.push_back(name);
        }
    }
    for (const std::string& name : remembered)
        if (counts.count(name) == 0) {
            counts[name] = 0;
            order.push_back(name);
        }
    std::vector<Record> rows;
    for (const std::string& name : order)
        rows.push_back({{"consignor_name", name}, {"total", std::to_string(counts[name])}});
    for (const Record& customer : store.Query(kCustomerRecords, {}, 0, 0, nullptr, {"name"})) {
        const std::string name = Field(customer, "name");
        if (!name.empty() && counts.count(name) == 0 && name.find(typed) != std::string::npos) {
            counts[name] = 0;
            rows.push_back({{"consignor_name", name}, {"total", "0"}});
        }
    }
    return Paged(rows, params);
}

// The people who took goods at the branch asked for: those it held before the day began, and
// every signer of a stored receipt with the id number shown at the signing.
std::string Receivers(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<Record> held = store.Query(kReceiverRecords, {});
    for (const Record& receipt :
         store.Query(kReceiptRecords, {}, 0, 0, nullptr,
                     {"receipt_signer", "receipt_signer_idnumber", "department_id"})) {
        const std::string name = Field(receipt, "receipt_signer");
        const std::string idNumber = Field(receipt, "receipt_signer_idnumber");
        const std::string branch = Field(receipt, "department_id");
        if (name.empty() || std::any_of(held.begin(), held.end(), [&](const Record& row) {
                return Field(row, "name") == name && Field(row, "idnumber") == idNumber &&
                       Field(row, "department_id") == branch;
            }))
            continue;
        (void)store.Insert(
            kReceiverRecords,
            *store_replies::NodeOf({{"name", name}, {"idnumber", idNumber}, {"department_id", branch}}));
    }
    std::vector<Record> rows;
    for (Record& receiver : store.Query(kReceiverRecords, {}))
        if (Matches(receiver, params, "department_id") && Matches(receiver, params, "name", false))
            rows.push_back(std::move(receiver));
    return Paged(rows, params);
}

// A long job's poll: a job the service keeps is done at its first poll, as the branch's short
// jobs are; a tag it never gave out is refused.
std::string PollLongJob(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::string tag = params.GetChildValue("long_tag");
    if (tag.empty())
        return FakeRecordStore::MissingField(kLongJobRecords, "long_tag");
    const std::vector<Record> jobs = store.Query(kLongJobRecords, {{"long_tag", {tag}}}, 0, 1);
    if (jobs.empty())
        return FakeRecordStore::UnknownRecord(kLongJobRecords, tag);
    (void)store.Update(kLongJobRecords, Field(jobs.front(), "id"), Record{{"percent", "100"}});
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    reply.AddChild("long_tag", tag);
    reply.AddChild("percent", "100");
    reply.AddChild("errcode", "0");
    reply.AddChild("file_url", Field(jobs.front(), "file_url"));
    return reply.ToJson();
}

} // namespace reference_lookups

void SeedReferenceLookups(FakeRecordStore& store)
{
    // The country's regions; those the invoicing held already keep their own fields (the cities'
    // coordinates) and take the ones they lack.
    const std::string regions = FakeService::FixtureText("api_queryRegion.json");
    CAPPParamItem country;
    (void)ParseJsonText(&country, regions.c_str(), static_cast<int>(regions.size()));
    if (const CAPPParamItem* items = country.FindChild("items"))
        for (const auto& item : items->children) {
            const std::optional<FakeRecordStore::Record> held =
                store.Find(kRegionRecords, item->GetChildValue("id"));
            if (!held) {
                (void)store.Adopt(kRegionRecords, *item);
                continue;
            }
            FakeRecordStore::Record missing;
            for (const auto& [field, value] : store_replies::FieldsOf(*item))
                if (store_replies::Field(*held, field).empty())
                    missing[field] = value;
            (void)store.Update(kRegionRecords, item->GetChildValue("id"), missing);
        }
    // The account's projects the service held before the day began, among the projects' users.
    const std::string text = FakeService::FixtureText("api_queryProjectUser.json");
    CAPPParamItem sample;
    (void)ParseJsonText(&sample, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* items = sample.FindChild("items"))
        for (const auto& item : items->children)
            (void)store.Adopt(kProjectUserRecords, *item);
}

std::string StartLongJob(FakeRecordStore& store, const std::string& tag, const std::string& percent)
{
    const std::vector<FakeRecordStore::Record> held =
        store.Query(kLongJobRecords, {{"long_tag", {tag}}}, 0, 1, nullptr, {"id"});
    if (held.empty())
        (void)store.Insert(kLongJobRecords, *store_replies::NodeOf(
                                                {{"long_tag", tag}, {"percent", percent}, {"file_url", ""}}));
    else
        (void)store.Update(kLongJobRecords, held.front().at("id"),
                           FakeRecordStore::Record{{"percent", percent}});
    return R"({"code":"0","msg":"ok","long_tag":")" + tag + R"(","percent":")" + percent + R"("})";
}

std::string ReferenceLookupAnswer(FakeRecordStore& store, const std::string& path,
                                  const CAPPParamItem& params)
{
    using namespace reference_lookups;
    if (path == "/api/queryHomePage")
        return HomePage(store, params);
    if (path == "/api/queryRegion")
        return Regions(store, params);
    if (path == "/api/queryExpTemp")
        return ExportTemplates(store, params);
    if (path == "/api/queryBillTempVersion")
        return TemplateVersions(store, params);
    if (path == "/api/queryExpenseClaimant")
        return Claimants(store, params);
    if (path == "/api/queryProjectUser")
        return AccountProjects(store, params);
    if (path == "/api/queryConsignorName")
        return Consignors(store, params);
    if (path == "/api/queryReceiver")
        return Receivers(store, params);
    if (path == "/api/queryLongTime")
        return PollLongJob(store, params);
    return {};
}
