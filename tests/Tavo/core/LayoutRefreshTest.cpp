// The refresh chain of a list's layouts against the fake service and a real tavo.db: newer
// copies are fetched and shown, equal ones are not, failures warn and go on where they should,
// and a layout the store cannot write whole is rolled back.

#include "Tavo/controls/WarningDlg.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"

#include <gtest/gtest.h>

namespace
{

constexpr const char* kRefreshCode = "ui_table_rz_shipping_order";

void SetupRefreshColumns(CControlItem& list, double /*scale*/)
{
    auto* grid = dynamic_cast<CMyListCtrl*>(list.window);
    if (!grid)
        return;
    for (CControlItem* column : list.GetChildren())
        grid->GetColumn(grid->InsertColumn(grid->GetColumnCount(), column->displayname, 0, 0, 0))->m_item =
            column;
}

class CRefreshDlg : public CMyDialog
{
  public:
    CRefreshDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(700, 400);
        m_mainListName = kRefreshCode;
    }
    // The main list, created after initialisation as list pages create it: its columns come
    // from the user's local layout.
    bool Open()
    {
        if (!Create(kTestTemplate))
            return false;
        list = new CControlItem;
        list->type = "list";
        list->name = kRefreshCode;
        list->ui_table = kRefreshCode;
        list->value_rc = CRect(0, 0, 680, 300);
        AddItem(list);
        CreateItem(list);
        return true;
    }
    std::vector<std::string> ColumnNames() const
    {
        std::vector<std::string> names;
        for (const CControlItem* column : list->GetChildren())
            names.push_back(column->name.str());
        return names;
    }
    CControlItem* list = nullptr;
};

struct SentRequest {
    std::string path;
    std::string kind; // "rz_query_type"
    bool operator==(const SentRequest&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SentRequest& s)
{
    return out << s.path << "[" << s.kind << "]";
}

class LayoutRefreshTest : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        testWindows.setupColumns = &SetupRefreshColumns;
        fake.ServeFixtures();
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        ListPageTestBase::TearDown();
    }
    // Local copies of the company's UI table and of the user's layout at these versions.
    void StoreLocal(int tableVersion, int userVersion)
    {
        CMyDialog store(kTestTemplate, nullptr);
        const std::string table = R"({"id":"501","company_id":"1001","name":"x","code":")" +
                                  std::string(kRefreshCode) + R"(","version":")" +
                                  std::to_string(tableVersion) + R"("})";
        const std::string user =
            R"({"id":"801","company_id":"1001","username":"demo","name":"x","ui_table_code":")" +
            std::string(kRefreshCode) + R"(","code":")" + kRefreshCode + R"(","version":")" +
            std::to_string(userVersion) +
            R"(","UI_TABLE_USER_ITEM":[{"id":"1","code":"number","name":"n","width":"100","seq":"1"},)"
            R"({"id":"2","code":"remark","name":"r","width":"90","seq":"2"}]})";
        CAPPParamItem tree;
        ASSERT_TRUE(ParseJsonText(&tree, table.c_str(), static_cast<int>(table.size())));
        ASSERT_TRUE(store.StoreUITableLocally(&tree));
        CAPPParamItem userTree;
        ASSERT_TRUE(ParseJsonText(&userTree, user.c_str(), static_cast<int>(user.size())));
        ASSERT_TRUE(store.StoreUITableUserLocally(&userTree));
    }
    std::vector<SentRequest> SentRequests()
    {
        std::vector<SentRequest> sent;
        for (const FakeCall& call : fake.Calls()) {
            CAPPParamItem params;
            (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
            sent.push_back({call.path, params.GetChildValue("rz_query_type")});
        }
        return sent;
    }
    // Runs the chain until the service has seen `count` requests and nothing more follows.
    void RunChain(CRefreshDlg& dialog, size_t count)
    {
        dialog.RequestUITableVersion(kRefreshCode);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return fake.Calls().size() >= count; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
    }
    // The next warning box is closed at once; its text (GBK) goes to text.
    static void AnswerWarning(std::string& text)
    {
        platform::test::PushModalAction([&text](HWND box) {
            auto* warning = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            text = warning->m_text.str();
            warning->EndDialog(IDOK);
        });
    }
    std::string LocalUserVersion()
    {
        CAPPParamItem rows;
        EXPECT_TRUE(theLogisticsDB.GetUITableUser("1001", kRefreshCode, "demo", &rows));
        return rows.children.size() == 1 ? rows.children.front()->GetChildValue("version") : "<none>";
    }
};

