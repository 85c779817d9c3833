/*
 * Stores table layouts with their columns and reads them back, through the store's getters or by
 * SQL on the file. Layout builds one tree that feeds both steps: the layout row goes in first,
 * then its UI_TABLE_ITEM array under the layout's id. Besides the plain round trip, the cases
 * cover a new id taking over a known code, a column insert that fails part-way, and user layouts,
 * where upper and lower case count differently for names and codes.
 */
#include "StoreFixture.h"

namespace
{

using LayoutCacheTest = StoreFixture;

// Columns count from 1, so column 2 gets id 102, code col2, seq 2 and the empty width. With
// columns at 0 the UI_TABLE_ITEM array is still added but has no items.
std::unique_ptr<CAPPParamItem> Layout(const char* id, const char* code, const char* version, int columns)
{
    auto layout = std::make_unique<CAPPParamItem>();
    layout->AddChild("id", id);
    layout->AddChild("company_id", "7");
    layout->AddChild("code", code);
    layout->AddChild("name", "运单列表");
    layout->AddChild("version", version);
    layout->AddChild("username", "Li");
    layout->AddChild("ui_table_code", "ui_table_shipping_order");
    CAPPParamItem* items = layout->AddArray("UI_TABLE_ITEM");
    for (int i = 1; i <= columns; ++i) {
        CAPPParamItem* column = items->AddObject("item");
        column->AddChild("id", std::to_string(100 + i));
        column->AddChild("code", "col" + std::to_string(i));
        column->AddChild("name", "列" + std::to_string(i));
        column->AddChild("width", i == 2 ? "" : "80");
        column->AddChild("seq", std::to_string(i));
    }
    return layout;
}

} // namespace

TEST_F(LayoutCacheTest, ALayoutAndItsColumnsReadBackAsStored)
{
    const auto layout = Layout("5", "ui_table_shipping_order", "3", 3);
    ASSERT_TRUE(db.ReplaceUITable(layout.get()));
    ASSERT_TRUE(db.ReplaceUITableItems("5", layout->FindChild("UI_TABLE_ITEM")));
    CAPPParamItem rows;
    ASSERT_TRUE(db.GetUITable("7", "", "", &rows));
    ASSERT_EQ(rows.children.size(), 1u);
    EXPECT_EQ(rows.children[0]->GetChildValue("version"), "3");
    CAPPParamItem columns;
    ASSERT_TRUE(db.GetUITableItems("5", &columns));
    ASSERT_EQ(columns.children.size(), 3u);
    EXPECT_EQ(columns.children[0]->GetChildValue("name"), "列1");
    // An empty width is stored as no value and comes back without a child.
    EXPECT_EQ(columns.children[1]->FindChild("width"), nullptr);
}

TEST_F(LayoutCacheTest, ANewIdForAKnownCodeReplacesTheOldLayoutAndItsColumns)
{
    const auto first = Layout("5", "ui_a", "1", 2);
    ASSERT_TRUE(db.ReplaceUITable(first.get()));
    ASSERT_TRUE(db.ReplaceUITableItems("5", first->FindChild("UI_TABLE_ITEM")));
    // The second layout has no columns and ReplaceUITableItems is not called for it, so the count
    // of 0 below shows that replacing the layout row itself removes the columns of id 5.
    const auto second = Layout("6", "ui_a", "2", 0);
    ASSERT_TRUE(db.ReplaceUITable(second.get()));
    EXPECT_EQ(RawValue("select group_concat(id) from UI_TABLE"), "6");
    EXPECT_EQ(RawValue("select count(*) from UI_TABLE_ITEM"), "0");
}

TEST_F(LayoutCacheTest, AFailingColumnInsertLeavesNoHalfLayoutBehind)
{
    const auto layout = Layout("5", "ui_a", "4", 5);
    ASSERT_TRUE(db.ReplaceUITable(layout.get()));
    // The trigger refuses the column with seq 3 of five. RAISE(ABORT) backs out only the failing
    // statement, so columns inserted by earlier statements have to be removed by the store.
    ASSERT_TRUE(db.Execute("create trigger third before insert on UI_TABLE_ITEM when new.seq=3 "
                           "begin select raise(abort, 'refused'); end"));
    EXPECT_FALSE(db.ReplaceUITableItems("5", layout->FindChild("UI_TABLE_ITEM")));
    EXPECT_EQ(RawValue("select count(*) from UI_TABLE_ITEM"), "0");
    // The layout goes too, so its version no longer hides it from the next refresh.
    EXPECT_EQ(RawValue("select count(*) from UI_TABLE"), "0");
}

TEST_F(LayoutCacheTest, UserLayoutsMatchUserNamesButNotCodesWithoutCase)
{
    const auto layout = Layout("9", "list_a", "1", 1);
    ASSERT_TRUE(db.ReplaceUITableUser(layout.get()));
    CAPPParamItem found;
    ASSERT_TRUE(db.GetUITableUser("7", "list_a", "LI", &found));
    EXPECT_EQ(found.children.size(), 1u);
    CAPPParamItem other;
    ASSERT_TRUE(db.GetUITableUser("7", "LIST_A", "Li", &other));
    EXPECT_TRUE(other.children.empty());
    const auto renamed = Layout("10", "LIST_A", "2", 1);
    renamed->SetChildValue("username", "li");
    ASSERT_TRUE(db.ReplaceUITableUser(renamed.get()));
    // Layout 9 is gone although the lookup for LIST_A did not find it: replacing removes a row
    // whose code differs from the new one in case.
    EXPECT_EQ(RawValue("select group_concat(id) from UI_TABLE_USER"), "10");
    db.DeleteUITableUsers("7", "LIST_A", "li");
    EXPECT_EQ(RawValue("select count(*) from UI_TABLE_USER"), "0");
}
