// One page of a name history: stored as an upsert by name, then the next page asked for by the
// paging rule of its list.
#include "SyncFixture.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/core/ReplyRouting.h"

namespace
{

// Hands the dialog one page of a name list as if the service had sent it, then looks at the rows
// stored or at the next request. The reply's tag picks the list and with it the paging rule;
// offset and rows are the figures the reply reports. A page is queued with PushMainReply and then
// handled through a kApiReplyQueued message, in that order.
struct PageCase {
    const char* name;
    const char* tag;
    int offset;
    int rows;
    const char* nextOffset; // empty: no further page
};

// The next offset is offset + rows: 900 + 100 asks for 1000, and 5000 + 100 for 5100. A page
// reporting 99 rows is short of 100 and ends its list. Origins and goods also end at offset 1000
// even with a full page, while warehouse names go on.
const PageCase kPageCases[] = {
    {"OriginAt900AsksFor1000", "get_departure", 900, 100, "1000"},
    {"OriginAt1000Stops", "get_departure", 1000, 100, ""},
    {"ShortPageStops", "get_via_station", 0, 99, ""},
    {"WarehouseNamesHaveNoBound", "get_warehouse_name", 5000, 100, "5100"},
    {"GoodsAt1000Stops", "get_goods_name", 1000, 100, ""},
};

class HistoryPaging : public SyncFixture, public ::testing::WithParamInterface<PageCase>
{
  protected:
    // The rows figure is independent of the names given. The paging cases deliver a single name
    // but report up to 100 rows, so the next request follows from the reported figure.
    void Deliver(const char* tag, int offset, int rows, std::initializer_list<const char*> names)
    {
        // Never deleted here: the dialog takes over a pushed reply.
        auto* reply = new CAPPParamItem();
        reply->AddChild("code", "0");
        CAPPParamItem* items = reply->AddArray("items");
        int id = 1;
        for (const char* name : names) {
            CAPPParamItem* row = items->AddObject("item");
            row->AddChild("id", std::to_string(id++));
            row->AddChild("company_id", "1001");
            row->AddChild("department_id", "7");
            row->AddChild("name", name);
            row->AddChild("update_time", "1765900000");
        }
        reply->AddChild("offset", std::to_string(offset));
        reply->AddChild("rows", std::to_string(rows));
        reply->AddChild("tag", tag);
        dialog->PushMainReply(reply);
        // SendMessage returns only after the window has handled the message, so the rows are
        // stored by the next line of a test.
        dialog->SendMessage(WM_API_NOTIFY, kApiReplyQueued, 0);
    }
};

} // namespace

TEST_P(HistoryPaging, AsksForTheNextPageOnlyWhileItsRuleHolds)
{
    const PageCase& c = GetParam();
    FakeService fake;
    OpenDialog(fake.Port());
    dialog->GetSession().departmentId = "7";
    Deliver(c.tag, c.offset, c.rows, {"杭州"});
    // Ends as soon as a request arrives. The cases without a further page use up the whole wait,
    // which is what gives an unwanted request time to show.
    platform::test::PumpUntil([&] { return !fake.Calls().empty(); }, 1000);
    const std::vector<FakeCall> calls = fake.Calls();
    if (*c.nextOffset == '\0') {
        EXPECT_TRUE(calls.empty());
        return;
    }
    ASSERT_EQ(calls.size(), 1u);
    CAPPParamItem params;
    (void)ParseJsonText(&params, calls[0].json.c_str(), static_cast<int>(calls[0].json.size()));
    EXPECT_EQ(params.GetChildValue("offset"), c.nextOffset);
    EXPECT_EQ(params.GetChildValue("rows"), "100");
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, HistoryPaging, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SyncFixture, AHistoryPageKeepsOneRowPerNameTheLastWritten)
{
    FakeService fake;
    OpenDialog(fake.Port());
    auto* reply = new CAPPParamItem();
    reply->AddChild("code", "0");
    CAPPParamItem* items = reply->AddArray("items");
    // Same company, department and name, but another phone. The second row overwrites the first
    // within one page, leaving one row with 0571-2.
    for (const char* phone : {"0571-1", "0571-2"}) {
        CAPPParamItem* row = items->AddObject("item");
        row->AddChild("company_id", "1001");
        row->AddChild("department_id", "7");
        row->AddChild("name", "广州");
        row->AddChild("phone", phone);
        row->AddChild("update_time", "1765900000");
    }
    reply->AddChild("offset", "0");
    reply->AddChild("rows", "2");
    reply->AddChild("tag", "get_destination");
    dialog->PushMainReply(reply);
    dialog->SendMessage(WM_API_NOTIFY, kApiReplyQueued, 0);
    EXPECT_EQ(Count("select count(*) from RZ_DEST_STATION"), 1);
    EXPECT_EQ(Count("select count(*) from RZ_DEST_STATION where phone='0571-2'"), 1);
}
