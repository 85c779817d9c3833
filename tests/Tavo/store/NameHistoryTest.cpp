/*
 * Saves the names that waybills leave behind, such as stations, goods, packages and the parties of
 * a shipment, and reads them back for lookup. Simple histories keep one row per name with the time
 * of last use; the address book files a consignor first, writes its id into the record as
 * customer_id, and hangs contacts and consignees on that id. Further tests cover text search, the
 * cursor used for syncing with the service, and records that arrive with ids of their own. Much of
 * the checking goes through plain SQL, since the return code alone does not show which rows were
 * touched.
 */
#include "StoreFixture.h"
#include "src/text/StrUtil.h"

namespace
{

using NameHistoryTest = StoreFixture;

// Sets no customer_id: saving the consignor has to supply it, and a consignee cannot be saved
// before that. Phone and address of the consignor are fixed, so two records differ only in the
// arguments or in what a test changes later.
std::unique_ptr<CAPPParamItem> Parties(const char* consignor, const char* contact, const char* consignee,
                                       const char* consigneePhone = "")
{
    auto record = std::make_unique<CAPPParamItem>();
    record->AddChild("company_id", "7");
    record->AddChild("department_id", "3");
    record->AddChild("consignor_name", consignor);
    record->AddChild("consignor_contact", contact);
    record->AddChild("consignor_phone", "010-1");
    record->AddChild("consignor_address", "朝阳");
    record->AddChild("consignee_name", consignee);
    record->AddChild("consignee_contact", "收货人");
    record->AddChild("consignee_phone", consigneePhone);
    return record;
}

std::vector<std::string> Names(const CAPPParamItem& result, const char* child)
{
    std::vector<std::string> names;
    for (const auto& item : result.children)
        names.push_back(item->GetChildValue(child));
    return names;
}

} // namespace

TEST_F(NameHistoryTest, RememberingANameAgainKeepsOneRowWithTheNewTime)
{
    EXPECT_EQ(db.SaveGoodsNameHistory("7", "3", "钢材", "100"), 0);
    EXPECT_EQ(db.SaveGoodsNameHistory("7", "3", "木材", "200"), 0);
    // The name exists already with time 100. The save leaves one row with time 300, which moves 钢材
    // ahead of 木材 at 200.
    EXPECT_EQ(db.SaveGoodsNameHistory("7", "3", "钢材", "300"), 0);
    CAPPParamItem names;
    EXPECT_EQ(db.QueryGoodsNames("7", "3", &names), 0);
    EXPECT_EQ(Names(names, "name"), (std::vector<std::string>{"钢材", "木材"}));
    EXPECT_EQ(names.children[0]->FindChild("id")->type, "id");
}

TEST_F(NameHistoryTest, PackageNamesStopAtTheHundredNewest)
{
    // Makes 150 rows p1 to p150 whose time equals their number, so the hundred newest are p150
    // down to p51.
    ASSERT_TRUE(db.Execute("with recursive n(i) as (select 1 union all select i+1 from n where i<150) "
                           "insert into RZ_PACKAGE_NAME(company_id,department_id,name,update_time) "
                           "select 7,3,'p'||i,i from n"));
    CAPPParamItem names;
    EXPECT_EQ(db.QueryPackageNames("7", "3", &names), 0);
    ASSERT_EQ(names.children.size(), 100u);
    EXPECT_EQ(names.children[0]->GetChildValue("name"), "p150");
}

