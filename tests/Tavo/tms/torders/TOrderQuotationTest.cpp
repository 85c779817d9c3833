// The T-order dialog's goods lines against the stand-in: the quotation asked for on 修改 and
// used by a committed measure, the line amounts by price type (overflow included), the form a
// department designed (the designer's default form among them), and goods taken from stock
// through a picker that records what it was handed.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"
#include "Tavo/tms/torders/TOrderFormParts.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TOrderValues = std::vector<std::pair<const char*, const char*>>;

// What the recording stock picker was handed, and the stock rows it hands back at OK.
DialogOpenArgs g_tOrderPickerArgs;
// Counts calls of the recording picker's creator. It is global because the creator is a
// captureless lambda, so it outlives a test: the picker fixture's SetUp zeroes it, and the
// table-driven test zeroes it again for each case.
int g_tOrderPickers = 0;
// JSON texts, one for each stock row. The creator parses them into the caller's result tree while
// the picker is being built, before the modal answer is taken, so a test must fill this list
// before it sends the command.
std::vector<std::string> g_tOrderPickedRows;

// Fixture shared by the quotation, amount, net freight and designed form tests, and the base of
// the stock picker fixture. Its helpers build on each other: store a form, open a dialog with
// Open, set its fields, then commit cells through the grid's own notification.
class TOrderQuotationTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        for (const char* right : {"rz_t_order_new", "rz_t_order_update"})
            env.Grant(right);
        // Department 7 has to agree with the department_id that Open puts into the record and that
        // StoreDesignedForm puts into the template row, because the designed form is stored for
        // that department.
        login->departmentId = "7";
    }
    // Undoes what a test may have left in process-wide state. Leftover modal answers would be
    // taken by a dialog of a later test, and the picker creator would stay registered, so an empty
    // one is put in its place before the base fixture is torn down.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        RegisterDialogCreator(CRZTMSTOrderDlg::kStockPicker, {});
        TOrderPageTest::TearDown();
    }
    // A dialog of the layout opened as the list opens it, for a new order or a stored one.
    std::unique_ptr<CRZTMSTOrderDlg> Open(const char* ui, bool fresh, int width = 1100, int height = 770)
    {
        // The layout name goes into the login before the dialog exists, and the edit mode, record
        // values and size are set before Create, so that all of them are in place when the form is
        // built.
        login->tOrderUi = ui;
        auto dialog = std::make_unique<CRZTMSTOrderDlg>(&host);
        dialog->m_editNew = fresh ? 1 : 0;
        dialog->m_record.SetValue("department_id", "7");
        dialog->m_record.SetValue("company_id", "1001");
        dialog->SetDialogSize(width, height);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. A dialog whose creation failed is therefore still returned, with the
        // failure recorded.
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        return dialog;
    }
    // The names are plain ASCII item names. The values are literals in the GBK execution character
    // set and are converted one by one, so a caller passes them unconverted.
    static void SetFields(CRZTMSTOrderDlg& dialog, const TOrderValues& values)
    {
        // Item values are UTF-8, as the service sends them.
        for (const auto& [name, value] : values)
            dialog.SetFieldText(name, platform::GbkToUtf8String(value).c_str());
    }
    // The department's designed form of the T order, in use.
    static void StoreDesignedForm(const CString& content, const char* id = "7701")
    {
        // Stores a used template row of type t_order_ui for company 1001 and department 7, the
        // same pair Open writes into the record. The ASSERT at the end leaves only this helper: a
        // test goes on after a failed save, with the failure recorded.
        CAPPParamItem row;
        row.AddChild("id", id);
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", "7");
        row.AddChild("type", "t_order_ui");
        // The u8 prefix makes this literal UTF-8 already, unlike the GBK literals elsewhere, so it
        // needs no conversion. The cast is there because u8 literals have their own character type
        // from C++20 on.
        row.AddChild("name", reinterpret_cast<const char*>(u8"订单录入(本部门)"));
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        row.AddChild("content", content.str());
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    // A designed form: the parties, the ends and a goods grid with every priced column.
    static std::unique_ptr<CControlItem> PricedGoodsForm()
    {
        // Returns a tree that a test may still change before writing it out with WriteXml, as the
        // registry test does with its lookups. The columns cover each measure the amount cases
        // need: quantity, weight, volume, area and length, beside price, price_type and amount.
        auto root = std::make_unique<CControlItem>();
        root->name = "RZ_T_ORDER";
        root->type = "note";
        root->name_rc = CRect(0, 0, 1000, 30);
        root->value_rc = CRect(0, 0, 1000, 640);
        // Splits the given rectangle into a label of 80 units at the left and the value beside it.
        // An edit from 30 to 330 gets its label at 30 to 110 and its value at 110 to 330.
        const auto add = [](CControlItem& parent, const char* name, const char* type, CRect rc) {
            auto* item = new CControlItem;
            item->name = name;
            item->type = type;
            item->db_type = "string";
            item->displayname = name;
            item->name_rc = CRect(rc.left, rc.top, rc.left + 80, rc.bottom);
            item->value_rc = CRect(rc.left + 80, rc.top, rc.right, rc.bottom);
            parent.AddChild(item);
            return item;
        };
        int y = 40;
        for (const char* name :
             {"customer_name", "consignor_name", "origin_station", "dest_station", "consignor_city",
              "consignee_city", "settlement_type", "order_type", "unit_of_weight", "unit_of_volume"}) {
            add(*root, name, "edit", CRect(30, y, 330, y + 28));
            y += 28;
        }
        CControlItem* grid = add(*root, CRZTMSTOrderDlg::kGoodsList, "list", CRect(30, 300, 970, 560));
        // The add helper has just cut 80 units off for a label, which would start the grid at 110.
        // A list needs its whole rectangle, so the value area is set back to start at 30.
        grid->value_rc = CRect(30, 300, 970, 560);
        for (const char* name : {"goods_name", "price_type", "price", "quantity", "weight", "volume", "area",
                                 "length", "amount"}) {
            auto* column = new CControlItem;
            column->name = name;
            column->displayname = name;
            column->db_type = "string";
            column->value_rc = CRect(0, 0, 90, 28);
            grid->AddChild(column);
        }
        return root;
    }
    // Queues one action for each warning expected, so it must be called before the step that
    // raises them: the box is modal and would otherwise wait for an answer. Each action closes its
    // box with OK, whatever it is, but records the text only if the box is a CWarningDlg.
    void AnswerWarnings(int count)
    {
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this](HWND box) {
                if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    warnings.push_back(dialog->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    // Types the text into the line's cell and commits it as the grid does.
    static void Commit(CRZTMSTOrderDlg& dialog, int rowId, const char* column, const char* text)
    {
        // The cell text is passed as the literal stands, without the UTF-8 conversion that
        // SetFields makes for the form's items. The row is named by its row id, not by its
        // position; callers get the id from GetRowId.
        CMyListCtrl* grid = dialog.GoodsGrid();
        const ColumnInfo* info = grid->FindColumnByName(column);
        // A missing column ends the helper here with a failure, before any cell is written or the
        // dialog is notified.
        ASSERT_NE(info, nullptr) << column;
        (void)grid->SetItemTextByName(rowId, column, text);
        // For price_type the value is written into the row's own table as well as into the cell.
        // The other columns are written to the cell only, and what follows from them is left to
        // the dialog's handler below.
        if (CRZTable* line = grid->GetItemData(rowId); line != nullptr && std::string(column) == "price_type")
            line->SetValue(column, text);
        const CControlItem* list = dialog.FindItem(CRZTMSTOrderDlg::kGoodsList);
        // This notification is what makes the dialog recalculate. It carries the id of the goods
        // list and a parameter packed from the column index and the row id, so setting a cell's
        // text alone would not stand for a commit.
        dialog.OnListRowChanged(static_cast<WPARAM>(list->id), MakeGridCellParam(info->m_index, rowId));
    }
    // The fake keeps its calls for the length of the test, so a test with several cases compares
    // the count with the one it took before, not with zero.
    std::vector<FakeCall> Quotations() const { return fake.CallsTo("/api/queryQuotation"); }

    std::vector<std::string> warnings;
};

TEST_F(TOrderQuotationTest, ModifyAsksForTheQuotationOfTheCustomerAndBothEnds)
{
    struct Case {
        const char* name;
        TOrderValues fields;
        // The fragment is looked for as one piece in the JSON sent, so it fixes the order of the
        // three parameters as well as their values.
        const char* expected; // the parameters sent, or null: nothing is sent
    };
    // The first case fills both names with different values to show that the consignor goes before
    // the customer. The second empties the consignor and both stations, so the customer and the
    // two cities must take their places. The other three each lack one of the customer, the origin
    // and the destination, and any one of these is enough to stop the query.
    const Case cases[] = {
        {"consignor and stations",
         {{"consignor_name", "杭州恒达纺织有限公司"},
          {"customer_name", "别的客户"},
          {"origin_station", "杭州"},
          {"dest_station", "上海"}},
         R"("customer_name":"杭州恒达纺织有限公司","origin_station":"杭州","dest_station":"上海")"},
        {"customer and cities when the others are empty",
         {{"consignor_name", ""},
          {"customer_name", "宁波海润电器有限公司"},
          {"origin_station", ""},
          {"consignor_city", "杭州"},
          {"dest_station", ""},
          {"consignee_city", "苏州"}},
         R"("customer_name":"宁波海润电器有限公司","origin_station":"杭州","dest_station":"苏州")"},
        {"no customer", {{"consignor_name", ""}, {"customer_name", ""}, {"origin_station", "杭州"}}, nullptr},
        {"no origin",
         {{"customer_name", "绍兴永盛化纤厂"},
          {"origin_station", ""},
          {"consignor_city", ""},
          {"dest_station", "南京"}},
         nullptr},
        {"no destination",
         {{"customer_name", "绍兴永盛化纤厂"},
          {"origin_station", "杭州"},
          {"dest_station", ""},
          {"consignee_city", ""}},
         nullptr},
    };
    env.orderForm.useMeter = true;
    StoreDesignedForm(PricedGoodsForm()->WriteXml());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each case, since the cases name only the fields they care about: "no
        // origin" sets no consignor and counts on none being left from the case before.
        auto dialog = Open("custom", false);
        ASSERT_NE(dialog->FindItem(CRZTMSTOrderDlg::kQuotationTag), nullptr);
        const size_t before = Quotations().size();
        SetFields(*dialog, c.fields);
        dialog->OnModify(0, 1938);
        ASSERT_TRUE(dialog->m_editModify);
        if (c.expected == nullptr) {
            // Waiting until the work is done comes first: a count taken right after OnModify could
            // be unchanged only because the request had not gone out yet.
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(Quotations().size(), before);
        } else {
            ASSERT_TRUE(platform::test::PumpUntil([&] { return Quotations().size() == before + 1; }, 5000));
            const std::string json = Quotations().back().json;
            EXPECT_NE(json.find(platform::GbkToUtf8String(c.expected)), std::string::npos) << json;
            // These parameters are the same for every query and are looked for one at a time, so
            // their order in the JSON doesn't matter.
            for (const char* part : {R"("department_id":"7")", R"("rz_query_type":"strict|with_range")",
                                     R"("business_type":"freight")", R"("offset":"0")", R"("rows":"10")"})
                EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
        }
        dialog->DestroyWindow();
    }
}

TEST_F(TOrderQuotationTest, WithoutMeteringThereIsNoHolderAndNoQuotation)
{
    env.orderForm.useMeter = false;
    auto dialog = Open("t1", false);
    EXPECT_EQ(dialog->FindItem(CRZTMSTOrderDlg::kQuotationTag), nullptr);
    SetFields(
        *dialog,
        {{"customer_name", "杭州恒达纺织有限公司"}, {"origin_station", "杭州"}, {"dest_station", "上海"}});
    // The customer and both ends are filled in, so the refusal can't come from a missing field and
    // must come from metering being off. The call is made directly first, then OnModify is tried
    // as the user's way to the same query.
    EXPECT_FALSE(dialog->QueryQuotation());
    dialog->OnModify(0, 1938);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(Quotations().empty());
    dialog->DestroyWindow();
}

TEST_F(TOrderQuotationTest, TheServicesQuotationPricesACommittedWeightAndNotAName)
{
    env.orderForm.useMeter = true;
    StoreDesignedForm(PricedGoodsForm()->WriteXml());
    // Opened as a new order, then turned into a stored one by clearing m_editNew just before
    // OnModify. The test needs a goods line to commit into and checks below that there is at least
    // one.
    auto dialog = Open("custom", true);
    CMyListCtrl* grid = dialog->GoodsGrid();
    ASSERT_NE(grid, nullptr);
    SetFields(*dialog, {{"customer_name", "杭州恒达纺织有限公司"},
                        {"origin_station", "杭州"},
                        {"dest_station", "上海"},
                        {"unit_of_weight", "kg"},
                        {"unit_of_volume", "m3"}});
    dialog->m_editNew = 0;
    dialog->OnModify(0, 1938);
    // The stand-in holds two quotations of this customer on this road: by weight and by volume.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            // The holder can be absent or still empty until the reply has been taken in, hence the
            // null check and the wait. Committing the weight before both rows are there would test
            // the price against an incomplete set.
            const CAPPParamItem* rows = dialog->FindHolderRows(CRZTMSTOrderDlg::kQuotationTag);
            return rows != nullptr && rows->children.size() == 2;
        },
        5000));
    ASSERT_GE(grid->GetItemCount(), 1);
    const int rowId = grid->GetRowId(0);
    Commit(*dialog, rowId, "goods_name", "布匹");
    // Committing the name must leave the price empty even though both quotations are already
    // loaded, which shows that it is the measure, not just any commit, that looks for a price.
    EXPECT_EQ(grid->GetItemTextByName(rowId, "price"), "");
    // 200 kg at 0.45 a kilogram is 90, above the starting price of 50: the weight quotation wins.
    Commit(*dialog, rowId, "weight", "200");
    EXPECT_EQ(grid->GetItemTextByName(rowId, "price"), "0.45");
    dialog->DestroyWindow();
}

