/*
 * Writes rows through the store's different entrances and reads the tables back as text with Raw
 * and RawValue. SaveTables takes trees of operations, SaveRecordTree takes a main row with its
 * child rows, and InsertLocalRow and UpdateRow take a flat list of fields. The later tests also
 * change the shared theTableContainer between writes, because the columns written must follow the
 * definitions as they stand at that moment. Return codes are checked together with the stored
 * rows, so a refused or failed save must also leave the data as it was.
 */
#include "StoreFixture.h"
#include "Tavo/store/SqlText.h"

namespace
{

using RecordSaveTest = StoreFixture;

// Adds one operation under a table node and returns it. An empty list adds no node, so an insert
// made without conditions has no "where" child at all.
CAPPParamItem* Operation(CAPPParamItem* table, const char* name,
                         std::initializer_list<std::pair<const char*, const char*>> set,
                         std::initializer_list<std::pair<const char*, const char*>> where = {})
{
    CAPPParamItem* operation = table->AddObject(name);
    if (set.size() > 0) {
        CAPPParamItem* node = operation->AddObject("set");
        for (const auto& field : set)
            node->AddChild(field.first, field.second, "string");
    }
    if (where.size() > 0) {
        CAPPParamItem* node = operation->AddObject("where");
        // The std::string makes this compare characters; two plain pointers would compare
        // addresses. Only a condition on id is typed "id", the other fields go in as "string".
        for (const auto& field : where)
            node->AddChild(field.first, field.second, field.first == std::string("id") ? "id" : "string");
    }
    return operation;
}

} // namespace

TEST_F(RecordSaveTest, FormatValueBindsEachTypeAsItsValue)
{
    struct Case {
        const char* type;
        const char* value;
        SqlValue::Kind kind;
        std::string text;
    };
    // Empty input depends on the type: money still gives an Int, id and date give Null, and string
    // gives an empty Text. Text that is not a number stays Text even under "float", so "1 or 1=1"
    // is bound whole as a value.
    const Case cases[] = {
        {"money", "", SqlValue::Kind::Int, ""},
        {"money", ".", SqlValue::Kind::Int, ""},
        {"id", "", SqlValue::Kind::Null, ""},
        {"string", "", SqlValue::Kind::Text, ""},
        {"date", "", SqlValue::Kind::Null, ""},
        {"decimal", "1.50", SqlValue::Kind::Text, "1.50"},
        {"", "x'y", SqlValue::Kind::Text, "x'y"},
        {"int", "12", SqlValue::Kind::Int, ""},
        {"float", "1 or 1=1", SqlValue::Kind::Text, "1 or 1=1"},
    };
    for (const Case& c : cases) {
        CAPPParamItem node;
        node.type = c.type;
        node.value = c.value;
        const SqlValue value = CLogisticsDB::FormatValue(&node);
        EXPECT_EQ(value.kind, c.kind) << c.type << "/" << c.value;
        // The text is compared only for the Text kind; the other cases leave their expected text
        // empty because it says nothing about them.
        if (c.kind == SqlValue::Kind::Text) {
            EXPECT_EQ(value.text, c.text);
        }
    }
}

TEST_F(RecordSaveTest, ASaveRequestRunsAsOneUnitAndMarksItsRows)
{
    CAPPParamItem request;
    CAPPParamItem* table = request.AddChild("RZ_OPTIONS", "", "table");
    Operation(table, "insert", {{"type", "vehicle_type"}, {"code", "van"}});
    ASSERT_EQ(db.SaveTables(&request), 0);
    // The request gave neither id nor is_new, so both values of "1/1" come from the save itself.
    EXPECT_EQ(RawValue("select id||'/'||is_new from RZ_OPTIONS"), "1/1");
    // The new row's id is written back into the request's own "set" node, where the caller can
    // read it.
    EXPECT_EQ(table->children[0]->FindChild("set")->GetChildValue("id"), "1");

    CAPPParamItem failing;
    CAPPParamItem* second = failing.AddChild("RZ_OPTIONS", "", "table");
    Operation(second, "insert", {{"type", "t2"}, {"code", "c2"}});
    // This update picks its row by code, not by id, and the request ends with -3. The insert of t2
    // in the same request must not survive, so the count stays at the one row saved before.
    Operation(second, "update", {{"code", "c3"}}, {{"code", "van"}});
    EXPECT_EQ(db.SaveTables(&failing), -3);
    EXPECT_EQ(RawValue("select count(*) from RZ_OPTIONS"), "1");
}

