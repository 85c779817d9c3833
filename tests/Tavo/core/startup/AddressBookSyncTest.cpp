// The incremental fetch of the shipping address book against the service's stand-in: the four
// passes of a side, watermarks, paging by 500, ids that are not positive, and pages that fail.
#include "SyncFixture.h"
#include "tests/Tavo/core/FakeClientSettings.h"

#include <functional>

namespace
{

// Connects a dialog to the fake service and runs a sync to its end, after which a test looks at
// two things: the requests the service received and the rows in the local tables.
class AddressBookSyncTest : public SyncFixture
{
  protected:
    // The main dialog as after a login of "demo" in department 7 of company 1001.
    void Connect(FakeService& fake)
    {
        // The service must be serving before the dialog is opened on its port.
        fake.ServeFixtures();
        OpenDialog(fake.Port());
        PointAtFake(*dialog, fake);
        dialog->SetSessionId(FakeService::SessionId());
        dialog->SetLoginState(kLoginDone);
        // The department is set twice: in the session and, with the company, in the local
        // database. The requests and the local rows have to be about the same department 7, or the
        // watermark would be taken from other rows.
        dialog->GetSession().departmentId = "7";
        theLogisticsDB.SetCompanyId("1001");
        theLogisticsDB.SetDepartmentId("7");
    }

    void Run(FakeService& fake, void (CTavoDlg::*start)())
    {
        (dialog.get()->*start)();
        // The sync works in the background; without this wait the requests and tables would be
        // read half done.
        WaitForBackground(fake);
    }

    // Each request to the address book as "type@offset", "-deleted" marking the deletion passes.
    static std::vector<std::string> Passes(const FakeService& fake)
    {
        std::vector<std::string> passes;
        for (const auto& params : AllParams(fake, "/api/queryHistory")) {
            // For example, a request for names with is_deleted "1" and offset 0 becomes
            // "consignor_name-deleted@0". Keeping the order of the calls lets one comparison check
            // which passes ran and in what sequence.
            passes.push_back(params->GetChildValue("type") +
                             (params->GetChildValue("is_deleted") == "1" ? "-deleted" : "") + "@" +
                             params->GetChildValue("offset"));
        }
        return passes;
    }

    // Returns the first column of each row as text, so queries that need several values join them
    // with ':'. The outcome of the read is dropped, and a failed one shows as missing values.
    static std::vector<std::string> Column(const std::string& sql)
    {
        std::vector<std::string> values;
        (void)theLogisticsDB.ReadRows(CSqlText(sql),
                                      [&](CSqlStatement& row) { values.push_back(row.Text(0).str()); });
        return values;
    }

    // A failing ASSERT ends this function but not the test that called it; the test is still
    // reported as failed.
    static void Seed(const char* sql) { ASSERT_TRUE(theLogisticsDB.Execute(sql)); }
};

// One way to start a sync, with the passes it must request and the number of rows each local table
// must hold afterwards.
struct SideCase {
    const char* name;
    void (CTavoDlg::*start)();
    std::vector<std::string> passes;
    const char* nameTable;
    int names;
    const char* contactTable;
    int contacts;
};

// Starting with the contacts alone skips the list of names but still asks for the deleted names.
// That is why those two cases expect 0 names and yet have a name pass among their three.
const SideCase kSideCases[] = {
    {"Consignors",
     &CTavoDlg::StartConsignorSync,
     {"consignor_name@0", "consignor_contact@0", "consignor_name-deleted@0", "consignor_contact-deleted@0"},
     "RZ_SHIPPING_ORDER_CONSIGNOR_NAME",
     3,
     "RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT",
     3},
    {"Consignees",
     &CTavoDlg::StartConsigneeSync,
     {"consignee_name@0", "consignee_contact@0", "consignee_name-deleted@0", "consignee_contact-deleted@0"},
     "RZ_SHIPPING_ORDER_CONSIGNEE_NAME",
     2,
     "RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT",
     2},
    {"ConsignorContactsAlone",
     &CTavoDlg::StartConsignorContactSync,
     {"consignor_contact@0", "consignor_name-deleted@0", "consignor_contact-deleted@0"},
     "RZ_SHIPPING_ORDER_CONSIGNOR_NAME",
     0,
     "RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT",
     3},
    {"ConsigneeContactsAlone",
     &CTavoDlg::StartConsigneeContactSync,
     {"consignee_contact@0", "consignee_name-deleted@0", "consignee_contact-deleted@0"},
     "RZ_SHIPPING_ORDER_CONSIGNEE_NAME",
     0,
     "RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT",
     2},
};

class AddressBookSides : public AddressBookSyncTest, public ::testing::WithParamInterface<SideCase>
{
};

// A service page of consignor names: ids and names as given, one changed time for all.
std::string ConsignorNamesPage(const std::vector<std::pair<std::string, std::string>>& rows, int offset = 0)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const auto& [id, name] : rows) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", id);
        item->AddChild("company_id", "1001");
        item->AddChild("department_id", "7");
        item->AddChild("consignor_name", name);
        item->AddChild("consignor_phone", "111");
        item->AddChild("update_time", "1765900000");
    }
    // The offset is given by the caller and the row count is that of the page itself, so a short
    // page reports its true length and not the 500 asked for.
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    return reply.ToJson();
}

