// The dialog's query-bar accessors and placeholders, the copy of a UI-table column into an item,
// history replies, showing an item with its caption, and a long reply whose customer column
// asks the local store once per customer.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/json/Json.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// The local store as the item model asks it (over the framework's item windows), counting the
// customer queries.
class CountingServices : public CTestMadeWindows<CFakeItemWindowServices, &CreateComboTestControls>
{
  public:
    CAPPParamItem* QueryLocalCustomersById(const CString& customerId) override
    {
        ++customerQueries;
        return CFakeItemWindowServices::QueryLocalCustomersById(customerId);
    }
    int customerQueries = 0;
};

class FormHelpersTest : public DialogTestBase
{
  protected:
    void SetUp() override { DialogTestBase::SetUp(); }
    void TearDown() override
    {
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        DialogTestBase::TearDown();
    }
    CControlItem* Container(const char* name)
    {
        auto* container = new CControlItem;
        container->name = name;
        container->type = "container";
        container->db_type = "table";
        dlg.AddItem(container);
        return container;
    }
    static CControlItem* Child(CControlItem* parent, const char* name, const char* kind,
                               const char* value = "")
    {
        CControlItem* item = parent->AddItem(name, nullptr, value, "string", kind, 0);
        item->value_rc.SetRect(10, 10 + 26 * parent->GetChildCount(), 200, 34 + 26 * parent->GetChildCount());
        return item;
    }

    CountingServices services;
    CMyDialog dlg{kTestTemplate, nullptr};
};

TEST_F(FormHelpersTest, AReplyOfFourThousandRowsAsksTheStoreOncePerCustomer)
{
    for (int i = 0; i < 40; ++i)
        services.customers[std::to_string(3101 + i)] = Utf8(u8"杭州客户") + std::to_string(i);
    auto* list = new CControlItem;
    list->name = "orders";
    list->type = "list";
    list->value_rc.SetRect(0, 0, 600, 400);
    list->AddColumn("number", "单号", "string", 100, 20);
    CControlItem* customer = list->AddColumn("customer_id", "客户", "string", 160, 20);
    customer->table_name = "RZ_CUSTOMER";
    customer->fmt = kFmtCoded;
    dlg.AddItem(list);
    dlg.GetOrAddTableContainer(*list); // the list keeps its records, as lists of pages do
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    auto* grid = static_cast<CMyListCtrl*>(list->window);
    ASSERT_NE(grid, nullptr);

    // 4,000 orders of 41 customers, one of whom the local store does not know.
    std::string json = R"({"items":[)";
    for (int i = 0; i < 4000; ++i) {
        json += i ? "," : "";
        json += R"({"id":")" + std::to_string(10000 + i) + R"(","number":"W)" + std::to_string(i) +
                R"(","customer_id":")" + std::to_string(3101 + i % 41) + R"("})";
    }
    json += "]}";
    CAPPParamItem reply;
    ASSERT_NE(ParseJsonText(&reply, json.c_str(), 0), nullptr);
    dlg.FillItemFromReply(reply.FindChild("items"), list, 0, 0);

    ASSERT_EQ(grid->GetItemCount(), 4000);
    EXPECT_EQ(services.customerQueries, 41);
    // Names as the store gave them, the unknown id shown blank, row after row.
    const int row = grid->GetRowId(40);
    EXPECT_STREQ(grid->GetItemText(grid->GetRowId(0), 2), "杭州客户0");
    EXPECT_STREQ(grid->GetItemText(row, 2), "");
    EXPECT_STREQ(grid->GetItemText(grid->GetRowId(41 + 39), 2), "杭州客户39");

    // The memory lasts one fill: the next reply asks again and sees a renamed customer.
    services.customers["3101"] = Utf8(u8"天禾电器");
    CAPPParamItem again;
    ASSERT_NE(ParseJsonText(&again, json.c_str(), 0), nullptr);
    dlg.FillItemFromReply(again.FindChild("items"), list, 0, 0);
    EXPECT_EQ(services.customerQueries, 82);
    EXPECT_STREQ(grid->GetItemText(grid->GetRowId(0), 2), "天禾电器");
}

