// Real dialogs registered in theDialogMap, sending tagged queries through the API client to
// the fake service and receiving the replies on the UI thread.

#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// The tests send queries or hand replies to dialogs and compare what CReplyDlg recorded, its tags,
// sequence numbers and codes, with what was asked. The fixture runs the client against the fake
// service and gives it reply targets over theDialogMap; several tests skip the client and call
// DeliverReplyToDialog themselves. Client replies are handled while messages are pumped, so a test
// waits with PumpUntil or inside a box's loop before it reads the records. A dialog can be found
// by its id only between Create and DestroyWindow, and the tests hold theDialogMapLock whenever
// they look into the map.
class CReplyDlg : public CMyDialog
{
  public:
    CReplyDlg() : CMyDialog(kTestTemplate, nullptr) {}

    // Does not call the base handler, so a reply is recorded here without filling a list or form.
    void OnQueryReply(CAPPParamItem* reply) override
    {
        tags.push_back(reply->GetChildValue("tag"));
        seqs.push_back(reply->GetChildValue("q_seq"));
        codes.push_back(reply->GetChildValue("code"));
        // Runs after the recording, so a hook that closes a box or destroys the dialog finds this
        // reply already noted.
        if (onReply)
            onReply(reply);
    }
    void OnSaveReply(CAPPParamItem* reply) override { saves.push_back(reply->GetChildValue("tag")); }

    // tags, seqs and codes grow together, so one index means the same reply in all three.
    std::vector<std::string> tags;
    std::vector<std::string> seqs;
    std::vector<std::string> codes;
    std::vector<std::string> saves;
    std::function<void(CAPPParamItem*)> onReply;
};

// Counts deletions of auto-deleting dialogs.
int g_selfClosedDeleted = 0;

class CSelfClosingDlg : public CReplyDlg
{
  public:
    // An object that deletes itself cannot be asked whether it still exists, so its end is counted
    // here.
    ~CSelfClosingDlg() override { ++g_selfClosedDeleted; }
};

class DialogRepliesTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        // Set before Start, so the client has somewhere to deliver from its first reply on.
        client.SetReplyTargets(&targets);
        client.Start();
        environment.client = &client;
        // The answer when a test queues none: one row with code 0, enough for tests that only look
        // at where replies go.
        fake.SetDefaultJson(R"({"code":"0","items":[{"id":"1"}],"rows":"1"})");
    }
    void TearDown() override
    {
        // Stopped while the targets and the fake still exist; they are destroyed only with the
        // fixture.
        client.Stop();
        DialogTestBase::TearDown();
    }

    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
};

TEST_F(DialogRepliesTest, DialogIsRegisteredFromInitialisationToDestruction)
{
    // Constructing a dialog takes the next number, so reading the counter first gives the expected
    // ids whatever ran before: if it stands at 7, the two get 7 and 8.
    const UINT firstId = theNextDialogId;
    CReplyDlg first;
    CReplyDlg second;
    EXPECT_EQ(first.GetDialogId(), firstId);
    EXPECT_EQ(second.GetDialogId(), firstId + 1);
    {
        CLockGuard guard(theDialogMapLock);
        EXPECT_EQ(FindDialog(first.GetDialogId()), nullptr); // not initialised yet
    }
    ASSERT_TRUE(first.Create(kTestTemplate));
    {
        CLockGuard guard(theDialogMapLock);
        EXPECT_EQ(FindDialog(first.GetDialogId()), &first);
        EXPECT_EQ(FindDialog(second.GetDialogId()), nullptr);
    }
    first.DestroyWindow();
    // Declared after the dialogs, so the lock is released before their destructors run.
    CLockGuard guard(theDialogMapLock);
    EXPECT_EQ(FindDialog(first.GetDialogId()), nullptr);
}

TEST_F(DialogRepliesTest, DestroyingAStaleDialogLeavesAnotherDialogsEntry)
{
    CReplyDlg dialog;
    CReplyDlg other;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    {
        CLockGuard guard(theDialogMapLock);
        // Plants another dialog under this id. DestroyWindow must then compare the pointer and not
        // simply erase by id.
        theDialogMap[dialog.GetDialogId()] = &other;
    }
    dialog.DestroyWindow();
    CLockGuard guard(theDialogMapLock);
    EXPECT_EQ(FindDialog(dialog.GetDialogId()), &other);
    // The planted entry survived the destruction, so it is removed by hand; otherwise the global
    // map would keep a pointer to a local that is about to go.
    theDialogMap.erase(dialog.GetDialogId());
}