std::string EmptyAddressPage(const CAPPParamItem& params)
{
    // Answers any request with no items and repeats its offset. A missing offset reads as 0.
    return ConsignorNamesPage({}, std::atoi(params.GetChildValue("offset").c_str()));
}

bool AsksForDeletedNames(const CAPPParamItem& params)
{
    return params.GetChildValue("type") == "consignor_name" && params.GetChildValue("is_deleted") == "1";
}

bool AsksForNames(const CAPPParamItem& params)
{
    // The list pass sends no is_deleted, so empty here means the names themselves. This and the
    // function above let a handler answer the two passes differently.
    return params.GetChildValue("type") == "consignor_name" && params.GetChildValue("is_deleted").empty();
}

} // namespace

TEST_P(AddressBookSides, EmptyTablesFetchEveryPassWholeInItsOrder)
{
    const SideCase& c = GetParam();
    FakeService fake;
    Connect(fake);
    // The tables start empty, and each fixture page is shorter than 500, so every pass takes a
    // single request at offset 0.
    Run(fake, c.start);
    EXPECT_EQ(Passes(fake), c.passes);
    for (const auto& params : AllParams(fake, "/api/queryHistory")) {
        EXPECT_EQ(params->GetChildValue("order_type"), "shipping_order");
        EXPECT_EQ(params->GetChildValue("department_id"), "7");
        EXPECT_EQ(params->GetChildValue("rows"), "500");
        // Nothing held locally: the whole list, without a change time.
        EXPECT_EQ(params->FindChild("update_time"), nullptr);
    }
    EXPECT_EQ(Count(std::string("select count(*) from ") + c.nameTable), c.names);
    EXPECT_EQ(Count(std::string("select count(*) from ") + c.contactTable), c.contacts);
}

