// The design bill of materials against the fake service: the manager listing the goods item's
// lines and opening the editor for a new line or the current one; the editor searching goods on
// its 200 ms tick (once per tick, the last field typed into, nothing for an empty code), naming
// the chosen component, switching the substitute, saving by insert or update, refusing a line
// without its component, and offering no saving without the update right.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/pss/PssPageSample.h"
#include "tests/support/FakeServicePss.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/pss/mes/RZMESEBomInfoDlg.h"
#include "Tavo/pss/mes/RZMESEBomMgDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The fixture joins the dialogs to a fake service that keeps its own lines, so a test can judge a
// save twice: by the request that was recorded and by the lines the service holds afterwards.
class MesBomDialogsTest : public PssPageTest
{
  protected:
    void SetUp() override
    {
        // The base set-up comes first because the grants below go into its rights. They are in
        // place before a test opens a dialog; a test about a lacking right takes it away before
        // opening its own.
        PssPageTest::SetUp();
        for (const char* right : kMesBomRights)
            pss.Grant(right);
        // The program's own controls: the search fields are typed into as drop-downs.
        windows.Install();
    }
    void TearDown() override
    {
        windows.Restore();
        // The manual clock is switched off after every test, including those that left it alone,
        // so a stopped clock cannot carry over into the next test.
        platform::test::UseManualClock(false);
        PssPageTest::TearDown();
    }
    std::unique_ptr<CRZMESEBomMgDlg> OpenManager()
    {
        DialogOpenArgs args;
        args.width = 800;
        args.height = 500;
        args.SetField("number", "TH-3001");
        args.SetField("name", platform::GbkToUtf8String("电热水壶 1.7L").c_str());
        auto manager = Make<CRZMESEBomMgDlg>("CRZMESEBomMgDlg", args, CRZBaseDlg::kEmptyTemplate);
        if (manager) {
            // The list fills from a reply, so the helper pumps messages until both lines are
            // there, for ten seconds at most. A timeout is recorded as a failure, but the manager
            // is still returned.
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return manager->GetMainListControl() &&
                           manager->GetMainListControl()->GetItemCount() == 2;
                },
                10000));
        }
        return manager;
    }
    // An editor made as the manager makes it, shown without its modal loop.
    std::unique_ptr<CRZMESEBomInfoDlg> OpenEditor(bool fresh, const char* id = nullptr)
    {
        // Callers must pass an id when fresh is false: the null default would otherwise be
        // compared with a std::string. The mode and the record are filled before Create, so the
        // dialog comes up with them already in place.
        auto editor = std::make_unique<CRZMESEBomInfoDlg>(&host);
        editor->SetDialogSize(320, 450);
        if (fresh) {
            editor->m_editNew = 1;
            editor->bomRecord.SetValue("part_no", "TH-3001");
            editor->bomRecord.SetValue("part_name", "kettle");
        } else {
            // The whole stored row is copied, field by field, from the service's own lines. An id
            // that matches none leaves the record empty, and the editor opens all the same.
            for (const auto& row : MesDesignLines(fake, "TH-3001")) {
                if (row.at("id") != id)
                    continue;
                for (const auto& [name, value] : row)
                    editor->bomRecord.SetValue(name.c_str(), value.c_str());
            }
        }
        // An ASSERT macro returns without a value and so cannot stand in a function that returns
        // one. EXPECT records the failure, and the caller gets a non-null editor even when Create
        // failed.
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return editor;
    }
    static std::string Value(CRZMESEBomInfoDlg& editor, const char* name)
    {
        return editor.GetItemValue(CRZMESEBomInfoDlg::kTable, name).str();
    }
    // Text typed into the field, as its control reports it.
    static void Type(CRZMESEBomInfoDlg& editor, const char* name, const char* text)
    {
        CControlItem* item = editor.FindItemIn(CRZMESEBomInfoDlg::kTable, name);
        // A missing field ends only this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(text);
        // Typing is reported through OnItemModified, while choosing an entry or turning a switch
        // goes through OnItemChanged. The tests depend on the difference: typing a code clears the
        // component's name, and choosing an entry fills it in.
        editor.OnItemModified(0, item->id);
    }
    ItemWindowsScope windows;
    // The count covers the whole test and does not restart, so a caller notes it beforehand and
    // compares the difference.
    size_t Searches() { return fake.CallsTo("/api/searchWMSGoods").size(); }
    void Tick()
    {
        // Moves the clock by exactly one search interval, then waits for the work it set off. This
        // has meaning only after UseManualClock(true), which the tests call before they open the
        // editor.
        platform::test::AdvanceClock(CRZMESEBomInfoDlg::kLookupMs);
        EXPECT_TRUE(WaitUntilDone());
    }
};

