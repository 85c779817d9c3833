// Customer columns shown from a local file that holds warehouse customers: an id shows the
// customer's name and a typed name gives back the id; the program's own file has none, so the
// stored text shows as it is.

#include "Tavo/core/CoreItemServices.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

namespace
{

class WmsCustomerLookupTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.Open());
        theLogisticsDB.SetCompanyId("1001");
        theLogisticsDB.SetDepartmentId("7");
        saved = InstallControlItemContext(&services);
        column.name = "customer_id";
        column.table_name = "RZ_CUSTOMER";
        column.db_type = "string";
    }
    void TearDown() override { (void)InstallControlItemContext(saved); }

    ProgramStoreScope store;
    CCoreItemServices services;
    CControlItemContext* saved = nullptr;
    CControlItem column;
};

TEST_F(WmsCustomerLookupTest, AFileWithWarehouseCustomersNamesTheIdAndFindsTheName)
{
    ASSERT_TRUE(theLogisticsDB.Execute("create table WMS_CUSTOMER (id integer, name text, type text, contact "
                                       "text, phone text, address text, "
                                       "op text, py text, company_id integer, department_id integer)"));
    const std::string insert =
        std::string("insert into WMS_CUSTOMER values (3101, '") + Utf8(u8"杭州天禾电器") +
        "', 'wms', '', '', '', '', 'hzth', 1001, 7), (3102, 'other', 'wms', '', '', '', '', "
        "'', 1001, 8)";
    ASSERT_TRUE(theLogisticsDB.Execute(insert.c_str()));
    ASSERT_TRUE(theLogisticsDB.Open(store.File("tavo.db").c_str()));
    EXPECT_EQ(column.GetDisplayText("3101"), CString("杭州天禾电器"));
    // Another department's customer is not named.
    EXPECT_EQ(column.GetDisplayText("3102"), CString());
    EXPECT_EQ(column.ParseDisplayText("杭州天禾电器"), CString("3101"));
}

TEST_F(WmsCustomerLookupTest, TheProgramsOwnFileNamesNothing)
{
    EXPECT_EQ(column.GetDisplayText("3101"), CString());
    EXPECT_EQ(column.ParseDisplayText("杭州天禾电器"), CString());
}

} // namespace
