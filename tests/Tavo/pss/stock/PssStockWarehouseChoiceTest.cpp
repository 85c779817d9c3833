// The warehouse choice of every stock page of the purchase-sales-stock ledger, for a session of
// several warehouses: a blank entry and the session's warehouses, the session's own shown at the
// start; the one shown goes out with each query by its id.

#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/pss/stock/RZPSSInventoryModifyListSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

std::string Gbk(const char8_t* text)
{
    return platform::Utf8ToGbkString(reinterpret_cast<const char*>(text));
}

class PssStockWarehouseChoiceTest : public PssPageTest
{
  protected:
    std::unique_ptr<CMyDialog> Open(const char* className)
    {
        std::unique_ptr<CMyDialog> page;
        // The modification records are in no tab yet: made as a page is.
        if (std::string(className) == "CRZPSSInventoryModifyListSubDlg") {
            page = std::make_unique<CRZPSSInventoryModifyListSubDlg>(&host);
            EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        } else {
            page = Make<CMyDialog>(className, {}, CRZMainClientSubDlg::kTemplate);
        }
        if (page)
            page->MoveWindow(0, 0, 1366, 640);
        return page;
    }
    std::string LastBodyField(const char* path, const char* field)
    {
        CAPPParamItem params;
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return "<none>";
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        return params.GetChildValue(field);
    }
};

TEST_F(PssStockWarehouseChoiceTest, ListsTheSessionsWarehousesAndSendsThePickedOne)
{
    // The program's own item windows: the choice is read from its window.
    ItemWindowsScope windows;
    windows.Install();
    session.multiWarehouse = "multi";
    session.AddWarehouse("301", u8"萧山一号仓");
    session.AddWarehouse("302", u8"萧山二号仓");
    for (const char* right : kPssStockRights)
        pss.Grant(right);
    struct Case {
        const char* className;
        const char* queryPath;
    };
    const Case cases[] = {
        {"CRZPSSInventorySubDlg", "/api/v1/pss/stock/query"},
        {"CRZPSSLocationInventorySubDlg", "/api/v1/pss/lc/stock/query"},
        {"CRZPSSInventoryTakeSubDlg", "/api/v1/pss/lc/stock/query"},
        {"CRZPSSInventoryInListSubDlg", "/api/v1/pss/in/list/query"},
        {"CRZPSSInventoryOutListSubDlg", "/api/v1/pss/out/list/query"},
        {"CRZPSSInventoryModifyListSubDlg", "/api/v1/pss/modify/query"},
    };
    const std::vector<std::string> shown = {"", Gbk(u8"萧山一号仓"), Gbk(u8"萧山二号仓")};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.className);
        const size_t before = fake.CallsTo(test.queryPath).size();
        auto page = Open(test.className);
        ASSERT_TRUE(page);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return fake.CallsTo(test.queryPath).size() > before; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        CControlItem* combo = page->FindItemIn(page->m_queryContainerName, "warehouse_id");
        ASSERT_NE(combo, nullptr);
        CMyComboBox* box = item_windows::LiveComboOf(combo);
        ASSERT_NE(box, nullptr);
        // Opened, the page shows the session's warehouse and asks for its stock.
        EXPECT_EQ(std::string(box->GetText().str()), Gbk(u8"萧山一号仓"));
        EXPECT_EQ(LastBodyField(test.queryPath, "warehouse_id"), "301");
        std::vector<std::string> entries;
        for (int n = 0; n < box->GetCount(); ++n)
            entries.emplace_back(box->GetItemText(n));
        EXPECT_EQ(entries, shown);

        box->SetCurSel(box->FindCode("302"), TRUE);
        platform::test::ProcessEvents();
        const size_t asked = fake.CallsTo(test.queryPath).size();
        (void)page->OnCommandId(0, kCmdQuery);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return fake.CallsTo(test.queryPath).size() > asked; }, 10000));
        EXPECT_EQ(LastBodyField(test.queryPath, "warehouse_id"), "302");
        EXPECT_TRUE(WaitUntilDone());
        page->DestroyWindow();
    }
}

} // namespace
