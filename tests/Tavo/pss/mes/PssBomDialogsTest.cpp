// The production bill of materials against the fake service: the goods catalogue's 物料清单
// opening the manager for its current goods; the manager listing the production lines with tick
// boxes, offering its own buttons and deleting only invalidated lines, ticked or current; 停用 and
// 启用 on ticked lines asking and sending nothing, as the service offers no stop for a line; the
// editor with its seven fields, searching only the component, naming it only from a chosen entry
// and saving by insert or update.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/pss/PssPageSample.h"
#include "tests/support/FakeServicePssBom.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/pss/goods/RZPSSGoodsMgSubDlg.h"
#include "Tavo/pss/mes/RZMESMBOMInfoDlg.h"
#include "Tavo/pss/mes/RZMESMBOMMgDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/testing/TestSeams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Drives real dialog windows by command ids and direct calls, then judges them by what they show,
// by the calls the fake service recorded and by the lines it still holds. Rights and the item
// windows are put in place before a test creates a dialog. The manager is handed out once its list
// matches the service, while the editor is created from a prepared record. Where a command opens a
// further box, the action that reads and ends it must be queued before the command. An action or
// answer that nothing used up has to be cleared before the next step, or a later box would take
// it.
class PssBomDialogsTest : public PssPageTest
{
  protected:
    void SetUp() override
    {
        PssPageTest::SetUp();
        for (const char* right : kPssBomRights)
            pss.Grant(right);
        windows.Install();
    }
    // The clock is released here and not in the tests that hold it, because a failed ASSERT leaves
    // a test early and the next one would otherwise start with a stopped clock. For tests that
    // left the clock alone the call just repeats the normal setting.
    void TearDown() override
    {
        windows.Restore();
        platform::test::UseManualClock(false);
        PssPageTest::TearDown();
    }
    // Waits until the grid holds as many rows as the service has lines for the number, so that
    // callers can look up rows at once. For goods with no lines the wait ends as soon as the grid
    // exists, which says nothing about a reply. The result is null when the dialog could not be
    // made, and callers check for that.
    std::unique_ptr<CRZMESMBOMMgDlg> OpenManager(const char* number, const char8_t* name)
    {
        DialogOpenArgs args;
        args.width = 800;
        args.height = 500;
        args.SetField("number", number);
        // The name comes in as char8_t so that its bytes are UTF-8 whatever character set the
        // compiler uses for plain literals; the cast passes the same bytes on.
        args.SetField("name", reinterpret_cast<const char*>(name));
        auto manager = Make<CRZMESMBOMMgDlg>("CRZMESMBOMMgDlg", args, CRZBaseDlg::kEmptyTemplate);
        const size_t lines = fake.PssBom().Lines(number).size();
        if (manager) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return manager->GetMainListControl() &&
                           manager->GetMainListControl()->GetItemCount() == static_cast<int>(lines);
                },
                10000));
        }
        return manager;
    }
    // Returns a row id, which SetCheck takes as it is. SetCurSel wants a position, so callers
    // convert with GetRowIndex first. An id that is not listed marks the test as failed, but the
    // test runs on with 0 as the row.
    static int RowOfLine(CMyDialog& manager, const char* id)
    {
        CMyListCtrl* grid = manager.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no line " << id;
        return 0;
    }
    // An editor made as the manager makes it, shown without its modal loop.
    std::unique_ptr<CRZMESMBOMInfoDlg> OpenEditor(const char* id = nullptr)
    {
        auto editor = std::make_unique<CRZMESMBOMInfoDlg>(&host);
        editor->SetDialogSize(320, 400);
        if (id == nullptr) {
            // A new line starts with its parent's number and name only, and the component is left
            // empty. The saving test relies on that for its first, refused save.
            editor->m_editNew = 1;
            editor->bomRecord.SetValue("part_no", "ZT-1001");
            editor->bomRecord.SetValue("part_name", "cup");
        } else {
            // A stored line is copied field by field from the service's own data, so the editor
            // starts with the same id and values the service holds. This happens before Create,
            // like the preset of a new line.
            for (const auto& row : fake.PssBom().Lines("ZT-1001")) {
                if (row.at("id") != id)
                    continue;
                for (const auto& [name, value] : row)
                    editor->bomRecord.SetValue(name.c_str(), value.c_str());
            }
        }
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return editor;
    }
    // Stands for typing: the text is replaced as a whole and the modification is then reported by
    // hand, since setting a value in code is not typing. Choosing an entry is reported through
    // OnItemChanged instead. The ASSERT ends only this helper, not the calling test.
    static void Type(CRZMESMBOMInfoDlg& editor, const char* name, const char* text)
    {
        CControlItem* item = editor.FindItemIn(CRZMESMBOMInfoDlg::kTable, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(text);
        editor.OnItemModified(0, item->id);
    }
    // Moves the clock by exactly one lookup delay, then waits for the search this sets off. It
    // needs the manual clock to be on already.
    void Tick()
    {
        platform::test::AdvanceClock(CRZMESMBOMInfoDlg::kLookupMs);
        EXPECT_TRUE(WaitUntilDone());
    }
    // Installed in SetUp and restored in TearDown. The tests keep their dialogs in local
    // variables, so these are gone before the restore.
    ItemWindowsScope windows;
};

