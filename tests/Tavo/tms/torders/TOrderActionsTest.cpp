// The T-order page's actions against the stand-in's sample orders: which rows each action takes
// from the ticked or current ones, its question in its exact words, what it sends, the weights
// typed into the list, and the editors of the legs through recording creators.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Hooks.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The page with the charged-weight column a user adds to the list.
class CWeighingTOrderPage : public CRZTMSTOrderMgSubDlg
{
  public:
    using CRZTMSTOrderMgSubDlg::CRZTMSTOrderMgSubDlg;
    void BuildListColumns(CControlItem* list) override
    {
        // The base builds its columns first, so the extra one comes after them and their order
        // stays as it is.
        CRZTMSTOrderMgSubDlg::BuildListColumns(list);
        auto* column = new CControlItem;
        // The tests find the column by this name, and the weight is posted under the same name.
        column->name = "f_weight";
        column->displayname = "计重";
        column->db_type = "float";
        column->name_rc = CRect(0, 0, 60, 24);
        column->value_rc = CRect(0, 0, 60, 24);
        // The list owns the column once AddChild accepts it. If it refuses, nobody else holds the
        // pointer and it has to be deleted here.
        if (!list->AddChild(column))
            delete column;
    }
};

// The set-up grants the whole list, and the test of refused commands grants it with one right left
// out. A right used by a case there has to stand in this list, or leaving it out would change
// nothing.
const char* const kTOrderToolRights[] = {
    "rz_t_order_new",      "rz_t_order_invalid",     "rz_t_order_delete", "rz_t_order_done",
    "rz_t_order_undone",   "rz_t_order_submit",      "rz_t_order_reject", "rz_t_order_weight_update",
    "wms_order_in_insert", "wms_order_out_insert",   "transport_pickup",  "transport_pick_box",
    "transport_delivery",  "transport_delivery_box", "transport_disp"};

// Adds the rights and a reader for posted ids to the page fixture. Tests tick rows or make one
// current, send the command, and compare what reached the fake service, which questions came up
// and which dialogs were opened.
class TOrderActionsTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // The posts are checked for this department, so it has to be set before a page is opened.
        env.departmentId = "7";
        // The clerk holds the rights of the buttons the actions stand behind.
        for (const char* right : kTOrderToolRights)
            env.Grant(right);
    }
    // The ids the last post to the path sent, in order.
    std::vector<std::string> SentIds(const std::string& path) const
    {
        // The ids are found by scanning the text, so the result keeps their order and any
        // repetition. Without a call to the path it is empty.
        std::vector<std::string> ids;
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return ids;
        const std::string& json = calls.back().json;
        // The search pattern begins with a quote, so "department_id":"7" does not match: there an
        // underscore stands before id. An id written as a bare number would not be found either.
        for (size_t at = json.find("\"id\":\""); at != std::string::npos;
             at = json.find("\"id\":\"", at + 1)) {
            // The pattern is six characters long, so the value starts at + 6 and runs to the next
            // quote. For "id":"88103" that gives 88103.
            const size_t start = at + 6;
            ids.push_back(json.substr(start, json.find('"', start) - start));
        }
        return ids;
    }
};

