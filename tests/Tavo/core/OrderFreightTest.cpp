// Goods freight of entry forms: unit values, freight by price type and by the cheaper measure,
// the lift fee, the customer's quotation, goods cell edits through the grid's own notices, the
// form's freight, the window copy on the clipboard and the receipt upload through the seam.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/system/Clipboard.h"
#include "src/json/Json.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/OrderGoodsFixture.h"
#include "tests/support/ScopedCommaLocale.h"

#include <map>
#include <string>
#include <vector>

namespace
{

using OrderFreightTest = OrderGoodsTest;

// There is no weight_price or volume_price among these columns, so rows built on them are priced
// through price_type and price. The tests that weigh two measures against one another pass their
// own shorter column list.
const std::initializer_list<std::pair<const char*, const char*>> kGoodsColumns = {
    {"goods_name", "string"}, {"piece", "int"},           {"length", "float"},      {"width", "float"},
    {"height", "float"},      {"item_volume", "float"},   {"item_weight", "float"}, {"density", "float"},
    {"weight", "float"},      {"actual_weight", "float"}, {"volume", "float"},      {"volume_k", "float"},
    {"volume_x_k", "float"},  {"mileage", "float"},       {"price", "money"},       {"price_type", "string"},
    {"freight", "money"},     {"lift_price", "money"},    {"lift_fee", "money"},    {"tax_rate", "string"},
    {"tax_fee", "money"}};

// Turns a column name into the index that the grid and CalcGoodsFreight take. The lookup result is
// used without a check, so the name must be one of the columns the form was built with.
int Column(CGoodsFormDlg& form, const char* name)
{
    return form.Grid().FindColumnByName(name)->m_index;
}

// Edits one cell per row and checks which derived cells CalcGoodsFreight rewrites. The column
// passed in matters: the same row can yield a volume, a weight or a density depending on which
// cell counts as edited.
TEST_F(OrderFreightTest, UnitValuesFollowTheDimensionsAndKeepAUnitVolumeWithoutThem)
{
    Open("RZ_SHIPPING_ORDER", {{"total_fee", "", nullptr}}, kGoodsColumns);
    struct Case {
        Fields row;
        const char* edited;
        Fields expected;
    };
    // The first row gives 1.2 x 0.5 x 0.5 = 0.3 for one piece and 0.3 x 4 = 1.2 for the row. With
    // 0 pieces the unit volume is still worked out, but the row's volume of 9 stands. Further
    // down, 2.5 x 4 gives the weight 10, and 100 / 0.5 gives the density 200. A unit volume of 0
    // cannot divide, so the old density 7 is emptied, not kept.
    const Case cases[] = {
        {{{"length", "1.2"}, {"width", "0.5"}, {"height", "0.5"}, {"piece", "4"}},
         "length",
         {{"item_volume", "0.3"}, {"volume", "1.2"}}},
        {{{"length", "1.2"}, {"width", "0.5"}, {"height", "0.5"}, {"piece", "0"}, {"volume", "9"}},
         "length",
         {{"item_volume", "0.3"}, {"volume", "9"}}},
        // No dimensions: editing the pieces keeps the unit volume and works the volume out of it.
        {{{"item_volume", "0.25"}, {"piece", "4"}}, "piece", {{"item_volume", "0.25"}, {"volume", "1"}}},
        {{{"item_weight", "2.5"}, {"piece", "4"}}, "piece", {{"weight", "10"}}},
        {{{"item_weight", "100"}, {"item_volume", "0.5"}}, "item_volume", {{"density", "200"}}},
        {{{"item_weight", "100"}, {"item_volume", "0"}, {"density", "7"}}, "item_volume", {{"density", ""}}},
    };
    // The rows pile up in one grid. Cells are read back by the row id that AddRow returned, so
    // earlier cases do not disturb later ones.
    for (const Case& c : cases) {
        const int row = dlg.AddRow(c.row);
        dlg.CalcGoodsFreight(&dlg.Grid(), row, Column(dlg, c.edited));
        // Checks just the cells a case names; other cells the computation may touch are left open.
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(std::string(dlg.Cell(row, name).GetString()), value) << c.edited << " " << name;
    }
}

// The price type decides which quantity is multiplied by the price. Both freight and price are
// checked, because an unknown type also changes the price cell, while a negative quantity leaves
// both cells as they were.
TEST_F(OrderFreightTest, TheRowFreightFollowsItsPriceType)
{
    struct Case {
        Fields row;
        bool fillZero;
        const char* freight;
        const char* price;
    };
    // Amounts are rounded to two decimals: 0.333 x 3 = 0.999 becomes 1. For net_weight the actual
    // weight counts, so 2 x 4 = 8 and the weight of 9 is ignored. For 10T the price is the whole
    // freight, 800 whatever the weight. Mileage multiplies three figures, 2 x 100 x 0.5 = 100.
    // Minus two pieces at 9 would give -18, which is not written, so the freight stays at 5.
    const Case cases[] = {
        {{{"price_type", "weight"}, {"weight", "1.5"}, {"price", "2"}}, false, "3", "2"},
        {{{"price_type", "weight"}, {"weight", "1.5"}, {"price", "2"}}, true, "3.00", "2"},
        {{{"price_type", "piece"}, {"piece", "3"}, {"price", "2.5"}}, false, "7.5", "2.5"},
        {{{"price_type", "volume"}, {"volume", "0.333"}, {"price", "3"}}, false, "1", "3"},
        {{{"price_type", "net_weight"}, {"weight", "9"}, {"actual_weight", "2"}, {"price", "4"}},
         false,
         "8",
         "4"},
        {{{"price_type", "volume_k"}, {"volume_x_k", "2.5"}, {"price", "4"}}, false, "10", "4"},
        {{{"price_type", "10T"}, {"weight", "3"}, {"price", "800"}}, false, "800", "800"},
        {{{"price_type", "mileage"}, {"weight", "2"}, {"mileage", "100"}, {"price", "0.5"}},
         false,
         "100",
         "0.5"},
        {{{"price_type", "pallet"}, {"price", "9"}, {"freight", "5"}},
         false,
         "5",
         ""}, // unknown: price emptied
        {{{"price_type", "piece"}, {"piece", "-2"}, {"price", "9"}, {"freight", "5"}}, false, "5", "9"},
    };
    Open("RZ_FLEET_DISPATCH", {{"freight", "", nullptr}}, kGoodsColumns);
    for (const Case& c : cases) {
        // Set before the computation because the amount is formatted as it is written: the same
        // 1.5 x 2 reads 3 without filling and 3.00 with it.
        session.fillZero = c.fillZero;
        const int row = dlg.AddRow(c.row);
        dlg.CalcGoodsFreight(&dlg.Grid(), row, Column(dlg, "price_type"));
        EXPECT_EQ(std::string(dlg.Cell(row, "freight").GetString()), c.freight) << c.row[0].second;
        EXPECT_EQ(std::string(dlg.Cell(row, "price").GetString()), c.price) << c.row[0].second;
    }
}

// The lift fee takes its quantity from the price type just as the freight does, but multiplies it
// by lift_price: 1.5 x 10 = 15 for the row priced by weight.
TEST_F(OrderFreightTest, TheLiftFeeFollowsThePriceTypesQuantity)
{
    Open("RZ_FLEET_DISPATCH", {}, kGoodsColumns);
    const int weight =
        dlg.AddRow({{"price_type", "weight"}, {"weight", "1.5"}, {"lift_price", "10"}, {"price", "1"}});
    // Starts with a lift fee of 4, so that 0 x 10 = 0 can be told apart from a fee that was left
    // alone.
    const int zero =
        dlg.AddRow({{"price_type", "piece"}, {"piece", "0"}, {"lift_price", "10"}, {"lift_fee", "4"}});
    dlg.CalcGoodsFreight(&dlg.Grid(), weight, Column(dlg, "lift_price"));
    dlg.CalcGoodsFreight(&dlg.Grid(), zero, Column(dlg, "lift_price"));
    EXPECT_EQ(dlg.Cell(weight, "lift_fee"), "15");
    EXPECT_EQ(dlg.Cell(zero, "lift_fee"), "4"); // a zero fee writes nothing
}

// With a price for both measures, the row takes the higher fee and records in price_type which
// measure won. These rows start without a price type, so the value found afterwards comes from the
// computation.
TEST_F(OrderFreightTest, TheCheaperMeasureLosesAndAnEqualRowFeeGoesToTheWeight)
{
    Open("RZ_FLEET_DISPATCH", {},
         {{"weight", "float"},
          {"volume", "float"},
          {"weight_price", "money"},
          {"volume_price", "money"},
          {"price", "money"},
          {"price_type", "string"},
          {"freight", "money"}});
    // Both fees are 2 x 3 = 6 and 3 x 2 = 6, so the freight alone cannot show the winner;
    // price_type and the price of 3 do. The form's own freight settles a tie the other way, see
    // TheFormsOwnFreightByPriceTypeAndMeasure.
    const int tie =
        dlg.AddRow({{"weight", "2"}, {"weight_price", "3"}, {"volume", "3"}, {"volume_price", "2"}});
    // The weight gives 1 x 3 = 3 and the volume 3 x 2 = 6, so the volume wins without a tie.
    const int volume =
        dlg.AddRow({{"weight", "1"}, {"weight_price", "3"}, {"volume", "3"}, {"volume_price", "2"}});
    dlg.CalcGoodsFreight(&dlg.Grid(), tie, Column(dlg, "weight"));
    dlg.CalcGoodsFreight(&dlg.Grid(), volume, Column(dlg, "volume"));
    EXPECT_EQ(dlg.Cell(tie, "freight"), "6");
    // Reads the stored value, not the shown text, since a combo cell keeps the two apart.
    EXPECT_EQ(dlg.Grid().GetItemValue(tie, Column(dlg, "price_type")), "weight");
    EXPECT_EQ(dlg.Cell(tie, "price"), "3");
    EXPECT_EQ(dlg.Cell(volume, "freight"), "6");
    EXPECT_EQ(dlg.Grid().GetItemValue(volume, Column(dlg, "price_type")), "volume");
}

// The list has no volume, volume_price or price_type column, so there is nothing to compare with,
// and 2.5 x 4 = 10 is the freight outright. The computation must cope with those columns being
// absent.
TEST_F(OrderFreightTest, WithOnePricedMeasureItsFeeIsTheFreight)
{
    Open("RZ_FLEET_DISPATCH", {}, {{"weight", "float"}, {"weight_price", "money"}, {"freight", "money"}});
    const int row = dlg.AddRow({{"weight", "2.5"}, {"weight_price", "4"}});
    dlg.CalcGoodsFreight(&dlg.Grid(), row, Column(dlg, "weight_price"));
    EXPECT_EQ(dlg.Cell(row, "freight"), "10");
}

// RZ_SHIPPING_ORDER is priced with the waybill's number of decimals. The session's other fee
// precision stays at 2, so using the wrong one would give 3.00 here.
TEST_F(OrderFreightTest, AWaybillPricesAtItsOwnFeePrecision)
{
    session.waybillDecimals = 3;
    session.fillZero = true;
    Open("RZ_SHIPPING_ORDER", {{"freight", "", nullptr}}, kGoodsColumns);
    // 1.5 x 2.001 = 3.0015, which rounds up to 3.002 at three decimals.
    const int row = dlg.AddRow({{"price_type", "weight"}, {"weight", "1.5"}, {"price", "2.001"}});
    dlg.CalcGoodsFreight(&dlg.Grid(), row, Column(dlg, "price_type"));
    EXPECT_EQ(dlg.Cell(row, "freight"), "3.002");
    EXPECT_EQ(dlg.Value("freight"), "3.002"); // the list's sum reached the form
}

// Runs the same row twice, offline and then online, with the meter option on both times. Just the
// online run may replace the row's own price and price type by the quoted ones.
TEST_F(OrderFreightTest, TheCustomersQuotationPricesTheRowOnlyOnlineWithTheMeter)
{
    // Stands for the item that receives the customer's rates. It is declared outside the loop
    // because it belongs to neither form.
    CControlItem holder;
    holder.name = "quotation_holder";
    for (const bool offline : {true, false}) {
        session.offline = offline;
        session.options.useMeter = true;
        // A new form for each pass, built after the session is switched, so nothing it read while
        // offline carries over to the online pass.
        CGoodsFormDlg form;
        form.Build("RZ_SHIPPING_ORDER",
                   {{"consignee_name", "", nullptr},
                    {"unit_of_weight", "kg", nullptr},
                    {"unit_of_volume", "m3", nullptr}},
                   kGoodsColumns);
        ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate));
        // This form does not go through Open, so it has to be put into editing here.
        form.m_editNew = 1;
        // Builds a reply with a single rate, 1.5 per kg of weight for freight, in the unit the
        // form's unit_of_weight names, and hands it to the form as if it had been received.
        CAPPParamItem rows;
        CAPPParamItem* rate = rows.AddObject("item");
        rate->AddChild("business_type", "freight");
        rate->AddChild("price_type", "weight");
        rate->AddChild("value_unit", "kg");
        rate->AddChild("price", "1.5");
        form.FillHolderFromReply(&holder, &rows, 0);
        // The row's own terms are one piece at 7, giving 7. The quotation instead prices the
        // weight, 10 x 1.5 = 15, and its 1.5 also replaces the 7 in the price cell.
        const int row =
            form.AddRow({{"weight", "10"}, {"price", "7"}, {"price_type", "piece"}, {"piece", "1"}});
        form.CalcGoodsFreight(&form.Grid(), row, Column(form, "weight"));
        EXPECT_EQ(std::string(form.Cell(row, "freight").GetString()), offline ? "7" : "15") << offline;
        EXPECT_EQ(std::string(form.Cell(row, "price").GetString()), offline ? "7" : "1.5") << offline;
        // The fixture's TearDown destroys the window of dlg alone, so a form local to a test has
        // to close its own.
        form.DestroyWindow();
    }
}

