// The stand-in's business rules on the record store: the Hangzhou head office (branch 7), the
// Yiwu (9) and the Ningbo (15) branches each keep their options and number rules; the company
// waybill and hand-over numbers are kept once for the company. A save replaces the fields it
// sends and answers with what is kept then, as the query does. The save is read as the client
// writes it: numbers bare, flags as true or false, an empty section as "". A save without its
// branch, a rule without its table or an option without its name is refused whole.

#include "tests/support/FakeServiceBusinessRules.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

// An option is one name of one branch; a rule one document table of one branch.
const StoreTable kBranchOptionRecords = {
    "rz_params_setting", "参数配置", nullptr, nullptr, "", nullptr, nullptr, {"department_id", "name"}, 8901};
const StoreTable kNumberRuleRecords = {
    "rz_order_number_rule",          "单号规则", nullptr, nullptr, "", nullptr, nullptr,
    {"department_id", "table_name"}, 8701};

// A named namespace: the support files are compiled in unity batches.
namespace business_rules
{

using Record = FakeRecordStore::Record;
using master_store::Utf8;
using store_replies::Field;

constexpr const char* kCompanyOwner = "0";

Record Rule(const char* letters, const char* digits, const char* seq, const char* dash, const char* unique)
{
    return {{"dp_code", letters}, {"y_num", "2"}, {"m_num", "2"},        {"d_num", "2"},
            {"s_num", digits},    {"seq", seq},   {"with_h_line", dash}, {"not_repetition", unique}};
}

bool IsCompanyWide(const std::string& table)
{
    return table == "C_SHIPPING_ORDER" || table == "C_HAND_OVER";
}

std::optional<Record> HeldOption(FakeRecordStore& store, const std::string& branch, const std::string& name)
{
    const std::vector<Record> held =
        store.Query(kBranchOptionRecords, {{"department_id", {branch}}, {"name", {name}}}, 0, 1);
    return held.empty() ? std::nullopt : std::optional<Record>(held.front());
}

std::optional<Record> HeldRule(FakeRecordStore& store, const std::string& branch, const std::string& table)
{
    const std::vector<Record> held =
        store.Query(kNumberRuleRecords, {{"department_id", {branch}}, {"table_name", {table}}}, 0, 1);
    return held.empty() ? std::nullopt : std::optional<Record>(held.front());
}

// The fields written over the held row of the kind, or a new row with them.
void Keep(FakeRecordStore& store, const StoreTable& table, const std::optional<Record>& held, Record fields)
{
    if (held) {
        (void)store.Update(table, Field(*held, "id"), fields);
        return;
    }
    (void)store.Insert(table, *store_replies::NodeOf(fields));
}

// stamp: when the service took the option (a save's now).
void KeepOption(FakeRecordStore& store, const std::string& branch, const std::string& name,
                const std::string& value, const std::string& stamp = store_replies::NowText())
{
    Keep(store, kBranchOptionRecords, HeldOption(store, branch, name),
         {{"company_id", "1001"},
          {"department_id", branch},
          {"name", name},
          {"value", value},
          {"update_time", stamp}});
}

void KeepRule(FakeRecordStore& store, const std::string& branch, const std::string& table, Record fields)
{
    fields["department_id"] = branch;
    fields["table_name"] = table;
    Keep(store, kNumberRuleRecords, HeldRule(store, branch, table), std::move(fields));
}

// The rules and options of a branch, as the query and the save answer them: each row with the
// fields it holds, the company's rules before the branch's own.
std::string RulesOf(FakeRecordStore& store, const std::string& branch)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* options = reply.AddChild("RZ_PARAMS_SETTING", "", "array");
    for (const Record& option : store.Query(kBranchOptionRecords, {{"department_id", {branch}}})) {
        CAPPParamItem* row = options->AddObject("item");
        row->AddChild("name", Field(option, "name"));
        row->AddChild("value", Field(option, "value"));
    }
    CAPPParamItem* rules = reply.AddChild("ORDER_NUMBER", "", "array");
    for (const std::string& owner : {std::string(kCompanyOwner), branch}) {
        if (owner == kCompanyOwner && branch == kCompanyOwner)
            continue;
        for (const Record& held : store.Query(kNumberRuleRecords, {{"department_id", {owner}}})) {
            CAPPParamItem* rule = rules->AddObject("item");
            rule->AddChild("table_name", Field(held, "table_name"));
            for (const auto& [field, value] : held)
                if (field != "id" && field != "department_id" && field != "table_name")
                    rule->AddChild(field, value);
        }
    }
    return reply.ToJson();
}