TEST_F(TOrderActionsTest, EachActionTakesTheRowsInItsStates)
{
    struct Case {
        const char* name;
        int command;
        // Ticked rows and the current row are given apart, because an action can take its orders
        // from either. A number may be repeated, as in the first case, where the id is still
        // expected once and the question counts 1.
        std::vector<const char*> ticked;
        const char* current;
        const char* path;
        std::vector<std::string> ids; // empty: nothing is sent
        const char* question;         // null: none is asked
    };
    // The sample ids end in the same three digits as the order numbers, so TO2612100103 is 88103.
    // Where several rows are ticked, those in an unsuitable state are passed over and the rest are
    // still sent: of 102, 104 and 105 the done command sends 88102 and 88104, because 105 is
    // finished already.
    const Case cases[] = {
        {"accept the received of three ticked",
         32920,
         {"TO2612100103", "TO2612100101", "TO2612100103"},
         nullptr,
         "/api/acceptRZTOrder",
         {"88103"},
         "您确认要对所选择的1条记录进行【接收】操作吗?"},
        {"accept a current waiting order", 32920, {}, "TO2612100101", "/api/acceptRZTOrder", {}, nullptr},
        {"done of a current waiting order",
         kCmdDone,
         {},
         "TO2612100101",
         "/api/doneRZTOrder",
         {"88101"},
         nullptr},
        {"done of ticked waiting and delivered",
         kCmdMenuDone,
         {"TO2612100102", "TO2612100104", "TO2612100105"},
         nullptr,
         "/api/doneRZTOrder",
         {"88102", "88104"},
         nullptr},
        {"done of a finished order", kCmdDone, {}, "TO2612100105", "/api/doneRZTOrder", {}, nullptr},
        {"undone of a finished order",
         kCmdUndone,
         {},
         "TO2612100105",
         "/api/undoneRZTOrder",
         {"88105"},
         nullptr},
        {"reject the submitted, valid ones",
         kCmdReject,
         {"TO2612100105", "TO2612120114", "TO2612110106"},
         nullptr,
         "/api/rejectRZTOrder",
         {"88105", "88114"},
         nullptr},
        {"mark an unmarked order",
         kCmdMenuSetMark,
         {},
         "TO2612100101",
         "/api/markRZTOrder",
         {"88101"},
         "    标记托运单,单号为【TO2612100101】,选择【是】标记托运单，【否】退出!"},
        {"mark a marked order", kCmdMenuSetMark, {}, "TO2612110106", "/api/markRZTOrder", {}, nullptr},
        {"unmark a marked order",
         kCmdMenuClearMark,
         {},
         "TO2612110106",
         "/api/unmarkRZTOrder",
         {"88106"},
         "    取消标记,单号为【TO2612110106】,选择【是】取消标记，【否】退出!"},
    };
    // One page serves all the cases in turn, so ticks, current row and questions are set anew in
    // each.
    auto page = OpenOrderPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        Tick(*page, c.ticked);
        MakeCurrent(*page, c.current);
        // Paths repeat between cases, so a new post is recognised by the count going up and not by
        // there being a call.
        const size_t before = fake.CallsTo(c.path).size();
        if (c.question != nullptr)
            AnswerQuestion(true);
        // The command counts as handled, with 1, even when no row suits it and nothing is sent.
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
        if (c.ids.empty()) {
            // Nothing will arrive to wait for, so pending work is finished before the count is
            // compared.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo(c.path).size(), before);
        } else {
            ASSERT_TRUE(AwaitPost(c.path, before + 1));
            EXPECT_EQ(SentIds(c.path), c.ids);
        }
        // A case without a question expects an empty list, so one asked needlessly fails as much
        // as one with the wrong words.
        EXPECT_EQ(questions, c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{});
        // An answer that was not used up must not reach a question of the next case.
        platform::test::ClearModalScript();
    }
    // Accept and done name the current department on every order.
    EXPECT_NE(fake.CallsTo("/api/doneRZTOrder").back().json.find(R"("department_id":"7")"),
              std::string::npos);
}

TEST_F(TOrderActionsTest, AToolCommandWithoutItsRightIsRefusedHoweverItComes)
{
    // Each case names a command, the one right to be withheld and the place where its effect would
    // show, either a post or a dialog.
    struct Case {
        int command;
        const char* right;
        std::vector<const char*> ticked;
        const char* current;
        const char* path;   // null: the command opens a dialog
        const char* dialog; // null: the command posts
    };
    // Each on orders it would take: TO2612100101 waits, TO2612100105 is done and submitted.
    const Case cases[] = {
        {kCmdDone, "rz_t_order_done", {}, "TO2612100101", "/api/doneRZTOrder", nullptr},
        {kCmdUndone, "rz_t_order_undone", {}, "TO2612100105", "/api/undoneRZTOrder", nullptr},
        {kCmdReject, "rz_t_order_reject", {"TO2612100105"}, nullptr, "/api/rejectRZTOrder", nullptr},
        {kCmdSubmit, "rz_t_order_submit", {}, nullptr, "/api/submitRZTOrder", nullptr},
        {kCmdInvalidate, "rz_t_order_invalid", {}, "TO2612100101", "/api/invalidRZTOrder", nullptr},
        {kCmdNew, "rz_t_order_new", {}, nullptr, nullptr, "CRZTMSTOrderDlg"},
        {kCmdPickUp, "transport_pickup", {}, "TO2612100101", nullptr, "CRZTMSTransportDlg"},
    };
    // Both dialogs that the cases could open are recorded, so one that got through is seen by its
    // name in the list of opened dialogs.
    RecordDialogs({"CRZTMSTOrderDlg", "CRZTMSTransportDlg"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        // The rights are set before the page opens, because the buttons are checked on the page as
        // it was built with them. Each case therefore needs a new page.
        env.rights.Clear();
        for (const char* right : kTOrderToolRights)
            if (std::string(right) != c.right)
                env.Grant(right);
        opened.clear();
        auto page = OpenOrderPage();
        // The button is not there, yet the command is sent below all the same: a missing button
        // alone does not stop a command, so the handler has to check the right itself.
        EXPECT_EQ(ButtonState(*page, c.command), "absent");
        Tick(*page, c.ticked);
        MakeCurrent(*page, c.current);
        // As a key or a post would bring it; a question would be answered 是, a dialog closed.
        for (int box = 0; box < 2; ++box)
            platform::test::PushModalAction([](HWND shown) {
                // Two such actions are queued, enough for a question and a dialog after it. A
                // command that was let through would then run to its end and be caught by the
                // checks instead of waiting for a user.
                if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(shown)))
                    dialog->EndDialog(IDOK);
            });
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
        platform::test::ClearModalScript();
        EXPECT_TRUE(WaitUntilDone());
        if (c.path != nullptr) {
            // The calls are compared with none at all, which works because the cases use different
            // paths and none of them may ever post.
            EXPECT_TRUE(fake.CallsTo(c.path).empty()) << c.path;
        }
        // This holds for the posting commands as well, so a refusal may not show itself by opening
        // one of the recorded dialogs.
        EXPECT_EQ(OpenedNames(), std::vector<std::string>{});
        page->DestroyWindow();
    }
}

