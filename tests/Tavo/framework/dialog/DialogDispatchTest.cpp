// Commands, function keys, Esc and Enter reaching the hooks of a real dialog.

#include "DialogHarness.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

class CDispatchDlg : public CMyDialog
{
  public:
    CDispatchDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        AddButtonRow(false); // 1900 new, 1901 save, 1936 exit
        AddButtonItem("small_button", "确定", 1911, 20, 20, 60, 26);
        AddButtonItem("small_button", "增加", 0, 100, 20, 60, 26)->name = "add";
        for (int i = 0; i < 2; ++i) {
            auto* edit = new CControlItem;
            edit->type = "edit";
            edit->name = i == 0 ? "first" : "second";
            edit->value_rc = CRect(20, 60 + 30 * i, 220, 84 + 30 * i);
            AddItem(edit);
        }
        auto* memo = new CControlItem;
        memo->type = "edit";
        memo->name = "memo";
        memo->fmt = kFmtEnterBreaksLine; // Enter stays in the field
        memo->value_rc = CRect(20, 130, 220, 154);
        AddItem(memo);
    }

    void OnF1(int, int key) override { calls.push_back("F1:" + std::to_string(key)); }
    void SaveForm(int, int) override { calls.push_back("save"); }
    void OnModify(int, int) override { calls.push_back("modify"); }
    void OnNew(int, int) override { calls.push_back("new"); }
    void CancelForm(int code, int id) override
    {
        calls.push_back("cancel:" + std::to_string(code) + ":" + std::to_string(id));
    }
    void ConfirmForm(int, int) override { calls.push_back("confirm"); }
    void OnExit(int, int) override { calls.push_back("exit"); }
    void OnAddClicked() override { calls.push_back("add"); }
    void UpdateButtons() override { ++buttonUpdates; }
    void OnNotify111(int code, LPARAM lParam) override
    {
        codes.push_back(code);
        CMyDialog::OnNotify111(code, lParam);
    }

    std::vector<std::string> calls;
    std::vector<int> codes;
    int buttonUpdates = 0;
};

class DialogDispatchTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        dialog.ShowWindow(SW_SHOW);
        platform::test::ProcessEvents();
    }
    void TearDown() override
    {
        if (dialog.GetSafeHwnd())
            dialog.DestroyWindow();
        DialogTestBase::TearDown();
    }
    void Key(UINT vk)
    {
        platform::test::KeyPress(vk);
        platform::test::ProcessEvents();
    }
    HWND Window(const char* itemName) const { return dialog.FindItem(itemName)->window->GetSafeHwnd(); }

    CDispatchDlg dialog;
};

TEST_F(DialogDispatchTest, FunctionKeysArriveAsCode60AndReachTheirActions)
{
    ::SetFocus(Window("first"));
    platform::test::ProcessEvents(); // the edit's focus notification comes back as its id
    struct Case {
        UINT key;
        const char* call; // null: nothing happens
    };
    const Case cases[] = {
        {VK_F1, "F1:112"},  {VK_F1 + 1, "save"},  {VK_F1 + 3, "modify"},
        {VK_F1 + 4, "new"}, {VK_F1 + 6, nullptr}, {VK_F12, nullptr},
    };
    for (const Case& c : cases) {
        dialog.calls.clear();
        dialog.codes.clear();
        Key(c.key);
        EXPECT_EQ(dialog.codes, std::vector<int>{60}) << c.key;
        if (c.call)
            EXPECT_EQ(dialog.calls, std::vector<std::string>{c.call}) << c.key;
        else
            EXPECT_TRUE(dialog.calls.empty()) << c.key;
    }
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(DialogDispatchTest, SaveAndNewKeysNeedTheirButtonEnabled)
{
    ::SetFocus(Window("first"));
    dialog.EnableItemById(kCmdSave, FALSE);
    dialog.EnableItemById(kCmdNew, FALSE);
    Key(VK_F1 + 1);
    Key(VK_F1 + 4);
    EXPECT_TRUE(dialog.calls.empty());
    // WM_ENABLE_ITEM enables a control again.
    dialog.PostMessage(WM_ENABLE_ITEM, 0, 1901);
    platform::test::ProcessEvents();
    Key(VK_F1 + 1);
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"save"});
}