std::string SaveRules(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* item = store_replies::FirstItem(params);
    const std::string branch = item != nullptr ? item->GetChildValue("department_id") : std::string();
    if (branch.empty())
        return FakeRecordStore::MissingField(kBranchOptionRecords, "department_id");
    const CAPPParamItem* rules = item->FindChild("ORDER_NUMBER");
    const CAPPParamItem* options = item->FindChild("RZ_PARAMS_SETTING");
    // Every row is read before any is kept: a refused save changes nothing.
    if (rules != nullptr)
        for (const auto& rule : rules->children)
            if (rule->GetChildValue("table_name").empty())
                return FakeRecordStore::MissingField(kNumberRuleRecords, "table_name");
    if (options != nullptr)
        for (const auto& option : options->children)
            if (option->GetChildValue("name").empty())
                return FakeRecordStore::MissingField(kBranchOptionRecords, "name");
    if (rules != nullptr)
        for (const auto& rule : rules->children) {
            const std::string table = rule->GetChildValue("table_name");
            // Only the company's own rules are kept for the whole company.
            const std::string owner =
                IsCompanyWide(table) && rule->GetChildValue("department_id") == kCompanyOwner ? kCompanyOwner
                                                                                              : branch;
            Record fields = store_replies::FieldsOf(*rule);
            fields.erase("department_id");
            fields.erase("id");
            KeepRule(store, owner, table, std::move(fields));
        }
    // Only the configuration rows are the branch's options; others are the client's own.
    if (options != nullptr)
        for (const auto& option : options->children)
            if (option->GetChildValue("type") == "config")
                KeepOption(store, branch, option->GetChildValue("name"), option->GetChildValue("value"));
    return RulesOf(store, branch);
}

} // namespace business_rules

