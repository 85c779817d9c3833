/*
 * Reads the user and the system message tables through the store and checks paging, filters, order
 * and the shape of each item. A fresh store file has neither table, so the first test sees both
 * readers fail, and the others create the table they need before they query. The fixture with a
 * log is used because the cause of a failure shows only there, not in the return value.
 */
#include "StoreFixture.h"

namespace
{

using MessageBoxTest = StoreLogFixture;

// Children not named "item" are skipped, since a user query closes its result with a "rows" child
// that is no message.
std::vector<std::string> MessageIds(const CAPPParamItem& result)
{
    std::vector<std::string> ids;
    for (const auto& child : result.children)
        if (child->name == "item")
            ids.push_back(child->GetChildValue("id"));
    return ids;
}

TEST_F(MessageBoxTest, OnTheProgramsOwnFileBothReadersFailAndAddNothing)
{
    CAPPParamItem result;
    // A failed query returns -1 and adds nothing, not even the closing "rows" child.
    EXPECT_EQ(db.QueryMessages("", false, 0, 10, &result), -1);
    EXPECT_EQ(db.QuerySystemMessages("", false, 0, 10, &result), -1);
    EXPECT_TRUE(result.children.empty());
    EXPECT_NE(LogText().find("no such table: MSG_BOX"), std::string::npos);
    EXPECT_NE(LogText().find("no such table: SM_BOX"), std::string::npos);
}

TEST_F(MessageBoxTest, UserMessagesPageNewestFirstWithTheRowCount)
{
    ASSERT_TRUE(
        db.Execute("create table MSG_BOX (id integer, username text, msg_type text, speaker_nickname text, "
                   "speaker text, created_time text, content text, is_readed integer)"));
    // One message a day: number 12 belongs to another user and number 11 is already read, which
    // leaves "demo" eleven messages, ten of them unread.
    for (int i = 1; i <= 12; ++i) {
        const std::string sql = "insert into MSG_BOX values (" + std::to_string(i) + ", '" +
                                (i == 12 ? "other" : "demo") + "', 'note', null, 'sys', '2026-01-" +
                                (i < 10 ? "0" : "") + std::to_string(i) + " 08:00:00', 'm', " +
                                (i == 11 ? "1" : "0") + ")";
        ASSERT_TRUE(db.Execute(sql.c_str()));
    }
    // The query takes no user argument; it goes by the name set on the store, so this must come
    // first.
    db.SetUserName("demo");
    struct Case {
        const char* id;
        bool unread;
        int offset;
        int count;
        std::vector<std::string> ids;
    };
    // Number 12 is the other user's, so even its id finds nothing. "7 or 1=1" is not a number and
    // finds nothing either, not message 7. A count of 0 yields no item but still succeeds.
    const Case cases[] = {
        {"", true, 5, 3, {"5", "4", "3"}}, // ten unread: the sixth to eighth newest
        {"", false, 0, 2, {"11", "10"}},   {"", false, 0, 0, {}},          {"7", false, 0, 10, {"7"}},
        {"12", false, 0, 10, {}},          {"7 or 1=1", false, 0, 10, {}},
    };
    for (const Case& c : cases) {
        CAPPParamItem result;
        ASSERT_EQ(db.QueryMessages(c.id, c.unread, c.offset, c.count, &result), 0);
        EXPECT_EQ(MessageIds(result), c.ids) << c.id << c.offset;
        ASSERT_FALSE(result.children.empty());
        const CAPPParamItem* rows = result.children.back().get();
        EXPECT_EQ(rows->name, "rows");
        EXPECT_EQ(rows->type, "int");
        // This is the number of items on the page, not of all matches: the first case has ten
        // matches and reports 3.
        EXPECT_EQ(rows->value, std::to_string(c.ids.size()));
    }
    CAPPParamItem one;
    ASSERT_EQ(db.QueryMessages("3", false, 0, 1, &one), 0);
    const CAPPParamItem* item = one.children[0].get();
    std::string shape;
    // Flattens the item to name:type=value, with a star where an attribute marks an id. The NULL
    // nickname must still appear, with an empty value.
    for (const auto& child : item->children)
        shape += child->name + ":" + child->type + (child->GetAttributeValue("type") == "id" ? "*" : "") +
                 "=" + child->value + " ";
    EXPECT_EQ(shape, "id:*=3 msg_type:string=note speaker_nickname:string= speaker:string=sys "
                     "created_time:datetime=2026-01-03 08:00:00 content:string=m is_readed:bool=0 ");
}

TEST_F(MessageBoxTest, SystemMessagesOfTheAgentOldestFirst)
{
    ASSERT_TRUE(
        db.Execute("create table SM_BOX (id integer, speaker text, type text, title text, occur_time text, "
                   "content text, is_read integer)"));
    ASSERT_TRUE(
        db.Execute("insert into SM_BOX values (1, 'agent', 't', 'a', '2026-02-01', 'x', 0), (2, 'agent', "
                   "'t', 'b', '2026-01-01', 'y', 1), (3, 'user', 't', 'c', '2025-01-01', 'z', 0)"));
    CAPPParamItem all;
    ASSERT_EQ(db.QuerySystemMessages("", false, 0, 10, &all), 0);
    // Message 2 is dated January and precedes message 1 from February. Message 3 is older than
    // both, but its speaker is not the agent.
    EXPECT_EQ(MessageIds(all), (std::vector<std::string>{"2", "1"}));
    CAPPParamItem unread;
    ASSERT_EQ(db.QuerySystemMessages("", true, 0, 10, &unread), 0);
    EXPECT_EQ(MessageIds(unread), (std::vector<std::string>{"1"}));
}

} // namespace
