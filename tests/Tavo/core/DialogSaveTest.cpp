// Saving and deleting against the fake service: required fields, the save request, failures
// that keep the form, the change event that reaches another open dialog, and deletes.

#include "Tavo/controls/AlertDlg.h"
#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/events/RZEventManager.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace platform::test;

namespace
{

// The tests drive a customer editor and a customer list page through saves and deletes, mostly by
// sending the buttons' commands to real windows. A test queues the service's answer first, then
// sends the command and pumps messages until the reply has left a mark, such as an entry from
// OnSaveFinished or a row gone from the list. Results are read from the request the fake received,
// from the windows, and from the events the bus brought to other dialogs. A modal box would block
// the test, so the action that reads and closes it is pushed before the step that raises it.
std::string U8s(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

constexpr const char* kInsertPath = "/api/insertRZCustomer";
constexpr const char* kUpdatePath = "/api/updateRZCustomer";
constexpr const char* kDeletePath = "/api/deleteRZCustomer";

// The environment of the harness with the data-change bus behind it.
class BusEnvironment : public TestEnvironment
{
  public:
    bool PublishDataEvent(const CString& name, int code, UINT senderId, CAPPParamItem* params) override
    {
        // Without a bus this returns false and publishes nothing; the fixture sets the global only
        // for the length of a test.
        return theEventManager && theEventManager->Publish(name, code, senderId, params);
    }
};

// A customer editor: id, a required name, a phone and a credit limit, with save and modify.
class CCustomerDlg : public CMyDialog
{
  public:
    CCustomerDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        m_tableName = "RZ_CUSTOMER";
        // The record's id chooses between the insert and update paths when the form is saved.
        m_apiPaths[kPathInsert] = kInsertPath;
        m_apiPaths[kPathUpdate] = kUpdatePath;
        m_apiPaths[kPathDelete] = kDeletePath;
        form = new CControlItem;
        form->name = "RZ_CUSTOMER";
        form->type = "table";
        form->db_type = "table";
        // Edits are 24 high and 30 apart, so id, name, phone and credit start at 10, 40, 70 and
        // 100.
        int y = 10;
        for (const auto& [field, caption, kind] :
             {std::tuple{"id", "编号", "string"}, std::tuple{"name", "客户名称", "string"},
              std::tuple{"phone", "电话", "tel"}, std::tuple{"credit", "信用额度", "money"}}) {
            CControlItem* item = form->AddItem(field, caption, nullptr, kind, "edit", 0);
            item->value_rc = CRect(100, y, 300, y + 24);
            y += 30;
        }
        // Red is what makes a field required: CheckRequiredFields reports an empty field of this
        // colour by its caption.
        form->FindItem("name")->value_color = RGB(255, 0, 0);
        AddItem(form);
        // The tests press these buttons by sending their ids as WM_COMMAND, 1901 to save and 1938
        // to modify.
        AddButtonItem("small_button", "保存", 1901, 10, 300, 80, 30);
        AddButtonItem("small_button", "修改", 1938, 100, 300, 80, 30);
    }
    // Called for failed saves as well as good ones, which is why SaveAndWait can wait on it. A
    // good save leaves "0:RZ_CUSTOMER".
    void OnSaveFinished(int code, const char* tag, const char*) override
    {
        finished.push_back(std::to_string(code) + ":" + tag);
    }
    void Type(const char* field, const char* gbk)
    {
        // Writes to the window and not to the item's value, as typing would, because a save reads
        // the windows. The dialog must have been created and the field must exist, since neither
        // pointer is checked.
        FindItemIn(m_tableName, field)->window->SetWindowText(gbk);
    }
    CString Shown(const char* field)
    {
        CString text;
        FindItemIn(m_tableName, field)->window->GetWindowText(text);
        return text;
    }
    bool ReadOnly(const char* field)
    {
        return (FindItemIn(m_tableName, field)->window->GetStyle() & ES_READONLY) != 0;
    }
    bool ButtonEnabled(int id) { return FindItemById(id)->window->IsWindowEnabled() != FALSE; }

    CControlItem* form;
    std::vector<std::string> finished;
};

// Another open page that shows customers and records what it is told.
class CCustomerListDlg : public CMyDialog
{
  public:
    CCustomerListDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(600, 400);
        m_mainListName = "customer_list";
        m_apiPaths[kPathDelete] = kDeletePath;
        list = new CControlItem;
        list->type = "list";
        list->name = "customer_list";
        list->table_name = "RZ_CUSTOMER";
        list->value_rc = CRect(0, 0, 580, 300);
        for (const char* column : {"id", "number", "name"}) {
            CControlItem* item = list->AddItem(column, column, nullptr, "string", "edit", 0);
            (void)item;
        }
        AddItem(list);
    }
    void OnRecordChanged(const CString& name, CAPPParamItem* row) override
    {
        // A value missing from the row leaves its place empty, so an update without is_verified
        // reads "rz_customer:57:".
        events.push_back(name.str() + ":" + row->GetChildValue("id") + ":" +
                         row->GetChildValue("is_verified"));
    }
    void RefreshEventRow(const CString& name, CAPPParamItem* row) override
    {
        // The prefix tells this hook from OnRecordChanged: an insert arrives here, an update or a
        // removal there.
        events.push_back("refresh " + name.str() + ":" + row->GetChildValue("id"));
    }
    // Rows count as invalidated unless told otherwise, because a delete leaves other rows alone
    // while m_deleteInvalidOnly is on.
    void AddCustomer(const char* id, const char* number, const char* invalid = "1")
    {
        auto* record = new CRZTable;
        record->SetValue("id", id);
        record->SetValue("number", number);
        record->SetValue("is_invalid", invalid);
        // The list takes the record over, so it is not deleted here; -1 puts it at the end.
        AddRecordToList(record, list, -1);
    }
    CMyListCtrl* Grid() { return dynamic_cast<CMyListCtrl*>(list->window); }
    std::vector<std::string> ShownIds()
    {
        std::vector<std::string> ids;
        // Positions are turned into row ids first because the data is kept by row id, so the
        // result follows the order on screen.
        for (int pos = 0; pos < Grid()->GetItemCount(); ++pos)
            ids.push_back(Grid()->GetItemData(Grid()->GetRowId(pos))->GetValue("id").str());
        return ids;
    }

