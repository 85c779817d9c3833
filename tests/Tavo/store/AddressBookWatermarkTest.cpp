// The newest change of an address-book table within a company and department: names by their
// own scope, contacts by their consignor name's.
#include "StoreFixture.h"

namespace
{

// Department 4's rows are all newer than department 3's, so a lost scope shows as a larger time.
class AddressBookWatermarkTest : public StoreFixture
{
  protected:
    void SetUp() override
    {
        // The base goes first: the inserts below need its open database.
        StoreFixture::SetUp();
        // Consignor 11 is company 7's, department 3; consignor 12 another department's.
        ASSERT_TRUE(db.Execute("insert into RZ_SHIPPING_ORDER_CONSIGNOR_NAME(id,company_id,department_id,"
                               "consignor_name,update_time) values(11,7,3,'a',100),(12,7,4,'b',900)"));
        ASSERT_TRUE(
            db.Execute("insert into RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT(id,consignor_id,consignor_contact,"
                       "update_time) values(21,11,'c1',150),(22,12,'c2',950)"));
        ASSERT_TRUE(db.Execute(
            "insert into RZ_SHIPPING_ORDER_CONSIGNEE_NAME(id,company_id,department_id,"
            "consignor_id,consignee_name,update_time) values(31,7,3,11,'x',120),(32,7,3,12,'y',970)"));
        // Consignee 31 hangs on consignor 11 (in scope), consignee 32 on consignor 12 (not).
        ASSERT_TRUE(
            db.Execute("insert into RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT(id,consignee_id,consignee_contact,"
                       "update_time) values(41,31,'k1',130),(42,32,'k2',990)"));
    }

    std::string Latest(const char* table, const char* company, const char* department,
                       const char* field = "update_time")
    {
        CAPPParamItem result;
        db.GetLatestUpdateTime(table, company, department, &result);
        return result.FindChild(field) != nullptr ? result.GetChildValue(field) : "<none>";
    }
};

struct WatermarkCase {
    const char* table;
    const char* company;
    const char* department;
    const char* id;
    const char* updateTime;
};

} // namespace

// Consignee name 32 belongs to department 3 itself although its consignor is in department 4, so
// it wins with 970. Its contact 42 is judged by that consignor: 7/3 gives contact 41 with 130, and
// 7/4 gives 42 with 990. An id that is not a positive number, such as "3 or 1=1", lifts the scope
// and the newest row of the table is returned.
TEST_F(AddressBookWatermarkTest, ScopedByTheRowOrItsConsignorNameUnscopedWithoutPositiveIds)
{
    const WatermarkCase cases[] = {
        {"RZ_SHIPPING_ORDER_CONSIGNOR_NAME", "7", "3", "11", "100"},
        {"RZ_SHIPPING_ORDER_CONSIGNOR_NAME", "7", "4", "12", "900"},
        {"RZ_SHIPPING_ORDER_CONSIGNOR_NAME", "0", "", "12", "900"},
        {"RZ_SHIPPING_ORDER_CONSIGNOR_NAME", "7", "3 or 1=1", "12", "900"},
        {"RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT", "7", "3", "21", "150"},
        {"RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT", "", "", "22", "950"},
        {"RZ_SHIPPING_ORDER_CONSIGNEE_NAME", "7", "3", "32", "970"},
        {"RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT", "7", "3", "41", "130"},
        {"RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT", "7", "4", "42", "990"},
        {"RZ_SHIPPING_ORDER_CONSIGNEE_CONTACT", "8", "3", "<none>", "<none>"},
    };
    for (const WatermarkCase& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.company + "/" + c.department);
        EXPECT_EQ(Latest(c.table, c.company, c.department), c.updateTime);
        // The id shows that the time came from the expected row.
        EXPECT_EQ(Latest(c.table, c.company, c.department, "id"), c.id);
    }
}

TEST_F(AddressBookWatermarkTest, AnEmptyTableOrAnotherTableGivesNothing)
{
    // Leaves the table in place without rows, which must look the same to the caller as a table
    // that is not an address book.
    ASSERT_TRUE(db.Execute("delete from RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT"));
    EXPECT_EQ(Latest("RZ_SHIPPING_ORDER_CONSIGNOR_CONTACT", "7", "3"), "<none>");
    EXPECT_EQ(Latest("RZ_ORIGIN_STATION", "7", "3"), "<none>");
    EXPECT_EQ(
        Latest("RZ_SHIPPING_ORDER_CONSIGNOR_NAME;drop table RZ_SHIPPING_ORDER_CONSIGNOR_NAME", "7", "3"),
        "<none>");
    // The statement tacked onto the table name above was not run: the table is still there with
    // its row.
    EXPECT_EQ(Latest("RZ_SHIPPING_ORDER_CONSIGNOR_NAME", "7", "3"), "100");
}