TEST_F(FormHelpersTest, ItemValuesAndEnablingGoByContainerAndSkipMissingItems)
{
    CControlItem* bar = Container("query_condition");
    Child(bar, "state", "edit", "open");
    CControlItem* form = Container("RZ_VEHICLE");
    CControlItem* state = Child(form, "state", "edit", "closed");
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    EXPECT_STREQ(dlg.GetItemValue("query_condition", "state"), "open");
    EXPECT_STREQ(dlg.GetItemValue("RZ_VEHICLE", "state"), "closed");
    EXPECT_STREQ(dlg.GetItemValue("RZ_VEHICLE", "missing"), "");
    EXPECT_STREQ(dlg.GetItemValue("no_container", "state"), "");

    dlg.EnableItem("RZ_VEHICLE", "state", FALSE);
    EXPECT_EQ(state->state & 0x4u, 0u);
    dlg.EnableItem("RZ_VEHICLE", "state", TRUE);
    EXPECT_EQ(state->state & 0x4u, 0x4u);
    dlg.EnableItem("RZ_VEHICLE", "missing", FALSE); // nothing to do, nothing breaks
}

TEST_F(FormHelpersTest, AHolderIsAddedOnceWithItsContainer)
{
    dlg.AddHolderItem("goods_rate");
    dlg.AddHolderItem("goods_rate");
    int holders = 0;
    for (const CControlItem* item : dlg.GetItems())
        holders += item->name == "goods_rate" ? 1 : 0;
    EXPECT_EQ(holders, 1);
    ASSERT_NE(dlg.FindItem("goods_rate"), nullptr);
    EXPECT_STREQ(dlg.FindItem("goods_rate")->type.GetString(), "holder");
    EXPECT_NE(dlg.FindTableContainer("goods_rate"), nullptr);
}

TEST_F(FormHelpersTest, AColumnDefinitionIsCopiedIntoTheItemAndPlaced)
{
    UITableDef table;
    CControlItem* column = table.AddColumn("pay_type", "付款方式", "string", 80);
    column->namealign = 32;
    column->fmt = kFmtCoded | kFmtReadOnly | kFmtFramed;
    column->table_name = "RZ_CONSTANT";
    column->table_code_item_name = "code";
    column->table_descr_item_name = "descr";
    column->table_type_item_value = "pay_type";
    column->AddItem("now", "现付", "now", nullptr, nullptr, 0);
    column->AddItem("arrive", "到付", "arrive", nullptr, nullptr, 0);

    struct Case {
        const char* name;
        const char* kind;
        bool colon;
        const char* dbType;
        const char* caption;
        UINT fmt;
        int options;
    };
    const Case cases[] = {
        {"pay_type", "combo", true, "string", "付款方式:", 0x1202 | 0x20000000, 2},
        {"pay_type", "combo", false, "string", "付款方式", 0x1202, 2},
        {"is_urgent", "checkbox", false, "bool", "", 0x80, 0},
        {"remark", "edit", false, "string", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.colon ? " with colon" : ""));
        CControlItem item;
        item.name = c.name;
        EXPECT_EQ(dlg.ApplyColumnDef(&item, &table, c.kind, 100, 40, 70, 120, 24, c.colon), 290);
        EXPECT_STREQ(item.type.GetString(), c.kind);
        EXPECT_STREQ(item.db_type.GetString(), c.dbType);
        EXPECT_STREQ(item.displayname, c.caption);
        EXPECT_EQ(item.fmt, c.fmt);
        EXPECT_EQ(item.GetChildCount(), c.options);
        EXPECT_EQ(item.name_rc, CRect(100, 40, 170, 64));
        EXPECT_EQ(item.value_rc, CRect(170, 40, 290, 64));
    }
    // The item that is the column itself keeps its options and gains only the colon.
    EXPECT_EQ(dlg.ApplyColumnDef(column, &table, "combo", 0, 0, 70, 120, 24, true), 190);
    EXPECT_STREQ(column->displayname, "付款方式:");
    EXPECT_EQ(column->GetChildCount(), 2);
    EXPECT_STREQ(column->table_name, "RZ_CONSTANT");
}

