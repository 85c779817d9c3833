// The fee, tax and goods computations of the dialog base, as tables of cases: freight by price
// type with its rounding, the transfer-row recalculation with tax and the settlement split, the
// overflow that changes nothing, the goods summary's length limits, units and quantity texts.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/GoodsComputations.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/RZTable.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// The overflow tests compare the box's text with this string byte for byte, so a change of wording
// or source encoding on either side breaks them.
constexpr const char* kOverflow = "金额或数量过大，无法计算！";

// Hangs a new string field under the parent and returns it, so that a test can read the value
// again after a computation has rewritten it.
CControlItem* AddField(CControlItem* parent, const char* name, const char* value, const char* type = "edit")
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = name;
    item->type = type;
    item->db_type = "string";
    item->value = value;
    parent->AddChild(item);
    return item;
}

class CFeeDlg : public CMyDialog
{
  public:
    // The list and the settlement combo are added here, before SetUp calls Create, because SetUp
    // expects the list to have its grid window as soon as Create returns.
    CFeeDlg() : CMyDialog(kTestTemplate, nullptr)
    {
        SetDialogSize(900, 400);
        m_tableName = "RZ_TRANSFER_ORDER";
        list = new CControlItem;
        list->type = "list";
        list->name = "transfer";
        list->value_rc = CRect(0, 0, 880, 300);
        // These names become the grid's columns. Fees without a column, such as loading_fee and
        // enter_door_fee, can reach a computation only through the row's record.
        for (const char* column :
             {"price", "price_type", "r_weight", "r_volume", "r_piece", "freight", "pickup_fee",
              "delivery_fee", "total_fee", "tax_rate", "tax_amount", "settlement_type", "prepay", "collect",
              "receipt_pay", "monthly", "card", "owed", "package_quantity"})
            AddField(list, column, "");
        AddItem(list);
        // The form's settlement type; a combo gets no window here, so its value is what counts.
        settlement = new CControlItem;
        settlement->name = "settlement_type";
        settlement->type = "combo";
        AddItem(settlement);
    }
    // Its window member is read only after Create;
    // PackageQuantityCellOnlyForGoodsWithAPackageFactor also looks up a column item under it to
    // check its state.
    CControlItem* list;
    CControlItem* settlement;
};

// Answers the next warning box and keeps its text.
void ExpectWarning(std::string& text)
{
    // The box runs modally inside the computation, so this action must be queued before the call
    // that warns. The string is captured by reference and has to outlive the box. If no box opens,
    // it stays empty and the comparison with kOverflow fails.
    PushModalAction([&text](HWND box) {
        // The text is read before EndDialog lets the modal call return. The cast holds only if the
        // next box is a CWarningDlg.
        text = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
}

// GoogleTest builds a new fixture for each test, so dialog, grid and records start fresh. Within
// one test the rows of earlier cases stay in the grid, which is why the helpers work by row id.
class FeeComputationsTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        ClearModalScript();
        ASSERT_TRUE(dialog.Create(kTestTemplate));
        // The grid window exists only once Create has run. A failed assertion here skips the test
        // body, but TearDown still runs.
        grid = dynamic_cast<CMyListCtrl*>(dialog.list->window);
        ASSERT_NE(grid, nullptr);
    }
    void TearDown() override
    {
        // The window goes while the records are still alive, because the grid's rows hold plain
        // pointers to them. The base class is torn down last, in the reverse order of SetUp.
        dialog.DestroyWindow();
        ClearModalScript();
        DialogTestBase::TearDown();
    }
    // A row of the given cells (others empty) with a record holding the given fields.
    int AddRow(const std::map<std::string, std::string>& cells,
               const std::map<std::string, std::string>& fields)
    {
        // Cells and record fields are filled separately, so a case can place a fee in the record
        // alone and see whether the computation finds it there.
        const int rowId = grid->InsertItem(-1, "");
        for (const auto& [name, text] : cells)
            grid->SetItemTextByName(rowId, name.c_str(), text.c_str());
        auto* record = new CRZTable;
        for (const auto& [name, value] : fields)
            record->SetValue(name.c_str(), value.c_str());
        // The fixture owns the record from here on; the grid gets only the bare pointer as item
        // data, and the tests read is_dirty back through it.
        records.emplace_back(record);
        grid->SetItemData(rowId, record);
        return rowId;
    }
    // The lookup result is used unchecked, so the name must be one of the columns that CFeeDlg
    // sets up.
    int Column(const char* name) const { return grid->FindColumnByName(name)->m_index; }
    std::string Cell(int rowId, const char* name) const { return grid->GetItemTextByName(rowId, name).str(); }

    CFeeDlg dialog;
    CMyListCtrl* grid = nullptr;
    std::vector<std::unique_ptr<CRZTable>> records;
};

} // namespace