TEST_F(TOrderActionsTest, NoToAQuestionSendsNothingAndAnOrderGoneMeanwhileIsNotMarked)
{
    auto page = OpenOrderPage();
    MakeCurrent(*page, "TO2612100101");
    // The answer is queued before the command, which stays inside its question until it is closed.
    AnswerQuestion(false);
    page->OnCommandId(0, 32780);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/markRZTOrder").empty());
    // The row leaves the list while the question is open: the answer 是 marks nothing.
    platform::test::PushModalAction([&](HWND box) {
        // The row is deleted while the command is still waiting for its answer. Whatever the page
        // found out about the row before asking is stale by then, so the order has to be looked
        // for again after the answer.
        CMyListCtrl* grid = Grid(*page);
        (void)grid->DeleteItem(RowOf(*page, "TO2612100101"));
        // The box is closed with the positive answer, so the missing row is the one reason left
        // for sending nothing.
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    page->OnCommandId(0, 32780);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/markRZTOrder").empty());
}

TEST_F(TOrderActionsTest, SubmitNamesOnlyTheDepartment)
{
    auto page = OpenOrderPage();
    // A row is ticked on purpose: the command works on the whole department, and the tick must not
    // add an id to the post.
    Tick(*page, {"TO2612100101"});
    page->OnCommandId(0, 1395);
    ASSERT_TRUE(AwaitPost("/api/submitRZTOrder"));
    const std::string json = fake.CallsTo("/api/submitRZTOrder").back().json;
    EXPECT_NE(json.find(R"("department_id":"7")"), std::string::npos) << json;
    // The closing and opening quotes are both part of the search, so the department_id that is
    // expected in the post does not count as an id.
    EXPECT_EQ(json.find("\"id\""), std::string::npos) << json;
}

TEST_F(TOrderActionsTest, DepartmentRejectNamesOnlyTheDepartment)
{
    auto page = OpenOrderPage();
    Tick(*page, {"TO2612100101"});
    // This posts to the same path as the reject of chosen rows, which sends their ids. The content
    // of the item is what tells the two apart, so the tree is checked down to its single child.
    page->RejectDepartmentOrders();
    ASSERT_TRUE(AwaitPost("/api/rejectRZTOrder"));
    const auto calls = fake.CallsTo("/api/rejectRZTOrder");
    ASSERT_EQ(calls.size(), 1u);
    // One item, and it names the department and nothing else.
    CAPPParamItem sent;
    // A null result means that the text did not parse; stopping here keeps the checks below from
    // walking a half-built tree.
    ASSERT_NE(ParseJsonText(&sent, calls.back().json.c_str(), static_cast<int>(calls.back().json.size())),
              nullptr);
    const CAPPParamItem* items = sent.FindChild("items");
    ASSERT_NE(items, nullptr) << calls.back().json;
    // The counts are asserted before the children are indexed, since a shorter list would be read
    // past its end.
    ASSERT_EQ(items->children.size(), 1u) << calls.back().json;
    ASSERT_EQ(items->children[0]->children.size(), 1u) << calls.back().json;
    EXPECT_EQ(items->children[0]->children[0]->name, "department_id");
    EXPECT_EQ(items->children[0]->children[0]->value, "7");
    // A ticked row narrows nothing: no order id travels.
    EXPECT_EQ(calls.back().json.find("\"id\""), std::string::npos) << calls.back().json;
}

TEST_F(TOrderActionsTest, TheKeyboardHookPassesEveryKeyOnAndGoesWithThePage)
{
    // An older hook of the thread and a window of the page count what passes the page's hook.
    static int s_olderSaw = 0;
    // A hook procedure is a plain function and gets no object, so the counter is static. It is set
    // back to zero in case the test is run more than once in one process.
    s_olderSaw = 0;
    struct Older {
        static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam)
        {
            // Bit 31 of lParam is clear while a key goes down and set when it is released, so a
            // key counts once. The constant is a long long because shifting into the sign bit of
            // an int is to be avoided.
            s_olderSaw += code == HC_ACTION && (lParam & (1LL << 31)) == 0;
            return CallNextHookEx(nullptr, code, wParam, lParam);
        }
    };
    // This hook is set before the page's one. The hook set last is called first, so this one sees
    // a key only if the page's hook passes it on.
    HHOOK older = SetWindowsHookEx(WH_KEYBOARD, &Older::Proc, nullptr, 0);
    ASSERT_NE(older, nullptr);
    auto page = OpenOrderPage();
    // The second witness is a window inside the page: it shows that the key reaches its target as
    // a message after the hooks have seen it.
    struct CKeyCounter : public CWnd {
        int downs = 0;
        LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override
        {
            downs += msg == WM_KEYDOWN;
            return CWnd::WindowProc(msg, wParam, lParam);
        }
    } counter;
    ASSERT_TRUE(counter.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 20), page.get(), 4711));
    ASSERT_TRUE(page->InstallKeyboardHook());
    // The handle is kept to prove two things later: that a second install does not replace it, and
    // that it is no longer valid once the page is gone.
    HHOOK pageHook = page->KeyboardHook();
    // A second install keeps the one hook.
    ASSERT_TRUE(page->InstallKeyboardHook());
    // A second hook would take the place of the first handle and leave that one with nobody to
    // remove it.
    EXPECT_EQ(page->KeyboardHook(), pageHook);
    for (const UINT vk : {UINT('A'), UINT('B'), UINT('C')})
        platform::test::KeyPress(vk, 0, counter.GetSafeHwnd());
    // Three keys give three at both witnesses, so none is swallowed and none is delivered twice.
    EXPECT_EQ(counter.downs, 3);
    EXPECT_EQ(s_olderSaw, 3);
    // The window is a child of the page but its object lives on the stack, so it is taken down
    // before the page is.
    counter.DestroyWindow();
    page.reset();
    // The page took its hook with it.
    EXPECT_FALSE(UnhookWindowsHookEx(pageHook));
    // The older hook can still be removed, so the page took away its own hook and left the rest of
    // the chain alone.
    EXPECT_TRUE(UnhookWindowsHookEx(older));
}

