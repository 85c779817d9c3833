/*
 * Checks the basic contract of CControlItem: defaults, adding children, the optional name index,
 * inheritance from the parent, deep copying and FindItem. Adding is the central step, since it
 * links the child to its parent, marks numeric types, hands down fonts and colours, and may refuse
 * a duplicate name. Accepted children belong to the parent, while a refused one stays with the
 * caller. Settings that influence these steps therefore have to be on the child before AddChild
 * runs.
 */
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

struct NumericCase {
    const char* dbType;
    bool numeric;
};

class NumericRule : public testing::TestWithParam<NumericCase>
{
};

// The column starts with length 30 and a format flag already set, so the test shows both what
// AddChild overwrites and what it keeps. For "int", length goes from 30 to 12 and fmt from 0x2 to
// 0x12: the numeric bit 0x10 is added and the earlier bit survives. Other types keep both values.
TEST_P(NumericRule, NumericKindsGetFlagAndLength12WhateverWasSetBefore)
{
    CControlItem table;
    auto* column = new CControlItem;
    column->name = "c";
    column->db_type = GetParam().dbType;
    column->length = 30;
    column->fmt = kFmtCoded;
    // ASSERT stops the test here if the child is refused, because the checks below rely on it
    // having been added.
    ASSERT_EQ(table.AddChild(column), 1);
    if (GetParam().numeric) {
        EXPECT_EQ(column->length, 12);
        EXPECT_EQ(column->fmt, 0x12u);
    } else {
        EXPECT_EQ(column->length, 30);
        EXPECT_EQ(column->fmt, 0x2u);
    }
}

// The type must match exactly and in lower case: "tinyint" is not taken for "int", nor "Money" for
// "money".
INSTANTIATE_TEST_SUITE_P(DbTypes, NumericRule,
                         testing::Values(NumericCase{"int", true}, NumericCase{"float", true},
                                         NumericCase{"price", true}, NumericCase{"weight", true},
                                         NumericCase{"volume", true}, NumericCase{"money", true},
                                         NumericCase{"tinyint", false}, NumericCase{"decimal", false},
                                         NumericCase{"id", false}, NumericCase{"string", false},
                                         NumericCase{"Money", false}, NumericCase{"", false}));

TEST(ControlItem, NewItemHasDocumentedDefaults)
{
    CControlItem item;
    EXPECT_TRUE(item.name.IsEmpty());
    EXPECT_EQ(item.namealign, 0x10000000u);
    EXPECT_EQ(item.valuealign, 0x10000000u);
    EXPECT_EQ(item.tab_order, -1);
    EXPECT_EQ(item.visible, 1);
    // The OR is zero only when all three fields are zero.
    EXPECT_EQ(item.fmt | item.fmt2 | static_cast<UINT>(item.length), 0u);
    EXPECT_TRUE(CRect(item.name_rc).IsRectNull());
    EXPECT_EQ(item.GetChildCount(), 0);
}