TEST_F(FeeComputationsTest, ReceivableFreightByPriceTypeRoundsToTheFeeDecimals)
{
    struct Case {
        const char* type;
        const char* price;
        const char* piece;
        const char* weight;
        const char* volume;
        const char* freight; // what "r_freight" holds afterwards ("old": untouched)
    };
    // The price type picks the one measure that is multiplied: 1.5 x 2.35 = 3.525 gives 3.53, and
    // 2.5 x 1.2345 = 3.08625 gives 3.09. Negative amounts round away from zero as well. A product
    // that rounds to nothing is still written, as 0, whereas an unknown price type leaves the old
    // text.
    const Case cases[] = {
        {"weight", "1.5", "", "2.35", "", "3.53"},   // 3.525 rounds half away from zero
        {"piece", "1.5", "3.7", "", "", "4.5"},      // 3.7 pieces count 3
        {"piece", "2", "12abc", "", "", "24"},       // non-digits end the count
        {"volume", "2.5", "", "", "1.2345", "3.09"}, // 3.08625
        {"weight", "0.0015", "", "0.3333", "", "0"}, // half a thousandth of a cent and less
        {"weight", "-1.5", "", "2.35", "", "-3.53"},
        {"ton", "1.5", "1", "1", "1", "old"}, // another price type: nothing
        {"", "1.5", "1", "1", "1", "old"},
    };
    for (const Case& c : cases) {
        // A new form for each case, so that "old" can survive only if the computation wrote
        // nothing. Type and db_type mark it as the table that owns the fields.
        CControlItem form;
        form.type = "table";
        form.db_type = "table";
        AddField(&form, "r_price_type", c.type);
        AddField(&form, "r_price", c.price);
        AddField(&form, "r_piece", c.piece);
        AddField(&form, "r_weight", c.weight);
        AddField(&form, "r_volume", c.volume);
        CControlItem* freight = AddField(&form, "r_freight", "old");
        // The call gets a single field and reaches the others through the owning table; other
        // tests pass r_freight instead of r_price.
        dialog.CalcReceivableFreight(form.FindItemSz("r_price"));
        EXPECT_EQ(freight->value.str(), c.freight) << c.type << ' ' << c.price;
    }
}

TEST_F(FeeComputationsTest, ReceivableFreightNeedsItsFormAndFields)
{
    // This parent has no table type, so the search for an owning table from r_price finds none.
    CControlItem loose;
    AddField(&loose, "r_price", "1");
    dialog.CalcReceivableFreight(loose.FindItemSz("r_price")); // no owning table: nothing
    dialog.CalcReceivableFreight(nullptr);

    CControlItem form;
    form.type = "table";
    form.db_type = "table";
    AddField(&form, "r_price_type", "weight");
    AddField(&form, "r_price", "2");
    CControlItem* freight = AddField(&form, "r_freight", "old");
    // The price type asks for a weight the form has no field for, so the freight keeps its text
    // instead of becoming 0.
    dialog.CalcReceivableFreight(freight); // no "r_weight"
    EXPECT_EQ(freight->value, "old");
}

