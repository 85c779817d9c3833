/*
 * Exercises a CControlItem tree: lookup by name, id, window and caption, then adding, removing and
 * detaching children, and last the state that spreads over a whole subtree. AddItem hands back the
 * new child while its parent goes on owning it, so the tests keep raw pointers into the tree. Once
 * an item is removed or detached, the test owns it and puts it in a unique_ptr. Where a form has
 * an owner, the fake services are declared before the form and so outlive it.
 */
#include "ControlItemFakeServices.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

TEST(ControlItemTree, LookupPrefersDirectChildrenAndIgnoresKindlessItems)
{
    CControlItem form;
    CControlItem* group = form.AddItem("g", nullptr, nullptr, nullptr, "group", 0);
    CControlItem* deep = group->AddItem("x", nullptr, nullptr, nullptr, "edit", 0);
    CControlItem* data = form.AddItem("x", nullptr, nullptr, nullptr, nullptr, 0);
    // The direct child x has no type yet, so the search passes over it and goes down into the
    // group, where x is an edit.
    EXPECT_EQ(form.LookupItem("x", FALSE), deep);
    data->type = "null";
    CControlItem* direct = form.AddItem("x", nullptr, nullptr, nullptr, "edit", 0);
    EXPECT_EQ(form.LookupItem("x", FALSE), data);
    // TRUE also passes over items whose type is "null": data is skipped and the second direct x is
    // returned, while FALSE settles for data. The form can hold two children named x because its
    // name index is off.
    EXPECT_EQ(form.LookupItem("x", TRUE), direct);
    EXPECT_EQ(form.LookupItem("", FALSE), nullptr);

    CControlItem indexed;
    indexed.EnableNameIndex(TRUE);
    CControlItem* sub = indexed.AddItem("sub", nullptr, nullptr, nullptr, "group", 0);
    CControlItem* kindless = sub->AddItem("k", nullptr, nullptr, nullptr, nullptr, 0);
    CControlItem* top = indexed.AddItem("k2", nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(indexed.LookupItem("k2", FALSE), top);
    // With the index on, a direct child such as k2 is found without a type, but a nested one is
    // not. Setting the type afterwards is enough to make k findable, with no need to add it again.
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
    // FindByWindow only has to match the pointer, so any distinct address will do. It is never a
    // real CWnd, which is why the test sets it back to null before the form is destroyed.
    inner->window = reinterpret_cast<CWnd*>(&form);
    EXPECT_EQ(form.FindById(2601), inner);
    EXPECT_EQ(form.FindById(7), nullptr);
    EXPECT_EQ(form.FindByWindow(reinterpret_cast<CWnd*>(&form)), inner);
    EXPECT_EQ(form.FindByWindow(nullptr), nullptr);
    EXPECT_EQ(form.FindChildByCaption("组"), group);
    // The caption search stays with the direct children: the inner item exists one level down and
    // is not returned.
    EXPECT_EQ(form.FindChildByCaption("内"), nullptr);
    inner->window = nullptr;
}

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
    // Ids are given out when a child joins an owned form, in the order of joining and not of
    // position. The first child gets 2500, b keeps the 42 it brought along and uses up no number,
    // and c gets 2501 although it is put in front.
    EXPECT_EQ(a->id, 2500);
    EXPECT_EQ(b->id, 42);
    EXPECT_EQ(c->id, 2501);
    EXPECT_EQ(c->owner, FakeOwner());
    CControlItem loose;
    // Without an owner there is nobody to give out ids, so the id stays 0.
    EXPECT_EQ(loose.AddItem("x", nullptr, nullptr, nullptr, nullptr, 0)->id, 0);
}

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

    // RemoveChild is called on the form, yet it reaches an item that sits inside the group. The
    // caller owns the item from here on.
    ASSERT_TRUE(form.RemoveChild(deepWeight));
    std::unique_ptr<CControlItem> owned(deepWeight);
    EXPECT_EQ(deepWeight->parent, nullptr);
    // Removing the nested namesake must not take the name out of the index, or the form's own
    // weight would be lost. The failed second removal must leave it alone as well.
    EXPECT_EQ(form.LookupItem("weight", FALSE), weight);
    EXPECT_FALSE(form.RemoveChild(deepWeight));
    EXPECT_EQ(form.LookupItem("weight", FALSE), weight);
    // With the index on, a name that a direct child already has is refused with null instead of
    // being added twice.
    EXPECT_EQ(form.AddItem("weight", nullptr, nullptr, nullptr, nullptr, 0), nullptr);
}

