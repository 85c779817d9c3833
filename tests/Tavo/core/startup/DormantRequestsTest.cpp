// The main dialog's requests and handlers that no step uses yet, called directly and answered
// by the service's stand-in: super data, warehouse customers, the printer-binding refresh, one
// print template, the heartbeat and the version text.
#include "SyncFixture.h"
#include "tests/Tavo/core/FakeClientSettings.h"

#include "Tavo/core/ReplyRouting.h"

namespace
{

// Calls the dialog's handlers directly with hand-built replies, or sends one request to the fake
// service, then checks the session, the local tables and the calls the fake recorded. Connect runs
// first in each test: it opens the dialog against the fake and fills in the session values the
// requests carry. Where a request is expected, the recorded calls are read only after
// WaitForBackground, because requests do not finish within the call that starts them. Tests that
// loop over cases make a new fake and close the dialog in each pass, so no case sees the calls of
// the one before.
class DormantRequestsTest : public SyncFixture
{
  protected:
    // The dialog must be open before PointAtFake and the session setters can use it. The
    // department is set both in the session and in theLogisticsDB, since each keeps its own copy,
    // and the two must agree. loggedInMark is not touched, so a test whose outcome depends on it
    // sets it after this call.
    void Connect(FakeService& fake)
    {
        fake.ServeFixtures();
        OpenDialog(fake.Port());
        PointAtFake(*dialog, fake);
        dialog->SetSessionId(FakeService::SessionId());
        dialog->SetLoginState(kLoginDone);
        dialog->GetSession().departmentId = "7";
        dialog->GetSession().userName = "demo";
        theLogisticsDB.SetCompanyId("1001");
        theLogisticsDB.SetDepartmentId("7");
    }

    // Holds nothing but the code, so a test adds just the members it needs. The caller keeps
    // ownership: handlers get a plain pointer through get(), and the reply is destroyed when the
    // test's scope ends.
    static std::unique_ptr<CAPPParamItem> Reply(const char* code)
    {
        auto reply = std::make_unique<CAPPParamItem>();
        reply->AddChild("code", code);
        return reply;
    }

    // Constants grouped by their type, as the session stores them.
    static void AddUnits(CAPPParamItem& reply, std::initializer_list<const char*> codes)
    {
        // The array's name is the constant's type. With {"kg", "t"} the reply holds items.unit
        // with two entries, kg described as "unit kg" and t as "unit t", which end up in
        // RZ_CONSTANT as two rows with type 'unit'.
        CAPPParamItem* units = reply.GetOrAddChild("items")->AddArray("unit");
        for (const char* code : codes) {
            CAPPParamItem* item = units->AddObject("item");
            item->AddChild("code", code);
            item->AddChild("descr", std::string("unit ") + code);
        }
    }

    static void GiveRights(CSession& session)
    {
        session.rightsList = std::make_unique<CAPPParamItem>();
        session.rightsList->AddObject("item")->AddChild("name", "wms_in");
    }

    // The size test demands at least one character between the prefix and the closing '!'. A
    // prefix followed directly by '!' is exactly prefix.size() + 1 long and fails, so a warning
    // that lost its error text is caught. The error text itself is not compared.
    bool HasPrefixAndBang(const std::string& text, const std::string& prefix)
    {
        return text.rfind(prefix, 0) == 0 && text.size() > prefix.size() + 1 && text.back() == '!';
    }
};

} // namespace

TEST_F(DormantRequestsTest, SuperDataStoresTheConstantGroupsThenAsksForLayoutsOrRights)
{
    struct RightsCase {
        bool withRights;
        const char* nextPath;
    };
    for (const RightsCase& c :
         {RightsCase{true, "/api/queryUITableVersion"}, RightsCase{false, "/api/queryUserPermission"}}) {
        SCOPED_TRACE(c.nextPath);
        FakeService fake;
        Connect(fake);
        if (c.withRights)
            GiveRights(dialog->GetSession());
        auto reply = Reply("0");
        AddUnits(*reply, {"kg", "t"});
        // Runs the handler within this call, so the tree and the table can be checked at once;
        // only the request that follows needs the wait.
        dialog->OnSuperDataReply(reply.get());
        const CAPPParamItem* units = dialog->GetSession().constantsTree->GetChild("unit");
        ASSERT_NE(units, nullptr);
        EXPECT_EQ(units->children.size(), 2u);
        EXPECT_EQ(Count("select count(*) from RZ_CONSTANT where type='unit'"), 2);
        WaitForBackground(fake);
        // The chain goes on from there; its first step is the one the rights choose.
        ASSERT_FALSE(fake.Calls().empty());
        // Further steps may have been recorded during the same wait, so the first call alone shows
        // which way the handler went.
        EXPECT_EQ(fake.Calls()[0].path, c.nextPath);
        // Counts over the whole chain: with rights already in the session, no later step may ask
        // for them either.
        EXPECT_EQ(CallsTo(fake, "/api/queryUserPermission"), c.withRights ? 0 : 1);
        if (!c.withRights) {
            const auto params = Params(fake, c.nextPath);
            EXPECT_EQ(params->GetChildValue("department_id"), "7");
            EXPECT_EQ(params->GetChildValue("username"), "demo");
            EXPECT_EQ(params->GetChildValue("rows"), "2000");
        }
        // The dialog belongs to the fixture and would outlive this pass's fake, so it is closed
        // while the service it talks to still exists.
        CloseDialog();
    }
}