// The case's name becomes part of the test's name, which is why the names hold letters only.
INSTANTIATE_TEST_SUITE_P(Cases, AddressBookSides, ::testing::ValuesIn(kSideCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddressBookSyncTest, TheWatermarkReadAtTheStartGoesWithEveryPageOfTheListAndItsDeletions)
{
    FakeService fake;
    Connect(fake);
    // The newest change in scope is 7288's; another department's newer row does not count.
    Seed("insert into "
         "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_phone,"
         "update_time) values(7288,1001,7,'gone','288',1765850000),(7302,1001,7,'old name','000',1765700000),"
         "(9999,1001,8,'elsewhere','999',1799999999)");
    Run(fake, &CTavoDlg::StartConsignorSync);
    const auto names = AllParams(fake, "/api/queryHistory", "consignor_name");
    // Two requests: one page of the list and one of its deletions. The list pass stores newer rows
    // before the deletions are asked for, so a watermark read again between them would differ, and
    // changes in the gap could be missed.
    ASSERT_EQ(names.size(), 2u);
    for (const auto& params : names)
        EXPECT_EQ(params->GetChildValue("update_time"), "1765850000");
    // The contacts table was empty when its pass started.
    for (const auto& params : AllParams(fake, "/api/queryHistory", "consignor_contact"))
        EXPECT_EQ(params->FindChild("update_time"), nullptr);
    // The stored watermark is still the value read at the start, although the table now holds rows
    // that changed later.
    EXPECT_EQ(dialog->GetAddressBookList(AddressBookList::ConsignorNames).watermark, "1765850000");
    // Only what changed after the watermark came: 7302 replaced, 7303 new, 7301 never asked
    // for; 7288 deleted on the service is gone.
    EXPECT_EQ(Column("select id||':'||consignor_phone from RZ_SHIPPING_ORDER_CONSIGNOR_NAME order by id"),
              (std::vector<std::string>{"7302:13736051169", "7303:13989512277", "9999:999"}));
}

TEST_F(AddressBookSyncTest, APageOf500AsksForTheNextAndAShorterOneEndsThePass)
{
    struct PagingCase {
        int total;
        std::vector<std::string> offsets;
    };
    // A full page cannot tell whether more follows, so 500 rows cost a second request that comes
    // back empty. With 999 the second page holds 499 and ends the pass; with 1000 both pages are
    // full and a third request at 1000 finds nothing.
    const PagingCase cases[] = {
        {499, {"0"}},
        {500, {"0", "500"}},
        {999, {"0", "500"}},
        {1000, {"0", "500", "1000"}},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(c.total);
        // Each total gets a service of its own, so the requests of one round do not show up in the
        // next.
        FakeService fake;
        Connect(fake);
        fake.ServePath("/api/queryHistory", [total = c.total](const CAPPParamItem& params) {
            if (!AsksForNames(params))
                return EmptyAddressPage(params);
            const int offset = std::atoi(params.GetChildValue("offset").c_str());
            const int rows = std::atoi(params.GetChildValue("rows").c_str());
            std::vector<std::pair<std::string, std::string>> page;
            // Ids run from offset + 1, as if the service held exactly 1 to total: offset 500 of
            // 999 gives 501 to 999. The names differ as well, because the local table does not
            // accept the same name twice.
            for (int id = offset + 1; id <= total && id <= offset + rows; ++id)
                page.emplace_back(std::to_string(id), "name" + std::to_string(id));
            return ConsignorNamesPage(page, offset);
        });
        Run(fake, &CTavoDlg::StartConsignorSync);
        // The expected offsets are those of the list followed by one more "0", since the deletion
        // pass has the same type and is matched too.
        EXPECT_EQ(Offsets(fake, "/api/queryHistory", "consignor_name"), [&] {
            std::vector<std::string> expected = c.offsets;
            expected.emplace_back("0"); // the deleted names
            return expected;
        }());
        EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_NAME"), c.total);
        // The last pass of the side was reached, so the paging of the names ended and did not stop
        // the rest.
        EXPECT_EQ(Passes(fake).back(), "consignor_contact-deleted@0");
        // The rows must go before the next round. Left in place, they would give it a watermark
        // and spoil its count.
        CloseDialog();
        ASSERT_TRUE(theLogisticsDB.Execute("delete from RZ_SHIPPING_ORDER_CONSIGNOR_NAME"));
    }
}

TEST_F(AddressBookSyncTest, IdsThatAreNotPositiveNumbersAreNeitherStoredNorDeleted)
{
    FakeService fake;
    Connect(fake);
    // Rows 5 and 12 are the ones that a lenient reading of the ids below would hit.
    Seed("insert into "
         "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,update_time) "
         "values(5,1001,7,'five',10),(12,1001,7,'twelve',10)");
    fake.ServePath("/api/queryHistory", [](const CAPPParamItem& params) {
        // A parser that stops at the first bad character would take "12a" as 12, "+5" as 5 and "
        // 7" as 7, overwriting two seeded rows and adding a third. Only "42" may be stored.
        if (AsksForNames(params))
            return ConsignorNamesPage({{"", "blank"},
                                       {"0", "zero"},
                                       {"-3", "minus"},
                                       {"12a", "letters"},
                                       {"+5", "plus"},
                                       {" 7", "space"},
                                       {"42", "good"}});
        // The same trap for deletions: "5a", "+5" and " 5" all resemble 5, which must survive,
        // while the plain "12" is deleted.
        if (AsksForDeletedNames(params))
            return ConsignorNamesPage(
                {{"", "a"}, {"0", "b"}, {"-5", "c"}, {"5a", "d"}, {"+5", "e"}, {" 5", "f"}, {"12", "g"}});
        return EmptyAddressPage(params);
    });
    Run(fake, &CTavoDlg::StartConsignorSync);
    // Row 5 also keeps its old name, so neither the list nor the deletions touched it.
    EXPECT_EQ(Column("select id||':'||consignor_name from RZ_SHIPPING_ORDER_CONSIGNOR_NAME order by id"),
              (std::vector<std::string>{"5:five", "42:good"}));
}

TEST_F(AddressBookSyncTest, AFailedPageIsRolledBackWholeAndEndsTheSide)
{
    FakeService fake;
    Connect(fake);
    // The seeded row has the id of the first record to come, so a rollback can be told from a page
    // that was merely cut short.
    Seed("insert into "
         "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,consignor_phone,"
         "update_time) values(7301,1001,7,'old','000',10)");
    // The second record takes the first one's name, which the local table keeps unique.
    fake.ServePath("/api/queryHistory", [](const CAPPParamItem& params) {
        return AsksForNames(params) ? ConsignorNamesPage({{"7301", "same"}, {"7302", "same"}})
                                    : EmptyAddressPage(params);
    });
    // The first record alone would have renamed 7301 to "same"; then 7302 fails on the repeated
    // name. Finding "old" and "000" afterwards shows that the first change was undone with the
    // second.
    Run(fake, &CTavoDlg::StartConsignorSync);
    EXPECT_EQ(
        Column("select id||':'||consignor_name||':'||consignor_phone from RZ_SHIPPING_ORDER_CONSIGNOR_NAME"),
        (std::vector<std::string>{"7301:old:000"}));
    // The failure stops the contacts and both deletion passes, not just the names.
    EXPECT_EQ(Passes(fake), (std::vector<std::string>{"consignor_name@0"}));
}

TEST_F(AddressBookSyncTest, AFailedDeletionPageKeepsEveryRowAndEndsTheSide)
{
    FakeService fake;
    Connect(fake);
    Seed("insert into "
         "RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,consignor_name,update_time) "
         "values(5,1001,7,'five',10),(42,1001,7,'forty-two',10)");
    // The trigger makes the local database refuse to delete row 42. Row 5 comes first on the page
    // and can be deleted, so it is the one that shows whether the page is undone as a whole.
    Seed("create trigger keep_42 before delete on RZ_SHIPPING_ORDER_CONSIGNOR_NAME when old.id=42 "
         "begin select raise(abort,'kept'); end");
    fake.ServePath("/api/queryHistory", [](const CAPPParamItem& params) {
        return AsksForDeletedNames(params) ? ConsignorNamesPage({{"5", "five"}, {"42", "forty-two"}})
                                           : EmptyAddressPage(params);
    });
    // This start skips the list of names, so the seeded names reach the deletion pass unchanged.
    Run(fake, &CTavoDlg::StartConsignorContactSync);
    EXPECT_EQ(Column("select id from RZ_SHIPPING_ORDER_CONSIGNOR_NAME order by id"),
              (std::vector<std::string>{"5", "42"}));
    // The deleted contacts, which would come next, are not asked for after the failure.
    EXPECT_EQ(Passes(fake), (std::vector<std::string>{"consignor_contact@0", "consignor_name-deleted@0"}));
}

TEST_F(AddressBookSyncTest, AFailedReplyEndsTheSideAndKeepsWhatEarlierPagesStored)
{
    FakeService fake;
    Connect(fake);
    // The names are answered, the contacts refused.
    fake.FailPath("/api/queryHistory", FakeFault::ServiceError, 1, 1);
    Run(fake, &CTavoDlg::StartConsignorSync);
    // The refused request is recorded as well, and neither deletion pass follows it.
    EXPECT_EQ(Passes(fake), (std::vector<std::string>{"consignor_name@0", "consignor_contact@0"}));
    // The names were complete before the contacts failed and stay stored. A failure undoes its own
    // page, not the passes before it.
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_NAME"), 3);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT"), 0);
}

TEST_F(AddressBookSyncTest, WithoutLocalDefinitionsNothingIsWrittenButEveryPassStillPages)
{
    FakeService fake;
    Connect(fake);
    // Drops the table definitions while leaving the database tables, which the counts below still
    // query.
    theTableContainer.Clear();
    Run(fake, &CTavoDlg::StartConsignorSync);
    // The container is global, so the definitions are loaded again before the checks; later tests
    // need them even if one of these fails.
    theTableContainer.LoadDefinitions();
    // The same four passes as with definitions: having nowhere to store the rows does not count as
    // a failed page.
    EXPECT_EQ(Passes(fake),
              (std::vector<std::string>{"consignor_name@0", "consignor_contact@0", "consignor_name-deleted@0",
                                        "consignor_contact-deleted@0"}));
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_NAME"), 0);
    EXPECT_EQ(Count("select count(*) from RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT"), 0);
}
