// 装车清单 in a real transport-order dialog on the sample order 71001 (three loaded waybills):
// the built-in page and a branch's template, the goods listed with and without truck-delivery
// goods, the fee cells the options hide and show, the header's freight, printing with the
// printer bookkeeping, and the export kinds.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/print/PrinterBinding.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/loadinglist/LoadingListCreators.h"
#include "Tavo/tms/loadinglist/RZTMSTransportOrderLoadingListSubDlg.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderDlg.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"
#include "Tavo/tms/transportorder/RZTMSTransportOrderLoadingListSubPage.h"
#include "Tavo/tms/transportorder/TransportOrderCreators.h"
#include "platform/gdi/PaintDC.h"
#include "platform/print/Printer.h"
#include "platform/print/Spooler.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

using LoadingList = CRZTMSTransportOrderLoadingListSubDlg;
using LoadingPage = CRZTMSTransportOrderLoadingListSubPage;

// The faked printer source offers this name, and the tests type the same name into the printer box
// and look for it in the recorded job and the stored binding.
constexpr const char* kLoadingPrinter = "Loading Recorder";

// The order counts: the built-in list's columns are compared with this array one by one. Other
// tests tell the built-in page from a template by its 15 columns.
const char* const kBuiltInColumns[] = {"seq",
                                       "number",
                                       "goods_name",
                                       "package_name",
                                       "r_piece",
                                       "r_weight",
                                       "r_volume",
                                       "collect",
                                       "settlement_type",
                                       "delivery_type",
                                       "receipt_require",
                                       "consignee_address",
                                       "consignee_name",
                                       "consignee_phone",
                                       "remark"};

// A template of the loading-list type: a header with the given extra items and a goods list of
// that name with two columns, on a page of that size.
std::string LoadingTemplate(const std::string& listName, const std::string& extra, int width = 2970,
                            int height = 2100)
{
    // Sizes are in tenths of a millimetre, since pages are turned into pixels by dpi / 254 and an
    // inch has 254 such units. Only the root follows width and height; the goods list keeps its
    // place. Its columns are number, prepay and collect. The extra text goes in before the list as
    // children of the root, so it has to be complete item elements.
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    return "<item><type>note</type><name_rc><left>0</left><top>0</top><right>" + w + "</right><bottom>" + h +
           "</bottom></name_rc><value_rc><left>0</left><top>0</top><right>" + w + "</right><bottom>" + h +
           "</bottom></value_rc>" + extra + "<item><name>" + listName +
           "</name><type>list</type><db_type>table</db_type><value_rc><left>100</left><top>400</"
           "top><right>2800"
           "</right><bottom>2000</bottom></value_rc><item><name>number</name><displayname>NO</displayname>"
           "<name_rc><left>0</left><top>0</top><right>900</right><bottom>70</bottom></name_rc></"
           "item><item><name>"
           "prepay</name><displayname>PAID</displayname><name_rc><left>0</left><top>0</top><right>600</right>"
           "<bottom>70</bottom></name_rc></item><item><name>collect</name><displayname>COD</"
           "displayname><name_rc><left>0"
           "</left><top>0</top><right>600</right><bottom>70</bottom></name_rc></item></item></item>";
}

// Fields made here all share one rectangle. That does no harm, as the tests read their values by
// name and never their places.
std::string LoadingField(const char* name)
{
    return std::string("<item><name>") + name +
           "</name><type>edit</type><db_type>string</db_type><name_rc><left>100</left><top>100</"
           "top><right>300"
           "</right><bottom>170</bottom></name_rc><value_rc><left>300</left><top>100</top><right>700</right>"
           "<bottom>170</bottom></value_rc></item>";
}

