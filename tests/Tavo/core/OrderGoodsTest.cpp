// The order-entry computations on an entry form with the program's own item windows: package
// quantities and unit captions, tax amounts and goods totals.

#include "Tavo/store/EntryPoints.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/OrderGoodsFixture.h"
#include "tests/Tavo/store/ProgramStoreScope.h"

#include <string>
#include <vector>

namespace
{

// ---- package fields and unit captions ----

TEST_F(OrderGoodsTest, PackageQuantitiesAreTheCasesTimesThePerCaseFigures)
{
    // FillPackageQuantities multiplies the number of cases by the package's figure per case. The
    // weight and r_weight take the same path from different package fields, so one expected value
    // serves both.
    struct Case {
        const char* cases;
        const char* perCase;
        const char* weight;
    };
    // A number is read from the front of the text: " +2x" counts as 2, giving 2 x 0.25 = 0.5,
    // while blank or "abc" counts as 0. The factor is cut to six decimals before multiplying:
    // 1.0000005 becomes 1.000001 and doubles to 2.000002. Rounding after the product would give
    // 2.000001.
    const Case cases[] = {
        {"3", "1.5", "4.5"},
        {"", "1.5", "0"},
        {"abc", "1.5", "0"},
        {" +2x", "0.25", "0.5"},
        {"2", "1.0000005", "2.000002"}, // the seventh decimal rounds half up first
        {"-2", "1.5", "-3"},
    };
    Open("RZ_3PL_ORDER", {{"cases", "", nullptr},
                          {"package_piece", "", nullptr},
                          {"weight", "", nullptr},
                          {"volume", "", nullptr},
                          {"r_weight", "", nullptr}});
    // The same form serves all the cases, so each fill also has to overwrite the figures of the
    // one before.
    for (const Case& c : cases) {
        dlg.Item("cases")->SetValue(c.cases);
        CRZTable package;
        package.SetValue("package_piece", "12");
        package.SetValue("package_weight", c.perCase);
        package.SetValue("package_volume", "0.1");
        package.SetValue("r_package_weight", c.perCase);
        package.SetValue("r_package_volume", "2");
        dlg.FillPackageQuantities(&package);
        EXPECT_EQ(dlg.Value("weight"), c.weight) << c.cases;
        EXPECT_EQ(dlg.Value("r_weight"), c.weight) << c.cases;
        EXPECT_EQ(dlg.Value("package_piece"), "12"); // copied, not multiplied
    }
}

// 99999999999 x 999999999 is about 1e20, while 64 bits end near 1.8e19. The product has to be
// caught and reported, not wrapped round.
TEST_F(OrderGoodsTest, PackageQuantitiesPastSixtyFourBitsWriteNothing)
{
    Open("RZ_3PL_ORDER",
         {{"cases", "99999999999", nullptr}, {"package_piece", "1", nullptr}, {"weight", "7", nullptr}});
    CRZTable package;
    package.SetValue("package_piece", "12");
    package.SetValue("package_weight", "999999999");
    std::string warning;
    // Queued first, because the warning is modal and the fill waits for its answer.
    ExpectWarning(warning);
    dlg.FillPackageQuantities(&package);
    EXPECT_EQ(warning, kOverflow);
    EXPECT_EQ(dlg.Value("weight"), "7");
    // The 12 pieces are a plain copy and could have been written. That the old 1 stands shows the
    // fill is all or nothing.
    EXPECT_EQ(dlg.Value("package_piece"), "1");
}

// Copies the package's texts into the fields of the same name. A name the form has no field for,
// here model, goes to the record instead of being dropped.
TEST_F(OrderGoodsTest, PackageDescriptionsCopyTheStoredSpelling)
{
    Open("RZ_ORDER", {{"package_name", "", nullptr}, {"meterial", "", nullptr}});
    CRZTable package;
    package.SetValue("package_name", Utf8(u8"纸箱"));
    package.SetValue("meterial", Utf8(u8"瓦楞纸"));
    package.SetValue("model", "M1");
    dlg.FillPackageFromRecord(&package);
    EXPECT_EQ(dlg.Value("package_name"), Utf8(u8"纸箱"));
    EXPECT_EQ(dlg.Value("meterial"), Utf8(u8"瓦楞纸"));
    EXPECT_EQ(dlg.m_record.GetValue("model"), "M1"); // no field: the record keeps it
}

// One choice of unit can have four effects: the goods column's caption, the label beside the
// field, the session's current unit and the local setting. The last two depend on the save
// argument, the caption on the table and order type.
TEST_F(OrderGoodsTest, AChosenUnitBecomesTheSessionsAndTheLocalSettingAndTitlesTheGoodsColumn)
{
    // The choice is also kept as a local setting, so a program store is open for the length of the
    // test.
    ProgramStoreScope store;
    ASSERT_TRUE(store.Open());
    session.constants["weight/kg"] = Utf8(u8"千克");
    session.constants["volume/dm3"] = Utf8(u8"立方分米");
    struct Case {
        const char* table;
        const char* orderType;
        const char* unitItem;
        const char* unit;
        BOOL save;
        const char* column;
        const char* caption; // GBK, as the grid shows it
        const char* label;
    };
    // A purchase or sales T-order keeps the bare column caption, while a waybill and a transport
    // T-order add the unit in brackets. The label is set in all five cases. There is no
    // description for lb, which leaves empty brackets and an empty label.
    const Case cases[] = {
        {"RZ_SHIPPING_ORDER", "", "unit_of_weight", "kg", TRUE, "weight", "重量(千克)", "千克"},
        {"RZ_SHIPPING_ORDER", "", "unit_of_volume", "dm3", TRUE, "volume", "体积(立方分米)", "立方分米"},
        {"RZ_T_ORDER", "purchase", "unit_of_weight", "kg", FALSE, "weight", "重量", "千克"},
        {"RZ_T_ORDER", "sales", "unit_of_volume", "dm3", FALSE, "volume", "体积", "立方分米"},
        {"RZ_T_ORDER", "transport", "unit_of_weight", "lb", FALSE, "weight", "重量()", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.unit);
        CGoodsFormDlg form;
        form.Build(c.table,
                   {{"order_type", c.orderType, nullptr},
                    {"unit_of_weight", "", nullptr},
                    {"unit_of_volume", "", nullptr},
                    {"weight_unit", "", "static"},
                    {"volume_unit", "", "static"}},
                   {{"weight", "float"}, {"volume", "float"}});
        ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate));
        // Earlier cases saved their unit, so the session and the setting are put back first.
        // Otherwise a case that must not save could find the old choice and fail.
        session.weightUnit = "t";
        session.volumeUnit = "m3";
        (void)SetConfigValue(c.unitItem, "");
        CControlItem* unit = form.Item(c.unitItem);
        unit->ShowValue(c.unit); // chosen, not stored
        form.UpdateUnitCaptions(unit, c.save);
        EXPECT_EQ(form.Grid().FindColumnByName(c.column)->m_caption, c.caption);
        // The unit item decides which label and which session unit to look at.
        const bool weight = std::string(c.unitItem) == "unit_of_weight";
        EXPECT_EQ(form.Item(weight ? "weight_unit" : "volume_unit")->displayname, c.label);
        const CString current = weight ? session.weightUnit : session.volumeUnit;
        EXPECT_EQ(current, c.save ? c.unit : (weight ? "t" : "m3"));
        // The setting is stored under the unit item's own name, as the code and not as its
        // description.
        EXPECT_EQ(GetConfigValue(c.unitItem), c.save ? c.unit : "");
        if (c.save) {
            EXPECT_TRUE(unit->modified);
        } // differs from the stored (empty) value
        form.DestroyWindow();
    }
}