TEST_F(RecordSaveTest, NamesOutsideTheDefinitionsAndConditionlessDeletesAreRefused)
{
    // One row is stored first so that a delete that did run would show in the count at the end.
    ASSERT_TRUE(db.Execute("insert into RZ_OPTIONS(type,code) values('a','b')"));
    struct Case {
        const char* table;
        const char* operation;
        const char* column;
        int expected;
    };
    const Case cases[] = {
        {"RZ_OPTIONS", "insert", "code) values('x'); drop table CONFIG; --", -1},
        {"CONFIG; drop table RZ_OPTIONS", "insert", "code", -1},
        {"RZ_OPTIONS", "delete", "", -1},
    };
    for (const Case& c : cases) {
        CAPPParamItem request;
        CAPPParamItem* table = request.AddChild(c.table, "", "table");
        // An empty column selects the delete case: its "where" holds an id without a value, which
        // must count as no condition rather than as a match.
        if (*c.column != '\0')
            Operation(table, c.operation, {{c.column, "v"}});
        else
            table->AddObject(c.operation)->AddObject("where")->AddChild("id", "", "id");
        EXPECT_EQ(db.SaveTables(&request), c.expected) << c.table << " " << c.column;
    }
    EXPECT_EQ(RawValue("select count(*) from RZ_OPTIONS"), "1");
    // A count can only be read while CONFIG exists, so this shows that the table named in the
    // first case was not dropped.
    EXPECT_NE(RawValue("select count(*) from CONFIG"), "<none>");
}

TEST_F(RecordSaveTest, ARecordTreeUpdatesItsMainRowAndChildRowsTogether)
{
    ASSERT_TRUE(db.Execute("insert into RZ_SHIPPING_ORDER(number) values('W1')"));
    ASSERT_TRUE(db.Execute("insert into RZ_SHIPPING_ORDER_GOODS_LIST(shipping_order_id,goods_name) "
                           "values(1,'old')"));
    CAPPParamItem incomplete;
    incomplete.name = "RZ_SHIPPING_ORDER";
    // A tree with only a table name is refused with -2. It is refused again below once it has an
    // update and a "where", because the id in that "where" is empty.
    EXPECT_EQ(db.SaveRecordTree(&incomplete), -2);
    incomplete.AddObject("update")->AddChild("remark", "x", "string");
    incomplete.AddObject("where")->AddChild("id", "");
    EXPECT_EQ(db.SaveRecordTree(&incomplete), -2);

    CAPPParamItem tree;
    tree.name = "RZ_SHIPPING_ORDER";
    CAPPParamItem* update = tree.AddObject("update");
    update->AddChild("remark", "新备注", "string");
    CAPPParamItem* goods = update->AddChild("RZ_SHIPPING_ORDER_GOODS_LIST", "", "table");
    // An item with an id changes that stored row, so goods row 1 turns from "old" to "new". The
    // item after it has no id and is inserted as a new row.
    CAPPParamItem* row = goods->AddObject("item");
    row->AddChild("id", "1", "id");
    row->AddChild("goods_name", "new", "string");
    CAPPParamItem* added = goods->AddObject("item");
    added->AddChild("shipping_order_id", "1", "id");
    added->AddChild("goods_name", "added", "string");
    tree.AddObject("where")->AddChild("id", "1");
    ASSERT_EQ(db.SaveRecordTree(&tree), 0);
    EXPECT_EQ(RawValue("select remark from RZ_SHIPPING_ORDER"), "新备注");
    EXPECT_EQ(RawValue("select group_concat(goods_name) from RZ_SHIPPING_ORDER_GOODS_LIST"), "new,added");

    // The trigger makes inserts into the goods table fail from here on, while updates still work.
    // The failure thus comes from a child row, not from the main row.
    ASSERT_TRUE(db.Execute("create trigger refuse before insert on RZ_SHIPPING_ORDER_GOODS_LIST "
                           "begin select raise(abort,'t'); end"));
    // The same tree is saved again with another remark. When the child insert fails, the main
    // row's change must go with it, so "lost" is never seen and the goods rows stay the same two.
    update->SetChildValue("remark", "lost");
    EXPECT_EQ(db.SaveRecordTree(&tree), -1);
    EXPECT_EQ(RawValue("select remark from RZ_SHIPPING_ORDER"), "新备注");
    EXPECT_EQ(RawValue("select group_concat(goods_name) from RZ_SHIPPING_ORDER_GOODS_LIST"), "new,added");
}

