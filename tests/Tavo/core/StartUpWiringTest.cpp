// What start-up puts in place for the main dialog's run: the answers form items get from the
// session and the store, and the region picker's regions from the local store.

#include "Tavo/core/CoreEnvironment.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/core/startup/LocalRegionSource.h"
#include "Tavo/framework/forms/MyRegionCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "platform/testing/TestSeams.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/SessionFixture.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Checks what forms and dialogs are told by CCoreItemServices and by the installed dialog
// environment, both of which take their answers from theSession. SetUp connects the two globals to
// this test's objects, and TearDown disconnects them before the session is destroyed. Without a
// session the answers are empty, null or plainly trimmed text instead of a failure. The dialog
// tests use a session of their own and follow control ids, change counts and fee padding. The
// region tests fill RZ_REGION in the fixture's store and read it back through CLocalRegionSource.
class CoreItemServicesTest : public SessionFixture
{
  protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // theSession is a plain pointer, while the fixture's unique_ptr stays the owner.
        theSession = session.get();
        InstallDialogEnvironment(&coreEnvironment);
    }
    void TearDown() override
    {
        // Both globals are cleared before the base TearDown destroys the session; in the other
        // order theSession would point at a freed object for a while.
        InstallDialogEnvironment(nullptr);
        theSession = nullptr;
        SessionFixture::TearDown();
    }

    CCoreItemServices services;
    CCoreEnvironment coreEnvironment;
};

TEST_F(CoreItemServicesTest, PricesFollowThePrecisionAndTheFillZeroOption)
{
    struct Case {
        int precision;
        bool fillZero;
        const char* text;
        const char* shown;
    };
    // Extra digits are cut, not rounded: "12.34567" at 3 gives "12.345", where rounding would give
    // "12.346". An amount that is zero within the precision, such as "0.0004" at 3, shows as empty
    // text when zeros are not filled.
    const Case cases[] = {
        {3, false, "0", ""},         {3, false, "0.0004", ""},        {3, false, "12.500", "12.5"},
        {3, true, "12.5", "12.500"}, {3, true, "12.34567", "12.345"}, {0, true, "7", "7"},
        {0, false, "0.004", ""},     {2, true, "3", "3.00"},          {3, false, "", ""},
    };
    for (const Case& c : cases) {
        session->priceDecimal = c.precision;
        session->feeFillZero = c.fillZero;
        EXPECT_EQ(services.FormatPrice(c.text), c.shown) << c.text << " at " << c.precision;
    }
}

TEST_F(CoreItemServicesTest, PrintedLogoIsTheCompanyCodeOfTheLogin)
{
    // Read before the login to show that the key comes from the reply's company_code and is empty
    // until then.
    EXPECT_EQ(DialogEnvironment().GetLogoFileKey(), "");
    const auto info = Tree(R"({"username":"lina","company_id":"1001","company_code":"SC0571"})");
    (void)session->ApplyUserInfo(info.get(), 0);
    EXPECT_EQ(DialogEnvironment().GetLogoFileKey(), "SC0571");
}

TEST_F(CoreItemServicesTest, VehicleLocationServiceStatesAreTheSessions)
{
    session->bdsServiceState = "enabled";
    session->lbsServiceState = "disabled";
    EXPECT_EQ(DialogEnvironment().GetLocationServiceState("BDS"), "enabled");
    EXPECT_EQ(DialogEnvironment().GetLocationServiceState("LBS"), "disabled");
    // A name that is neither BDS nor LBS gets an empty state, and so does a null name.
    EXPECT_EQ(DialogEnvironment().GetLocationServiceState("GPS"), "");
    EXPECT_EQ(DialogEnvironment().GetLocationServiceState(nullptr), "");
    theSession = nullptr;
    EXPECT_EQ(DialogEnvironment().GetLocationServiceState("BDS"), "");
    theSession = session.get();
}