TEST_F(TOrderQuotationTest, LineAmountsFollowThePriceTypeAndAnOverflowKeepsTheLine)
{
    StoreDesignedForm(PricedGoodsForm()->WriteXml());
    struct Case {
        const char* name;
        // The order counts because the amount is worked out from what the line holds at each
        // commit. Every case commits the price last, when the measure and the price type are
        // already in place.
        TOrderValues cells; // committed in this order
        const char* amount;
    };
    // The amounts are rounded to two places and lose their trailing zeros: 0.5 at 9.99 is 4.995,
    // which is shown as 5, and 1.255 at 120 is 150.6. With a price type that names no measure, the
    // quantity of 4 is ignored and the amount is the price itself, 800. An empty price gives an
    // empty amount, not 0.
    const Case cases[] = {
        {"by weight", {{"weight", "2"}, {"price_type", "weight"}, {"price", "12.5"}}, "25"},
        {"no price type: by quantity", {{"quantity", "3"}, {"price", "12.5"}}, "37.5"},
        {"by quantity", {{"quantity", "0.5"}, {"price_type", "quantity"}, {"price", "9.99"}}, "5"},
        {"by volume", {{"volume", "1.255"}, {"price_type", "volume"}, {"price", "120"}}, "150.6"},
        {"by area", {{"area", "12"}, {"price_type", "area"}, {"price", "3.5"}}, "42"},
        {"by length", {{"length", "7.5"}, {"price_type", "length"}, {"price", "2"}}, "15"},
        {"any other price type: the price",
         {{"quantity", "4"}, {"price_type", "vehicle"}, {"price", "800"}},
         "800"},
        {"no price", {{"quantity", "4"}, {"price", ""}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Open("custom", true);
        CMyListCtrl* grid = dialog->GoodsGrid();
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetItemCount(), 1);
        const int rowId = grid->GetRowId(0);
        for (const auto& [column, text] : c.cells)
            Commit(*dialog, rowId, column, text);
        EXPECT_EQ(grid->GetItemTextByName(rowId, "amount"), c.amount);
        // The amount is checked twice, in the cell the user sees and in the row's table, because
        // the two could differ if only one were updated.
        EXPECT_EQ(grid->GetItemData(rowId)->GetValue("amount"), c.amount);
        dialog->DestroyWindow();
    }

    // Two lines add up; a product past 64 bits leaves the line and the total as they were.
    auto dialog = Open("custom", true);
    CMyListCtrl* grid = dialog->GoodsGrid();
    const int first = grid->GetRowId(0);
    Commit(*dialog, first, "quantity", "3");
    Commit(*dialog, first, "price", "12.5");
    Commit(*dialog, first, "goods_name", "布匹");
    // Asks for a further row as the grid does when editing moves past the last line. The second
    // line is then priced by weight while the first has no price type and goes by quantity: 3 at
    // 12.5 is 37.5 and 2 at 12.5 is 25, together 62.5.
    dialog->OnListEditNextRow(0, dialog->FindItem(CRZTMSTOrderDlg::kGoodsList)->id);
    ASSERT_EQ(grid->GetItemCount(), 2);
    const int second = grid->GetRowId(1);
    Commit(*dialog, second, "weight", "2");
    Commit(*dialog, second, "price_type", "weight");
    Commit(*dialog, second, "price", "12.5");
    EXPECT_EQ(dialog->m_record.GetValue("total_amount"), "62.5");
    Commit(*dialog, second, "weight", "99999999");
    EXPECT_EQ(grid->GetItemTextByName(second, "amount"), "1249999987.5");
    // The answer has to be queued before the commit that overflows, since the warning opens inside
    // that commit.
    AnswerWarnings(1);
    // 99999999 times 99999999999 is about 1.0e19, above the 64-bit limit of about 9.22e18 even
    // before any scaling for decimals. The amount stays at 1249999987.5, and with the first line's
    // 37.5 the total stays at 1250000025.
    Commit(*dialog, second, "price", "99999999999");
    EXPECT_EQ(warnings, std::vector<std::string>{"计费金额超出范围"});
    EXPECT_EQ(grid->GetItemTextByName(second, "amount"), "1249999987.5");
    EXPECT_EQ(dialog->m_record.GetValue("total_amount"), "1250000025");
    dialog->DestroyWindow();
}

TEST_F(TOrderQuotationTest, NetFreightIsTheTotalLessTheChargesBesideTheFreight)
{
    auto dialog = Open("t1", false);
    using Fields = std::vector<std::pair<const char*, const char*>>;
    // Each fee is rounded to two places before it is subtracted: 10.005 becomes 10.01 and 0.004
    // becomes 0, so the net is 10.01, while rounding 10.001 at the end would give 10. In the first
    // case the charges add up to 280.75, which leaves 719.25 of 1000. The last charge is the
    // 64-bit maximum in hundredths with a minus sign, so taking it off 1 goes past the range.
    const struct {
        const char* name;
        Fields fields;
        const char* net; // null: refused
    } cases[] = {
        {"every charge taken off",
         {{"total_fee", "1000"},
          {"pickup_fee", "10"},
          {"delivery_fee", "20"},
          {"unloading_fee", "30"},
          {"packing_fee", "40"},
          {"insurance", "50.5"},
          {"advanced_fee", "60"},
          {"warehouse_in_fee", "70.25"}},
         "719.25"},
        {"other fees stay in",
         {{"total_fee", "300"}, {"freight", "100"}, {"tax_amount", "9"}, {"other_fee", "5"}},
         "300"},
        {"charges above the total give 0",
         {{"total_fee", "100"}, {"pickup_fee", "80"}, {"delivery_fee", "30"}},
         "0"},
        {"an empty order", {}, "0"},
        {"at the fee precision", {{"total_fee", "10.005"}, {"insurance", "0.004"}}, "10.01"},
        {"past 64 bits", {{"total_fee", "1"}, {"pickup_fee", "-92233720368547758.07"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The calculation gets a record of its own, not the dialog's, so each case starts empty
        // and one dialog serves them all.
        CRZTable record;
        for (const auto& [name, value] : c.fields)
            record.SetValue(name, value);
        // The marker text shows whether the result was written. A refused calculation must return
        // false and also leave the caller's string as it was.
        CString net = "unchanged";
        EXPECT_EQ(dialog->CalcNetFreight(record, net), c.net != nullptr);
        EXPECT_EQ(net, c.net != nullptr ? c.net : "unchanged");
    }
    dialog->DestroyWindow();
}

TEST_F(TOrderQuotationTest, TheDesignersDefaultFormSavedAsTheDepartmentsFormIsTheDialogsForm)
{
    // BuildDesignForm is static and has no dialog to ask, so the layout is set in the login before
    // the call. Open changes it to "custom" later.
    login->tOrderUi = "t3";
    std::unique_ptr<CControlItem> designed(CRZTMSTOrderDlg::BuildDesignForm());
    ASSERT_NE(designed, nullptr);
    // The designer moves the goods grid down and saves the form for the department.
    CControlItem* designedGrid = designed->FindItemSz(CRZTMSTOrderDlg::kGoodsList);
    ASSERT_NE(designedGrid, nullptr);
    designedGrid->value_rc.OffsetRect(0, 20);
    // Taken after the move, so that the stored form, and not the designer's default position, is
    // what the opened dialog is compared with.
    const CRect gridRect = designedGrid->value_rc;
    StoreDesignedForm(designed->WriteXml());

    // Two widths with two font sizes, because neither may move or scale the designed grid: the
    // same gridRect is expected in all four rounds.
    for (const auto& [width, fontSize] :
         {std::pair{1100, 0}, std::pair{1280, 0}, std::pair{1100, 2}, std::pair{1280, 2}}) {
        SCOPED_TRACE(std::to_string(width) + " font " + std::to_string(fontSize));
        env.fontSize = fontSize;
        auto dialog = Open("custom", true, width, 770);
        CControlItem* form = dialog->FindItem(CRZTMSTOrderDlg::kTable);
        ASSERT_NE(form, nullptr);
        for (const char* name : {"origin_station", "dest_station", "customer_name", "consignee_address",
                                 "remark", "salesman", "base_info_title", "fee_info_title"})
            EXPECT_NE(form->FindItemSz(name), nullptr) << name;
        // The normalisation runs on a designed form as on a built-in one.
        for (const char* name : {"custom_classify", "op", "total_fee", "bottom_bar"})
            ASSERT_NE(form->FindItemSz(name), nullptr) << name;
        EXPECT_EQ(form->FindItemSz("custom_classify")->default_value, "temp");
        EXPECT_NE(form->FindItemSz("total_fee")->GetChildCount(), 0);
        EXPECT_NE(dialog->FindItem("title"), nullptr);
        // Hidden items travel without a window.
        for (const char* hidden : {"id", "department_id", "custom_classify", "op"}) {
            ASSERT_NE(form->FindItemSz(hidden), nullptr) << hidden;
            EXPECT_EQ(form->FindItemSz(hidden)->window, nullptr) << hidden;
        }
        // The goods grid works where it was designed, with its commands above it.
        CControlItem* grid = form->FindItemSz(CRZTMSTOrderDlg::kGoodsList);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->value_rc, gridRect);
        ASSERT_NE(dialog->GoodsGrid(), nullptr);
        EXPECT_EQ(dialog->GoodsGrid()->GetItemCount(), 1);
        // The two buttons are placed from the grid's top edge: 22 high, ending 2 above the grid,
        // and 70 wide. The first runs from 230 to 300 and the second from 317 to 387, so a grid
        // moved by the designer takes its buttons along.
        for (const auto& [id, left] : {std::pair{1448, 230}, std::pair{1449, 317}}) {
            const CControlItem* button = dialog->FindItemById(id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_EQ(button->name_rc, CRect(left, gridRect.top - 24, left + 70, gridRect.top - 2)) << id;
        }
        // The design width comes from the stored form and doesn't follow the width the dialog was
        // opened with, so it is the same at 1100 and 1280.
        EXPECT_EQ(dialog->m_designRect.Width(), designed->value_rc.Width());
        dialog->DestroyWindow();
    }
}

TEST_F(TOrderQuotationTest, ADesignedFormKeepsOnlyWhatTheRegistryKnowsAndNoIdOfItsOwn)
{
    std::unique_ptr<CControlItem> root = PricedGoodsForm();
    // Turns an existing edit of the form into a combo with a lookup. The name must be one
    // PricedGoodsForm creates, since the item found is used without a null check.
    const auto lookup = [&](const char* name, const char* table, const char* code, const char* descr) {
        CControlItem* item = root->FindItemSz(name);
        item->type = "combo";
        item->table_name = table;
        item->table_code_item_name = code;
        item->table_descr_item_name = descr;
    };
    // Four different lookups: SQLite's own schema table, a table name the registry doesn't have, a
    // known table with a description that is not a column name, and a correct one. The last is the
    // control: it must come through unchanged, or clearing every lookup would pass the test too.
    lookup("customer_name", "sqlite_master", "name", "sql");
    lookup("consignor_name", "RZ_CONSIGNOR_NAME_NO_SUCH", "id", "consignor_name");
    lookup("origin_station", "RZ_ORIGIN_STATION", "id", "name; drop table RZ_CONSTANT");
    lookup("order_type", "RZ_CONSTANT", "code", "descr");
    auto* id = new CControlItem;
    id->name = "id";
    id->db_type = "id";
    // The number is given both as value and as default, so neither way may carry it into the
    // opened form. The checks at the end cover the item and the record, because an id in the
    // record of a new order would make it look like a stored one.
    id->value = "88101";
    id->default_value = "88101";
    root->AddChild(id);
    StoreDesignedForm(root->WriteXml());

    auto dialog = Open("custom", true);
    CControlItem* form = dialog->FindItem(CRZTMSTOrderDlg::kTable);
    ASSERT_NE(form, nullptr);
    // The QR code is the built-in layouts' own.
    EXPECT_EQ(form->FindItemSz("weixin_qr_code"), nullptr);
    // Only the lookup is dropped. The item itself must still be on the form, as it is used here
    // directly.
    for (const char* dropped : {"customer_name", "consignor_name"})
        EXPECT_EQ(form->FindItemSz(dropped)->table_name, "") << dropped;
    EXPECT_EQ(form->FindItemSz("order_type")->table_name, "RZ_CONSTANT");
    // 25.110's own lookups replace the designed ones where it names them.
    EXPECT_EQ(form->FindItemSz("origin_station")->table_descr_item_name.str().find("drop"),
              std::string::npos);
    EXPECT_EQ(form->FindItemSz("id")->value, "");
    EXPECT_EQ(dialog->m_record.GetValue("id"), "");
    dialog->DestroyWindow();
}

TEST_F(TOrderQuotationTest, CustomWithoutAUsableDesignedFormGetsTheBuiltInForm)
{
    // The round without a stored form has to come first: the second round stores an empty one, and
    // nothing removes it between the two.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        if (empty) {
            // A form with the right name, type and size but no items at all. It counts as
            // unusable, and the dialog falls back just as it does with no form stored.
            CControlItem nothing;
            nothing.name = "RZ_T_ORDER";
            nothing.type = "note";
            nothing.value_rc = CRect(0, 0, 800, 600);
            StoreDesignedForm(nothing.WriteXml());
        }
        auto dialog = Open("custom", true);
        // The built-in form of "custom" is the default layout, not t1.
        EXPECT_EQ(dialog->Field("base_info_title"), nullptr);
        EXPECT_NE(dialog->Field("r_service_time"), nullptr);
        EXPECT_NE(dialog->Field("weixin_qr_code"), nullptr);
        EXPECT_NE(dialog->FindItemById(kCmdAddGoods), nullptr);
        dialog->DestroyWindow();
    }
}

} // namespace

namespace
{

// Adds a registered picker that opens no real stock list. The creator works through the globals
// above, while the fixture supplies stock rows and a sales order for which the picker may open.
class TOrderStockPickerTest : public TOrderQuotationTest
{
  protected:
    void SetUp() override
    {
        TOrderQuotationTest::SetUp();
        g_tOrderPickers = 0;
        g_tOrderPickedRows.clear();
        RegisterDialogCreator(CRZTMSTOrderDlg::kStockPicker,
                              [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                                  ++g_tOrderPickers;
                                  g_tOrderPickerArgs = args;
                                  for (const std::string& json : g_tOrderPickedRows) {
                                      CAPPParamItem row;
                                      // Without a result tree the rows are skipped, and so is any
                                      // row whose text doesn't parse. The row is a local, so the
                                      // tree is given a copy, named "item" first.
                                      if (args.resultTree != nullptr &&
                                          ParseJsonText(&row, json.c_str(), static_cast<int>(json.size()))) {
                                          row.name = "item";
                                          args.resultTree->AppendCopy(&row);
                                      }
                                  }
                                  // The dialog returned is a recording editor that takes the same
                                  // open arguments. It is run modally, and its end comes from the
                                  // answer a test has queued.
                                  auto picker = std::make_unique<CRecordingEditor>();
                                  ApplyDialogOpenArgs(*picker, args);
                                  return std::unique_ptr<CMyDialog>(std::move(picker));
                              });
        login->tOrderAddGoods = true;
    }
    static std::string StockRow(const char* id, const char* number, const char* name, const char* quantity)
    {
        // The picker hands UTF-8 rows, as the service sent the stock.
        return platform::GbkToUtf8String(
            std::string(R"({"id":")") + id + R"(","number":")" + number + R"(","name":")" + name +
            R"(","quantity":")" + quantity +
            R"(","stock_meter":"piece","package_unit":"箱","item_weight":"12.5","item_volume":"0.04",)"
            R"("stock":"40","warehouse_id":"21"})");
    }
    std::unique_ptr<CRZTMSTOrderDlg> SalesOrder()
    {
        // The goods command opens the picker only for a sales order with stock in use, so
        // order_type is set here, and a test that wants another type overrides it afterwards.
        auto dialog = Open("t3", true);
        SetFields(*dialog, {{"order_type", "sales"},
                            {"customer_name", "杭州恒达纺织有限公司"},
                            {"unit_of_weight", "kg"},
                            {"unit_of_volume", "m3"}});
        return dialog;
    }
};

TEST_F(TOrderStockPickerTest, PickedStockBecomesNewGoodsLinesAndALineWithoutANumberIsDropped)
{
    auto dialog = SalesOrder();
    CMyListCtrl* grid = dialog->GoodsGrid();
    ASSERT_NE(grid, nullptr);
    const int before = grid->GetItemCount();
    // The middle row has an empty number and must give no line, while the row after it must still
    // be taken: one unusable row doesn't end the import.
    g_tOrderPickedRows = {StockRow("801", "SP-1003", "纯棉布", "4"), StockRow("802", "", "无编码", "2"),
                          StockRow("803", "SP-1004", "涤纶布", "2")};
    // Queued before the command, which runs the picker modally and returns only after it has
    // closed. The script is cleared straight after so that no answer is left over for a later
    // dialog.
    platform::test::PushModalAnswer(IDOK);
    dialog->OnCommandId(0, 1448);
    platform::test::ClearModalScript();

    EXPECT_EQ(g_tOrderPickers, 1);
    // The picker sends the customer as the record holds it, in UTF-8.
    EXPECT_EQ(g_tOrderPickerArgs.GetField("customer_name"),
              CString(platform::GbkToUtf8String("杭州恒达纺织有限公司").c_str()));
    EXPECT_FALSE(g_tOrderPickerArgs.HasField("customer_id")); // layout t3 has no such item
    EXPECT_GT(g_tOrderPickerArgs.width, 0);
    ASSERT_EQ(grid->GetItemCount(), before + 2);
    const char* codes[] = {"SP-1003", "SP-1004"};
    // The rows went in as UTF-8, yet the grid's text is compared with unconverted literals: the
    // names have to be converted on their way into the cells.
    const char* names[] = {"纯棉布", "涤纶布"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const int rowId = grid->GetRowId(before + i);
        const CRZTable* line = grid->GetItemData(rowId);
        ASSERT_NE(line, nullptr);
        // The picked row's own id, such as 801, belongs to the stock and must not become the id of
        // the order line, which is new.
        EXPECT_EQ(line->GetValue("id"), "");
        EXPECT_EQ(line->GetValue("goods_code"), codes[i]);
        EXPECT_EQ(grid->GetItemTextByName(rowId, "goods_name"), names[i]);
        EXPECT_EQ(grid->GetItemTextByName(rowId, "package_name"), "箱");
    }
    // The first line taken is selected; the lines' weights make the order's.
    EXPECT_EQ(grid->GetSelectedItem(), grid->GetRowId(before));
    // 4 pieces and 2 pieces at 12.5 each make 50 and 25, together 75. Had the row without a number
    // been counted, the weight would be 100 and the pieces 8.
    EXPECT_EQ(dialog->m_record.GetValue("weight"), "75");
    EXPECT_EQ(dialog->m_record.GetValue("piece"), "6");
    EXPECT_GT(dialog->FindItem(CRZTMSTOrderDlg::kGoodsList)->modified_count, 0);

    // A stored order keeps its customer's id in its record: the picker is scoped by it.
    dialog->m_record.SetValue("customer_id", "3001");
    g_tOrderPickedRows.clear();
    platform::test::PushModalAnswer(IDCANCEL);
    dialog->OnCommandId(0, 1448);
    platform::test::ClearModalScript();
    EXPECT_EQ(g_tOrderPickerArgs.GetField("customer_id"), CString("3001"));
    dialog->DestroyWindow();
}

TEST_F(TOrderStockPickerTest, CancelAndAnEmptyPickChangeNothingAndOtherOrdersGetNoPicker)
{
    struct Case {
        const char* name;
        const char* orderType;
        bool fromStock;
        int answer;
        bool picks;
        // How many times the picker is expected to open. It tells a picker that opened and changed
        // nothing from one that was never opened, as the line count is the same for both.
        int pickers;
    };
    // The cancelled case does supply a row, and the creator has put it into the result tree by the
    // time the answer comes, so the dialog must go by the answer and not by whether the tree has
    // rows.
    const Case cases[] = {
        {"cancelled", "sales", true, IDCANCEL, true, 1},
        {"nothing picked", "sales", true, IDOK, false, 1},
        {"stock not in use", "sales", false, IDOK, true, 0},
        {"a purchase order", "purchase", true, IDOK, true, 0},
        {"a transport order", "transport", true, IDOK, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_tOrderPickers = 0;
        // Set before the order is opened, and for every case, as the login is shared by the whole
        // loop and one case switches the stock off.
        login->tOrderAddGoods = c.fromStock;
        g_tOrderPickedRows.clear();
        if (c.picks)
            g_tOrderPickedRows = {StockRow("801", "SP-1003", "cotton", "4")};
        auto dialog = SalesOrder();
        dialog->SetFieldText("order_type", c.orderType);
        const int before = dialog->GoodsGrid()->GetItemCount();
        // An answer is queued even where no picker is expected, so that one opening by mistake is
        // closed and shows up in the count instead of waiting for input. The clearing below then
        // removes the unused answer before the next case.
        platform::test::PushModalAnswer(c.answer);
        dialog->OnCommandId(0, 1448);
        platform::test::ClearModalScript();
        EXPECT_EQ(g_tOrderPickers, c.pickers);
        EXPECT_EQ(dialog->GoodsGrid()->GetItemCount(), before);
        dialog->DestroyWindow();
    }
}

} // namespace