TEST_F(MesBomDialogsTest, TheManagerListsTheGoodsItemsLinesAndOpensTheEditorByMode)
{
    auto manager = OpenManager();
    ASSERT_TRUE(manager);
    // The first recorded query is the one sent on opening, so it must already name the parent
    // goods item.
    const auto calls = fake.CallsTo("/api/queryMESEBom");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find(R"("part_no":"TH-3001")"), std::string::npos) << calls.front().json;
    EXPECT_EQ(manager->GetItemValue("WMS_GOODS", "number"), "TH-3001");
    for (int id : {kCmdNew, kCmdDelete, kCmdDisable, kCmdEnable})
        EXPECT_NE(manager->FindItemById(id), nullptr) << id;
    // 新建: the parent from the goods row, in new-record mode.
    std::string parent;
    int newMode = -1;
    // The action is queued before the command because the command does not return until the dialog
    // closes. The values are copied out inside it, as the editor may be gone afterwards, and
    // cancelling keeps the line from being saved.
    platform::test::PushModalAction([&](HWND box) {
        auto* editor = static_cast<CRZMESEBomInfoDlg*>(CWnd::FromHandle(box));
        parent = editor->GetItemValue(CRZMESEBomInfoDlg::kTable, "part_no").str();
        newMode = editor->m_editNew;
        editor->EndDialog(IDCANCEL);
    });
    manager->OnCommandId(0, kCmdNew);
    EXPECT_EQ(parent, "TH-3001");
    EXPECT_EQ(newMode, 1);
    // Without a current line 修改 opens nothing.
    CMyListCtrl* grid = manager->GetMainListControl();
    grid->SetCurSel(-1);
    bool opened = false;
    // This action is expected to stay unused: it only notes a dialog that should not have opened
    // and closes it so that the test cannot hang. It is cleared below, or it would be waiting for
    // the next dialog.
    platform::test::PushModalAction([&](HWND box) {
        opened = true;
        static_cast<CMyDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    manager->OnCommandId(0, kCmdModify);
    EXPECT_FALSE(opened);
    platform::test::ClearModalScript();
    // With one, the editor shows it in the view state.
    grid->SetCurSel(1);
    std::string component;
    platform::test::PushModalAction([&](HWND box) {
        auto* editor = static_cast<CRZMESEBomInfoDlg*>(CWnd::FromHandle(box));
        component = editor->GetItemValue(CRZMESEBomInfoDlg::kTable, "sub_part_no").str();
        // The variable still holds 1 from the new-line editor, so the 0 expected below can only
        // have been read from this one.
        newMode = editor->m_editNew;
        editor->EndDialog(IDCANCEL);
    });
    manager->OnListActivate(0, 0);
    EXPECT_EQ(component, "HD-DT150");
    EXPECT_EQ(newMode, 0);
}

TEST_F(MesBomDialogsTest, TheGoodsSearchRunsOncePerTickForTheLastFieldTypedInto)
{
    // The clock is stopped before the editor exists, so real time passing during the test cannot
    // fire the search on its own.
    platform::test::UseManualClock(true);
    auto editor = OpenEditor(true);
    ASSERT_TRUE(editor);
    struct Step {
        const char* what;
        std::vector<std::pair<const char*, const char*>> typed;
        size_t searches; // sent at the tick
        const char* tag;
        const char* number;
    } const steps[] = {
        {"three keys within one tick",
         {{"sub_part_no", "H"}, {"sub_part_no", "HD"}, {"sub_part_no", "HD-"}},
         1,
         "sub_part_no",
         "HD-"},
        {"the substitute typed last",
         {{"sub_part_no", "SP"}, {"replace_part_no", "SP-1"}},
         1,
         "replace_part_no",
         "SP-1"},
        {"the code deleted before the tick", {{"sub_part_no", "S"}, {"sub_part_no", ""}}, 0, "", ""},
        {"nothing typed", {}, 0, "", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // One editor serves all the steps, so searches add up from step to step and each step is
        // measured from its own starting count.
        const size_t before = Searches();
        for (const auto& [field, text] : step.typed)
            Type(*editor, field, text);
        Tick();
        (void)platform::test::PumpUntil([&] { return Searches() >= before + step.searches; }, 2000);
        // The wait above ends as soon as the count is reached, and at once when no search is
        // expected. The exact comparison therefore also catches a search too many, such as one per
        // key for H, HD and HD-.
        ASSERT_EQ(Searches(), before + step.searches);
        // The tick clears the waiting search even when it sends nothing, as in the step where the
        // code was deleted.
        EXPECT_EQ(editor->pendingLookup, 0);
        if (step.searches == 0)
            continue;
        const std::string sent = fake.CallsTo("/api/searchWMSGoods").back().json;
        EXPECT_NE(sent.find(std::string(R"("number":")") + step.number + "\""), std::string::npos) << sent;
    }
}

TEST_F(MesBomDialogsTest, AChosenComponentNamesItselfAndTypingClearsTheName)
{
    platform::test::UseManualClock(true);
    auto editor = OpenEditor(true);
    ASSERT_TRUE(editor);
    // The drop-down has no entries to choose from until a search has been answered, so the test
    // types a partial code and lets the tick pass first.
    Type(*editor, "sub_part_no", "HD");
    Tick();
    CControlItem* code = editor->FindItemIn(CRZMESEBomInfoDlg::kTable, "sub_part_no");
    // There is a live combo behind the item because SetUp installed the program's own controls.
    CMyComboBox* box = item_windows::LiveComboOf(code);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return box->GetCount() > 0; }, 5000));
    // The entry that carries the filament's goods row.
    int entry = -1;
    for (int n = 0; n < box->GetCount(); ++n) {
        // An entry's data is the goods row it stands for and may be null, so it is checked before
        // the number is read.
        const auto* goods = static_cast<const CRZTable*>(box->GetItemData(n));
        if (goods != nullptr && goods->GetValue("number") == "HD-DT150")
            entry = n;
    }
    ASSERT_GE(entry, 0);
    (void)box->SetCurSel(entry, FALSE);
    // The test selects the entry and then reports the change itself; it is the report that makes
    // the editor take the name from the chosen goods row.
    editor->OnItemChanged(0, code->id);
    EXPECT_EQ(Value(*editor, "sub_part_name"), platform::GbkToUtf8String("涤纶长丝150D"));
    // Another code typed names no goods until one is chosen again.
    Type(*editor, "sub_part_no", "SP");
    // The name goes at once, without waiting for a tick, so a line cannot show the old goods name
    // beside a new code. The search for SP is only waiting at this point.
    EXPECT_EQ(Value(*editor, "sub_part_name"), "");
    EXPECT_EQ(editor->pendingLookup, 1);
}