TEST_F(CoreItemServicesTest, ConstantsAndVehicleTypesComeFromTheSessionUnderItsLock)
{
    // Compares addresses: the caller must get the session's own lock, since a different one would
    // not guard the constants against code that locks the session.
    EXPECT_EQ(&services.GetConstantsLock(), &session->sessionLock);
    EXPECT_EQ(services.FindConstantGroup("piece"), nullptr); // nothing loaded yet
    session->constantsTree = Tree(R"({"piece":[{"code":"J","descr":"x"}]})");
    const CAPPParamItem* group = services.FindConstantGroup("piece");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->children.size(), 1u);
    // The session's own list is handed out, not a copy, so the pointer is good only as long as the
    // session keeps that list.
    EXPECT_EQ(services.GetVehicleTypes(), session->vehicleTypeList.get());

    theSession = nullptr;
    EXPECT_EQ(services.FindConstantGroup("piece"), nullptr);
    EXPECT_EQ(services.GetVehicleTypes(), nullptr);
    EXPECT_FALSE(services.UseHandwriting());
    // Prices are still formatted without a session: the trailing zero is dropped and nothing is
    // padded.
    EXPECT_EQ(services.FormatPrice("1.50"), "1.5");
}

// Building services is enough to make it the ControlItemContext; the tests make no call to install
// it. The session member is not connected to theSession until a test does so.
class ItemServicesDialogTest : public DialogTestBase
{
  protected:
    CCoreItemServices services;
    CSession session;
};

// Counts the calls of OnCode38, which arrive when the number of pending changes leaves 0 or
// returns to it.
class CCountingDlg : public CMyDialog
{
  public:
    CCountingDlg() : CMyDialog(kTestTemplate, nullptr) {}
    void OnCode38(int, int) override { ++changes; }
    int changes = 0;
};

TEST_F(ItemServicesDialogTest, ItemsOfADialogCountTheirEditsAndTheDialogHearsTheTurns)
{
    EXPECT_EQ(&ControlItemContext(), &services);
    CCountingDlg dialog;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    const int firstId = dialog.m_nextControlId;
    // Each call returns the dialog's current m_nextControlId and moves it on by one, so two calls
    // in a row never give the same id.
    EXPECT_EQ(services.TakeNextControlId(dialog), firstId);
    EXPECT_EQ(services.TakeNextControlId(dialog), firstId + 1);
    EXPECT_EQ(services.GetOwnerWindow(dialog), &dialog);

    // 0 -> 1 -> 2 -> 1 -> 0, and a stray extra decrement that must not go below 0; the dialog's
    // own count, which its save and modify buttons follow, goes the same way.
    const int pending[] = {1, 2, 1, 0, 0};
    int step = 0;
    for (int delta : {+1, +1, -1, -1, -1}) {
        services.ChangeModifiedCount(dialog, delta);
        EXPECT_EQ(dialog.m_pendingChanges, pending[step++]);
    }
    // The dialog hears of the turns through queued events, so its counter can be checked only
    // after they have been processed.
    platform::test::ProcessEvents();
    // Only 0 -> 1 and 1 -> 0 are turns; the steps between 1 and 2 and the decrement at 0 add no
    // call.
    EXPECT_EQ(dialog.changes, 2);

    // Once the form's marks are reset, the next change is a turn from 0 again.
    services.ChangeModifiedCount(dialog, +1);
    // The reset sets the count to 0 without a call of its own: the changes before and after it are
    // one turn each, which takes the total from 2 to 4.
    dialog.ResetItemStates();
    services.ChangeModifiedCount(dialog, +1);
    EXPECT_EQ(dialog.m_pendingChanges, 1);
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog.changes, 4);
    dialog.DestroyWindow();
}

TEST_F(ItemServicesDialogTest, FeesArePaddedToTheFormsPrecisionWithFillZeroElseTrimmed)
{
    CCountingDlg dialog;
    CCoreEnvironment coreEnvironment;
    InstallDialogEnvironment(&coreEnvironment);
    theSession = &session;
    // The two precisions differ so that the result shows which one was used: "5" becomes "5.00" by
    // default but "5.000" for RZ_SHIPPING_ORDER.
    session.feeDecimal2 = 2;
    session.sOrderFeeDecimal2 = 3;
    struct Case {
        bool fillZero;
        const char* table;
        const char* text;
        const char* padded;
    };
    // Without filling, zeros are trimmed at both ends, so "007" gives "7" and "0.00" gives empty
    // text. With filling, extra digits are cut, and an empty text still gets its decimals, as
    // ".00".
    const Case cases[] = {
        {false, "", "5", "5"},         {false, "", "12.50", "12.5"},
        {false, "", "0.00", ""},       {false, "", "007", "7"},
        {true, "", "5", "5.00"},       {true, "", "5.1", "5.10"},
        {true, "", "12.345", "12.34"}, {true, "RZ_SHIPPING_ORDER", "5", "5.000"},
        {true, "", "", ".00"},
    };
    for (const Case& c : cases) {
        session.feeFillZero = c.fillZero;
        dialog.m_tableName = c.table;
        EXPECT_EQ(services.PadFeeDecimals(dialog, c.text), c.padded) << c.text << " " << c.table;
    }
    // coreEnvironment is local to this test, so the base fixture's environment is put back before
    // it goes out of scope.
    theSession = nullptr;
    InstallDialogEnvironment(&environment);
}

