// 库位管理 against the fake service's locations: 打印 prints one label job for each ticked
// location with that location's own code, nothing without a tick, and warns once without a
// label template; the location editor's 修改 unlocks the form only with the update right.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/wms/locations/RZWMSLocationMgSubDlg.h"
#include "Tavo/wms/locations/WarehouseLocationInfoDlg.h"
#include "platform/Printer.h"
#include "platform/Spooler.h"
#include "src/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kLocationLabelTemplate = 4301;
constexpr const char* kLocationLabelPrinter = "LocationRec";

class LocationPagesTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        wms.warehouseId = "301";
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kLocationLabelPrinter};
            return true;
        });
        platform::test::RecordPrintJobs(true, 254);
        ASSERT_EQ(theLogisticsDB.SetLocalPrinter("1001", "12", CRZWMSLocationMgSubDlg::kLabelType, "0",
                                                 kLocationLabelPrinter),
                  0);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        WmsStockPageTest::TearDown();
    }
    // A 60 x 40 mm label with the location's code, as the designer saves it.
    static void SaveLocationLabelTemplate()
    {
        CAPPParamItem item;
        item.AddChild("id", std::to_string(kLocationLabelTemplate));
        item.AddChild("company_id", "1001");
        item.AddChild("department_id", "12");
        item.AddChild("type", CRZWMSLocationMgSubDlg::kLabelType);
        item.AddChild("name", Utf8Text(u8"库位标签"));
        item.AddChild("version", "1");
        item.AddChild("is_used", "1");
        item.AddChild("content", "<item><type>table</type><name>WMS_LOCATION_PRINTER</name><value_rc><left>0</left>"
                                 "<top>0</top><right>600</right><bottom>400</bottom></value_rc>"
                                 "<item><type>edit</type><name>code</name><value_rc><left>50</left><top>100</top>"
                                 "<right>550</right><bottom>250</bottom></value_rc></item></item>");
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&item));
    }
    std::unique_ptr<CRZWMSLocationMgSubDlg> OpenLocations()
    {
        auto page = std::make_unique<CRZWMSLocationMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() != nullptr && page->GetMainListControl()->GetItemCount() > 20; },
            10000));
        platform::test::PumpUntil([] { return false; }, 50);
        return page;
    }
    static int RowOfCode(CMyDialog& page, const char* code)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("code") == code)
                return grid->GetRowId(pos);
        }
        ADD_FAILURE() << "no location " << code;
        return 0;
    }
    // The texts each recorded job printed.
    static std::vector<std::vector<std::string>> JobTexts()
    {
        std::vector<std::vector<std::string>> texts;
        for (const auto& job : platform::test::RecordedPrintJobs()) {
            std::vector<std::string>& jobTexts = texts.emplace_back();
            for (const auto& page : job.pages)
                for (const auto& printed : page.texts)
                    jobTexts.push_back(printed.text);
        }
        return texts;
    }
};

TEST_F(LocationPagesTest, EachTickedLocationPrintsOneLabelWithItsOwnCode)
{
    SaveLocationLabelTemplate();
    auto page = OpenLocations();
    ASSERT_TRUE(page);
    const CControlItem* print = page->FindItemById(CRZWMSLocationMgSubDlg::kPrint);
    ASSERT_TRUE(print != nullptr && print->window != nullptr);
    EXPECT_EQ(print->displayname, "打印");
    CMyListCtrl* grid = page->GetMainListControl();

    // With only a current row nothing is printed.
    grid->UncheckAll();
    grid->SetCurSel(grid->GetRowIndex(RowOfCode(*page, "A-01-1-01")));
    page->OnCommandId(0, CRZWMSLocationMgSubDlg::kPrint);
    EXPECT_TRUE(platform::test::RecordedPrintJobs().empty());

    for (const char* code : {"A-02-1-02", "B-01-2-03"})
        grid->SetCheck(RowOfCode(*page, code), 0, 1);
    page->OnCommandId(0, CRZWMSLocationMgSubDlg::kPrint);
    const auto jobs = JobTexts();
    ASSERT_EQ(jobs.size(), 2u);
    const auto printed = [&](size_t job, const char* text) {
        return std::count(jobs[job].begin(), jobs[job].end(), std::string(text));
    };
    EXPECT_EQ(printed(0, "A-02-1-02"), 1);
    EXPECT_EQ(printed(0, "B-01-2-03"), 0);
    EXPECT_EQ(printed(1, "B-01-2-03"), 1);
    EXPECT_EQ(printed(1, "A-02-1-02"), 0);
    for (const auto& job : platform::test::RecordedPrintJobs())
        EXPECT_EQ(job.printer, kLocationLabelPrinter);
}

TEST_F(LocationPagesTest, WithoutALabelTemplateOneWarningAndNoJob)
{
    auto page = OpenLocations();
    ASSERT_TRUE(page);
    CMyListCtrl* grid = page->GetMainListControl();
    for (const char* code : {"A-02-1-02", "B-01-2-03"})
        grid->SetCheck(RowOfCode(*page, code), 0, 1);
    std::vector<std::string> warnings;
    for (int n = 0; n < 2; ++n) {
        platform::test::PushModalAction([&](HWND box) {
            warnings.push_back(static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    page->OnCommandId(0, CRZWMSLocationMgSubDlg::kPrint);
    EXPECT_EQ(warnings, (std::vector<std::string>{"还未制作打印模版，请先制作打印模版后再打印！"}));
    EXPECT_TRUE(platform::test::RecordedPrintJobs().empty());
}

TEST_F(LocationPagesTest, TheEditorUnlocksOnlyForAUserWhoMayChangeLocations)
{
    for (const bool mayChange : {false, true}) {
        SCOPED_TRACE(mayChange);
        wms.rights.children.clear();
        if (mayChange)
            wms.Grant("wms_location_update");
        DialogOpenArgs args;
        args.owner = &host;
        args.mode = 3;
        args.SetField("id", "8003");
        args.SetField("warehouse_id", "301");
        std::unique_ptr<CMyDialog> editor = CWarehouseLocationInfoDlg::MakeForOpener(args);
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        CControlItem* code = editor->FindItemIn("WMS_LOCATION", "code");
        ASSERT_TRUE(platform::test::PumpUntil([&] { return code->GetValue() == "A-01-1-02"; }, 10000));
        EXPECT_EQ(editor->FindItemIn("WMS_LOCATION", "pk_path")->state & 0x4u, 0u);
        const CControlItem* modify = editor->FindItemById(1938);
        ASSERT_TRUE(modify != nullptr && modify->window != nullptr);
        EXPECT_EQ(modify->window->IsWindowEnabled() != FALSE, mayChange);
        // The command itself, as a key or a stray message would send it.
        editor->OnCommandId(0, 1938);
        EXPECT_EQ(editor->m_editModify != 0, mayChange);
        // A locked field's item loses its enabled state.
        const CControlItem* pkPath = editor->FindItemIn("WMS_LOCATION", "pk_path");
        ASSERT_NE(pkPath, nullptr);
        EXPECT_EQ((pkPath->state & 0x4u) != 0, mayChange);
        editor->DestroyWindow();
    }
}

} // namespace
