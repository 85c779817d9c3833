// The stand-in's business rules: the Hangzhou head office (branch 7), the Yiwu (9) and the Ningbo
// (15) branches each keep their options and number rules; the company waybill and hand-over
// numbers are kept once for the company. A save replaces the fields it sends and answers with what is kept
// then, as the query does. The save is read as the client writes it: numbers bare, flags as true or false, an
// empty section as "".

#include "tests/support/FakeServiceBusinessRules.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

using FieldBook = std::map<std::string, std::string>;
// branch -> table -> field -> value; the company-wide rules under branch "0".
using RuleBook = std::map<std::string, std::map<std::string, FieldBook>>;
// branch -> option -> value, in the order first kept.
using OptionBook = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

std::string RulesText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

std::mutex& RulesMutex()
{
    static std::mutex mutex;
    return mutex;
}

RuleBook& Rules()
{
    static RuleBook book;
    return book;
}

OptionBook& Options()
{
    static OptionBook book;
    return book;
}

FieldBook Rule(const char* letters, const char* digits, const char* seq, const char* dash, const char* unique)
{
    return {{"dp_code", letters}, {"y_num", "2"}, {"m_num", "2"},        {"d_num", "2"},
            {"s_num", digits},    {"seq", seq},   {"with_h_line", dash}, {"not_repetition", unique}};
}

bool IsCompanyWide(const std::string& table)
{
    return table == "C_SHIPPING_ORDER" || table == "C_HAND_OVER";
}

void KeepOption(const std::string& branch, const std::string& name, const std::string& value)
{
    auto& options = Options()[branch];
    for (auto& [key, kept] : options) {
        if (key == name) {
            kept = value;
            return;
        }
    }
    options.emplace_back(name, value);
}

// The rules and options of a branch, as the query and the save answer them.
std::string RulesOf(const std::string& branch)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* options = reply.AddChild("RZ_PARAMS_SETTING", "", "array");
    for (const auto& [name, value] : Options()[branch]) {
        CAPPParamItem* row = options->AddObject("item");
        row->AddChild("name", name);
        row->AddChild("value", value);
    }
    CAPPParamItem* rules = reply.AddChild("ORDER_NUMBER", "", "array");
    for (const std::string& owner : {std::string("0"), branch}) {
        for (const auto& [table, fields] : Rules()[owner]) {
            CAPPParamItem* rule = rules->AddObject("item");
            rule->AddChild("table_name", table);
            for (const auto& [field, value] : fields)
                rule->AddChild(field, value);
        }
    }
    return reply.ToJson();
}

std::string SaveRules(const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* item =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    const std::string branch = item != nullptr ? item->GetChildValue("department_id") : std::string();
    if (branch.empty())
        return RulesText(u8R"({"code":"500","msg":"缺少网点"})");
    if (const CAPPParamItem* rules = item->FindChild("ORDER_NUMBER")) {
        for (const auto& rule : rules->children) {
            const std::string table = rule->GetChildValue("table_name");
            if (table.empty())
                continue;
            // Only the company's own rules are kept for the whole company.
            const std::string owner =
                IsCompanyWide(table) && rule->GetChildValue("department_id") == "0" ? "0" : branch;
            for (const auto& field : rule->children) {
                if (field->name != "table_name" && field->name != "department_id")
                    Rules()[owner][table][field->name] = field->value;
            }
        }
    }
    if (const CAPPParamItem* options = item->FindChild("RZ_PARAMS_SETTING")) {
        for (const auto& option : options->children) {
            const std::string name = option->GetChildValue("name");
            if (!name.empty() && option->GetChildValue("type") == "config")
                KeepOption(branch, name, option->GetChildValue("value"));
        }
    }
    return RulesOf(branch);
}

} // namespace

void ResetBusinessRuleBooks()
{
    std::lock_guard<std::mutex> lock(RulesMutex());
    Rules().clear();
    Options().clear();
    RuleBook& rules = Rules();
    rules["0"]["C_SHIPPING_ORDER"] = Rule("HZ", "6", "20418", "0", "1");
    rules["0"]["C_HAND_OVER"] = Rule("JZ", "4", "311", "0", "0");
    rules["7"]["RZ_SHIPPING_ORDER"] = Rule("YD", "4", "1287", "1", "1");
    rules["7"]["RZ_SHIPPING_ORDER"]["with_dc"] = "1";
    rules["7"]["RZ_SHIPPING_ORDER"]["with_piece"] = "0";
    rules["7"]["RZ_SHIPPING_ORDER"]["use_c"] = "0";
    rules["7"]["RZ_HAND_OVER"] = {{"dp_code", "JZ"}, {"y_num", "2"}, {"m_num", "2"}, {"d_num", "0"},
                                  {"s_num", "3"},    {"seq", "57"},  {"use_c", "1"}};
    rules["7"]["RZ_TRANSPORT_ORDER"] = Rule("FC", "3", "402", "1", "1");
    rules["7"]["RZ_DRAYAGE_ORDER"] = Rule("DB", "3", "96", "0", "1");
    rules["7"]["DISPATCH"] = Rule("PC", "3", "218", "1", "0");
    rules["7"]["RZ_SHIPPING_ORDER_STATEMENT"] = Rule("DZ", "3", "35", "1", "1");
    rules["7"]["CHARGE_LIST"] = Rule("FY", "4", "1530", "0", "1");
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
        rules["7"][table] = Rule(letters, "3", seq, "0", "1");
    rules["9"]["RZ_SHIPPING_ORDER"] = Rule("YW", "4", "530", "1", "0");
    rules["9"]["RZ_TRANSPORT_ORDER"] = Rule("YF", "3", "77", "1", "1");
    rules["15"]["RZ_SHIPPING_ORDER"] = Rule("NB", "4", "88", "0", "1");
    rules["15"]["RZ_TRANSPORT_ORDER"] = Rule("NF", "3", "12", "1", "1");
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
        KeepOption("7", name, value);
    KeepOption("7", "money_symbol", RulesText(u8"￥"));
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
             {"fee_decimal_2", "1"}, {"query_time_range", "62"}, {"multi_bill", "0"}, {"s_order_ui", "s2"}})
        KeepOption("15", name, value);
    for (const auto& [name, value] :
         std::vector<std::pair<const char*, const char*>>{{"fee_decimal_2", "2"},
                                                          {"query_time_range", "45"},
                                                          {"multi_bill", "0"},
                                                          {"billing_window", "7"}})
        KeepOption("9", name, value);
}

std::string BusinessRulesAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/queryRule" && path != "/api/v1/updateRule")
        return {};
    std::lock_guard<std::mutex> lock(RulesMutex());
    if (path == "/api/v1/updateRule")
        return SaveRules(params);
    return RulesOf(params.GetChildValue("department_id"));
}

std::string KeptBusinessOption(const std::string& branch, const std::string& name)
{
    std::lock_guard<std::mutex> lock(RulesMutex());
    for (const auto& [key, value] : Options()[branch]) {
        if (key == name)
            return value;
    }
    return {};
}

std::string KeptNumberRuleField(const std::string& branch, const std::string& table, const std::string& field)
{
    std::lock_guard<std::mutex> lock(RulesMutex());
    const auto& fields = Rules()[branch][table];
    const auto found = fields.find(field);
    return found != fields.end() ? found->second : std::string();
}
