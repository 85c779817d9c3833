// 账号权限设置 against the stand-in: an account's mask read into its boxes, rows shown by right,
// bits without a box on the form (no box at all, or one hidden for lack of a right) sent back
// as read, 保存 held back until the account was read, and the partner buttons opening the
// account's partners of their kind.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceAdminAccounts.h"

#include "Tavo/admin/privileges/RZSetUserPrivilegeDlg.h"
#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/framework/dialog/PrivilegeText.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

class AccountPrivilegeTest : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        // The boxes' values are read from their windows, as the program reads them.
        itemWindows.Install(&boxWindows);
        TmsListPageTest::SetUp();
    }
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_account") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    std::unique_ptr<CRZSetUserPrivilegeDlg> OpenAccount(const char* user, bool awaitLoad = true)
    {
        auto dialog = std::make_unique<CRZSetUserPrivilegeDlg>(&host);
        dialog->m_record.SetValue("username", user);
        dialog->SetDialogSize(400, 450);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (awaitLoad) {
            EXPECT_TRUE(platform::test::PumpUntil([&] { return dialog->AccountLoaded(); }, 10000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    static std::string Box(CRZSetUserPrivilegeDlg& dialog, const char* key)
    {
        return dialog.GetItemValue(CRZSetUserPrivilegeDlg::kTable, key).str();
    }
    static void ClickBox(CRZSetUserPrivilegeDlg& dialog, const char* key)
    {
        CControlItem* item = dialog.FindItem(key);
        ASSERT_NE(item, nullptr) << key;
        ASSERT_NE(item->window, nullptr) << key;
        // As a click does: the box turns and tells the dialog; the form's value is not set.
        auto* box = dynamic_cast<CMyCheckBox*>(item->window);
        ASSERT_NE(box, nullptr) << key;
        box->SetCheck(box->GetCheck() ? FALSE : TRUE, TRUE);
        EXPECT_TRUE(WaitUntilDone());
    }
    static bool BoxEnabled(CMyDialog& dialog, const char* key)
    {
        const CControlItem* item = dialog.FindItem(key);
        return item != nullptr && item->window != nullptr && item->window->IsWindowEnabled();
    }
    static bool SaveEnabled(CMyDialog& dialog)
    {
        const CControlItem* button = dialog.FindItemById(kCmdSave);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }

    // Changes count as pending, as the program's item services count them.
    class CPendingBoxWindows final : public CTestMadeWindows<CItemWindowsContext, &CreateListTestControls>
    {
      public:
        void ChangeModifiedCount(CMyDialog& owner, int delta) override { owner.m_pendingChanges += delta; }
    };
    CPendingBoxWindows boxWindows;
    ItemWindowsScope itemWindows;
};

TEST_F(AccountPrivilegeTest, RowsFollowTheRightsAndBoxesTheirBits)
{
    for (const char* right : {"rz_s_order_mg", "rz_order_mg", "wms_in_order_mg"})
        tms.Grant(right);
    auto dialog = OpenAccount("lina");
    const auto query = fake.CallsTo("/api/queryAccount");
    ASSERT_EQ(query.size(), 1u);
    EXPECT_NE(query.back().json.find(R"("username":"lina")"), std::string::npos) << query.back().json;
    EXPECT_EQ(Box(*dialog, "username"), "lina");
    // The kinds whose right is held have their rows, the others none.
    for (const char* key :
         {"rz_order", "rz_order_w", "rz_shipping_order", "rz_shipping_order_w", "wms_in_order",
          "rz_shipping_order_sp", "rz_switch_department", "customer_limit", "is_transfer"})
        EXPECT_NE(dialog->FindItem(key), nullptr) << key;
    for (const char* key : {"rz_transfer_order", "rz_drayage_order_w", "wms_sales_order"})
        EXPECT_EQ(dialog->FindItem(key), nullptr) << key;
    // Once the account is read, its boxes take clicks.
    for (const char* key : {"rz_order", "rz_switch_department", "customer_limit", "is_transfer"})
        EXPECT_TRUE(BoxEnabled(*dialog, key)) << key;
    EXPECT_EQ(Box(*dialog, "rz_shipping_order"), "1");
    EXPECT_EQ(Box(*dialog, "rz_shipping_order_w"), "1");
    EXPECT_EQ(Box(*dialog, "rz_order"), "0");
    EXPECT_EQ(dialog->MaskFromForm(), 0x20002u);

    ClickBox(*dialog, "rz_shipping_order_w");
    ClickBox(*dialog, "wms_in_order");
    EXPECT_TRUE(SaveEnabled(*dialog));
    dialog->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/setUserPrivilege"));
    EXPECT_EQ(ItemsSentTo("/api/setUserPrivilege"),
              (SentItems{{"username=lina", "privileges=" + PrivilegeTextFromMask(0x82u), "date_lt=0",
                          "date_limit="}}));
    EXPECT_GT(std::stoull(StoredAccountField(fake.RecordStore(), "lina", "privileges")), 2147483647ull);
    dialog->DestroyWindow();
}

TEST_F(AccountPrivilegeTest, BitsWithoutABoxOnTheFormGoBackAsRead)
{
    // Without the drayage right its row is not shown; 0x400 has no box at all.
    auto dialog = OpenAccount("wangqiang");
    EXPECT_EQ(dialog->FindItem("rz_drayage_order"), nullptr);
    EXPECT_EQ(Box(*dialog, "rz_switch_department"), "1");
    ClickBox(*dialog, "rz_switch_department");
    ClickBox(*dialog, "customer_limit");
    dialog->SaveForm(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/setUserPrivilege"));
    const UINT saved =
        PrivilegeMaskFromText(StoredAccountField(fake.RecordStore(), "wangqiang", "privileges"));
    EXPECT_EQ(saved, 0x10u | 0x100000u | 0x400u | 0x40000000u);
    EXPECT_EQ(StoredAccountField(fake.RecordStore(), "wangqiang", "date_limit"), "2026-12-31");
    EXPECT_EQ(StoredAccountField(fake.RecordStore(), "wangqiang", "date_lt"), "1");
    dialog->DestroyWindow();
}

TEST_F(AccountPrivilegeTest, NothingIsSavedBeforeTheAccountIsRead)
{
    fake.FailPath("/api/queryAccount", FakeFault::ServiceError);
    auto dialog = OpenAccount("lina", false);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryAccount").size() == 1; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_FALSE(dialog->AccountLoaded());
    EXPECT_FALSE(SaveEnabled(*dialog));
    // Nor can a box be ticked that the account's reply would undo.
    for (const char* key : {"rz_switch_department", "customer_limit", "is_transfer"})
        EXPECT_FALSE(BoxEnabled(*dialog, key)) << key;
    dialog->SaveForm(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/setUserPrivilege").empty());
    dialog->DestroyWindow();
}

TEST_F(AccountPrivilegeTest, ThePartnerButtonsOpenTheAccountsPartnersOfTheirKind)
{
    RecordDialogs({"CRZSetUserCustomerPrivilegeDlg"});
    platform::test::PushModalAnswer(IDCANCEL);
    platform::test::PushModalAnswer(IDCANCEL);
    platform::test::PushModalAnswer(IDCANCEL);
    auto dialog = OpenAccount("chenfang");
    for (const int command : {kCmdCustomers, kCmdSuppliers, kCmdCarriers})
        EXPECT_EQ(dialog->OnCommandId(0, command), 1);
    ASSERT_EQ(opened.size(), 3u);
    const char* types[] = {"customer", "supplier", "carrier"};
    for (size_t n = 0; n < opened.size(); ++n) {
        EXPECT_EQ(opened[n].args.GetField("username"), "chenfang");
        EXPECT_EQ(opened[n].args.GetField("type"), types[n]);
        EXPECT_EQ(opened[n].args.width, 600);
        EXPECT_EQ(opened[n].args.height, 500);
    }
    dialog->DestroyWindow();
}

} // namespace
