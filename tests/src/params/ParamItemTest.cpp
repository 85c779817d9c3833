/*
 * Checks the parameter tree node by building small trees, changing them through its setters,
 * merges, copies and removals, and reading them back by name, id or code. Names gives the order of
 * the children, and AddRecord builds the "item" records that the calls by id and by code search. A
 * pointer returned by AddChild stays owned by its parent, so it is valid only until the parent
 * drops that child. Calls that detach or pop a node pass the ownership to the test, which puts it
 * in a unique_ptr or back into a tree.
 */
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Each child is dereferenced unchecked, so the node must have no empty slots in its list.
std::vector<std::string> Names(const CAPPParamItem& node)
{
    std::vector<std::string> names;
    for (const auto& child : node.children)
        names.push_back(child->name);
    return names;
}

// The "id" child is at index 0 and "code", if given, at index 1. A null code leaves the child out
// altogether, which differs from a record with an empty code. The list owns the returned record.
CAPPParamItem* AddRecord(CAPPParamItem& list, const char* id, const char* code = nullptr)
{
    CAPPParamItem* record = list.AddChild("item", "", "object");
    record->AddChild("id", id, "");
    if (code != nullptr)
        record->AddChild("code", code, "");
    return record;
}

TEST(ParamItem, NullValuesAreStoredEmptyOnlyWhereTheRuleApplies)
{
    struct Case {
        const char* value;
        const char* stored;
    };
    // Just the exact words "null" and "NULL" are stored empty. Mixed case, a trailing blank or a
    // mere prefix keeps the text as it is.
    const Case cases[] = {{"null", ""},       {"NULL", ""},   {"Null", "Null"},
                          {"null ", "null "}, {"nul", "nul"}, {"x", "x"}};
    for (const Case& c : cases) {
        CAPPParamItem root;
        EXPECT_EQ(root.AddChild("a", c.value, "")->value, c.stored) << c.value;
        // The root has no "b" yet, so this call creates it, and SetChildValueType below then acts
        // on the existing child.
        root.SetChildValue("b", c.value);
        EXPECT_EQ(root.GetChildValue("b"), c.stored) << c.value;
        root.SetChildValueType("b", c.value, "int");
        EXPECT_EQ(root.GetChildValue("b"), c.stored) << c.value;
    }
    CAPPParamItem root;
    // The rule does not apply to these three calls: adding with a display text, inserting at the
    // front and the raw setter all store the word unchanged.
    EXPECT_EQ(root.AddChildWithDisplay("d", "text", "null", "")->value, "null");
    root.InsertChildFront("f", "null", "");
    EXPECT_EQ(root.children.front()->value, "null");
    root.SetChildValueRaw("f", "NULL", "");
    EXPECT_EQ(root.GetChildValue("f"), "NULL");
}

TEST(ParamItem, LookupsActOnTheFirstOfEqualNames)
{
    CAPPParamItem root;
    root.AddChild("x", "1", "");
    root.AddChild("x", "2", "");
    EXPECT_EQ(root.GetChild("x")->value, "1");
    // The setter writes to the same child that the lookup finds: the first "x" goes from 1 to 3
    // and the second keeps 2.
    root.SetChildValue("x", "3");
    EXPECT_EQ(root.children[0]->value, "3");
    EXPECT_EQ(root.children[1]->value, "2");
    // A null or empty name finds nothing, and asking for the value then gives an empty text.
    EXPECT_EQ(root.GetChild(nullptr), nullptr);
    EXPECT_EQ(root.GetChild(""), nullptr);
    EXPECT_EQ(root.FindChild(""), nullptr);
    EXPECT_EQ(GetParamValue(&root, ""), "");
    EXPECT_EQ(GetParamValue(&root, "x"), "3");
    // Removal by name differs from the lookups in that it takes both children called "x", not just
    // the first.
    root.RemoveChildren("x");
    EXPECT_TRUE(root.children.empty());
}