// Every test opens the real order dialog on sample order 71001, whose three waybills come from the
// fake service. Tests then change the order's record or the shared goods directly and call the
// page to show the change, because neither is watched by the list.
class LoadingListTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        // The environment and the login name the same department, as stored templates are filed
        // under it and the header's title is built from the login's department title.
        env.departmentId = "12";
        login->departmentId = "12";
        login->departmentTitle = Utf8Text(u8"杭州分公司").c_str();
        login->employeeName = Utf8Text(u8"王芳").c_str();
        // CreateDialogByName finds the order dialog by its class name only after this
        // registration.
        RegisterTransportOrderCreators();
        platform::test::SetPrinterSource([](std::vector<std::string>& names) {
            names = {kLoadingPrinter, "Second Recorder"};
            return true;
        });
        platform::test::RecordPrintJobs(true, 254);
        // Ticking a box writes its option to the stored settings, so each test starts by putting
        // them back and does not inherit what another one ticked.
        for (const char* name : {"print_shipping_order_fee", "print_truck_delivery", "print_s_total_fee",
                                 "print_gross_profit", "not_print_freight", "no_driver", "no_freight"})
            (void)SetConfigValue(name, "false");
        (void)SetConfigValue("RZ_TRANSPORT_ORDER", "0");
        (void)SetConfigValue("ltll_goods_list_temp_printer", "");
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        // A test may already have closed its editor, so the pointer can be null here. The window
        // is destroyed while the dialog object still exists, and the object goes afterwards.
        if (editor)
            editor->DestroyWindow();
        editor.reset();
        // Otherwise the next test would open with this template, although it expects the built-in
        // page.
        theLogisticsDB.DeletePrintTemplate("8801");
        platform::test::RecordPrintJobs(false);
        platform::test::SetPrinterSource(nullptr);
        // The base class goes last, the reverse of SetUp, because the dialog above still uses what
        // it provides.
        TOrderPageTest::TearDown();
    }
    // Leaves the dialog open with its goods loaded. The checks inside only end this function, so a
    // test that goes on after a failed Open may find no editor. Opening again is possible once the
    // previous editor has been destroyed and reset, as the looping tests do.
    void Open(const char* transportType = "ltll")
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1400;
        args.height = 800;
        args.SetField("transport_type", transportType);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportOrderDlg", args);
        // Ownership passes from the factory's pointer to editor, which holds the dialog under its
        // real type; a dialog of another type would give null and fail the next check.
        editor.reset(dynamic_cast<CRZTMSTransportOrderDlg*>(made.release()));
        ASSERT_TRUE(editor);
        // The id is set before Create, so the dialog knows which order to load when it is built.
        editor->SetRecordId("71001");
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The goods arrive with a reply, so the wait runs until all three rows are listed. Before
        // the page exists Rows gives -1, which simply keeps the wait going.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Rows() == 3; }, 10000));
    }
    // The id is fixed, so storing again replaces the earlier template and TearDown has just one to
    // delete. Company and department are read from the environment, so the row belongs to the
    // current login. It must be stored before Open, since the page picks its template while it is
    // built.
    void StoreTemplate(const std::string& content)
    {
        CAPPParamItem row;
        row.AddChild("id", "8801");
        row.AddChild("company_id", DialogEnvironment().GetCompanyId().str());
        row.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
        row.AddChild("type", "ltll_goods_list_temp");
        row.AddChild("name", "loading");
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        row.AddChild("content", content);
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    // Valid only between Open and the closing of the editor; nothing here checks for null. Rows
    // makes its own checks first, because it is also called while the dialog is still coming up.
    LoadingPage& Page() { return *dynamic_cast<LoadingPage*>(editor->m_loadingListPage); }
    LoadingList& List() { return *Page().LoadingList(); }
    CMyListCtrl* Grid() { return List().GoodsGrid(); }
    // Gives -1 while the page or its grid is not there yet, which is not the same as 0 for a grid
    // that lists nothing.
    int Rows()
    {
        if (editor == nullptr || editor->m_loadingListPage == nullptr || Page().LoadingList() == nullptr)
            return -1;
        CMyListCtrl* grid = Grid();
        return grid != nullptr ? grid->GetItemCount() : -1;
    }
    // Takes the position on screen and turns it into the grid's own row id, because cells are read
    // by id.
    std::string Cell(int pos, const char* column)
    {
        return Grid()->GetItemTextByName(Grid()->GetRowId(pos), column).str();
    }
    std::string Header(const char* name)
    {
        const CControlItem* item = List().FindItemIn(LoadingList::kTable, name);
        return item != nullptr ? item->GetValue().str() : std::string("<none>");
    }
    // The goods container that belongs to the order's info page. Changing a record here does not
    // redraw anything; the list shows it after its next fill.
    CRZTableContainer& Shared() { return *editor->InfoPage()->SharedGoods(); }
    // Ticks or unticks a bar box as a click does: its value, then the page's change handling.
    void SetBox(const char* name, bool on)
    {
        CControlItem* box = Page().FindItem(name);
        ASSERT_NE(box, nullptr) << name;
        box->SetValue(on ? "1" : "0");
        Page().OnItemModified(25, box->id);
    }
    // Expected pixel sizes are worked out from the resolution of the screen the test runs on. At
    // 96 dpi the built-in page of 2970 by 2100 comes to 1122 by 793 pixels, the fractions cut off.
    static int Dpi(int index)
    {
        CClientDC screen(nullptr);
        return screen.GetDeviceCaps(index);
    }

    std::unique_ptr<CRZTMSTransportOrderDlg> editor;
};

