// The dispatch bill editor with its windows against the fake service: header costs shared over
// the lines by every share type (the last line takes the remainder), a cost the layout does not
// show left alone, the header from the line columns, the save trees of new and stored bills,
// line deletes with and without their question (the last stored one included), the line state
// actions by state, and the caption.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/dispatch/RowsEditorBottomRow.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/tms/vdispatch/RZTMSDispatchBillDlg.h"
#include "Tavo/tms/vdispatch/VehicleDispatchCreators.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A waybill stock line as the editor takes it in: its waybill, quantities and units.
struct StockLine {
    // Becomes the id of the stock row and the end of its number; the saved line carries it as
    // shipping_order_id.
    const char* waybill;
    const char* weight;
    const char* unit;
    const char* totalFee;
    const char* piece;
};

// Fixture for the dispatch bill editor. A test first calls ServeShareTypes if it needs a certain
// share setup, then Open for a new or stored bill, and AddLines to feed in stock as a reply would.
// After the commands it looks at the grid through Cells and at the request through LastSent and
// SentBill.
class DispatchBillEditorTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
        // Open gets its editor from the dialog factory by name, so the creators have to be
        // registered before any test calls it.
        RegisterVehicleDispatchCreators();
    }
    void TearDown() override
    {
        // Removes unused scripted answers before the base takes the rest down, so they cannot
        // reach a later test's dialog.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // The share setup the service answers from now on.
    void ServeShareTypes(std::vector<std::pair<std::string, std::string>> types)
    {
        // The types are captured by value, since the service calls this lambda long after
        // ServeShareTypes has returned.
        fake.ServePath("/api/queryFeeShareType", [types](const CAPPParamItem&) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            for (const auto& [fee, share] : types) {
                CAPPParamItem* item = items->AddObject("item");
                item->AddChild("fee_type", fee);
                item->AddChild("share_type", share);
            }
            reply.AddChild("offset", "0");
            reply.AddChild("rows", std::to_string(types.size()));
            return reply.ToJson();
        });
    }
    // Null for storedId opens a new bill, otherwise the stored bill with that id is loaded. The
    // kind goes in as the transport_type argument and is left out when null. Returns null only
    // when the factory does not deliver this editor class, which is why the tests check the
    // result.
    std::unique_ptr<CRZTMSDispatchBillDlg> Open(const char* storedId, const char* kind = nullptr)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 740;
        args.newRecord = storedId == nullptr;
        if (kind != nullptr)
            args.SetField("transport_type", kind);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSDispatchDlg", args);
        // The factory returns the base type under the name "CRZTMSDispatchDlg"; the cast proves
        // that the bill editor stands behind it.
        auto* editor = dynamic_cast<CRZTMSDispatchBillDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        (void)made.release();
        // Ownership passes from the base pointer to the typed one. The release comes after the
        // null check, so a dialog of another class is still freed by the first pointer.
        std::unique_ptr<CRZTMSDispatchBillDlg> owned(editor);
        // The id must be known before the window is created, so that the editor has it when it
        // loads the bill.
        if (storedId != nullptr)
            owned->SetRecordId(storedId);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The share types arrive from the service after creation. Sharing a cost before they are
        // in would find no type to go by, so Open does not return earlier.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return owned->FindHolderRows(CRZTMSDispatchBillDlg::kShareHolder) != nullptr; }, 10000));
        if (storedId != nullptr) {
            // Waits for at least one line, so a stored bill opened through here must have lines in
            // the sample data.
            EXPECT_TRUE(platform::test::PumpUntil([&] { return Grid(*owned)->GetItemCount() > 0; }, 10000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return owned;
    }
    // Looks the list up anew on each call and gives null when the editor has no such list or it is
    // not a grid.
    static CMyListCtrl* Grid(CRZTMSDispatchBillDlg& editor)
    {
        CControlItem* list = editor.FindItemIn("", CRZTMSDispatchBillDlg::kLines);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    // Reads one column from top to bottom in display order, by turning each position into its row
    // id.
    static std::vector<std::string> Cells(CRZTMSDispatchBillDlg& editor, const char* column)
    {
        std::vector<std::string> cells;
        CMyListCtrl* grid = Grid(editor);
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos)
            cells.push_back(grid->GetItemTextByName(grid->GetRowId(pos), column).str());
        return cells;
    }
    // Stock lines into a new bill as the first stock reply brings them, each with a typed cell.
    static void AddLines(CRZTMSDispatchBillDlg& editor, const std::vector<StockLine>& lines,
                         const char* typedCell, const char* typed)
    {
        // The rows have the shape of a stock reply and go through the editor's own fill routine,
        // so the values that it derives for a line, such as r_piece from piece, come about as they
        // do in use.
        CAPPParamItem rows;
        for (const StockLine& line : lines) {
            CAPPParamItem* row = rows.AddObject("item");
            row->AddChild("id", line.waybill);
            row->AddChild("number", std::string("HZ26121500") + line.waybill);
            row->AddChild("weight", line.weight);
            row->AddChild("unit_of_weight", line.unit);
            row->AddChild("volume", "1");
            row->AddChild("unit_of_volume", "m3");
            row->AddChild("total_fee", line.totalFee);
            row->AddChild("piece", line.piece);
            row->AddChild("split_type", "not");
            // Puts one extra field on every row, which stands for a cell already filled before the
            // action under test. A null name leaves it out.
            if (typedCell != nullptr)
                row->AddChild(typedCell, typed);
        }
        editor.FillListFromReply(editor.FindItemIn("", CRZTMSDispatchBillDlg::kLines), &rows, 0);
    }
    // Parses the latest request to the path. The caller must keep the returned tree for as long as
    // it uses pointers from SentBill, because those point into it. With no request the tree is
    // empty and the test is marked as failed.
    std::unique_ptr<CAPPParamItem> LastSent(const char* path)
    {
        auto sent = std::make_unique<CAPPParamItem>();
        const std::vector<FakeCall> calls = fake.CallsTo(path);
        EXPECT_FALSE(calls.empty()) << path;
        if (!calls.empty()) {
            EXPECT_TRUE(ParseJsonText(sent.get(), calls.back().json.c_str(),
                                      static_cast<int>(calls.back().json.size())));
        }
        return sent;
    }
    // The bill is the first entry under "items". Gives null when there is none.
    static const CAPPParamItem* SentBill(const CAPPParamItem& sent)
    {
        const CAPPParamItem* items = sent.FindChild("items");
        return items != nullptr ? items->FindChild("item") : nullptr;
    }
    // Scripts the reply to the next question and must be called before the command that asks,
    // since the box runs inside that command. The asked pointer may be null; otherwise its target
    // has to live until the box has been shown.
    static void AnswerQuestion(bool yes, CString* asked)
    {
        platform::test::PushModalAction([yes, asked](HWND box) {
            auto* question = dynamic_cast<CQueryDlg*>(CWnd::FromHandle(box));
            ASSERT_NE(question, nullptr);
            if (asked != nullptr)
                *asked = question->m_text;
            // The question dialog ends with 1 for yes and 0 for no.
            question->EndDialog(yes ? 1 : 0);
        });
    }
};

TEST_F(DispatchBillEditorTest, TheBottomRowHoldsTheBillsButtonsThenItsInsuranceAndExitAtTheRight)
{
    auto editor = Open(nullptr);
    ASSERT_NE(editor, nullptr);
    const std::vector<BottomRowButton> row =
        BottomRow(*editor, {kCmdAdd, kCmdDelete, kCmdModify, kCmdSave, kCmdInvalidateForm, kCmdPrint,
                            kCmdInsuranceHelp, kCmdBuyInsurance});
    // The order here is the order from left to right. The row starts at 20 with gaps of 18, so six
    // buttons of 72 begin at 20, 110, 200 and so on up to 470, and the two of 90 follow at 560 and
    // 668.
    const struct {
        const char* caption;
        int width;
    } expected[] = {{"添加", 72}, {"删除", 72}, {"修改", 72},     {"保存", 72},
                    {"作废", 72}, {"打印", 72}, {"了解保险", 90}, {"购买保险", 90}};
    ASSERT_EQ(row.size(), std::size(expected));
    for (size_t n = 0; n < row.size(); ++n) {
        EXPECT_EQ(row[n].caption, expected[n].caption) << n;
        EXPECT_EQ(row[n].box.Width(), expected[n].width) << row[n].caption;
        EXPECT_EQ(row[n].box.top, row[0].box.top) << row[n].caption;
        EXPECT_EQ(row[n].box.left, n == 0 ? 20 : row[n - 1].box.right + 18) << row[n].caption;
    }
    const std::vector<BottomRowButton> exit = BottomRow(*editor, {kCmdExit});
    CRect client;
    editor->GetClientRect(&client);
    EXPECT_EQ(exit[0].caption, "退出");
    EXPECT_EQ(exit[0].box.top, row[0].box.top);
    // One pixel of play is allowed at the right margin of 20.
    EXPECT_LE(exit[0].box.right, client.right - 20 + 1);
    // The last button of the row ends at 758, and the exit button must lie wholly to the right of
    // it.
    EXPECT_GT(exit[0].box.left, row.back().box.right);
    editor->DestroyWindow();
}

TEST_F(DispatchBillEditorTest, EveryShareTypeSplitsTheHeaderCostSoThatTheLinesAddUpToIt)
{
    // The third line has neither weight, fee nor pieces. It still takes part when the cost is
    // shared by "bill", and it serves below as a line with nothing to share by.
    const std::vector<StockLine> three = {
        {"64001", "1000", "kg", "100", "3"}, {"64002", "2", "t", "300", "1"}, {"64003", "0", "t", "0", "0"}};
    const std::vector<StockLine> weighted = {{"64001", "1000", "kg", "100", "3"},
                                             {"64002", "2", "t", "300", "1"}};
    const struct {
        const char* shareType;
        std::vector<StockLine> lines;
        const char* amount;
        std::vector<std::string> cells;
    } cases[] = {
        {"bill", three, "100.50", {"33", "33", "34.5"}},
        {"bill", {weighted[0]}, "100.50", {"100.5"}},
        // 1000 kg weighs as much as 1 t.
        {"weight", weighted, "100", {"33", "67"}},
        {"fee", weighted, "80", {"20", "60"}},
        {"piece", weighted, "40", {"30", "10"}},
        // Any other name is a line field read as a whole number.
        {"r_piece", weighted, "50", {"37", "13"}},
        // Nothing to share, or nothing to share by: the typed cells are cleared and stay empty.
        {"bill", weighted, "0", {"", ""}},
        {"weight", {three[2], three[2]}, "50", {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shareType) + " " + c.amount);
        // Must come before Open, because the editor fetches the share types while opening.
        ServeShareTypes({{"forklift_fee", c.shareType}});
        auto editor = Open(nullptr);
        ASSERT_TRUE(editor);
        // Each line starts with 5 in the shared column, so a cell that is neither overwritten nor
        // cleared is noticed.
        AddLines(*editor, c.lines, "r_forklift_fee", "5");
        editor->SetItemValue(CRZTMSDispatchBillDlg::kTable, "forklift_fee", c.amount);
        editor->ShareFee("forklift_fee");
        EXPECT_EQ(Cells(*editor, "r_forklift_fee"), c.cells);
        editor->DestroyWindow();
    }
}

TEST_F(DispatchBillEditorTest, ACostTheLayoutDoesNotShowKeepsWhatItsLinesHold)
{
    // "point_fee" is a field of the standard layout only; its lines' column shows in both.
    for (const char* layout : {"", "d2"}) {
        SCOPED_TRACE(layout);
        // The layout is read from the environment, so it is set before the editor is built.
        env.dispatchUi = layout;
        ServeShareTypes({{"point_fee", "weight"}});
        auto editor = Open(nullptr);
        ASSERT_TRUE(editor);
        // Both lines have a weight, so there is a basis for sharing in either layout. What differs
        // is only whether the header has the field.
        AddLines(*editor, {{"64001", "1", "t", "100", "1"}, {"64002", "3", "t", "100", "1"}}, "r_point_fee",
                 "15");
        editor->ShareAllFees();
        // Checks that the two layouts really differ in this field; otherwise both passes would
        // test the same thing.
        const bool shown = editor->FindItemIn(CRZTMSDispatchBillDlg::kTable, "point_fee") != nullptr;
        EXPECT_EQ(shown, std::string(layout).empty());
        // Shown, the empty header amount clears the lines; not shown, they keep their typing.
        const std::vector<std::string> expected =
            shown ? std::vector<std::string>{"", ""} : std::vector<std::string>{"15", "15"};
        EXPECT_EQ(Cells(*editor, "r_point_fee"), expected);
        editor->DestroyWindow();
    }
}

TEST_F(DispatchBillEditorTest, TheHeaderShowsTheLineColumnTotalsAndTheBillTotalTheirSum)
{
    ServeShareTypes({{"forklift_fee", "bill"}});
    auto editor = Open(nullptr);
    ASSERT_TRUE(editor);
    AddLines(*editor, {{"64001", "1", "t", "100", "1"}, {"64002", "3", "t", "100", "1"}}, nullptr, nullptr);
    CMyListCtrl* grid = Grid(*editor);
    // Freight is typed straight into the lines and not shared from the header, so its header value
    // can only come from adding the column.
    grid->SetItemTextByName(grid->GetRowId(0), "r_freight", "120");
    grid->SetItemTextByName(grid->GetRowId(1), "r_freight", "80.5");
    editor->SetItemValue(CRZTMSDispatchBillDlg::kTable, "forklift_fee", "30");
    editor->ShareFee("forklift_fee");
    // Sums the line cells, so the share has to run first to fill the forklift column. Freight
    // gives 120 + 80.5 = 200.5, the shared 15 + 15 gives 30 again, and the bill total is 230.5.
    editor->SumRowFeesToHeader();
    EXPECT_EQ(editor->GetItemValue(CRZTMSDispatchBillDlg::kTable, "freight"), "200.5");
    EXPECT_EQ(editor->GetItemValue(CRZTMSDispatchBillDlg::kTable, "forklift_fee"), "30");
    EXPECT_EQ(editor->GetItemValue(CRZTMSDispatchBillDlg::kTable, "total_fee"), "230.5");
    editor->DestroyWindow();
}

TEST_F(DispatchBillEditorTest, ANewBillIsSavedWithItsLinesInDisplayOrderAndASecondDispatchKeepsItsKind)
{
    ServeShareTypes({{"forklift_fee", "bill"}});
    // The kind is given at opening only and must still be on the bill when it is saved.
    auto editor = Open(nullptr, "dispatch_2");
    ASSERT_TRUE(editor);
    AddLines(*editor, {{"64001", "1", "t", "100", "2"}, {"64002", "3", "t", "100", "4"}}, "r_remark",
             "\xe8\xbd\xbb\xe6\x94\xbe");
    editor->SetItemValue(CRZTMSDispatchBillDlg::kTable, "forklift_fee", "90");
    editor->ShareFee("forklift_fee");
    editor->OnCommandId(0, 1901);
    // Saving is asynchronous, so the request is waited for before it is read.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/tms/dispatch/insert").empty(); }, 10000));
    const auto sent = LastSent("/api/v1/tms/dispatch/insert");
    const CAPPParamItem* bill = SentBill(*sent);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->GetChildValue("transport_type"), "dispatch_2");
    EXPECT_EQ(bill->GetChildValue("transport_state"), "draft");
    const CAPPParamItem* lines = bill->FindChild(CRZTMSDispatchBillDlg::kLines);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 2u);
    const char* waybills[] = {"64001", "64002"};
    for (size_t i = 0; i < 2; ++i) {
        const CAPPParamItem& line = *lines->children[i];
        EXPECT_EQ(line.GetChildValue("shipping_order_id"), waybills[i]);
        // New lines go out with an empty id; the waybill they come from is in shipping_order_id.
        EXPECT_EQ(line.GetChildValue("id"), "");
        // The sequence starts at 1 and follows the display order, not the row ids.
        EXPECT_EQ(line.GetChildValue("iseq"), std::to_string(i + 1));
        // 90 shared over two lines by "bill" is 45 for each.
        EXPECT_EQ(line.GetChildValue("r_forklift_fee"), i == 0 ? "45" : "45");
        EXPECT_EQ(line.GetChildValue("r_piece"), i == 0 ? "2" : "4");
        EXPECT_EQ(line.GetChildValue("unit_of_weight"), "t");
        // Only the presence of the price fields is checked here; their values are left open.
        EXPECT_NE(line.FindChild("r_price"), nullptr);
        EXPECT_NE(line.FindChild("r_price_type"), nullptr);
    }
    // The flag for a new bill drops once the reply has been taken in. The caption is read after
    // that, because the number in it comes from the service.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
    // A search from position 0 that must match at 0 tests the beginning only, so the rest of the
    // assigned number may vary.
    EXPECT_EQ(editor->m_captionText.str().rfind("派车单信息【PC261219", 0), 0u)
        << editor->m_captionText.str();
    editor->DestroyWindow();
}