// Lookups tell names apart by length and first byte before comparing the rest: names that
// share both, or a prefix, must still be told apart, and the first of equal names wins.
TEST(ParamItem, LookupsTellApartNamesOfOneLengthAndFirstByte)
{
    // Both 14-letter names start with 'c', so length and first byte cannot separate them. The
    // length 4 is passed because a string built from the bare literal would end at the zero,
    // leaving "ab". The name at index 6 repeats the one at index 1 and must not be the one found.
    const std::string names[] = {"consignor_name",        "consignee_name", "c", "cc", "ab",
                                 std::string("ab\0x", 4), "consignee_name"};
    CAPPParamItem row;
    for (const std::string& name : names)
        row.AddChild(name, "", "");
    struct Case {
        std::string name;
        int index; // -1: not found
    };
    // The name "ab" must hit index 4 and not 5, and "ab\0y" must miss although it equals entry 5
    // up to the byte after the zero. A comparison that stops at a zero gets both wrong.
    const Case cases[] = {
        {"consignee_name", 1},
        {"consignor_name", 0},
        {"consignee_nama", -1},
        {"c", 2},
        {"cc", 3},
        {"ccc", -1},
        {"b", -1},
        {"ab", 4},
        {std::string("ab\0x", 4), 5},
        {std::string("ab\0y", 4), -1},
    };
    for (const Case& c : cases) {
        const CAPPParamItem* found = row.FindChild(c.name);
        if (c.index < 0)
            EXPECT_EQ(found, nullptr) << c.name;
        else
            EXPECT_EQ(found, row.children[static_cast<size_t>(c.index)].get()) << c.name;
    }
}

TEST(ParamItem, EmptyNamesInSetters)
{
    CAPPParamItem root;
    // These two setters refuse an empty name: they return null and add no child.
    EXPECT_EQ(root.SetChildValue("", "v"), nullptr);
    EXPECT_EQ(root.SetChildValueType("", "v", "int"), nullptr);
    EXPECT_TRUE(root.children.empty());
    // The raw setter accepts an empty name. The first call adds a child and the second finds it
    // again and overwrites "v" with "w".
    root.SetChildValueRaw("", "v", "");
    root.SetChildValueRaw("", "w", "");
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0]->value, "w");
    CAPPParamItem* added = root.GetOrAddChild("");
    EXPECT_EQ(added, root.children.back().get());
    EXPECT_EQ(root.children.size(), 2u); // an empty name always adds
}

