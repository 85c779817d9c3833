// The page host: registration under its page id, the page kept inside the margins, mouse input
// near the edges handed to the parent, and the delete of the selected record against the fake
// service.

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/workspace/WorkspaceFixture.h"

using namespace platform::test;

namespace
{

class PageHostTest : public WorkspaceFixture
{
  protected:
    void Open(CMyDialog* page)
    {
        pageHost = std::make_unique<CRZManageSubDlg>();
        pageHost->m_hostedPage = page;
        pageHost->SetPageId(155);
        ASSERT_TRUE(pageHost->Create(kChildPageTemplateId, &host));
        pageHost->MoveWindow(20, 30, 800, 600);
        pageHost->ShowWindow(SW_SHOW);
        ProcessEvents();
    }
    void TearDown() override
    {
        if (pageHost && pageHost->GetSafeHwnd() != nullptr)
            pageHost->DestroyWindow();
        pageHost.reset();
        WorkspaceFixture::TearDown();
    }
    std::unique_ptr<CRZManageSubDlg> pageHost;
};

TEST_F(PageHostTest, PageFillsTheHostInsideItsMarginsAndFollowsItsSize)
{
    auto* page = new CMyDialog(kChildPageTemplateId, nullptr);
    Open(page);
    EXPECT_EQ(FindDialog(155), pageHost.get());
    EXPECT_NE(page->GetDialogId(), 155u);
    EXPECT_EQ(Placed(*page), CRect(5, 10, 795, 595));
    pageHost->MoveWindow(20, 30, 1000, 700);
    EXPECT_EQ(Placed(*page), CRect(5, 10, 995, 695));
}

TEST_F(PageHostTest, WithoutAPageNothingIsMadeInside)
{
    Open(nullptr);
    EXPECT_EQ(pageHost->GetWindow(GW_CHILD), nullptr);
    pageHost->MoveWindow(0, 0, 500, 400); // lays nothing out, and survives it
    EXPECT_EQ(FindDialog(155), pageHost.get());
}

TEST_F(PageHostTest, MouseNearTheEdgesGoesToTheParentInItsCoordinates)
{
    Open(new CMyDialog(kChildPageTemplateId, nullptr));
    struct Case {
        UINT message;
        CPoint point;
        bool forwarded;
    } cases[] = {
        {WM_LBUTTONDOWN, {4, 50}, true},   {WM_LBUTTONDOWN, {5, 4}, false},
        {WM_LBUTTONDOWN, {5, 3}, true},    {WM_MOUSEMOVE, {300, 597}, true},
        {WM_MOUSEMOVE, {300, 596}, false}, {WM_MOUSEMOVE, {796, 300}, true},
        {WM_MOUSEMOVE, {795, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        MessageRecorder parent(host.GetSafeHwnd());
        pageHost->SendMessage(c.message, MK_LBUTTON, MAKELPARAM(c.point.x, c.point.y));
        ProcessEvents();
        const std::vector<MSG> seen = parent.Messages(c.message);
        ASSERT_EQ(seen.size(), c.forwarded ? 1u : 0u);
        if (c.forwarded) {
            EXPECT_EQ(seen[0].wParam, static_cast<WPARAM>(MK_LBUTTON));
            EXPECT_EQ(seen[0].lParam, MAKELPARAM(c.point.x + 20, c.point.y + 30));
        }
    }
}

// ---- the delete command against the fake service ----

constexpr const char* kDeletePath = "/api/deleteRZCustomer";

// A list page that is its own host, as the pages built on the host are.
class CCustomerPage : public CRZManageSubDlg
{
  public:
    CCustomerPage()
    {
        SetDialogSize(600, 400);
        SetPageId(219);
        m_mainListName = "customer_list";
        m_apiPaths[kPathDelete] = kDeletePath;
        list = new CControlItem;
        list->type = "list";
        list->name = "customer_list";
        list->table_name = "RZ_CUSTOMER";
        list->value_rc = CRect(0, 0, 580, 300);
        for (const char* column : {"id", "number", "name"})
            (void)list->AddItem(column, column, nullptr, "string", "edit", 0);
        AddItem(list);
    }
    void AddCustomer(const char* id, const char* number)
    {
        auto* record = new CRZTable;
        record->SetValue("id", id);
        record->SetValue("number", number);
        AddRecordToList(record, list, -1);
    }
    CMyListCtrl* Grid() { return dynamic_cast<CMyListCtrl*>(list->window); }
    CControlItem* list;
};

class PageHostDeleteTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        itemWindows.Install();
        DialogTestBase::SetUp();
        RegisterChildPageTemplate();
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        environment.client = &client;
        ASSERT_TRUE(
            frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
        ASSERT_TRUE(page.Create(kChildPageTemplateId, &frame));
        page.GetOrAddTableContainer(*page.list);
        page.AddCustomer("57", "A123");
        page.AddCustomer("58", "");
    }
    void TearDown() override
    {
        client.Stop();
        page.DestroyWindow();
        frame.DestroyWindow();
        ClearModalScript();
        DialogTestBase::TearDown();
    }
    // Runs the delete command; the question, when one is asked, is answered with the button.
    std::string Delete(int answer)
    {
        std::string question;
        PushModalAction([&](HWND box) {
            question = static_cast<CQueryDlg*>(CWnd::FromHandle(box))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(answer);
        });
        page.SendMessage(WM_COMMAND, 1903, 0);
        ClearModalScript();
        return question;
    }
    std::vector<FakeCall> DeletesSent() { return fake.CallsTo(kDeletePath); }

    ItemWindowsScope itemWindows; // put back last, after every window is gone
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
    CWnd frame;
    CCustomerPage page;
};

TEST_F(PageHostDeleteTest, QuestionNamesTheNumberWhenThereIsOne)
{
    struct Case {
        int row;
        const char* question;
    } cases[] = {
        {0, "    您真的要删除单号为【A123】的记录吗?  删除后将不能恢复!"},
        {1, "    您真的要删除该条记录吗? 删除后将不能恢复!"},
    };
    for (const Case& c : cases) {
        page.Grid()->SetCurSel(c.row);
        EXPECT_EQ(Delete(IDCANCEL), c.question);
    }
    EXPECT_EQ(environment.posts.load(), 0); // declined: nothing is sent
}

TEST_F(PageHostDeleteTest, WithoutASelectedRowNothingIsAsked)
{
    page.Grid()->SetCurSel(-1);
    EXPECT_EQ(Delete(IDOK), "");
    page.m_apiPaths[kPathDelete] = "";
    page.Grid()->SetCurSel(0);
    EXPECT_EQ(Delete(IDOK), ""); // no delete path: nothing either
    EXPECT_EQ(environment.posts.load(), 0);
}

TEST_F(PageHostDeleteTest, ConfirmedDeleteSendsTheSelectedRowOnlyAndTheReplyComesBack)
{
    // Checked rows do not count here: only the selected row goes.
    page.Grid()->SetCheck(page.Grid()->GetRowId(1), 0, 1);
    page.Grid()->SetCurSel(0);
    fake.QueueJson(R"({"code":"0","items":[{"id":"57","is_deleted":"1"}]})");
    (void)Delete(IDOK);
    ASSERT_TRUE(PumpUntil([&] { return page.Grid()->GetItemCount() == 1; }, 10000));
    const std::vector<FakeCall> sent = DeletesSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].json.find(R"({"items":[{"id":"57"}]})"), std::string::npos) << sent[0].json;
    EXPECT_EQ(page.Grid()->GetItemData(page.Grid()->GetRowId(0))->GetValue("id"), CString("58"));
}

} // namespace
