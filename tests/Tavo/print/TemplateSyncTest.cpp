// The start-up synchronisation of print templates over a company with more templates than one
// page of the version list: every page is read before any local row is dropped.
#include "tests/Tavo/core/startup/SyncFixture.h"

#include <functional>
#include <set>

namespace
{

// Runs the login synchronisation against a fake service that lists 250 templates, then counts the
// rows left in RZ_PRINT_TEMP. ServedTemplates answers both template paths from its sets and flag,
// and TemplateSyncTest hooks it into a FakeService before logging in. Tests of a second login
// change those members between two services, so the local rows of the first login meet a changed
// list. The ids run from 5001 to 5250, which puts 200 on the first page and 50 on the second.
constexpr int kTemplates = 250;
constexpr int kFirstId = 5001;

// The service's templates: ids kFirstId.., three kinds, version 1 unless bumped.
struct ServedTemplates {
    // Ids in removed vanish from the list and from the single records; ids in bumped report
    // version 2 instead of 1.
    std::set<int> removed;
    std::set<int> bumped;
    bool failSecondPage = false;

    // List rows are built without content, so the layout text can only come from a request for the
    // single record. Id 5006, for example, is even and not divisible by 3: department 7, type
    // s_order_temp.
    CAPPParamItem* Add(CAPPParamItem* items, int id, bool withContent) const
    {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(id));
        item->AddChild("company_id", "1001");
        item->AddChild("department_id", id % 2 == 0 ? "7" : "9");
        item->AddChild("type", id % 3 == 0 ? "s_order_label" : "s_order_temp");
        item->AddChild("name", "模板" + std::to_string(id));
        item->AddChild("version", bumped.count(id) != 0 ? "2" : "1");
        item->AddChild("is_used", "0");
        if (withContent)
            item->AddChild("content",
                           "<item><type>table</type><name>T" + std::to_string(id) + "</name></item>");
        return item;
    }

    std::string Versions(const CAPPParamItem& params) const
    {
        return Versions(std::atoi(params.GetChildValue("offset").c_str()),
                        std::atoi(params.GetChildValue("rows").c_str()));
    }

    // Cuts the page out of the templates that remain: index counts only ids not removed. With 5011
    // removed, offset 200 starts at 5202 instead of 5201.
    std::string Versions(int offset, int rows) const
    {
        if (failSecondPage && offset > 0)
            return R"({"code":"500","msg":"internal error"})";
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        int index = 0;
        for (int id = kFirstId; id < kFirstId + kTemplates; ++id) {
            if (removed.count(id) != 0)
                continue;
            if (index >= offset && index < offset + rows)
                Add(items, id, false);
            ++index;
        }
        return reply.ToJson();
    }

    // An id that is removed, out of range or not a number gets a successful reply with an empty
    // items array, not an error.
    std::string Record(const CAPPParamItem& params) const
    {
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        const int id = std::atoi(params.GetChildValue("id").c_str());
        if (id >= kFirstId && id < kFirstId + kTemplates && removed.count(id) == 0)
            Add(items, id, true);
        return reply.ToJson();
    }

    // The handlers keep a pointer to this object, so it must outlive the service's use of them. In
    // return, later changes to the sets show up in the next answer.
    void Serve(FakeService& fake) const
    {
        fake.ServePath("/api/queryBillTempVersion", [this](const CAPPParamItem& p) { return Versions(p); });
        fake.ServePath("/api/queryBillTemp", [this](const CAPPParamItem& p) { return Record(p); });
    }
};

class TemplateSyncTest : public SyncFixture
{
  protected:
    // Each login fetches hundreds of templates one by one.
    TemplateSyncTest() { waitMilliseconds = 120000; }

    void SyncWith(const ServedTemplates& served, FakeService& fake)
    {
        served.Serve(fake);
        LogInAndSync(fake);
    }
};

} // namespace