TEST_F(NameHistoryTest, InvalidIdsDeleteNothingWhileEmptyArgumentsClearTheScope)
{
    for (const char* name : {"a", "b"})
        ASSERT_EQ(db.SaveOriginStationHistory("7", "3", name, "1"), 0);
    ASSERT_EQ(db.SaveOriginStationHistory("8", "3", "c", "1"), 0);
    // An id that is present but not a positive number must not be treated as a missing one,
    // because a call without id and name clears the whole scope.
    for (const char* id : {"0", "-5", "12a"})
        db.DeleteOriginStation(id, "");
    EXPECT_EQ(RawValue("select count(*) from RZ_ORIGIN_STATION"), "3");
    db.DeleteOriginStation("", "a");
    EXPECT_EQ(RawValue("select count(*) from RZ_ORIGIN_STATION"), "2");
    db.DeleteOriginStation("", "");
    // Only "c" is left: it was saved for company 8, outside the store's own scope.
    EXPECT_EQ(RawValue("select group_concat(name) from RZ_ORIGIN_STATION"), "c");
}

TEST_F(NameHistoryTest, AConsignorIsFiledOnceAndItsConsigneesHangOnItsId)
{
    auto first = Parties("华东物流", "Sales Desk", "上海仓");
    ASSERT_EQ(db.SaveAddressBook(first.get()), 0);
    // The save writes the consignor's id back into the record it was given.
    const std::string consignorId = first->GetChildValue("customer_id");
    ASSERT_TRUE(IsPositiveIntString(consignorId));
    EXPECT_EQ(
        RawValue("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_PHONE where consignor_id=" + consignorId),
        "1");

    // The same consignor again: its contact is found by containment and updated in place.
    auto second = Parties("华东物流", "Sales", "上海仓", "021-9");
    second->SetChildValue("consignor_address", "海淀");
    ASSERT_EQ(db.SaveAddressBook(second.get()), 0);
    EXPECT_EQ(second->GetChildValue("customer_id"), consignorId);
    EXPECT_EQ(RawValue("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_NAME"), "1");
    // The stored "Sales Desk" contains "Sales", so the row is reused: it keeps the longer contact
    // text and takes the new address.
    EXPECT_EQ(RawValue("select consignor_contact||'/'||consignor_address from "
                       "RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT"),
              "Sales Desk/海淀");
    EXPECT_EQ(RawValue("select consignee_phone from RZ_SHIPPING_ORDER_CONSIGNEE_NAME"), "021-9");

    // In other letter case the contact is another one.
    auto third = Parties("华东物流", "sales", "上海仓");
    ASSERT_EQ(db.SaveAddressBook(third.get()), 0);
    EXPECT_EQ(RawValue("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT"), "2");
    // An empty phone keeps the stored one.
    EXPECT_EQ(RawValue("select consignee_phone from RZ_SHIPPING_ORDER_CONSIGNEE_NAME"), "021-9");

    CAPPParamItem byName;
    CAPPParamItem request;
    request.AddChild("consignor_name", "华东物流");
    // The request carries the consignor's name and no id, so the query itself has to get from the
    // name to the consignees.
    ASSERT_EQ(db.QueryConsigneeNames(&request, &byName), 0);
    EXPECT_EQ(Names(byName, "consignee_name"), (std::vector<std::string>{"上海仓"}));
}

TEST_F(NameHistoryTest, RecordsWithoutKeysAreRefusedAndWriteNothing)
{
    auto noCompany = Parties("甲", "", "乙");
    noCompany->SetChildValue("company_id", "");
    // Without a company the record is refused with 400. A consignee without customer_id gives 301.
    // An empty consignor name is no error: there is nothing to remember, so the call returns 0 and
    // writes no row.
    EXPECT_EQ(db.SaveConsignor(noCompany.get()), 400);
    auto noConsignor = Parties("甲", "", "乙");
    EXPECT_EQ(db.SaveConsignee(noConsignor.get()), 301);
    auto noName = Parties("", "", "");
    EXPECT_EQ(db.SaveConsignor(noName.get()), 0);
    EXPECT_EQ(RawValue("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_NAME"), "0");
}

