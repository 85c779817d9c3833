// The production plans against the fake service: the editor of a stored plan shown from the
// list row and then from its own reply with its material lines, its buttons by state and flags,
// 完成 after the question, no save path for a stored plan, and the new-plan mode asking for the
// goods item's design bill of materials; the list's own filters; 新建 on the list, from the
// goods picker's item and quantity to the editor in new-plan mode; the built-in printed note.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/pss/PssPageSample.h"
#include "tests/support/FakeServicePss.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/pss/mes/ProductionPlanNoteLayout.h"
#include "Tavo/pss/mes/RZMESProductionPlanDlg.h"
#include "Tavo/pss/mes/RZMESProductionPlanMgSubDlg.h"
#include "Tavo/pss/mes/RZMESSelectPlanGoodsDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The fixture opens a plan's editor directly, without the list, while the list tests further down
// create the page themselves.
class MesPlanDialogsTest : public PssPageTest
{
  protected:
    void SetUp() override
    {
        PssPageTest::SetUp();
        for (const char* right : kMesPlanRights)
            pss.Grant(right);
    }
    // The editor as the list opens it on the plan's row.
    std::unique_ptr<CRZMESProductionPlanDlg> OpenPlan(const char* id)
    {
        auto editor = std::make_unique<CRZMESProductionPlanDlg>(&host);
        editor->SetDialogSize(1000, 600);
        // The stored plan's fields go into the record before Create, standing in for the row the
        // list would hand over.
        for (const auto& [name, value] : MesPlan(fake, id))
            editor->m_record.SetValue(name.c_str(), value.c_str());
        // The wait that follows has its result dropped on purpose. A plan whose lines do not
        // arrive costs five seconds but is no failure here, and a test that needs the lines checks
        // for them itself.
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The plan's own reply, with its material lines, replaces the row's values.
        (void)platform::test::PumpUntil([&] { return Rows(*editor) > 0; }, 5000);
        return editor;
    }
    static int Rows(CRZMESProductionPlanDlg& editor)
    {
        // A missing grid gives -1 and an empty one 0, so a failed row count tells a form without
        // its table from a plan without lines.
        const CMyListCtrl* grid = GridOfList(
            editor.FindItemIn(CRZMESProductionPlanDlg::kTable, CRZMESProductionPlanDlg::kMaterials));
        return grid != nullptr ? grid->GetItemCount() : -1;
    }
};

TEST_F(MesPlanDialogsTest, AStoredPlanIsAskedForByItsIdAndShowsItsMaterialLines)
{
    auto editor = OpenPlan("9701");
    ASSERT_TRUE(editor);
    const auto calls = fake.CallsTo("/api/queryMESProductionPlan");
    ASSERT_FALSE(calls.empty());
    // The request names department 7, which is not the session's own department: that one is 12,
    // as the new plan made from the list shows further down.
    for (const char* sent : {R"("id":"9701")", R"("rz_query_type":"all")", R"("department_id":"7")"})
        EXPECT_NE(calls.back().json.find(sent), std::string::npos) << sent << " " << calls.back().json;
    // OpenPlan returns as soon as one line is there, so the full count of two gets a wait of its
    // own.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return Rows(*editor) == 2; }, 5000)) << Rows(*editor);
    EXPECT_EQ(editor->GetItemValue(CRZMESProductionPlanDlg::kTable, "pp_number"), "SC20261229701");
}

TEST_F(MesPlanDialogsTest, TheButtonsFollowTheStateAndTheFlags)
{
    struct Case {
        const char* id;
        const char* invalid;
        bool done, invalidate, modify;
    } const cases[] = {
        {"9701", "0", true, true, true},
        {"9702", "0", false, true, true},
        {"9703", "0", false, true, true},
        // Invalidated but waiting: 完成 follows the state alone.
        {"9701", "1", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + c.invalid);
        auto editor = OpenPlan(c.id);
        ASSERT_TRUE(editor);
        // The flag is changed only after OpenPlan, because the plan's own reply would overwrite a
        // value set earlier. UpdateButtons then works the buttons out from the record, with
        // nothing changed at the service.
        editor->m_record.SetValue("is_invalid", c.invalid);
        editor->UpdateButtons();
        EXPECT_EQ(IsEnabled(*editor, kCmdDone), c.done);
        EXPECT_EQ(IsEnabled(*editor, kCmdInvalidateForm), c.invalidate);
        EXPECT_EQ(IsEnabled(*editor, kCmdModify), c.modify);
        // Saving is off and printing is on in all four cases, whatever the state or the invalid
        // flag.
        EXPECT_FALSE(IsEnabled(*editor, kCmdSave));
        EXPECT_TRUE(IsEnabled(*editor, kCmdPrint));
        editor->DestroyWindow();
    }
}

