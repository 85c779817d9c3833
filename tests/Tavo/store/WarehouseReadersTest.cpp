/*
 * Runs the four warehouse readers of CLogisticsDB against tables that each test creates itself,
 * and compares what they return as one line of text per row. A reader gets an empty item, adds one
 * child per row and returns 0, or returns -1 when its table cannot be read. Describe flattens such
 * a row into name, value and type, so one string comparison covers the order of the children,
 * their types and how nulls come out. The department set on the shared db decides which warehouses
 * LoadWarehouses returns, so it is set before each read.
 */
#include "StoreFixture.h"

namespace
{

using WarehouseReadersTest = StoreLogFixture;

// name=value:type per child, "*" after the type for an id attribute.
std::string Describe(const CAPPParamItem* item)
{
    std::string text;
    for (const auto& child : item->children) {
        text += child->name + "=" + child->value + ":" + child->type;
        // An id child has an empty type of its own and is known by its attribute alone, so id 11
        // reads "id=11:*".
        if (child->GetAttributeValue("type") == "id")
            text += "*";
        // The space follows the last child too, which is why the expected strings end in one.
        text += " ";
    }
    return text;
}

using Reader = int (CLogisticsDB::*)(CAPPParamItem*);

// A reader with the table whose absence its log line must name.
struct Missing {
    Reader read;
    const char* table;
};

TEST_F(WarehouseReadersTest, OnTheProgramsOwnFileEachReaderLogsTheFailureAndLeavesTheResult)
{
    // The log is searched for a substring, and WAREHOUSE begins the other three names as
    // WAREHOUSE_LOCATION begins WAREHOUSE_LOCATION_TYPE. The shorter name therefore stands first:
    // a line about a longer one cannot yet satisfy its search.
    const Missing cases[] = {
        {&CLogisticsDB::LoadWarehouses, "WAREHOUSE"},
        {&CLogisticsDB::GetWarehouseFeeItems, "WAREHOUSE_FEE_ITEM"},
        {&CLogisticsDB::GetWarehouseLocations, "WAREHOUSE_LOCATION"},
        {&CLogisticsDB::GetWarehouseLocationTypes, "WAREHOUSE_LOCATION_TYPE"},
    };
    for (const Missing& c : cases) {
        CAPPParamItem result;
        // A child already there shows that a failed read neither clears the result nor adds to it.
        result.AddChild("item", "kept");
        EXPECT_EQ((db.*c.read)(&result), -1) << c.table;
        ASSERT_EQ(result.children.size(), 1u) << c.table;
        EXPECT_EQ(result.children[0]->value, "kept");
        EXPECT_NE(LogText().find(std::string("no such table: ") + c.table), std::string::npos) << c.table;
    }
}

TEST_F(WarehouseReadersTest, WarehousesOfTheStoresDepartmentWithTypedChildren)
{
    // Columns in another order and one more, as another writer's file may hold them.
    ASSERT_TRUE(db.Execute("create table WAREHOUSE (name text, id integer, department_id text, code text, "
                           "address text, contact text, phone text, mobile text, fax text, length real, "
                           "width real, height real, extra text)"));
    // The doubled quote is SQL's escape, so the stored name is A'); drop table WAREHOUSE;-- and
    // has to come back as plain text.
    ASSERT_TRUE(db.Execute("insert into WAREHOUSE values ('A''); drop table WAREHOUSE;--', 11, '3', 'W1', "
                           "null, '张三', '010', null, null, 12.5, 3, null, 'x')"));
    ASSERT_TRUE(db.Execute("insert into WAREHOUSE (name, id, department_id) values ('other', 12, '4')"));
    // Pasted between quotes, this id would make the condition true for both rows. Compared as a
    // value it equals neither '3' nor '4', so the read succeeds with no rows.
    db.SetDepartmentId("3' or '1'='1");
    CAPPParamItem none;
    EXPECT_EQ(db.LoadWarehouses(&none), 0);
    EXPECT_TRUE(none.children.empty());

    db.SetDepartmentId("3");
    CAPPParamItem result;
    ASSERT_EQ(db.LoadWarehouses(&result), 0);
    ASSERT_EQ(result.children.size(), 1u);
    // Nulls keep their child with an empty value, the integer 3 in a real column reads 3.0, and
    // the extra column does not appear.
    EXPECT_EQ(Describe(result.children[0].get()),
              "id=11:* code=W1:string name=A'); drop table WAREHOUSE;--:string address=:string "
              "contact=张三:string phone=010:string mobile=:string fax=:string length=12.5:float "
              "width=3.0:float height=:float ");
    EXPECT_EQ(RawValue("select count(*) from WAREHOUSE"), "2");
}

TEST_F(WarehouseReadersTest, LayoutReadersReturnTheirColumnsByName)
{
    ASSERT_TRUE(
        db.Execute("create table WAREHOUSE_FEE_ITEM (seq integer, code text, name text, id integer)"));
    ASSERT_TRUE(db.Execute("insert into WAREHOUSE_FEE_ITEM values (2, 'rent', '仓租', 5)"));
    ASSERT_TRUE(
        db.Execute("create table WAREHOUSE_LOCATION (extra text, color text, floor integer, height real, "
                   "width real, length real, pos_y real, pos_x real, type text, code text, "
                   "warehouse_id integer, id integer)"));
    ASSERT_TRUE(db.Execute("insert into WAREHOUSE_LOCATION values ('x', '#fff', 2, 1, 1.5, 2, 7, 8, 'shelf', "
                           "'A-01', 11, 40)"));
    // Only the id is given, so every other column of this row is null.
    ASSERT_TRUE(db.Execute("insert into WAREHOUSE_LOCATION (id) values (41)"));
    ASSERT_TRUE(
        db.Execute("create table WAREHOUSE_LOCATION_TYPE (id integer, warehouse_id integer, name text, "
                   "type text, length real, width real, height real)"));
    ASSERT_TRUE(
        db.Execute("insert into WAREHOUSE_LOCATION_TYPE values (3, 11, '重型货架', 'heavy', 2, 1, null)"));

    CAPPParamItem fees;
    ASSERT_EQ(db.GetWarehouseFeeItems(&fees), 0);
    ASSERT_EQ(fees.children.size(), 1u);
    EXPECT_EQ(Describe(fees.children[0].get()), "id=5:* name=仓租:string code=rent:string seq=2:int ");

    CAPPParamItem locations;
    ASSERT_EQ(db.GetWarehouseLocations(&locations), 0);
    ASSERT_EQ(locations.children.size(), 2u);
    // The table declares its columns in reverse, 7 for pos_y before 8 for pos_x; a reader going by
    // position would mix them up.
    EXPECT_EQ(Describe(locations.children[0].get()),
              "id=40:* warehouse_id=11:* code=A-01:string type=shelf:string pos_x=8.0:float pos_y=7.0:float "
              "length=2.0:float width=1.5:float height=1.0:float floor=2:int color=#fff:string ");
    // The types come out the same as for the full row, so they do not depend on a value being
    // there.
    EXPECT_EQ(Describe(locations.children[1].get()),
              "id=41:* warehouse_id=:* code=:string type=:string pos_x=:float pos_y=:float length=:float "
              "width=:float height=:float floor=:int color=:string ");

    CAPPParamItem types;
    ASSERT_EQ(db.GetWarehouseLocationTypes(&types), 0);
    ASSERT_EQ(types.children.size(), 1u);
    EXPECT_EQ(
        Describe(types.children[0].get()),
        "id=3:* warehouse_id=11:* name=重型货架:string type=heavy:string length=2.0:float width=1.0:float "
        "height=:float ");
}

} // namespace