TEST_F(TOrderActionsTest, TypedWeightsArePlainDecimalsAndSavedOncePerEdit)
{
    // The page is built by hand because OpenOrderPage would not give the subclass with the weight
    // column.
    auto page = std::make_unique<CWeighingTOrderPage>(&host);
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    page->MoveWindow(0, 0, 1180, 620);
    // The rows are waited for before anything is typed, since the lambda below looks them up by
    // order number.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Grid(*page)->GetItemCount() == kSampleRows; }, 10000));
    CMyListCtrl* grid = Grid(*page);
    ASSERT_NE(grid->FindColumnByName("f_weight"), nullptr);
    // This command comes before the typing and 1361 after it; the second one sends the weights
    // typed in between.
    page->OnCommandId(0, 1360);
    // Stands for a user's edit: the text is put into the cell, the page is told which cell
    // changed, and the text left in the cell is returned. The order matters, because the page
    // judges what already stands in the cell and puts the former weight back if it does not accept
    // it.
    const auto type = [&](const char* number, const char* text) {
        const int rowId = RowOf(*page, number);
        (void)grid->SetItemTextByName(rowId, "f_weight", text);
        const CControlItem* list = page->FindItem(CRZTMSTOrderMgSubDlg::kMainList);
        // The notification carries the id of the list and, packed into one value, the column index
        // and the row id.
        page->OnListRowChanged(static_cast<WPARAM>(list->id),
                               MakeGridCellParam(grid->FindColumnByName("f_weight")->m_index, rowId));
        return grid->GetItemTextByName(rowId, "f_weight");
    };
    struct Case {
        const char* text;
        const char* shown;
    };
    // The rejected texts come first, so each falls back to the sample's 10.20. With 12.75 accepted
    // earlier, they would fall back to that instead. A decimal comma, a sign, an exponent and a
    // second point are all refused.
    for (const Case& c : {Case{"12,5", "10.20"}, Case{"-3", "10.20"}, Case{"1e3", "10.20"},
                          Case{"1.2.3", "10.20"}, Case{"abc", "10.20"}, Case{"12.75", "12.75"}})
        EXPECT_EQ(type("TO2612100101", c.text), CString(c.shown)) << c.text;
    // An accepted text stays as typed and is not padded to "8.00".
    EXPECT_EQ(type("TO2612100102", "8"), CString("8"));
    page->OnCommandId(0, 1361);
    ASSERT_TRUE(AwaitPost("/api/updateRZTOrderWeight"));
    const std::string json = fake.CallsTo("/api/updateRZTOrderWeight").back().json;
    EXPECT_NE(json.find(R"("f_weight":"12.75")"), std::string::npos) << json;
    // The first order was typed into six times and still appears once, with its last accepted
    // weight.
    EXPECT_EQ(SentIds("/api/updateRZTOrderWeight"), (std::vector<std::string>{"88101", "88102"}));
    // Saved edits are not sent again: a second round without typing sends nothing.
    page->OnCommandId(0, 1360);
    page->OnCommandId(0, 1361);
    EXPECT_TRUE(WaitUntilDone());
    // The count is still that of the first round, so the save cleared its list of edits.
    EXPECT_EQ(fake.CallsTo("/api/updateRZTOrderWeight").size(), 1u);
}