TEST_F(MesPlanDialogsTest, CompletingAsksFirstAndAStoredPlanIsNeverSaved)
{
    auto editor = OpenPlan("9701");
    ASSERT_TRUE(editor);
    // Questions asked earlier are dropped so that the comparison below sees just the one this
    // command asks.
    questions.clear();
    AnswerQuestion(false);
    editor->OnCommandId(0, kCmdDone);
    EXPECT_EQ(questions, (std::vector<std::string>{"您是否确认要进行【完成】操作？"}));
    // Answering no must stop the command before anything is posted; the second run, answered yes,
    // sends the plan's id and nothing more.
    EXPECT_TRUE(fake.CallsTo("/api/doneMESProductionPlan").empty());
    AnswerQuestion(true);
    editor->OnCommandId(0, kCmdDone);
    ASSERT_TRUE(AwaitPost("/api/doneMESProductionPlan", 1));
    EXPECT_EQ(ItemsSentTo("/api/doneMESProductionPlan"), (SentItems{{"id=9701"}}));
    EXPECT_EQ(MesPlan(fake, "9701")["process_state"], "done");
    // Modified, the stored plan still has no path to go to: nothing is posted.
    editor->OnCommandId(0, kCmdModify);
    editor->OnCommandId(0, kCmdSave);
    // Pending work has to finish before the absence of requests is checked, or one still on its
    // way would be missed.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_FALSE(IsEnabled(*editor, kCmdSave));
    // The empty path is in the list because a save with no path to go to might still be posted,
    // and it would be recorded under that name.
    for (const char* path : {"/api/insertMESProductionPlan", "", "/api/updateMESProductionPlan"})
        EXPECT_TRUE(fake.CallsTo(path).empty()) << path;
}

TEST_F(MesPlanDialogsTest, ANewPlanAsksForTheGoodsItemsDesignBillOfMaterials)
{
    auto editor = std::make_unique<CRZMESProductionPlanDlg>(&host);
    editor->SetDialogSize(1000, 600);
    // New-plan mode and the goods are set before Create, since the editor asks for the bill of
    // materials while opening, using the number from the record as part_no.
    editor->m_editNew = 1;
    editor->m_record.SetValue("number", "TH-3001");
    editor->m_record.SetValue("quantity", "100");
    editor->m_record.SetValue("department_id", "7");
    ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
    EXPECT_EQ(editor->m_captionText, "新建生产计划");
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryMESEBom").empty(); }, 5000));
    const std::string sent = fake.CallsTo("/api/queryMESEBom").back().json;
    EXPECT_NE(sent.find(R"("part_no":"TH-3001")"), std::string::npos) << sent;
    // A new plan has no stored counterpart, so no plan is asked for. The buttons are the reverse
    // of a stored plan's: saving is on and printing is off.
    EXPECT_TRUE(fake.CallsTo("/api/queryMESProductionPlan").empty());
    EXPECT_TRUE(IsEnabled(*editor, kCmdSave));
    EXPECT_FALSE(IsEnabled(*editor, kCmdPrint));
}