TEST_F(LoadingListTest, WithoutATemplateTheBuiltInPageListsTheFifteenColumnsAndTheHiddenTotals)
{
    Open();
    // An empty template id is the sign that no stored template was used.
    EXPECT_TRUE(List().TemplateId().IsEmpty());
    const CControlItem* root = List().FindItem(LoadingList::kTable);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->value_rc, CRect(0, 0, 2970, 2100));
    const CControlItem* list = root->FindItemSz(LoadingList::kGoodsList);
    ASSERT_NE(list, nullptr);
    std::vector<std::string> columns;
    // The names are gathered in the order of the children, so the comparison below fails on a
    // moved column as well as on a missing one.
    for (const CControlItem* column : list->GetChildren())
        columns.push_back(column->name.str());
    EXPECT_EQ(columns, std::vector<std::string>(std::begin(kBuiltInColumns), std::end(kBuiltInColumns)));
    EXPECT_EQ(list->table_name, "RZ_SHIPPING_ORDER");
    // The delivery type is a looked-up column: its texts come from the constants table, narrowed
    // to the entries of that type, while the list itself is tied to the waybill table.
    EXPECT_EQ(list->FindItemSz("delivery_type")->table_name, "RZ_CONSTANT");
    EXPECT_EQ(list->FindItemSz("delivery_type")->table_type_item_value, "delivery_type");
    for (const char* hidden :
         {"s_total_fee", "profit", "prepay_sum", "number_of_receipt_sum", "op", "op_name", "id"})
        EXPECT_NE(root->FindItemSz(hidden), nullptr) << hidden;
    // The page at the screen's resolution, both ways by real arithmetic.
    EXPECT_EQ(List().GetInitialWidth(), 2970 * Dpi(LOGPIXELSX) / 254);
    EXPECT_EQ(List().GetInitialHeight(), 2100 * Dpi(LOGPIXELSY) / 254);
    // The order shown: its header and the title of the department.
    editor->m_record.SetValue("vehicle_number", Utf8Text(u8"浙A3K721").c_str());
    // The record was changed after the page had been filled, so the header has to be read from it
    // once more.
    Page().LoadParentRecord();
    EXPECT_EQ(Header("number"), "YS202612170001");
    EXPECT_EQ(Header("vehicle_number"), Utf8Text(u8"浙A3K721"));
    EXPECT_EQ(Header("freight"), "1800.00");
    // The title is the login department's title followed by the fixed words for a goods list.
    EXPECT_EQ(Header("title"), Utf8Text(u8"杭州分公司货物清单"));
    EXPECT_EQ(Cell(0, "number"), "HZ2612160101");
}

