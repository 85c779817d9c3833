/*
 * Checks CControlItem as a tree: lookup, removal, insertion, and the operations that run through
 * all levels, such as owner, fonts, change counts and layout. An owner gives ids to new items and
 * is told about changes, with CFakeItemServices recording those calls. Removed or detached items
 * go back to the caller, so the tests put them into a unique_ptr at once. Several tests pair a
 * direct child with a deeper namesake or a list column, to show how far an operation reaches.
 */
#include "ControlItemFakeServices.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

namespace
{

TEST(ControlItemTree, LookupPrefersDirectChildrenAndIgnoresKindlessItems)
{
    CControlItem form;
    CControlItem* group = form.AddItem("g", nullptr, nullptr, nullptr, "group", 0);
    CControlItem* deep = group->AddItem("x", nullptr, nullptr, nullptr, "edit", 0);
    CControlItem* data = form.AddItem("x", nullptr, nullptr, nullptr, nullptr, 0);
    // The direct child "x" has no type yet, so it is passed over and the one inside the group is
    // returned.
    EXPECT_EQ(form.LookupItem("x", FALSE), deep);
    // Any type makes the item eligible, even "null". With FALSE it now wins over the deeper "x",
    // although the group comes first in the form. With TRUE, items of type "null" are skipped as
    // well, and the next direct child is returned.
    data->type = "null";
    CControlItem* direct = form.AddItem("x", nullptr, nullptr, nullptr, "edit", 0);
    EXPECT_EQ(form.LookupItem("x", FALSE), data);
    EXPECT_EQ(form.LookupItem("x", TRUE), direct);
    EXPECT_EQ(form.LookupItem("", FALSE), nullptr);

    // With the name index on, a direct child is found even without a type, as "k2" shows. Deeper
    // items must still have one: "k" is found only after it becomes an "edit".
    CControlItem indexed;
    indexed.EnableNameIndex(TRUE);
    CControlItem* sub = indexed.AddItem("sub", nullptr, nullptr, nullptr, "group", 0);
    CControlItem* kindless = sub->AddItem("k", nullptr, nullptr, nullptr, nullptr, 0);
    CControlItem* top = indexed.AddItem("k2", nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(indexed.LookupItem("k2", FALSE), top);
    EXPECT_EQ(indexed.LookupItem("k", FALSE), nullptr);
    kindless->type = "edit";
    EXPECT_EQ(indexed.LookupItem("k", TRUE), kindless);
}

TEST(ControlItemTree, SearchesByIdWindowAndCaption)
{
    CControlItem form;
    CControlItem* group = form.AddItem("g", "组", nullptr, nullptr, "group", 0);
    CControlItem* inner = group->AddItem("i", "内", nullptr, nullptr, "edit", 0);
    inner->id = 2601;
    // The address of the form serves only as a distinct pointer value to compare with; no window
    // exists behind it.
    inner->window = reinterpret_cast<CWnd*>(&form);
    EXPECT_EQ(form.FindById(2601), inner);
    EXPECT_EQ(form.FindById(7), nullptr);
    EXPECT_EQ(form.FindByWindow(reinterpret_cast<CWnd*>(&form)), inner);
    EXPECT_EQ(form.FindByWindow(nullptr), nullptr);
    EXPECT_EQ(form.FindChildByCaption("组"), group);
    // Captions are compared among direct children only, while the id and window searches above go
    // down into the group.
    EXPECT_EQ(form.FindChildByCaption("内"), nullptr);
    // Clears the made-up pointer before the tree is destroyed, so no item is torn down while still
    // holding it.
    inner->window = nullptr;
}

// Ids are handed out from 2500 in the order of adding, not by position: c is put in front but
// comes second and gets 2501. An item that brings its own id keeps it and uses up no number, and
// without an owner the id stays 0.
TEST(ControlItemTree, OwnedChildrenTakeTheOwnersNextIds)
{
    CFakeItemServices services;
    CControlItem form;
    form.owner = FakeOwner();
    CControlItem* a = form.AddItem("a", nullptr, nullptr, nullptr, "edit", 0);
    auto* b = new CControlItem;
    b->id = 42;
    form.AddChild(b);
    auto* c = new CControlItem;
    form.PrependChild(c);
    EXPECT_EQ(a->id, 2500);
    EXPECT_EQ(b->id, 42);
    EXPECT_EQ(c->id, 2501);
    EXPECT_EQ(c->owner, FakeOwner());
    CControlItem loose;
    EXPECT_EQ(loose.AddItem("x", nullptr, nullptr, nullptr, nullptr, 0)->id, 0);
}

// The form's index maps "weight" to its direct child, and a removed descendant with the same name
// must not take that entry with it. If it did, the lookup would fail and the last AddItem would
// accept a duplicate.
TEST(ControlItemTree, RemovingAnItemKeepsItsNamesakeFindable)
{
    CControlItem form;
    form.EnableNameIndex(TRUE);
    CControlItem* weight = form.AddItem("weight", nullptr, nullptr, nullptr, "edit", 0);
    CControlItem* group = form.AddItem("g", nullptr, nullptr, nullptr, "group", 0);
    auto* deepWeight = new CControlItem;
    deepWeight->name = "weight";
    deepWeight->type = "edit";
    group->AddChild(deepWeight);

    // The item sits in the group, yet removal is asked of the form: RemoveChild finds it at any
    // depth. Ownership then passes to the caller.
    ASSERT_TRUE(form.RemoveChild(deepWeight));
    std::unique_ptr<CControlItem> owned(deepWeight);
    EXPECT_EQ(deepWeight->parent, nullptr);
    EXPECT_EQ(form.LookupItem("weight", FALSE), weight);
    // The item is matched by pointer, not by name; a second call finds nothing and leaves the
    // other "weight" alone.
    EXPECT_FALSE(form.RemoveChild(deepWeight));
    EXPECT_EQ(form.LookupItem("weight", FALSE), weight);
    EXPECT_EQ(form.AddItem("weight", nullptr, nullptr, nullptr, nullptr, 0), nullptr);
}

TEST(ControlItemTree, RemovalDeletionAndDetaching)
{
    CControlItem form;
    form.AddItem("a", nullptr, nullptr, nullptr, "edit", 0);
    CControlItem* box = form.AddItem("box", nullptr, nullptr, nullptr, "container", 0);
    box->AddItem("a", nullptr, nullptr, nullptr, "edit", 0);
    CControlItem* keep = form.AddItem("b", nullptr, nullptr, nullptr, "edit", 0);
    // Removes every match, in the form itself and in the container: the form goes from three
    // children to two, and the box from one to none.
    form.RemoveChildrenByName("a");
    EXPECT_EQ(form.GetChildCount(), 2);
    EXPECT_EQ(box->GetChildCount(), 0);

    // Detaching unlinks the children without deleting them, so box and keep stay valid and must
    // now be freed by the caller.
    form.DetachChildren();
    EXPECT_EQ(form.GetChildCount(), 0);
    std::unique_ptr<CControlItem> ownedBox(box), ownedKeep(keep);
    EXPECT_EQ(keep->parent, nullptr);

    ownedBox->AddItem("x", nullptr, nullptr, nullptr, nullptr, 0);
    ownedBox->AddItem("y", nullptr, nullptr, nullptr, nullptr, 0);
    ownedBox->DeleteChildren();
    EXPECT_EQ(ownedBox->GetChildCount(), 0);
    // Adding a child again shows that the item is still usable after DeleteChildren has emptied
    // it.
    ownedBox->AddItem("z", nullptr, nullptr, nullptr, nullptr, 0);
    ownedBox->RemoveAllChildren();
    EXPECT_EQ(ownedBox->GetChildCount(), 0);
}

// ClearKinds clears the type of the form itself as well as those two levels down, and
// ClearDefaults reaches the same depth.
TEST(ControlItemTree, KindsAndDefaultsClearThroughTheSubtree)
{
    CControlItem form;
    form.type = "table";
    CControlItem* child = form.AddItem("a", nullptr, nullptr, nullptr, "edit", 0);
    child->default_value = "d";
    child->AddItem("b", nullptr, nullptr, nullptr, "edit", 0)->default_value = "e";
    form.ClearKinds();
    form.ClearDefaults();
    EXPECT_TRUE(form.type.IsEmpty());
    EXPECT_TRUE(child->GetChild(0)->type.IsEmpty());
    EXPECT_TRUE(child->GetChild(0)->default_value.IsEmpty());
    EXPECT_EQ(form.AppendChildPlain(new CControlItem), 1);
    EXPECT_EQ(form.GetChildCount(), 2);
}

// The schema is one node named "item" with a child for each column, which carries the column's
// name, its db_type as type and its default as value. The caller owns the returned node. An item
// that is not a list gives null.
TEST(ControlItemTree, ListSchemaHasOneNodePerColumn)
{
    CControlItem list;
    list.type = "list";
    list.AddItem("qty", nullptr, nullptr, "int", nullptr, 0)->default_value = "1";
    list.AddItem("name", nullptr, nullptr, "string", nullptr, 0);
    std::unique_ptr<CAPPParamItem> schema(list.GetListSchema());
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(schema->name, "item");
    ASSERT_EQ(schema->children.size(), 2u);
    EXPECT_EQ(schema->children[0]->value, "1");
    EXPECT_EQ(schema->children[0]->type, "int");
    EXPECT_EQ(schema->children[1]->name, "name");
    CControlItem edit;
    EXPECT_EQ(edit.GetListSchema(), nullptr);
}

TEST(ControlItemTree, ModifiedCountsFollowTheTreeAndTellTheOwnerOnTurns)
{
    CFakeItemServices services;
    CControlItem form;
    form.owner = FakeOwner();
    CControlItem* group = form.AddItem("g", nullptr, nullptr, nullptr, "group", 0);
    CControlItem* a = group->AddItem("a", nullptr, nullptr, nullptr, "edit", 0);
    CControlItem* b = form.AddItem("b", nullptr, nullptr, nullptr, "edit", 0);

    a->SetModified(TRUE);
    b->SetModified(TRUE);
    // Marking an item that is already modified must not count twice; the form's total stays at 2,
    // one for a and one for b. The group counts only its own descendant a.
    a->SetModified(TRUE);
    EXPECT_EQ(services.code38Posts, 1);
    EXPECT_EQ(form.modified_count, 2);
    EXPECT_EQ(group->modified_count, 1);
    a->SetModified(FALSE);
    // The owner hears only of turns between unchanged and changed. The count goes 0, 1, 2, 1, 0
    // here, and posts happen at the first and the last step, which makes two.
    EXPECT_EQ(services.code38Posts, 1);
    b->SetModified(FALSE);
    EXPECT_EQ(services.code38Posts, 2);
    EXPECT_EQ(form.modified_count, 0);

    a->SetModified(TRUE);
    // Resets flags and counts through the whole form, but the owner's own count remains at 1 from
    // the call before.
    form.ClearModified();
    EXPECT_EQ(a->modified, 0);
    EXPECT_EQ(group->modified_count, 0);
    EXPECT_EQ(services.ownerCount, 1); // the dialog resets its own count with its items
}

// InsertChildBefore does less than AddChild: it links the item, sets parent and owner, gives an
// id, fills unset fonts and marks some numeric types. It sets no length and passes on no colours.
// Code that swaps one call for the other changes the result.
TEST(ControlItemTree, InsertingBeforeASiblingLinksThereAndTakesOnlyItsSteps)
{
    CFakeItemServices services;
    CControlItem form;
    form.owner = FakeOwner();
    form.name_font_name = "黑体";
    form.value_font_size = 12;
    form.text_color = RGB(1, 2, 3);
    CControlItem* first = form.AddItem("first", nullptr, nullptr, nullptr, "edit", 0);
    CControlItem* last = form.AddItem("last", nullptr, nullptr, nullptr, "edit", 0);

    auto* head = new CControlItem;
    head->name = "head";
    head->db_type = "money";
    head->value_font_size = 9;
    form.InsertChildBefore(head, first);
    auto* middle = new CControlItem;
    middle->name = "middle";
    middle->db_type = "price"; // not one of the kinds this step marks numeric
    form.InsertChildBefore(middle, last);
    auto* tail = new CControlItem;
    tail->name = "tail";
    // A null sibling appends the item, so the final order is head, first, middle, last, tail.
    form.InsertChildBefore(tail, nullptr);

    ASSERT_EQ(form.GetChildCount(), 5);
    EXPECT_EQ(form.GetChild(0), head);
    EXPECT_EQ(form.GetChild(2), middle);
    EXPECT_EQ(form.GetChild(3), last);
    EXPECT_EQ(form.GetChild(4), tail);
    EXPECT_EQ(head->parent, &form);
    EXPECT_EQ(head->owner, FakeOwner());
    EXPECT_EQ(head->fmt & 0x10u, 0x10u);
    EXPECT_EQ(head->length, 0); // AddChild's length 12 is not one of its steps
    EXPECT_EQ(middle->fmt & 0x10u, 0u);
    EXPECT_STREQ(head->name_font_name, "黑体");
    EXPECT_EQ(head->value_font_size, 9); // a font of its own stays
    EXPECT_EQ(middle->value_font_size, 12);
    EXPECT_FALSE(head->text_color.IsSet()); // colours are not inherited here
    // first 2500, last 2501, then the inserted ones in turn.
    EXPECT_EQ(head->id, 2502);
    EXPECT_EQ(middle->id, 2503);
}

// After b is removed, the end of the list has to move back to a. Otherwise c would be attached
// behind an item that no longer belongs to the form.
TEST(ControlItemTree, RemovingTheLastChildLetsTheNextAdditionFollowThePreviousOne)
{
    CControlItem form;
    CControlItem* a = form.AddItem("a", nullptr, nullptr, nullptr, "edit", 0);
    CControlItem* b = form.AddItem("b", nullptr, nullptr, nullptr, "edit", 0);
    ASSERT_TRUE(form.RemoveChild(b));
    std::unique_ptr<CControlItem> owned(b);
    CControlItem* c = form.AddItem("c", nullptr, nullptr, nullptr, "edit", 0);
    ASSERT_EQ(form.GetChildCount(), 2);
    EXPECT_EQ(form.GetChild(0), a);
    EXPECT_EQ(form.GetChild(1), c);
    // A null pointer is refused with FALSE, so callers need no check of their own.
    EXPECT_FALSE(form.RemoveChild(nullptr));
}

TEST(ControlItemTree, OwnerAndFontsReachEveryDescendant)
{
    CControlItem form;
    CControlItem* group = form.AddItem("g", nullptr, nullptr, nullptr, "group", 0);
    CControlItem* inner = group->AddItem("i", nullptr, nullptr, nullptr, "edit", 0);
    form.SetOwner(FakeOwner());
    EXPECT_EQ(group->owner, FakeOwner());
    EXPECT_EQ(inner->owner, FakeOwner());

    // With TRUE and FALSE, the form's own caption font is set and the inner item's stays empty.
    // The next call, with FALSE and TRUE, sets the value fonts down to the inner item and leaves
    // all caption fonts as they were.
    form.SetFontSpec("宋体", 14, 700, TRUE, FALSE);
    EXPECT_STREQ(form.name_font_name, "宋体");
    EXPECT_TRUE(inner->name_font_name.IsEmpty());
    form.SetFontSpec("黑体", 10, 400, FALSE, TRUE);
    EXPECT_STREQ(inner->value_font_name, "黑体");
    EXPECT_EQ(inner->value_font_size, 10);
    EXPECT_EQ(inner->value_font_weight, 400);
    EXPECT_STREQ(inner->name_font_name, ""); // the caption fonts are left alone
    EXPECT_STREQ(form.name_font_name, "宋体");
}

TEST(ControlItemTree, ShiftingMovesTheRectanglesAtOrBelowThePointAndInsideGroups)
{
    struct Case {
        const char* name;
        CRect caption;
        CRect value;
        CRect captionAfter;
        CRect valueAfter;
    };
    // A rectangle moves as a whole when its top is at or below the point. With point 100 and shift
    // 20, a top of 100 becomes 120, while one from 90 to 110 is neither moved nor stretched.
    // Caption and value are judged separately, so the last case moves only its caption.
    const Case cases[] = {
        {"below", {0, 120, 50, 140}, {50, 120, 200, 140}, {0, 140, 50, 160}, {50, 140, 200, 160}},
        {"above", {0, 80, 50, 95}, {50, 80, 200, 95}, {0, 80, 50, 95}, {50, 80, 200, 95}},
        {"value starting at the point", {0, 0, 0, 0}, {50, 100, 200, 130}, {0, 0, 0, 0}, {50, 120, 200, 150}},
        {"straddling the point", {0, 90, 50, 110}, {50, 90, 200, 110}, {0, 90, 50, 110}, {50, 90, 200, 110}},
        {"caption only below, value above",
         {0, 100, 50, 120},
         {50, 40, 200, 60},
         {0, 120, 50, 140},
         {50, 40, 200, 60}},
    };
    CControlItem form;
    CControlItem* group = form.AddItem("g", nullptr, nullptr, nullptr, "group", 0);
    group->name_rc.SetRect(0, 0, 0, 0);
    CControlItem* list = form.AddItem("l", nullptr, nullptr, nullptr, "list", 0);
    list->value_rc.SetRect(0, 10, 300, 20);
    CControlItem* column = list->AddItem("c", nullptr, nullptr, nullptr, nullptr, 0);
    // The column lies below the point at 150, so only its place inside a list keeps it from
    // moving.
    column->name_rc.SetRect(0, 150, 60, 170);
    std::vector<CControlItem*> top, nested;
    for (const Case& c : cases) {
        // Each case is placed both in the form and in the group, to show that the same rule holds
        // one level down. Both vectors are filled in case order, so index i fits the case, the top
        // item and the nested one alike.
        for (CControlItem* parent : {&form, group}) {
            CControlItem* item = parent->AddItem(c.name, nullptr, nullptr, nullptr, "edit", 0);
            item->name_rc = c.caption;
            item->value_rc = c.value;
            (parent == &form ? top : nested).push_back(item);
        }
    }
    form.ShiftRectsBelow(100, 20);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Adds the case name to a failure message, since the checks in the loop would otherwise
        // look the same for each case.
        SCOPED_TRACE(cases[i].name);
        for (const CControlItem* item : {top[i], nested[i]}) {
            EXPECT_EQ(item->name_rc, cases[i].captionAfter);
            EXPECT_EQ(item->value_rc, cases[i].valueAfter);
        }
    }
    // A list's columns are not template items: they stay where they are.
    EXPECT_EQ(column->name_rc.top, 150);
}

// The second argument is a lower limit for the result: a form without children, or a null item,
// returns it unchanged. Otherwise caption and value rectangles at every depth count. Here the
// nested value ends at 410, beyond the 60 and 200 of the direct children, and only a limit of 500
// exceeds it.
TEST(ControlItemTree, MaxBottomIsTheLowestEdgeOfAnyDescendant)
{
    CControlItem form;
    EXPECT_EQ(CControlItem::MaxBottom(&form, 37), 37);
    EXPECT_EQ(CControlItem::MaxBottom(nullptr, 5), 5);
    CControlItem* group = form.AddItem("g", nullptr, nullptr, nullptr, "group", 0);
    group->name_rc.SetRect(0, 0, 10, 60);
    CControlItem* deep = group->AddItem("d", nullptr, nullptr, nullptr, "edit", 0);
    deep->value_rc.SetRect(0, 300, 10, 410);
    form.AddItem("e", nullptr, nullptr, nullptr, "edit", 0)->name_rc.SetRect(0, 0, 10, 200);
    EXPECT_EQ(CControlItem::MaxBottom(&form, 0), 410);
    EXPECT_EQ(CControlItem::MaxBottom(&form, 500), 500);
}

} // namespace
