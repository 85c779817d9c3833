// The change log's list page against a served log longer than one 40-row page: what it asks for
// on each page, and the time of a group of changes shown once, also where the group runs over the
// page's end and where the next page starts with rows that name no field.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/tms/changelog/OrderUpdateListSubDlg.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

struct ServedChange {
    std::string time;
    std::string item; // empty: no field named
};

class ChangeLogPageTest : public TOrderPageTest
{
  protected:
    void ServeLog(const std::vector<ServedChange>& log)
    {
        fake.ServePath("/api/queryOpLog", [log](const CAPPParamItem& params) {
            const size_t offset = std::strtoul(params.GetChildValue("offset").c_str(), nullptr, 10);
            const size_t rows = std::strtoul(params.GetChildValue("rows").c_str(), nullptr, 10);
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            size_t taken = 0;
            for (size_t n = offset; n < log.size() && taken < rows; ++n, ++taken) {
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", std::to_string(97001 + n));
                row->AddChild("op_time", log[n].time);
                if (!log[n].item.empty())
                    row->AddChild("item", log[n].item);
                row->AddChild("old_value", std::to_string(n));
                row->AddChild("op", "update");
                row->AddChild("new_value", std::to_string(n + 1));
            }
            reply.AddChild("offset", std::to_string(offset));
            reply.AddChild("rows", std::to_string(taken));
            return reply.ToJson();
        });
    }
    std::unique_ptr<COrderUpdateListSubDlg> Open(size_t shownRows)
    {
        RegisterChildPageTemplate();
        auto page = std::make_unique<COrderUpdateListSubDlg>(&host);
        page->m_documentTable = "RZ_T_ORDER";
        page->m_documentId = "88102";
        page->m_record.SetValue("department_id", "7");
        page->SetDialogSize(780, 540);
        EXPECT_TRUE(page->Create(kChildPageTemplateId, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                CMyListCtrl* grid = page->GetMainListControl();
                return grid != nullptr && static_cast<size_t>(grid->GetItemCount()) == shownRows;
            },
            10000))
            << "rows shown: "
            << (page->GetMainListControl() ? page->GetMainListControl()->GetItemCount() : -1);
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static std::vector<std::string> Column(COrderUpdateListSubDlg& page, const char* name)
    {
        std::vector<std::string> values;
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            values.push_back(grid->GetItemTextByName(grid->GetRowId(pos), name).str());
        return values;
    }
};

} // namespace

TEST_F(ChangeLogPageTest, EachPageIsAskedForTheDocumentAndAGroupKeepsItsTimeOverThePagesEnd)
{
    // 39 changes of their own moments; a group whose first change is the first page's last row,
    // the second page opening inside the group with a row without a field and the change counter,
    // then the group's next change; then a later one.
    std::vector<ServedChange> log;
    for (int n = 0; n < 39; ++n) {
        char time[32];
        std::snprintf(time, sizeof time, "2026-12-15 09:%02d:00", n);
        log.push_back({time, "r_freight"});
    }
    const std::string group = "2026-12-16 14:02:45";
    log.push_back({group, "r_freight"});    // the first page's last row
    log.push_back({group, ""});             // no field: dropped
    log.push_back({group, "update_count"}); // the counter: dropped
    log.push_back({group, "remark"});       // shown without its time
    log.push_back({"2026-12-17 08:15:03", "r_freight"});
    ServeLog(log);
    auto page = Open(42);

    const auto asked = fake.CallsTo("/api/queryOpLog");
    ASSERT_EQ(asked.size(), 2u);
    for (const char* part : {R"("table_name":"RZ_T_ORDER")", R"("table_id":"88102")", R"("op_type":"update")",
                             R"("department_id":"7")"}) {
        EXPECT_NE(asked[0].json.find(part), std::string::npos) << asked[0].json;
        EXPECT_NE(asked[1].json.find(part), std::string::npos) << asked[1].json;
    }
    EXPECT_NE(asked[0].json.find(R"("offset":"0")"), std::string::npos) << asked[0].json;
    EXPECT_NE(asked[1].json.find(R"("offset":"40")"), std::string::npos) << asked[1].json;

    const std::vector<std::string> times = Column(*page, "op_time");
    const std::vector<std::string> olds = Column(*page, "old_value");
    ASSERT_EQ(times.size(), 42u);
    ASSERT_EQ(olds.size(), 42u);
    EXPECT_EQ(times[0], "2026-12-15 09:00:00");
    EXPECT_EQ(times[38], "2026-12-15 09:38:00");
    EXPECT_EQ(times[39], group);
    // The second page: the dropped rows do not show, the group's next change shows no time, the
    // later moment its own.
    EXPECT_EQ(olds[40], "42");
    EXPECT_EQ(times[40], "");
    EXPECT_EQ(olds[41], "43");
    EXPECT_EQ(times[41], "2026-12-17 08:15:03");
}
