#pragma once
// The stock-in and stock-out list pages as the program opens them (through the dialog seam by
// class name), on the fake service's sample orders, with a session that holds the warehouse
// options the pages read.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/wms/WmsCreators.h"
#include "Tavo/wms/orders/RZWMSOrderMgSubDlg.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

class WmsStockEnvironment : public StatementEnvironment
{
  public:
    CString GetWmsInOutType() const override { return inOutType; }
    bool IsMultiTemplate() const override { return multiTemp; }
    CString GetLoginDepartmentId() const override { return loginDepartment; }

    CString inOutType = "2";
    bool multiTemp = false;
    CString loginDepartment = "12";
};

// A print template of the local store: company 1001, in use unless said otherwise.
inline void StorePrintTemplate(const char* id, const char* type, const char* department, bool used = true)
{
    CAPPParamItem row;
    row.AddChild("id", id);
    row.AddChild("company_id", "1001");
    row.AddChild("department_id", department);
    row.AddChild("type", type);
    row.AddChild("name", std::string("note ") + id);
    row.AddChild("version", "1");
    row.AddChild("is_used", used ? "1" : "0");
    row.AddChild("content", "<item/>");
    ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
}

class WmsStockPageTest : public ListPageSampleTest
{
  protected:
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        InstallDialogEnvironment(&wms);
        wms.client = &client;
        wms.userType = "company";
        wms.warehouseId = "21";
        RegisterWmsCreators();
        if (!theTableContainer.FindUITable("ui_table_wms_order_in"))
            theTableContainer.LoadDefinitions();
    }

    // The page of that class inside the host; with query, once its first page of orders shows.
    std::unique_ptr<CRZWMSOrderMgSubDlg> OpenStockPage(const char* className, bool query = true)
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, {});
        auto* page = dynamic_cast<CRZWMSOrderMgSubDlg*>(made.get());
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSOrderMgSubDlg> owned(page);
        owned->m_autoQuery = query ? 1 : 0;
        EXPECT_TRUE(owned->Create(CRZMainClientSubDlg::kTemplate, &host));
        owned->MoveWindow(0, 0, 1180, 620);
        if (query) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return owned->GetMainListControl()->GetItemCount() == 40; }, 10000));
        }
        return owned;
    }
    static int RowOf(CRZWMSOrderMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemValueByName(grid->GetRowId(pos), "note_number") == number)
                return grid->GetRowId(pos);
        }
        return 0;
    }
    static CRZTable* RecordOf(CRZWMSOrderMgSubDlg& page, const char* number)
    {
        return page.GetMainListControl()->GetItemData(RowOf(page, number));
    }
    // Ticks exactly these orders; with none ticked, the order of current (if any) is current.
    static void Choose(CRZWMSOrderMgSubDlg& page, std::initializer_list<const char*> ticked,
                       const char* current = nullptr)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* number : ticked)
            grid->SetCheck(RowOf(page, number), 0, 1);
        grid->SetCurSel(current ? grid->GetRowIndex(RowOf(page, current)) : -1);
        platform::test::ProcessEvents();
    }
    // The ids of the page's buttons that exist, in the order given.
    static std::vector<int> ButtonsShown(CRZWMSOrderMgSubDlg& page, std::initializer_list<int> ids)
    {
        std::vector<int> shown;
        for (const int id : ids) {
            if (page.FindItemById(id) != nullptr)
                shown.push_back(id);
        }
        return shown;
    }
    // Runs the command answering Yes to its question; what reached the path (nothing: empty).
    SentItems Run(CRZWMSOrderMgSubDlg& page, int command, const std::string& path)
    {
        questions.clear();
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(path).size();
        page.OnCommandId(0, command);
        if (!AwaitPost(path, before + 1)) {
            platform::test::ClearModalScript();
            return {};
        }
        return ItemsSentTo(path);
    }
    // The command neither asks nor sends anything to the path.
    void ExpectNothing(CRZWMSOrderMgSubDlg& page, int command, const std::string& path)
    {
        questions.clear();
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(path).size();
        page.OnCommandId(0, command);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(fake.CallsTo(path).size(), before);
    }
    static SentItems Ids(std::initializer_list<const char*> ids)
    {
        SentItems items;
        for (const char* id : ids)
            items.push_back({std::string("id=") + id});
        return items;
    }

    WmsStockEnvironment wms;
};

// The order lists' tests: the session works in the warehouse the sample orders belong to.
class WmsStockOrderListTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        wms.warehouseId = "301";
    }
};

// Renders the page with the program's own item windows and keeps the picture when the
// environment names a folder (TAVO_WMS_PNG_DIR).
// For a test that sets each order's state itself before it runs a step (the service's own books
// would refuse a step the test's made-up order is not at): the service takes every request to
// these paths and answers each posted record back, an unsaved one under a new id.
inline void AcceptEveryPost(FakeService& fake, std::initializer_list<const char*> paths)
{
    for (const char* path : paths)
        fake.ServePath(path, [](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            reply.AddChild("msg", "ok");
            CAPPParamItem* answered = reply.AddArray("items");
            if (const CAPPParamItem* items = params.FindChild("items"))
                for (const auto& item : items->children) {
                    CAPPParamItem* row = answered->AddObject("item");
                    for (const auto& field : item->children)
                        if (field->children.empty())
                            row->AddChild(field->name, field->value);
                    if (row->GetChildValue("id").empty())
                        row->SetChildValue("id", "79001");
                }
            return reply.ToJson();
        });
}

inline platform::test::Snapshot RenderStockPage(CRZWMSOrderMgSubDlg& page, const char* fileName)
{
    page.ShowWindow(SW_SHOW);
    platform::test::ProcessEvents();
    platform::test::Snapshot shot = platform::test::RenderWindow(page.GetSafeHwnd());
    if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"))
        (void)shot.SavePng((std::string(folder) + "/" + fileName).c_str());
    return shot;
}