TEST(ControlItemTree, RemovalDeletionAndDetaching)
{
    CControlItem form;
    form.AddItem("a", nullptr, nullptr, nullptr, "edit", 0);
    CControlItem* box = form.AddItem("box", nullptr, nullptr, nullptr, "container", 0);
    box->AddItem("a", nullptr, nullptr, nullptr, "edit", 0);
    CControlItem* keep = form.AddItem("b", nullptr, nullptr, nullptr, "edit", 0);
    form.RemoveChildrenByName("a");
    // The form had three children: a, box and b. Its own a goes, and so does the a inside box,
    // which leaves two here and none in the box.
    EXPECT_EQ(form.GetChildCount(), 2);
    EXPECT_EQ(box->GetChildCount(), 0);

    form.DetachChildren();
    EXPECT_EQ(form.GetChildCount(), 0);
    // Detaching deletes nothing, so both items need a new owner or they would leak.
    std::unique_ptr<CControlItem> ownedBox(box), ownedKeep(keep);
    EXPECT_EQ(keep->parent, nullptr);

    ownedBox->AddItem("x", nullptr, nullptr, nullptr, nullptr, 0);
    ownedBox->AddItem("y", nullptr, nullptr, nullptr, nullptr, 0);
    ownedBox->DeleteChildren();
    EXPECT_EQ(ownedBox->GetChildCount(), 0);
    ownedBox->AddItem("z", nullptr, nullptr, nullptr, nullptr, 0);
    ownedBox->RemoveAllChildren();
    EXPECT_EQ(ownedBox->GetChildCount(), 0);
}

TEST(ControlItemTree, KindsAndDefaultsClearThroughTheSubtree)
{
    CControlItem form;
    form.type = "table";
    CControlItem* child = form.AddItem("a", nullptr, nullptr, nullptr, "edit", 0);
    child->default_value = "d";
    child->AddItem("b", nullptr, nullptr, nullptr, "edit", 0)->default_value = "e";
    form.ClearKinds();
    form.ClearDefaults();
    // The item on which ClearKinds is called loses its own type too, not just its descendants.
    EXPECT_TRUE(form.type.IsEmpty());
    EXPECT_TRUE(child->GetChild(0)->type.IsEmpty());
    EXPECT_TRUE(child->GetChild(0)->default_value.IsEmpty());
    // The call yields 1 while the form goes from one child to two, so the result is not the new
    // count.
    EXPECT_EQ(form.AppendChildPlain(new CControlItem), 1);
    EXPECT_EQ(form.GetChildCount(), 2);
}

TEST(ControlItemTree, ListSchemaHasOneNodePerColumn)
{
    CControlItem list;
    list.type = "list";
    list.AddItem("qty", nullptr, nullptr, "int", nullptr, 0)->default_value = "1";
    list.AddItem("name", nullptr, nullptr, "string", nullptr, 0);
    // The caller owns the returned schema. The column's default becomes the node's value, and an
    // item that is not a list yields null.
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
    a->SetModified(TRUE);
    // The owner is told only when the form's count leaves or returns to zero. The first change
    // posts, the second does not, and marking a again changes nothing, so the count is 2 and not
    // 3.
    EXPECT_EQ(services.code38Posts, 1);
    EXPECT_EQ(form.modified_count, 2);
    EXPECT_EQ(group->modified_count, 1);
    a->SetModified(FALSE);
    EXPECT_EQ(services.code38Posts, 1);
    b->SetModified(FALSE);
    EXPECT_EQ(services.code38Posts, 2);
    EXPECT_EQ(form.modified_count, 0);

    a->SetModified(TRUE);
    // ClearModified resets flags and counts over the whole subtree, but leaves the owner's count
    // at 1.
    form.ClearModified();
    EXPECT_EQ(a->modified, 0);
    EXPECT_EQ(group->modified_count, 0);
    EXPECT_EQ(services.ownerCount, 1); // the dialog resets its own count with its items
}

} // namespace