TEST_F(DialogRepliesTest, TaggedQueryIsAnsweredByTagOnTheUiThread)
{
    CReplyDlg dialog;
    // Makes queries tagged main_list the counted ones; their replies carry the count as q_seq, the
    // others carry 0.
    dialog.m_mainListName = "main_list";
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CAPPParamItem params;
    params.AddChild("name", "x");
    dialog.SendQuery("/api/queryRegion", "main_list", &params, 0, 20, kFlagQuiet);
    dialog.SendQuery("/api/queryRegion", "region_combo", &params, 0, 20, kFlagQuiet);
    EXPECT_EQ(dialog.m_querySeq, 2); // only the main list's query counts
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.tags.size() == 2; }, 10000));
    // The two replies may come in either order, so a sorted copy is compared; dialog.tags keeps
    // its order because seqs is matched to it by index below.
    std::vector<std::string> sorted = dialog.tags;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"main_list", "region_combo"}));
    for (size_t i = 0; i < dialog.tags.size(); ++i)
        EXPECT_EQ(dialog.seqs[i], dialog.tags[i] == "main_list" ? "2" : "0");

    // The remembered request keeps the parameters as they were before paging was added.
    const CAPPParamItem* remembered = dialog.FindRememberedRequest("main_list");
    ASSERT_NE(remembered, nullptr);
    EXPECT_EQ(remembered->GetChildValue("api"), "/api/queryRegion");
    EXPECT_EQ(remembered->FindChild("params")->FindChild("offset"), nullptr);
    EXPECT_EQ(remembered->FindChild("params")->GetChildValue("name"), "x");

    // Paging re-sends the remembered request with the caller's sequence number.
    dialog.RequeryPage(2, "main_list", 20, 20);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog.tags.size() == 3; }, 10000));
    EXPECT_EQ(dialog.seqs.back(), "2");
    const std::vector<FakeCall> calls = fake.Calls();
    ASSERT_EQ(calls.size(), 3u);
    // Page values travel as JSON strings, hence the quotes around 20. The stored parameters had no
    // offset, so this one was added for the requery.
    EXPECT_NE(calls.back().json.find("\"offset\":\"20\""), std::string::npos) << calls.back().json;
    dialog.DestroyWindow();
}

TEST_F(DialogRepliesTest, ReplyArrivingWhileAModalBoxIsOpenIsHandledInsideItsLoop)
{
    CReplyDlg dialog;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    HWND box = nullptr;
    bool replied = false;
    bool handledInsideBox = false;
    auto closeBox = [&] { ::SendMessage(GetDlgItem(box, IDOK), BM_CLICK, 0, 0); };
    dialog.onReply = [&](CAPPParamItem*) {
        // The box disables its owner for as long as its loop runs.
        handledInsideBox = !dialog.IsWindowEnabled();
        // Whichever comes second closes the box: the reply if the box is already up, or the modal
        // action if the reply came first. Without both paths the box's loop could run forever.
        replied = true;
        if (box)
            closeBox();
    };
    platform::test::PushModalAction([&](HWND modal) {
        box = modal;
        if (replied)
            closeBox();
    });
    CAPPParamItem params;
    // Sent before the box opens and not pumped for, which leaves the reply to the box's own
    // message loop.
    dialog.SendQuery("/api/queryRegion", "while_modal", &params, 0, 20, kFlagQuiet);
    EXPECT_EQ(dialog.MessageBox("等待", "提示", MB_OK), IDOK);
    EXPECT_TRUE(handledInsideBox);
    ASSERT_EQ(dialog.tags.size(), 1u);
    EXPECT_EQ(dialog.tags[0], "while_modal");
    dialog.DestroyWindow();
}

TEST_F(DialogRepliesTest, ReplyForAClosedDialogIsDropped)
{
    auto* dialog = new CReplyDlg;
    ASSERT_TRUE(dialog->Create(kTestTemplate));
    // Kept apart because the dialog is deleted before the id is used.
    const UINT id = dialog->GetDialogId();
    dialog->DestroyWindow();
    delete dialog;

    // The reply of a request still in flight finds no dialog.
    CAPPParamItem params;
    client.Query({id, kRequestQuery, 0, "/api/queryRegion", "late", 1}, &params, 0, 10);
    // This only shows that the request reached the fake; the refusal itself is checked by the
    // direct delivery below.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.Calls().size() == 1; }, 10000));
    auto* reply = new CAPPParamItem;
    EXPECT_FALSE(DeliverReplyToDialog(id, reply));
    // A refused reply stays with the caller, who must delete it. Replies that were accepted are
    // not deleted by the tests.
    delete reply;
}