// Follows an edit the whole way: the grid raises a notice, RecalcGoodsRow prices the row, and the
// column sums then reach the form's fields.
TEST_F(OrderFreightTest, GoodsCellEditsRecomputeTheRowAndTheTotalsWhileEditing)
{
    Open("RZ_SHIPPING_ORDER", {{"freight", "", nullptr}, {"weight", "", nullptr}}, kGoodsColumns);
    // Without this switch the fixture's RecalcGoodsRow does nothing and the edit would leave the
    // freight cell empty.
    dlg.routeGoodsRows = true;
    const int row =
        dlg.AddRow({{"price_type", "weight"}, {"weight", "1"}, {"price", "2"}, {"tax_rate", "10%"}});
    // Comes with its freight of 3 filled in, because this row is not edited in the first half yet
    // has to count in the sums.
    const int other =
        dlg.AddRow({{"price_type", "weight"}, {"weight", "1"}, {"price", "3"}, {"freight", "3"}});
    dlg.Grid().SetItemText(row, Column(dlg, "weight"), "2.5", 1); // as the grid reports a typed cell
    // The checks below rely on the grid's notice having been handled, so pending events are run
    // first.
    platform::test::ProcessEvents();
    // The row gives 2.5 x 2 = 5, and its 10% rate makes 5.5 with tax. The form's sums take in the
    // second row: 5 + 3 = 8 of freight and 2.5 + 1 = 3.5 of weight.
    EXPECT_EQ(dlg.Cell(row, "freight"), "5");
    EXPECT_EQ(dlg.Cell(row, "tax_fee"), "5.5");
    EXPECT_EQ(dlg.Value("freight"), "8");
    EXPECT_EQ(dlg.Value("weight"), "3.5");

    dlg.m_editNew = 0; // a form only being viewed recomputes nothing
    dlg.Grid().SetItemText(other, Column(dlg, "weight"), "4", 1);
    platform::test::ProcessEvents();
    // A recomputed row would show 4 x 3 = 12.
    EXPECT_EQ(dlg.Cell(other, "freight"), "3");
}

