// The stand-in's arrival cities, staff leave requests and sent text messages, on the record
// store: cities found by name or id, made, changed and deleted; leave requests listed by
// applicant, state and type and voided while they wait; the messages listed by mobile number;
// the reset of the SMS templates left to the templates' own answer. A command the account lacks the right for
// is refused; a city or request the store does not hold, a city without its name, or a void of a request no
// longer waiting is refused whole.

#include "tests/support/FakeServiceCitiesLeaveSms.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <utility>

// Cities are unique by name; new ones are numbered on above the samples.
const StoreTable kCityRecords = {"rz_city", "城市", nullptr, nullptr, "", nullptr, nullptr, {"name"}, 5201};
// A leave request waits for approval until approved, rejected or voided.
const StoreTable kLeaveRecords = {"rz_leave",    "请假记录", nullptr, nullptr, "",
                                  "leave_state", "waiting",  {},      8201};
// The messages are the SMS gateway's: listed only.
const StoreTable kSmsRecords = {"sms", "短信记录", nullptr, nullptr, "", nullptr, nullptr, {}, 7301};

namespace
{

using Row = FakeRecordStore::Record;
using Rows = std::vector<Row>;
using master_store::Utf8;
using store_replies::Field;
using store_replies::Matches;

std::string CityText(const char8_t* text)
{
    return Utf8(text);
}

Rows SampleCities()
{
    const auto city = [](const char* id, const char8_t* name, const char* initial, const char8_t* via,
                         const char* seq) {
        return Row{{"id", id},           {"department_id", "7"}, {"name", CityText(name)},
                   {"initial", initial}, {"via", CityText(via)}, {"lseq", seq}};
    };
    return {
        city("5101", u8"杭州", "HZ", u8"", "1203"),    city("5102", u8"上海", "SH", u8"嘉兴", "860"),
        city("5103", u8"广州", "GZ", u8"长沙", "415"), city("5104", u8"成都", "CD", u8"武汉", "97"),
        city("5105", u8"义乌", "YW", u8"", "2210"),    city("5106", u8"南京", "NJ", u8"苏州", "350"),
    };
}

Rows SampleLeaves()
{
    const auto leave = [](const char* id, const char* applied, const char8_t* name, const char* user,
                          const char* begin, const char* end, const char* type, const char* state,
                          const char8_t* remark) {
        return Row{{"id", id},
                   {"department_id", "7"},
                   {"apply_time", applied},
                   {"name", CityText(name)},
                   {"username", user},
                   {"begin_time", begin},
                   {"end_time", end},
                   {"leave_type", type},
                   {"leave_state", state},
                   {"remark", CityText(remark)}};
    };
    return {
        leave("8101", "2026-12-21 09:12:00", u8"陈建华", "chenjh", "2026-12-24 09:00:00", "2026-12-25",
              "annual", "waiting", u8"回老家办理房产手续"),
        leave("8102", "2026-12-22 14:30:00", u8"李娜", "lina", "2026-12-23 13:00:00", "2026-12-23", "sick",
              "approved", u8"感冒发烧，下午就医"),
        leave("8103", "2026-12-23 08:45:00", u8"王强", "wangq", "2026-12-28 09:00:00", "2026-12-30",
              "personal", "waiting", u8"孩子学校家长会"),
        leave("8104", "2026-12-18 17:05:00", u8"赵敏", "zhaom", "2026-12-19 09:00:00", "2026-12-19",
              "personal", "invalid", u8"行程取消"),
        leave("8105", "2026-12-15 10:20:00", u8"刘洋", "liuy", "2027-01-05 09:00:00", "2027-01-12",
              "marriage", "rejected", u8"年底旺季，建议节后再休"),
    };
}

Rows SampleMessages()
{
    const auto sms = [](const char* id, const char* sent, const char* mobile, const char* type,
                        const char8_t* state, const char8_t* content, const char* parts,
                        const char* reasonCode, const char8_t* reason) {
        return Row{{"id", id},
                   {"department_id", "7"},
                   {"sent_time", sent},
                   {"mobile", mobile},
                   {"sms_type", type},
                   {"state", CityText(state)},
                   {"content", CityText(content)},
                   {"number", parts},
                   {"op", CityText(u8"王晓明")},
                   {"reason_code", reasonCode},
                   {"reason", CityText(reason)}};
    };
    return {
        sms("7201", "2026-12-26 10:15:32", "13857112345", "arrival", u8"成功",
            u8"【顺远物流】陈先生您好，您的货物（运单号HZ26120188）已到达广州，请及时提货。", "1", "", u8""),
        sms("7202", "2026-12-26 10:15:33", "13957198765", "arrival", u8"成功",
            u8"【顺远物流】您发往广州的货物（运单号HZ26120188）已到达。", "1", "", u8""),
        sms("7203", "2026-12-27 08:40:02", "13600000000", "delivery", u8"失败",
            u8"【顺远物流】您好，您的货物（运单号HZ26120203）今日送货上门，请保持电话畅通。", "1", "E102",
            u8"号码不存在"),
        sms("7204", "2026-12-27 16:22:10", "18657120001", "abnormal", u8"成功",
            u8"【顺远物流】您好，运单HZ26120217在途异常：高速封路，预计延误一天到达成都，我们正在处理，"
            u8"给您带来不便敬请谅解。",
            "2", "", u8""),
        sms("7205", "2026-12-28 09:05:44", "13805710022", "delivery", u8"成功",
            u8"【顺远物流】您好，您的货物（运单号HZ26120230）今日送货上门，请保持电话畅通。", "1", "", u8""),
    };
}

const std::pair<const char*, const char*> kCitiesLeaveSmsGuards[] = {
    {"/api/v1/city/insert", "city_new"},
    {"/api/v1/city/delete", "city_delete"},
    {"/api/invalid/Leave", "leave_invalid"},
    {"/api/resetRZSMSTemp", "rz_sms_temp_reset"},
};

// A city's name is its key: another city of the same name refuses the save; a change names the
// city it changes.
std::string SaveCity(FakeRecordStore& store, bool insert, const CAPPParamItem& params)
{
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& sent : items->children) {
            const std::string id = sent->GetChildValue("id");
            if (!insert && id.empty())
                return FakeRecordStore::MissingField(kCityRecords, "id");
            const std::string name = sent->GetChildValue("name");
            for (const Row& held : name.empty() ? Rows{} : store.Query(kCityRecords, {{"name", {name}}}))
                if (Field(held, "id") != id)
                    return FakeRecordStore::Refusal("409", Utf8(u8"该城市已存在(") + name + ")");
        }
    return master_store::Save(store, kCityRecords, params);
}

} // namespace