TEST_F(FormHelpersTest, AHistoryReplyFillsTheItemItsTagNamesOrIsReportedWithItsCode)
{
    CControlItem* form = Container("RZ_SHIPPING_ORDER");
    dlg.m_tableName = "RZ_SHIPPING_ORDER";
    CControlItem* station = Child(form, "dest_station", "combo");
    station->table_descr_item_name = "name";
    ASSERT_TRUE(dlg.Create(kTestTemplate));

    CAPPParamItem reply;
    ASSERT_NE(ParseJsonText(&reply,
                            std::string(Utf8(u8R"({"code":"0","tag":"dest_station","mflag":"1","items":[
        {"name":"上海"},{"name":"南京"}]})"))
                                .c_str(),
                            0),
              nullptr);
    dlg.OnHistoryReply(&reply);
    auto* box = static_cast<CMyComboBox*>(station->window);
    ASSERT_EQ(box->GetCount(), 2);
    EXPECT_STREQ(box->GetItemText(1), "南京");

    // A failed reply leaves the entries and says so; its code is text, never a format.
    for (const char* code : {"500", "%s%n"}) {
        std::string warning;
        PushModalAction([&](HWND shown) {
            warning = static_cast<CWarningDlg*>(CWnd::FromHandle(shown))->m_text.str();
            static_cast<CDialog*>(CWnd::FromHandle(shown))->EndDialog(IDOK);
        });
        CAPPParamItem failed;
        failed.AddChild("code", code);
        failed.AddChild("tag", "dest_station");
        dlg.OnHistoryReply(&failed);
        EXPECT_EQ(warning, std::string("请求历史记录返回错误，错误号为") + code + "!");
        EXPECT_EQ(box->GetCount(), 2);
    }
}

TEST_F(FormHelpersTest, ShowingAnItemHidesItsWindowAndRepaintsItsCaptionOnlyWhenTheOwnerPaintsIt)
{
    CControlItem* form = Container("RZ_VEHICLE");
    CControlItem* plate = Child(form, "vehicle_number", "edit");
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    services.ownerWindow = &dlg;
    plate->owner = &dlg;
    plate->name_rect.SetRect(10, 40, 80, 62);

    item_windows::Show(*plate, FALSE);
    EXPECT_EQ(plate->window->GetStyle() & WS_VISIBLE, 0u);
    EXPECT_EQ(plate->visible, 0);
    ASSERT_EQ(services.invalidated.size(), 1u);
    EXPECT_EQ(services.invalidated.back(), CRect(8, 40, 82, 62));
    item_windows::Show(*plate, TRUE);
    EXPECT_NE(plate->window->GetStyle() & WS_VISIBLE, 0u);
    item_windows::InvalidateFrame(*plate);
    ASSERT_EQ(services.invalidated.size(), 3u);
    EXPECT_EQ(services.invalidated.back(), CRect(10, 40, 80, 62));

    // A caption without a size repaints nothing; the window is hidden all the same.
    plate->name_rect.SetRect(10, 40, 10, 62);
    item_windows::Show(*plate, FALSE);
    EXPECT_EQ(plate->window->GetStyle() & WS_VISIBLE, 0u);
    EXPECT_EQ(services.invalidated.size(), 3u);
    EXPECT_STREQ(item_windows::GetDefaultFontFace(), "微软雅黑");
}

} // namespace
