// The embedded warehouse order form in its host, its goods lines filled by typing into the goods
// grid's cell editors as a user does: each typed quantity gives the line's weight, its in-fee
// from the customer's rate in the line's weight unit, and the order's goods and fee totals;
// typed handling quantities and rates give the unloading fees; a box type chosen in the order's
// combo with the mouse or the keys prices every line's handling and in-fees by that box type's
// rates. Every figure is checked to the cent against exact decimal arithmetic written apart from
// the program's.

#include "Tavo/core/CoreItemServices.h"
#include "tests/Tavo/wms/embedded/EmbeddedOrderHost.h"
#include "tests/support/DecimalReference.h"

#include "platform/testing/TestSeams.h"

#include <cstdlib>

namespace
{

namespace typed_ref = decimal_reference;

// Precisions of the sample session: weights and volumes 4, prices 3, fees 2 decimals.
constexpr int kTypedWeightDecimals = 4;
constexpr int kTypedPriceDecimals = 3;
constexpr int kTypedFeeDecimals = 2;

typed_ref::Decimal TypedTonnes(const typed_ref::Decimal& weight, const std::string& unit)
{
    if (unit == "kg")
        return typed_ref::Div(weight, typed_ref::Read("1000", 0), kTypedWeightDecimals, true);
    if (unit == "g")
        return typed_ref::Div(weight, typed_ref::Read("1000000", 0), kTypedWeightDecimals, true);
    if (unit == "lb")
        return typed_ref::Rescale(typed_ref::Mul(weight, typed_ref::Read("0.0004535924", 10)),
                                  kTypedWeightDecimals, true);
    return typed_ref::Rescale(weight, kTypedWeightDecimals, true);
}

typed_ref::Decimal TypedCubicMetres(const typed_ref::Decimal& volume, const std::string& unit)
{
    if (unit == "dm3")
        return typed_ref::Div(volume, typed_ref::Read("1000", 0), kTypedWeightDecimals, true);
    return typed_ref::Rescale(volume, kTypedWeightDecimals, true);
}

INT64 TypedFixed(const CString& text, int decimals)
{
    return ParseFixedPoint(text.str(), decimals);
}

class EmbeddedOrderTypingTest : public EmbeddedOrderHostTest
{
  protected:
    // Opens the cell's editor, types the text key by key and leaves the cell with Enter.
    static void TypeIntoCell(const Hosted& hosted, int rowId, const char* column, const char* text)
    {
        CMyListCtrl* grid = GridOf(hosted);
        (void)grid->SetCurSel(grid->GetRowIndex(rowId));
        CControlItem* cellItem = grid->FindColumnByName(column)->m_item;
        // As with the location list, the cell's editor is made here rather than on first use.
        if (cellItem->window == nullptr)
            (void)item_windows::CreateControls(*cellItem, grid, 0);
        grid->EditCellByName(rowId, column);
        ASSERT_NE(grid->GetEditCell(), nullptr) << column;
        CWnd* editor = cellItem->window;
        ASSERT_NE(editor, nullptr) << column;
        editor->SetFocus();
        platform::test::TypeText(text);
        platform::test::ProcessEvents();
        platform::test::KeyPress(VK_RETURN);
        platform::test::ProcessEvents();
        ASSERT_EQ(grid->GetItemTextByName(rowId, column), CString(text)) << column;
    }
    // Picks the entry of the combo from its open list: a click on the arrow, then on the row.
    static void ClickComboEntry(CMyComboBox& combo, int index)
    {
        CRect client;
        combo.GetClientRect(&client);
        platform::test::Click(combo.m_hWnd, POINT{client.right - 5, client.Height() / 2});
        platform::test::ProcessEvents();
        ASSERT_TRUE(combo.IsDropOpen());
        CMyComboDropWnd& drop = combo.GetDropWnd();
        const int first = drop.GetFirstVisibleIndex();
        ASSERT_TRUE(index >= first && index < first + drop.VisibleRows()) << index;
        const POINT row{20, (index - first) * drop.m_rowHeight + drop.m_rowHeight / 2};
        platform::test::MouseMove(drop.m_hWnd, row);
        platform::test::Click(drop.m_hWnd, row);
        platform::test::ProcessEvents();
    }
    // Walks to the entry with the arrow keys from the one chosen and takes it with Enter.
    static void KeyComboEntry(CMyComboBox& combo, int index)
    {
        CRect client;
        combo.GetClientRect(&client);
        platform::test::Click(combo.m_hWnd, POINT{10, client.Height() / 2});
        platform::test::ProcessEvents();
        if (combo.IsDropOpen()) {
            platform::test::KeyPress(VK_ESCAPE);
            platform::test::ProcessEvents();
        }
        const int from = combo.GetCurSel();
        platform::test::KeyPress(VK_DOWN); // opens the list at the chosen entry
        for (int at = from; at != index; at += at < index ? 1 : -1)
            platform::test::KeyPress(at < index ? VK_DOWN : VK_UP);
        platform::test::KeyPress(VK_RETURN);
        platform::test::ProcessEvents();
    }
};

TEST_F(EmbeddedOrderTypingTest, TypedLinesGiveTheirWeightsRowFeesAndTheOrderTotalsToTheCent)
{
    struct Case {
        const char* itemWeight; // per piece, in the line's weight unit
        const char* unit;
        const char* quantity;   // typed
        const char* wUnloading; // typed handling weight
        const char* wRate;      // typed handling rate
    };
    const Case cases[] = {
        {"25", "kg", "120", "3", "15.5"},
        {"2.2046", "lb", "37", "0.8155", "12.345"},
        {"0.35", "t", "9", "1.25", "8"},
        {"1250", "g", "1001", "2.5", "0.333"},
        {"7.5", "lb", "3", "0.005", "99.999"},
        {"0.0001", "kg", "1", "0.0001", "0.001"},
        {"999.9999", "kg", "4321", "4321.9999", "1.005"},
    };
    const char* const kInPrice = "12.345";
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}, {"customer_id", "3001"}}, true);
    ASSERT_TRUE(hosted.page);
    hosted.owner->ShowWindow(SW_SHOW);
    hosted.page->ShowWindow(SW_SHOW);
    Settle();
    // The customer's in-fee by weight; no goods rates for these goods.
    HoldPageRates(*hosted.page, "customer_rate",
                  {R"({"id":"1","number":"","f_type":"11","fee_name":"in_fee","c_type":"1","q_type":"1",)"
                   R"("box_type":"","price":"12.345","round_type":"0","divider":"1"})"});
    HoldPageRates(*hosted.page, "goods_rate", {});
    std::vector<int> rows;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string number = "GD-9" + std::to_string(100 + i);
        rows.push_back(AddLine(hosted, {{"number", number.c_str()},
                                        {"stock_meter", "piece"},
                                        {"item_weight", cases[i].itemWeight},
                                        {"weight_unit", cases[i].unit}}));
    }
    typed_ref::Decimal inTotal{0, kTypedFeeDecimals};
    typed_ref::Decimal unloadingTotal{0, kTypedFeeDecimals};
    CMyListCtrl* grid = GridOf(hosted);
    // The quantities first: each one recomputes every row's fees from the rates.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.itemWeight + c.unit);
        TypeIntoCell(hosted, rows[i], "quantity", c.quantity);
        const CRZTable* line = grid->GetItemData(rows[i]);
        const typed_ref::Decimal weight = typed_ref::Mul(typed_ref::Read(c.itemWeight, kTypedWeightDecimals),
                                                         typed_ref::Read(c.quantity, 0));
        EXPECT_EQ(TypedFixed(line->GetValue("weight"), kTypedWeightDecimals),
                  static_cast<INT64>(typed_ref::Rescale(weight, kTypedWeightDecimals, true).units))
            << line->GetValue("weight").str();
        const typed_ref::Decimal inFee = typed_ref::Rescale(
            typed_ref::Mul(typed_ref::Read(kInPrice, kTypedPriceDecimals), TypedTonnes(weight, c.unit)),
            kTypedFeeDecimals, true);
        EXPECT_EQ(TypedFixed(line->GetValue("in_fee"), kTypedFeeDecimals), static_cast<INT64>(inFee.units))
            << line->GetValue("in_fee").str() << " vs " << typed_ref::PlainText(inFee);
        inTotal.units += inFee.units;
    }
    // Then the handling figures, which touch only their own row's fee.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.wUnloading) + " x " + c.wRate);
        TypeIntoCell(hosted, rows[i], "w_unloading", c.wUnloading);
        TypeIntoCell(hosted, rows[i], "w_unloading_rate", c.wRate);
        const typed_ref::Decimal unloading =
            typed_ref::Rescale(typed_ref::Mul(typed_ref::Read(c.wUnloading, kTypedWeightDecimals),
                                              typed_ref::Read(c.wRate, kTypedPriceDecimals)),
                               kTypedFeeDecimals, true);
        EXPECT_EQ(TypedFixed(grid->GetItemTextByName(rows[i], "unloading_fee"), kTypedFeeDecimals),
                  static_cast<INT64>(unloading.units))
            << grid->GetItemTextByName(rows[i], "unloading_fee").str() << " vs "
            << typed_ref::PlainText(unloading);
        unloadingTotal.units += unloading.units;
    }
    // The order's totals: the sums of the rows, cent for cent.
    EXPECT_EQ(TypedFixed(Field(hosted, "in_fee")->GetValue(), kTypedFeeDecimals),
              static_cast<INT64>(inTotal.units))
        << Field(hosted, "in_fee")->GetValue().str() << " vs " << typed_ref::PlainText(inTotal);
    // The grid's fee columns add up into the host editor's order form.
    CControlItem* hostUnloading =
        hosted.owner->FindItemIn(hosted.page->m_tableName.str().c_str(), "unloading_fee");
    ASSERT_NE(hostUnloading, nullptr);
    EXPECT_EQ(TypedFixed(hostUnloading->GetValue(), kTypedFeeDecimals),
              static_cast<INT64>(unloadingTotal.units))
        << hostUnloading->GetValue().str() << " vs " << typed_ref::PlainText(unloadingTotal);
    typed_ref::Decimal pieces{0, 0};
    for (const Case& c : cases)
        pieces.units += typed_ref::Read(c.quantity, 0).units;
    EXPECT_EQ(TypedFixed(hosted.page->m_record.GetValue("total_piece"), 0), static_cast<INT64>(pieces.units));
}