    CControlItem* list;
    std::vector<std::string> events;
};

// Holds two open dialogs on the same bus, so a test can check both that the other dialog hears of
// a change and that the sender does not. Members are destroyed in reverse order, which puts the
// dialogs before the client, the bus and the item windows they use.
class SaveTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        // Comes before any dialog is created, so that the items' windows are made by the test's
        // maker.
        itemWindows.Install(&testMadeWindows);
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&busEnvironment);
        // The events are registered before the dialogs subscribe to one of them below.
        bus.RegisterAllEvents();
        theEventManager = &bus;
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        busEnvironment.client = &client;
        editor.m_editNew = 1; // set by the opener before the window exists
        ASSERT_TRUE(editor.Create(kTestTemplate));
        ASSERT_TRUE(page.Create(kTestTemplate));
        page.GetOrAddTableContainer(*page.list);
        ASSERT_TRUE(bus.Subscribe("rz_customer", page.GetDialogId()));
        ASSERT_TRUE(bus.Subscribe("rz_customer", editor.GetDialogId()));
    }
    void TearDown() override
    {
        // The client stops first, so no new reply comes in while the dialogs are being taken down.
        client.Stop();
        // GetSafeHwnd gives null for a window that is already gone, or that was never made because
        // SetUp stopped at a failed assertion.
        if (editor.GetSafeHwnd())
            editor.DestroyWindow();
        page.DestroyWindow();
        DestroyBusyPopup();
        // The bus is a member of the fixture, so the global must not go on pointing at it after
        // the test.
        theEventManager = nullptr;
        // Drops actions that no box used, which could otherwise answer a box in a later test.
        ClearModalScript();
        DialogTestBase::TearDown();
    }
    // Runs the save and waits for its reply; the warning the reply raises, if any, is read and
    // dismissed.
    std::string SaveAndWait(CMyDialog& dialog, std::vector<std::string>& finished)
    {
        std::string warning;
        // Reads the text before EndDialog, while the box still exists.
        PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        // Waiting for growth, not for a fixed count, lets one test save several times with the
        // same list.
        const size_t before = finished.size();
        dialog.SendMessage(WM_COMMAND, 1901, 0);
        EXPECT_TRUE(PumpUntil([&] { return finished.size() > before; }, 20000));
        // A save without a warning leaves the action unused. It refers to the local string above,
        // so it must not outlive this call.
        ClearModalScript();
        return warning;
    }
    std::vector<FakeCall> SavesSent(const char* path) { return fake.CallsTo(path); }

    // Values are read from the windows, which the small test maker makes.
    CTestMadeWindows<CItemWindowsContext> testMadeWindows;
    ItemWindowsScope itemWindows; // put back last, after every window is gone
    BusEnvironment busEnvironment;
    CRZEventManager bus;
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    CCustomerDlg editor;
    CCustomerListDlg page;
};