TEST_F(LoadingListTest, TheDesignersDefaultIsTheBuiltInRootWithoutAnyWindow)
{
    RegisterLoadingListCreators();
    // The caller owns the form that is built, hence the unique_ptr. The designer gets plain items
    // here, without a dialog around them.
    std::unique_ptr<CControlItem> root(BuildDesignForm("ltll_goods_list_temp"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "RZ_TRANSPORT_ORDER");
    EXPECT_EQ(root->fmt & 0x800000, 0x800000u);
    // Neither the root nor its list may be bound to a dialog or a grid, since none exists to
    // outlive them.
    EXPECT_EQ(root->owner, nullptr);
    const CControlItem* list = root->FindItemSz(LoadingList::kGoodsList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetChildCount(), 15);
    EXPECT_EQ(list->window, nullptr);
    EXPECT_EQ(list->FindItemSz("consignee_address")->name_rc.Width(), 443);
}

TEST_F(LoadingListTest, ATemplatesGoodsListOfAnotherNameIsFilledAndItsOldNamesAreMended)
{
    // Two of these fields use old names, licence_plate and dispach_station_name. The checks below
    // read them as vehicle_number and dispatch_station_name, so they pass only if the items were
    // renamed when the template was taken in. number_of_order keeps its name.
    StoreTemplate(LoadingTemplate("TRANSPORT_ORDER_RELATE_GOODS", LoadingField("licence_plate") +
                                                                      LoadingField("number_of_order") +
                                                                      LoadingField("dispach_station_name")));
    Open();
    (*std::next(Shared().Records().begin(), 1))->SetValue("is_truck_delivery", "1");
    EXPECT_EQ(List().TemplateId(), "8801");
    // The list is found under the template's name and not the built-in one, and the page must go
    // on using that name when it fills the rows.
    EXPECT_EQ(List().m_mainListName, "TRANSPORT_ORDER_RELATE_GOODS");
    editor->m_record.SetValue("vehicle_number", Utf8Text(u8"浙A3K721").c_str());
    editor->m_record.SetValue("dispatch_station_name", Utf8Text(u8"杭州分公司").c_str());
    Page().LoadParentRecord();
    EXPECT_EQ(Header("vehicle_number"), Utf8Text(u8"浙A3K721"));
    EXPECT_EQ(Header("dispatch_station_name"), Utf8Text(u8"杭州分公司"));
    // The listed rows, not the order's goods: the truck delivers one of them itself.
    Page().ReloadPage();
    // Three waybills less the one marked for truck delivery, since this order is "ltll" and the
    // option to list such goods is off. The order count below must follow the listed rows and give
    // 2, not 3.
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(List().FindItem("number_of_order")->GetValue(), "2");
    // Hidden totals are added to a template too.
    EXPECT_EQ(Header("profit"), "-20.00");
}

// A template names its goods columns, never how their values are kept: the list numbers its rows
// and each own column takes its kind and look-up from the goods' UI table.
TEST_F(LoadingListTest, ATemplatesGoodsColumnsTakeTheirKindsFromTheGoodsTable)
{
    StoreTemplate(LoadingTemplate("TRANSPORT_ORDER_GOODS_LIST", ""));
    Open();
    // Stops here if the template was refused, as the checks below would otherwise examine the
    // built-in page.
    ASSERT_EQ(List().TemplateId(), "8801");
    const CControlItem* list = List().FindItem(List().m_mainListName);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->fmt & kFmtSequenceName, 0U);
    EXPECT_EQ(list->ui_table, "uk_table_rz_transport_order_relate_goods");
    // The expected kinds are read from the registered UI table and not written out here, so the
    // test keeps to the rule and not to particular values.
    const UITableDef* goods = theTableContainer.FindUITable("uk_table_rz_transport_order_relate_goods");
    ASSERT_NE(goods, nullptr);
    // The template gives these two columns only a name, a caption and a rectangle, so any kind
    // found on them must have come from the goods table.
    for (const char* name : {"prepay", "collect"}) {
        const CControlItem* own = list->FindItemSz(name);
        ASSERT_NE(own, nullptr) << name;
        const auto column = std::find_if(goods->columns.begin(), goods->columns.end(),
                                         [&](const CControlItem* c) { return c->name == name; });
        ASSERT_NE(column, goods->columns.end()) << name;
        // Without this check two empty kinds would compare equal and the test would prove nothing.
        EXPECT_FALSE((*column)->db_type.IsEmpty()) << name;
        EXPECT_EQ(own->db_type, (*column)->db_type) << name;
        EXPECT_EQ(own->table_name, (*column)->table_name) << name;
    }
}