TEST_F(FeeComputationsTest, ReceivableFreightPast64BitsWarnsAndKeepsTheOldFreight)
{
    CControlItem form;
    form.type = "table";
    form.db_type = "table";
    AddField(&form, "r_price_type", "weight");
    // The product is about 10^20, while an INT64 ends near 9.2 x 10^18, so it overflows even
    // before any scaling for decimals.
    AddField(&form, "r_price", "999999999999");
    AddField(&form, "r_weight", "99999999");
    CControlItem* freight = AddField(&form, "r_freight", "12.00");
    std::string warning;
    ExpectWarning(warning);
    dialog.CalcReceivableFreight(freight);
    EXPECT_EQ(warning, kOverflow);
    // The trailing zeros show that the field was not rewritten or even reformatted.
    EXPECT_EQ(freight->value, "12.00");
}

TEST_F(FeeComputationsTest, TransferRowRecalculatesFreightTotalTaxAndSplit)
{
    struct Case {
        const char* what;
        const char* formSettlement; // null: the dialog has no such item
        std::map<std::string, std::string> cells;
        std::map<std::string, std::string> fields;
        const char* edited;
        std::map<std::string, std::string> expected; // cells afterwards
    };
    // Each payment cell starts with its own letter, so a cell that was cleared, one that took the
    // total and one that was left alone can be told apart.
    const std::map<std::string, std::string> payments = {{"prepay", "p"},      {"collect", "c"},
                                                         {"receipt_pay", "r"}, {"monthly", "m"},
                                                         {"card", "k"},        {"owed", "o"}};
    // The base map is taken by value, so payments itself stays unchanged; entries in the second
    // map replace those of the same name.
    const auto with = [](std::map<std::string, std::string> base,
                         const std::map<std::string, std::string>& more) {
        for (const auto& [k, v] : more)
            base[k] = v;
        return base;
    };
    // In the first case 3.20 x 2.5 = 8, and 8 + 1.50 + 0.25 = 9.75, the last fee coming from the
    // record. The freight cell keeps 0.40999959 while the total is rounded to 0.41. The fee edit
    // gives 100 + 20.5 + 0.005 + 3 = 123.505, shown as 123.51. Tax of 6 % on 33.33 is 1.9998, so
    // 2, and on 0.25 it is 0.015, so 0.02. Tax does not change the total.
    const std::vector<Case> cases = {
        {"freight by volume, total with a fee kept in the record",
         nullptr,
         with(payments,
              {{"price", "3.20"}, {"price_type", "volume"}, {"r_volume", "2.5"}, {"pickup_fee", "1.50"}}),
         {{"loading_fee", "0.25"}},
         "price",
         with(payments, {{"freight", "8"}, {"total_fee", "9.75"}})},
        {"freight by weight keeps eight decimals",
         nullptr,
         {{"price", "1.23"}, {"price_type", "weight"}, {"r_weight", "0.333333"}},
         {},
         "r_weight",
         {{"freight", "0.40999959"}, {"total_fee", "0.41"}}},
        {"freight by pieces",
         nullptr,
         {{"price", "5"}, {"price_type", "piece"}, {"r_piece", "3"}},
         {},
         "r_piece",
         {{"freight", "15"}, {"total_fee", "15"}}},
        {"another price type leaves freight and total",
         nullptr,
         {{"price", "5"}, {"price_type", "ton"}, {"freight", "1"}, {"total_fee", "7"}},
         {},
         "price",
         {{"freight", "1"}, {"total_fee", "7"}}},
        {"a fee edit sums the nine fees",
         nullptr,
         {{"freight", "100"}, {"delivery_fee", "20.5"}, {"pickup_fee", "0.005"}},
         {{"enter_door_fee", "3"}},
         "delivery_fee",
         {{"total_fee", "123.51"}}},
        {"13 % on 100.00",
         nullptr,
         {{"total_fee", "100.00"}, {"tax_rate", "13"}},
         {},
         "tax_rate",
         {{"tax_amount", "13"}, {"total_fee", "100.00"}}},
        {"6 % on 33.33",
         nullptr,
         {{"total_fee", "33.33"}, {"tax_rate", "6"}},
         {},
         "tax_rate",
         {{"tax_amount", "2"}}},
        {"6 % on 0.25 rounds the half cent up",
         nullptr,
         {{"total_fee", "0.25"}, {"tax_rate", "6"}},
         {},
         "tax_rate",
         {{"tax_amount", "0.02"}}},
        {"an empty rate",
         nullptr,
         {{"total_fee", "100"}, {"tax_rate", ""}, {"tax_amount", "9"}},
         {},
         "tax_rate",
         {{"tax_amount", "0"}}},
        {"a zero rate",
         nullptr,
         {{"total_fee", "100"}, {"tax_rate", "0"}, {"tax_amount", "9"}},
         {},
         "tax_rate",
         {{"tax_amount", "0"}}},
        {"the row's settlement type takes the total",
         nullptr,
         with(payments, {{"total_fee", "88.80"}, {"settlement_type", "prepay"}}),
         {},
         "total_fee",
         {{"prepay", "88.80"},
          {"collect", ""},
          {"receipt_pay", ""},
          {"monthly", ""},
          {"card", ""},
          {"owed", ""}}},
        {"the form's settlement type wins over the row's",
         "monthly",
         with(payments, {{"total_fee", "5"}, {"settlement_type", "prepay"}}),
         {},
         "total_fee",
         {{"prepay", ""}, {"monthly", "5"}}},
        {"no settlement type splits nothing",
         "",
         with(payments, {{"total_fee", "5"}}),
         {},
         "total_fee",
         payments},
        {"a recomputed total does not split",
         nullptr,
         with(payments, {{"freight", "2"}, {"settlement_type", "prepay"}}),
         {},
         "freight",
         with(payments, {{"total_fee", "2"}})},
    };
    for (const Case& c : cases) {
        // A null entry becomes an empty value, the same as "". With an empty form type the row's
        // own settlement type decides, and with neither set the payment cells keep their letters.
        dialog.settlement->value = c.formSettlement ? c.formSettlement : "";
        const int rowId = AddRow(c.cells, c.fields);
        // The edited column decides which steps run: a price or measure gives freight and then
        // total, a fee gives the total, tax_rate the tax, and total_fee the split over the payment
        // cells. A total that was computed rather than typed is not split.
        dialog.RecalcTransferRow(rowId, Column(c.edited), grid);
        // Only the cells a case names are compared, so a cell that must stay unchanged has to be
        // listed with its starting text.
        for (const auto& [name, text] : c.expected)
            EXPECT_EQ(Cell(rowId, name.c_str()), text) << c.what << ": " << name;
        // The row is marked even when no cell changed, as with the price type "ton".
        EXPECT_EQ(grid->GetItemData(rowId)->GetValue("is_dirty"), "1") << c.what;
    }
}