TEST_F(DispatchBillEditorTest, ABillWithoutLinesSendsNoLineSet)
{
    ServeShareTypes({});
    auto editor = Open(nullptr);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->m_captionText.str(), "新建派车单");
    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/tms/dispatch/insert").empty(); }, 10000));
    const auto sent = LastSent("/api/v1/tms/dispatch/insert");
    ASSERT_NE(SentBill(*sent), nullptr);
    // A new bill without lines leaves the line set out altogether. A stored bill that has lost its
    // last line must send an empty set instead, as the deletion test below checks.
    EXPECT_EQ(SentBill(*sent)->FindChild(CRZTMSDispatchBillDlg::kLines), nullptr);
    editor->DestroyWindow();
}

TEST_F(DispatchBillEditorTest, DeletingStoredLinesAsksThenSavesAndTheLastOneLeavesAnEmptyLineSet)
{
    ServeShareTypes({});
    auto editor = Open("6202");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->m_captionText.str(), "派车单信息【PC2612150002】");
    CMyListCtrl* grid = Grid(*editor);
    ASSERT_EQ(grid->GetItemCount(), 2);
    // Read before anything is deleted, because the question names the line by this number.
    const std::string firstNumber = grid->GetItemData(grid->GetRowId(0))->GetValue("number").str();

    // No keeps the bill as it was and sends nothing.
    CString asked;
    // Declined first, while both lines are there, so that the accepted deletions afterwards start
    // from an unchanged bill.
    AnswerQuestion(false, &asked);
    grid->SetCurSel(0);
    editor->OnCommandId(0, 1903);
    EXPECT_EQ(asked.str(), "您真的要删除单号为【" + firstNumber + "】的记录吗? \r\n删除后将不能恢复!");
    EXPECT_EQ(grid->GetItemCount(), 2);
    // Runs pending work before checking that no update was sent.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/tms/dispatch/update").empty());

    // The number of lines that remain after each pass: from two to one, then to none.
    for (size_t left : {1u, 0u}) {
        SCOPED_TRACE(left);
        // Updates already made by the earlier pass, so that the wait below ends on a new request
        // and not on the old one.
        const size_t updates = fake.CallsTo("/api/v1/tms/dispatch/update").size();
        AnswerQuestion(true, nullptr);
        grid->SetCurSel(0);
        editor->OnCommandId(0, 1903);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/v1/tms/dispatch/update").size() > updates; }, 10000));
        const auto sent = LastSent("/api/v1/tms/dispatch/update");
        const CAPPParamItem* lines = SentBill(*sent)->FindChild(CRZTMSDispatchBillDlg::kLines);
        // A deletion is sent as the whole set of remaining lines. For the last line this set must
        // be there and be empty; without it the request would not say that the lines are gone.
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->children.size(), left);
        // The next deletion has to wait until the save is finished and the editor is out of its
        // modified state again.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editModify == 0; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(grid->GetItemCount(), static_cast<int>(left));
    }
    editor->DestroyWindow();
}