TEST_F(LoadingListTest, ATemplateThatCannotServeGivesTheBuiltInPage)
{
    // Nesting deeper than the template reader follows: the whole template is refused.
    std::string deep;
    // 300 items are opened inside one another and then 300 are closed, so the text is balanced and
    // its depth alone is what the reader can object to. It sits in a template that is otherwise
    // usable.
    for (int i = 0; i < 300; ++i)
        deep += "<item><name>n" + std::to_string(i) + "</name><type>table</type>";
    for (int i = 0; i < 300; ++i)
        deep += "</item>";
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"no goods list", LoadingTemplate("SOME_OTHER_LIST", "")},
        {"a pre-printed form", LoadingTemplate("TRANSPORT_ORDER_GOODS_LIST",
                                               "<item><name>print_temp</name><value>true</value></item>")},
        {"no items",
         "<item><type>note</type><value_rc><right>2000</right><bottom>1000</bottom></value_rc></item>"},
        {"no template text", "<item"},
        {"deep nesting", LoadingTemplate("TRANSPORT_ORDER_GOODS_LIST", deep)},
    };
    // Each case replaces the stored template and opens a new dialog, because a page takes its
    // template only while it is being built.
    for (const auto& c : cases) {
        StoreTemplate(c.content);
        Open();
        EXPECT_EQ(List().m_mainListName, LoadingList::kGoodsList) << c.what;
        const CControlItem* root = List().FindItem(LoadingList::kTable);
        ASSERT_NE(root, nullptr) << c.what;
        // The list's name alone would not settle it, since a template may use the built-in name
        // too. The column count does: 15 for the built-in list against three in these templates.
        EXPECT_EQ(root->FindItemSz(LoadingList::kGoodsList)->GetChildCount(), 15) << c.what;
        editor->DestroyWindow();
        editor.reset();
    }
}

TEST_F(LoadingListTest, AHugeTemplatePageSizesNothingBeyondTheClampAndAnEmptyOneIsNoPage)
{
    StoreTemplate(LoadingTemplate("TRANSPORT_ORDER_GOODS_LIST", "", 9000000, 9000000));
    Open();
    // The oversized template is still used, with its own id; only its page side is cut to
    // kMaxPageSide before the pixels are worked out.
    EXPECT_EQ(List().TemplateId(), "8801");
    EXPECT_EQ(List().GetInitialWidth(), LoadingList::kMaxPageSide * Dpi(LOGPIXELSX) / 254);
    EXPECT_EQ(List().GetInitialHeight(), LoadingList::kMaxPageSide * Dpi(LOGPIXELSY) / 254);
    editor->DestroyWindow();
    editor.reset();
    // A side of zero or less is not clamped but makes the template unusable, so the built-in page
    // comes back with its width of 2970 and its 15 columns.
    for (const int side : {-50000, 0}) {
        StoreTemplate(LoadingTemplate("TRANSPORT_ORDER_GOODS_LIST", "", side, side));
        Open();
        EXPECT_EQ(List().GetInitialWidth(), 2970 * Dpi(LOGPIXELSX) / 254) << side;
        EXPECT_EQ(List().FindItem(LoadingList::kTable)->FindItemSz(LoadingList::kGoodsList)->GetChildCount(),
                  15)
            << side;
        editor->DestroyWindow();
        editor.reset();
    }
}

