// 承运商信息 on the fake service: the waybill's facts stay read-only beside the carrier fields,
// the carrier list is asked for once and only after the waybill was read, and 保存 posts the
// carrier to "/api/setRZSOrderCarrier".

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/waybillbooking/RZSetCarrierDlg.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <string>
#include <vector>

namespace
{

class CarrierAssignmentTest : public WaybillSidePageTest
{
  protected:
    std::unique_ptr<CRZSetCarrierDlg> Open(const char* waybillId, int width = 600)
    {
        DialogOpenArgs args;
        args.width = width;
        args.height = 500;
        args.mode = 1;
        args.SetField("id", waybillId);
        std::unique_ptr<CMyDialog> made = CRZSetCarrierDlg::MakeForOpener(args);
        auto dialog = std::unique_ptr<CRZSetCarrierDlg>(static_cast<CRZSetCarrierDlg*>(made.release()));
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return dialog;
    }
    static CControlItem* Field(CMyDialog& dialog, const char* name)
    {
        return dialog.FindItemIn("RZ_SHIPPING_ORDER", name);
    }
    size_t CarrierQueries() const { return fake.CallsTo("/api/queryRZCarrier").size(); }
};

} // namespace

TEST_F(CarrierAssignmentTest, TheFactsStayReadOnlyAndTheValueColumnFollowsTheWidth)
{
    for (const int width : {600, 500}) {
        SCOPED_TRACE(width);
        auto dialog = Open("61001", width);
        int top = 10;
        for (const char* name : {"number", "consignor_name", "consignee_name", "goods_name", "c_carrier_name",
                                 "c_carrier_phone", "c_carrier_address"}) {
            CControlItem* item = Field(*dialog, name);
            ASSERT_NE(item, nullptr) << name;
            EXPECT_EQ(item->name_rc.left, 10) << name;
            EXPECT_EQ(item->name_rc.Width(), 120) << name;
            EXPECT_EQ(item->value_rc.Width(), width - 2 * 10 - 160) << name;
            EXPECT_EQ(item->name_rc.top, top) << name;
            top += 38;
        }
        for (const char* name : {"number", "consignor_name", "consignee_name", "goods_name"})
            EXPECT_NE(Field(*dialog, name)->fmt & 0x200, 0u) << name;
        for (const char* name : {"c_carrier_name", "c_carrier_phone", "c_carrier_address"})
            EXPECT_EQ(Field(*dialog, name)->fmt & 0x200, 0u) << name;
        EXPECT_EQ(Field(*dialog, "c_carrier_name")->type, "combo");
        dialog->DestroyWindow();
    }
}

TEST_F(CarrierAssignmentTest, TheCarrierListIsAskedForOnceAfterTheWaybillWasRead)
{
    env.Grant("rz_carrier_query");
    const size_t before = fake.Calls().size();
    auto dialog = Open("61001");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryRZCarrier").empty(); }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    // In the order the service heard them: the waybill, then once the carriers.
    std::vector<std::string> paths;
    const auto calls = fake.Calls();
    for (size_t i = before; i < calls.size(); ++i)
        paths.push_back(calls[i].path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/queryRZSOrder", "/api/queryRZCarrier"}));
    EXPECT_FALSE(Field(*dialog, "number")->GetValue().IsEmpty());
    dialog->DestroyWindow();
}

TEST_F(CarrierAssignmentTest, AWaybillThatCannotBeReadAsksForNoCarriers)
{
    env.Grant("rz_carrier_query");
    fake.FailPath("/api/queryRZSOrder", FakeFault::ServiceError);
    const size_t before = CarrierQueries();
    auto dialog = Open("61001");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryRZSOrder").empty(); }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(CarrierQueries(), before);
    EXPECT_TRUE(Field(*dialog, "number")->GetValue().IsEmpty());
    dialog->DestroyWindow();
}

TEST_F(CarrierAssignmentTest, SavePostsTheCarrierOfTheWaybill)
{
    auto dialog = Open("61001");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !Field(*dialog, "number")->GetValue().IsEmpty(); }, 10000));
    Field(*dialog, "c_carrier_phone")->SetValue("0571-88990011");
    Field(*dialog, "c_carrier_address")->SetValue("hz");
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1901, BN_CLICKED), 0);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/setRZSOrderCarrier").empty(); }, 10000));
    const std::string json = fake.CallsTo("/api/setRZSOrderCarrier").back().json;
    EXPECT_NE(json.find(R"("id":"61001")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("c_carrier_phone":"0571-88990011")"), std::string::npos) << json;
    // The service holds the carrier on the waybill.
    ASSERT_TRUE(WaitUntilDone());
    const auto waybill = fake.RecordStore().Find(kWaybillRecords, "61001");
    ASSERT_TRUE(waybill.has_value());
    EXPECT_EQ(waybill->at("c_carrier_phone"), "0571-88990011");
    EXPECT_EQ(waybill->at("c_carrier_address"), "hz");
    dialog->DestroyWindow();
}