TEST_F(DispatchBillEditorTest, AnUnsavedLineGoesWithoutAQuestionOrASave)
{
    ServeShareTypes({});
    auto editor = Open(nullptr);
    ASSERT_TRUE(editor);
    AddLines(*editor, {{"64001", "1", "t", "100", "1"}, {"64002", "3", "t", "100", "1"}}, nullptr, nullptr);
    CMyListCtrl* grid = Grid(*editor);
    // Counts calls of every kind, so that a reload or a query would be noticed as well as a save.
    const size_t calls = fake.Calls().size();
    grid->SetCurSel(1);
    // No answer is scripted, because a line that was never stored is taken out of the grid without
    // asking.
    editor->OnCommandId(0, 1903);
    EXPECT_EQ(grid->GetItemCount(), 1);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), calls);
    editor->DestroyWindow();
}

TEST_F(DispatchBillEditorTest, LineActionsTakeTheCheckedLinesInTheirStatesOnly)
{
    // Granted before the editor opens, since the buttons checked below depend on these rights.
    for (const char* right :
         {"tms_dispatch_arrived", "tms_dispatch_unarrived", "tms_dispatch_reject", "tms_dispatch_unreject"})
        env.Grant(right);
    ServeShareTypes({});
    auto editor = Open("6201");
    ASSERT_TRUE(editor);
    CMyListCtrl* grid = Grid(*editor);
    ASSERT_EQ(grid->GetItemCount(), 2);
    const std::string second = grid->GetItemData(grid->GetRowId(1))->GetValue("id").str();
    // The current line and the ticked line are different ones on purpose, so that the request
    // shows which of the two an action takes.
    grid->SetCurSel(0);
    grid->SetCheck(grid->GetRowId(1), 0, 1);
    editor->UpdateButtons();
    // The current line (working) enables 到货确认 and 拒收; 取消到货 has no arrived line.
    for (const auto& [id, on] :
         {std::pair{1921, true}, std::pair{1384, true}, std::pair{1922, false}, std::pair{1385, false}}) {
        const CControlItem* button = editor->FindItemById(id);
        ASSERT_TRUE(button != nullptr && button->window != nullptr) << id;
        EXPECT_EQ(button->window->IsWindowEnabled() != FALSE, on) << id;
    }
    const size_t before = fake.Calls().size();
    // The button for this command is off, and sending the command directly must not get further:
    // neither line has arrived, so nothing is posted.
    editor->OnCommandId(0, 1922);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.Calls().size(), before);

    editor->OnCommandId(0, 1921);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/tms/dispatch/cargo/arrived").empty(); }, 10000));
    const auto sent = LastSent("/api/v1/tms/dispatch/cargo/arrived");
    const CAPPParamItem* items = sent->FindChild("items");
    // Exactly one line is sent, the ticked one, although the current line is in a fitting state
    // too.
    ASSERT_EQ(items->children.size(), 1u);
    EXPECT_EQ(items->children[0]->GetChildValue("id"), second);

    // 拒收 with the prompt cancelled sends nothing.
    platform::test::PushModalAnswer(IDCANCEL);
    // Counted before the command, so that the comparison holds whatever was sent earlier.
    const size_t rejects = fake.CallsTo("/api/v1/tms/dispatch/cargo/reject").size();
    editor->OnCommandId(0, 1384);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/v1/tms/dispatch/cargo/reject").size(), rejects);
    editor->DestroyWindow();
}

} // namespace