TEST_F(LoadingListTest, TruckDeliveryGoodsAreListedOnlyWhenAskedOrOnAThroughOrder)
{
    // With one of three goods marked, two rows remain only when the order is "ltll" and the flag
    // is off. Either the flag or the "throuth" type is enough to bring the third row back.
    const struct {
        const char* transportType;
        bool flag;
        int rows;
    } cases[] = {{"ltll", false, 2}, {"ltll", true, 3}, {"throuth", false, 3}, {"throuth", true, 3}};
    Open();
    Shared().Records().front()->SetValue("is_truck_delivery", "1");
    for (const auto& c : cases) {
        // The dialog stays open through all cases. The type is changed on the record alone, so the
        // list has to read it anew at each fill, and SetPrintTruckDelivery has to fill the list at
        // once.
        editor->m_record.SetValue("transport_type", c.transportType);
        List().SetPrintTruckDelivery(c.flag);
        EXPECT_EQ(Rows(), c.rows) << c.transportType << c.flag;
    }
    // An empty goods container lists nothing and keeps the order's own destination.
    editor->m_record.SetValue("dest_station_name", Utf8Text(u8"宁波分公司").c_str());
    // The first goods record carries another destination than the order. While that record is
    // listed, the header shows the goods' destination in place of the order's.
    Shared().Records().front()->SetValue("dest_station_name", Utf8Text(u8"余姚").c_str());
    List().SetPrintTruckDelivery(true);
    EXPECT_EQ(Header("dest_station_name"), Utf8Text(u8"余姚"));
    CRZTableContainer empty;
    List().SetGoodsRows(&empty);
    // The header is loaded from the order first and the goods are filled after it, since the fill
    // may put a destination from the goods over the order's. With no goods, nothing does so and
    // the order's own stays.
    List().LoadParentRecord();
    List().FillGoodsList();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(Header("dest_station_name"), Utf8Text(u8"宁波分公司"));
    // The list is pointed back at the shared goods before the local container goes out of scope,
    // because the dialog lives on until TearDown.
    List().SetGoodsRows(&Shared());
}

TEST_F(LoadingListTest, FeeCellsFollowThePrintAndSelectOptionsAndCollectStaysUntilARowIsTicked)
{
    // The built-in page has no prepay column, so a template that has both prepay and collect is
    // needed to see the two treated differently.
    StoreTemplate(LoadingTemplate("TRANSPORT_ORDER_GOODS_LIST", ""));
    Open();
    // Every row gets an amount to collect, so an empty collect cell later can only mean that it
    // was hidden.
    for (CRZTable* record : Shared().Records())
        record->SetValue("collect", "35.50");
    Page().ReloadPage();
    // Fees not printed: every fee blank but 到付.
    EXPECT_EQ(Cell(0, "prepay"), "");
    EXPECT_NE(Cell(0, "collect"), "");
    EXPECT_EQ(Cell(0, "number"), "HZ2612160101");
    SetBox("print_shipping_order_fee", true);
    EXPECT_TRUE(List().PrintsWaybillFees());
    EXPECT_EQ(GetConfigValue("print_shipping_order_fee"), "true");
    EXPECT_NE(Cell(0, "prepay"), "");
    EXPECT_NE(Cell(2, "prepay"), "");

    // Selection: all fees blank but 到付, each row a tick box; a ticked row shows all its fees.
    SetBox("select_shipping_order_fee", true);
    const int first = Grid()->GetRowId(0);
    // Selection goes before the print option: that option is still on, yet the prepaid fee is
    // blank until its row is ticked.
    EXPECT_EQ(Cell(0, "prepay"), "");
    EXPECT_NE(Cell(0, "collect"), "");
    Grid()->SetCheck(first, 0, 1, 1);
    // The tick is dealt with after SetCheck has returned, so the cells are read only when that
    // work is done.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Cell(0, "prepay"), "560");
    // The amount was stored as "35.50"; the cell shows it without the trailing zero.
    EXPECT_EQ(Cell(0, "collect"), "35.5");
    Grid()->SetCheck(first, 0, 0, 1);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(Cell(0, "prepay"), "");
    // A row that was ticked and unticked loses its collect amount too, while a row never touched
    // still shows it, as the check on row 1 confirms.
    EXPECT_EQ(Cell(0, "collect"), "");
    EXPECT_NE(Cell(1, "collect"), "");
    // Selection off: the fees as the print option says.
    SetBox("select_shipping_order_fee", false);
    // The print option was never unticked, so leaving selection brings the prepaid fee back
    // without another click.
    EXPECT_EQ(Cell(0, "prepay"), "560");
    SetBox("print_shipping_order_fee", false);
    EXPECT_EQ(GetConfigValue("print_shipping_order_fee"), "false");
    EXPECT_EQ(Cell(1, "prepay"), "");
}