TEST_F(DialogRepliesTest, QueuedRepliesAreHandledInOrderByOneMessage)
{
    CReplyDlg dialog;
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    for (const char* tag : {"a", "b", "c"}) {
        auto* reply = new CAPPParamItem;
        reply->AddChild("cmd", "1");
        reply->AddChild("tag", tag);
        ASSERT_TRUE(DeliverReplyToDialog(dialog.GetDialogId(), reply));
    }
    auto* save = new CAPPParamItem;
    save->AddChild("cmd", "2");
    save->AddChild("tag", "RZ_ORDER");
    ASSERT_TRUE(DeliverReplyToDialog(dialog.GetDialogId(), save));
    auto* unknown = new CAPPParamItem;
    unknown->AddChild("cmd", "99");
    ASSERT_TRUE(DeliverReplyToDialog(dialog.GetDialogId(), unknown));
    // Takes all five replies in one call: cmd 1 goes to OnQueryReply, cmd 2 to OnSaveReply, and 99
    // is removed without reaching either.
    dialog.DrainReplies();
    EXPECT_EQ(dialog.tags, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(dialog.saves, (std::vector<std::string>{"RZ_ORDER"}));
    EXPECT_EQ(dialog.PendingReplyCount(), 0u);
    platform::test::ProcessEvents(); // the five posted code-69 messages find the list empty
    EXPECT_EQ(dialog.tags.size(), 3u);
    dialog.DestroyWindow();
}

TEST_F(DialogRepliesTest, DialogDestroyedByItsOwnReplyHandlerIsDeletedAfterTheHandler)
{
    g_selfClosedDeleted = 0;
    auto* dialog = new CSelfClosingDlg;
    // The dialog now frees itself, so the test neither deletes it nor uses the pointer after the
    // wait.
    dialog->SetAutoDelete(true);
    ASSERT_TRUE(dialog->Create(kTestTemplate));
    bool stillAliveAfterDestroy = false;
    dialog->onReply = [&, dialog](CAPPParamItem*) {
        dialog->DestroyWindow();
        stillAliveAfterDestroy = g_selfClosedDeleted == 0;
        dialog->m_record.SetValue("touched", "1"); // the object must still be there
    };
    // Two replies, so that one is still queued when the first handler destroys the dialog; the
    // object must still be deleted exactly once.
    for (int i = 0; i < 2; ++i) {
        auto* reply = new CAPPParamItem;
        reply->AddChild("cmd", "1");
        ASSERT_TRUE(DeliverReplyToDialog(dialog->GetDialogId(), reply));
    }
    ASSERT_TRUE(platform::test::PumpUntil([&] { return g_selfClosedDeleted == 1; }, 5000));
    EXPECT_TRUE(stillAliveAfterDestroy);
}

TEST_F(DialogRepliesTest, OfflineQueriesOfOtherTablesFailQuietlyInsteadOfShowingWaybills)
{
    environment.offline = true;
    CReplyDlg dialog;
    dialog.m_tableName = "RZ_CUSTOMER";
    ASSERT_TRUE(dialog.Create(kTestTemplate));
    CAPPParamItem params;
    EXPECT_EQ(dialog.SendQuery("/api/queryRZCustomer", "customers", &params, 0, 40, 0), 0);
    // The failure reply was handled inside SendQuery, so nothing is pumped before this check.
    ASSERT_EQ(dialog.codes.size(), 1u); // answered at once, without the service
    EXPECT_NE(dialog.codes[0], "0");
    // No main list is named here, and this query is counted too.
    EXPECT_EQ(dialog.seqs[0], "2");
    EXPECT_EQ(environment.queries.load(), 0);
    dialog.DestroyWindow();
}

TEST(DialogErrorText, MapsCodesToTheUsersTexts)
{
    // Codes without a text of their own share one by range, as 412 and 499 do, or 505 and 900. 804
    // lies inside the latter range yet keeps its own text, so the single code has to win.
    const std::pair<int, const char*> cases[] = {
        {0, ""},
        {-3, ""},
        {204, "操作成功"},
        {301, "从定向"},
        {401, "用户名或密码错误"},
        {412, "请求错误"},
        {499, "请求错误"},
        {500, "服务器内部错误"},
        {505, "服务器端错误"},
        {900, "服务器端错误"},
        {804, "网络错误，请检查网络"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_STREQ(CMyDialog::GetErrorText(code), text) << code;
}

} // namespace