TEST_F(FeeComputationsTest, TransferRowPast64BitsWarnsAndLeavesTheRowAsItWas)
{
    // The product is about 10^22, far beyond an INT64. Freight and total both start at 1, so a
    // half-finished recalculation would show.
    const int rowId = AddRow({{"price", "99999999999999"},
                              {"price_type", "piece"},
                              {"r_piece", "99999999"},
                              {"freight", "1"},
                              {"total_fee", "1"}},
                             {});
    std::string warning;
    ExpectWarning(warning);
    dialog.RecalcTransferRow(rowId, Column("r_piece"), grid);
    EXPECT_EQ(warning, kOverflow);
    EXPECT_EQ(Cell(rowId, "freight"), "1");
    EXPECT_EQ(Cell(rowId, "total_fee"), "1");
    // An overflow also leaves the row unmarked, unlike a price type that merely has nothing to
    // compute.
    EXPECT_TRUE(grid->GetItemData(rowId)->GetValue("is_dirty").IsEmpty());

    // A column without a defining item (the sequence column) changes nothing either.
    dialog.RecalcTransferRow(rowId, 0, grid);
    EXPECT_TRUE(grid->GetItemData(rowId)->GetValue("is_dirty").IsEmpty());
}

// The summary works on the record alone and needs no dialog, hence a plain TEST without the
// fixture.
TEST(GoodsSummary, JoinsDistinctValuesWithinTheirLimitsAndSumsQuantities)
{
    struct Line {
        const char* goods;
        const char* package;
        const char* priceType;
        const char* price;
        const char* piece;
        const char* weight;
        const char* volume;
    };
    struct Case {
        const char* what;
        std::vector<Line> lines;
        std::map<std::string, std::string> expected;
    };
    // Line stores bare pointers into these strings, so they must live as long as the table of
    // cases.
    const std::string name60(60, 'g');
    const std::string name70(70, 'h');
    const std::string package40(40, 'p');
    const std::string package23(23, 'q');
    const std::string package22(22, 'r');
    // Prices are compared by value and keep their first spelling: 1.500 repeats 1.5, but 2.50
    // stays as written. Zero, negative and empty prices are left out, and 1.9 pieces count 1. For
    // packages, 40 + 1 + 23 = 64 characters is already too long, while 40 + 1 + 22 = 63 fits. Two
    // price types of 16 would make 33 and the second is dropped; three prices come to 14 + 1 + 14
    // + 1 + 1 = 31 and stay.
    const std::vector<Case> cases = {
        {"names in order of first appearance",
         {{"A", "箱", "weight", "1.5", "2", "1.5", "0.1"},
          {"B", "", "piece", "2.50", "3", "2.25", ""},
          {"A", "箱", "weight", "1.500", "", "", "0.2"}},
         {{"goods_name", "A/B"},
          {"package_name", "箱"},
          {"price_type", "weight|piece"},
          {"price", "1.5/2.50"},
          {"piece", "5"},
          {"weight", "3.75"},
          {"volume", "0.3"}}},
        {"a name that passes the limit is left out, a later short one still fits",
         {{name60.c_str(), "", "", "0", "1.9", "", ""},
          {name70.c_str(), "", "", "-3", "", "", ""},
          {"C", "", "", "", "", "", ""}},
         {{"goods_name", name60 + "/C"}, {"price", ""}, {"piece", "1"}, {"weight", "0"}}},
        {"limits of 64 and 32",
         {{"x", package40.c_str(), "abcdefghijklmnop", "12345678901234", "", "", ""},
          {"x", package23.c_str(), "abcdefghijklmnoq", "22345678901234", "", "", ""},
          {"x", package22.c_str(), "z", "3", "", "", ""}},
         {{"package_name", package40 + "/" + package22},
          {"price_type", "abcdefghijklmnop|z"},
          {"price", "12345678901234/22345678901234/3"}}},
    };
    for (const Case& c : cases) {
        CAPPParamItem record;
        // The old name has to be replaced by the joined one, not extended.
        record.AddChild("goods_name", "old");
        CAPPParamItem* lines = record.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
        for (const Line& l : c.lines) {
            CAPPParamItem* line = lines->AddObject("item");
            line->AddChild("goods_name", l.goods);
            line->AddChild("package_name", l.package);
            line->AddChild("price_type", l.priceType);
            line->AddChild("price", l.price);
            line->AddChild("piece", l.piece);
            line->AddChild("weight", l.weight);
            line->AddChild("volume", l.volume);
        }
        // True means the sums fitted; the next test shows false for an overflow.
        ASSERT_TRUE(SummarizeWaybillGoods(&record)) << c.what;
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(record.GetChildValue(name), value) << c.what << ": " << name;
    }
}