TEST_F(LoadingListTest, NotPrintingTheFreightBlanksTheHeadersFreightAndUntickingRestoresIt)
{
    Open();
    SetBox("not_print_freight", true);
    // All five amounts of the header go together, while the order number, which is no amount, must
    // stay.
    for (const char* name : {"freight", "prepay", "receipt_pay", "collect", "oil_card"})
        EXPECT_EQ(Header(name), "") << name;
    EXPECT_EQ(Header("number"), "YS202612170001");
    SetBox("not_print_freight", false);
    // Blanking only touches what is shown. The amounts come back unchanged, so the order's record
    // must still hold them.
    EXPECT_EQ(Header("freight"), "1800.00");
    EXPECT_EQ(Header("receipt_pay"), "200.00");
    EXPECT_EQ(Header("oil_card"), "300.00");
}

TEST_F(LoadingListTest, AThroughOrderHasNoTruckDeliveryBoxAndItsPrinterGroupStartsEarlier)
{
    for (const char* type : {"ltll", "throuth"}) {
        Open(type);
        const bool ltl = std::string(type) == "ltll";
        // The box is left out for a through order because such an order lists truck-delivery goods
        // in any case, which would leave the box nothing to decide.
        EXPECT_EQ(Page().FindItem("print_truck_delivery") != nullptr, ltl) << type;
        const CControlItem* printer = Page().FindItemIn("ltll_goods_list_temp", "printer_name");
        ASSERT_NE(printer, nullptr);
        // Without that box the printer group moves 80 units to the left: it starts at 210, not at
        // 290.
        EXPECT_EQ(printer->name_rc.left, ltl ? 10 + 280 : 10 + 200) << type;
        editor->DestroyWindow();
        editor.reset();
    }
}