// The caption step has no column to work on here and must be passed over without stopping the
// label from being set.
TEST_F(OrderGoodsTest, AFormWithoutAGoodsListStillLabelsTheUnit)
{
    session.constants["weight/kg"] = Utf8(u8"千克");
    Open("RZ_SHIPPING_ORDER", {{"unit_of_weight", "kg", nullptr}, {"weight_unit", "", "static"}});
    dlg.UpdateUnitCaptions(dlg.Item("unit_of_weight"), FALSE);
    EXPECT_EQ(dlg.Item("weight_unit")->displayname, "千克");
    dlg.UpdateUnitCaptions(dlg.Item("weight_unit"), TRUE); // not a unit choice: nothing
    // The first call was told not to save and the second names an item that is no unit choice, so
    // the session keeps its starting unit.
    EXPECT_EQ(session.weightUnit, "t");
}

// ---- tax amounts ----

TEST_F(OrderGoodsTest, TaxAmountsAddTheRateToTheBaseRoundedHalfAwayFromZero)
{
    // UpdateTaxAmounts fills tax_value with the base plus tax, and taxes and tax_amount with the
    // tax alone.
    struct Case {
        const char* rate;
        const char* base;
        bool fillZero;
        const char* taxValue;
        const char* taxes;
    };
    // At 6.55 per cent, 10 carries 0.655 of tax, rounded to 0.66, and 10.655 becomes 10.66. For
    // -0.25 at 6 the tax of -0.015 goes to -0.02 and the sum of -0.265 to -0.27. The rate is read
    // with or without the sign. A rate that counts as no tax empties the three fields, where one
    // might expect the plain base.
    const Case cases[] = {
        {"6", "100.00", true, "106.00", "6.00"},
        {"6", "100", false, "106", "6"},
        {"6%", "100", false, "106", "6"},
        {"6.5", "100", false, "106.5", "6.5"},
        {"6.55", "10", false, "10.66", "0.66"}, // the whole rate, 10.655 rounds up
        {"6", "-100", false, "-106", "-6"},     // below zero rounds away from zero as well
        {"6", "-0.25", false, "-0.27", "-0.02"},
        {"0.5", "100", false, "", ""}, // under one per cent counts as no tax
        {"0", "100", false, "", ""},
        {"abc", "100", false, "", ""},
    };
    // The results start as "x" so that the first case must overwrite them. The cases without tax
    // later find the figures of the case before, which they have to clear.
    Open("RZ_TRANSPORT_ORDER", {{"tax_rate", "", nullptr},
                                {"receivable", "", nullptr},
                                {"tax_value", "x", nullptr},
                                {"taxes", "x", nullptr},
                                {"tax_amount", "x", nullptr}});
    for (const Case& c : cases) {
        session.fillZero = c.fillZero;
        dlg.Item("tax_rate")->SetValue(c.rate);
        dlg.Item("receivable")->SetValue(c.base);
        dlg.UpdateTaxAmounts();
        EXPECT_EQ(dlg.Value("tax_value"), c.taxValue) << c.rate << " " << c.base;
        EXPECT_EQ(dlg.Value("taxes"), c.taxes) << c.rate << " " << c.base;
        EXPECT_EQ(dlg.Value("tax_amount"), c.taxes) << c.rate << " " << c.base;
    }
}

