// 过期设置 on the fake service's stock rows: one query by the row's id showing its dates, 保存 off
// until a date is changed, the save by the row's id, and the form read-only afterwards.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/fees/WmsFeeSample.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/wms/fees/WmsFeeCreators.h"
#include "Tavo/wms/fees/stock/SetExpiredDateDlg.h"

#include <gtest/gtest.h>

namespace
{

// Drives the expiry-date dialog from load to save, once built by name through the dialog factory
// and once constructed directly. The first test follows one stock row from its id through the
// query, a changed date and the post to the stored record. The second answers the query with no
// rows and looks at which id the form still holds. Both make an edit by setting the control's
// value and then m_pendingChanges by hand, and call UpdateButtons before reading the save button.
class WmsExpiryTest : public WmsFeeTest
{
};

} // namespace

TEST_F(WmsExpiryTest, TheRowsDatesAreLoadedByItsIdAndSavedOnlyOnceChanged)
{
    // Registration comes first, as the dialog is then created from its class name alone.
    RegisterWmsFeeCreators();
    DialogOpenArgs args;
    args.owner = &host;
    args.width = 320;
    args.height = 380;
    args.SetField("id", "8101");
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CSetExpiredDateDlg", args);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->Create(CRZBaseDlg::kEmptyTemplate, &host));
    CMyDialog& expiry = *made;
    CControlItem* expires = expiry.FindItemIn("WMS_GOODS_STOCK", "expiry_date");
    ASSERT_NE(expires, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return expires->GetValue() == "2027-06-30"; }, 10000));
    // Exactly one call: a second load during opening would fail here even though the date shown is
    // right.
    ASSERT_EQ(fake.CallsTo("/api/queryWMSStock").size(), 1u);
    EXPECT_EQ(SentField("/api/queryWMSStock", "id"), "8101");
    // Nothing changed yet: 保存 is off.
    expiry.UpdateButtons();
    EXPECT_FALSE(Enabled(expiry, 1901));
    EXPECT_TRUE(Enabled(expiry, 1936));

    // A changed date counts as the form's pending change.
    expires->SetValue("2027-09-30");
    expiry.m_pendingChanges = 1;
    expiry.UpdateButtons();
    EXPECT_TRUE(Enabled(expiry, 1901));
    expiry.SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/setGoodsExpired"));
    const SentItems sent = ItemsSentTo("/api/setGoodsExpired");
    ASSERT_EQ(sent.size(), 1u);
    for (const char* field : {"id=8101", "expiry_date=2027-09-30"})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end()) << field;
    EXPECT_EQ(StoredField(fake.RecordStore(), kStockRecords, "8101", "expiry_date"), "2027-09-30");
    // Saved: read-only, 保存 off.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !Enabled(expiry, 1901); }, 5000));
    EXPECT_FALSE(expires->window->IsWindowEnabled());
    expiry.DestroyWindow();
}

TEST_F(WmsExpiryTest, AReplyWithoutTheRowKeepsTheOpenersIdAndNoIdMeansNoSave)
{
    // A successful reply with an empty list, so the id checked below can only be the one put in
    // m_record before Create.
    fake.ServePath("/api/queryWMSStock",
                   [](const CAPPParamItem&) { return std::string(R"({"code":"0","items":[]})"); });
    // The id "0" counts as no id: after the same date change, 8101 turns button 1901 on and 0
    // leaves it off.
    const struct {
        const char* id;
        bool saveable;
    } cases[] = {{"8101", true}, {"0", false}};
    for (const auto& c : cases) {
        CSetExpiredDateDlg expiry(&host);
        expiry.SetDialogSize(320, 380);
        expiry.m_record.SetValue("id", c.id);
        expiry.m_editModify = 1;
        ASSERT_TRUE(expiry.Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        EXPECT_TRUE(WaitUntilDone());
        // Read after the empty reply has been waited for, so a reply that wiped the field would
        // show here.
        EXPECT_EQ(expiry.FindItemIn("WMS_GOODS_STOCK", "id")->GetValue(), c.id);
        CControlItem* expires = expiry.FindItemIn("WMS_GOODS_STOCK", "expiry_date");
        expires->SetValue("2027-09-30");
        expiry.m_pendingChanges = 1;
        expiry.UpdateButtons();
        EXPECT_EQ(Enabled(expiry, 1901), c.saveable) << c.id;
        expiry.DestroyWindow();
    }
}