TEST_F(DormantRequestsTest, TheServicesFlatSuperDataRowsLeaveTheConstantsAsTheyWere)
{
    FakeService fake;
    Connect(fake);
    // Puts one known constant in the tree and the table first. Without it, a reply that wiped the
    // constants could not be told from one that left them alone.
    auto seeded = Reply("0");
    AddUnits(*seeded, {"kg"});
    // StoreConstants takes the node whose children are the groups, here "items", not the whole
    // reply; true writes the table as well as the tree.
    ASSERT_TRUE(dialog->GetSession().StoreConstants(seeded->FindChild("items"), true));
    dialog->RequestSuperData();
    WaitForBackground(fake);
    const auto asked = Params(fake, "/api/querySuperData");
    EXPECT_EQ(asked->GetChildValue("is_deactive"), "0");
    EXPECT_EQ(asked->GetChildValue("offset"), "0");
    EXPECT_EQ(asked->GetChildValue("rows"), "2000");
    EXPECT_EQ(Count("select count(*) from RZ_CONSTANT where type='unit' and code='kg'"), 1);
    ASSERT_NE(dialog->GetSession().constantsTree->GetChild("unit"), nullptr);
    // The chain's next request follows all the same.
    EXPECT_EQ(CallsTo(fake, "/api/queryUserPermission"), 1);
}

TEST_F(DormantRequestsTest, FailedRepliesWarnAndGiveTheLoginFormBackOnlyBeforeALogin)
{
    struct FailureCase {
        // A pointer to member lets one loop run both handlers through the same checks.
        void (CTavoDlg::*handler)(CAPPParamItem*);
        const char* prefix;
        bool loggedIn;
        bool formEnabled;
    };
    const FailureCase cases[] = {
        {&CTavoDlg::OnSuperDataReply, "获取权限返回错误，错误号为", false, true},
        {&CTavoDlg::OnSuperDataReply, "获取权限返回错误，错误号为", true, false},
        {&CTavoDlg::OnWmsCustomerReply, "获取仓储客户信息错误，错误号为", false, true},
        {&CTavoDlg::OnWmsCustomerReply, "获取仓储客户信息错误，错误号为", true, false},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + (c.loggedIn ? " logged in" : " at login"));
        FakeService fake;
        Connect(fake);
        dialog->GetSession().loggedInMark = c.loggedIn;
        // Starts from a disabled form, so an enabled one afterwards can only be the handler's
        // work. For a user already logged in, the form has to stay disabled.
        Login().EnableControls(false);
        std::string shown;
        // Set up before the handler runs, because the warning is shown and answered inside that
        // call.
        AnswerWarning(shown);
        auto reply = Reply("500");
        (dialog.get()->*c.handler)(reply.get());
        EXPECT_TRUE(HasPrefixAndBang(shown, c.prefix)) << shown;
        EXPECT_EQ(FormEnabled(), c.formEnabled);
        // A failed reply must not move the chain on to its next request.
        EXPECT_TRUE(fake.Calls().empty());
        CloseDialog();
    }
}

TEST_F(DormantRequestsTest, WarehouseCustomersReplaceTheSessionsListOnlyWhenTheReplyHoldsThem)
{
    FakeService fake;
    Connect(fake);
    CSession& session = dialog->GetSession();
    session.wmsCustomerList = std::make_unique<CAPPParamItem>();
    session.wmsCustomerList->AddObject("item")->AddChild("id", "1");
    // A successful code without an "items" member: the list of one customer already in the session
    // has to survive it.
    auto withoutItems = Reply("0");
    dialog->OnWmsCustomerReply(withoutItems.get());
    ASSERT_EQ(session.wmsCustomerList->children.size(), 1u);

    auto reply = Reply("0");
    CAPPParamItem* items = reply->AddArray("items");
    for (const char* id : {"3001", "3002"})
        items->AddObject("item")->AddChild("id", id);
    dialog->OnWmsCustomerReply(reply.get());
    // Two, not three: the new list takes the old one's place instead of being added to it, and
    // keeps the reply's order.
    ASSERT_EQ(session.wmsCustomerList->children.size(), 2u);
    EXPECT_EQ(session.wmsCustomerList->children[0]->GetChildValue("id"), "3001");
    EXPECT_EQ(session.wmsCustomerList->children[1]->GetChildValue("id"), "3002");
}

