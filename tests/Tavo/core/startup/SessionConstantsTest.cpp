// Constants and unit names, the lists the start-up synchronisation hands over, and the
// working department's details.

#include "tests/Tavo/core/SessionFixture.h"

#include "Tavo/core/startup/LocalColumnTypes.h"
#include "src/text/Encoding.h"

namespace
{

// Drives CSession with JSON trees in place of service replies and checks its lists in memory
// against their copies in the local tables. Constants enter through StoreConstants and come back
// through LoadConstants, which also applies the chosen options and the unit language and adds the
// warehouse group. Regions make the same trip through AppendRegions, StoreRegions and LoadRegions.
// Round trips are read back into a second CSession, so what it finds can only come from the
// tables.
class SessionConstantsTest : public SessionFixture
{
};

TEST_F(SessionConstantsTest, StoreConstantsReplacesTreeAndTableAndDerivesWmsType)
{
    const auto reply =
        Tree(R"({"wms_in_type":[{"code":"in1","descr":"I1","seq":"1"},{"code":"in2","descr":"I2"}],)"
             R"("wms_out_type":[{"code":"o1","descr":"O1"},{"code":"o2","descr":"O2"},)"
             R"({"code":"o3","descr":"O3"}],)"
             R"("state":[{"code":"","descr":"none","seq":""},{"code":"q","descr":"it's"}]})");
    // The second round must replace, not add. wms_type joins the in types and then the out types,
    // 2 + 3 = 5 entries in both rounds, so index 2 is the first out type, o1.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(session->StoreConstants(reply.get(), true));
        const CAPPParamItem* wmsType = session->FindConstantGroup("wms_type");
        ASSERT_NE(wmsType, nullptr);
        ASSERT_EQ(wmsType->children.size(), 5u);
        EXPECT_EQ(wmsType->children[2]->GetChildValue("code"), "o1");
    }
    // An item without a code has no "code" child; the lookups see the descr of the others.
    const CAPPParamItem* state = session->FindConstantGroup("state");
    ASSERT_EQ(state->children.size(), 2u);
    EXPECT_EQ(state->children[0]->FindChild("code"), nullptr);
    EXPECT_EQ(session->GetConstantDescr("state", "q"), "it's");
    EXPECT_EQ(session->GetConstantCode("state", "it's"), "q");
    // An unknown code and an unknown group both give an empty string.
    EXPECT_EQ(session->GetConstantDescr("state", "zz"), "");
    EXPECT_EQ(session->GetConstantDescr("nope", "q"), "");

    // A missing code is stored as an empty string, and both an empty and an absent seq become 0.
    // The quote in "it's" has to survive the write.
    EXPECT_EQ(
        Rows("select type,code,descr,seq from RZ_CONSTANT where type='state' order by code", 4),
        (std::vector<std::vector<std::string>>{{"state", "", "none", "0"}, {"state", "q", "it's", "0"}}));
    // 2 + 3 + 2 rows from the reply. The derived wms_type group exists only in the tree, and the
    // second round has added nothing.
    EXPECT_EQ(Rows("select count(*) from RZ_CONSTANT", 1)[0][0], "7");
}

TEST_F(SessionConstantsTest, StoreWithoutWriteLeavesTheTable)
{
    const auto reply = Tree(R"({"piece":[{"code":"box","descr":"Box"}]})");
    // With false only the tree changes. wms_type is created even though this reply has neither of
    // its two source groups.
    session->StoreConstants(reply.get(), false);
    EXPECT_EQ(session->DefaultPieceCode(), "box");
    EXPECT_EQ(Rows("select count(*) from RZ_CONSTANT", 1)[0][0], "0");
    EXPECT_NE(session->FindConstantGroup("wms_type"), nullptr);
}

TEST_F(SessionConstantsTest, UnitNamesFollowTheChosenLanguage)
{
    const auto reply =
        Tree(R"({"weight":[{"code":"t","descr":"ton"},{"code":"lb","descr":"pound"}],)"
             R"("weight_cn":[{"code":"t","descr":"dun"}],"volume":[{"code":"m3","descr":"cubic"}]})");
    session->StoreConstants(reply.get(), false);
    // Names the group whose descriptions are laid over those of "weight". The code t is in both
    // and becomes "dun"; lb is missing from weight_cn and keeps "pound".
    session->weightUnit = "weight_cn";
    session->ApplyUnitDescriptions();
    EXPECT_EQ(session->GetConstantDescr("weight", "t"), "dun");
    EXPECT_EQ(session->GetConstantDescr("weight", "lb"), "pound");
    EXPECT_EQ(session->GetConstantDescr("volume", "m3"), "cubic"); // no "volume_en" group
}

TEST_F(SessionConstantsTest, ListsAreTakenOver)
{
    auto page = Tree(R"({"items":[{"id":"1"},{"id":"2"}]})");
    session->AppendRegions(page->FindChild("items"), true);
    // The entries are moved into the session, not copied, so the page is left empty.
    EXPECT_TRUE(page->FindChild("items")->children.empty());
    auto empty = Tree(R"({"items":[]})");
    session->AppendRegions(empty->FindChild("items"), true);
    // An empty page does not clear the list, even with true. The following page, passed with
    // false, is added: 2 + 1 = 3.
    EXPECT_EQ(session->regionList->children.size(), 2u);
    page = Tree(R"({"items":[{"id":"3"}]})");
    session->AppendRegions(page->FindChild("items"), false);
    EXPECT_EQ(session->regionList->children.size(), 3u);

    auto warehouses = Tree(R"({"WAREHOUSE":[{"id":"5","name":"East"}],"other":"x"})");
    // release() hands the node to the tree. Elements of a JSON array are named "item", but this
    // root node is not, so SetWarehouses passes over it.
    warehouses->FindChild("WAREHOUSE")->AppendChild(Tree(R"({"id":"6"})").release());
    session->SetWarehouses(warehouses->FindChild("WAREHOUSE"));
    EXPECT_EQ(session->warehouseList->children.size(), 1u); // only "item" children

    auto fees = Tree(R"({"items":[{"order_name":"RZ_SHIPPING_ORDER","id":"1"},)"
                     R"({"order_name":"WMS_ORDER","id":"2"},{"id":"3"},)"
                     R"({"order_name":"RZ_SHIPPING_ORDER","id":"4"}]})");
    session->SetOrderFeeItems(fees->FindChild("items"));
    // Entries are grouped by order_name. Ids 1 and 4 share one group in the reply's order, id 2
    // has its own, and id 3, which names no order, is dropped.
    EXPECT_EQ(session->orderFeeItemMap.size(), 2u);
    const CAPPParamItem* shipping = session->FindOrderFeeItems("RZ_SHIPPING_ORDER");
    ASSERT_NE(shipping, nullptr);
    ASSERT_EQ(shipping->children.size(), 2u);
    EXPECT_EQ(shipping->children[1]->GetChildValue("id"), "4");
    // Fee items and R fees are kept apart: filling one leaves the other's lookup null.
    EXPECT_EQ(session->FindOrderRFees("RZ_SHIPPING_ORDER"), nullptr);
}

TEST_F(SessionConstantsTest, DepartmentInfoComesFromTheWorkingDepartment)
{
    // The department is matched by its "id" member, 7; the key "a" plays no part.
    session->departmentList = Tree(R"({"a":{"id":"7","name":"Head","title":"HQ Ltd",)"
                                   R"("phone":"123","is_project":"0"}})");
    // The working department 9 is not in the list, so nothing may change, not even departmentId.
    session->departmentId = "3";
    session->workingDepartmentId = "9";
    session->departmentName = "Old";
    session->ApplyDepartmentInfo();
    EXPECT_EQ(session->departmentName, "Old");
    EXPECT_EQ(session->departmentId, "3");

    session->workingDepartmentId = "7";
    // Now 7 is found and its details are copied over. The missing fax gives an empty string, and
    // departmentId follows the working department, from 3 to 7.
    session->ApplyDepartmentInfo();
    EXPECT_EQ(session->departmentName, "Head");
    EXPECT_EQ(session->departmentTitle, "HQ Ltd");
    EXPECT_EQ(session->departmentPhone, "123");
    EXPECT_EQ(session->departmentFax, "");
    EXPECT_EQ(session->departmentId, "7");
}

TEST_F(SessionConstantsTest, RecordMembersTakeTheirColumnTypes)
{
    const auto record = Tree(R"({"id":"11","name":"North","extra":"x","level":"1"})");
    // Types come from the table's definition, not from the values: "11" gets the type "id", though
    // it arrives as a string.
    ApplyLocalColumnTypes(theTableContainer.FindLocalTable("RZ_REGION"), record.get());
    EXPECT_EQ(record->FindChild("id")->type, "id");
    EXPECT_EQ(record->FindChild("name")->type, "string");
    EXPECT_EQ(record->FindChild("extra")->type, ""); // not a column: never written
}

TEST_F(SessionConstantsTest, LoadConstantsKeepsOnlyTheChosenOptionsOfAType)
{
    const auto reply = Tree(R"({"vehicle_type":[{"code":"v1","descr":"Van"},{"code":"v2","descr":"Truck"},)"
                            R"({"code":"v3","descr":"Trailer"}],"weight":[{"code":"t","descr":"ton"}],)"
                            R"("weight_en":[{"code":"t","descr":"tonne"}]})");
    session->StoreConstants(reply.get(), true);
    // Picks v3 and v1 and leaves v2 out, so the load has one type to filter.
    auto chosen = Tree(R"({"a":{"type":"vehicle_type","code":"v3","seq":"1"},)"
                       R"("b":{"type":"vehicle_type","code":"v1","seq":"2"}})");
    // Takes the children out of the tree passed in but not the tree itself, which the caller still
    // owns.
    session->ReplaceOptions("vehicle_type", chosen.get());
    EXPECT_TRUE(chosen->children.empty());

    CSession fresh;
    fresh.LoadConstants();
    const CAPPParamItem* vehicles = fresh.FindConstantGroup("vehicle_type");
    ASSERT_NE(vehicles, nullptr);
    EXPECT_EQ(fresh.GetConstantDescr("vehicle_type", "v3"), "Trailer");
    EXPECT_EQ(fresh.GetConstantDescr("vehicle_type", "v2"), ""); // not chosen
    // No weightUnit was set on this session, yet "tonne" from weight_en wins over "ton", so
    // English is the default here.
    EXPECT_EQ(fresh.GetConstantDescr("weight", "t"), "tonne");   // unit language applied
    EXPECT_EQ(fresh.GetConstantDescr("tms_warehouse", "origin"), GbkToUtf8String("发地仓库"));

    // An empty choice leaves the type's group empty.
    CAPPParamItem none;
    session->ReplaceOptions("vehicle_type", &none);
    // The group stays, without entries, so an empty choice can be told from an unknown type.
    ASSERT_NE(session->FindConstantGroup("vehicle_type"), nullptr);
    EXPECT_TRUE(session->FindConstantGroup("vehicle_type")->children.empty());
}

TEST_F(SessionConstantsTest, EmptyLocalConstantsKeepTheTreeAndAddTheWarehouseGroup)
{
    // Stored with false, so RZ_CONSTANT stays empty and the loads find no rows; the piece group
    // must then survive in the tree.
    session->StoreConstants(Tree(R"({"piece":[{"code":"box","descr":"Box"}]})").get(), false);
    session->LoadConstants();
    session->LoadConstants();
    EXPECT_EQ(session->DefaultPieceCode(), "box");
    int groups = 0;
    for (const auto& group : session->GetConstants()->children)
        groups += group->name == "tms_warehouse" ? 1 : 0;
    // The tree is kept when the table is empty, and each of the two loads adds a warehouse group
    // to it.
    EXPECT_EQ(groups, 2);
}

TEST_F(SessionConstantsTest, RegionsGoToTheLocalTableAndComeBack)
{
    // "extra" is no column of RZ_REGION and must not keep the row from being stored. The pinyin
    // order is the reverse of the id order, which makes the sorting on load visible.
    auto page = Tree(R"({"items":[{"id":"11","pid":"0","name":"North","pinyin":"b",)"
                     R"("level":"1","extra":"x"},{"id":"12","pid":"0","name":"South",)"
                     R"("pinyin":"a","level":"1"}]})");
    session->AppendRegions(page->FindChild("items"), true);
    session->StoreRegions();
    session->StoreRegions(); // replaced by id, not doubled
    EXPECT_EQ(Rows("select count(*) from RZ_REGION", 1)[0][0], "2");
    // Storing leaves the nodes in memory with their own name.
    EXPECT_EQ(session->regionList->children[0]->name, "item");

    CSession fresh;
    fresh.LoadRegions();
    ASSERT_EQ(fresh.regionList->children.size(), 2u);
    // South has pinyin "a" and comes before North with "b", although its id is higher and it was
    // stored second.
    EXPECT_EQ(fresh.regionList->children[0]->GetChildValue("name"), "South"); // by pinyin
}

} // namespace