TEST(ControlItem, NameIndexRefusesSecondChildOfSameNameAndLeavesItToCaller)
{
    CControlItem table;
    table.EnableNameIndex(TRUE);
    EXPECT_EQ(table.fmt2, 0x4u);
    ASSERT_NE(table.AddItem("weight", "w", nullptr, "float", nullptr, 0), nullptr);
    // The refused item is never handed over, so the unique_ptr keeps ownership and frees it at the
    // end of the test.
    auto second = std::make_unique<CControlItem>();
    second->name = "weight";
    EXPECT_EQ(table.AddChild(second.get()), 0);
    EXPECT_EQ(second->parent, nullptr);
    // AddItem and AddColumn create the child themselves, so they report a refusal as a null
    // pointer; callers must check it before using the result.
    EXPECT_EQ(table.AddItem("weight", "w2", nullptr, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(table.AddColumn("weight", "w3", "string", 80, 16), nullptr);
    ASSERT_EQ(table.GetChildCount(), 1);
    EXPECT_EQ(table.GetChild(0)->displayname, "w");
}

// Uniqueness is a service of the index alone; without it both items named "a" stay in the list.
TEST(ControlItem, WithoutNameIndexDuplicateNamesAreKept)
{
    CControlItem form;
    form.AddItem("a", nullptr, nullptr, nullptr, nullptr, 0);
    form.AddItem("a", nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(form.GetChildCount(), 2);
}

// Turning the index on has to take in the children already present, or the second "a" would slip
// through. Turning it off clears the flag and allows duplicates again.
TEST(ControlItem, SwitchingTheIndexOnLaterIndexesExistingChildren)
{
    CControlItem form;
    form.AddItem("a", nullptr, nullptr, nullptr, nullptr, 0);
    form.EnableNameIndex(TRUE);
    EXPECT_EQ(form.AddItem("a", nullptr, nullptr, nullptr, nullptr, 0), nullptr);
    form.EnableNameIndex(FALSE);
    EXPECT_EQ(form.fmt2, 0u);
    EXPECT_NE(form.AddItem("a", nullptr, nullptr, nullptr, nullptr, 0), nullptr);
}

// A column's width is stored as a rectangle from 0 to the width, with no height, so a width of 120
// gives right = 120 and bottom = 0.
TEST(ControlItem, AddColumnSetsWidthAsNameRectRightEdge)
{
    CControlItem table;
    CControlItem* column = table.AddColumn("remark", "备注", "string", 120, 128);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->name_rc.left, 0);
    EXPECT_EQ(column->name_rc.right, 120);
    EXPECT_EQ(column->name_rc.bottom, 0);
    EXPECT_EQ(column->length, 128);
    EXPECT_EQ(column->parent, &table);
}

// Only the "text" kind falls back to its caption; an "edit" with the same caption keeps an empty
// value, so a label never turns into entered data.
TEST(ControlItem, TextChildWithoutValueTakesItsCaptionAsUtf8)
{
    CControlItem form;
    CControlItem* text = form.AddItem("t", "运单", nullptr, nullptr, "text", 0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->value.str(), std::string(reinterpret_cast<const char*>(u8"运单")));
    CControlItem* edit = form.AddItem("e", "运单", nullptr, nullptr, "edit", 0);
    EXPECT_TRUE(edit->value.IsEmpty());
}

// The parent fills in only what the child has not set itself: the child's own size 9 beats the
// parent's 12, while the missing font name and colours come from the form.
TEST(ControlItem, ChildInheritsUnsetFontsAndColours)
{
    CControlItem form;
    form.name_font_name = "宋体";
    form.value_font_size = 12;
    form.text_color = RGB(1, 2, 3);
    form.bk_color = RGB(9, 9, 9);
    form.focus_bk_color = RGB(7, 7, 7);
    auto* child = new CControlItem;
    child->name = "c";
    child->value_font_size = 9;
    form.AddChild(child);
    EXPECT_EQ(child->name_font_name, "宋体");
    EXPECT_EQ(child->value_font_size, 9);
    EXPECT_EQ(child->text_color, RGB(1, 2, 3));
    EXPECT_EQ(child->focus_bk_color, RGB(7, 7, 7));

    auto* multiLine = new CControlItem;
    multiLine->name = "m";
    // This bit has to be set before AddChild, which picks the focus colours by it. A multi-line
    // item gets the parent's ordinary colours, here background 9,9,9, and not the focus background
    // 7,7,7 that the single-line child received.
    multiLine->valuealign |= kAlignMultiLine;
    form.AddChild(multiLine);
    EXPECT_EQ(multiLine->focus_bk_color, RGB(9, 9, 9));
    EXPECT_EQ(multiLine->focus_text_color, RGB(1, 2, 3));
}

TEST(ControlItem, CopyFromMakesAnIndependentDeepCopy)
{
    CControlItem source;
    source.name = "T";
    source.EnableNameIndex(TRUE);
    // Tab order and row height are set only to show that CopyFrom leaves them out; the copy keeps
    // its defaults of -1 and 0.
    source.tab_order = 5;
    source.row_height = 30;
    CControlItem* column = source.AddColumn("code", "代码", "string", 80, 32);
    column->id = 2600;
    column->table_type_item_value = "type";
    column->default_value = "x";

    CControlItem copy;
    copy.CopyFrom(&source);
    EXPECT_EQ(copy.name, "T");
    EXPECT_EQ(copy.fmt2, 0x4u);
    EXPECT_EQ(copy.tab_order, -1);
    EXPECT_EQ(copy.row_height, 0);
    ASSERT_EQ(copy.GetChildCount(), 1);
    CControlItem* copied = copy.GetChild(0);
    EXPECT_NE(copied, column);
    EXPECT_EQ(copied->parent, &copy);
    EXPECT_EQ(copied->id, 2600);
    EXPECT_EQ(copied->name_rc.right, 80);
    EXPECT_EQ(copied->default_value, "x");
    EXPECT_EQ(copied->table_type_item_value, "type");
    // The copy keeps its own index: a second "code" is refused.
    EXPECT_EQ(copy.AddColumn("code", "", "string", 0, 0), nullptr);
    // Changing the source after the copy proves that the two trees share no column.
    column->displayname = "changed";
    EXPECT_EQ(copied->displayname, "代码");
}

// A self-copy must return early or otherwise keep its children, since clearing the target first
// would also destroy the source.
TEST(ControlItem, CopyFromItselfChangesNothing)
{
    CControlItem item;
    item.name = "a";
    item.AddItem("b", nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(item.CopyFrom(&item), &item);
    EXPECT_EQ(item.GetChildCount(), 1);
}

// An alias counts only for a list, so "RZ_GOODS" is found and "ealias" is not. The search enters a
// container but not a group, and names are case-sensitive. Null and empty names match nothing.
TEST(ControlItem, FindItemMatchesListAliasAndSearchesOnlyContainers)
{
    CControlItem form;
    CControlItem* list = form.AddItem("goods", nullptr, nullptr, nullptr, "list", 0);
    list->alias = "RZ_GOODS";
    CControlItem* container = form.AddItem("box", nullptr, nullptr, nullptr, "container", 0);
    CControlItem* inner = container->AddItem("inner", nullptr, nullptr, nullptr, nullptr, 0);
    CControlItem* group = form.AddItem("grp", nullptr, nullptr, nullptr, "group", 0);
    group->AddItem("hidden", nullptr, nullptr, nullptr, nullptr, 0);
    CControlItem* edit = form.AddItem("e", nullptr, nullptr, nullptr, "edit", 0);
    edit->alias = "ealias";

    EXPECT_EQ(form.FindItem("goods"), list);
    EXPECT_EQ(form.FindItem("RZ_GOODS"), list);
    EXPECT_EQ(form.FindItem("inner"), inner);
    EXPECT_EQ(form.FindItem("hidden"), nullptr);
    EXPECT_EQ(form.FindItem("ealias"), nullptr);
    EXPECT_EQ(form.FindItem("Goods"), nullptr);
    EXPECT_EQ(form.FindItemSz(""), nullptr);
    EXPECT_EQ(form.FindItemSz(nullptr), nullptr);
    EXPECT_EQ(form.FindItemSz("e"), edit);
}

} // namespace