TEST(ParamItem, RecordsById)
{
    CAPPParamItem list;
    CAPPParamItem* seven = AddRecord(list, "7");
    seven->AddChild("id", "8", ""); // a second "id" is never looked at
    // This id is the number 7 written with leading zeros. The next two hold a 7 with another
    // character, and the last two lie just past the largest 32-bit signed number, where clamping
    // would make them equal.
    AddRecord(list, "007");
    AddRecord(list, "7a");
    AddRecord(list, "+7");
    AddRecord(list, "2147483648");
    AddRecord(list, "2147483649");

    EXPECT_EQ(list.FindChildById("7"), seven);
    EXPECT_EQ(list.FindChildById("8"), nullptr);

    // One of the two large ids goes and its neighbour stays, so they are told apart in spite of
    // their size.
    list.RemoveChildrenById("2147483648");
    ASSERT_EQ(list.children.size(), 5u);
    EXPECT_EQ(list.children.back()->GetChildValue("id"), "2147483649");

    // Ids are matched as numbers here, so "7" also removes "007", while "7a" and "+7" do not count
    // as 7. The pointer seven dangles from here on.
    list.RemoveChildrenById("7");
    std::vector<std::string> ids;
    for (const auto& record : list.children)
        ids.push_back(record->GetChildValue("id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"7a", "+7", "2147483649"}));
}

TEST(ParamItem, UniqueIdRefusesDuplicates)
{
    CAPPParamItem list;
    auto* noId = new CAPPParamItem;
    // A node without an "id" child counts as id 0, so the first one is accepted and a second one
    // is refused as its duplicate.
    EXPECT_TRUE(list.AddChildUniqueId(noId));
    EXPECT_EQ(noId->id, 0);
    auto* alsoNoId = new CAPPParamItem;
    EXPECT_FALSE(list.AddChildUniqueId(alsoNoId));
    // The list takes ownership only when the call returns true. A refused node still belongs to
    // the caller and would leak without this delete.
    delete alsoNoId;

    auto* first = new CAPPParamItem;
    first->AddChild("id", "12", "");
    EXPECT_TRUE(list.AddChildUniqueId(first));
    auto* second = new CAPPParamItem;
    // "012" is the same number as "12", so a different spelling does not get past the check.
    second->AddChild("id", "012", "");
    EXPECT_FALSE(list.AddChildUniqueId(second));
    delete second;
    EXPECT_EQ(list.children.size(), 2u);
}

TEST(ParamItem, FindersByValueCodeAndKey)
{
    CAPPParamItem list;
    AddRecord(list, "1", "A");
    CAPPParamItem* b = AddRecord(list, "2", "B");
    b->AddChild("state", "", "");
    b->SetDisplayText("shown");
    EXPECT_EQ(list.FindChildByCode("B"), b);
    EXPECT_EQ(list.FindChildByCode(nullptr), nullptr);
    EXPECT_EQ(list.FindChildWhere("code", "B"), b);
    // An empty value matches nothing in FindChildWhere, whereas FindChildWhereStr accepts it and
    // finds the record whose "state" is empty. For that one a null value is what matches nothing.
    EXPECT_EQ(list.FindChildWhere("code", ""), nullptr);
    EXPECT_EQ(list.FindChildWhereStr("state", ""), b);
    EXPECT_EQ(list.FindChildWhereStr("state", nullptr), nullptr);
    EXPECT_EQ(list.FindChildWhere2("id", "2", "code", "B"), b);
    // Both conditions must hold in one record: id 1 and code B exist, but in different ones.
    EXPECT_EQ(list.FindChildWhere2("id", "1", "code", "B"), nullptr);
    EXPECT_EQ(list.FindChildByDisplay("shown"), b);
    // The search goes one level down, through the children of the records. Index 2 is "state",
    // after "id" and "code".
    EXPECT_EQ(list.FindGrandchild("state"), b->children[2].get());
    // Both records are called "item", and the first one answers, hence "A" and not "B".
    EXPECT_EQ(list.GetGrandchildValue("item", "code"), "A");
    EXPECT_TRUE(b->HasId());
    EXPECT_TRUE(list.ContainsChild(b));
    // Just direct children count; the "id" node inside the record is one level too deep.
    EXPECT_FALSE(list.ContainsChild(b->children[0].get()));

    // A null value is stored as an empty text, and the member itself stays.
    list.SetMemberById("2", "code", nullptr);
    EXPECT_EQ(b->GetChildValue("code"), "");
    list.RemoveChildrenByCode("A");
    EXPECT_EQ(list.children.size(), 1u);
    EXPECT_TRUE(list.RemoveChildWhere("id", "2"));
    EXPECT_FALSE(list.RemoveChildWhere("id", "2"));
}

TEST(ParamItem, RenameMovesChildToTheEnd)
{
    CAPPParamItem root;
    root.AddChild("a", "1", "");
    root.AddChild("x", "2", "");
    // The renamed child loses its place: "a" was first and comes back as "b" behind "x", with its
    // value kept.
    root.RenameChild("a", "b");
    EXPECT_EQ(Names(root), (std::vector<std::string>{"x", "b"}));
    EXPECT_EQ(root.GetChildValue("b"), "1");
}

TEST(ParamItem, DetachAndPopHandOverOwnership)
{
    CAPPParamItem root;
    EXPECT_EQ(root.PopFirstChild(), nullptr);
    CAPPParamItem* a = root.AddChild("a", "", "");
    CAPPParamItem* b = root.AddChild("b", "", "");
    CAPPParamItem* inner = b->AddChild("inner", "v", "");
    std::unique_ptr<CAPPParamItem> popped(root.PopFirstChild());
    EXPECT_EQ(popped.get(), a);
    // The grandchild is searched under the children of root and taken out of its parent b, which
    // stays in the tree without it.
    std::unique_ptr<CAPPParamItem> grandchild(root.DetachGrandchild("inner"));
    EXPECT_EQ(grandchild.get(), inner);
    EXPECT_TRUE(b->children.empty());
    // Detaching does not delete b, so the unique_ptr on the next line has to take it over.
    // Wrapping it while root still held it would free it twice.
    root.DetachChild(b);
    std::unique_ptr<CAPPParamItem> owned(b);
    EXPECT_TRUE(root.children.empty());
    // The tree becomes the owner again, so each unique_ptr has to release its node first.
    root.AppendChild(popped.release());
    root.PrependChild(grandchild.release());
    EXPECT_EQ(Names(root), (std::vector<std::string>{"inner", "a"}));
}

TEST(ParamItem, CopyIsDeepAndSelfCopyChangesNothing)
{
    CAPPParamItem source;
    source.name = "src";
    source.type = "object";
    source.flags = 5;
    source.AddChild("a", "1", "int")->AddChild("deep", "2", "");
    source.AddAttribute("attr", "v");

    CAPPParamItem copy;
    // A copy replaces the former children, so this one must be gone afterwards.
    copy.AddChild("old", "", "");
    copy.CopyFrom(&source);
    EXPECT_EQ(copy.name, "src");
    EXPECT_EQ(copy.flags, 5u);
    EXPECT_EQ(Names(copy), (std::vector<std::string>{"a"}));
    EXPECT_EQ(copy.GetGrandchildValue("a", "deep"), "2");
    // The copied child is a node of its own, not one shared with the source.
    EXPECT_NE(copy.children[0].get(), source.children[0].get());
    EXPECT_EQ(copy.GetAttributeValue("attr"), "v");

    copy.CopyFrom(&copy);
    EXPECT_EQ(copy.GetGrandchildValue("a", "deep"), "2");

    // Copying a node's own child into it must not read freed memory.
    CAPPParamItem* child = copy.children[0].get();
    // The source is owned by the target here, and replacing the target's children deletes it, so
    // what it holds has to be secured first. The pointer child is not valid after this call.
    copy.CopyFrom(child);
    EXPECT_EQ(copy.name, "a");
    EXPECT_EQ(copy.GetChildValue("deep"), "2");
}

// The display text, the user word and the attributes are kept apart from the other fields; a copy
// must still carry them, and a copy from a node without them must leave none behind.
TEST(ParamItem, CopyCarriesDisplayUserWordAndAttributesAndEmptiesThemFromAPlainSource)
{
    int word = 0;
    CAPPParamItem rich;
    rich.name = "rich";
    rich.SetDisplayText("shown");
    // The node keeps just this address, and a copy carries the same pointer, not a copy of the
    // integer.
    rich.SetUserData(&word);
    // An attribute is a node too and can have children, which the copy below has to bring along.
    rich.AddAttribute("a", "1")->AddChild("inside", "2", "");
    CAPPParamItem plain;
    plain.name = "plain";

    CAPPParamItem target;
    target.CopyFrom(&rich);
    EXPECT_EQ(target.DisplayText(), "shown");
    EXPECT_EQ(target.UserData(), &word);
    ASSERT_EQ(target.Attributes().size(), 1u);
    EXPECT_NE(target.Attributes()[0].get(), rich.Attributes()[0].get());
    EXPECT_EQ(target.FindAttribute("a")->GetChildValue("inside"), "2");

    target.CopyFrom(&plain);
    EXPECT_EQ(target.name, "plain");
    EXPECT_EQ(target.DisplayText(), "");
    EXPECT_EQ(target.UserData(), nullptr);
    EXPECT_TRUE(target.Attributes().empty());
    EXPECT_EQ(target.FindAttribute("a"), nullptr);

    // Clear keeps the display text and the user word but drops the attributes.
    rich.Clear();
    EXPECT_EQ(rich.DisplayText(), "shown");
    EXPECT_EQ(rich.UserData(), &word);
    EXPECT_TRUE(rich.Attributes().empty());
    rich.SetDisplayText("");
    rich.SetUserData(nullptr);
    EXPECT_EQ(rich.DisplayText(), "");
    EXPECT_EQ(rich.UserData(), nullptr);
}

TEST(ParamItem, MergeKeepsOrOverwrites)
{
    CAPPParamItem other;
    other.AddChild("filled", "new", "");
    other.AddChild("empty", "new", "");
    other.AddChild("added", "x", "")->AddChild("sub", "1", "");
    CAPPParamItem* deep = other.AddChild("deep", "d", "");
    deep->AddChild("k", "v", "");

    CAPPParamItem keep;
    keep.AddChild("filled", "old", "");
    keep.AddChild("empty", "", "");
    keep.AddChild("deep", "", "");
    // Without overwriting, a filled value stays, an empty one is filled, and a missing child is
    // added with its whole subtree. The children of "deep" are not brought over, because keep
    // already has a child of that name.
    keep.MergeFrom(&other, false);
    EXPECT_EQ(keep.GetChildValue("filled"), "old");
    EXPECT_EQ(keep.GetChildValue("empty"), "new");
    EXPECT_EQ(keep.GetGrandchildValue("added", "sub"), "1");
    EXPECT_EQ(keep.GetGrandchildValue("deep", "k"), "");

    CAPPParamItem over;
    over.AddChild("filled", "old", "");
    over.AddChild("deep", "", "");
    // With overwriting, "old" becomes "new", and the existing "deep" also receives the child "k".
    over.MergeFrom(&other, true);
    EXPECT_EQ(over.GetChildValue("filled"), "new");
    EXPECT_EQ(over.GetGrandchildValue("deep", "k"), "v");
}

TEST(ParamItem, MergeValuesAndUpdateById)
{
    CAPPParamItem target;
    CAPPParamItem* flagged = target.AddChild("a", "1", "");
    // The merge clears the top bit of a child it updates and keeps the others: 0x80000001 becomes
    // 1.
    flagged->flags = 0x80000001u;
    CAPPParamItem source;
    source.AddChild("a", "2", "");
    // The target lacks this child, so the merge adds it, and its display text and type must come
    // along with the value.
    source.AddChildWithDisplay("b", "B", "3", "int");
    target.MergeValuesFrom(&source);
    EXPECT_EQ(flagged->value, "2");
    EXPECT_EQ(flagged->flags, 1u);
    ASSERT_NE(target.FindChild("b"), nullptr);
    EXPECT_EQ(target.FindChild("b")->DisplayText(), "B");
    EXPECT_EQ(target.FindChild("b")->type, "int");

    CAPPParamItem rows;
    CAPPParamItem* row = AddRecord(rows, "5");
    row->AddChild("qty", "1", "");
    CAPPParamItem updates;
    CAPPParamItem* update = AddRecord(updates, "5");
    update->AddChild("qty", "9", "");
    update->AddChild("extra", "x", "");
    // The row is matched by its id. Children it already has take the new value, so "qty" goes from
    // 1 to 9, but "extra" is not added.
    rows.UpdateChildrenById(&updates);
    EXPECT_EQ(row->GetChildValue("qty"), "9");
    EXPECT_EQ(row->FindChild("extra"), nullptr);
}

TEST(ParamItem, ClearKeepsIdentity)
{
    CAPPParamItem node;
    node.name = "n";
    node.type = "object";
    node.value = "v";
    node.SetDisplayText("d");
    node.AddChild("c", "", "");
    node.AddAttribute("a", "");
    node.Clear();
    EXPECT_EQ(node.name, "n");
    EXPECT_EQ(node.type, "object");
    EXPECT_EQ(node.DisplayText(), "d");
    EXPECT_TRUE(node.value.empty());
    EXPECT_TRUE(node.children.empty());
    EXPECT_TRUE(node.Attributes().empty());
}

TEST(ParamItem, BuildingHelpers)
{
    // With an empty third argument the item gets no "op" child; the "eq" below adds one.
    CAPPParamItem root;
    CAPPParamItem* item = root.AddNameValueItem("n", "v", "");
    EXPECT_EQ(item->name, "item");
    EXPECT_EQ(item->type, "object");
    EXPECT_EQ(Names(*item), (std::vector<std::string>{"name", "value"}));
    EXPECT_EQ(root.AddNameValueItem("n", "v", "eq")->GetChildValue("op"), "eq");
    // The first call creates "bag" and the second reuses it. The new nodes pass into the tree's
    // ownership.
    root.AppendToNamedChild("bag", new CAPPParamItem);
    root.AppendToNamedChild("bag", new CAPPParamItem);
    EXPECT_EQ(root.FindChild("bag")->children.size(), 2u);
    CAPPParamItem other;
    other.AddChild("p", "1", "");
    other.AddChild("q", "2", "");
    // This adds copies of the two children p and q, while AppendCopy adds the node itself as a
    // single child. With two items and "bag" that makes six.
    root.AppendCopiesOf(&other);
    root.AppendCopy(&other);
    EXPECT_EQ(root.children.size(), 6u);
    // Trimming the character '1' from the value "1" leaves nothing.
    root.TrimChildValue("p", '1');
    EXPECT_EQ(root.GetChildValue("p"), "");
    root.ClearChildValues();
    EXPECT_EQ(root.GetChildValue("q"), "");
    root.SetAttribute("", "e");
    root.SetAttribute("", "f");
    EXPECT_EQ(root.Attributes().size(), 2u); // an empty attribute name always adds
}

} // namespace