TEST_F(SaveTest, EmptyRequiredFieldIsNamedAndNothingIsSent)
{
    struct Case {
        const char* name;
        const char* expected; // the warning, empty for none
    } cases[] = {
        {"", "【客户名称】的内容不能为空，请输入正确内容后再保存!"},
        {"   ", "【客户名称】的内容不能为空，请输入正确内容后再保存!"}, // spaces are empty
    };
    for (const Case& c : cases) {
        editor.Type("name", c.name);
        std::string warning;
        PushModalAction([&](HWND box) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        // The check refuses the save before a request is made, so there is no reply to wait for
        // and posts can be read at once.
        editor.SaveForm(30, 1901);
        EXPECT_EQ(warning, c.expected);
        EXPECT_EQ(busEnvironment.posts.load(), 0);
    }
}

TEST_F(SaveTest, OnlyTheFirstEmptyDirectChildIsReported)
{
    CControlItem* contact = editor.form->FindItem("phone");
    // Makes phone required too. Both fields are now empty, and name is reported because it comes
    // first in the form.
    contact->value_color = RGB(255, 0, 0);
    contact->displayname = "电话:";
    editor.Type("name", "");
    std::string warning;
    PushModalAction([&](HWND box) {
        warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    EXPECT_FALSE(editor.CheckRequiredFields());
    EXPECT_EQ(warning, "【客户名称】的内容不能为空，请输入正确内容后再保存!");
}

TEST_F(SaveTest, SavedRecordLocksTheFormAndReachesTheOtherDialog)
{
    editor.Type("name", "顺达物流");
    editor.Type("phone", "0755-1234");
    editor.Type("credit", "1200.5");
    // The service's JSON is UTF-8, so the text is a u8 literal whose bytes U8s passes on
    // unchanged; the windows are given plain literals instead.
    fake.QueueJson(U8s(u8R"({"code":"0","items":[{"id":"57","name":"顺达物流","phone":"0755-1234"}]})"));
    const std::string warning = SaveAndWait(editor, editor.finished);
    EXPECT_EQ(warning, "");
    EXPECT_EQ(editor.finished, std::vector<std::string>{"0:RZ_CUSTOMER"});

    // What went out: one record under items, through the insert path (no id yet).
    const std::vector<FakeCall> sent = SavesSent(kInsertPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].json.find(U8s(u8R"("name":"顺达物流")")), std::string::npos) << sent[0].json;
    // Searching backwards from position 0 can match only at the very start, so the body has to
    // open with items and a record whose id is empty.
    EXPECT_EQ(sent[0].json.rfind(R"({"items":[{"id":"","name":)", 0), 0u) << sent[0].json;
    EXPECT_NE(sent[0].json.find(R"("credit":"1200.5")"), std::string::npos) << sent[0].json;

    // The other page heard of it once, as an insert; the sender itself did not.
    EXPECT_EQ(page.events, std::vector<std::string>{"refresh rz_customer:57"});
    EXPECT_TRUE(editor.finished.size() == 1);
    // The saved record is in the form, which is now read-only until modify.
    EXPECT_EQ(editor.m_record.GetValue("id"), "57");
    // Nothing was typed into id, so the 57 in the window can only have come from the reply.
    EXPECT_EQ(editor.Shown("id"), "57");
    EXPECT_EQ(editor.m_editNew, 0);
    EXPECT_TRUE(editor.ReadOnly("name"));
    EXPECT_FALSE(editor.ButtonEnabled(1901));
    EXPECT_TRUE(editor.ButtonEnabled(1938));
    // The success tip.
    ProcessEvents();
    // An assertion that stops the test, because the next line uses the pointer.
    ASSERT_NE(GetShownBusyPopup(), nullptr);
    EXPECT_EQ(GetShownBusyPopup()->m_text, CString("保存信息成功!"));

    // Modify unlocks the form; the next save goes through the update path as an update.
    editor.SendMessage(WM_COMMAND, 1938, 0);
    EXPECT_FALSE(editor.ReadOnly("name"));
    EXPECT_EQ(editor.m_editModify, 1);
    editor.Type("phone", "0755-9999");
    fake.QueueJson(R"({"code":"0","items":[{"id":"57","phone":"0755-9999"}]})");
    EXPECT_EQ(SaveAndWait(editor, editor.finished), "");
    ASSERT_EQ(SavesSent(kUpdatePath).size(), 1u);
    // Only the newest entry is compared, since the insert's refresh event is still in the list. An
    // update comes through OnRecordChanged, and the reply has no is_verified, hence the bare colon
    // at the end.
    EXPECT_EQ(page.events.back(), "rz_customer:57:");
}

TEST_F(SaveTest, FailedSaveKeepsTheDialogAndWhatWasTyped)
{
    // A msg from the service is shown in brackets, while a bare code such as 483 or 504 gets a
    // text of the program's own. A null warning means that only the beginning of the text is
    // compared.
    struct Case {
        std::function<void(FakeService&)> fault;
        const char* warning;
    } cases[] = {
        {[](FakeService& f) { f.QueueJson(U8s(u8R"({"code":"415","msg":"客户已被锁定"})")); },
         "【客户已被锁定】"},
        {[](FakeService& f) { f.QueueJson(R"({"code":"483"})"); }, "保存失败!条件限制，不允许修改！"},
        {[](FakeService& f) { f.QueueJson(R"({"code":"504"})"); }, "保存失败!网关超时，请稍后再试"},
        // A web page in place of the service's JSON names the HTTP status it came with.
        {[](FakeService& f) { f.QueueFault(FakeFault::Malformed); },
         "【服务器应答不是服务的数据（HTTP 200）】"},
        {[](FakeService& f) { f.QueueFault(FakeFault::CutConnection); }, nullptr},
    };
    // The cases share one editor, so each failure must leave it ready for the next save.
    for (const Case& c : cases) {
        editor.Type("name", "顺达物流");
        editor.Type("credit", "88.20");
        c.fault(fake);
        const std::string warning = SaveAndWait(editor, editor.finished);
        if (c.warning)
            EXPECT_EQ(warning, c.warning);
        else
            EXPECT_EQ(warning.rfind("保存失败!", 0), 0u) << warning; // the transport's own text
        // Lets messages posted during the failure run first, so that a late close of the window
        // would be noticed below.
        ProcessEvents();
        EXPECT_NE(editor.GetSafeHwnd(), nullptr) << warning;
        EXPECT_EQ(editor.Shown("name"), "顺达物流");
        EXPECT_EQ(editor.Shown("credit"), "88.20");
        // Still a new record, so trying again is again an insert.
        EXPECT_EQ(editor.m_editNew, 1);
        EXPECT_FALSE(editor.ReadOnly("name"));
        EXPECT_TRUE(editor.ButtonEnabled(1901)) << "the save can be tried again";
        EXPECT_TRUE(page.events.empty());
    }
}

TEST_F(SaveTest, IdDecidesBetweenInsertAndUpdatePath)
{
    // An empty id, 0 and text that is no number all count as not yet saved and take the insert
    // path; 12 takes the update path.
    struct Case {
        const char* id;
        const char* path;
    } cases[] = {{"", kInsertPath}, {"0", kInsertPath}, {"abc", kInsertPath}, {"12", kUpdatePath}};
    editor.Type("name", "顺达物流");
    for (const Case& c : cases) {
        editor.form->FindItem("id")->value = c.id;
        // A refusal on purpose: a successful save would lock the form and store an id, and the
        // next case could not start from the same state.
        fake.QueueJson(R"({"code":"1"})");
        (void)SaveAndWait(editor, editor.finished);
        const std::vector<FakeCall> calls = fake.Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().path, c.path) << c.id;
    }
}

TEST_F(SaveTest, NumberThatDoesNotReadAsOneIsNeverSent)
{
    editor.Type("name", "顺达物流");
    editor.Type("credit", "1-2");
    std::string warning;
    PushModalAction([&](HWND box) {
        warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    editor.SaveForm(30, 1901);
    // The warning names the field by its caption, and it comes before anything is posted.
    EXPECT_EQ(warning, "【信用额度】输入有误，请输入正确后再保存！");
    EXPECT_EQ(busEnvironment.posts.load(), 0);
}

TEST_F(SaveTest, DeleteAsksThenRemovesTheRowsTheServiceDeleted)
{
    page.AddCustomer("57", "C057");
    page.AddCustomer("58", "C058", "0"); // not invalidated: never deleted from here
    page.AddCustomer("", "NEW");         // never saved: left out of a checked delete
    // All three rows are checked, but only 57 is both saved and invalidated, so the question
    // speaks of one record.
    for (int pos = 0; pos < 3; ++pos)
        page.Grid()->SetCheck(page.Grid()->GetRowId(pos), 0, 1);
    std::string question;
    PushModalAction([&](HWND box) {
        question = static_cast<CQueryDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    fake.QueueJson(R"({"code":"0","items":[{"id":"57","is_deleted":"1"}]})");
    page.SendMessage(WM_COMMAND, 1903, 0);
    EXPECT_EQ(question, "    您真的要删除选中的【1条】的记录吗?  删除后将不能恢复!");
    // The row goes only when the reply has been handled, so the wait is for the list to shrink
    // from three rows to two.
    ASSERT_TRUE(PumpUntil([&] { return page.ShownIds().size() == 2; }, 20000));
    EXPECT_EQ(page.ShownIds(), (std::vector<std::string>{"58", ""}));
    const std::vector<FakeCall> sent = SavesSent(kDeletePath);
    ASSERT_EQ(sent.size(), 1u);
    // Only the id is sent for a row to be deleted, not the whole record.
    EXPECT_NE(sent[0].json.find(R"({"items":[{"id":"57"}]})"), std::string::npos) << sent[0].json;
    ProcessEvents();
    ASSERT_NE(GetShownBusyPopup(), nullptr);
    EXPECT_EQ(GetShownBusyPopup()->m_text, CString("删除记录成功!"));
}

TEST_F(SaveTest, DeleteOfTheSelectedRowAsksByNumberAndNoSendsNothing)
{
    page.m_deleteInvalidOnly = false;
    page.AddCustomer("57", "C057");
    page.AddCustomer("", "NEW");
    // No row is checked in this test, so the delete falls on the selected one.
    page.Grid()->SetCurSel(1);
    page.SendMessage(WM_COMMAND, 1903, 0); // never saved: gone at once, no question
    EXPECT_EQ(page.ShownIds(), std::vector<std::string>{"57"});
    // With the unsaved row gone, 57 is the only one left, at position 0.
    page.Grid()->SetCurSel(0);
    std::string question;
    PushModalAction([&](HWND box) {
        question = static_cast<CQueryDlg*>(CWnd::FromHandle(box))->m_text.str();
        // Answers no, so both the request count and the row must stay as they were.
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
    });
    page.SendMessage(WM_COMMAND, 1903, 0);
    EXPECT_EQ(question, "    您真的要删除单号为【C057】的记录吗?  删除后将不能恢复!");
    EXPECT_EQ(busEnvironment.posts.load(), 0);
    EXPECT_EQ(page.ShownIds(), std::vector<std::string>{"57"});
}

TEST_F(SaveTest, DeleteSentAsASavePublishesARemovalToTheEditor)
{
    page.AddCustomer("57", "C057");
    // The editor hears of rows that another page deletes through the save path.
    CAPPParamItem request;
    // AddChild returns the child it made, so the calls nest: items holds an item, which holds the
    // id.
    request.AddChild("items", "")->AddChild("item", "")->AddChild("id", "57");
    fake.QueueJson(R"({"code":"0","items":[{"id":"57","is_deleted":"1"}]})");
    // A second page plays the listener, because the page that sends is not told of its own change.
    CCustomerListDlg other;
    ASSERT_TRUE(other.Create(kTestTemplate));
    ASSERT_TRUE(bus.Subscribe("rz_customer", other.GetDialogId()));
    // Sent as a save although the path is the delete one, so the reply is handled as a save's and
    // its change is published on the bus.
    page.PostSave(kDeletePath, "customer_list", &request, kFlagQuiet);
    ASSERT_TRUE(PumpUntil([&] { return !other.events.empty(); }, 20000));
    EXPECT_EQ(other.events, std::vector<std::string>{"rz_customer:57:"});
    EXPECT_TRUE(page.events.empty()); // never told of its own change
    // TearDown knows only the editor and the page, so this window is destroyed here.
    other.DestroyWindow();
}

TEST_F(SaveTest, FailedDeleteShowsTheServersWordsAndKeepsTheRows)
{
    page.m_deleteInvalidOnly = false;
    page.AddCustomer("57", "C057");
    page.Grid()->SetCurSel(0);
    // Two boxes come in turn and the actions are used in the order pushed: this one confirms the
    // question, the next reads the warning.
    PushModalAction([](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    std::string warning;
    PushModalAction([&](HWND box) {
        warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    // The code must be exactly "0" for a delete to succeed; "00" is a failure though it has the
    // same numeric value. With no msg, the plain failure text is shown.
    fake.QueueJson(R"({"code":"00"})");
    page.SendMessage(WM_COMMAND, 1903, 0);
    // A failed delete changes no row, so the wait is for the warning's text instead.
    ASSERT_TRUE(PumpUntil([&] { return !warning.empty(); }, 20000));
    EXPECT_EQ(warning, "删除失败！");
    EXPECT_EQ(page.ShownIds(), std::vector<std::string>{"57"});
}

} // namespace