// Choosing a price type in a row acts on three places: the price column's state, the form's own
// price fields and the row's freight. Emptying the choice takes the column's state back.
TEST_F(OrderFreightTest, APriceTypeChoiceOpensThePriceColumnAndAnEmptyOneEndsAtOnce)
{
    // The form starts with a price and a price type of its own, so it can be seen that the row's
    // choice replaces them.
    Open("RZ_SHIPPING_ORDER", {{"price", "9", nullptr}, {"price_type", "weight", nullptr}}, kGoodsColumns);
    dlg.routeGoodsRows = true;
    const int row = dlg.AddRow({{"piece", "3"}, {"price", "2"}});
    // The column's item is looked up once and kept, so both state checks below look at the same
    // object before and after the choice is emptied.
    CControlItem* priceColumn = dlg.Grid().FindColumnByName("price")->m_item;
    dlg.Grid().SetItemValue(row, Column(dlg, "price_type"), "piece", 1);
    platform::test::ProcessEvents();
    EXPECT_NE(priceColumn->state & 0x4, 0u);
    EXPECT_EQ(dlg.Value("price"), "");
    EXPECT_EQ(dlg.Value("price_type"), "piece"); // emptied, then the first row's by the totals
    // The row already had 3 pieces at 2, so choosing the type is enough to price it at 6.
    EXPECT_EQ(dlg.Cell(row, "freight"), "6");

    // A combo cell emptied as the grid does it: the shown text, then the stored value with its notice.
    dlg.Grid().SetItemText(row, Column(dlg, "price_type"), "", 0);
    dlg.Grid().SetItemValue(row, Column(dlg, "price_type"), "", 1);
    platform::test::ProcessEvents(); // the price cascade ends: an unchanged cell raises no notice
    EXPECT_EQ(priceColumn->state & 0x4, 0u);
    // The row's own computation empties the price of a row without a price type (the base's
    // check of an edited number cell then shows the stored price again).
    dlg.m_editNew = 0;
    // Called directly, not through the grid's notice. Leaving the editing state stops the notices
    // from recomputing but does not stop this call, so the row's own step can be checked by
    // itself.
    dlg.CalcGoodsFreight(&dlg.Grid(), row, Column(dlg, "price_type"));
    EXPECT_EQ(dlg.Cell(row, "price"), "");
}