namespace
{

TEST_F(RecordSaveTest, ALocalRowTakesEachDefinedFieldOnceWhateverItsOrder)
{
    // Fields in any order, one given twice (the first counts), one the table does not have.
    CAPPParamItem fee;
    // The fields do not follow the order of the columns read below. Of the two freight values 88.5
    // is stored and 1 is dropped, and the unknown name is passed over without failing the insert.
    fee.AddChild("freight", "88.5");
    fee.AddChild("no_such_column", "x");
    fee.AddChild("shipping_order_id", "41");
    fee.AddChild("freight", "1");
    fee.AddChild("collect", "12");
    ASSERT_EQ(db.InsertLocalRow("RZ_SHIPPING_ORDER_FEE", &fee), 0);
    const auto rows = Raw("select id,shipping_order_id,freight,collect from RZ_SHIPPING_ORDER_FEE");
    ASSERT_EQ(rows.size(), 1u);
    // The expected id is read from fee itself, since the insert puts the new row's id into the
    // tree it was given. The text "12" comes back as "12.0" because the column holds a real
    // number.
    EXPECT_EQ(rows[0], (std::vector<std::string>{fee.GetChildValue("id"), "41", "88.5", "12.0"}));
}

} // namespace

TEST_F(RecordSaveTest, RowsWithChangingFieldsEachWriteTheirOwnColumns)
{
    using Fields = std::vector<std::pair<const char*, const char*>>;
    // Each row's values begin with its own order number, 20 and 21 for order 2, so a value in the
    // wrong column or row shows at once. The last row gives freight twice, and the first value,
    // 50, must win.
    const Fields rows[] = {
        {{"shipping_order_id", "1"}, {"freight", "10"}, {"collect", "11"}},
        {{"shipping_order_id", "2"}, {"collect", "21"}, {"freight", "20"}}, // the same, in another order
        {{"shipping_order_id", "3"}, {"freight", "30"}},                    // one fewer
        {{"shipping_order_id", "4"}, {"freight", "40"}, {"collect", "41"}},
        {{"shipping_order_id", "5"}, {"freight", "50"}, {"freight", "0"}, {"collect", "51"}},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Definitions loaded anew between two rows change nothing.
        if (i == 3) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
        CAPPParamItem fee;
        for (const auto& field : rows[i])
            fee.AddChild(field.first, field.second);
        ASSERT_EQ(db.InsertLocalRow("RZ_SHIPPING_ORDER_FEE", &fee), 0);
    }
    // Order 3 gave no collect, so its column is NULL and reads "-". A value left over from the row
    // before would show as 21.0 instead.
    EXPECT_EQ(
        Raw("select shipping_order_id,freight,ifnull(collect,'-') from RZ_SHIPPING_ORDER_FEE order by id"),
        (std::vector<std::vector<std::string>>{{"1", "10.0", "11.0"},
                                               {"2", "20.0", "21.0"},
                                               {"3", "30.0", "-"},
                                               {"4", "40.0", "41.0"},
                                               {"5", "50.0", "51.0"}}));
}

