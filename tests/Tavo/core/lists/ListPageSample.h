#pragma once
// A sample list page for the tests: the shipping-order statement page as its constructor
// configures it, on the fake service's statements, with a session of two departments, and the
// helpers that tick rows, answer questions and prompts and read what the service received.

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/TableData.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

inline constexpr const char* kListName = "ui_table_shipping_order_statement_mg_table";
inline constexpr UINT kHostTemplate = 7002;

// The buttons whose enabling the base rules.
inline constexpr int kRuledButtons[] = {1446, 1447, 1977, 1903, 1548, 1544, 1357, 1358, 1671, 1670};

// Where a sample page puts its command buttons: a row from (x, y), each step apart and
// wrapping at the right edge; numbered buttons carry their command as caption.
struct SampleButtonRow {
    int x;
    int y;
    int height;
    int step;
    bool numbered;
};

// The form every sample list page holds: a query bar with the department combo, a button per
// command, and a paged list of text columns (columnRect gives their width; empty leaves it to
// the layout) listing tableName when one is given. Returns the list.
inline CControlItem* AddSampleListForm(CMyDialog& page, const std::vector<int>& buttons,
                                       const SampleButtonRow& row, const CString& listName,
                                       const std::vector<const char*>& columns,
                                       const CRect& columnRect = CRect(), const char* tableName = nullptr)
{
    auto* bar = new CControlItem;
    bar->name = "query_condition";
    bar->type = "container";
    bar->db_type = "table";
    auto* department = new CControlItem;
    department->name = "department_id";
    department->type = "combo";
    department->db_type = "string";
    department->value_rc = CRect(60, 8, 220, 30);
    bar->AddChild(department);
    page.AddItem(bar);
    int x = row.x;
    int y = row.y;
    for (const int id : buttons) {
        CControlItem* button =
            page.AddButtonItem("", row.numbered ? std::to_string(id).c_str() : "", id, x, y, 40, row.height);
        button->name = "button_" + std::to_string(id);
        x += row.step;
        if (x > 1100) {
            x = row.x;
            y += row.height + 2;
        }
    }
    auto* list = new CControlItem;
    list->type = "list";
    list->name = listName;
    if (tableName != nullptr)
        list->table_name = tableName; // the table its layout lists, as the layouts name it
    list->fmt |= kFmtServerTotals;    // paged
    for (const char* column : columns) {
        auto* item = new CControlItem;
        item->name = column;
        item->displayname = column;
        item->db_type = "string";
        item->name_rc = columnRect;
        list->AddChild(item);
    }
    page.AddItem(list);
    return list;
}

// The shipping-order statement page as its constructor configures it.
class CSampleStatementPage : public CRZMainClientSubDlg
{
  public:
    explicit CSampleStatementPage(CWnd* parent) : CRZMainClientSubDlg(parent)
    {
        m_tableName = "RZ_SHIPPING_ORDER_STATEMENT";
        m_mainListName = kListName;
        m_stateField = "statement_state";
        m_keyColumn = "number";
        m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderStatement";
        m_apiPaths[kPathInsert] = "/api/insertRZSOrderStatement";
        m_apiPaths[kPathInvalidate] = "/api/invalidRZSOrderStatement";
        m_apiPaths[kPathDelete] = "/api/deleteRZSOrderStatement";
        m_apiPaths[kPathVerify] = "/api/verifyRZSOrderStatement";
        m_apiPaths[kPathUnverify] = "/api/unverifyRZSOrderStatement";
        m_apiPaths[kPathDone] = "/api/doneRZSOrderStatement";
        m_apiPaths[kPathUndone] = "/api/undoneRZSOrderStatement";
        m_apiPaths[kPathSubmit] = "/api/submitRZSOrderStatement";
        m_apiPaths[kPathUnsubmit] = "/api/unsubmitRZSOrderStatement";
        m_apiPaths[kPathApprove] = "/api/approveRZSOrderStatement";
        m_apiPaths[kPathRetract] = "/api/unapproveRZSOrderStatement";
        m_apiPaths[kPathReject] = "/api/rejectRZSOrderStatement";
        m_apiPaths[kPathClose] = "/api/closeRZSOrderStatement";
        m_apiPaths[kPathUnclose] = "/api/uncloseRZSOrderStatement";
        m_apiPaths[kPathCustomerLookup] = "/api/queryRZShippingOrderStatementCustomer";

        list = AddSampleListForm(*this, {std::begin(kRuledButtons), std::end(kRuledButtons)},
                                 {240, 8, 24, 44, false}, kListName,
                                 {"number", "customer_name", "statement_state", "collect", "c_collect",
                                  "total_fee", "department_name", "days_timeout", "p_total_fee"});
    }
    void OnLayout() override
    {
        PlaceQueryItem(list, 4, 40);
        CRZMainClientSubDlg::OnLayout();
    }
    BOOL OnInitDialog() override
    {
        GetOrAddTableContainer(*list);
        return CRZMainClientSubDlg::OnInitDialog();
    }
    void ShowContextMenu(int x, int y) override { menuAt.emplace_back(x, y); }
    void OnImported() override { ++imported; }

