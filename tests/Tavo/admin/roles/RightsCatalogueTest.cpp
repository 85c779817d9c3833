// The rights catalogue of the role page: ticks going down a subtree and up to the top, counts
// of held children, duplicates of a name, the save's order and values, and a service whose
// parent links run in a circle.

#include "Tavo/admin/roles/RightsCatalogue.h"

#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A right refers to its parent by name, and an empty parent makes it a top entry, as the two menu
// rows below are.
struct SampleRight {
    const char* name;
    const char* type;
    const char* parent;
};

// Two modules; the first with two functions, actions below them and a table entry.
const SampleRight kSampleRights[] = {
    {"waybills", "menu", ""},
    {"s_order", "function", "waybills"},
    {"s_order_new", "action", "s_order"},
    {"s_order_view", "action", "s_order"},
    {"s_order_columns", "query", "s_order_view"},
    {"transport", "function", "waybills"},
    {"transport_new", "action", "transport"},
    {"finance", "menu", ""},
    {"charges", "function", "finance"},
};

// Fills a list for the tests that bring rights of their own. Rows keep the order given, which
// matters where a name occurs twice.
void RightsList(CAPPParamItem& list, std::initializer_list<SampleRight> rights)
{
    for (const SampleRight& right : rights) {
        CAPPParamItem* item = list.AddObject("item");
        item->AddChild("name", right.name);
        item->AddChild("title", std::string("T-") + right.name);
        item->AddChild("type", right.type);
        item->AddChild("parent", right.parent);
    }
}

// Each test starts with the nine sample rights freshly loaded and unticked. Tests that call Load
// again work on their own rights from then on.
class RightsCatalogueTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        CAPPParamItem list;
        for (const SampleRight& right : kSampleRights) {
            CAPPParamItem* item = list.AddObject("item");
            item->AddChild("name", right.name);
            item->AddChild("type", right.type);
            item->AddChild("parent", right.parent);
        }
        catalogue.Load(&list);
        // Load alone leaves is_used empty. Marking everything unused writes "0", which the
        // comparisons below rely on.
        catalogue.MarkAllUnused();
    }
    // The name must be in the catalogue, since Find returns null for an unknown one.
    std::string Used(const char* name) const { return catalogue.Find(name)->GetValue("is_used").str(); }
    // What a click on the right's tick does: the record, its subtree (not below an action),
    // then its ancestors.
    void Tick(const char* name, bool used, bool action = false)
    {
        CRZTable* record = catalogue.Find(name);
        // The right's own flag is set first: SetSubtreeUsed marks only what lies below the name it
        // is given, and the count further down reads this flag.
        record->SetValue("is_used", used ? "1" : "0");
        if (!action)
            catalogue.SetSubtreeUsed(name, used);
        // The parent counts as held while at least one of its children is. The count has to come
        // after the marking, or it would still see the old ticks.
        catalogue.PropagateToParent(*record, catalogue.CountUsedChildren(record->GetValue("parent")) > 0);
    }

    CRightsCatalogue catalogue;
};

TEST_F(RightsCatalogueTest, TicksGoDownTheSubtreeAndUpToTheTop)
{
    // From s_order the tick goes down two levels to s_order_columns and up to waybills. The
    // sibling transport and the other module stay at 0.
    Tick("s_order", true);
    for (const char* name : {"waybills", "s_order", "s_order_new", "s_order_view", "s_order_columns"})
        EXPECT_EQ(Used(name), "1") << name;
    for (const char* name : {"transport", "transport_new", "finance", "charges"})
        EXPECT_EQ(Used(name), "0") << name;

    // The module stays while another function of it is held, and goes with the last one.
    Tick("transport", true);
    // transport is still held, so waybills has one held child left and keeps its tick. Once
    // transport goes too, the count is 0 and the module is cleared.
    Tick("s_order", false);
    EXPECT_EQ(Used("waybills"), "1");
    EXPECT_EQ(Used("s_order_columns"), "0");
    Tick("transport", false);
    EXPECT_EQ(Used("waybills"), "0");

    // A module takes its whole tree along.
    Tick("waybills", true);
    for (const char* name :
         {"s_order", "s_order_new", "s_order_view", "s_order_columns", "transport", "transport_new"})
        EXPECT_EQ(Used(name), "1") << name;
    // Both modules have an empty parent, but a tick on one must not reach the other.
    EXPECT_EQ(Used("finance"), "0");
}

TEST_F(RightsCatalogueTest, AnActionNeverChangesWhatLiesBelowIt)
{
    // Passing true for action skips the downward step, so the table entry below s_order_view stays
    // as it was while its ancestors are still ticked.
    Tick("s_order_view", true, true);
    EXPECT_EQ(Used("s_order_columns"), "0");
    EXPECT_EQ(Used("s_order"), "1");
    EXPECT_EQ(Used("waybills"), "1");
    // s_order_new was never ticked, so s_order is left with no held child. It is cleared, and
    // waybills after it.
    Tick("s_order_view", false, true);
    EXPECT_EQ(Used("s_order"), "0");
    EXPECT_EQ(Used("waybills"), "0");
}