TEST_F(MesBomDialogsTest, TheSubstituteSwitchEnablesItsCodeAndKeepsItsText)
{
    auto editor = OpenEditor(true);
    ASSERT_TRUE(editor);
    CControlItem* replace = editor->FindItemIn(CRZMESEBomInfoDlg::kTable, "replace_part_no");
    CControlItem* flag = editor->FindItemIn(CRZMESEBomInfoDlg::kTable, "is_replace");
    ASSERT_TRUE(replace && flag && replace->window);
    // A combo's enabling is its item's state.
    EXPECT_EQ(replace->state & 0x4, 0U);
    for (const auto& [value, enabled] : {std::pair{"1", true}, std::pair{"0", false}}) {
        SCOPED_TRACE(value);
        // The code is written anew before each switch. With "0" the enabled bit 0x4 goes off, yet
        // the field must still read SP-1003: disabling does not empty it.
        replace->SetValue("SP-1003");
        flag->SetValue(value);
        editor->OnItemChanged(0, flag->id);
        EXPECT_EQ((replace->state & 0x4) != 0, enabled);
        EXPECT_EQ(Value(*editor, "replace_part_no"), "SP-1003");
    }
}

TEST_F(MesBomDialogsTest, SavingInsertsANewLineUpdatesAStoredOneAndNeedsTheComponent)
{
    {
        auto editor = OpenEditor(true);
        ASSERT_TRUE(editor);
        // Without a component nothing goes out.
        const std::vector<std::string> warnings = WarningsOf([&] { editor->OnCommandId(0, 1901); });
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_EQ(warnings[0], "【子物料码:】的内容不能为空，请输入正确内容后再保存!");
        EXPECT_TRUE(fake.CallsTo("/api/insertMESEBom").empty());
        editor->SetItemValue(CRZMESEBomInfoDlg::kTable, "sub_part_no", "SP-1003");
        editor->SetItemValue(CRZMESEBomInfoDlg::kTable, "sub_part_name",
                             platform::GbkToUtf8String("棉纱 32S").c_str());
        editor->SetItemValue(CRZMESEBomInfoDlg::kTable, "quantity", "3");
        editor->OnCommandId(0, 1901);
        ASSERT_TRUE(AwaitPost("/api/insertMESEBom", 1));
        const std::string sent = fake.CallsTo("/api/insertMESEBom").back().json;
        // The quantity was set as the text "3" but has to leave as a bare JSON number;
        // "quantity":"3" would not match. The codes stay quoted strings.
        for (const char* field : {R"("part_no":"TH-3001")", R"("sub_part_no":"SP-1003")", R"("quantity":3)"})
            EXPECT_NE(sent.find(field), std::string::npos) << field << "\n" << sent;
        // The goods item starts with two lines, so three show that the service stored the new one
        // and did not merely receive it.
        EXPECT_EQ(MesDesignLines(fake, "TH-3001").size(), 3U);
        editor->DestroyWindow();
    }
    auto stored = OpenEditor(false, "9502");
    ASSERT_TRUE(stored);
    stored->OnCommandId(0, 1938);
    stored->SetItemValue(CRZMESEBomInfoDlg::kTable, "quantity", "4");
    // The value was set from code and not typed, so the test marks the item as modified itself, as
    // an edit by the user would.
    if (CControlItem* quantity = stored->FindItemIn(CRZMESEBomInfoDlg::kTable, "quantity"))
        quantity->SetModified(TRUE);
    stored->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateMESEBom", 1));
    EXPECT_NE(fake.CallsTo("/api/updateMESEBom").back().json.find(R"("id":"9502")"), std::string::npos);
    EXPECT_EQ(MesDesignLines(fake, "TH-3001")[1].at("quantity"), "4");
}

