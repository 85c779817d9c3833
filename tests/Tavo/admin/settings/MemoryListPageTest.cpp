// The list-page form of 记忆维护 against the stand-in: the document types by their rights with the
// first shown and no kinds until one is picked, the kinds of each type, the columns of a kind
// (kept for a kind without a layout of its own), a query only with a type and a kind, and 删除
// asked first and sent as {id, table_name, type} without touching the local histories.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/AdminSettingsCreators.h"
#include "Tavo/admin/settings/RZMemoryMgSubDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlText.h"
#include "src/json/Json.h"
#include "tests/support/FakeServiceRememberedInputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

class MemoryListPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_table_rz_goods_name") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        tms.departmentId = "7";
        theLogisticsDB.SetDepartmentId("7");
    }
    std::unique_ptr<CRZMemoryMgSubDlg> OpenPage(std::initializer_list<const char*> rights)
    {
        for (const char* right : rights)
            tms.Grant(right);
        auto page = std::make_unique<CRZMemoryMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        if (CMyListCtrl* grid = page->GetMainListControl())
            grid->SetCheckFirstColumn(1);
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static CControlItem* Bar(CMyDialog& page, const char* name)
    {
        return page.FindItemIn("query_condition", name);
    }
    static void Pick(CRZMemoryMgSubDlg& page, const char* name, const char* code)
    {
        CControlItem* item = Bar(page, name);
        ASSERT_NE(item, nullptr);
        item->SetValue(code);
        page.OnItemChanged(0, item->id);
    }
    static std::vector<std::string> Codes(const CControlItem* combo)
    {
        std::vector<std::string> codes;
        for (const CControlItem* entry : combo->GetChildren())
            codes.push_back(entry->value.str());
        return codes;
    }
    static std::vector<std::string> ColumnNames(CMyDialog& page)
    {
        std::vector<std::string> names;
        if (CControlItem* list = page.FindItem(CRZMemoryMgSubDlg::kList))
            for (const CControlItem* column : list->GetChildren())
                names.push_back(column->name.str());
        return names;
    }
    static int RowOfId(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid != nullptr && pos < grid->GetItemCount(); ++pos)
            if (const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("id") == id)
                return grid->GetRowId(pos);
        return 0;
    }
};

TEST_F(MemoryListPageTest, DocumentTypesFollowTheirRightsAndTheKindsWaitForAPick)
{
    auto page = OpenPage({"rz_s_order_mg", "rz_transfer_order_mg"});
    const CControlItem* document = Bar(*page, CRZMemoryMgSubDlg::kDocument);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(Codes(document), (std::vector<std::string>{"RZ_SHIPPING_ORDER", "RZ_TRANSFER_ORDER"}));
    EXPECT_EQ(document->GetValue(), "RZ_SHIPPING_ORDER");
    EXPECT_TRUE(Codes(Bar(*page, CRZMemoryMgSubDlg::kKind)).empty());
    // Without a kind neither the first query nor 查询 goes out.
    page->OnQuery(0, 1978);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/queryMemory").empty());
    EXPECT_EQ(page->FindItemById(kCmdDelete), nullptr) << "no 删除 without memory_delete";
}