TEST_F(MesPlanDialogsTest, TheListFiltersByThePlansOwnFields)
{
    auto host_page = std::make_unique<CRZMESProductionPlanMgSubDlg>(&host);
    ASSERT_TRUE(host_page->Create(CRZMainClientSubDlg::kTemplate, &host));
    host_page->MoveWindow(0, 0, 1180, 620);
    // The three plans the service holds must all be listed first, or the later count of two would
    // not prove any narrowing.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return host_page->GetMainListControl() && host_page->GetMainListControl()->GetItemCount() == 3;
        },
        10000));
    // The plans' number and goods code typed into the bar narrow the list to two plans.
    const CString bar = host_page->m_queryContainerName;
    // The number typed is only the beginning of a plan's number: SC202612297 is how SC20261229701
    // starts. The filter must therefore match part of a number, and together with the goods code
    // it leaves two of the three plans.
    for (const auto& [name, value] :
         {std::pair{"pp_number", "SC202612297"}, std::pair{"number", "TH-3001"}}) {
        // The fields are looked up inside the query bar's own container, so a field of the same
        // name elsewhere on the page is not picked up by mistake.
        CControlItem* item = host_page->FindItemIn(bar, name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(value);
    }
    // The count is taken before the query command so that the request examined below is known to
    // be a new one, not the query sent on opening.
    const size_t before = fake.CallsTo("/api/queryMESProductionPlan").size();
    host_page->OnCommandId(0, 1978);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return host_page->GetMainListControl()->GetItemCount() == 2; }, 10000));
    const auto calls = fake.CallsTo("/api/queryMESProductionPlan");
    ASSERT_GT(calls.size(), before);
    const std::string sent = calls.back().json;
    for (const char* field : {R"("pp_number":"SC202612297")", R"("number":"TH-3001")", "\"rz_start_date\""})
        EXPECT_NE(sent.find(field), std::string::npos) << field << " " << sent;
    // No staff filters.
    for (const char* field : {"job_number", "employee_state"})
        EXPECT_EQ(sent.find(field), std::string::npos) << field;
    // No staff buttons: 新建 is the plans' own, under the right to make plans.
    for (const int id : {1931, 1932, 1903})
        EXPECT_EQ(host_page->FindItemById(id), nullptr) << id;
    const CControlItem* newPlan = host_page->FindItemById(kCmdNew);
    ASSERT_NE(newPlan, nullptr);
    EXPECT_EQ(newPlan->value, "mes_production_plan_new");
}

TEST_F(MesPlanDialogsTest, ThePlanListFollowsThePlansEvents)
{
    auto page = std::make_unique<CRZMESProductionPlanMgSubDlg>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    CMyListCtrl* grid = nullptr;
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return (grid = page->GetMainListControl()) != nullptr && grid->GetItemCount() == 3; }, 10000));
    // Builds an event in the nested form the page reads, items holding an item holding an id, and
    // delivers it directly. The parameters live on this lambda's stack and are gone when the call
    // returns.
    const auto event = [&](int code, const char* id) {
        CAPPParamItem params;
        params.AddChild("table_name", "MES_PRODUCTION_PLAN");
        params.AddChild("items", "")->AddChild("item", "")->AddChild("id", id);
        page->DeliverDataEvent("mes_production_plan", code, &params);
    };
    // A changed plan is read again by its id.
    const size_t asked = fake.CallsTo("/api/queryMESProductionPlan").size();
    event(5, "9701");
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/queryMESProductionPlan").size() > asked; }, 5000));
    EXPECT_NE(fake.CallsTo("/api/queryMESProductionPlan").back().json.find(R"("id":"9701")"),
              std::string::npos);
    // A deleted plan leaves the list without a request.
    EXPECT_TRUE(WaitUntilDone());
    const size_t before = fake.CallsTo("/api/queryMESProductionPlan").size();
    event(4, "9703");
    // The row is checked straight after the event, without pumping messages, so the deletion has
    // to take effect within the call itself: three plans become two.
    EXPECT_EQ(grid->GetItemCount(), 2);
    EXPECT_EQ(fake.CallsTo("/api/queryMESProductionPlan").size(), before);
}

// Answers as the goods picker does, without a window: its record and its result.
class CAnsweringPlanPicker : public CMyDialog
{
  public:
    // The field list holds bare pointers, not copies of the text, so the strings passed in must
    // outlive the picker.
    CAnsweringPlanPicker(INT_PTR answer, std::vector<std::pair<const char*, const char*>> fields)
        : CMyDialog(CRZMainClientSubDlg::kEditorTemplate, nullptr), m_answer(answer),
          m_fields(std::move(fields))
    {
    }
    INT_PTR DoModal() override
    {
        // The fields are written whatever the answer is, a cancel included. The cancelled case can
        // pass only if the list goes by the result and not by a filled record.
        for (const auto& [name, value] : m_fields)
            m_record.SetValue(name, value);
        return m_answer;
    }