// While m_changeLock is set, CalcGoodsFreight still prices each row but does not carry the sum to
// the form. That saves adding up the whole list again for every line loaded.
TEST_F(OrderFreightTest, BulkLinesArePricedUnderTheChangeLockAndTotalledOnce)
{
    Open("RZ_FLEET_DISPATCH", {{"freight", "", nullptr}}, kGoodsColumns);
    dlg.m_changeLock = 1;
    for (int line = 0; line < 50; ++line) {
        const int row = dlg.AddRow({{"price_type", "piece"}, {"piece", "2"}, {"price", "1"}});
        dlg.CalcGoodsFreight(&dlg.Grid(), row, Column(dlg, "price_type"));
    }
    EXPECT_EQ(dlg.Value("freight"), ""); // nothing totalled line by line
    dlg.m_changeLock = 0;
    // One pass after the lock is cleared adds up the fifty row freights of 2 x 1, giving 100. It
    // also shows that the rows were priced while the lock was on.
    dlg.UpdateTotalsFromList();
    EXPECT_EQ(dlg.Value("freight"), "100");
}

// The same price types as for a goods row, but worked out from the form's fields with no goods
// list at all. Two results differ from the row rules: an equal fee goes to the volume, and a
// freight that cannot be worked out is emptied, not kept.
TEST_F(OrderFreightTest, TheFormsOwnFreightByPriceTypeAndMeasure)
{
    struct Case {
        std::vector<FieldSpec> fields;
        const char* freight;
        const char* priceType;
    };
    // The first form ties at 2 x 3 = 3 x 2 = 6. Pieces give 4 x 2.5 = 10, 30T takes its price of
    // 1200 as it stands, and mileage gives 2 x 10 x 3 = 60. Minus four pieces and the unknown type
    // both leave the freight empty.
    const Case cases[] = {
        {{{"weight", "2", nullptr},
          {"weight_price", "3", nullptr},
          {"volume", "3", nullptr},
          {"volume_price", "2", nullptr},
          {"price", "", nullptr},
          {"price_type", "", nullptr}},
         "6",
         "volume"}, // an equal form fee goes to the volume
        {{{"price_type", "piece", nullptr}, {"piece", "4", nullptr}, {"price", "2.5", nullptr}},
         "10",
         "piece"},
        {{{"price_type", "piece", nullptr}, {"piece", "-4", nullptr}, {"price", "2.5", nullptr}},
         "",
         "piece"},
        {{{"price_type", "30T", nullptr}, {"price", "1200", nullptr}}, "1200", "30T"},
        {{{"price_type", "mileage", nullptr},
          {"weight", "2", nullptr},
          {"mileage", "10", nullptr},
          {"price", "3", nullptr}},
         "60",
         "mileage"},
        {{{"price_type", "pallet", nullptr}, {"price", "3", nullptr}}, "", "pallet"},
    };
    for (const Case& c : cases) {
        CGoodsFormDlg form;
        // The freight starts at 9, so an empty result proves that it was cleared and not just left
        // unset.
        form.Build("RZ_FLEET_DISPATCH", {{"freight", "9", nullptr}});
        // Build takes an initializer list, which cannot be made from a case's vector, so these
        // fields are added one by one. That has to happen before Create, which makes the windows.
        for (const FieldSpec& field : c.fields)
            form.form->AddItem(field.name, field.name, field.value, "string", "edit", 0);
        ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate));
        form.CalcFormFreight(TRUE);
        EXPECT_EQ(std::string(form.Value("freight").GetString()), c.freight) << c.priceType;
        EXPECT_EQ(std::string(form.Value("price_type").GetString()), c.priceType);
        form.DestroyWindow();
    }
}