void SeedBusinessRules(FakeRecordStore& store)
{
    using namespace business_rules;
    // Seeded once: a demo's kept file holds what its days saved.
    if (!store.Query(kNumberRuleRecords, {}, 0, 1).empty())
        return;
    KeepRule(store, kCompanyOwner, "C_SHIPPING_ORDER", Rule("HZ", "6", "20418", "0", "1"));
    KeepRule(store, kCompanyOwner, "C_HAND_OVER", Rule("JZ", "4", "311", "0", "0"));
    Record waybills = Rule("YD", "4", "1287", "1", "1");
    waybills["with_dc"] = "1";
    waybills["with_piece"] = "0";
    waybills["use_c"] = "0";
    KeepRule(store, "7", "RZ_SHIPPING_ORDER", waybills);
    KeepRule(store, "7", "RZ_HAND_OVER",
             {{"dp_code", "JZ"},
              {"y_num", "2"},
              {"m_num", "2"},
              {"d_num", "0"},
              {"s_num", "3"},
              {"seq", "57"},
              {"use_c", "1"}});
    KeepRule(store, "7", "RZ_TRANSPORT_ORDER", Rule("FC", "3", "402", "1", "1"));
    KeepRule(store, "7", "RZ_DRAYAGE_ORDER", Rule("DB", "3", "96", "0", "1"));
    KeepRule(store, "7", "DISPATCH", Rule("PC", "3", "218", "1", "0"));
    KeepRule(store, "7", "RZ_SHIPPING_ORDER_STATEMENT", Rule("DZ", "3", "35", "1", "1"));
    KeepRule(store, "7", "CHARGE_LIST", Rule("FY", "4", "1530", "0", "1"));
    for (const auto& [table, letters, seq] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"WMS_IN_ORDER", "RK", "611"},
             {"WMS_OUT_ORDER", "CK", "583"},
             {"RZ_ORDER", "DD", "140"},
             {"RZ_T_ORDER", "TD", "2291"},
             {"RZ_TRANSPORT_ORDER_BATCH_NUMBER", "PC", "45"},
             {"RZ_TRANSFER_ORDER", "ZZ", "318"},
             {"RZ_DRAYAGE_ORDER_BATCH_NUMBER", "DP", "23"},
             {"DISPATCH_BATCH_NUMBER", "CP", "19"},
             {"RZ_TMS_DISPATCH", "TP", "64"},
             {"RZ_EXCEPTION", "YC", "12"},
             {"WMS_RATE", "FL", "8"}})
        KeepRule(store, "7", table, Rule(letters, "3", seq, "0", "1"));
    KeepRule(store, "9", "RZ_SHIPPING_ORDER", Rule("YW", "4", "530", "1", "0"));
    KeepRule(store, "9", "RZ_TRANSPORT_ORDER", Rule("YF", "3", "77", "1", "1"));
    KeepRule(store, "15", "RZ_SHIPPING_ORDER", Rule("NB", "4", "88", "0", "1"));
    KeepRule(store, "15", "RZ_TRANSPORT_ORDER", Rule("NF", "3", "12", "1", "1"));
    // The sample options were saved as the day opened, at the hour the test day begins: the same
    // books whatever the hour they are seeded at.
    const std::string taken = store_replies::DaysAgo(0) + " 10:00:00";
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, const char*>>{{"fee_decimal_2", "2"},
                                                          {"s_order_fee_decimal_2", "2"},
                                                          {"price_decimal", "2"},
                                                          {"weight_unit", "weight_en"},
                                                          {"volume_unit", "volume_en"},
                                                          {"multi_bill", "1"},
                                                          {"billing_window", "3"},
                                                          {"query_time_range", "31"},
                                                          {"drayage_type", "all"},
                                                          {"dispatch_type", "vehicle"},
                                                          {"s_order_ui", "s1"},
                                                          {"t_order_ui", "t3"},
                                                          {"dispatch_ui", "d1"},
                                                          {"s_order_export", "with_line"},
                                                          {"track_show_driver", "1"},
                                                          {"check_sorder_fee", "1"},
                                                          {"inspect_advance_days", "15"}})
        KeepOption(store, "7", name, value, taken);
    KeepOption(store, "7", "money_symbol", Utf8(u8"￥"), taken);
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
             {"fee_decimal_2", "1"}, {"query_time_range", "62"}, {"multi_bill", "0"}, {"s_order_ui", "s2"}})
        KeepOption(store, "15", name, value, taken);
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, const char*>>{{"fee_decimal_2", "2"},
                                                          {"query_time_range", "45"},
                                                          {"multi_bill", "0"},
                                                          {"billing_window", "7"}})
        KeepOption(store, "9", name, value, taken);
}

std::string BusinessRulesAnswer(FakeRecordStore& store, const std::string& path, const CAPPParamItem& params)
{
    using namespace business_rules;
    if (path == "/api/v1/updateRule")
        return SaveRules(store, params);
    if (path != "/api/queryRule")
        return {};
    const std::string branch = params.GetChildValue("department_id");
    if (branch.empty())
        return FakeRecordStore::MissingField(kBranchOptionRecords, "department_id");
    return RulesOf(store, branch);
}

std::string KeptBusinessOption(FakeRecordStore& store, const std::string& branch, const std::string& name)
{
    const std::optional<FakeRecordStore::Record> held = business_rules::HeldOption(store, branch, name);
    return held ? store_replies::Field(*held, "value") : std::string();
}

std::string KeptNumberRuleField(FakeRecordStore& store, const std::string& branch, const std::string& table,
                                const std::string& field)
{
    const std::optional<FakeRecordStore::Record> held = business_rules::HeldRule(store, branch, table);
    return held ? store_replies::Field(*held, field) : std::string();
}
