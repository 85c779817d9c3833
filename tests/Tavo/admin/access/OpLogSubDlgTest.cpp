// 操作日志 against the stand-in: rows shown in display words (table captions, the field's caption
// in the document's list layout or its table, coded values by their lookup), an oil card's PIN
// masked, a row of a table the program does not know named "其他" with its values as sent, fields
// of no column as sent; the table choice follows the rights; the first query asks for updates.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/access/RZOpLogSubDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeServiceSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

std::string OpLogTestU8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

class OpLogSubDlgTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZOpLogSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        tms.departmentId = "7";
    }
    std::unique_ptr<CRZOpLogSubDlg> OpenLog(std::initializer_list<const char*> rights, size_t rows)
    {
        for (const char* right : rights)
            tms.Grant(right);
        auto page = std::make_unique<CRZOpLogSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        if (rows > 0) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return page->GetMainListControl() &&
                           page->GetMainListControl()->GetItemCount() >= int(rows);
                },
                10000));
        }
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The four rewritten fields of a row after the page formatted it.
    static std::vector<std::string> Formatted(CRZOpLogSubDlg& page, const char* table, const char* item,
                                              const std::string& oldValue, const std::string& newValue)
    {
        CAPPParamItem row;
        row.AddChild("table_name", table);
        row.AddChild("item", item);
        row.AddChild("old_value", oldValue);
        row.AddChild("new_value", newValue);
        page.FormatRecord(&row);
        return {row.GetChildValue("table_name"), row.GetChildValue("item"), row.GetChildValue("old_value"),
                row.GetChildValue("new_value")};
    }
    static std::string Caption(const char* table)
    {
        const CControlItem* found = theTableContainer.FindTable(table);
        return found != nullptr ? platform::GbkToUtf8String(found->displayname.str()) : std::string();
    }
};

TEST_F(OpLogSubDlgTest, RowsAreShownInDisplayWords)
{
    CRZOpLogSubDlg page(&host);
    const std::string hz = OpLogTestU8(u8"杭州华通电器有限公司");
    const struct {
        const char* table;
        const char* item;
        std::string oldValue;
        std::string newValue;
        std::vector<std::string> shown;
    } cases[] = {
        // A waybill field: its caption in the waybill list's layout.
        {"RZ_SHIPPING_ORDER",
         "consignor_name",
         hz,
         "B",
         {Caption("RZ_SHIPPING_ORDER"), OpLogTestU8(u8"发货单位"), hz, "B"}},
        // A goods line has no layout here: the goods table's own column.
        {"RZ_SHIPPING_ORDER_GOODS_LIST",
         "goods_name",
         "a",
         "b",
         {Caption("RZ_SHIPPING_ORDER_GOODS_LIST"), OpLogTestU8(u8"货物名称"), "a", "b"}},
        // The PIN is a credential: masked, old and new.
        {"RZ_OIL_CARD",
         "password",
         "361905",
         "582047",
         {Caption("RZ_OIL_CARD"), OpLogTestU8(u8"密码"), "******", "******"}},
        // A field the layout does not have stays as sent; the table is still named.
        {"RZ_SHIPPING_ORDER",
         "no_such_field",
         "1",
         "2",
         {Caption("RZ_SHIPPING_ORDER"), "no_such_field", "1", "2"}},
        // A T order's freight is a column of its fee table: that caption, the amounts as it shows
        // them, not the field's name.
        {"RZ_T_ORDER",
         "freight",
         "100.00",
         "122.40",
         {Caption("RZ_T_ORDER"), OpLogTestU8(u8"运费"), "100", "122.4"}},
        // A table the registry does not know is one of the service's own: "其他", the field by
        // the caption the searched tables agree on, the stored values as sent.
        {"OLD_ARCHIVE", "remark", "x", "y", {OpLogTestU8(u8"其他"), OpLogTestU8(u8"备注"), "x", "y"}},
        // A field those tables name differently, or not at all, stays as sent.
        {"OLD_ARCHIVE", "no_such_field", "1", "2", {OpLogTestU8(u8"其他"), "no_such_field", "1", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.item);
        EXPECT_EQ(Formatted(page, c.table, c.item, c.oldValue, c.newValue), c.shown);
    }
}

TEST_F(OpLogSubDlgTest, TheTableChoiceFollowsTheRights)
{
    const struct {
        std::vector<const char*> rights;
        std::vector<std::string> entries;
    } cases[] = {
        {{}, {"全部"}},
        {{"rz_drayage_mg"}, {"全部", "短驳单"}},
        {{"rz_s_order_mg"}, {"全部", "托运单", "托运单货物列表"}},
        {{"wms_goods_mg", "rz_transport_order_mg"}, {"全部", "运输单", "运输单货物列表", "商品信息"}},
    };
    for (const auto& c : cases) {
        tms.rights.Clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        auto page = std::make_unique<CRZOpLogSubDlg>(&host);
        page->m_autoQuery = 0;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        const CControlItem* table = page->FindItemIn(page->m_queryContainerName.GetString(), "table_name");
        ASSERT_NE(table, nullptr);
        std::vector<std::string> entries;
        for (const CControlItem* entry : table->GetChildren())
            entries.push_back(entry->displayname.str());
        EXPECT_EQ(entries, c.entries);
        page->DestroyWindow();
    }
}

TEST_F(OpLogSubDlgTest, TheFirstQueryAsksForUpdatesAndTheGridMasksThePin)
{
    auto page = OpenLog({"rz_s_order_mg"}, 5);
    const FakeCall asked = fake.CallsTo("/api/queryOpLog").front();
    EXPECT_NE(asked.json.find(R"("op_type":"update")"), std::string::npos) << asked.json;
    EXPECT_EQ(asked.json.find(R"("table_name")"), std::string::npos) << asked.json;
    CMyListCtrl* grid = page->GetMainListControl();
    bool sawPin = false;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
        const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
        ASSERT_NE(record, nullptr);
        EXPECT_NE(record->GetValue("old_value"), "361905");
        EXPECT_NE(record->GetValue("new_value"), "582047");
        if (record->GetValue("item_number") == "YK88001") {
            sawPin = true;
            EXPECT_EQ(record->GetValue("new_value"), "******");
        }
    }
    EXPECT_TRUE(sawPin);
    page->DestroyWindow();
}

} // namespace