TEST_F(RightsCatalogueTest, RepliesMarkOnlyKnownRightsAndCountOnlyExactOnes)
{
    // Any value is stored as given, but only "1" counts as held. Of the two children marked here,
    // "yes" is not counted, which makes the count 1. An unknown or empty name is ignored and
    // creates no record.
    catalogue.SetUsed("s_order_new", "1");
    catalogue.SetUsed("s_order_view", "yes");
    catalogue.SetUsed("unknown_right", "1");
    catalogue.SetUsed("", "1");
    EXPECT_EQ(catalogue.CountUsedChildren("s_order"), 1);
    EXPECT_EQ(catalogue.Find("unknown_right"), nullptr);
    EXPECT_EQ(catalogue.ListedChildren("waybills").size(), 2u);
    EXPECT_EQ(catalogue.Modules().size(), 2u);
}

TEST_F(RightsCatalogueTest, TheSaveSendsEveryRightInNameOrderAndTableEntriesAlwaysHeld)
{
    CAPPParamItem list;
    RightsList(list, {{"b_module", "menu", ""},
                      {"a_entry", "update", "c_action"},
                      {"c_action", "action", "b_module"},
                      {"d_never", "function", "b_module"}});
    // Loading replaces the rights from SetUp, so only these four are sent. MarkAllUnused is left
    // out on purpose of the check: d_never must reach the save with no value.
    catalogue.Load(&list);
    catalogue.SetUsed("c_action", "1");
    catalogue.SetUsed("b_module", "0");
    CAPPParamItem item;
    // The item already holds a field, which must stay in front because the rights are appended
    // after it.
    item.AddChild("id", "62");
    catalogue.AppendRights(&item);
    std::vector<std::string> sent;
    for (const auto& child : item.children)
        sent.push_back(child->name + "=" + child->value);
    // A right never marked goes out empty.
    EXPECT_EQ(sent, (std::vector<std::string>{"id=62", "a_entry=1", "b_module=0", "c_action=1", "d_never="}));
}

TEST_F(RightsCatalogueTest, TheLaterOfTwoRightsOfANameIsTheOneTicked)
{
    CAPPParamItem list;
    RightsList(list, {{"m", "menu", ""}, {"f", "function", "m"}, {"f", "function", "m"}});
    catalogue.Load(&list);
    catalogue.MarkAllUnused();
    ASSERT_EQ(catalogue.ListedChildren("m").size(), 2u);
    catalogue.SetSubtreeUsed("m", true);
    // Both rows stay listed under m, but a lookup by name reaches the later one. The earlier row
    // was not even touched by MarkAllUnused, so its flag is empty rather than "0".
    EXPECT_EQ(catalogue.ListedChildren("m")[1]->GetValue("is_used"), "1");
    EXPECT_EQ(catalogue.ListedChildren("m")[0]->GetValue("is_used"), "");
    EXPECT_EQ(catalogue.CountUsedChildren("m"), 1);
}

TEST_F(RightsCatalogueTest, ACircleInTheParentLinksEndsEveryWalk)
{
    // a -> b -> c -> a, and a self-parented d.
    CAPPParamItem list;
    RightsList(list,
               {{"a", "menu", "c"}, {"b", "function", "a"}, {"c", "action", "b"}, {"d", "action", "d"}});
    catalogue.Load(&list);
    catalogue.MarkAllUnused();
    // Going down from a reaches b, then c, then a again. The walk has to stop there instead of
    // starting over.
    catalogue.SetSubtreeUsed("a", true);
    EXPECT_EQ(catalogue.Find("b")->GetValue("is_used"), "1");
    EXPECT_EQ(catalogue.Find("c")->GetValue("is_used"), "1");
    catalogue.PropagateToParent(*catalogue.Find("c"), false);
    EXPECT_EQ(catalogue.Find("b")->GetValue("is_used"), "0");
    // d is its own child and its own parent. Neither walk may mark the right it started from, so d
    // is still 0 after both.
    catalogue.SetSubtreeUsed("d", true);
    catalogue.PropagateToParent(*catalogue.Find("d"), true);
    EXPECT_EQ(catalogue.Find("d")->GetValue("is_used"), "0");
}

TEST_F(RightsCatalogueTest, TickingAModuleVisitsOnlyItsOwnTree)
{
    // 20 modules of 10 functions of 4 actions: a module's tick must not scan the others.
    CAPPParamItem list;
    for (int m = 0; m < 20; ++m) {
        const std::string module = "m" + std::to_string(m);
        CAPPParamItem* item = list.AddObject("item");
        item->AddChild("name", module);
        item->AddChild("type", "menu");
        for (int f = 0; f < 10; ++f) {
            const std::string function = module + "f" + std::to_string(f);
            CAPPParamItem* fn = list.AddObject("item");
            // Functions and actions get no type here; the walk follows the parent names alone.
            fn->AddChild("name", function);
            fn->AddChild("parent", module);
            for (int a = 0; a < 4; ++a) {
                CAPPParamItem* action = list.AddObject("item");
                action->AddChild("name", function + "a" + std::to_string(a));
                action->AddChild("parent", function);
            }
        }
    }
    catalogue.Load(&list);
    // The counter is cleared after loading so that it holds the visits of the one tick below.
    catalogue.ResetVisits();
    catalogue.SetSubtreeUsed("m3", true);
    // 50 is the 10 functions of m3 plus their 40 actions; the module itself is not counted. The
    // whole catalogue has 20 * (1 + 10 * 5) = 1020 rights, so a scan of everything would show at
    // once.
    EXPECT_EQ(catalogue.Visits(), 50u);
    EXPECT_EQ(catalogue.CountUsedChildren("m3f2"), 4);
}

} // namespace