    CMyListCtrl* Grid() { return GetMainListControl(); }
    // The grid's row id of the statement with that number; 0 when it is not shown.
    int RowOf(const char* number)
    {
        CMyListCtrl* grid = Grid();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemValueByName(grid->GetRowId(pos), "number") == number)
                return grid->GetRowId(pos);
        }
        return 0;
    }
    CRZTable* RecordOf(const char* number) { return Grid()->GetItemData(RowOf(number)); }
    BOOL IsButtonEnabled(int id)
    {
        CControlItem* button = FindItemById(id);
        return button && button->window ? button->window->IsWindowEnabled() : FALSE;
    }

    CControlItem* list;
    std::vector<std::pair<int, int>> menuAt;
    int imported = 0;
};

// The session of these tests: two departments, the options the list pages read.
class StatementEnvironment : public ListEnvironment
{
  public:
    StatementEnvironment()
    {
        for (const auto& [id, name] : {std::pair{"12", u8"杭州分公司"}, std::pair{"15", u8"宁波分公司"}}) {
            CAPPParamItem* department = departments.AddObject("department");
            department->AddChild("id", id);
            department->AddChild("name", Utf8Text(name));
        }
    }
    const CAPPParamItem* GetDepartmentList() const override { return &departments; }
    bool IsMarkNotVerification() const override { return markNotVerification; }
    CString GetDispatchUi() const override { return dispatchUi; }
    CString GetLocationServiceState(const char* service) const override
    {
        const auto found = locationStates.find(service);
        return found != locationStates.end() ? found->second : CString();
    }

    void SetCurrentDepartmentId(const CString& id) override { departmentId = id; }
    bool IsMultiBill() const override { return multiBill; }
    CString GetMultiWarehouse() const override { return multiWarehouse; }
    CString GetCustomerId() const override { return customerId; }
    CAPPParamItem* GetWarehouseList() const override { return const_cast<CAPPParamItem*>(&warehouses); }
    CString GetCurrentWarehouseName() const override { return warehouseName; }
    const CAPPParamItem* GetPermissionList() const override { return &rights; }
    CString GetHostUrl(const char* hostType) const override
    {
        return std::string(hostType) == "file" ? fileHost : CString();
    }
    // Adds a warehouse of the session.
    void AddWarehouse(const char* id, const char8_t* name)
    {
        CAPPParamItem* warehouse = warehouses.AddObject("item");
        warehouse->AddChild("id", id);
        warehouse->AddChild("name", Utf8Text(name));
    }
    void Grant(const char* right) { rights.AddObject("item")->AddChild("name", right); }

    CAPPParamItem departments;
    CAPPParamItem warehouses;
    CAPPParamItem rights;
    bool markNotVerification = false;
    CString dispatchUi;
    std::map<std::string, CString> locationStates;
    bool multiBill = false;
    CString multiWarehouse;
    CString customerId;
    CString warehouseName;
    CString fileHost;
};

// Test controls with the program's combo for the query bar.
inline void CreatePageControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    if (item.type == "combo") {
        if (!item.window) {
            auto* combo = new CMyComboBox;
            combo->Create(WS_CHILD | WS_VISIBLE, item.value_rc, &dialog, item.id);
            item.window = combo;
        }
        return;
    }
    if (item.type == "container") {
        for (CControlItem* child : item.GetChildren())
            CreatePageControls(*child, dialog, mode);
        return;
    }
    CreateListTestControls(item, dialog, mode);
}

// Every item of the last request to the path, its children as "name=value" in order.
using SentItems = std::vector<std::vector<std::string>>;

class ListPageSampleTest : public ListPageTestBase
{
  protected:
    void SetUp() override
    {
        ListPageTestBase::SetUp();
        InstallDialogEnvironment(&session);
        session.client = &client;
        testWindows.makeControls = &CreatePageControls;
        fake.ServeFixtures();
        DialogTemplate t;
        t.id = kHostTemplate;
        t.style = WS_POPUP;
        t.cx = 900;
        t.cy = 560;
        RegisterDialogTemplate(t);
        ASSERT_TRUE(host.Create(kHostTemplate));
        host.MoveWindow(0, 0, 1200, 640);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        host.DestroyWindow();
        ListPageTestBase::TearDown();
    }