void SeedCitiesLeaveSms(FakeRecordStore& store)
{
    master_store::Adopt(store, kCityRecords, SampleCities());
    master_store::Adopt(store, kLeaveRecords, SampleLeaves());
    master_store::Adopt(store, kSmsRecords, SampleMessages());
}

std::string CitiesLeaveSmsAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    for (const auto& [guarded, right] : kCitiesLeaveSmsGuards)
        if (path == guarded && service.RightWithheld(right))
            return FakeRecordStore::Refusal("403", Utf8(u8"没有该操作的权限"));
    // The templates themselves are the SMS stand-in's, which restores them (FakeServiceSms.cpp).
    if (path == "/api/resetRZSMSTemp")
        return {};
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/v1/city/query")
        return master_store::List(store, kCityRecords, params, [&params](const Row& row) {
            return Matches(row, params, "id") && Matches(row, params, "name", false);
        });
    if (path == "/api/v1/city/insert" || path == "/api/v1/city/update")
        return SaveCity(store, path == "/api/v1/city/insert", params);
    if (path == "/api/v1/city/delete")
        return master_store::RemoveAll(store, kCityRecords, params);
    if (path == "/api/queryLeave")
        return master_store::List(store, kLeaveRecords, params, [&params](const Row& row) {
            return Matches(row, params, "id") && Matches(row, params, "username", false) &&
                   Matches(row, params, "leave_state") && Matches(row, params, "leave_type");
        });
    if (path == "/api/invalid/Leave")
        return master_store::ChangeAll(
            store, kLeaveRecords, params,
            [](const Row&, const CAPPParamItem&) {
                return Row{{"leave_state", "invalid"}};
            },
            [](const Row& held) {
                return Field(held, "leave_state") == "waiting"
                           ? std::string()
                           : master_store::OutOfOrder(kLeaveRecords, held);
            });
    if (path == "/api/querySMS")
        return master_store::List(store, kSmsRecords, params, [&params](const Row& row) {
            return Matches(row, params, "mobile", false);
        });
    return {};
}