TEST_F(NameHistoryTest, NameSearchesFoldAsciiCaseAndTreatWildcardsLiterally)
{
    // "成县" holds the bytes of "上" across its two characters; "\x81\x41" and "\x81\x61" differ
    // only in a trail byte that reads as an ASCII letter.
    for (const char* name :
         {"ABC Freight", "abx_trans", "100% Cargo", "\x95\x5C\xB1\x5C", "成县", "\x81\x41"}) {
        auto record = Parties(name, "", "x");
        ASSERT_EQ(db.SaveConsignor(record.get()), 0) << name;
    }
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // "_" and "%" must match only themselves; as wildcards "%" would find all six names. Folding
    // case byte by byte would turn the trail byte 0x41 into 0x61 and let "\x81\x61" match, so
    // folding and matching have to step over whole characters.
    const Case cases[] = {
        {"abc", {"ABC Freight"}},
        {"ABC", {"ABC Freight"}},
        {"x_", {"abx_trans"}},
        {"%", {"100% Cargo"}},
        {"_", {"abx_trans"}},
        {"\x95\x5C", {"\x95\x5C\xB1\x5C"}},
        {"上", {}},
        {"县", {"成县"}},
        {"\x81\x61", {}},
        {"\x81\x41", {"\x81\x41"}},
    };
    for (const Case& c : cases) {
        CAPPParamItem request;
        request.AddChild("consignor_name", c.text);
        CAPPParamItem found;
        ASSERT_EQ(db.QueryConsignorNames(&request, &found), 0);
        EXPECT_EQ(Names(found, "consignor_name"), c.expected) << c.text;
    }
}

TEST_F(NameHistoryTest, TheSyncCursorMovesOnlyWithTheService)
{
    CAPPParamItem before;
    db.GetLatestHistoryTime("RZ_SHIPPING_ORDER_CONSIGNEE_NAME", "7", "3", &before);
    // Without a cursor the result gets no children, which differs from a cursor at time zero.
    EXPECT_TRUE(before.children.empty());
    ASSERT_TRUE(db.SetHistorySyncCursor("RZ_SHIPPING_ORDER_CONSIGNEE_NAME", "7", "3", "44", "1700000000"));
    // A waybill saved now writes the local clock into the table; the cursor does not follow.
    auto record = Parties("甲", "", "乙");
    ASSERT_EQ(db.SaveAddressBook(record.get()), 0);
    CAPPParamItem after;
    db.GetLatestHistoryTime("RZ_SHIPPING_ORDER_CONSIGNEE_NAME", "7", "3", &after);
    EXPECT_EQ(after.GetChildValue("update_time"), "1700000000");
    EXPECT_EQ(after.GetChildValue("id"), "44");
    CAPPParamItem otherDepartment;
    // The cursor belongs to table, company and department together; department 4 has none.
    db.GetLatestHistoryTime("RZ_SHIPPING_ORDER_CONSIGNEE_NAME", "7", "4", &otherDepartment);
    EXPECT_TRUE(otherDepartment.children.empty());
}

TEST_F(NameHistoryTest, ServiceRecordsKeepTheirIdsAndOnlyDefinedColumnsAreWritten)
{
    CAPPParamItem record;
    // The record's name picks the table. Children are matched against that table's defined
    // columns, so the one whose name holds a drop statement never becomes SQL, and the child
    // without a type is passed over.
    record.name = "RZ_REGION";
    record.AddChild("id", "110000", "id");
    record.AddChild("name", "北京", "string");
    record.AddChild("level", "1", "int");
    record.AddChild("lng", "116.4", "float");
    record.AddChild("evil) values(1); drop table CONFIG; --", "x", "string");
    record.AddChild("untyped", "ignored");
    ASSERT_EQ(db.InsertRecord(&record), 0);
    EXPECT_EQ(record.GetChildValue("id"), "110000");
    EXPECT_EQ(RawValue("select id||'/'||name||'/'||level||'/'||lng from RZ_REGION"), "110000/北京/1/116.4");
    EXPECT_NE(RawValue("select count(*) from CONFIG"), "<none>");

    CAPPParamItem unknown;
    unknown.name = "CONFIG; drop table RZ_REGION";
    unknown.AddChild("name", "x", "string");
    // The name is compared as a whole with the defined tables, so a table name with more text
    // behind it is unknown.
    EXPECT_EQ(db.InsertRecord(&unknown), -1);
}

