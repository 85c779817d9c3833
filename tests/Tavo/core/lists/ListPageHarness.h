#pragma once
// A list page for the tests: a query bar, a main list and, when paged, a page bar, talking to
// the fake service through the API client; the session's list options behind the environment.

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/framework/dialog/RZPaginationSubDlg.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/json/Json.h"
#include "tests/Tavo/core/DialogClientHarness.h"
#include "tests/Tavo/core/FakeClientSettings.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <string>
#include <vector>

// A UTF-8 literal as the program's byte strings hold it.
inline std::string Utf8Text(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The session as list pages read it.
class ListEnvironment : public TestEnvironment
{
  public:
    CString GetUserType() const override { return userType; }
    CString GetCustomerName() const override { return customerName; }
    CString GetCompanyId() const override { return companyId; }
    CString GetLoginName() const override { return userName; }
    CString GetCurrentWarehouseId() const override { return warehouseId; }
    CString GetBusinessKind() const override { return businessKind; }
    int GetQueryTimeRange() const override { return queryTimeRange; }
    bool IsRowColoringOff() const override { return rowColoringOff; }
    bool IsFeeRightAligned() const override { return feeRightAligned; }
    CString GetConstantDescr(const char* type, const CString& code) const override
    {
        if (std::string(type) == "receipt_type" && code == "receipt")
            return CString(Utf8Text(u8"回单"));
        return {};
    }

    CString userType;
    CString customerName;
    CString companyId = "1001";
    CString userName = "demo";
    CString warehouseId;
    CString businessKind;
    int queryTimeRange = 0;
    bool rowColoringOff = false;
    bool feeRightAligned = false;
};

// The test window maker, with date controls for the date kinds.
inline void CreateListTestControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    const bool isDate = item.type == "date" || item.type == "datetime" || item.type == "datemin";
    if (isDate && !item.window) {
        auto* control = new CMyDateTimeCtrl;
        control->SetKind(item.type == "date" ? 1 : item.type == "datetime" ? 2 : 4);
        control->Create(item.value_rc, &dialog, item.id);
        if (!item.value.IsEmpty())
            (void)control->SetText(item.value);
        item.window = control;
        return;
    }
    if (item.type == "container") {
        for (CControlItem* child : item.GetChildren())
            CreateListTestControls(*child, dialog, mode);
        return;
    }
    CreateTestControls(item, dialog, mode);
}

// One reply page of the list: rows numbered from offset, with "sum" when total >= 0.
inline std::string PageJson(int offset, int rows, int total = -1, const char* prefix = "r")
{
    std::string json = R"({"code":"0","offset":")" + std::to_string(offset) + R"(","rows":")" +
                       std::to_string(rows) + R"(","items":[)";
    for (int i = 0; i < rows; ++i) {
        const std::string id = std::to_string(offset + i + 1);
        json += (i ? "," : "") + std::string(R"({"id":")") + id + R"(","number":")" + prefix + id + R"("})";
    }
    json += "]";
    if (total >= 0)
        json += R"(,"sum":{"total_rows":")" + std::to_string(total) + R"("})";
    return json + "}";
}

class CListPageDlg : public CMyDialog
{
  public:
    explicit CListPageDlg(bool paged) : CMyDialog(kTestTemplate, nullptr), m_pageBar(nullptr)
    {
        SetDialogSize(800, 500);
        m_pagingMode = paged ? 1 : 0;
        m_mainListName = "waybills";
        m_apiPaths[kPathMainQuery] = "/api/queryRZWaybill";
        m_keyColumn = "number";
        list = new CControlItem;
        list->type = "list";
        list->name = "waybills";
        list->value_rc = CRect(0, 60, 780, 400);
        if (paged)
            list->fmt |= kFmtServerTotals;
        for (const char* column : {"id", "number", "state"}) {
            auto* item = new CControlItem;
            item->name = column;
            item->displayname = column;
            item->db_type = "string";
            list->AddChild(item);
        }
        AddItem(list);
        m_pageBar.m_owner = this;
    }
    BOOL OnInitDialog() override
    {
        CMyDialog::OnInitDialog();
        GetOrAddTableContainer(*list);
        if (m_pagingMode) {
            m_pageBar.Create(CRZPaginationSubDlg::kTemplate, this);
            m_pageBar.MoveWindow(0, 420, 780, 32);
            m_pageBar.ShowWindow(SW_SHOW);
        }
        return TRUE;
    }
    int GetPageSize() override { return m_pageBar.GetSafeHwnd() ? m_pageBar.GetPageSize() : m_pageSize; }
    void SetTotalRows(int total) override
    {
        CMyDialog::SetTotalRows(total);
        if (m_pageBar.GetSafeHwnd())
            m_pageBar.SetTotalRows(total);
    }
    void SetPageRowCount(int rows) override
    {
        if (m_pageBar.GetSafeHwnd())
            m_pageBar.SetPageRowCount(rows);
    }
    void OnQueryFinished(int code, const char* tag) override { finished.push_back({code, tag}); }

    std::vector<std::string> ShownNumbers()
    {
        std::vector<std::string> numbers;
        CMyListCtrl* grid = GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos)
            numbers.push_back(grid->GetItemValueByName(grid->GetRowId(pos), "number").str());
        return numbers;
    }

    CControlItem* list;
    CRZPaginationSubDlg m_pageBar;
    std::vector<std::pair<int, std::string>> finished;
};

// The fake service behind a running API client, a local store and the list window maker.
class ListPageTestBase : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        InstallDialogEnvironment(&listEnvironment);
        testWindows.makeControls = &CreateListTestControls;
        ASSERT_TRUE(store.Open());
        theLogisticsDB.SetCompanyId("1001");
        PointAtFake(client, fake);
        client.SetSessionId(FakeService::SessionId());
        client.SetLoginState(kLoginDone);
        client.SetReplyTargets(&targets);
        client.Start();
        listEnvironment.client = &client;
    }
    void TearDown() override
    {
        client.Stop();
        DialogTestBase::TearDown();
    }
    // The "offset" and "rows" of every list request the service received, in order.
    std::vector<std::pair<std::string, std::string>> RequestedPages()
    {
        std::vector<std::pair<std::string, std::string>> pages;
        for (const FakeCall& call : fake.Calls()) {
            CAPPParamItem params;
            (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
            pages.emplace_back(params.GetChildValue("offset"), params.GetChildValue("rows"));
        }
        return pages;
    }
    static std::string ItemText(CMyDialog& dialog, const char* name)
    {
        CControlItem* item = dialog.FindItem(name);
        return item ? item->value.str() : "<none>";
    }

    ProgramStoreScope store;
    ListEnvironment listEnvironment;
    FakeService fake;
    DialogMapTargets targets;
    CRZAPIClient client;
    WatchedClient watchedClient{client};
};