TEST(GoodsSummary, WithoutLinesOrPastSixtyFourBitsTheRecordStaysAsItWas)
{
    CAPPParamItem empty;
    empty.AddChild("goods_name", "old");
    // A record without the array and one with an empty array both count as success and keep the
    // old name.
    EXPECT_TRUE(SummarizeWaybillGoods(&empty));
    empty.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
    EXPECT_TRUE(SummarizeWaybillGoods(&empty));
    EXPECT_EQ(empty.GetChildValue("goods_name"), "old");

    CAPPParamItem huge;
    huge.AddChild("piece", "7");
    CAPPParamItem* lines = huge.AddArray("RZ_SHIPPING_ORDER_GOODS_LIST");
    for (int i = 0; i < 2; ++i) {
        CAPPParamItem* line = lines->AddObject("item");
        line->AddChild("goods_name", "A");
        line->AddChild("piece", "1");
        // At six decimals one such weight is 9 x 10^18 and still fits an INT64, but the sum of
        // two, 1.8 x 10^19, does not.
        line->AddChild("weight", "9000000000000");
    }
    EXPECT_FALSE(SummarizeWaybillGoods(&huge));
    // The pieces alone would have added up to 2 and the name would be "A". Both staying as they
    // were shows that nothing is written before the last sum has succeeded.
    EXPECT_EQ(huge.GetChildValue("piece"), "7");
    EXPECT_EQ(huge.GetChildValue("goods_name"), "");
}

