// The transfer order editor's money rules without windows: freight by price type with its two
// roundings and the overflow that writes nothing, the refund of collected money, and the
// caption words of the three kinds.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/tms/transfer/RZTMSTransferOrderDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using TransferFields = std::vector<std::pair<const char*, const char*>>;

// The fixture builds an editor whose window is never created: EditorWith puts fields straight into
// its control tree, a test calls one calculation and reads the outcome back with FieldValue. A
// message box raised on the way is answered by a queued action that keeps its text in warnings, so
// a test can check both the figure written and what the user was told.
class TransferOrderFeesTest : public TOrderPageTest
{
  protected:
    std::unique_ptr<CRZTMSTransferOrderDlg> EditorWith(const TransferFields& fields)
    {
        auto editor = std::make_unique<CRZTMSTransferOrderDlg>(&host);
        auto* root = new CControlItem;
        root->name = CRZTMSTransferOrderDlg::kTable;
        root->type = "note";
        root->db_type = "table";
        // Only the listed fields come into being. A field left out is missing rather than empty,
        // and the cases use that difference: a missing quantity keeps the freight, and a missing
        // is_delivery still lets the carrier collect.
        for (const auto& [name, value] : fields) {
            auto* item = new CControlItem;
            item->name = name;
            item->db_type = "string";
            item->value = value;
            root->AddChild(item);
        }
        editor->AddItem(root);
        return editor;
    }
    void AnswerWarning()
    {
        // The action has to be queued before the calculation runs, since a modal box holds up the
        // call that opens it until something ends it. A box of another kind is closed as well, but
        // leaves no text.
        platform::test::PushModalAction([this](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    void TearDown() override
    {
        // Answers that no box used are dropped here, so none of them can reply to a box of a later
        // test.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    std::vector<std::string> warnings;
};

TEST_F(TransferOrderFeesTest, FreightFollowsThePriceTypeRoundedAtPriceThenAtFeePrecision)
{
    struct Case {
        const char* name;
        TransferFields fields;
        const char* freight;
    };
    const Case cases[] = {
        // 2.5 x 1.2345 = 3.08625: 3.086 at the price's three decimals, then 3.09 at the fee's two.
        {"weight rounds twice",
         {{"price_type", "weight"}, {"price", "2.5"}, {"r_weight", "1.2345"}, {"freight", ""}},
         "3.09"},
        {"pieces count their leading digits",
         {{"price_type", "piece"}, {"price", "10"}, {"r_piece", "3.5"}, {"freight", ""}},
         "30"},
        {"pallets count pieces",
         {{"price_type", "pallet"}, {"price", "7"}, {"r_piece", "2"}, {"freight", ""}},
         "14"},
        {"a half of the last decimal rounds away from zero",
         {{"price_type", "piece"}, {"price", "0.125"}, {"r_piece", "1"}, {"freight", ""}},
         "0.13"},
        {"volume", {{"price_type", "volume"}, {"price", "120"}, {"r_volume", "0.45"}, {"freight", ""}}, "54"},
        {"mileage at two decimals",
         {{"price_type", "mileage"}, {"price", "3.2"}, {"r_mileage", "12.5"}, {"freight", ""}},
         "40"},
        {"another price type keeps the freight",
         {{"price_type", "vehicle"}, {"price", "9"}, {"freight", "66"}},
         "66"},
        {"an empty price type keeps the freight",
         {{"price_type", ""}, {"price", "9"}, {"r_piece", "2"}, {"freight", "66"}},
         "66"},
        {"no quantity field keeps the freight",
         {{"price_type", "weight"}, {"price", "9"}, {"freight", "66"}},
         "66"},
    };
    // Each case gets a fresh editor, so no freight carries over. Where the freight must be kept it
    // starts at 66, which tells an untouched field from a cleared or zeroed one. Pieces of 3.5
    // count as 3, giving 10 x 3 = 30, and 120 x 0.45 shows as 54 without trailing zeros.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto editor = EditorWith(c.fields);
        editor->CalcFreight();
        EXPECT_EQ(editor->FieldValue("freight"), c.freight);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TransferOrderFeesTest, FreightBeyondSixtyFourBitsWritesNothingAndSaysSo)
{
    // The first product is 8.1e23 and the second about 9e26, while a signed 64-bit number ends
    // near 9.2e18. The freight starts at 12 so that a partial or zero result would be noticed.
    const TransferFields overflowing[] = {
        {{"price_type", "weight"},
         {"price", "900000000000"},
         {"r_weight", "900000000000"},
         {"freight", "12"}},
        {{"price_type", "piece"},
         {"price", "9000000000000"},
         {"r_piece", "99999999999999"},
         {"freight", "12"}},
    };
    for (const TransferFields& fields : overflowing) {
        AnswerWarning();
        auto editor = EditorWith(fields);
        editor->CalcFreight();
        EXPECT_EQ(editor->FieldValue("freight"), "12");
    }
    // The expected list holds one message for each overflowing case, so a second box for the same
    // calculation would fail here too.
    EXPECT_EQ(warnings, std::vector<std::string>(std::size(overflowing), "金额或数量过大，无法计算！"));
}

TEST_F(TransferOrderFeesTest, RefundIsWhatTheCarrierCollectsBeyondWhatIsStillDue)
{
    struct Case {
        const char* name;
        TransferFields fields;
        const char* back;
    };
    const Case cases[] = {
        {"collected 600, due 300",
         {{"is_delivery", "1"},
          {"c_collection_fee", "500"},
          {"c_collect", "100"},
          {"total_fee", "400"},
          {"prepay", "100"},
          {"oil_card", "0"},
          {"back", "9"}},
         "300"},
        {"collected less than due",
         {{"is_delivery", "1"},
          {"c_collection_fee", "100"},
          {"c_collect", "0"},
          {"total_fee", "400"},
          {"prepay", "100"},
          {"back", "9"}},
         ""},
        {"the carrier does not collect",
         {{"is_delivery", "0"}, {"c_collection_fee", "500"}, {"total_fee", "100"}, {"back", "9"}},
         ""},
        {"without the box the carrier collects",
         {{"c_collection_fee", "500"}, {"total_fee", "100"}, {"back", "9"}},
         "400"},
    };
    // The refund is c_collection_fee plus c_collect, less what remains of total_fee after prepay
    // and oil_card: 500 + 100 - (400 - 100 - 0) = 300. In the second case 100 - 300 is below zero,
    // so the field is emptied. The starting 9 proves that an empty result was written and not
    // merely left; a missing oil_card takes nothing off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto editor = EditorWith(c.fields);
        editor->CalcBack();
        EXPECT_EQ(editor->FieldValue("back"), c.back);
    }
}

TEST_F(TransferOrderFeesTest, EachKindHasItsCaptionWord)
{
    const std::pair<const char*, const char*> kinds[] = {
        {"outsource", "外包单"}, {"self", "自营单"}, {"", "中转单"}, {"other", "中转单"}};
    for (const auto& [outType, word] : kinds) {
        // The kind is read from the editor's record and not from a field, so an editor without
        // fields is enough. An empty and an unknown out_type share one word.
        auto editor = EditorWith({});
        editor->m_record.SetValue("out_type", outType);
        EXPECT_EQ(editor->KindWord(), word) << outType;
    }
}

} // namespace