    // Makes the page inside the host, waiting for its first page of rows when it queries.
    std::unique_ptr<CSampleStatementPage> OpenPage(bool autoQuery = true)
    {
        auto page = std::make_unique<CSampleStatementPage>(&host);
        page->m_autoQuery = autoQuery ? 1 : 0;
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        if (autoQuery) {
            EXPECT_TRUE(platform::test::PumpUntil([&] { return page->Grid()->GetItemCount() == 40; }, 10000));
        }
        return page;
    }
    // Ticks exactly the rows of these numbers.
    static void Tick(CSampleStatementPage& page, std::initializer_list<const char*> numbers)
    {
        CMyListCtrl* grid = page.Grid();
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(page.RowOf(number), 0, 1);
        page.UpdateButtons();
    }
    static void MakeCurrent(CSampleStatementPage& page, const char* number)
    {
        CMyListCtrl* grid = page.Grid();
        grid->SetCurSel(grid->GetRowIndex(page.RowOf(number)));
        platform::test::ProcessEvents();
    }
    SentItems ItemsSentTo(const std::string& path)
    {
        SentItems sent;
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return sent;
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        if (const CAPPParamItem* items = params.FindChild("items")) {
            for (const auto& item : items->children) {
                std::vector<std::string> fields;
                for (const auto& field : item->children)
                    fields.push_back(field->name + "=" + field->value);
                sent.push_back(fields);
            }
        }
        return sent;
    }
    // Waits until the service has answered a post to the path and the page took the answer.
    bool AwaitPost(const std::string& path, size_t count = 1)
    {
        return platform::test::PumpUntil([&] { return fake.CallsTo(path).size() >= count; }, 10000) &&
               WaitUntilDone(client);
    }
    // Answers the next question and keeps its text (GBK).
    void AnswerQuestion(bool yes)
    {
        platform::test::PushModalAction([this, yes](HWND box) {
            CWnd* shown = CWnd::FromHandle(box);
            auto* query = dynamic_cast<CQueryDlg*>(shown);
            if (query == nullptr) {
                // A warning (or another box) where a question was asked for: the test says so
                // with the warning's words and closes it, instead of misreading it.
                const auto* warning = dynamic_cast<CWarningDlg*>(shown);
                ADD_FAILURE() << "a question was expected; another box showed"
                              << (warning != nullptr ? ": " + platform::GbkToUtf8String(warning->m_text.str())
                                                     : "");
                if (auto* dialog = dynamic_cast<CDialog*>(shown))
                    dialog->EndDialog(IDCANCEL);
                return;
            }
            questions.push_back(query->m_text.str());
            query->EndDialog(yes ? IDOK : IDCANCEL);
        });
    }
    // Types the remark (GBK) into the next prompt and confirms it, keeping its title.
    void AnswerPrompt(const char* remark)
    {
        platform::test::PushModalAction([this, remark](HWND box) {
            auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(box));
            if (prompt == nullptr) {
                ADD_FAILURE() << "a prompt was expected; another box showed";
                if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(box)))
                    dialog->EndDialog(IDCANCEL);
                return;
            }
            prompts.push_back(prompt->m_captionText.str());
            CControlItem* input = prompt->FindItem("input_value");
            input->value = platform::GbkToUtf8String(remark);
            prompt->ConfirmForm(0, 0);
        });
    }

    // The layout that names the page's fee columns.
    static void RegisterStatementLayout()
    {
        static const UITableRecipe recipe{"ui_table_shipping_order_statement_mg_table"};
        UITableDef* layout = theTableContainer.FindUITable(recipe.name);
        if (!layout)
            layout = theTableContainer.BuildUITable(recipe);
        (void)layout->AddColumn("collect", "代收货款", "money", 80);
        (void)layout->AddColumn("r_total_fee", "应收合计", "money", 80);
    }

    StatementEnvironment session;
    CMyDialog host{kHostTemplate, nullptr};
    std::vector<std::string> questions;
    std::vector<std::string> prompts;
};

// An editor or dialog of a business folder as a test registers it: a plain pop-up.
class CRecordingEditor : public CMyDialog
{
  public:
    CRecordingEditor() : CMyDialog(CRZMainClientSubDlg::kEditorTemplate, nullptr) {}
};
