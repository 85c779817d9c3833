/*
 * Answers the 3PL day summary request with JSON computed from a small constant table, keeping no
 * state between calls. MonthSummary builds the whole result first, a header row of day labels and
 * then an income and an expense line per matching sample, and copies out the part from the asked
 * offset on. Amounts stay whole cents until SummaryMoney turns them into text.
 */
#include "tests/support/FakeServiceThreePl2.h"

#include "src/params/ParamItem.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{

struct SummaryProject {
    const char8_t* project;
    const char8_t* type;
    const char8_t* line;
    const char8_t* supplier;
    int baseIncome; // yuan on the first day; later days vary around it
};

// Table order is reply order. A project name can match two entries, so filtering by project alone
// gives the header and four lines.
const SummaryProject kSummaryProjects[] = {
    {u8"华东仓配项目", u8"干线", u8"杭州-苏州", u8"浙江顺程物流有限公司", 1860},
    {u8"华东仓配项目", u8"城市配送", u8"杭州市区", u8"杭州迅达配送有限公司", 640},
    {u8"汽配入厂物流", u8"干线", u8"宁波-上海", u8"宁波华翔零部件有限公司", 2450},
    {u8"汽配入厂物流", u8"循环取货", u8"嘉兴片区", u8"嘉兴恒通汽配有限公司", 980},
};

// In C++20 a u8 literal is char8_t text, which std::string does not accept. The cast keeps the
// UTF-8 bytes and copies nothing, so the result lives as long as the literal.
const char* SummaryText(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// "MM-DD" of each of the 31 days from the period's start ("YYYY-MM-DD"); the first of the
// current month when the start is missing or unreadable.
std::vector<std::string> SummaryDayTexts(const std::string& start)
{
    int year = 2026, month = 12, day = 1;
    if (std::sscanf(start.c_str(), "%d-%d-%d", &year, &month, &day) != 3 || month < 1 || month > 12 ||
        day < 1 || day > 31) {
        // A failed sscanf may already have overwritten some of the values ("2025-03" fills two of
        // the three), so all three are set again.
        year = 2026;
        month = 12;
        day = 1;
    }
    std::tm first{};
    first.tm_year = year - 1900;
    first.tm_mon = month - 1;
    first.tm_mday = day;
    first.tm_hour = 12;
    std::vector<std::string> texts;
    for (int i = 0; i < 31; ++i) {
        std::tm shown = first;
        // The day may run past the month's end; timegm rewrites the fields to a real date. From
        // 2026-12-15, i = 20 gives day 35, shown as "01-04".
        shown.tm_mday += i;
        (void)timegm(&shown);
        char text[32];
        std::snprintf(text, sizeof text, "%02d-%02d", shown.tm_mon + 1, shown.tm_mday);
        texts.emplace_back(text);
    }
    return texts;
}

// Expects zero or more cents, as the remainder takes the sign of the amount; 145782 becomes
// "1457.82".
std::string SummaryMoney(long long cents)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", cents / 100, cents % 100);
    return text;
}

// One line of the summary: its days (in cents) and subtotal; the profit where given.
void AddSummaryLine(CAPPParamItem& items, const SummaryProject& project, const char8_t* dir,
                    const std::vector<long long>& days, const std::string& profit)
{
    CAPPParamItem* item = items.AddObject("item");
    item->AddChild("project_name", SummaryText(project.project));
    item->AddChild("project_type", SummaryText(project.type));
    item->AddChild("line", SummaryText(project.line));
    item->AddChild("supplier", SummaryText(project.supplier));
    item->AddChild("dir", SummaryText(dir));
    long long subtotal = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        item->AddChild("day" + std::to_string(i), SummaryMoney(days[i]));
        subtotal += days[i];
    }
    item->AddChild("subtotal", SummaryMoney(subtotal));
    item->AddChild("profit", profit);
}

std::string MonthSummary(const CAPPParamItem& params)
{
    const CAPPParamItem* condition = params.FindChild("condition");
    // The filters and start date come from the "condition" child when there is one, while the
    // offset is always read from the top level.
    const CAPPParamItem& asked = condition != nullptr ? *condition : params;
    const std::string project = asked.GetChildValue("project_name");
    const std::string type = asked.GetChildValue("project_type");
    const int offset = std::atoi(params.GetChildValue("offset").c_str());

    CAPPParamItem all;
    CAPPParamItem* rows = all.AddArray("items");
    CAPPParamItem* header = rows->AddObject("item");
    const std::vector<std::string> dayTexts = SummaryDayTexts(asked.GetChildValue("rz_start_date"));
    for (size_t i = 0; i < dayTexts.size(); ++i)
        header->AddChild("day" + std::to_string(i), dayTexts[i]);
    for (const SummaryProject& sample : kSummaryProjects) {
        // An empty filter matches every sample, a filled one only the exact text. With no match
        // the header row alone remains.
        if ((!project.empty() && project != SummaryText(sample.project)) ||
            (!type.empty() && type != SummaryText(sample.type)))
            continue;
        std::vector<long long> income, expense;
        // The day count must equal that of SummaryDayTexts, because header and amounts are paired
        // by the same "dayN" keys.
        for (int day = 0; day < 31; ++day) {
            // Sundays (every seventh day) carry nothing; other days vary by a few percent.
            const bool idle = day % 7 == 6;
            // For a base of 1860, day 7 gives 186000 + 25900 % 25000 = 186900 cents, and its
            // expense is 145782. Days count from the period's start, so 6, 13, 20 and 27 are the
            // idle ones.
            const long long in = idle ? 0 : sample.baseIncome * 100LL + (day * 3700LL) % 25000;
            income.push_back(in);
            expense.push_back(in * 78 / 100);
        }
        long long in = 0, out = 0;
        for (int day = 0; day < 31; ++day) {
            in += income[static_cast<size_t>(day)];
            out += expense[static_cast<size_t>(day)];
        }
        // The profit stands on the income line only, so adding up the column counts it once per
        // sample.
        AddSummaryLine(*rows, sample, u8"收入", income, SummaryMoney(in - out));
        AddSummaryLine(*rows, sample, u8"支出", expense, "0.00");
    }
    // The chunk asked for, the header row first in the whole result.
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    int taken = 0;
    // A negative offset starts at the header, and one past the end copies nothing while the total
    // still counts all rows. Unfiltered there are 9 rows, so offset 3 returns 6, beginning with
    // the second sample's income.
    for (size_t i = static_cast<size_t>(offset > 0 ? offset : 0); i < rows->children.size(); ++i, ++taken)
        items->AddObject("item")->CopyFrom(rows->children[i].get());
    for (auto& item : items->children)
        item->name = "item";
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(taken));
    reply.AddChild("total", std::to_string(rows->children.size()));
    return reply.ToJson();
}

} // namespace

std::string ThreePlSummaryAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path == "/api/query3PLOrderDaySummary")
        return MonthSummary(params);
    return {};
}