TEST_F(OrderGoodsTest, TaxAmountsTakePayableAndElseTheTotalAfterItsTaxHook)
{
    // The form has no receivable field, so payable is the base: 50 at 10 per cent gives 5 of tax
    // and 55 in total.
    Open("RZ_TRANSPORT_ORDER",
         {{"tax_rate", "10", nullptr}, {"payable", "50", nullptr}, {"tax_value", "", nullptr}});
    dlg.UpdateTaxAmounts();
    EXPECT_EQ(dlg.Value("tax_value"), "55");
    EXPECT_EQ(dlg.m_record.GetValue("taxes"), "5"); // no such field: the record keeps it

    // With neither receivable nor payable on the form, total_fee is the base, and 200 becomes 220.
    CGoodsFormDlg totalOnly;
    totalOnly.Build("RZ_TRANSPORT_ORDER",
                    {{"tax_rate", "10", nullptr}, {"total_fee", "200", nullptr}, {"tax_value", "", nullptr}});
    ASSERT_TRUE(totalOnly.Create(CRZBaseDlg::kEmptyTemplate));
    totalOnly.UpdateTaxAmounts();
    EXPECT_EQ(totalOnly.Value("tax_value"), "220");
    totalOnly.DestroyWindow();
}

// The two calls share rate and freight: UpdateDriverNoTax takes the tax off and UpdateDriverTaxFee
// adds it. Unlike UpdateTaxAmounts, they cut the rate to one decimal.
TEST_F(OrderGoodsTest, DriverFreightAfterAndIncludingTaxCutsTheRateToTenths)
{
    struct Case {
        const char* rate;
        const char* freight;
        int decimals;
        const char* noTax;
        const char* withTax;
    };
    // 6 per cent of 123.45 is 7.407, so 116.043 becomes 116.04 and 130.857 becomes 130.86. With
    // three decimals 123.456 gives 116.049 and 130.863. A whole rate of 6.55 would give 93.45, not
    // 93.5. An empty rate leaves the freight unchanged in both fields, where UpdateTaxAmounts
    // would empty its own.
    const Case cases[] = {
        {"6%", "123.45", 2, "116.04", "130.86"},
        {"6", "123.45", 2, "116.04", "130.86"},
        {"6.55", "100", 2, "93.5", "106.5"}, // 6.55 counts as 6.5
        {"%9", "100", 2, "91", "109"},
        {"6", "-123.45", 2, "-116.04", "-130.86"},
        {"6", "123.456", 3, "116.049", "130.863"},
        {"", "80", 2, "80", "80"},
    };
    Open("RZ_FLEET_DISPATCH", {{"dr_rate", "", nullptr},
                               {"r_freight", "", nullptr},
                               {"dr_no_tax", "", nullptr},
                               {"dr_tax_fee", "", nullptr}});
    for (const Case& c : cases) {
        // This table follows the general fee precision, so feeDecimals is the one varied and
        // waybillDecimals stays as it is.
        session.feeDecimals = c.decimals;
        dlg.Item("dr_rate")->SetValue(c.rate);
        dlg.Item("r_freight")->SetValue(c.freight);
        dlg.UpdateDriverNoTax();
        dlg.UpdateDriverTaxFee();
        EXPECT_EQ(dlg.Value("dr_no_tax"), c.noTax) << c.rate << " " << c.freight;
        EXPECT_EQ(dlg.Value("dr_tax_fee"), c.withTax) << c.rate << " " << c.freight;
    }
}