  private:
    INT_PTR m_answer;
    std::vector<std::pair<const char*, const char*>> m_fields;
};

TEST(MesPlanGoodsPicker, AQuantityToProduceIsANumberAboveZeroWithAtMostSixDecimals)
{
    // An empty result means the text is refused. Accepted text is normalised: " 2.5 " loses its
    // blanks and 004.500 becomes 4.5. Six decimals are the limit, so 0.000001 passes and 1.0000001
    // does not. Signs, exponents and trailing letters are refused whole, not read up to the first
    // bad character.
    const struct {
        const char* typed;
        const char* taken;
    } cases[] = {
        {"4", "4"},         {" 2.5 ", "2.5"},
        {"004.500", "4.5"}, {"0.000001", "0.000001"},
        {"0", ""},          {"0.0", ""},
        {"", ""},           {"-3", ""},
        {"abc", ""},        {"12abc", ""},
        {"1e3", ""},        {"1.2.3", ""},
        {"1.0000001", ""},  {"99999999999999", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRZMESSelectPlanGoodsDlg::PlanQuantityText(c.typed), c.taken) << "[" << c.typed << "]";
}

TEST_F(MesPlanDialogsTest, ThePickerTakesTheCurrentGoodsAndTheQuantityOrSaysWhatIsMissing)
{
    DialogOpenArgs args;
    args.owner = &host;
    auto picker =
        Make<CRZMESSelectPlanGoodsDlg>("CRZMESSelectPlanGoodsDlg", args, CRZBaseDlg::kEmptyTemplate);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->m_captionText, "选择生产商品");
    CMyListCtrl* grid = GridOfList(picker->FindItem(CRZMESSelectPlanGoodsDlg::kList));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() > 0; }, 10000));
    const auto asked = fake.CallsTo("/api/queryWMSGoods");
    ASSERT_FALSE(asked.empty());
    EXPECT_NE(asked.back().json.find(R"("rz_query_type":"select")"), std::string::npos) << asked.back().json;
    // Zero stands for "not found", which the check after the loop relies on. A row's id is not its
    // position: GetItemData takes the id, while selecting needs the position, so GetRowIndex
    // converts it back later.
    int goodsRow = 0;
    for (int pos = 0; pos < grid->GetItemCount() && goodsRow == 0; ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        if (record != nullptr && record->GetValue("number") == "TH-3001")
            goodsRow = grid->GetRowId(pos);
    }
    ASSERT_NE(goodsRow, 0) << "no TH-3001 among the goods";
    CControlItem* quantity = picker->FindItem(CRZMESSelectPlanGoodsDlg::kQuantity);
    ASSERT_NE(quantity, nullptr);

    // The first case has a good quantity but no row, and the next three have a row but a bad
    // quantity, so each warning is tied to one cause. "4箱" shows that a leading digit is not
    // enough.
    struct Case {
        const char* what;
        bool chosen;
        const char* typed;
        const char* warning; // null: taken
    } const cases[] = {
        {"no goods row", false, "4", CRZMESSelectPlanGoodsDlg::kNoGoods},
        {"no quantity", true, "", CRZMESSelectPlanGoodsDlg::kBadQuantity},
        {"zero", true, "0", CRZMESSelectPlanGoodsDlg::kBadQuantity},
        {"not a number", true, "4箱", CRZMESSelectPlanGoodsDlg::kBadQuantity},
        {"goods and quantity", true, "4", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One picker serves all the cases, so its record is emptied each time; the check that a
        // refusal leaves no number behind depends on that.
        picker->m_record.ClearValues();
        grid->SetCurSel(c.chosen ? grid->GetRowIndex(goodsRow) : -1);
        quantity->SetValue(c.typed);
        // Starts as true so that the false expected for a refusal can come only from TakeChoice.
        bool taken = true;
        const std::vector<std::string> warnings = WarningsOf([&] { taken = picker->TakeChoice(); });
        if (c.warning != nullptr) {
            EXPECT_FALSE(taken);
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
            EXPECT_TRUE(picker->m_record.GetValue("number").IsEmpty());
            continue;
        }
        EXPECT_TRUE(taken);
        EXPECT_TRUE(warnings.empty());
        EXPECT_EQ(picker->m_record.GetValue("number"), "TH-3001");
        // As the service wrote it: the record keeps the reply's text.
        EXPECT_EQ(picker->m_record.GetValue("name"), platform::GbkToUtf8String("电热水壶 1.7L"));
        EXPECT_EQ(picker->m_record.GetValue("quantity"), "4");
    }
}

