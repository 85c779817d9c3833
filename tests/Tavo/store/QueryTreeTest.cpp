/*
 * Builds select trees from CAPPParamItem nodes, runs them through db.Select and checks the result
 * tree or the refusal code. The fixture seeds two tables, and Query() makes one valid tree that
 * the tests run as it is, deepen with joins or spoil in one place. The last test leaves the trees
 * aside and calls RowExists and RemoveTimeRangeKeys directly.
 */
#include "StoreFixture.h"

namespace
{

class QueryTreeTest : public StoreFixture
{
  protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // 'pay' and 'PAY' differ only in case, so a condition on "pay" has to find two rows, while
        // 'unit' must stay out.
        ASSERT_TRUE(db.Execute("insert into RZ_CONSTANT(id,type,code,descr) values"
                               "(1,'pay','cash','现金'),(2,'PAY','card','刷卡'),(3,'unit','kg','公斤')"));
        ASSERT_TRUE(db.Execute("insert into RZ_OPTIONS(type,code,seq) values('pay','cash',1)"));
    }

    // select c.code, c.descr from RZ_CONSTANT c [joins] where type = <type as string>
    std::unique_ptr<CAPPParamItem> Query(int joinDepth = 0)
    {
        auto query = std::make_unique<CAPPParamItem>();
        query->AddChild("tag", "t1");
        CAPPParamItem* columns = query->AddObject("select")->AddChild("cols", "", "table");
        columns->AddChild("code", "c.code", "string");
        columns->AddChild("descr", "", "string");
        CAPPParamItem* table = query->AddObject("from")->AddObject("RZ_CONSTANT");
        table->AddChild("alias", "c");
        // Each pass hangs its join under the table joined before, so the joins nest instead of
        // standing side by side: o0.code meets c.code, then o1.code meets o0.code.
        for (int depth = 0; depth < joinDepth; ++depth) {
            CAPPParamItem* join = table->AddObject("join");
            join->AddChild("type", "left");
            table = join->AddObject("table")->AddObject("RZ_OPTIONS");
            table->AddChild("alias", "o" + std::to_string(depth));
            const std::string outer = depth == 0 ? "c" : "o" + std::to_string(depth - 1);
            join->AddObject("on")->AddChild("o" + std::to_string(depth) + ".code", outer + ".code");
        }
        query->AddObject("where")->AddChild("c.type", "pay", "string");
        query->AddObject("order_by")->AddChild("c.id", "asc");
        return query;
    }
};

} // namespace

TEST_F(QueryTreeTest, AQueryTreeReadsRowsWithTypedColumnsAndCaseFreeTextConditions)
{
    const auto query = Query();
    CAPPParamItem result;
    ASSERT_EQ(db.Select(query.get(), &result), 0);
    EXPECT_EQ(result.GetChildValue("tag"), "t1");
    EXPECT_EQ(result.GetChildValue("offset"), "0");
    // Rows 1 and 2 match; ordering by c.id puts "cash" first.
    EXPECT_EQ(result.GetChildValue("rows"), "2");
    const CAPPParamItem* first = result.FindChild("item");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetChildValue("code"), "cash");
    EXPECT_EQ(first->FindChild("descr")->type, "string");
}

TEST_F(QueryTreeTest, JoinsNestFourLevelsButNotFive)
{
    CAPPParamItem four;
    EXPECT_EQ(db.Select(Query(4).get(), &four), 0);
    CAPPParamItem five;
    EXPECT_EQ(db.Select(Query(5).get(), &five), -4);
}

TEST_F(QueryTreeTest, NamesAndWordsOutsideTheirListsAreRefused)
{
    struct Case {
        const char* what;
        void (*spoil)(CAPPParamItem*);
    };
    const Case cases[] = {
        {"expression",
         [](CAPPParamItem* q) { q->FindChild("select")->children[0]->children[0]->value = "(select 1)"; }},
        {"select type", [](CAPPParamItem* q) { q->FindChild("select")->children[0]->type = "string"; }},
        {"table", [](CAPPParamItem* q) { q->FindChild("from")->children[0]->name = "sqlite_master"; }},
        {"column", [](CAPPParamItem* q) { q->FindChild("where")->children[0]->name = "1=1 or c.type"; }},
        {"direction", [](CAPPParamItem* q) { q->FindChild("order_by")->children[0]->value = "desc; drop"; }},
        {"connector", [](CAPPParamItem* q) { q->FindChild("where")->AddChild("opt", "or 1=1 or"); }},
        {"page", [](CAPPParamItem* q) { q->AddObject("limit")->AddChild("rows", "1 union select 1"); }},
    };
    // Each case spoils a fresh tree, so -2 can only come from that one change.
    for (const Case& c : cases) {
        auto query = Query();
        c.spoil(query.get());
        CAPPParamItem result;
        EXPECT_EQ(db.Select(query.get(), &result), -2) << c.what;
    }
}

TEST_F(QueryTreeTest, RowExistsLooksOnlyAtDefinedColumns)
{
    EXPECT_TRUE(db.RowExists("RZ_CONSTANT", "code", "kg"));
    EXPECT_FALSE(db.RowExists("RZ_CONSTANT", "code", "g"));
    // Taken as SQL, this name would hold for the stored rows, so false shows that it was not run
    // as an expression.
    EXPECT_FALSE(db.RowExists("RZ_CONSTANT", "code=code or 1", "x"));
    CAPPParamItem keys;
    keys.AddChild("rz_start_date", "a");
    keys.AddChild("rz_stop_time", "b");
    keys.AddChild("number", "c");
    CLogisticsDB::RemoveTimeRangeKeys(&keys);
    // Two of the three keys go and one stays; only the count is checked.
    EXPECT_EQ(keys.children.size(), 1u);
}