namespace
{

TEST_F(DispatchBillEditorTest, ThePrintPageIsTheStandardLayoutWithTheLinesAndTheSignatures)
{
    // The editor is never created as a window; building the print layout needs only the object.
    CRZTMSDispatchBillDlg editor(&host);
    // The returned tree belongs to the caller, so it is taken into a unique_ptr at once.
    std::unique_ptr<CControlItem> page(editor.BuildPrintLayout("tms_dispatch", 0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->value_rc, CRect(0, 0, 2100, 1400));
    // No stations and no button on paper; the driver and the plate are plain text boxes.
    EXPECT_EQ(page->FindItemSz("dispatch_station_name"), nullptr);
    EXPECT_EQ(page->FindItemSz("dest_station_name"), nullptr);
    EXPECT_EQ(page->FindItemSz("vehicle_number")->type, "edit");
    EXPECT_EQ(page->FindItemSz("driver_name")->type, "edit");
    const CControlItem* lines = page->FindItemSz(CRZTMSDispatchBillDlg::kLines);
    ASSERT_NE(lines, nullptr);
    EXPECT_FALSE(lines->GetChildren().empty());
    // The lines must end at 1300 or higher up, which keeps the lowest 100 units of the page free
    // of them.
    EXPECT_LE(lines->value_rc.bottom, 1400 - 100);
    const CControlItem* bar = page->FindItemSz("bottom_bar");
    ASSERT_NE(bar, nullptr);
    // Looked up within the bar, because driver_name also occurs in the upper part of the page and
    // a search from the page could find that one.
    EXPECT_EQ(bar->FindItemSz("op_name")->displayname, "制单人：");
    EXPECT_EQ(bar->FindItemSz("driver_name")->displayname, "送货人：");
    // For a page name that the editor does not provide, it returns null and no default layout.
    EXPECT_EQ(editor.BuildPrintLayout("transport", 0), nullptr);
}

} // namespace

namespace
{

// A waybill's stock row carries no dispatch kind (or the waybill's own); a new line takes the
// kind its bill is saved as, as the stored lines of such a bill hold it. (This harness has no
// constants, so the cell shows the code; the walk of the second dispatch reads its words.)
TEST_F(DispatchBillEditorTest, ANewLineShowsTheDispatchKindOfItsBill)
{
    // The bill's kind wins over whatever the stock row says: "transfer" in the second case is
    // replaced. A null billKind opens the editor without the argument, and its lines then show
    // "dispatch".
    const struct {
        const char* billKind;
        const char* stockKind;
        const char* shown;
    } cases[] = {
        {"dispatch_2", "", "dispatch_2"},
        {"dispatch_2", "transfer", "dispatch_2"},
        {nullptr, "", "dispatch"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.billKind != nullptr ? c.billKind : "plain");
        auto editor = Open(nullptr, c.billKind);
        ASSERT_TRUE(editor);
        // The extra field of AddLines is used here to give the stock row its own transport_type,
        // empty or filled.
        AddLines(*editor, {{"64001", "1", "t", "100", "2"}, {"64002", "3", "t", "100", "4"}},
                 "transport_type", c.stockKind);
        EXPECT_EQ(Cells(*editor, "transport_type"), (std::vector<std::string>{c.shown, c.shown}));
        editor->DestroyWindow();
    }
}

} // namespace