TEST_F(MesPlanDialogsTest, NewOnTheListOpensTheEditorInNewPlanModeForTheChosenGoods)
{
    struct Case {
        const char* what;
        bool right;
        INT_PTR answer;
        bool opened;
    } const cases[] = {
        {"goods and quantity chosen", true, IDOK, true},
        {"the picker cancelled", true, IDCANCEL, false},
        {"without the right to make plans", false, IDOK, false},
    };
    const std::string goodsName = platform::GbkToUtf8String("电热水壶 1.7L");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rights are built up from nothing for each case, because the last one leaves out the
        // right to make plans.
        pss.rights.children.clear();
        for (const char* right : kMesPlanRights) {
            if (c.right || std::string(right) != "mes_production_plan_new")
                pss.Grant(right);
        }
        int pickers = 0;
        RegisterDialogCreator(
            "CRZMESSelectPlanGoodsDlg", [&](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                ++pickers;
                return std::make_unique<CAnsweringPlanPicker>(
                    c.answer, std::vector<std::pair<const char*, const char*>>{
                                  {"number", "TH-3001"}, {"name", goodsName.c_str()}, {"quantity", "4"}});
            });
        auto page = std::make_unique<CRZMESProductionPlanMgSubDlg>(&host);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 3; },
            10000));
        EXPECT_EQ(page->FindItemById(kCmdNew) != nullptr, c.right);
        // The editor's values are copied here while it is open, as it may be gone once the command
        // returns. The defaults also show the cases in which no editor came up.
        struct Seen {
            bool shown = false;
            int editNew = 0;
            CString caption, number, name, quantity, department, warehouse;
        } seen;
        platform::test::PushModalAction([&seen](HWND window) {
            auto* editor = dynamic_cast<CRZMESProductionPlanDlg*>(CWnd::FromHandle(window));
            if (editor == nullptr)
                return;
            seen.shown = true;
            seen.editNew = editor->m_editNew;
            seen.caption = editor->m_captionText;
            for (auto [field, value] :
                 {std::pair{"number", &seen.number}, std::pair{"name", &seen.name},
                  std::pair{"quantity", &seen.quantity}, std::pair{"department_id", &seen.department},
                  std::pair{"warehouse_id", &seen.warehouse}})
                *value = editor->m_record.GetValue(field);
            editor->EndDialog(IDCANCEL);
        });
        // The command goes straight to the page, even when the button is not there. With no
        // pickers counted in the last case, the command itself must check the right before it
        // opens anything.
        page->OnCommandId(0, 1900);
        // When no editor opens, the queued action is still waiting and refers to this pass's local
        // variable, so it has to be dropped before that variable goes.
        platform::test::ClearModalScript();
        EXPECT_EQ(pickers, c.right ? 1 : 0);
        EXPECT_EQ(seen.shown, c.opened);
        if (c.opened) {
            EXPECT_EQ(seen.editNew, 1);
            EXPECT_EQ(seen.caption, "新建生产计划");
            EXPECT_EQ(seen.number, "TH-3001");
            EXPECT_EQ(seen.name, goodsName);
            EXPECT_EQ(seen.quantity, "4");
            // The session's department, where the plan is made.
            EXPECT_EQ(seen.department, "12");
            // The picker hands over only the number, the name and the quantity, so the department
            // and the warehouse must have been added on the way to the editor.
            EXPECT_EQ(seen.warehouse, "301");
        }
        RegisterDialogCreator("CRZMESSelectPlanGoodsDlg", {});
        page->DestroyWindow();
    }
    RegisterPssCreators();
}

