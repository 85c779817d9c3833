// 到付运费提交 on the fake service: the form's two-column layout, the waybill reloaded with the
// fee and receipt words, the typed amounts booked on "/api/bookinCollection" with the waybill's
// id, and a waybill that cannot be read leaving only the id in the form.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/waybillbooking/RZTMSBookinCollectDlg.h"
#include "Tavo/tms/waybillbooking/WaybillBookingCreators.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"

#include <string>

namespace
{

class BookinCollectTest : public WaybillSidePageTest
{
  protected:
    std::unique_ptr<CRZTMSBookinCollectDlg> Open(const char* waybillId)
    {
        DialogOpenArgs args;
        args.width = 600;
        args.height = 580;
        args.SetField("id", waybillId);
        RegisterWaybillBookingCreators();
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSBookinCollectDlg", args);
        auto dialog =
            std::unique_ptr<CRZTMSBookinCollectDlg>(static_cast<CRZTMSBookinCollectDlg*>(made.release()));
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return dialog;
    }
    static CControlItem* Field(CMyDialog& dialog, const char* name)
    {
        return dialog.FindItemIn("RZ_SHIPPING_ORDER", name);
    }
    bool Posted(size_t count)
    {
        return platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/bookinCollection").size() >= count; }, 10000);
    }
    static std::string PostedField(const FakeCall& call, const char* name)
    {
        CAPPParamItem params;
        (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* item =
            items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
        return item != nullptr ? item->GetChildValue(name) : std::string("(no item)");
    }
};

} // namespace

TEST_F(BookinCollectTest, TheFormRunsInTwoColumnsWithGapsBetweenItsGroups)
{
    auto dialog = Open("61001");
    struct Case {
        const char* name;
        CRect caption;
        CRect value;
    };
    // W = 600: U = 560, h = 280, b = 130; T = 10.
    const Case cases[] = {
        {"number", CRect(10, 10, 140, 44), CRect(140, 10, 570, 44)},
        {"origin_station", CRect(10, 44, 140, 78), CRect(140, 44, 290, 78)},
        {"dest_station", CRect(290, 44, 420, 78), CRect(420, 44, 570, 78)},
        {"goods_name", CRect(10, 180, 140, 214), CRect(140, 180, 290, 214)},
        {"remark", CRect(10, 248, 140, 282), CRect(140, 248, 570, 282)},
        {"collect", CRect(10, 302, 140, 336), CRect(140, 302, 290, 336)},
        {"r_c_collect", CRect(290, 302, 420, 336), CRect(420, 302, 570, 336)},
        {"r_c_collection_fee_remark", CRect(10, 424, 140, 458), CRect(140, 424, 570, 458)},
    };
    for (const Case& c : cases) {
        CControlItem* item = Field(*dialog, c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->name_rc, c.caption) << c.name;
        EXPECT_EQ(item->value_rc, c.value) << c.name;
    }
    // Facts are read-only, the received amounts and their remarks take input.
    for (const char* name : {"number", "consignee_name", "collect", "collection_fee"})
        EXPECT_NE(Field(*dialog, name)->fmt & 0x200, 0u) << name;
    for (const char* name :
         {"r_c_collect", "r_c_collect_remark", "r_c_collection_fee", "r_c_collection_fee_remark"})
        EXPECT_EQ(Field(*dialog, name)->fmt & 0x200, 0u) << name;
    EXPECT_EQ(Field(*dialog, "remark")->displayname, "备\xA1\xA1\xA1\xA1注:");
    // Nothing stands in the gaps between the facts, the freight and the collection.
    for (CControlItem* item : dialog->FindItem("RZ_SHIPPING_ORDER")->GetChildren()) {
        const int top = item->value_rc.top - 10;
        EXPECT_FALSE((top >= 136 && top < 170) || (top >= 272 && top < 292) || (top >= 360 && top < 380))
            << item->name.GetString();
    }
}

TEST_F(BookinCollectTest, TheWaybillIsReloadedAndTheTypedAmountsAreBookedWithItsId)
{
    auto dialog = Open("61001");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !Field(*dialog, "number")->GetValue().IsEmpty(); }, 10000));
    const auto queries = fake.CallsTo("/api/queryRZSOrder");
    ASSERT_FALSE(queries.empty());
    EXPECT_NE(queries.back().json.find(R"("id":"61001")"), std::string::npos) << queries.back().json;
    EXPECT_NE(queries.back().json.find(R"("rz_query_type":"fee|receipt")"), std::string::npos)
        << queries.back().json;
    Field(*dialog, "r_c_collect")->SetValue("120");
    Field(*dialog, "r_c_collect_remark")->SetValue("cash");
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1901, BN_CLICKED), 0);
    ASSERT_TRUE(Posted(1));
    const FakeCall booked = fake.CallsTo("/api/bookinCollection").back();
    EXPECT_EQ(PostedField(booked, "id"), "61001") << booked.json;
    EXPECT_EQ(PostedField(booked, "r_c_collect"), "120") << booked.json;
    EXPECT_EQ(PostedField(booked, "r_c_collect_remark"), "cash") << booked.json;
    dialog->DestroyWindow();
}

TEST_F(BookinCollectTest, AWaybillThatCannotBeReadLeavesOnlyItsIdAndASaveStillBooksIt)
{
    fake.FailPath("/api/queryRZSOrder", FakeFault::ServiceError);
    auto dialog = Open("61002");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryRZSOrder").empty(); }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearMessageBoxLog();
    EXPECT_EQ(Field(*dialog, "id")->GetValue(), "61002");
    EXPECT_TRUE(Field(*dialog, "number")->GetValue().IsEmpty());
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(1901, BN_CLICKED), 0);
    ASSERT_TRUE(Posted(1));
    EXPECT_EQ(PostedField(fake.CallsTo("/api/bookinCollection").back(), "id"), "61002");
    dialog->DestroyWindow();
}