TEST_F(EmbeddedOrderTypingTest, ABoxTypePickedInTheOrdersComboPricesEveryLineByItsRatesToTheCent)
{
    // The customer's rates of each box type: unloading, forklift and in-fee, each by weight
    // ("1", tonnes) or by volume ("2", cubic metres), and the flat unstuffing charge.
    const auto rate = [](const char* id, const char* feeType, const char* feeName, const char* basis,
                         const char* price, const char* box) {
        return std::string(R"({"id":")") + id + R"(","number":"","f_type":")" + feeType +
               R"(","fee_name":")" + feeName + R"(","c_type":")" + basis + R"(","q_type":"1","box_type":")" +
               box + R"(","price":")" + price + R"(","round_type":"0","divider":"1"})";
    };
    struct BoxCase {
        const char* box;
        int entry;   // in the combo: "", 20GP x3, 40HQ x3
        bool byKeys; // else by the mouse
        const char* unstuffing;
        const char* unloadingPrice;
        bool unloadingByWeight;
        const char* forkliftPrice;
        bool forkliftByWeight;
        const char* inPrice;
        bool inByWeight;
    };
    const BoxCase boxes[] = {
        {"20GP", 1, false, "260.0", "15.5", true, "8.125", false, "12.345", true},
        {"40HQ", 4, true, "420", "18.75", false, "6.333", true, "9.99", false},
        {"", 0, false, "0", "15", true, "8", false, "10", true},
    };
    struct Line {
        const char* itemWeight;
        const char* weightUnit;
        const char* itemVolume;
        const char* volumeUnit;
        const char* quantity;
        const char* wUnloading;
        const char* vUnloading;
        const char* wForklift;
        const char* vForklift;
    };
    const Line lines[] = {
        {"25", "kg", "0.0375", "m3", "120", "3", "4.5", "3", "4.5"},
        {"2.2046", "lb", "12.5", "dm3", "37", "0.037", "0.4625", "0.0815", "0.4625"},
        {"0.35", "t", "0.123", "m3", "9", "3.15", "1.107", "1.25", "1.1071"},
    };
    Hosted hosted = Host("CRZWMSOrderInDlg", {{"order_type", "in"}, {"customer_id", "3001"}}, true);
    ASSERT_TRUE(hosted.page);
    hosted.owner->ShowWindow(SW_SHOW);
    hosted.page->ShowWindow(SW_SHOW);
    Settle();
    HoldPageRates(*hosted.page, "customer_rate",
                  {rate("1", "2", "unloading_fee", "1", "15", ""),
                   rate("2", "4", "forklift_fee", "2", "8", ""), rate("3", "11", "in_fee", "1", "10", ""),
                   rate("4", "2", "unloading_fee", "1", "15.5", "20GP"),
                   rate("5", "4", "forklift_fee", "2", "8.125", "20GP"),
                   rate("6", "11", "in_fee", "1", "12.345", "20GP"),
                   rate("7", "7", "unstuffing_fee", "4", "260.0", "20GP"),
                   rate("8", "2", "unloading_fee", "2", "18.75", "40HQ"),
                   rate("9", "4", "forklift_fee", "1", "6.333", "40HQ"),
                   rate("10", "11", "in_fee", "2", "9.99", "40HQ"),
                   rate("11", "7", "unstuffing_fee", "4", "420", "40HQ")});
    HoldPageRates(*hosted.page, "goods_rate", {});
    hosted.page->OnQueryFinished(0, "customer_rate");
    CMyComboBox* combo = item_windows::LiveComboOf(Field(hosted, "box_type"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->GetCount(), 7);

    std::vector<int> rows;
    for (size_t i = 0; i < std::size(lines); ++i) {
        const std::string number = "GD-92" + std::to_string(10 + i);
        rows.push_back(AddLine(hosted, {{"number", number.c_str()},
                                        {"stock_meter", "piece"},
                                        {"item_weight", lines[i].itemWeight},
                                        {"weight_unit", lines[i].weightUnit},
                                        {"item_volume", lines[i].itemVolume},
                                        {"volume_unit", lines[i].volumeUnit}}));
    }
    for (size_t i = 0; i < std::size(lines); ++i) {
        const Line& l = lines[i];
        TypeIntoCell(hosted, rows[i], "quantity", l.quantity);
        TypeIntoCell(hosted, rows[i], "w_unloading", l.wUnloading);
        TypeIntoCell(hosted, rows[i], "v_unloading", l.vUnloading);
        TypeIntoCell(hosted, rows[i], "w_forklift", l.wForklift);
        TypeIntoCell(hosted, rows[i], "v_forklift", l.vForklift);
    }

    // From here the form's values are read from its windows, as in the program: a picked entry
    // is what the combo shows.
    const CCoreItemServices programItems;
    CMyListCtrl* grid = GridOf(hosted);
    const auto fee = [](const char* price, const typed_ref::Decimal& quantity) {
        return typed_ref::Rescale(typed_ref::Mul(typed_ref::Read(price, kTypedPriceDecimals), quantity),
                                  kTypedFeeDecimals, true);
    };
    for (const BoxCase& b : boxes) {
        SCOPED_TRACE(std::string("box type '") + b.box + "'");
        if (b.byKeys)
            KeyComboEntry(*combo, b.entry);
        else
            ClickComboEntry(*combo, b.entry);
        ASSERT_EQ(combo->GetCurSel(), b.entry);
        ASSERT_EQ(Field(hosted, "box_type")->GetValue(), CString(b.box));
        // The flat charge is the rate's price as it stands, read as the form shows money.
        EXPECT_EQ(TypedFixed(Field(hosted, "unstuffing_fee")->GetValue(), kTypedFeeDecimals),
                  TypedFixed(b.unstuffing, kTypedFeeDecimals))
            << Field(hosted, "unstuffing_fee")->GetValue().str();
        typed_ref::Decimal inTotal{0, kTypedFeeDecimals};
        for (size_t i = 0; i < std::size(lines); ++i) {
            const Line& l = lines[i];
            SCOPED_TRACE(std::string(l.quantity) + " x " + l.itemWeight + l.weightUnit);
            const typed_ref::Decimal quantity = typed_ref::Read(l.quantity, 0);
            const typed_ref::Decimal tonnes = TypedTonnes(
                typed_ref::Mul(typed_ref::Read(l.itemWeight, kTypedWeightDecimals), quantity), l.weightUnit);
            const typed_ref::Decimal cubicMetres = TypedCubicMetres(
                typed_ref::Mul(typed_ref::Read(l.itemVolume, kTypedWeightDecimals), quantity), l.volumeUnit);
            const auto handling = [](const char* byWeight, const char* byVolume, bool weight) {
                return typed_ref::Read(weight ? byWeight : byVolume, kTypedWeightDecimals);
            };
            const struct {
                const char* column;
                typed_ref::Decimal expected;
            } fees[] = {
                {"unloading_fee",
                 fee(b.unloadingPrice, handling(l.wUnloading, l.vUnloading, b.unloadingByWeight))},
                {"forklift_fee",
                 fee(b.forkliftPrice, handling(l.wForklift, l.vForklift, b.forkliftByWeight))},
                {"in_fee", fee(b.inPrice, b.inByWeight ? tonnes : cubicMetres)},
            };
            for (const auto& f : fees) {
                const CString shown = grid->GetItemTextByName(rows[i], f.column);
                EXPECT_EQ(TypedFixed(shown, kTypedFeeDecimals), static_cast<INT64>(f.expected.units))
                    << f.column << ": " << shown.str() << " vs " << typed_ref::PlainText(f.expected);
            }
            inTotal.units += fees[2].expected.units;
        }
        EXPECT_EQ(TypedFixed(Field(hosted, "in_fee")->GetValue(), kTypedFeeDecimals),
                  static_cast<INT64>(inTotal.units))
            << Field(hosted, "in_fee")->GetValue().str() << " vs " << typed_ref::PlainText(inTotal);
        if (const char* folder = std::getenv("TAVO_WMS_PNG_DIR"); folder && b.byKeys) {
            const platform::test::Snapshot shot = platform::test::RenderWindow(hosted.owner->GetSafeHwnd());
            (void)shot.SavePng((std::string(folder) + "/wms_embedded_box_type.png").c_str());
        }
    }
}

} // namespace