TEST_F(OrderFreightTest, FloatFiguresKeepTheirPointUnderACommaLocale)
{
    Open("RZ_FLEET_DISPATCH", {}, kGoodsColumns);
    const int row = dlg.AddRow({{"length", "1.2"},
                                {"width", "0.5"},
                                {"height", "0.5"},
                                {"piece", "4"},
                                {"item_weight", "2.5"},
                                {"price_type", "weight"},
                                {"price", "1.5"}});
    {
        // The block keeps the comma locale to the computation alone; the cells are checked after
        // it ends. A machine without such a locale skips the test, and GTEST_SKIP leaves the test
        // at once.
        ScopedCommaLocale comma;
        if (!comma.Active())
            GTEST_SKIP() << "no locale with a decimal comma could be had";
        dlg.CalcGoodsFreight(&dlg.Grid(), row, Column(dlg, "piece"));
    }
    // The same figures as under a locale with a point: 1.2 x 0.5 x 0.5 = 0.3 a piece, 1.2 for
    // four, and 2.5 x 4 = 10 of weight.
    EXPECT_EQ(dlg.Cell(row, "item_volume"), "0.3");
    EXPECT_EQ(dlg.Cell(row, "volume"), "1.2");
    EXPECT_EQ(dlg.Cell(row, "weight"), "10");
}