TEST_F(NameHistoryTest, EachHistoryKeepsItsNamesInItsOwnTable)
{
    using Save = int (CLogisticsDB::*)(const CString&, const CString&, const CString&, const CString&);
    // Each history saves its own table's name as the value, so a row that landed in the wrong
    // table would be recognised by its text.
    const std::pair<Save, const char*> histories[] = {
        {&CLogisticsDB::SaveOriginStationHistory, "RZ_ORIGIN_STATION"},
        {&CLogisticsDB::SaveDestStationHistory, "RZ_DEST_STATION"},
        {&CLogisticsDB::SaveViaStationHistory, "RZ_VIA_STATION"},
        {&CLogisticsDB::SaveGoodsNameHistory, "RZ_GOODS_NAME"},
        {&CLogisticsDB::SavePackageNameHistory, "RZ_PACKAGE_NAME"},
        {&CLogisticsDB::SaveWarehouseNameHistory, "RZ_WAREHOUSE_NAME"},
    };
    // Twice round, so that the second save of each reuses what the first one prepared.
    for (int round = 1; round <= 2; ++round) {
        for (const auto& history : histories)
            ASSERT_EQ((db.*history.first)("7", "3", history.second, std::to_string(round).c_str()), 0);
    }
    for (const auto& history : histories) {
        // Time 2 on a single row shows that the second round replaced the first.
        EXPECT_EQ(RawValue(std::string("select group_concat(name||':'||update_time) from ") + history.second),
                  std::string(history.second) + ":2");
    }
    EXPECT_EQ(db.SaveNameHistory("RZ_GOODS_NAME;drop", "7", "3", "x", "1"), -1);
}

TEST_F(NameHistoryTest, ASaveThatFailsUndoesItsOwnDeleteAndNothingBeforeIt)
{
    // This row has to go in before the trigger exists, which would refuse it.
    ASSERT_TRUE(db.Execute("insert into RZ_ORIGIN_STATION(company_id,department_id,name,update_time) "
                           "values(7,3,'旧站',1)"));
    // From now on, saving that name again fails at its insert, after its old row was deleted.
    ASSERT_TRUE(db.Execute("create trigger refuse before insert on RZ_ORIGIN_STATION when new.name='旧站' "
                           "begin select raise(abort,'refused'); end"));
    // On its own, and as one unit of a transaction the caller holds open.
    for (const bool callerTransaction : {false, true}) {
        SCOPED_TRACE(callerTransaction);
        // Resets the second round to the one old row with time 1; the trigger guards inserts only,
        // so the delete goes through.
        ASSERT_TRUE(db.Execute("delete from RZ_ORIGIN_STATION where name<>'旧站'"));
        if (callerTransaction) {
            ASSERT_TRUE(db.BeginExclusive());
        }
        EXPECT_EQ(db.SaveOriginStationHistory("7", "3", "甲", "2"), 0);
        // The old row must come back while 甲, saved just before, stays. Rolling back the caller's
        // whole transaction would lose 甲, and keeping the delete would lose 旧站.
        EXPECT_EQ(db.SaveOriginStationHistory("7", "3", "旧站", "3"), -1);
        EXPECT_EQ(db.SaveOriginStationHistory("7", "3", "乙", "4"), 0);
        // A failed save must neither end the caller's transaction nor leave one of its own open.
        EXPECT_EQ(db.InTransaction(), callerTransaction);
        if (callerTransaction) {
            ASSERT_TRUE(db.Commit());
        }
        // The inner query sorts by time so that the joined text has a fixed order.
        EXPECT_EQ(RawValue("select group_concat(name||':'||update_time) from "
                           "(select * from RZ_ORIGIN_STATION order by update_time)"),
                  "旧站:1,甲:2,乙:4");
    }
}