const SentRequest kTableVersion{"/api/queryUITable", ""};
const SentRequest kTableAll{"/api/queryUITable", "all"};
const SentRequest kUserVersion{"/api/queryUITableUser", ""};
const SentRequest kUserAll{"/api/queryUITableUser", "all"};

TEST_F(LayoutRefreshTest, VersionsDecideWhatIsFetched)
{
    struct Case {
        const char* name;
        int tableVersion; // the service has 3
        int userVersion;  // the service has 2
        std::vector<SentRequest> sent;
        std::vector<std::string> columns; // afterwards
        const char* userVersionAfter;
    };
    const std::vector<std::string> kLocal = {"seq", "number", "remark"};
    const std::vector<std::string> kServer = {"seq", "number", "dest_station", "consignee_name", "total_fee"};
    const Case cases[] = {
        {"both newer", 2, 1, {kTableVersion, kTableAll, kUserVersion, kUserAll}, kServer, "2"},
        {"table equal, user newer", 3, 1, {kTableVersion, kUserVersion, kUserAll}, kServer, "2"},
        {"both equal", 3, 2, {kTableVersion, kUserVersion}, kLocal, "2"},
        {"local newer", 4, 5, {kTableVersion, kUserVersion}, kLocal, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(theLogisticsDB.Execute("delete from UI_TABLE_USER"));
        StoreLocal(c.tableVersion, c.userVersion);
        CRefreshDlg dialog;
        ASSERT_TRUE(dialog.Open());
        const size_t before = fake.Calls().size();
        ASSERT_EQ(dialog.ColumnNames(), kLocal);
        RunChain(dialog, before + c.sent.size());
        std::vector<SentRequest> sent = SentRequests();
        sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(dialog.ColumnNames(), c.columns);
        EXPECT_EQ(LocalUserVersion(), c.userVersionAfter);
        dialog.DestroyWindow();
    }
}

TEST_F(LayoutRefreshTest, FailedVersionQueryWarnsAndStillChecksTheUserLayout)
{
    StoreLocal(2, 2);
    fake.FailPath("/api/queryUITable", FakeFault::ServiceError, 1);
    std::string warned;
    AnswerWarning(warned);
    CRefreshDlg dialog;
    ASSERT_TRUE(dialog.Open());
    RunChain(dialog, 2);
    EXPECT_EQ(warned, std::string(CString("请求界面配置版本返回错误，错误号为500!").str()));
    EXPECT_EQ(SentRequests(), (std::vector<SentRequest>{kTableVersion, kUserVersion}));
    dialog.DestroyWindow();
}

TEST_F(LayoutRefreshTest, FailedFetchWarnsWithItsOwnTextAndStoresNothing)
{
    StoreLocal(3, 1);
    fake.FailPath("/api/queryUITableUser", FakeFault::ServiceError, 1, 1);
    std::string warned;
    AnswerWarning(warned);
    CRefreshDlg dialog;
    ASSERT_TRUE(dialog.Open());
    RunChain(dialog, 3);
    EXPECT_EQ(warned, std::string(CString("请求界面配置返回错误，错误号为500!").str()));
    EXPECT_EQ(LocalUserVersion(), "1");
    EXPECT_EQ(dialog.ColumnNames(), (std::vector<std::string>{"seq", "number", "remark"}));
    dialog.DestroyWindow();
}

TEST_F(LayoutRefreshTest, LayoutTheStoreCannotWriteWholeIsRolledBackAndTheOldOneStays)
{
    StoreLocal(3, 1);
    // The store refuses one column of the fetched layout.
    ASSERT_TRUE(
        theLogisticsDB.Execute("create trigger refuse before insert on UI_TABLE_USER_ITEM"
                               " when new.code='total_fee' begin select raise(abort,'refused'); end"));
    CRefreshDlg dialog;
    ASSERT_TRUE(dialog.Open());
    RunChain(dialog, 3);
    EXPECT_EQ(LocalUserVersion(), "1");
    CAPPParamItem rows;
    ASSERT_TRUE(theLogisticsDB.GetUITableUser("1001", kRefreshCode, "demo", &rows));
    ASSERT_EQ(rows.children.size(), 1u);
    CAPPParamItem columns;
    ASSERT_TRUE(theLogisticsDB.GetUITableUserItems(rows.children.front()->GetChildValue("id"), &columns));
    EXPECT_EQ(columns.children.size(), 2u);
    EXPECT_EQ(dialog.ColumnNames(), (std::vector<std::string>{"seq", "number", "remark"}));
    dialog.DestroyWindow();
}

} // namespace