TEST_F(PssBomDialogsTest, TheCataloguesBillOfMaterialsButtonOpensTheProductionBomOfTheCurrentGoods)
{
    for (const char* right : {"pss_goods_mg"})
        pss.Grant(right);
    // The catalogue is another page than the manager, so its own right is added above before the
    // page is made.
    auto page = Make<CRZPSSGoodsMgSubDlg>("CRZPSSGoodsMgSubDlg", {}, CRZMainClientSubDlg::kTemplate);
    ASSERT_TRUE(page);
    page->MoveWindow(0, 0, 1180, 620);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid && grid->GetItemCount() > 0; }, 10000));
    // Without a current row nothing opens.
    grid->SetCurSel(-1);
    bool opened = false;
    // Queued although no box is expected: should one open, it is ended and reported through the
    // flag instead of holding up the test.
    platform::test::PushModalAction([&](HWND box) {
        opened = true;
        static_cast<CMyDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    page->OnCommandId(0, kCmdBom);
    EXPECT_FALSE(opened);
    // The unused action must go, or the box opened further down would take it in place of its own.
    platform::test::ClearModalScript();
    int cup = -1;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        if (grid->GetItemData(grid->GetRowId(pos))->GetValue("number") == "ZT-1001")
            cup = pos;
    }
    ASSERT_GE(cup, 0);
    grid->SetCurSel(cup);
    platform::test::ProcessEvents();
    std::string shown;
    std::string title;
    bool production = false;
    platform::test::PushModalAction([&](HWND box) {
        // The cast tells the production manager from any other dialog. With another one the flag
        // stays false, and the box is still ended below so the command can return.
        auto* manager = dynamic_cast<CRZMESMBOMMgDlg*>(CWnd::FromHandle(box));
        production = manager != nullptr;
        if (manager != nullptr) {
            // Number and title are copied while the box is open, because the checks run after the
            // command has returned and the box has ended.
            shown = manager->goodsRecord.GetValue("number").str();
            title = manager->m_captionText.str();
        }
        static_cast<CMyDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    page->OnCommandId(0, kCmdBom);
    EXPECT_TRUE(production);
    EXPECT_EQ(shown, "ZT-1001");
    EXPECT_EQ(title, "生产物料清单管理");
}

TEST_F(PssBomDialogsTest, TheManagerListsTheProductionLinesWithTicksAndOffersOnlyItsOperations)
{
    auto manager = OpenManager("ZT-1001", u8"不锈钢保温杯 500ml");
    ASSERT_TRUE(manager);
    const auto calls = fake.CallsTo("/api/queryMESMBom");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find(R"("part_no":"ZT-1001")"), std::string::npos) << calls.front().json;
    // Goods can have lines behind the other query too, so the manager must not ask it at all, not
    // even beside the right one.
    EXPECT_TRUE(fake.CallsTo("/api/queryMESEBom").empty());
    EXPECT_EQ(manager->GetItemValue("WMS_GOODS", "number"), "ZT-1001");
    const CControlItem* list = manager->FindItem(CRZMESMBOMMgDlg::kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->table_name, "MES_M_BOM");
    EXPECT_EQ(list->ui_table, "ui_table_mes_m_bom");
    EXPECT_NE(list->fmt & 0x20, 0U);
    for (int id : {kCmdNew, kCmdDelete, kCmdDisable, kCmdEnable})
        EXPECT_NE(manager->FindItemById(id), nullptr) << id;
    // 替代品 and 非替代品 have nothing behind them.
    for (int id : {1672, 1673})
        EXPECT_EQ(manager->FindItemById(id), nullptr) << id;
    // 新建 opens the production editor for the goods item, at its own size.
    bool production = false;
    std::string parent;
    CRect frame;
    platform::test::PushModalAction([&](HWND box) {
        auto* editor = dynamic_cast<CRZMESMBOMInfoDlg*>(CWnd::FromHandle(box));
        production = editor != nullptr;
        if (editor != nullptr) {
            parent = editor->GetItemValue(CRZMESMBOMInfoDlg::kTable, "part_no").str();
            editor->GetWindowRect(&frame);
        }
        static_cast<CMyDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    manager->OnCommandId(0, kCmdNew);
    EXPECT_TRUE(production);
    EXPECT_EQ(parent, "ZT-1001");
    // The same 320 by 400 that OpenEditor sets, which keeps the editors made by the fixture like
    // those the manager opens.
    EXPECT_EQ(frame.Width(), 320);
    EXPECT_EQ(frame.Height(), 400);
}

TEST_F(PssBomDialogsTest, OnlyInvalidatedLinesAreDeletedWhetherTickedOrCurrent)
{
    // Ticked lines go before the current one. In the third case 9901 and 9903 are ticked and 9902
    // is current: the live 9901 is passed over, 9903 is deleted and 9902 stays. A null current
    // means no selection. The cases share one service, so 9903 is gone from ZT-1001 afterwards,
    // and the last case uses other goods.
    struct Case {
        const char* what;
        const char* number;
        const char8_t* name;
        std::vector<const char*> ticked;
        const char* current;
        std::vector<std::string> deleted;
    } const cases[] = {
        {"a live line ticked", "ZT-1001", u8"不锈钢保温杯 500ml", {"9901"}, nullptr, {}},
        {"a live line current", "ZT-1001", u8"不锈钢保温杯 500ml", {}, "9902", {}},
        {"a live and a withdrawn line ticked",
         "ZT-1001",
         u8"不锈钢保温杯 500ml",
         {"9901", "9903"},
         "9902",
         {"9903"}},
        {"a withdrawn line current", "ZT-1002", u8"陶瓷马克杯 350ml", {}, "9912", {"9912"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto manager = OpenManager(c.number, c.name);
        ASSERT_TRUE(manager);
        CMyListCtrl* grid = manager->GetMainListControl();
        // A fresh list may come with its own ticks or selection, so both are set explicitly for
        // each case.
        grid->UncheckAll();
        for (const char* id : c.ticked)
            grid->SetCheck(RowOfLine(*manager, id), 0, 1);
        grid->SetCurSel(c.current ? grid->GetRowIndex(RowOfLine(*manager, c.current)) : -1);
        platform::test::ProcessEvents();
        // Counts are taken per case because the service keeps the calls of earlier ones. The third
        // case waits for post 0 + 1, the fourth for post 1 + 1.
        const size_t before = fake.CallsTo("/api/deleteMESMBom").size();
        const size_t asked = questions.size();
        const size_t kept = fake.PssBom().Lines(c.number).size();
        // Yes is queued even where no question is due, so that a wrongly asked question would go
        // through and show up in the counts below.
        AnswerQuestion(true);
        manager->OnCommandId(0, kCmdDelete);
        if (c.deleted.empty()) {
            // Gives a wrongly sent request time to arrive before the counts are compared.
            EXPECT_TRUE(WaitUntilDone());
            platform::test::ClearModalScript();
            EXPECT_EQ(questions.size(), asked);
            EXPECT_EQ(fake.CallsTo("/api/deleteMESMBom").size(), before);
            EXPECT_EQ(fake.PssBom().Lines(c.number).size(), kept);
            continue;
        }
        ASSERT_TRUE(AwaitPost("/api/deleteMESMBom", before + 1));
        EXPECT_EQ(questions.size(), asked + 1);
        const SentItems sent = ItemsSentTo("/api/deleteMESMBom");
        ASSERT_EQ(sent.size(), c.deleted.size());
        // Compared by position, so the sent items must come in the order the case lists them.
        for (size_t n = 0; n < sent.size(); ++n)
            EXPECT_NE(std::find(sent[n].begin(), sent[n].end(), "id=" + c.deleted[n]), sent[n].end());
        EXPECT_EQ(fake.PssBom().Lines(c.number).size(), kept - c.deleted.size());
        // The grid has to follow the service after the delete: for ZT-1001 it goes from 4 rows to
        // 3.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return grid->GetItemCount() == static_cast<int>(kept - c.deleted.size()); }, 5000));
    }
}

TEST_F(PssBomDialogsTest, StopAndRestartOnTickedLinesAskAndSendNothing)
{
    auto manager = OpenManager("ZT-1001", u8"不锈钢保温杯 500ml");
    ASSERT_TRUE(manager);
    CMyListCtrl* grid = manager->GetMainListControl();
    // One live and one withdrawn line are ticked, with a live one current, so neither command can
    // find a line in a state that suits it.
    for (const char* id : {"9901", "9903"})
        grid->SetCheck(RowOfLine(*manager, id), 0, 1);
    grid->SetCurSel(grid->GetRowIndex(RowOfLine(*manager, "9902")));
    platform::test::ProcessEvents();
    const auto lines = fake.PssBom().Lines("ZT-1001");
    for (int command : {kCmdDisable, kCmdEnable}) {
        SCOPED_TRACE(command);
        // All calls are counted, whatever their address, so even a needless reload of the list
        // would fail the test.
        const size_t calls = fake.Calls().size();
        const size_t asked = questions.size();
        AnswerQuestion(true);
        manager->OnCommandId(0, command);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_EQ(questions.size(), asked);
        EXPECT_EQ(fake.Calls().size(), calls);
        EXPECT_EQ(fake.PssBom().Lines("ZT-1001"), lines);
    }
}

TEST_F(PssBomDialogsTest, TheEditorHasSevenFieldsAndSearchesOnlyTheComponent)
{
    // Switched on before the editor exists, so that no search can fire from real time passing
    // between the keys.
    platform::test::UseManualClock(true);
    auto editor = OpenEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->m_captionText, "生产物料清单信息");
    const CControlItem* form = editor->FindItem(CRZMESMBOMInfoDlg::kTable);
    ASSERT_NE(form, nullptr);
    std::vector<std::string> fields;
    for (const CControlItem* child : form->GetChildren()) {
        // The id is among the form's children as well but is not one of the seven fields. The
        // order of the others is checked too.
        if (child->name != "id")
            fields.push_back(child->name.str());
    }
    EXPECT_EQ(fields, (std::vector<std::string>{"part_no", "part_name", "sub_part_no", "sub_part_name",
                                                "quantity", "process_type", "is_replace"}));
    // The parent's captions, which the production layout does not name.
    EXPECT_EQ(editor->FindItemIn(CRZMESMBOMInfoDlg::kTable, "part_no")->displayname, "主物料码:");
    EXPECT_EQ(editor->FindItemIn(CRZMESMBOMInfoDlg::kTable, "part_name")->displayname, "主物料名称:");
    EXPECT_EQ(editor->FindItemIn(CRZMESMBOMInfoDlg::kTable, "sub_part_no")->displayname, "物料编码:");
    // is_replace is a plain choice: choosing it marks no search and enables nothing.
    CControlItem* flag = editor->FindItemIn(CRZMESMBOMInfoDlg::kTable, "is_replace");
    flag->SetValue("1");
    editor->OnItemChanged(0, flag->id);
    EXPECT_EQ(editor->pendingLookup, 0);
    // Three keys within one tick send one search with all three.
    for (const char* typed : {"Z", "ZT", "ZT-"})
        Type(*editor, "sub_part_no", typed);
    // The value marks that a search is waiting and does not count keys: after three of them it is
    // still 1, and it returns to 0 once the search has gone out.
    EXPECT_EQ(editor->pendingLookup, 1);
    Tick();
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/searchWMSGoods").size() == 1; }, 2000));
    EXPECT_NE(fake.CallsTo("/api/searchWMSGoods").back().json.find(R"("number":"ZT-")"), std::string::npos);
    EXPECT_EQ(editor->pendingLookup, 0);
}

TEST_F(PssBomDialogsTest, AChosenComponentNamesItselfAndTypingClearsTheName)
{
    platform::test::UseManualClock(true);
    auto editor = OpenEditor();
    ASSERT_TRUE(editor);
    Type(*editor, "sub_part_no", "HD");
    Tick();
    CControlItem* code = editor->FindItemIn(CRZMESMBOMInfoDlg::kTable, "sub_part_no");
    CMyComboBox* box = item_windows::LiveComboOf(code);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return box->GetCount() > 0; }, 5000));
    int entry = -1;
    for (int n = 0; n < box->GetCount(); ++n) {
        // Each entry carries its goods row as item data, and the entry is found by that row's
        // number rather than by its text, which may hold more than the code.
        const auto* goods = static_cast<const CRZTable*>(box->GetItemData(n));
        if (goods != nullptr && goods->GetValue("number") == "HD-DT150")
            entry = n;
    }
    ASSERT_GE(entry, 0);
    (void)box->SetCurSel(entry, FALSE);
    // The selection was set in code, so the change is reported by hand; this is the step that
    // fills in the name.
    editor->OnItemChanged(0, code->id);
    EXPECT_EQ(editor->GetItemValue(CRZMESMBOMInfoDlg::kTable, "sub_part_name").str(),
              platform::GbkToUtf8String("涤纶长丝150D"));
    // Another code typed names no goods until one is chosen again.
    Type(*editor, "sub_part_no", "SP");
    // The name is cleared with the key itself. No tick has passed, so the search for the new code
    // is still waiting.
    EXPECT_EQ(editor->GetItemValue(CRZMESMBOMInfoDlg::kTable, "sub_part_name").str(), "");
    EXPECT_EQ(editor->pendingLookup, 1);
}

TEST_F(PssBomDialogsTest, SavingInsertsANewLineAndUpdatesAStoredOne)
{
    {
        auto editor = OpenEditor();
        ASSERT_TRUE(editor);
        // The component is still empty, so the save is refused with one warning. The editor stays
        // open, and the same one saves further down.
        const std::vector<std::string> warnings = WarningsOf([&] { editor->OnCommandId(0, 1901); });
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_EQ(warnings[0], "【物料编码:】的内容不能为空，请输入正确内容后再保存!");
        EXPECT_TRUE(fake.CallsTo("/api/insertMESMBom").empty());
        // Set directly and not through Type, whose report of typing would clear the component's
        // name and start a search.
        editor->SetItemValue(CRZMESMBOMInfoDlg::kTable, "sub_part_no", "SP-1003");
        editor->SetItemValue(CRZMESMBOMInfoDlg::kTable, "sub_part_name",
                             platform::GbkToUtf8String("棉纱 32S").c_str());
        editor->SetItemValue(CRZMESMBOMInfoDlg::kTable, "quantity", "3");
        editor->OnCommandId(0, 1901);
        ASSERT_TRUE(AwaitPost("/api/insertMESMBom", 1));
        const FakeCall sent = fake.CallsTo("/api/insertMESMBom").back();
        // The part number comes from the preset record, and the quantity goes out as a bare
        // number, 3 and not "3".
        for (const char* field : {R"("part_no":"ZT-1001")", R"("sub_part_no":"SP-1003")", R"("quantity":3)"})
            EXPECT_NE(sent.json.find(field), std::string::npos) << field << "\n" << sent.json;
        EXPECT_EQ(sent.json.find("replace_part_no"), std::string::npos) << sent.json;
        EXPECT_TRUE(fake.CallsTo("/api/insertMESEBom").empty());
        // The goods started with 4 lines, and the insert makes 5.
        EXPECT_EQ(fake.PssBom().Lines("ZT-1001").size(), 5U);
        editor->DestroyWindow();
    }
    auto stored = OpenEditor("9902");
    ASSERT_TRUE(stored);
    stored->OnCommandId(0, 1938);
    stored->SetItemValue(CRZMESMBOMInfoDlg::kTable, "quantity", "240");
    // The value was set in code, so the field is marked as modified by hand before the save.
    if (CControlItem* quantity = stored->FindItemIn(CRZMESMBOMInfoDlg::kTable, "quantity"))
        quantity->SetModified(TRUE);
    stored->OnCommandId(0, 1901);
    ASSERT_TRUE(AwaitPost("/api/updateMESMBom", 1));
    EXPECT_NE(fake.CallsTo("/api/updateMESMBom").back().json.find(R"("id":"9902")"), std::string::npos);
    EXPECT_EQ(fake.PssBom().Lines("ZT-1001")[1].at("quantity"), "240");
}