// The same subtraction and addition for a goods row, with freight and delivery fee added together
// first as the base.
TEST_F(OrderGoodsTest, RowTaxesComeFromTheRateCellOverFreightAndDelivery)
{
    session.fillZero = true;
    Open("RZ_SHIPPING_ORDER", {{"total_fee", "", nullptr}},
         {{"freight", "money"},
          {"delivery_fee", "money"},
          {"tax_rate", "string"},
          {"no_tax_fee", "money"},
          {"tax_fee", "money"}});
    struct Case {
        const char* freight;
        const char* delivery;
        const char* rate;
        const char* noTax;
        const char* withTax;
    };
    // 100 + 20 = 120, and 9 per cent of it is 10.80, giving 109.20 and 130.80. A missing delivery
    // fee counts as nothing. The rate is cut to tenths here too, so 6.55% works as 6.5. A row with
    // no amounts leaves both cells empty.
    const Case cases[] = {
        {"100", "20", "9%", "109.20", "130.80"},
        {"100", "20", "9", "109.20", "130.80"},  // without the sign: the same figures
        {"100", "20", "%9", "109.20", "130.80"}, // the sign in front
        {"-100", "", "6%", "-94.00", "-106.00"},
        {"100", "", "6.55%", "93.50", "106.50"},
        {"", "", "9%", "", ""},
    };
    for (const Case& c : cases) {
        // Zeros are filled in for the rows with a freight and not for the empty row, so the
        // setting has to follow the case.
        session.fillZero = std::string(c.freight).empty() ? false : true;
        const int row =
            dlg.AddRow({{"freight", c.freight}, {"delivery_fee", c.delivery}, {"tax_rate", c.rate}});
        dlg.UpdateRowNoTaxFee(&dlg.Grid(), row);
        dlg.UpdateRowTaxFee(&dlg.Grid(), row);
        EXPECT_EQ(dlg.Cell(row, "no_tax_fee"), c.noTax) << c.rate;
        EXPECT_EQ(dlg.Cell(row, "tax_fee"), c.withTax) << c.rate;
    }
}