TEST_F(TOrderActionsTest, LegButtonsOpenTheTransportEditorWithTheLegsKindAndMode)
{
    RecordDialogs({"CRZTMSTransportDlg", "CRZTMSTransportSimpleDlg", "CRZTMSTOrderTaskDlg"});
    auto page = OpenOrderPage();
    MakeCurrent(*page, "TO2612100101");
    struct Case {
        int command;
        const char* dialog;
        const char* kind;
        // Mode and business type are compared for CRZTMSTransportDlg alone; in the rows of the
        // simple dialog, 0 and the empty text are fillers that nothing checks.
        int mode;
        const char* businessType;
    };
    const Case cases[] = {
        {kCmdPickUp, "CRZTMSTransportDlg", "p", 15, "t"}, {1362, "CRZTMSTransportDlg", "p", 18, "t"},
        {1603, "CRZTMSTransportDlg", "d", 15, "t"},       {1363, "CRZTMSTransportDlg", "d", 19, "t"},
        {1487, "CRZTMSTransportDlg", "m", 15, ""},        {33025, "CRZTMSTransportSimpleDlg", "p", 0, ""},
        {32951, "CRZTMSTransportSimpleDlg", "d", 0, ""},  {33094, "CRZTMSTransportSimpleDlg", "m", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        opened.clear();
        // The recorded dialog is modal, so its closing is queued before the command that opens it.
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
        page->OnCommandId(0, c.command);
        platform::test::ClearModalScript();
        // Exactly one dialog is asserted before the first entry is read; a command that opened
        // none would otherwise index an empty list.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, c.dialog);
        EXPECT_EQ(opened[0].args.GetField("t_t"), CString(c.kind));
        // The leg gets the id of the order, not the number by which the row was chosen.
        EXPECT_EQ(opened[0].args.GetField("order_id"), CString("88101"));
        if (std::string(c.dialog) == "CRZTMSTransportDlg") {
            EXPECT_EQ(opened[0].args.mode, c.mode);
            EXPECT_EQ(opened[0].args.GetField("b_t"), CString(c.businessType));
        }
    }
    // The dispatch dialog of the hidden ids: 1909 with its mode flag.
    for (const int command : {1605, 1909}) {
        // The list is emptied for each command, as the entries of the last leg would otherwise
        // count too.
        opened.clear();
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
        page->OnCommandId(0, command);
        platform::test::ClearModalScript();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, "CRZTMSTOrderTaskDlg");
        EXPECT_EQ(opened[0].args.mode, command == 1909 ? 1 : 0);
    }
}