TEST_F(RecordSaveTest, RowsOfOneShapeFollowTheDefinitionAsItChangesBetweenThem)
{
    // The same fields every time; between rows the definition loses a column, then marks
    // another as not stored locally, then is loaded anew.
    CControlItem* definition = theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER_FEE");
    ASSERT_NE(definition, nullptr);
    // The lookups with FindIndexedChild below rely on the definition's name index, so the test
    // first makes sure there is one.
    ASSERT_TRUE(definition->HasNameIndex());
    // A failed ASSERT inside the lambda only leaves the lambda, not the test; the comparison of
    // all rows at the end then shows the missing row.
    const auto insert = [&](const char* order) {
        CAPPParamItem fee;
        fee.AddChild("shipping_order_id", order);
        fee.AddChild("freight", "10");
        fee.AddChild("collect", "11");
        ASSERT_EQ(db.InsertLocalRow("RZ_SHIPPING_ORDER_FEE", &fee), 0);
    };
    insert("1");
    // The node is owned here because RemoveChild takes it out of the definition; it then lives
    // until the test ends.
    std::unique_ptr<CControlItem> collect(const_cast<CControlItem*>(definition->FindIndexedChild("collect")));
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(definition->RemoveChild(collect.get()));
    insert("2");
    CControlItem* freight = const_cast<CControlItem*>(definition->FindIndexedChild("freight"));
    ASSERT_NE(freight, nullptr);
    // Bit 0x8000 in fmt keeps a column out of the local store. With collect already removed, the
    // third row has only its order number left, and both other columns read "-".
    freight->fmt |= 0x8000;
    insert("3");
    // Loading the definitions anew brings back collect and clears the mark on freight, so the
    // fourth row is complete again. The pointers into the old definitions are not used after this.
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
    insert("4");
    EXPECT_EQ(
        Raw("select shipping_order_id,ifnull(freight,'-'),ifnull(collect,'-') from RZ_SHIPPING_ORDER_FEE "
            "order by id"),
        (std::vector<std::vector<std::string>>{
            {"1", "10.0", "11.0"}, {"2", "10.0", "-"}, {"3", "-", "-"}, {"4", "10.0", "11.0"}}));
}

TEST_F(RecordSaveTest, RowsOfOneShapeWriteTheColumnsKeptLocalAtTheirTime)
{
    // Between two rows of the same fields one column leaves the local store and another comes
    // back: as many columns are written each time, but not the same ones.
    CControlItem* definition = theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER_FEE");
    ASSERT_NE(definition, nullptr);
    CControlItem* freight = const_cast<CControlItem*>(definition->FindIndexedChild("freight"));
    CControlItem* collect = const_cast<CControlItem*>(definition->FindIndexedChild("collect"));
    ASSERT_NE(freight, nullptr);
    ASSERT_NE(collect, nullptr);
    const auto insert = [&](const char* order) {
        CAPPParamItem fee;
        fee.AddChild("shipping_order_id", order);
        fee.AddChild("freight", "10");
        fee.AddChild("collect", "11");
        ASSERT_EQ(db.InsertLocalRow("RZ_SHIPPING_ORDER_FEE", &fee), 0);
    };
    // With freight kept out, orders 1 and 2 write the order number and collect. The second insert
    // repeats the first under unchanged definitions, the case where a kept statement still fits.
    freight->fmt |= 0x8000;
    insert("1");
    insert("2");
    // Both marks change before the next insert, which now writes the order number and freight.
    // That is two columns again, so comparing the number of columns would not notice the change.
    freight->fmt &= ~0x8000;
    collect->fmt |= 0x8000;
    insert("3");
    // With both columns local again, the same three fields write three columns.
    collect->fmt &= ~0x8000;
    insert("4");
    EXPECT_EQ(
        Raw("select shipping_order_id,ifnull(freight,'-'),ifnull(collect,'-') from RZ_SHIPPING_ORDER_FEE "
            "order by id"),
        (std::vector<std::vector<std::string>>{
            {"1", "-", "11.0"}, {"2", "-", "11.0"}, {"3", "10.0", "-"}, {"4", "10.0", "11.0"}}));
}

