// The partners an account manages, against the stand-in: per type its title, column and paths;
// several carriers or suppliers added in one request; a customer pick without a positive id
// refused with its warning; a relation removed at once, and nothing without a current row.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/support/FakeServiceAdminRoles.h"

#include "Tavo/admin/partners/RZSetUserCustomerPrivilegeDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class ManagedPartnerTest : public TmsListPageTest
{
  protected:
    std::unique_ptr<CRZSetUserCustomerPrivilegeDlg> OpenPartners(const char* type, const char* user, int rows)
    {
        auto dialog = std::make_unique<CRZSetUserCustomerPrivilegeDlg>(&host);
        dialog->m_record.SetValue("username", user);
        dialog->m_record.SetValue("type", type);
        dialog->SetDialogSize(600, 500);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Rows(*dialog) == rows; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    static CMyListCtrl* Grid(CRZSetUserCustomerPrivilegeDlg& dialog)
    {
        CControlItem* list = dialog.FindItem(CRZSetUserCustomerPrivilegeDlg::kList);
        return list != nullptr ? static_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    // -1 means there is no grid yet, so a wait for 0 rows isn't met before the list exists.
    static int Rows(CRZSetUserCustomerPrivilegeDlg& dialog)
    {
        CMyListCtrl* grid = Grid(dialog);
        return grid != nullptr ? grid->GetItemCount() : -1;
    }
    // The picker of that class answers OK with these records: the first as its own record,
    // all of them in the opener's result tree.
    void PickerChooses(const char* className, std::vector<std::string> ids)
    {
        recorded.emplace_back(className);
        // The creator runs later, when the dialog opens its picker, so it keeps its own copy of
        // the ids. For {"4101", "4103"} the picker's record gets id 4101 and the result tree gets
        // two item nodes, one per id.
        RegisterDialogCreator(className, [ids](const DialogOpenArgs& args) {
            auto picker = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*picker, args);
            // With an empty list no id is set here and no item is added, which plays an OK without
            // a pick.
            if (!ids.empty())
                picker->m_record.SetValue("id", ids.front().c_str());
            // An opener that passes no result tree gets the first id alone, through the picker's
            // record.
            if (args.resultTree != nullptr)
                for (const std::string& id : ids)
                    args.resultTree->AddObject("item")->AddChild("id", id);
            return std::unique_ptr<CMyDialog>(std::move(picker));
        });
        // Queued here, so PickerChooses must be called before the command that opens the picker,
        // and before CatchWarning when a warning is to follow.
        platform::test::PushModalAnswer(IDOK);
    }
    // Catches the next warning box.
    void CatchWarning()
    {
        // Any other box is closed as well but leaves no entry in warnings, so the comparison in
        // the test shows the mismatch.
        platform::test::PushModalAction([this](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(shown->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }

    // Texts in the order shown, in the box's own encoding.
    std::vector<std::string> warnings;
};

TEST_F(ManagedPartnerTest, EachTypeHasItsTitleColumnAndPaths)
{
    const struct {
        const char* type;
        const char* title;
        const char* column;
        const char* query;
        int rows;
    } cases[] = {{"customer", "该账号管理的客户信息", "customer_name", "/api/queryUserRCustomer", 2},
                 {"supplier", "该账号管理的供应商信息", "supplier_name", "/api/queryUserRSupplier", 0},
                 {"carrier", "该账号管理的承运商信息", "carrier_name", "/api/queryUserRCarrier", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto dialog = OpenPartners(c.type, "lina", c.rows);
        EXPECT_EQ(dialog->GetCaptionText(), c.title);
        const CControlItem* list = dialog->FindItem(CRZSetUserCustomerPrivilegeDlg::kList);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetChildCount(), 1);
        EXPECT_EQ(list->GetChildren().front()->name, c.column);
        EXPECT_EQ(list->GetChildren().front()->displayname, "名称");
        // Each type has its own path, so one call per path shows that the dialog asked once and
        // for its own kind.
        const auto sent = fake.CallsTo(c.query);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent.back().json.find(R"("username":"lina")"), std::string::npos) << sent.back().json;
        dialog->DestroyWindow();
    }
}

TEST_F(ManagedPartnerTest, SeveralCarriersGoInOneRequestForTheAccount)
{
    auto dialog = OpenPartners("carrier", "lina", 1);
    PickerChooses("CRZSelectCarrierDlg", {"4101", "4103"});
    (void)dialog->OnCommandId(0, kCmdAdd);
    // Both picks must travel as two items of a single request, each naming the account.
    ASSERT_TRUE(AwaitPost("/api/insertUserRCarrier"));
    EXPECT_EQ(ItemsSentTo("/api/insertUserRCarrier"),
              (SentItems{{"username=lina", "carrier_id=4101"}, {"username=lina", "carrier_id=4103"}}));
    // lina starts with one carrier, so two more make 3 rows. The grid is refilled after the post,
    // hence the wait.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return Rows(*dialog) == 3; }, 5000));
    // The carrier she already had comes first, then the new ones in the order picked.
    EXPECT_EQ(ManagedPartnerIds(fake.RecordStore(), "carrier", "lina"),
              (std::vector<std::string>{"4102", "4101", "4103"}));
    dialog->DestroyWindow();
}

TEST_F(ManagedPartnerTest, PicksWithoutAPositiveIdAreRefused)
{
    // The refused picks are a zero, an empty id, no pick at all, and a list in which an empty id
    // comes before a negative one.
    const struct {
        const char* type;
        const char* picker;
        std::vector<std::string> ids;
        const char* path;
        const char* warning;
    } cases[] = {
        {"customer",
         "CWarehouseSelectCustomDlg",
         {"0"},
         "/api/insertUserRCustomer",
         "客户信息选择错误，请选择正确的客户！"},
        {"customer",
         "CWarehouseSelectCustomDlg",
         {""},
         "/api/insertUserRCustomer",
         "客户信息选择错误，请选择正确的客户！"},
        {"supplier",
         "CRZSelectSupplierDlg",
         {},
         "/api/insertUserRSupplier",
         "供应商信息选择错误，请选择正确的供应商！"},
        {"carrier",
         "CRZSelectCarrierDlg",
         {"", "-3"},
         "/api/insertUserRCarrier",
         "承运商信息选择错误，请选择正确的承运商！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker);
        // The vector lasts over all cases. A text left from the one before would end the wait
        // below at once.
        warnings.clear();
        auto dialog = OpenPartners(c.type, "wangqiang", 0);
        // The picker's OK has to be queued before the warning's action, as the picker opens first.
        PickerChooses(c.picker, c.ids);
        CatchWarning();
        (void)dialog->OnCommandId(0, kCmdAdd);
        // The result isn't checked here: without a warning the vector stays empty and the next
        // line fails with the text that was expected.
        platform::test::PumpUntil([&] { return !warnings.empty(); }, 3000);
        EXPECT_EQ(warnings, (std::vector<std::string>{c.warning}));
        // The two customer cases share a path, so this also confirms that the earlier one sent
        // nothing.
        EXPECT_TRUE(fake.CallsTo(c.path).empty());
        // Drops what a case left unused, so that it can't answer a box of the next one.
        platform::test::ClearModalScript();
        dialog->DestroyWindow();
    }
}

TEST_F(ManagedPartnerTest, TheCurrentRelationIsRemovedAtOnceAndNoneWithoutOne)
{
    // Opening the dialog leaves no row current, so the first delete has nothing to act on.
    // WaitUntilDone gives a stray request time to show before its absence is checked.
    auto dialog = OpenPartners("customer", "lina", 2);
    (void)dialog->OnCommandId(0, kCmdDelete);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/deleteUserRCustomer").empty());
    // Position 1 is the second row. No answer is queued for the delete that follows, since it asks
    // no question.
    Grid(*dialog)->SetCurSel(1);
    platform::test::ProcessEvents();
    (void)dialog->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deleteUserRCustomer"));
    // The relation's own id is sent, not the customer's: removing relation 8702 leaves customer
    // 3101 in the store.
    EXPECT_EQ(ItemsSentTo("/api/deleteUserRCustomer"), (SentItems{{"id=8702"}}));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return Rows(*dialog) == 1; }, 5000));
    EXPECT_EQ(ManagedPartnerIds(fake.RecordStore(), "customer", "lina"), (std::vector<std::string>{"3101"}));
    dialog->DestroyWindow();
}

} // namespace