TEST_F(TemplateSyncTest, ReadsEveryPageOfTheVersionListAndKeepsEveryTemplate)
{
    ServedTemplates served;
    {
        FakeService first;
        SyncWith(served, first);
        // The second page brings 50 of the 200 rows asked for, and this short page ends the
        // reading without a third request.
        EXPECT_EQ(Offsets(first, "/api/queryBillTempVersion", nullptr),
                  (std::vector<std::string>{"0", "200"}));
        EXPECT_EQ(Rows(first, "/api/queryBillTempVersion", nullptr),
                  (std::vector<std::string>{"200", "200"}));
        EXPECT_EQ(CallsTo(first, "/api/queryBillTemp"), kTemplates);
        CloseDialog();
    }
    EXPECT_EQ(Count("select count(*) from RZ_PRINT_TEMP"), kTemplates);

    // The next login: one template gone on the service, one revised; the rows beyond the first
    // page stay, only the revised one is fetched again.
    served.removed = {kFirstId + 10};
    // Id 5221 has index 219 once 5011 is gone, so its new version is seen only if the second page
    // is read.
    served.bumped = {kFirstId + 220};
    FakeService second;
    SyncWith(served, second);
    EXPECT_EQ(Ids(second, "/api/queryBillTemp"), (std::vector<std::string>{std::to_string(kFirstId + 220)}));
    EXPECT_EQ(Count("select count(*) from RZ_PRINT_TEMP"), kTemplates - 1);
    EXPECT_EQ(Count("select count(*) from RZ_PRINT_TEMP where id=" + std::to_string(kFirstId + 10)), 0);
    EXPECT_EQ(Count("select version from RZ_PRINT_TEMP where id=" + std::to_string(kFirstId + 220)), 2);
    // Id 5250 is the last one served; its row would be lost if rows missing from the first page
    // were dropped.
    EXPECT_EQ(Count("select count(*) from RZ_PRINT_TEMP where id=" + std::to_string(kFirstId + 249)), 1);
}

TEST_F(TemplateSyncTest, AFailedLaterPageDropsNoLocalTemplate)
{
    ServedTemplates served;
    {
        FakeService first;
        SyncWith(served, first);
        CloseDialog();
    }
    ASSERT_EQ(Count("select count(*) from RZ_PRINT_TEMP"), kTemplates);

    served.failSecondPage = true;
    served.removed = {kFirstId + 3};
    // Both changes lie on the first page, which still arrives: 5006 is fetched again, while the
    // row of 5004 must stay although the list no longer names it.
    served.bumped = {kFirstId + 5};
    std::string shown;
    // The answer is prepared before the login because the warning comes up during the
    // synchronisation.
    AnswerWarning(shown);
    FakeService second;
    SyncWith(served, second);
    EXPECT_EQ(shown, "获取打印模板版本信息返回错误，错误号为服务器内部错误!");
    // The page that came is compared (its revision fetched); nothing is dropped on a part list.
    EXPECT_EQ(Ids(second, "/api/queryBillTemp"), (std::vector<std::string>{std::to_string(kFirstId + 5)}));
    EXPECT_EQ(Count("select count(*) from RZ_PRINT_TEMP"), kTemplates);
}

TEST_F(TemplateSyncTest, AServiceThatIgnoresTheOffsetEndsThePaging)
{
    ServedTemplates served;
    FakeService fake;
    // Each request gets the first 200 templates whatever its offset. The pages are always full, so
    // waiting for a short page would never end; the second request brings nothing new and must be
    // the last.
    fake.ServePath("/api/queryBillTempVersion", [&served](const CAPPParamItem& params) {
        return served.Versions(0, std::atoi(params.GetChildValue("rows").c_str()));
    });
    fake.ServePath("/api/queryBillTemp", [&served](const CAPPParamItem& p) { return served.Record(p); });
    LogInAndSync(fake);
    EXPECT_EQ(CallsTo(fake, "/api/queryBillTempVersion"), 2);
    // Ids 5201 to 5250 are never listed, and the repeated page adds no second rows.
    EXPECT_EQ(Count("select count(*) from RZ_PRINT_TEMP"), 200);
}