TEST_F(OrderFreightTest, TheWindowCopyLeavesOutTheCaptionBandAndTheBottomBar)
{
    // Set before Open, because the window is created there.
    dlg.SetDialogSize(1000, 700);
    Open("RZ_SHIPPING_ORDER", {{"remark", "", nullptr}});
    dlg.m_captionHeight = 32;
    dlg.m_buttonMargin[3] = 50;
    dlg.m_buttonMargin[2] = 10;
    dlg.MoveWindow(0, 0, 1000, 700);
    dlg.CopyWindowToClipboard(0, 0);
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The bitmap still belongs to the clipboard: it is not deleted here, and its size is read
    // before CloseClipboard, after which the handle may no longer be used.
    auto* bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_NE(bitmap, nullptr);
    BITMAP info{};
    GetObject(bitmap, sizeof info, &info);
    CloseClipboard();
    // The copy is smaller than the 1000 by 700 window both ways, 4 less in width and 142 less in
    // height.
    EXPECT_EQ(info.bmWidth, 996);
    EXPECT_EQ(info.bmHeight, 558);
}

// ---- receipt upload ----

class COpenedUploadDlg : public CMyDialog
{
  public:
    // Takes the log by reference, so the vector must outlive the dialog. The result is copied,
    // which fixes the answer at the moment the dialog is made.
    COpenedUploadDlg(std::vector<std::map<std::string, std::string>>& log, INT_PTR result)
        : CMyDialog(kTestTemplate, nullptr), m_log(log), m_result(result)
    {
    }
    // Answers at once without showing a window, so an upload runs straight through in a test. The
    // entry is logged here and not in the constructor, so a dialog that was made but never run
    // leaves no trace.
    INT_PTR DoModal() override
    {
        m_log.push_back(handed);
        return m_result;
    }
    // Filled by the registered creator between construction and DoModal.
    std::map<std::string, std::string> handed;