TEST_F(DormantRequestsTest, ThePrinterRefreshAsksForOneTemplatesBindingsAndStoresNothing)
{
    FakeService fake;
    Connect(fake);
    // Taken as a baseline, so the check holds whatever rows the table already has.
    const int before = Count("select count(*) from RZ_SETUP_PRINTER");
    dialog->RequestPrinterSetupRefresh("标准运单", "7");
    WaitForBackground(fake);
    const auto asked = Params(fake, "/api/querySetupPrinter");
    EXPECT_EQ(asked->GetChildValue("temp_name"), "标准运单");
    EXPECT_EQ(asked->GetChildValue("department_id"), "7");
    EXPECT_EQ(asked->GetChildValue("offset"), "0");
    EXPECT_EQ(asked->GetChildValue("rows"), "10");
    // No handler takes its tag.
    EXPECT_EQ(Count("select count(*) from RZ_SETUP_PRINTER"), before);
}

TEST_F(DormantRequestsTest, OnePrintTemplateIsStoredAndReplacesItsOlderVersion)
{
    FakeService fake;
    Connect(fake);
    for (const char* version : {"1", "2"}) {
        // Lives on the stack, so StorePrintTemplate may read the node but not take it over.
        CAPPParamItem node;
        node.AddChild("id", "601");
        node.AddChild("company_id", "1001");
        node.AddChild("department_id", "7");
        node.AddChild("type", "s_order");
        node.AddChild("name", "标准运单");
        node.AddChild("version", version);
        node.AddChild("content", std::string("<page v") + version + ">");
        EXPECT_TRUE(dialog->StorePrintTemplate(&node));
    }
    // Both passes use id 601. One row left, with the content of version 2, shows that the second
    // store replaced the first.
    EXPECT_EQ(Count("select count(*) from RZ_PRINT_TEMP where id=601"), 1);
    EXPECT_EQ(theLogisticsDB.GetPrintTemplateContent("601"), "<page v2>");
    // A missing node is reported as false.
    EXPECT_FALSE(dialog->StorePrintTemplate(nullptr));
}

TEST_F(DormantRequestsTest, AHeartbeatRefusedWith401LogsInAgainOnlyWhenLoggedIn)
{
    struct HeartbeatCase {
        const char* sessionId;
        bool loggedIn;
        bool logsInAgain;
    };
    // The fake accepts the first id, so that beat gets no 401. The expired id is refused in both
    // other cases, and loggedInMark alone decides whether a new login follows.
    const HeartbeatCase cases[] = {
        {"fake-session-7f3a", true, false},
        {"expired-session", true, true},
        {"expired-session", false, false},
    };
    for (const HeartbeatCase& c : cases) {
        SCOPED_TRACE(std::string(c.sessionId) + (c.loggedIn ? " logged in" : ""));
        FakeService fake;
        Connect(fake);
        // Must come after Connect, which sets the fake's own valid id.
        dialog->SetSessionId(c.sessionId);
        dialog->GetSession().loggedInMark = c.loggedIn;
        // Returns 0 in the refused cases too: the refusal arrives later, in the background, and
        // shows itself only through the login notification.
        EXPECT_EQ(dialog->Heartbeat(), 0);
        WaitForBackground(fake);
        const std::vector<FakeCall> beats = fake.CallsTo("/api/heartBeat");
        ASSERT_EQ(beats.size(), 1u);
        EXPECT_EQ(beats[0].method, "GET");
        EXPECT_EQ(beats[0].json, "{}");
        EXPECT_EQ(beats[0].signatureOk, true);
        // WM_LOGIN_NOTIFY carries other codes as well, so only messages with kLoginAgain are
        // counted. One refused beat must lead to exactly one notification and one login call.
        int again = 0;
        for (const MSG& msg : recorder->Messages(WM_LOGIN_NOTIFY))
            again += msg.wParam == kLoginAgain ? 1 : 0;
        EXPECT_EQ(again, c.logsInAgain ? 1 : 0);
        EXPECT_EQ(LoginCalls(fake), c.logsInAgain ? 1 : 0);
        CloseDialog();
    }
}

TEST_F(DormantRequestsTest, TheVersionTextStepGivesWhatTheOpeningGave)
{
    FakeService fake;
    Connect(fake);
    const CString opened = dialog->GetSession().versionText;
    // Both results of the step are spoiled first, the text here and the window title next, so that
    // matching values afterwards prove FormatVersionText wrote them again.
    dialog->GetSession().versionText = "";
    dialog->SetWindowText("other");
    dialog->FormatVersionText();
    CString title;
    dialog->GetWindowText(title);
    EXPECT_EQ(title, theProgramTitle);
    EXPECT_EQ(dialog->GetSession().versionText, opened);
}