TEST_F(DialogDispatchTest, EscReachesCancelAndNeverClosesTheDialog)
{
    ::SetFocus(Window("first"));
    Key(VK_ESCAPE);
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"cancel:30:1905"});
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(DialogDispatchTest, EnterMovesOnLikeTabExceptInFieldsThatTakeIt)
{
    ::SetFocus(Window("first"));
    Key(VK_RETURN);
    EXPECT_EQ(::GetFocus(), Window("second"));
    ::SetFocus(Window("memo"));
    Key(VK_RETURN);
    EXPECT_EQ(::GetFocus(), Window("memo"));
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(DialogDispatchTest, ButtonsReachTheCommandTable)
{
    const CControlItem* confirm = dialog.FindItemById(kCmdOk);
    platform::test::Click(confirm->window->GetSafeHwnd(), POINT{5, 5});
    platform::test::Click(dialog.FindItem("add")->window->GetSafeHwnd(), POINT{5, 5});
    platform::test::Click(dialog.FindItemById(kCmdExit)->window->GetSafeHwnd(), POINT{5, 5});
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog.calls, (std::vector<std::string>{"confirm", "add", "exit"}));
    EXPECT_EQ(dialog.buttonUpdates, 1); // the named button ends with the button states
}

TEST_F(DialogDispatchTest, CommandOfAnItemThatIsNotAButtonComesBackAsItsOwnCode)
{
    const int editId = dialog.FindItem("first")->id;
    EXPECT_GE(editId, 2500);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(editId, EN_CHANGE), reinterpret_cast<LPARAM>(Window("first")));
    platform::test::ProcessEvents();
    // A change of an item's edit is also reported at once as code 25.
    EXPECT_EQ(dialog.codes, (std::vector<int>{25, editId}));
    EXPECT_TRUE(dialog.calls.empty());
    // The codes of the closing commands still act when a non-button item sends them.
    dialog.PostMessage(WM_MY_NOTIFY, 1905, editId);
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog.calls, std::vector<std::string>{"cancel:1905:" + std::to_string(editId)});
}

TEST_F(DialogDispatchTest, PageShownCodeDoesNothingInTheBase)
{
    dialog.PostMessage(WM_MY_NOTIFY, NOTIFY_PAGE_SHOWN, 0);
    platform::test::ProcessEvents();
    EXPECT_TRUE(dialog.calls.empty());
    EXPECT_EQ(dialog.buttonUpdates, 0);
}

TEST_F(DialogDispatchTest, CloseCommandPostsCloseAndTellsTheOwnerPage)
{
    CDispatchDlg owner;
    ASSERT_TRUE(owner.Create(kTestTemplate));
    platform::test::MessageRecorder recorder(owner.GetSafeHwnd());
    dialog.m_ownerPage = &owner;
    const UINT id = dialog.GetDialogId();
    EXPECT_EQ(dialog.OnCommandId(30, 1904), 1);
    platform::test::ProcessEvents();
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    const std::vector<MSG> told = recorder.Messages(WM_EDITOR_CLOSED);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].wParam, id);
    EXPECT_EQ(told[0].lParam, 0);
    owner.DestroyWindow();
}

TEST_F(DialogDispatchTest, OnlyWebAddressesAreOpenedFromLinkCommands)
{
    dialog.m_linkUrl = "C:\\Windows\\system32\\cmd.exe";
    EXPECT_EQ(dialog.OnCommandId(30, 1419), 0);
    EXPECT_EQ(dialog.OnCommandId(30, 4321), 0); // no item, no table entry: not handled
}

TEST_F(DialogTestBase, CheckBoxCommandStoresItsStateUnderItsName)
{
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open());

    CMyDialog dialog(kTestTemplate, nullptr);
    CControlItem* item = dialog.AddCheckBox("print_after_save", "保存后打印", 10, 10, 120, 24);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    auto* box = dynamic_cast<CMyCheckBox*>(item->window);
    ASSERT_NE(box, nullptr);
    const char* expected[] = {"true", "false"};
    for (const char* stored : expected) {
        box->SetCheck(!box->GetCheck(), FALSE);
        EXPECT_EQ(dialog.OnCommandId(30, item->id), 1);
        EXPECT_EQ(GetConfigValue("print_after_save").str(), stored);
    }
    dialog.DestroyWindow();
}

// A radio group whose choices the dialog's own command table takes, as the statement editors'
// settlement filter does.
class CRadioDlg : public CMyDialog
{
  public:
    CRadioDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(400, 200);
        auto* radio = new CControlItem;
        radio->name = "settlement_info";
        radio->type = "radio";
        radio->value = "s_all";
        int x = 20;
        for (const auto& [name, caption] :
             {std::pair{"s_all", "全部"}, std::pair{"s_closed", "结清"}, std::pair{"s_not", "未结"}}) {
            if (CControlItem* choice = radio->AddItem(name, caption, name, nullptr, "button", 0)) {
                choice->value_rc.SetRect(x, 20, x + 60, 40);
                choice->name_rc = choice->value_rc;
            }
            x += 70;
        }
        AddItem(radio);
    }
    int OnCommandId(int code, int id) override
    {
        const CControlItem* item = FindItemById(id);
        if (item != nullptr && item->parent != nullptr && item->parent->type == "radio") {
            chosen.push_back(item->name.str());
            return 1;
        }
        return CMyDialog::OnCommandId(code, id);
    }

    std::vector<std::string> chosen;
};

class RadioDispatchTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        itemWindows.Install();
        DialogTestBase::SetUp();
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        dialog.ShowWindow(SW_SHOW);
        platform::test::ProcessEvents();
    }
    void TearDown() override
    {
        if (dialog.GetSafeHwnd())
            dialog.DestroyWindow();
        DialogTestBase::TearDown();
    }
    std::string Shown() const
    {
        std::string shown;
        for (const CControlItem* choice : dialog.FindItem("settlement_info")->GetChildren())
            shown += choice->window->SendMessage(BM_GETCHECK) == BST_CHECKED ? "1" : "0";
        return shown;
    }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    CRadioDlg dialog;
};

// Each click leaves exactly the clicked choice shown chosen, a second click on it too, and the
// dialog's command still hears every click.
TEST_F(RadioDispatchTest, AClickedChoiceIsTheOnlyOneShownChosen)
{
    const struct {
        const char* click;
        const char* shown; // 全部, 结清, 未结
    } clicks[] = {{"s_closed", "010"}, {"s_closed", "010"}, {"s_not", "001"}, {"s_all", "100"}};
    std::vector<std::string> heard;
    for (const auto& c : clicks) {
        const CControlItem* choice = dialog.FindItem("settlement_info")->FindItemSz(c.click);
        ASSERT_NE(choice, nullptr);
        platform::test::Click(choice->window->GetSafeHwnd(), POINT{6, 8});
        platform::test::ProcessEvents();
        heard.push_back(c.click);
        EXPECT_EQ(Shown(), c.shown) << "after " << c.click;
    }
    EXPECT_EQ(dialog.chosen, heard);
}

} // namespace

// The look-up timers tick only from the first key until the look-up is sent: a second key within
// the pause does not push the look-up out.
TEST_F(DialogTestBase, TypedCustomerNameIsLookedUpOnePauseAfterTheFirstKey)
{
    platform::test::UseManualClock(true);
    CMyDialog dialog(kTestTemplate, nullptr);
    auto* bar = new CControlItem;
    bar->name = "query_condition";
    bar->type = "container";
    auto* combo = new CControlItem;
    combo->name = "customer_name";
    combo->type = "combo";
    combo->value = " 顺达物流 ";
    bar->AddChild(combo);
    dialog.AddItem(bar);
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    // The dialog's own timers: other tests' windows may keep timers of their own.
    platform::test::MessageRecorder recorder(dialog.m_hWnd);
    const auto lookupTicks = [&] { return recorder.Messages(WM_TIMER).size(); };

    platform::test::AdvanceClock(1000);
    platform::test::ProcessEvents();
    EXPECT_EQ(environment.queries.load(), 0); // nothing typed, nothing sent
    EXPECT_EQ(lookupTicks(), 0u);             // and no timer ticks

    dialog.ArmCustomerLookup(); // what a key typed into the query bar's customer box does
    platform::test::AdvanceClock(200);
    dialog.ArmCustomerLookup(); // the next key
    platform::test::AdvanceClock(100);
    platform::test::ProcessEvents();
    EXPECT_EQ(environment.queries.load(), 1); // one of the two timers sends it, once
    EXPECT_EQ(dialog.m_lookupPending, 0);
    EXPECT_EQ(environment.lastApi, "/api/queryRZCustomer");
    EXPECT_EQ(environment.lastTag, "customer_name");
    EXPECT_EQ(environment.lastFlags, 3);
    EXPECT_EQ(environment.lastRows, 50);
    EXPECT_NE(environment.lastParams.find("\"rz_query_type\":\"search\""), std::string::npos);
    EXPECT_NE(environment.lastParams.find("\"name\":\"顺达物流\""), std::string::npos)
        << environment.lastParams;
    const size_t ticks = lookupTicks();
    platform::test::AdvanceClock(1000);
    platform::test::ProcessEvents();
    EXPECT_EQ(environment.queries.load(), 1);
    EXPECT_EQ(lookupTicks(), ticks); // both timers stopped
    dialog.DestroyWindow();
    platform::test::UseManualClock(false);
}