TEST_F(MesBomDialogsTest, WithoutTheUpdateRightTheEditorOffersOnlyConfirmation)
{
    // Everything granted in SetUp is dropped before the editor is made. The save and modify
    // buttons are then expected to be absent altogether, not just disabled.
    pss.rights.children.clear();
    pss.Grant("mes_mbom_mg");
    auto editor = OpenEditor(false, "9501");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->FindItemById(kCmdSave), nullptr);
    EXPECT_EQ(editor->FindItemById(kCmdModify), nullptr);
    EXPECT_NE(editor->FindItemById(kCmdOk), nullptr);
}

TEST_F(MesBomDialogsTest, TheServiceRefusesANewLineWithoutTheRightToCreateOne)
{
    // The right is withheld at the service only, while the program's own rights still include it.
    // The editor therefore sends the line, and the refusal has to come back in the reply.
    fake.WithholdRight("mes_ebom_new");
    auto editor = OpenEditor(true);
    ASSERT_TRUE(editor);
    editor->SetItemValue(CRZMESEBomInfoDlg::kTable, "sub_part_no", "SP-1003");
    editor->SetItemValue(CRZMESEBomInfoDlg::kTable, "sub_part_name", "yarn");
    // The refusal arrives with the reply, after the command has returned, so the wait belongs
    // inside the capture; outside it the warning could come too late to be collected.
    const std::vector<std::string> warnings = WarningsOf([&] {
        editor->OnCommandId(0, 1901);
        (void)AwaitPost("/api/insertMESEBom", 1);
    });
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings[0].find("您没有该操作的权限"), std::string::npos) << warnings[0];
    // Still the two lines it began with: the refused insert left nothing behind.
    EXPECT_EQ(MesDesignLines(fake, "TH-3001").size(), 2U);
}