TEST_F(FeeComputationsTest, GoodsUnitsFollowTheFormsUnits)
{
    CControlItem* form = new CControlItem;
    // The form carries the same name as the dialog's m_tableName.
    form->name = "RZ_TRANSFER_ORDER";
    form->type = "table";
    form->db_type = "table";
    CControlItem* weightUnit = AddField(form, "unit_of_weight", "", "combo");
    CControlItem* volumeUnit = AddField(form, "unit_of_volume", "", "combo");
    dialog.AddItem(form);
    struct Case {
        const char* formWeight;
        const char* weight;
        const char* rowWeightUnit;
        const char* expectedWeight;
        const char* formVolume;
        const char* volume;
        const char* rowVolumeUnit;
        const char* expectedVolume;
    };
    // The row's value is converted from its own unit to the form's: 1500 g is 1.5 kg, 0.5 dm3 is
    // 500 cm3 and 0.25 m3 is 250 dm3. Weight and volume are handled independently.
    const Case cases[] = {
        {"kg", "1500", "g", "1.5", "m3", "2500", "dm3", "2.5"},
        {"t", "1500", "kg", "1.5", "cm3", "0.5", "dm3", "500"},
        {"g", "0.5", "kg", "500", "dm3", "0.25", "m3", "250"},
        {"kg", "0", "g", "0", "m3", "0", "cm3", "0"},     // nothing to convert
        {"", "1500", "g", "1500", "ft3", "3", "m3", "3"}, // no or another form unit: left alone
    };
    for (const Case& c : cases) {
        weightUnit->value = c.formWeight;
        volumeUnit->value = c.formVolume;
        CRZTable row;
        row.SetValue("weight", c.weight);
        row.SetValue("weight_unit", c.rowWeightUnit);
        row.SetValue("volume", c.volume);
        row.SetValue("volume_unit", c.rowVolumeUnit);
        dialog.ConvertGoodsUnits(&row);
        EXPECT_EQ(row.GetValue("weight").str(), c.expectedWeight) << c.formWeight << ' ' << c.weight;
        EXPECT_EQ(row.GetValue("volume").str(), c.expectedVolume) << c.formVolume << ' ' << c.volume;
    }
}