  private:
    std::vector<std::map<std::string, std::string>>& m_log;
    INT_PTR m_result;
};

// Adds the two addresses an upload can be sent to: a file host that each case sets, and a fixed
// server address to fall back on.
class ReceiptUploadEnvironment : public GoodsEnvironment
{
  public:
    // Answers for the host type "file" alone; another type gets an empty string, the same as when
    // no file host is set.
    CString GetHostUrl(const char* hostType) const override
    {
        return std::string(hostType) == "file" ? fileHost : CString();
    }
    CString GetServerAddress() const override { return "http://10.1.2.3:8080"; }
    CString fileHost;
};

class ReceiptUploadTest : public OrderGoodsTest
{
  protected:
    void SetUp() override
    {
        OrderGoodsTest::SetUp();
        // Must come after the base SetUp, which installs session; this call puts uploads in its
        // place. Options set on session therefore do not reach these tests.
        InstallDialogEnvironment(&uploads);
        // The creator holds a pointer to this test and reads result each time a dialog is made, so
        // a test can change the answer between two uploads.
        RegisterDialogCreator("CUploadDownLoadPicDlg", [this](const DialogOpenArgs& args) {
            auto dialog = std::make_unique<COpenedUploadDlg>(opened, result);
            for (const auto& [field, value] : args.fields)
                dialog->handed[field.str()] = value.str();
            // Put in the same map as the named fields, as text, so a log entry holds everything
            // the dialog was opened with.
            dialog->handed["mode"] = std::to_string(args.mode);
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
        Open("RZ_SHIPPING_ORDER", {{"remark", "", nullptr}});
        // The path and list name that a repeated query has to use; the test finds them again as
        // lastApi and lastTag.
        dlg.m_apiPaths[kPathMainQuery] = "/api/queryRZSOrderReceipt";
        dlg.m_mainListName = "receipts";
    }
    void TearDown() override
    {
        // The creator refers to this test object, so it is taken out before the object goes away.
        RegisterDialogCreator("CUploadDownLoadPicDlg", nullptr);
        OrderGoodsTest::TearDown();
    }
    ReceiptUploadEnvironment uploads;
    std::vector<std::map<std::string, std::string>> opened;
    INT_PTR result = IDOK;
};

// Covers three choices in one upload: the subtype from the file's ending, the host it goes to, and
// the query that follows a successful upload.
TEST_F(ReceiptUploadTest, AReceiptPictureGoesToTheSeamAndTheRecordIsAskedForAgain)
{
    struct Case {
        const char* path;
        const char* fileHost;
        const char* subtype;
        const char* address;
    };
    // Endings are compared without regard to case, and Jpeg is passed on as jpg. The file host is
    // used when one is given. An empty one falls back to the server address, and so does one with
    // a user part before the host name. The path after the host stays the same.
    const Case cases[] = {
        {"/tmp/sign.JPG", "http://files.example.com", "jpg", "http://files.example.com/api/uploadfile"},
        {"/tmp/sign.Jpeg", "", "jpg", "http://10.1.2.3:8080/api/uploadfile"},
        {"/tmp/sign.png", "http://user:pw@evil.example.com", "png", "http://10.1.2.3:8080/api/uploadfile"},
        {"/tmp/sign.pdf", "", "pdf", "http://10.1.2.3:8080/api/uploadfile"},
    };
    for (const Case& c : cases) {
        // The log and the last query are emptied for each case, so one entry and one query can
        // come from this upload alone.
        opened.clear();
        uploads.fileHost = c.fileHost;
        uploads.lastApi.clear();
        dlg.UploadRecordFile(c.path, "rz_receipt", "8801");
        // Stops the test when nothing was opened, since the lines below index the first entry.
        ASSERT_EQ(opened.size(), 1u) << c.path;
        EXPECT_EQ(opened[0]["file_path"], c.path);
        EXPECT_EQ(opened[0]["upload_url"], c.address);
        EXPECT_EQ(opened[0]["media_type"], "image"); // the service takes every file as an image
        EXPECT_EQ(opened[0]["media_subtype"], c.subtype);
        EXPECT_EQ(opened[0]["type"], "rz_receipt");
        EXPECT_EQ(opened[0]["id"], "8801");
        EXPECT_EQ(uploads.lastApi, "/api/queryRZSOrderReceipt");
        EXPECT_EQ(uploads.lastTag, "receipts");
        // Looks for the id alone within the parameters, so other parameters may change without
        // breaking this check.
        EXPECT_NE(uploads.lastParams.find("\"id\":\"8801\""), std::string::npos) << uploads.lastParams;
    }
}

// A query follows only when the upload is for a receipt and the dialog answers IDOK. One upload
// here misses the first condition and another the second.
TEST_F(ReceiptUploadTest, ARefusedFileTypeOpensNothingAndOtherUploadsAskForNothing)
{
    std::string warning;
    // The answer is queued before the call, because the warning is modal and UploadRecordFile does
    // not return until it is closed.
    ExpectWarning(warning);
    dlg.UploadRecordFile("/tmp/sign.gif", "rz_receipt", "8801");
    EXPECT_EQ(warning, "选择的文件格式不对!");
    EXPECT_TRUE(opened.empty());

    uploads.lastApi.clear();
    dlg.UploadRecordFile("/tmp/a.jpg", "warranty", "8801"); // not a receipt
    result = IDCANCEL;
    dlg.UploadRecordFile("/tmp/b.jpg", "rz_receipt", "8801"); // refused by the service
    // Both later uploads did open the dialog, so the missing query comes from what followed and
    // not from an upload that was never tried.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(uploads.lastApi, "");
}

} // namespace