// An item on the form with the tax column's name can list, as its children, the columns the tax is
// worked out from, in place of the usual ones.
TEST_F(OrderGoodsTest, AFormItemNamedLikeTheTaxColumnChoosesTheBaseColumns)
{
    Open("RZ_FLEET_DISPATCH", {},
         {{"freight", "money"}, {"lift_fee", "money"}, {"tax_rate", "string"}, {"tax_fee", "money"}});
    auto* parts = new CControlItem;
    parts->name = "tax_fee";
    // The child's name is what counts: it names the lift_fee column as the base.
    parts->AddItem("lift_fee", nullptr, "", "string", nullptr, 0);
    dlg.AddItem(parts);
    const int row = dlg.AddRow({{"freight", "100"}, {"lift_fee", "50"}, {"tax_rate", "10%"}});
    dlg.UpdateRowTaxFee(&dlg.Grid(), row);
    // Only the lift fee is taxed: 50 plus 10 per cent is 55. The freight alone would give 110, and
    // both together 165.
    EXPECT_EQ(dlg.Cell(row, "tax_fee"), "55");
}

// ---- goods totals ----

TEST_F(OrderGoodsTest, GoodsTotalsConvertEachRowsUnitsToTonnesAndCubicMetres)
{
    // One goods record as text. The fallback unit goes into weight_unit, which is consulted when
    // unit_of_weight is blank.
    struct Row {
        const char* piece;
        const char* weight;
        const char* weightUnit;
        const char* fallbackWeightUnit;
        const char* volume;
        const char* volumeUnit;
        const char* quantity;
    };
    struct Case {
        std::vector<Row> rows;
        const char* pieces;
        const char* weight;
        const char* volume;
        const char* quantity;
        const char* orders;
    };
    // Pieces are cut to whole numbers row by row: 3.9 counts as 3, and with 2 more makes 5. The
    // weights 1500 kg and 2 t make 3.5, and 2000 dm3 and 1 m3 make 3. A blank volume unit counts
    // as cubic metres. The number of orders is the number of rows, and an empty list gives zeros,
    // not blanks.
    const Case cases[] = {
        {{}, "0", "0", "0", "0", "0"},
        {{{"3.9", "1500", "kg", "", "2000", "dm3", "1"}, {"2", "2", "t", "", "1", "m3", "0.5"}},
         "5",
         "3.5",
         "3",
         "1.5",
         "2"},
        {{{"1", "250000", "g", "", "500000", "cm3", ""}}, "1", "0.25", "0.5", "0", "1"},
        {{{"1", "1000", "lb", "", "1", "", ""}}, "1", "0.4536", "1", "0", "1"},
        {{{"1", "1000", "", "kg", "1000", "", ""}}, "1", "1", "1000", "0", "1"}, // the older unit field
        {{{"1", "7", "stone", "", "1", "barrel", ""}}, "1", "7", "1", "0", "1"}, // unknown units stand
    };
    // The grid has a piece column alone. The weights, volumes and units are read from the records
    // in the goods container, so they need no column.
    Open("RZ_TRANSPORT_ORDER",
         {{"total_piece", "", nullptr},
          {"total_weight", "", nullptr},
          {"total_volume", "", nullptr},
          {"total_quantity", "", nullptr}},
         {{"piece", "int"}});
    for (const Case& c : cases) {
        // Emptied first, since the totals cover whatever rows the container holds.
        dlg.FindTableContainer("goods")->Clear();
        for (const Row& row : c.rows) {
            auto* record = new CRZTable;
            record->SetValue("piece", row.piece);
            record->SetValue("weight", row.weight);
            record->SetValue("unit_of_weight", row.weightUnit);
            record->SetValue("weight_unit", row.fallbackWeightUnit);
            record->SetValue("volume", row.volume);
            record->SetValue("unit_of_volume", row.volumeUnit);
            record->SetValue("quantity", row.quantity);
            dlg.FindTableContainer("goods")->AddTable(record);
        }
        // The first argument sends the sums to the total_ fields, the second reads the r_
        // quantities; here the plain quantities are summed.
        dlg.SumGoodsQuantities(TRUE, FALSE);
        EXPECT_EQ(dlg.Value("total_piece"), c.pieces);
        EXPECT_EQ(dlg.Value("total_weight"), c.weight);
        EXPECT_EQ(dlg.Value("total_volume"), c.volume);
        EXPECT_EQ(dlg.Value("total_quantity"), c.quantity);
        // The form has no total_orders field, so the count is found in the record.
        EXPECT_EQ(dlg.m_record.GetValue("total_orders"), c.orders);
    }
}