TEST_F(FeeComputationsTest, GoodsQuantityTextInPackagesAndUnits)
{
    struct Case {
        const char* meter;
        std::map<std::string, std::string> fields;
        // The quantity is an integer at six decimals, so 25000000 stands for 25.
        INT64 quantity;
        const char* text;
    };
    // With 12 to a package, 25 splits into 2 packages and 1 unit, 24 leaves no loose part, and 5.5
    // fills no package. A package weight of 0 falls back to item_weight: 11 / 2.5 = 4.4 shows as
    // 4, without the rest. In the volume case 4.5 is 2 x 2 + 0.5, and the rest is printed bare
    // because no unit is given. An empty meter or a zero quantity gives an empty text.
    const std::vector<Case> cases = {
        {"piece", {{"package_piece", "12"}, {"package_unit", "箱"}, {"unit", "件"}}, 25000000, "2箱1件"},
        {"piece", {{"package_piece", "12"}, {"package_unit", "箱"}, {"unit", "件"}}, 24000000, "2箱"},
        {"piece", {{"package_piece", "12"}, {"package_unit", "箱"}, {"unit", "件"}}, 5500000, "5.5件"},
        {"piece", {{"unit", "件"}}, 3250000, "3.25件"},
        {"piece", {{"package_piece", "12"}, {"unit", "件"}}, 3000000, "3件"}, // a factor without a unit
        {"weight", {{"package_weight", "0"}, {"item_weight", "2.5"}, {"piece_unit", "袋"}}, 11000000, "4袋"},
        {"volume", {{"package_volume", "2"}, {"package_unit", "托"}}, 4500000, "2托0.5"},
        {"", {{"package_piece", "12"}, {"unit", "件"}}, 5000000, ""},
        {"piece", {{"unit", "件"}}, 0, ""},
    };
    for (const Case& c : cases) {
        CRZTable row;
        row.SetValue("stock_meter", c.meter);
        for (const auto& [name, value] : c.fields)
            row.SetValue(name.c_str(), value.c_str());
        EXPECT_EQ(dialog.FormatGoodsQuantity(c.quantity, &row).str(), c.text) << c.meter << ' ' << c.quantity;
    }
    EXPECT_TRUE(dialog.FormatGoodsQuantity(1000000, nullptr).IsEmpty());
}

TEST(GoodsFields, FeeFieldsThatPrintingMasks)
{
    // The name alone decides. The set differs from the fees that make up a row's total:
    // enter_door_fee is added there but is not a fee field here.
    const std::pair<const char*, bool> cases[] = {
        {"total_fee", true},   {"freight", true},         {"door_fee", true},
        {"packing_fee", true}, {"loading_fee", true},     {"tax_amount", false},
        {"other_fee", false},  {"enter_door_fee", false}, {"", false}};
    for (const auto& [name, fee] : cases) {
        CControlItem item;
        item.name = name;
        EXPECT_EQ(IsFeeField(&item), fee) << name;
    }
    EXPECT_FALSE(IsFeeField(nullptr));
}

TEST_F(FeeComputationsTest, PackageQuantityCellOnlyForGoodsWithAPackageFactor)
{
    CControlItem* column = dialog.list->FindItemSz("package_quantity");
    struct Case {
        const char* meter;
        const char* factorField;
        const char* factor;
        bool enabled;
    };
    // The factor must sit in the field that belongs to the row's meter, so pieces with only a
    // package_weight are refused, and so is the unknown meter "box" despite its package_box. A
    // factor of 0.00001 counts as none, though 0.5 is enough.
    const Case cases[] = {
        {"piece", "package_piece", "12", true},   {"weight", "package_weight", "0.5", true},
        {"volume", "package_volume", "0", false}, {"piece", "package_weight", "12", false},
        {"box", "package_box", "12", false},      {"piece", "package_piece", "0.00001", false}};
    for (const Case& c : cases) {
        const int rowId =
            AddRow({{"package_quantity", "3"}}, {{"stock_meter", c.meter}, {c.factorField, c.factor}});
        // The column is first put into the opposite state, so the check passes only if the update
        // really switched it. The state belongs to the column, not to a row, and has to be set
        // anew for each row.
        item_windows::Enable(*column, !c.enabled);
        UpdatePackageQuantityColumn(grid, rowId);
        EXPECT_EQ((column->state & 0x4) != 0, c.enabled) << c.meter << ' ' << c.factor;
        // Refusing the cell also clears the quantity already in it, so the 3 survives only where a
        // package factor exists.
        EXPECT_EQ(Cell(rowId, "package_quantity"), c.enabled ? "3" : "") << c.meter << ' ' << c.factor;
    }
}
