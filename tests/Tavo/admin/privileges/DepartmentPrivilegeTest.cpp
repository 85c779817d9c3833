// 网点权限设置 against the stand-in: the grant read into the boxes, "让改运单" taking the three
// waybill see-boxes along only when the user clicks it, 保存 held back until the grant was read,
// and the whole mask sent in the wire's byte order for the record's branch.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceAdminRoles.h"

#include "Tavo/admin/privileges/RZSetDepartmentPrivilegeDlg.h"
#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Opens the grant that branch 7 holds towards another branch, clicks its boxes through their
// windows and compares the form's mask with the number sent or stored.
class DepartmentPrivilegeTest : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        // The boxes' values are read from their windows, as the program reads them.
        itemWindows.Install(&boxWindows);
        TmsListPageTest::SetUp();
    }
    // Pass awaitLoad as false when the query is made to fail: GrantLoaded would never turn true
    // and the wait would fail the test. The caller then has to wait for the query itself.
    std::unique_ptr<CRZSetDepartmentPrivilegeDlg> OpenGrant(const char* destId, bool awaitLoad = true)
    {
        auto dialog = std::make_unique<CRZSetDepartmentPrivilegeDlg>(&host);
        dialog->m_record.SetValue("department_id", "7");
        dialog->m_record.SetValue("dest_id", destId);
        dialog->SetDialogSize(400, 500);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (awaitLoad) {
            EXPECT_TRUE(platform::test::PumpUntil([&] { return dialog->GrantLoaded(); }, 10000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    static std::string Box(CRZSetDepartmentPrivilegeDlg& dialog, const char* key)
    {
        return dialog.GetItemValue(CRZSetDepartmentPrivilegeDlg::kTable, key).str();
    }
    // The assertions end this helper, not the test that called it, so a missing box is reported
    // here and the test goes on.
    static void ClickBox(CRZSetDepartmentPrivilegeDlg& dialog, const char* key)
    {
        CControlItem* item = dialog.FindItem(key);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->window, nullptr);
        // As a click does: the box turns and tells the dialog; the form's value is not set.
        auto* box = dynamic_cast<CMyCheckBox*>(item->window);
        ASSERT_NE(box, nullptr) << key;
        // The new state is the opposite of the present one, so a second click clears the box. The
        // last argument makes the box notify the dialog, which is what carries the see-boxes
        // along.
        box->SetCheck(box->GetCheck() ? FALSE : TRUE, TRUE);
        EXPECT_TRUE(WaitUntilDone());
    }
    static bool SaveEnabled(CMyDialog& dialog)
    {
        const CControlItem* button = dialog.FindItemById(kCmdSave);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }

    // Declared before itemWindows, which is given its address in SetUp. Members are destroyed in
    // reverse order, so the scope goes first and never outlives the windows it points to.
    CTestMadeWindows<CItemWindowsContext, &CreateListTestControls> boxWindows;
    ItemWindowsScope itemWindows;
};

TEST_F(DepartmentPrivilegeTest, TheGrantReadShowsAsItIsStored)
{
    // Ningbo may change the head office's waybills and see their consignor and fees, not the
    // delivery fee: the load must not tick the delivery fee for the change box.
    auto dialog = OpenGrant("15");
    const auto query = fake.CallsTo("/api/queryDepartmentPrivileges");
    ASSERT_EQ(query.size(), 1u);
    EXPECT_NE(query.back().json.find(R"("department_id":"7")"), std::string::npos) << query.back().json;
    EXPECT_NE(query.back().json.find(R"("dest_id":"15")"), std::string::npos) << query.back().json;
    EXPECT_EQ(Box(*dialog, "shipping_order_update"), "1");
    EXPECT_EQ(Box(*dialog, "shipping_order_fee"), "1");
    EXPECT_EQ(Box(*dialog, "shipping_order_consignor_info"), "1");
    EXPECT_EQ(Box(*dialog, "shipping_order_delivery_fee"), "0");
    // Three ticked boxes, three bits.
    EXPECT_EQ(dialog->MaskFromForm(), 0x10000003u);
    // Saving needs a loaded grant, not a change: nothing has been clicked yet.
    EXPECT_TRUE(SaveEnabled(*dialog));
    dialog->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateDepartmentPrivileges"));
    // The number is the mask with its four bytes reversed, in decimal: 0x10000003 becomes
    // 0x03000010, which is 50331664. An untouched form must send back exactly what was stored.
    EXPECT_EQ(ItemsSentTo("/api/updateDepartmentPrivileges"),
              (SentItems{{"dest_id=15", "department_id=7", "privileges=50331664"}}));
    dialog->DestroyWindow();
}

TEST_F(DepartmentPrivilegeTest, AClickOnTheChangeBoxTakesTheSeeBoxesAlong)
{
    // This grant starts with the waybill fee ticked and the change box clear, so the first click
    // meets a see-box that is already on.
    auto dialog = OpenGrant("18");
    EXPECT_EQ(Box(*dialog, "shipping_order_fee"), "1");
    EXPECT_EQ(Box(*dialog, "not_view_distribution_fee"), "1");
    ClickBox(*dialog, "shipping_order_update");
    for (const char* key : {"shipping_order_update", "shipping_order_consignor_info", "shipping_order_fee",
                            "shipping_order_delivery_fee"})
        EXPECT_EQ(Box(*dialog, key), "1") << key;
    // A fee box of another order kind isn't taken along.
    EXPECT_EQ(Box(*dialog, "transport_order_fee"), "0");
    // Clearing the change box clears all three see-boxes, including the fee that was on before the
    // first click. The earlier state is not restored.
    ClickBox(*dialog, "shipping_order_update");
    for (const char* key : {"shipping_order_update", "shipping_order_consignor_info", "shipping_order_fee",
                            "shipping_order_delivery_fee"})
        EXPECT_EQ(Box(*dialog, key), "0") << key;
    // The see-boxes stay free afterwards.
    ClickBox(*dialog, "shipping_order_fee");
    // The link runs one way: ticking a see-box leaves the change box as it was.
    EXPECT_EQ(Box(*dialog, "shipping_order_fee"), "1");
    EXPECT_EQ(Box(*dialog, "shipping_order_update"), "0");
    dialog->DestroyWindow();
}

TEST_F(DepartmentPrivilegeTest, EveryBoxTravelsAsItsBit)
{
    auto dialog = OpenGrant("21");
    EXPECT_EQ(dialog->MaskFromForm(), 0u);
    // The see-boxes are clicked before the change box. The other way round, the change box would
    // tick them and these clicks would clear them again.
    for (const char* key : {"shipping_order_consignor_info", "shipping_order_fee",
                            "shipping_order_delivery_fee", "transport_order_fee", "transfer_order_fee",
                            "drayage_order_fee", "not_view_distribution_fee", "not_sync_distribution_fee"})
        ClickBox(*dialog, key);
    ClickBox(*dialog, "shipping_order_update");
    // Nine boxes give nine bits, none shared: one in 0x10000000, two in 0x30000 and six in 0x3f.
    EXPECT_EQ(dialog->MaskFromForm(), 0x1003003fu);
    dialog->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateDepartmentPrivileges"));
    // The store holds the byte-reversed mask: 0x1003003f becomes 0x3f000310, which is 1056965392.
    EXPECT_EQ(BranchGrantText(fake.RecordStore(), "7", "21"), "1056965392");
    dialog->DestroyWindow();
}

TEST_F(DepartmentPrivilegeTest, NothingIsSavedBeforeTheGrantIsRead)
{
    // Set before the dialog opens, because opening it sends the query.
    fake.FailPath("/api/queryDepartmentPrivileges", FakeFault::ServiceError);
    auto dialog = OpenGrant("15", false);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryDepartmentPrivileges").size() == 1; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_FALSE(dialog->GrantLoaded());
    EXPECT_FALSE(SaveEnabled(*dialog));
    // Called directly, past the disabled button, to show that the dialog itself refuses to save.
    // Otherwise a form that was never filled would overwrite the stored grant.
    dialog->SaveForm(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/updateDepartmentPrivileges").empty());
    // The stored grant is still the one that the first test reads.
    EXPECT_EQ(BranchGrantText(fake.RecordStore(), "7", "15"), "50331664");
    dialog->DestroyWindow();
}

} // namespace