TEST_F(MemoryListPageTest, EachDocumentTypeOffersItsKinds)
{
    auto page = OpenPage({"rz_s_order_mg", "rz_transport_order_mg", "rz_transfer_order_mg"});
    const struct {
        const char* table;
        std::vector<std::string> kinds;
    } cases[] = {
        {"RZ_SHIPPING_ORDER",
         {"consignor_name", "consignee_name", "goods_name", "package_name", "origin", "via", "dest"}},
        {"RZ_TRANSPORT_ORDER", {"dispatch_station_name", "dest_station_name"}},
        {"RZ_TRANSFER_ORDER", {"carrier_dest", "departure", "dest"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        Pick(*page, CRZMemoryMgSubDlg::kKind, "dest");
        Pick(*page, CRZMemoryMgSubDlg::kDocument, c.table);
        EXPECT_EQ(Codes(Bar(*page, CRZMemoryMgSubDlg::kKind)), c.kinds);
        // A new type starts without a kind.
        EXPECT_TRUE(Bar(*page, CRZMemoryMgSubDlg::kKind)->GetValue().IsEmpty());
    }
}

TEST_F(MemoryListPageTest, AKindShowsItsLayoutOrTheSequenceAlone)
{
    auto page = OpenPage({"rz_s_order_mg"});
    Pick(*page, CRZMemoryMgSubDlg::kDocument, "RZ_SHIPPING_ORDER");
    Pick(*page, CRZMemoryMgSubDlg::kKind, "goods_name");
    const std::vector<std::string> goods = ColumnNames(*page);
    EXPECT_NE(std::find(goods.begin(), goods.end(), "name"), goods.end());
    // The shipper's layout is not registered: the sequence column alone.
    Pick(*page, CRZMemoryMgSubDlg::kKind, "consignor_name");
    const std::vector<std::string> shipper = ColumnNames(*page);
    EXPECT_EQ(std::find(shipper.begin(), shipper.end(), "name"), shipper.end());
    EXPECT_LE(shipper.size(), 1u);
    // 发站 has no layout of its own: the columns stay as they were.
    Pick(*page, CRZMemoryMgSubDlg::kKind, "goods_name");
    Pick(*page, CRZMemoryMgSubDlg::kKind, "origin");
    EXPECT_EQ(ColumnNames(*page), goods);
}

TEST_F(MemoryListPageTest, TheQuerySendsTypeKindAndName)
{
    auto page = OpenPage({"rz_s_order_mg"});
    Pick(*page, CRZMemoryMgSubDlg::kDocument, "RZ_SHIPPING_ORDER");
    Pick(*page, CRZMemoryMgSubDlg::kKind, "goods_name");
    Bar(*page, "name")->SetValue(Utf8Text(u8"服装"));
    page->OnQuery(0, 1978);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryMemory").empty(); }, 10000));
    CAPPParamItem params;
    const std::string json = fake.CallsTo("/api/queryMemory").back().json;
    ASSERT_TRUE(ParseJsonText(&params, json.c_str(), static_cast<int>(json.size())));
    EXPECT_EQ(params.GetChildValue("table_name"), "RZ_SHIPPING_ORDER");
    EXPECT_EQ(params.GetChildValue("type"), "goods_name");
    EXPECT_EQ(params.GetChildValue("name"), Utf8Text(u8"服装"));
}

TEST_F(MemoryListPageTest, DeleteAsksAndSendsTheTickedRowsLeavingTheLocalHistoriesAlone)
{
    CSqlText sql("insert into RZ_GOODS_NAME(id,company_id,department_id,name,update_time) values(");
    sql.BindNumber("12001").Add(",1001,7,").BindText(Utf8Text(u8"服装")).Add(",1)");
    ASSERT_TRUE(theLogisticsDB.Execute(sql));
    auto page = OpenPage({"rz_s_order_mg", "memory_delete"});
    ASSERT_NE(page->FindItemById(kCmdDelete), nullptr);
    Pick(*page, CRZMemoryMgSubDlg::kDocument, "RZ_SHIPPING_ORDER");
    Pick(*page, CRZMemoryMgSubDlg::kKind, "goods_name");
    page->OnQuery(0, 1978);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() > 3; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    // Nothing ticked and no current row: nothing is asked.
    grid->SetCurSel(-1);
    page->OnCommandId(0, kCmdDelete);
    EXPECT_TRUE(questions.empty());

    grid->SetCurSel(grid->GetRowIndex(RowOfId(*page, "12003")));
    grid->SetCheck(RowOfId(*page, "12001"), 0, 1);
    grid->SetCheck(RowOfId(*page, "12002"), 0, 1);
    platform::test::ProcessEvents();
    AnswerQuestion(true);
    page->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(AwaitPost("/api/deleteMemory"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.front(), "    您确认要删除选中的【2】条记录吗? 删除后将不能恢复!");
    EXPECT_EQ(ItemsSentTo("/api/deleteMemory"),
              (SentItems{{"id=12001", "table_name=RZ_SHIPPING_ORDER", "type=goods_name"},
                         {"id=12002", "table_name=RZ_SHIPPING_ORDER", "type=goods_name"}}));
    CAPPParamItem local;
    (void)theLogisticsDB.QueryLocalRows("RZ_GOODS_NAME", &local, nullptr, CString());
    const CAPPParamItem* items = local.FindChild("items");
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->children.size(), 1u) << "the page forgets nothing locally";
}

TEST_F(MemoryListPageTest, TheMenuMakesTheListByItsName)
{
    RegisterAdminSettingsCreators();
    const std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZMemoryMgSubDlg", DialogOpenArgs{});
    EXPECT_NE(dynamic_cast<CRZMemoryMgSubDlg*>(made.get()), nullptr);
}

} // namespace
