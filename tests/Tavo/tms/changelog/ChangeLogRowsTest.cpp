// The change log's rows: the time of a group of changes shown once, also over a page's end; rows
// that name no field, or the change counter, dropped before they can take a time; captions from
// the document's own table; nothing for a table the log cannot name.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/tms/changelog/ChangeLogRows.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Feeds made-up change rows to CChangeLogRows and checks which rows and texts are left.
// ArrangePages turns each page of LogRow into a reply, has Arrange edit it in place, and collects
// the remaining rows as ShownRow. One CChangeLogRows serves all the pages of a case, because the
// last time shown has to be remembered from page to page; the next case starts with a new one.
struct LogRow {
    const char* time;
    const char* item; // null: no field named
};

struct ShownRow {
    std::string time;
    std::string item;
};

// The caller passes the rows object in, so what it remembers lasts over all the pages. The result
// is one flat list, in which a dropped row leaves no gap.
std::vector<ShownRow> ArrangePages(CChangeLogRows& rows, const std::vector<std::vector<LogRow>>& pages)
{
    std::vector<ShownRow> shown;
    for (const auto& page : pages) {
        CAPPParamItem reply;
        for (const LogRow& row : page) {
            CAPPParamItem* item = reply.AddObject("item");
            item->AddChild("op_time", row.time);
            // A null item leaves the child out altogether, which is how a row that names no field
            // arrives.
            if (row.item != nullptr)
                item->AddChild("item", row.item);
            item->AddChild("op", "update");
        }
        rows.Arrange(reply);
        for (const auto& row : reply.children)
            shown.push_back({row->GetChildValue("op_time"), row->GetChildValue("item")});
    }
    return shown;
}

struct GroupCase {
    const char* name;
    std::vector<std::vector<LogRow>> pages;
    std::vector<std::string> times; // of the rows shown, in order
};

// In the second case the counter row at 09:30 is dropped first, so "a" still shows 09:30 and "b"
// shows nothing. In the last case the middle page loses both its rows, and "b" on the third page
// stays blank because "a" showed 09:30 on the first.
const GroupCase kGroupCases[] = {
    {"SameMomentShowsItsTimeOnce",
     {{{"09:30", "a"}, {"09:30", "b"}, {"09:30", "c"}, {"10:00", "d"}}},
     {"09:30", "", "", "10:00"}},
    {"ACounterRowFirstLeavesTheNextRowItsTime",
     {{{"09:30", "update_count"}, {"09:30", "a"}, {"09:30", "b"}}},
     {"09:30", ""}},
    {"ADroppedRowInTheMiddleTakesNoTime",
     {{{"09:30", "a"}, {"10:00", nullptr}, {"10:00", "b"}, {"10:00", "update_count"}, {"10:00", "c"}}},
     {"09:30", "10:00", ""}},
    {"AGroupOverAPagesEndKeepsItsTimeOnItsFirstRow",
     {{{"09:30", "a"}, {"10:00", "b"}}, {{"10:00", "c"}, {"11:00", "d"}}},
     {"09:30", "10:00", "", "11:00"}},
    {"APageOfDroppedRowsKeepsTheTimeOfTheRowsBefore",
     {{{"09:30", "a"}}, {{"09:30", nullptr}, {"09:30", "update_count"}}, {{"09:30", "b"}}},
     {"09:30", ""}},
};

class ChangeLogRowsTest : public TOrderPageTest
{
};

} // namespace

TEST_F(ChangeLogRowsTest, TheTimeOfAGroupShowsOnceAndDroppedRowsTakeNone)
{
    for (const GroupCase& c : kGroupCases) {
        CChangeLogRows rows("RZ_T_ORDER");
        std::vector<std::string> times;
        for (const ShownRow& row : ArrangePages(rows, c.pages))
            times.push_back(row.time);
        // Comparing whole lists also checks the number of rows: one that should have been dropped
        // makes the list longer.
        EXPECT_EQ(times, c.times) << c.name;
    }
}

TEST_F(ChangeLogRowsTest, AFieldTakesItsCaptionFromTheDocumentsTableAndTheArrowStandsBetween)
{
    CChangeLogRows rows("RZ_T_ORDER");
    CAPPParamItem reply;
    for (const char* field : {"freight", "no_such_field"}) {
        CAPPParamItem* item = reply.AddObject("item");
        item->AddChild("op_time", "2026-12-15 09:30:12");
        item->AddChild("item", field);
        item->AddChild("old_value", "1");
        item->AddChild("op", "update");
        item->AddChild("new_value", "2");
    }
    rows.Arrange(reply);
    ASSERT_EQ(reply.children.size(), 2u);
    // The first row's field is replaced by its caption and its op "update" by the arrow, so the
    // row reads 1 -> 2.
    EXPECT_EQ(reply.children[0]->GetChildValue("item"), platform::GbkToUtf8String("运费"));
    EXPECT_EQ(reply.children[0]->GetChildValue("op"), "->");
    EXPECT_EQ(reply.children[0]->GetChildValue("new_value"), "2");
    // A field no source holds keeps its name and its values.
    EXPECT_EQ(reply.children[1]->GetChildValue("item"), "no_such_field");
    EXPECT_EQ(reply.children[1]->GetChildValue("old_value"), "1");
}

TEST_F(ChangeLogRowsTest, ATableTheLogCannotNameShowsNothing)
{
    CChangeLogRows rows("RZ_SOMETHING_ELSE");
    EXPECT_FALSE(rows.HasSources());
    CAPPParamItem reply;
    // The same field gets a caption under RZ_T_ORDER, so it is the table's name that empties the
    // reply here.
    reply.AddObject("item")->AddChild("item", "freight");
    rows.Arrange(reply);
    EXPECT_TRUE(reply.children.empty());
}