class LocalRegionSourceTest : public SessionFixture
{
  protected:
    // The name is char8_t because u8 literals have that type in C++20, hence the cast when it is
    // bound. The return type must be void for ASSERT_TRUE to compile here.
    void AddRegion(const char* id, const char* pid, const char8_t* name, const char* level,
                   const char* pinyin)
    {
        CSqlText sql("insert into RZ_REGION(id,pid,name,level,pinyin) values(");
        sql.BindText(id).Add(",").BindText(pid).Add(",");
        sql.BindText(reinterpret_cast<const char*>(name)).Add(",").BindText(level).Add(",");
        sql.BindText(pinyin).Add(")");
        // A failure leaves only this helper, not the test that called it, so the test goes on with
        // the region missing.
        ASSERT_TRUE(theLogisticsDB.Execute(sql));
    }

    static std::vector<std::string> Describe(const std::vector<RegionEntry>& regions)
    {
        std::vector<std::string> out;
        for (const RegionEntry& region : regions)
            out.push_back(region.code.str() + " " + region.name.str());
        return out;
    }
};

TEST_F(LocalRegionSourceTest, PickerShowsProvincesThenTheChildrenOfTheChosenRegion)
{
    // The rows are inserted in id order, which differs from the pinyin order (beijing, jiangsu,
    // shanghai), so the expected list cannot come from insertion or id order.
    AddRegion("110000", "0", u8"北京", "1", "beijing");
    AddRegion("310000", "0", u8"上海", "1", "shanghai");
    AddRegion("320000", "0", u8"江苏省", "1", "jiangsu");
    AddRegion("320100", "320000", u8"南京市", "2", "nanjing");
    AddRegion("320200", "320000", u8"无锡市", "2", "wuxi");
    AddRegion("320102", "320100", u8"玄武区", "3", "xuanwu");

    CLocalRegionSource source;
    // Names come out in the program's code page, in pinyin order.
    EXPECT_EQ(Describe(source.Children("")),
              (std::vector<std::string>{"110000 北京", "320000 江苏省", "310000 上海"}));
    EXPECT_EQ(Describe(source.Children("320000")),
              (std::vector<std::string>{"320100 南京市", "320200 无锡市"}));
    EXPECT_EQ(Describe(source.Children("320100")), (std::vector<std::string>{"320102 玄武区"}));
    // A region without children gives an empty list.
    EXPECT_TRUE(source.Children("320102").empty());
    // A code that is no number is bound as a value, never read as SQL.
    EXPECT_TRUE(source.Children("0 or 1=1").empty());

    // With the store closed the source gives an empty list, although the provinces were found
    // before.
    theLogisticsDB.Close();
    EXPECT_TRUE(source.Children("").empty());
}

TEST(LocalRegionSourceWiringTest, PickersListTheLocalRegionsUnderTheCoreAndNoneWithoutIt)
{
    CCoreEnvironment core;
    EXPECT_NE(dynamic_cast<CLocalRegionSource*>(&core.GetRegionSource()), nullptr);
    // Installing null does not leave DialogEnvironment() unusable: it still returns an
    // environment, whose region source lists nothing.
    InstallDialogEnvironment(nullptr);
    EXPECT_EQ(dynamic_cast<CLocalRegionSource*>(&DialogEnvironment().GetRegionSource()), nullptr);
    EXPECT_TRUE(DialogEnvironment().GetRegionSource().Children("").empty());
}

} // namespace