// With the second argument set, the sums come from r_piece, r_weight and r_volume, and the first
// argument still chooses the target fields.
TEST_F(OrderGoodsTest, ReceivableTotalsSumTheRQuantitiesWithoutTheOlderUnitField)
{
    Open("RZ_TRANSPORT_ORDER", {{"piece", "", nullptr}, {"weight", "", nullptr}, {"volume", "", nullptr}},
         {{"piece", "int"}});
    auto* record = new CRZTable;
    record->SetValue("r_piece", "4");
    record->SetValue("r_weight", "1000");
    record->SetValue("weight_unit", "kg"); // not read in receivable mode
    record->SetValue("r_volume", "2");
    record->SetValue("quantity", "9");
    dlg.FindTableContainer("goods")->AddTable(record);
    dlg.SumGoodsQuantities(FALSE, TRUE);
    EXPECT_EQ(dlg.Value("piece"), "4");
    // The row's kg stands in the older unit field, which is ignored here, so 1000 counts as tonnes
    // and is not turned into 1.
    EXPECT_EQ(dlg.Value("weight"), "1000");
    EXPECT_EQ(dlg.Value("volume"), "2");
    dlg.SumGoodsQuantities(TRUE, TRUE);
    // The row does have a quantity of 9; the 0 shows that it was passed over and that a zero is
    // still written.
    EXPECT_EQ(dlg.m_record.GetValue("total_quantity"), "0"); // quantities are not summed then
}

// UpdateTotalsFromList matches goods columns to form fields by name. Each kind of column is
// treated in its own way: numbers are summed, the price is left alone and the price type is copied
// from the first row.
TEST_F(OrderGoodsTest, ColumnSumsReachTheSameNamedFieldsButNeverThePrice)
{
    // The freight column is declared as a string on purpose: it is summed all the same, while
    // goods_name of the same kind is not. The form's 9 and 7 make it visible which fields were
    // rewritten.
    Open("RZ_SHIPPING_ORDER",
         {{"piece", "", nullptr},
          {"freight", "9", nullptr},
          {"price", "7", nullptr},
          {"price_type", "", nullptr},
          {"goods_name", "", nullptr}},
         {{"goods_name", "string"},
          {"piece", "int"},
          {"freight", "string"},
          {"price", "money"},
          {"price_type", "string"}});
    dlg.AddRow(
        {{"goods_name", "a"}, {"piece", "2"}, {"freight", "10.5"}, {"price", "3"}, {"price_type", "weight"}});
    dlg.AddRow(
        {{"goods_name", "b"}, {"piece", "3"}, {"freight", "1"}, {"price", "4"}, {"price_type", "piece"}});
    dlg.UpdateTotalsFromList();
    EXPECT_EQ(dlg.Value("piece"), "5");
    // 10.5 + 1 replaces the form's 9 and is not added to it.
    EXPECT_EQ(dlg.Value("freight"), "11.5");
    // The new sum counts as a change of the field, so it is marked like an edited one.
    EXPECT_TRUE(dlg.Item("freight")->modified);
    // Adding unit prices would mean nothing; 3 + 4 happens to make 7 as well, which is also the
    // value the field began with.
    EXPECT_EQ(dlg.Value("price"), "7");
    EXPECT_EQ(dlg.Value("price_type"), "weight");
    EXPECT_EQ(dlg.Value("goods_name"), ""); // a text column is not summed
}

} // namespace
