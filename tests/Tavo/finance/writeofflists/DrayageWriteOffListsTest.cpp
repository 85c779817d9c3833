// 短驳核销, both lists: their rows of configuration as built (number caption, list, rights of
// their prefix), the query words that gain "s_number" exactly while the grid shows a waybill
// column, and the name lookups of the bar.

#include "Tavo/finance/writeofflists/RZFinanceDrayageV1VerificationMgSubDlg.h"
#include "Tavo/finance/writeofflists/RZFinanceVerificationDrayageOrderSubDlg.h"
#include "tests/Tavo/core/lists/NumbersHeldAndListed.h"
#include "tests/Tavo/finance/writeofflists/WriteOffListFixture.h"
#include "tests/support/FakeServiceDrayage.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

class DrayageWriteOffListsTest : public WriteOffListTest
{
  protected:
    std::unique_ptr<CRZDrayageWriteOffListPage> OpenKind(bool goods)
    {
        // Every goods line or every run the service holds, by number, the drayage statements'
        // runs and their lines among them.
        const std::vector<std::string> held =
            HeldNumbers(fake.RecordStore(), goods ? kDrayageLineRecords : kDrayageOrderRecords);
        std::unique_ptr<CRZDrayageWriteOffListPage> page;
        if (goods)
            page = Open<CRZFinanceDrayageV1VerificationMgSubDlg>(held.size());
        else
            page = Open<CRZFinanceVerificationDrayageOrderSubDlg>(held.size());
        EXPECT_EQ(ListedNumbers(page->GetMainListControl()), held);
        return page;
    }
};

TEST_F(DrayageWriteOffListsTest, EachListCaptionsItsNumberAndShowsTheButtonsOfItsPrefix)
{
    const struct {
        bool goods;
        const char* query;
        const char* numberCaption;
        const char* columns;
        const char* rights[3];
        const char* shownDocument;
    } cases[] = {
        {true,
         "/api/v1/queryRZDrayage",
         "运单单号:",
         "ui_table_drayage_order_relate_goods",
         {"v1_drayage_verify", "v1_drayage_verification_new", "v1_drayage_unclose"},
         "HZ2612100021"},
        {false,
         "/api/queryRZDrayageOrder",
         "派车单号:",
         "ui_table_rz_drayage_order",
         {"rz_drayage_order_verify", "rz_drayage_order_verification_new", "rz_drayage_order_unclose"},
         "DB2612100091"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        auto page = OpenKind(c.goods);
        std::vector<int> ids;
        for (const auto& entry : ToolRow(*page))
            ids.push_back(entry.first);
        EXPECT_EQ(ids, (std::vector<int>{1944, 1548, 1528, 1501, 1503}));
        EXPECT_NE(page->FindItem("show_select_only"), nullptr);
        const CControlItem* list = page->FindItem(page->m_mainListName);
        EXPECT_EQ(list->displayname, "短驳单列表:");
        EXPECT_EQ(list->ui_table, c.columns);
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "number")->displayname, c.numberCaption);
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "rz_start_date")->displayname, "派车时间从:");
        EXPECT_NE(RowOfNumber(*page, c.shownDocument), 0);
        // The default columns show the consignee: the words ask for the waybills' fields.
        EXPECT_EQ(LastBody(c.query)->GetChildValue("rz_query_type"), "fee|finance|s_number");
        EXPECT_FALSE(fake.CallsTo("/api/queryRZDrayageOrderDriver").empty());
        EXPECT_FALSE(fake.CallsTo("/api/queryRZDrayageOrderVehicle").empty());
        page->DestroyWindow();
    }
}

TEST_F(DrayageWriteOffListsTest, TheWaybillWordIsAskedForExactlyWhileAWaybillColumnShows)
{
    const char* waybillColumns[] = {
        "consignor_name",    "consignor_contact", "consignor_phone",   "consignor_address", "consignee_name",
        "consignee_contact", "consignee_phone",   "consignee_address", "goods_name",        "s_number"};
    for (const bool goods : {true, false}) {
        SCOPED_TRACE(goods);
        // The grid's columns still point at the items taken out of the list: those live until
        // the page and its grid are gone.
        std::vector<std::unique_ptr<CControlItem>> takenOut;
        auto page = OpenKind(goods);
        CControlItem* list = page->FindItem(page->m_mainListName);
        ASSERT_NE(list, nullptr);
        for (const char* name : waybillColumns) {
            if (CControlItem* column = list->FindItemSz(name)) {
                list->RemoveChild(column);
                takenOut.emplace_back(column);
            }
        }
        CAPPParamItem none;
        page->AddQueryType(&none);
        EXPECT_EQ(none.GetChildValue("rz_query_type"), "fee|finance");
        // Any one of them brings the word back, once.
        for (const char* name : {"goods_name", "s_number", "consignor_phone"}) {
            SCOPED_TRACE(name);
            CControlItem* column = list->AddItem(name, name, "", "string", "", 0);
            ASSERT_NE(column, nullptr);
            CAPPParamItem one;
            page->AddQueryType(&one);
            EXPECT_EQ(one.GetChildValue("rz_query_type"), "fee|finance|s_number");
            list->RemoveChild(column);
            delete column;
        }
        page->DestroyWindow();
    }
}

} // namespace