TEST_F(LoadingListTest, PrintingAfterChoosingAPrinterPostsTheChoiceBindsItAndPrintsTheCopies)
{
    Open();
    (void)SetConfigValue("print_s_total_fee", "false");
    SetBox("print_s_total_fee", true);
    Page().SetItemValue("ltll_goods_list_temp", "printer_name", kLoadingPrinter);
    Page().SetItemValue(nullptr, "print_number", "3");
    // Counted beforehand, so the wait below ends on the post made by this print and not on an
    // earlier one.
    const size_t before = fake.CallsTo("/api/updateSetupPrinter").size();
    Page().OnCommandId(0, kCmdPrint);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/updateSetupPrinter").size() > before; }, 5000));
    const std::string posted = fake.CallsTo("/api/updateSetupPrinter").back().json;
    EXPECT_NE(posted.find(R"("type":"ltll_goods_list_temp")"), std::string::npos) << posted;
    EXPECT_NE(posted.find(kLoadingPrinter), std::string::npos) << posted;
    EXPECT_EQ(ReadBoundPrinter(MakePrinterBindingKey("ltll_goods_list_temp", CString())), kLoadingPrinter);
    EXPECT_EQ(GetConfigValue("print_s_total_fee"), "true");
    const std::vector<platform::test::PrintedJob> jobs = platform::test::RecordedPrintJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].printer, kLoadingPrinter);
    // Three copies make one job of three pages, not three jobs, because the list fits on one page.
    ASSERT_EQ(jobs[0].pages.size(), 3u);
    std::string texts;
    // The separator keeps neighbouring texts apart, so a number cannot be found by chance across
    // the join of two of them.
    for (const auto& text : jobs[0].pages[0].texts)
        texts += text.text + "|";
    for (const char* shown : {"YS202612170001", "HZ2612160101", "HZ2612160103", "1780"})
        EXPECT_NE(texts.find(shown), std::string::npos) << shown << " not in " << texts;
}

TEST_F(LoadingListTest, ACopyCountBelowOnePrintsOneCopyWithoutThePrinterBookkeeping)
{
    Open();
    (void)WriteBoundPrinter(MakePrinterBindingKey("ltll_goods_list_temp", CString()), "Second Recorder");
    // Zero, a negative number and text that is no number all count as a single copy.
    for (const char* typed : {"0", "-2", "x"}) {
        // A printer other than the bound one is chosen every time, so the binding would change if
        // the bookkeeping ran.
        Page().SetItemValue("ltll_goods_list_temp", "printer_name", kLoadingPrinter);
        Page().SetItemValue(nullptr, "print_number", typed);
        const size_t before = platform::test::RecordedPrintJobs().size();
        Page().OnCommandId(0, kCmdPrint);
        const std::vector<platform::test::PrintedJob> jobs = platform::test::RecordedPrintJobs();
        // Recorded jobs add up over the loop, so each round expects one more than before and then
        // looks at the last.
        ASSERT_EQ(jobs.size(), before + 1) << typed;
        EXPECT_EQ(jobs.back().pages.size(), 1u) << typed;
        EXPECT_EQ(ReadBoundPrinter(MakePrinterBindingKey("ltll_goods_list_temp", CString())),
                  "Second Recorder")
            << typed;
    }
}

TEST_F(LoadingListTest, TheExportKindJoinsTheTickedExportBoxesInTheirOrder)
{
    Open();
    // The parts are joined by "|" in a fixed order, list only, then no driver, then no freight,
    // with no separator left over when one is missing. With nothing ticked the kind is empty.
    const struct {
        bool listOnly;
        bool noDriver;
        bool noFreight;
        const char* kind;
    } cases[] = {{false, false, false, ""},
                 {false, true, true, "no_driver|no_freight"},
                 {true, false, true, "export_list_only|no_freight"},
                 {true, true, true, "export_list_only|no_driver|no_freight"}};
    for (const auto& c : cases) {
        // The values are set without the page's change handling, so ExportKind has to read the
        // boxes themselves each time it is called.
        Page().FindItem("export_list_only")->SetValue(c.listOnly ? "1" : "0");
        Page().FindItem("no_driver")->SetValue(c.noDriver ? "1" : "0");
        Page().FindItem("no_freight")->SetValue(c.noFreight ? "1" : "0");
        EXPECT_EQ(Page().ExportKind(), c.kind);
    }
    CAPPParamItem params;
    // The parameters name the order by its own id and the kind of bill, so the export can be asked
    // for without the rows that are on screen.
    List().AddExportParams(&params);
    EXPECT_EQ(params.GetChildValue("rz_bill_type"), "bill_list");
    EXPECT_EQ(params.GetChildValue("id"), "71001");
}

} // namespace