TEST_F(RecordSaveTest, UpdatesOfChangingShapeEachSetTheirOwnColumnsOfTheirOwnRow)
{
    // Updates one after another whose fields, columns kept locally or key change between them,
    // each time as many values as the update before: a statement kept from that one would put a
    // value in the wrong column or row.
    ASSERT_TRUE(theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER_FEE")->HasNameIndex());
    // The rows get ids 1 to 8 beside order numbers 101 to 108, so either can serve as the key.
    // Both amounts start at 0, which makes a column that an update skipped read "0.0".
    for (int order = 101; order <= 108; ++order) {
        CAPPParamItem fee;
        fee.AddChild("shipping_order_id", std::to_string(order));
        fee.AddChild("freight", "0");
        fee.AddChild("collect", "0");
        ASSERT_EQ(db.InsertLocalRow("RZ_SHIPPING_ORDER_FEE", &fee), 0);
    }
    using Fields = std::vector<std::pair<const char*, const char*>>;
    struct Case {
        Fields fields;
        const char* key;
        const char* keyValue;
        const char* notLocal = nullptr; // a column kept out of the local store for this update
        bool reload = false;            // definitions loaded anew before it
    };
    // The amounts carry the row's number, 20 and 21 for id 2, so a swap of columns or rows is
    // visible. The third case finds its row by order number 103, which is id 3. The fourth and
    // fifth give the same fields but keep out a different column each.
    const Case cases[] = {
        {{{"freight", "10"}, {"collect", "11"}}, "id", "1"},
        {{{"collect", "21"}, {"freight", "20"}}, "id", "2"}, // the same names, in another order
        {{{"collect", "31"}, {"freight", "30"}}, "shipping_order_id", "103"},
        {{{"freight", "40"}, {"collect", "41"}}, "id", "4", "freight"},
        {{{"freight", "50"}, {"collect", "51"}}, "id", "5", "collect"},
        {{{"freight", "60"}, {"freight", "0"}, {"collect", "61"}}, "id", "6"},
        {{{"freight", "70"}, {"remark_unknown", "x"}, {"collect", "71"}}, "id", "7"},
        {{{"freight", "80"}, {"remark_unknown", "x"}, {"collect", "81"}}, "id", "8", nullptr, true},
    };
    for (const Case& c : cases) {
        if (c.reload) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
        CControlItem* column = nullptr;
        if (c.notLocal != nullptr) {
            // The column is looked up for each case instead of once before the loop, because a
            // reload in between may have replaced the definitions.
            column = const_cast<CControlItem*>(
                theTableContainer.FindLocalTable("RZ_SHIPPING_ORDER_FEE")->FindIndexedChild(c.notLocal));
            ASSERT_NE(column, nullptr);
            column->fmt |= 0x8000;
        }
        CAPPParamItem fee;
        for (const auto& field : c.fields)
            fee.AddChild(field.first, field.second);
        // An unknown field is no error: the updates with remark_unknown also return 0 and set the
        // other two columns.
        EXPECT_EQ(db.UpdateRow("RZ_SHIPPING_ORDER_FEE", &fee, c.key, c.keyValue), 0) << c.keyValue;
        // The mark is taken off again so that the next case starts with both columns stored
        // locally.
        if (column != nullptr)
            column->fmt &= ~0x8000;
    }
    // Row 4 keeps freight at 0.0 and row 5 keeps collect at 0.0, as those columns were kept out of
    // their updates. Row 6 has the first freight given, 60.
    EXPECT_EQ(Raw("select id,shipping_order_id,freight,collect from RZ_SHIPPING_ORDER_FEE order by id"),
              (std::vector<std::vector<std::string>>{{"1", "101", "10.0", "11.0"},
                                                     {"2", "102", "20.0", "21.0"},
                                                     {"3", "103", "30.0", "31.0"},
                                                     {"4", "104", "0.0", "41.0"},
                                                     {"5", "105", "50.0", "0.0"},
                                                     {"6", "106", "60.0", "61.0"},
                                                     {"7", "107", "70.0", "71.0"},
                                                     {"8", "108", "80.0", "81.0"}}));
}
