// The stand-in's arrival cities, staff leave requests and sent text messages: cities found by
// name or id, made, changed and deleted; leave requests listed by applicant, state and type and
// voided while they wait; the messages listed by mobile number; the reset of the SMS templates
// acknowledged. A command the account lacks the right for is refused.

#include "tests/support/FakeServiceCitiesLeaveSms.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"

#include <mutex>
#include <utility>

namespace
{

using masterbook::Row;
using masterbook::Rows;
using masterbook::Text;

Rows Late3SampleCities()
{
    const auto city = [](const char* id, const char8_t* name, const char* initial, const char8_t* via,
                         const char* seq) {
        return Row{{"id", id},           {"department_id", "7"}, {"name", Text(name)},
                   {"initial", initial}, {"via", Text(via)},     {"lseq", seq}};
    };
    return {
        city("5101", u8"杭州", "HZ", u8"", "1203"),    city("5102", u8"上海", "SH", u8"嘉兴", "860"),
        city("5103", u8"广州", "GZ", u8"长沙", "415"), city("5104", u8"成都", "CD", u8"武汉", "97"),
        city("5105", u8"义乌", "YW", u8"", "2210"),    city("5106", u8"南京", "NJ", u8"苏州", "350"),
    };
}

Rows Late3SampleLeaves()
{
    const auto leave = [](const char* id, const char* applied, const char8_t* name, const char* user,
                          const char* begin, const char* end, const char* type, const char* state,
                          const char8_t* remark) {
        return Row{{"id", id},
                   {"department_id", "7"},
                   {"apply_time", applied},
                   {"name", Text(name)},
                   {"username", user},
                   {"begin_time", begin},
                   {"end_time", end},
                   {"leave_type", type},
                   {"leave_state", state},
                   {"remark", Text(remark)}};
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

Rows Late3SampleMessages()
{
    const auto sms = [](const char* id, const char* sent, const char* mobile, const char* type,
                        const char8_t* state, const char8_t* content, const char* parts,
                        const char* reasonCode, const char8_t* reason) {
        return Row{{"id", id},
                   {"department_id", "7"},
                   {"sent_time", sent},
                   {"mobile", mobile},
                   {"sms_type", type},
                   {"state", Text(state)},
                   {"content", Text(content)},
                   {"number", parts},
                   {"op", Text(u8"王晓明")},
                   {"reason_code", reasonCode},
                   {"reason", Text(reason)}};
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

class CitiesLeaveSmsBook
{
  public:
    // Back to the samples.
    void Reset()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cities = Late3SampleCities();
        m_leaves = Late3SampleLeaves();
        m_messages = Late3SampleMessages();
        m_nextCityId = 5201;
    }
    std::string Answer(const std::string& path, const CAPPParamItem& params)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (path == "/api/v1/city/query")
            return masterbook::Query(m_cities, params, [&params](const Row& row) {
                return masterbook::Matches(row, params, "id") &&
                       masterbook::Matches(row, params, "name", false);
            });
        if (path == "/api/v1/city/insert" || path == "/api/v1/city/update")
            return SaveCity(path == "/api/v1/city/insert", params);
        if (path == "/api/v1/city/delete")
            return masterbook::Remove(m_cities, params);
        if (path == "/api/queryLeave")
            return masterbook::Query(m_leaves, params, [&params](const Row& row) {
                return masterbook::Matches(row, params, "id") &&
                       masterbook::Matches(row, params, "username", false) &&
                       masterbook::Matches(row, params, "leave_state") &&
                       masterbook::Matches(row, params, "leave_type");
            });
        if (path == "/api/invalid/Leave")
            return VoidLeave(params);
        if (path == "/api/querySMS")
            return masterbook::Query(m_messages, params, [&params](const Row& row) {
                return masterbook::Matches(row, params, "mobile", false);
            });
        return {};
    }

  private:
    std::string SaveCity(bool insert, const CAPPParamItem& params)
    {
        const CAPPParamItem* items = masterbook::SentItems(params);
        if (items == nullptr)
            return masterbook::Refusal("400", u8"没有要保存的记录");
        const CAPPParamItem& sent = *items->children.front();
        const std::string name = sent.GetChildValue("name");
        if (name.empty())
            return masterbook::Refusal("400", u8"名称不能为空");
        const std::string id = sent.GetChildValue("id");
        if (!insert && masterbook::Find(m_cities, id) == nullptr)
            return masterbook::Refusal("400", u8"记录不存在");
        for (const Row& row : m_cities)
            if (masterbook::Field(row, "name") == name && masterbook::Field(row, "id") != id)
                return masterbook::Refusal("400", u8"该城市已存在");
        return masterbook::Save(m_cities, params, m_nextCityId);
    }

    std::string VoidLeave(const CAPPParamItem& params)
    {
        const CAPPParamItem* items = masterbook::SentItems(params);
        if (items == nullptr)
            return masterbook::Refusal("400", u8"没有要作废的记录");
        for (const auto& item : items->children) {
            const Row* row = masterbook::Find(m_leaves, item->GetChildValue("id"));
            if (row == nullptr || masterbook::Field(*row, "leave_state") != "waiting")
                return masterbook::Refusal("400", u8"只有待审批的请假记录可以作废");
        }
        return masterbook::Change(m_leaves, params, [](Row& row) {
            row["leave_state"] = "invalid";
            return true;
        });
    }

    std::mutex m_mutex;
    Rows m_cities = Late3SampleCities();
    Rows m_leaves = Late3SampleLeaves();
    Rows m_messages = Late3SampleMessages();
    int m_nextCityId = 5201;
};

CitiesLeaveSmsBook& CitiesLeaveSmsBooks()
{
    static CitiesLeaveSmsBook books;
    return books;
}

} // namespace

void ResetCitiesLeaveSmsBooks()
{
    CitiesLeaveSmsBooks().Reset();
}

std::string CitiesLeaveSmsAnswer(const FakeService& service, const std::string& path,
                                 const CAPPParamItem& params)
{
    for (const auto& [guarded, right] : kCitiesLeaveSmsGuards)
        if (path == guarded && service.RightWithheld(right))
            return masterbook::Refusal("403", u8"没有该操作的权限");
    // The templates themselves are the SMS stand-in's; the reset is acknowledged as the service does.
    if (path == "/api/resetRZSMSTemp")
        return R"({"code":"0","items":[]})";
    return CitiesLeaveSmsBooks().Answer(path, params);
}
