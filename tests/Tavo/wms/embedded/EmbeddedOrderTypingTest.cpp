// The embedded warehouse order form in its host, its goods lines filled by typing into the goods
// grid's cell editors as a user does: each typed quantity gives the line's weight, its in-fee
// from the customer's rate in the line's weight unit, and the order's goods and fee totals;
// typed handling quantities and rates give the unloading fees. Every figure is checked to the
// cent against exact decimal arithmetic written apart from the program's.

#include "tests/Tavo/wms/embedded/EmbeddedOrderHost.h"
#include "tests/support/DecimalReference.h"

#include "platform/TestSeams.h"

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
        return typed_ref::Rescale(typed_ref::Mul(weight, typed_ref::Read("0.0004535924", 10)), kTypedWeightDecimals,
                                  true);
    return typed_ref::Rescale(weight, kTypedWeightDecimals, true);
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
        {"25", "kg", "120", "3", "15.5"},       {"2.2046", "lb", "37", "0.8155", "12.345"},
        {"0.35", "t", "9", "1.25", "8"},        {"1250", "g", "1001", "2.5", "0.333"},
        {"7.5", "lb", "3", "0.005", "99.999"},  {"0.0001", "kg", "1", "0.0001", "0.001"},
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
        rows.push_back(AddLine(hosted, {{"number", number.c_str()}, {"stock_meter", "piece"},
                                        {"item_weight", cases[i].itemWeight}, {"weight_unit", cases[i].unit}}));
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
        const typed_ref::Decimal weight =
            typed_ref::Mul(typed_ref::Read(c.itemWeight, kTypedWeightDecimals), typed_ref::Read(c.quantity, 0));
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
        const typed_ref::Decimal unloading = typed_ref::Rescale(
            typed_ref::Mul(typed_ref::Read(c.wUnloading, kTypedWeightDecimals), typed_ref::Read(c.wRate, kTypedPriceDecimals)),
            kTypedFeeDecimals, true);
        EXPECT_EQ(TypedFixed(grid->GetItemTextByName(rows[i], "unloading_fee"), kTypedFeeDecimals),
                  static_cast<INT64>(unloading.units))
            << grid->GetItemTextByName(rows[i], "unloading_fee").str() << " vs " << typed_ref::PlainText(unloading);
        unloadingTotal.units += unloading.units;
    }
    // The order's totals: the sums of the rows, cent for cent.
    EXPECT_EQ(TypedFixed(Field(hosted, "in_fee")->GetValue(), kTypedFeeDecimals), static_cast<INT64>(inTotal.units))
        << Field(hosted, "in_fee")->GetValue().str() << " vs " << typed_ref::PlainText(inTotal);
    // The grid's fee columns add up into the host editor's order form.
    CControlItem* hostUnloading = hosted.owner->FindItemIn(hosted.page->m_tableName.str().c_str(), "unloading_fee");
    ASSERT_NE(hostUnloading, nullptr);
    EXPECT_EQ(TypedFixed(hostUnloading->GetValue(), kTypedFeeDecimals), static_cast<INT64>(unloadingTotal.units))
        << hostUnloading->GetValue().str() << " vs " << typed_ref::PlainText(unloadingTotal);
    typed_ref::Decimal pieces{0, 0};
    for (const Case& c : cases)
        pieces.units += typed_ref::Read(c.quantity, 0).units;
    EXPECT_EQ(TypedFixed(hosted.page->m_record.GetValue("total_piece"), 0), static_cast<INT64>(pieces.units));
}

} // namespace