TEST_F(TOrderActionsTest, WarehouseOrdersAreMadeFromUsableOrdersOrThePickedCustomer)
{
    RecordDialogs({"CRZWMSOrderInDlg", "CRZWMSOrderOutDlg", "CWarehouseSelectCustomDlg"});
    struct Case {
        const char* name;
        const char* current;
        int command;
        const char* picked; // the picked customer's id; null: no picker; "": an empty pick
        bool cancel;
        // The dialogs are listed in the order they open, so where a customer has to be picked the
        // picker stands before the editor.
        std::vector<std::string> editors;
        std::vector<std::pair<const char*, const char*>> fields;
        // These fields must not be set at all, which an empty value read through GetField would
        // not show. An order that was not usable must leave no trace in the warehouse order made
        // for the picked customer.
        std::vector<const char*> absent;
    };
    // Whether an order is usable depends on the command too: TO2612110109 goes straight to the
    // outgoing editor with 1541, while 1518, which makes incoming orders, asks for the customer
    // first.
    const Case cases[] = {
        {"purchase to receive",
         "TO2612110108",
         1518,
         nullptr,
         false,
         {"CRZWMSOrderInDlg"},
         {{"order_id", "88108"},
          {"order_number", "TO2612110108"},
          {"order_type", "in"},
          {"wms_type", "it1"},
          {"bill_type", "O"},
          {"is_batch", "1"},
          {"customer_id", "3010"}},
         {"container_no"}},
        {"sales to ship",
         "TO2612110109",
         1541,
         nullptr,
         false,
         {"CRZWMSOrderOutDlg"},
         {{"order_id", "88109"}, {"order_type", "out"}, {"wms_type", "ot1"}, {"bill_type", "O"}},
         {}},
        {"a transport order asks for the customer",
         "TO2612100101",
         32932,
         "3301",
         false,
         {"CWarehouseSelectCustomDlg", "CRZWMSOrderInDlg"},
         {{"customer_id", "3301"}, {"order_type", "in"}, {"is_batch", "1"}},
         {"order_id", "order_number", "remark"}},
        {"an empty pick says so", "TO2612100101", 1518, "", false, {"CWarehouseSelectCustomDlg"}, {}, {}},
        {"a cancelled pick does nothing",
         "TO2612110109",
         1518,
         "3301",
         true,
         {"CWarehouseSelectCustomDlg"},
         {},
         {}},
    };
    auto page = OpenOrderPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        MakeCurrent(*page, c.current);
        if (c.picked != nullptr)
            platform::test::PushModalAction([&c](HWND box) {
                auto* picker = dynamic_cast<CMyDialog*>(CWnd::FromHandle(box));
                picker->m_record.SetValue("id", c.picked);
                picker->m_record.SetValue("name", "picked");
                static_cast<CDialog*>(picker)->EndDialog(c.cancel ? IDCANCEL : IDOK);
            });
        // Up to two actions are queued, in the order the dialogs appear. After the picker comes
        // the warning for an empty id, or the editor when more dialogs are expected than the
        // picker alone: two names with a picker queue a second closing, one name does not.
        std::string warning;
        if (c.picked != nullptr && *c.picked == '\0')
            platform::test::PushModalAction([&warning](HWND box) {
                // The box is closed whatever its class is, so the test cannot hang. If it was not
                // the warning, the text stays empty and the comparison below fails.
                if (auto* d = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    warning = d->m_text.str();
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
        else if (c.editors.size() > (c.picked ? 1u : 0u))
            platform::test::PushModalAction(
                [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
        page->OnCommandId(0, c.command);
        platform::test::ClearModalScript();
        EXPECT_EQ(OpenedNames(), c.editors);
        if (c.picked != nullptr && *c.picked == '\0') {
            EXPECT_EQ(warning, "客户信息选择错误，请选择正确的客户！");
        }
        if (opened.empty() || c.fields.empty())
            continue;
        // The last opened dialog is the editor, whether or not a picker came before it.
        const DialogOpenArgs& args = opened.back().args;
        // The editor opens on a new warehouse order even when its fields are filled from an
        // existing transport order.
        EXPECT_TRUE(args.newRecord);
        for (const auto& [name, value] : c.fields)
            EXPECT_EQ(args.GetField(name), CString(value)) << name;
        for (const char* name : c.absent)
            EXPECT_FALSE(args.HasField(name)) << name;
    }
}

} // namespace