TEST(MesPlanNoteLayout, TheBuiltInNoteNamesTheFormsFieldsAndFillsThePageWidthWithTheMaterialTable)
{
    // The figures agree with margins of 100 on both sides. Portrait: 2100 - 200 = 1900, a third of
    // it is 633 and a twentieth 95. Landscape: 2970 - 200 = 2770, giving 923 and 138, both rounded
    // down. The table ends 22 above the bar, as 750 + 1828 = 2578 against 2600, and the bar starts
    // 370 above the page's end either way.
    struct Case {
        bool landscape;
        int pageWidth, pageHeight, fieldColumn, firstRowTop, tableTop, tableHeight, barTop, tableUnit;
    } const cases[] = {
        {false, 2100, 2970, 633, 345, 750, 1828, 2600, 95},
        {true, 2970, 2100, 923, 345, 750, 958, 1730, 138},
    };
    // The editor builds it without a window, as a print and the designer ask for it.
    CRZMESProductionPlanDlg editor(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landscape);
        const PlanNoteMeasures m = PlanNoteMeasuresFor(c.landscape);
        EXPECT_EQ(m.pageWidth, c.pageWidth);
        EXPECT_EQ(m.pageHeight, c.pageHeight);
        EXPECT_EQ(m.fieldColumn, c.fieldColumn);
        EXPECT_EQ(m.firstRowTop, c.firstRowTop);
        EXPECT_EQ(m.tableTop, c.tableTop);
        EXPECT_EQ(m.tableHeight, c.tableHeight);
        EXPECT_EQ(m.barTop, c.barTop);
        EXPECT_EQ(m.tableUnit, c.tableUnit);
        // BuildPrintLayout hands over a bare pointer that the caller owns, so it is wrapped at
        // once and the whole layout is freed after each case.
        const std::unique_ptr<CControlItem> note(
            editor.BuildPrintLayout("mes_production_plan", c.landscape ? 1 : 0));
        ASSERT_TRUE(note);
        EXPECT_EQ(note->name, CRZMESProductionPlanDlg::kTable);
        EXPECT_EQ(note->value_rc, CRect(0, 0, c.pageWidth, c.pageHeight));
        EXPECT_EQ((note->fmt & 0x800000) != 0, c.landscape);
        // Each field is the form's field of its name, captioned and placed in its column.
        for (const char* name :
             {"pp_number", "wms_sales_order_number", "process_state", "number", "name", "quantity",
              "production_date", "warehouse_name", "batch_number", "old_batch_number", "op_name"}) {
            const CControlItem* field = note->FindItemSz(name);
            ASSERT_NE(field, nullptr) << name;
            EXPECT_EQ(field->displayname.Right(1), ":") << name;
            // A caption must start at the left margin plus a whole number of columns: 100, 733 or
            // 1366 in portrait.
            EXPECT_EQ((field->name_rc.left - 100) % c.fieldColumn, 0) << name;
            EXPECT_LE(field->value_rc.right, c.pageWidth - 100) << name;
        }
        // The name reaches the end of the third column, at 1999 in portrait and 2869 in landscape,
        // just inside the right margin.
        EXPECT_EQ(note->FindItemSz("name")->value_rc.right, 100 + 3 * c.fieldColumn);
        // The table is the editor's material grid by name; its columns fill the page's width.
        const CControlItem* lines = note->FindItemSz(CRZMESProductionPlanDlg::kMaterials);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->type, "list");
        EXPECT_EQ(lines->value_rc, CRect(100, c.tableTop, c.pageWidth - 100, c.tableTop + c.tableHeight));
        int width = 0;
        for (const CControlItem* column : lines->GetChildren())
            width += column->name_rc.Width();
        // Twenty units fill the portrait table exactly, 20 * 95 = 1900. In landscape 20 * 138 =
        // 2760 leaves 10 of the 2770 free, because the unit is rounded down; a sum above the width
        // would push columns out of the table.
        EXPECT_EQ(width, 20 * c.tableUnit);
        for (const char* name :
             {"sub_part_no", "sub_part_name", "warehouse_location_code", "stock", "quantity"})
            EXPECT_NE(lines->FindItemSz(name), nullptr) << name;
        EXPECT_NE(note->FindItemSz("bottom_bar"), nullptr);
    }
    // Building both layouts must not have created the editor's window as a side effect.
    EXPECT_EQ(editor.GetSafeHwnd(), nullptr);
}
