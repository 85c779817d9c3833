// The 3PL order arithmetic: part quantities (pieces from boxes, boxes from pieces, counts past
// the int range refused), the rows of a multi-part insert (freight shared, other fee once,
// expense per row, form-only fields gone), the departure batch number, and the row colours of
// the order and settlement lists.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/threepl/SerialQuantities.h"
#include "Tavo/tms/threepl/ThreePLRowColors.h"
#include "Tavo/tms/threepl/ThreePLSerialItems.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

// Checks the order rules one function at a time, without a window or a service, mostly as tables
// of inputs and expected results. The multi-part insert has a fixture: one form item, a row for
// each part and a plan go into BuildSerialOrderItems, which turns the item list into one item per
// row, or returns false and leaves it as it was. Counts and fees come in and go out as text, so
// the tables also fix how blank, partly numeric and oversized text is read. The colour tests fill
// a fresh record and ask for its paint.
TEST(ThreePLQuantities, PiecesFollowBoxesAndBoxesFollowPieces)
{
    // Five boxes of 12 make 60 pieces, and a blank on either side counts as zero. Text after the
    // digits is ignored, so "2箱" times 8 is 16. The product 65536 x 65536 is 4294967296, which no
    // longer fits an int, and 99999999999 is too large before it is multiplied.
    const struct {
        const char* cases;
        const char* perBox;
        // No value means the count is refused, which is different from a count of zero.
        std::optional<std::string> pieces;
    } fromCases[] = {{"5", "12", "60"},
                     {"3", "", "0"},
                     {"", "12", "0"},
                     {"2箱", "8", "16"},
                     {"65536", "65536", std::nullopt},
                     {"99999999999", "1", std::nullopt}};
    for (const auto& c : fromCases) {
        const std::optional<CString> got = PiecesForCases(c.cases, c.perBox);
        // Both sides must agree on having a value before either is read below.
        ASSERT_EQ(got.has_value(), c.pieces.has_value()) << c.cases << " x " << c.perBox;
        if (got) {
            EXPECT_EQ(got->str(), *c.pieces) << c.cases << " x " << c.perBox;
        }
    }
    // Boxes are rounded up: 25 pieces at 10 a box need 3, exactly 30 still need 3, and 31 need 4.
    // A box size of zero or blank gives no answer, since there is nothing to divide by.
    const struct {
        const char* pieces;
        const char* perBox;
        std::optional<std::string> cases;
    } fromPieces[] = {{"25", "10", "3"},
                      {"30", "10", "3"},
                      {"31", "10", "4"},
                      {"7", "0", std::nullopt},
                      {"7", "", std::nullopt}};
    for (const auto& c : fromPieces) {
        const std::optional<CString> got = CasesForPieces(c.pieces, c.perBox);
        ASSERT_EQ(got.has_value(), c.cases.has_value()) << c.pieces << " / " << c.perBox;
        if (got) {
            EXPECT_EQ(got->str(), *c.cases) << c.pieces << " / " << c.perBox;
        }
    }
}

TEST(ThreePLQuantities, ARowIsChosenByEitherCount)
{
    // One non-zero count is enough. Text without digits counts as zero, but a number too large for
    // the piece calculation still marks the row as chosen, so it is not passed over.
    const struct {
        const char* cases;
        const char* pieces;
        bool chosen;
    } cases[] = {{"", "7", true},    {"2", "", true},  {"0", "0", false},         {"", "", false},
                 {"abc", "", false}, {"0", "1", true}, {"99999999999", "0", true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsChosenQuantity(c.cases, c.pieces), c.chosen) << c.cases << "/" << c.pieces;
}

// Holds a form as the user filled it in, three part rows and the plan. The form has fields that a
// row overrides, such as box_type, and fields that must vanish from the result, such as weight.
class ThreePLSerialItemsTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        CAPPParamItem* form = items.AddObject("item");
        for (const auto& [name, value] :
             std::vector<std::pair<const char*, const char*>>{{"id", ""},
                                                              {"project_name", "华东仓配项目"},
                                                              {"od_type", "vehicle"},
                                                              {"box_type", "40GP"},
                                                              {"price_type", "piece"},
                                                              {"weight", "7.5"},
                                                              {"volume", "0.3"},
                                                              {"package_piece", "12"},
                                                              {"r_freight", "100"},
                                                              {"r_other_fee", "20.5"},
                                                              {"r_other_fee_remark", "装卸"},
                                                              {"r_total_fee", "120.5"}})
            form->AddChild(name, value);
        // Row i gets i + 1 boxes of 12, so the rows hold 12, 24 and 36 pieces. Every row has its
        // own serial, and the first its own box type, so mixed-up rows would show.
        for (int i = 0; i < 3; ++i) {
            auto row = std::make_unique<CRZTable>();
            row->SetValue("serial", ("P1002" + std::to_string(i)).c_str());
            row->SetValue("factory", "萧山一厂");
            row->SetValue("cases", std::to_string(i + 1).c_str());
            row->SetValue("pieces", std::to_string((i + 1) * 12).c_str());
            row->SetValue("box_type", i == 0 ? "周转箱" : "纸箱");
            row->SetValue("origin_address", "杭州");
            row->SetValue("dest_address", "上海");
            rows.push_back(std::move(row));
        }
        plan.odType = "vehicle";
        plan.vehicleBatch = "20261228093015012345";
        // The decimals and the formatter below must agree: amounts are whole hundredths, so 5350
        // is written as 53.5.
        plan.feeDecimals = 2;
        plan.formatFee = [](INT64 amount) { return CString(FixedToString(amount, 2).c_str()); };
    }
    // The pointers are borrowed from the fixture's rows and stay valid only while those do.
    std::vector<const CRZTable*> Rows() const
    {
        std::vector<const CRZTable*> out;
        for (const auto& row : rows)
            out.push_back(row.get());
        return out;
    }
    CAPPParamItem items;
    std::vector<std::unique_ptr<CRZTable>> rows;
    SerialItemsPlan plan;
};

TEST_F(ThreePLSerialItemsTest, ThreePartsShareTheFreightAndBookTheOtherFeeOnce)
{
    ASSERT_TRUE(BuildSerialOrderItems(items, Rows(), plan));
    ASSERT_EQ(items.children.size(), 3U);
    // The freight of 100 is split in whole units: 33, 33, and the last row takes the remaining 34.
    // The other fee and its remark go to the first row only, whose total is 33 + 20.5 = 53.5.
    const struct {
        const char* freight;
        const char* otherFee;
        const char* remark;
        const char* total;
        const char* boxType;
    } expected[] = {{"33", "20.5", "装卸", "53.5", "周转箱"},
                    {"33", "0", "", "33", "纸箱"},
                    {"34", "0", "", "34", "纸箱"}};
    INT64 freightSum = 0;
    for (size_t i = 0; i < 3; ++i) {
        const CAPPParamItem& item = *items.children[i];
        EXPECT_EQ(item.name, "item");
        EXPECT_EQ(item.GetChildValue("r_freight"), expected[i].freight) << i;
        EXPECT_EQ(item.GetChildValue("r_other_fee"), expected[i].otherFee) << i;
        EXPECT_EQ(item.GetChildValue("r_other_fee_remark"), expected[i].remark) << i;
        EXPECT_EQ(item.GetChildValue("r_total_fee"), expected[i].total) << i;
        EXPECT_EQ(item.GetChildValue("box_type"), expected[i].boxType) << i;
        EXPECT_EQ(item.GetChildValue("serial"), "P1002" + std::to_string(i));
        EXPECT_EQ(item.GetChildValue("cases"), std::to_string(i + 1));
        EXPECT_EQ(item.GetChildValue("vehicle_batch"), "20261228093015012345");
        EXPECT_EQ(item.GetChildValue("project_name"), "华东仓配项目");
        // The price type stays as an empty field, while the names in the loop below must be gone
        // altogether.
        EXPECT_EQ(item.GetChildValue("price_type"), "");
        for (const char* gone : {"weight", "volume", "package_piece", "package_weight", "package_volume"})
            EXPECT_EQ(item.FindChild(gone), nullptr) << gone << " in row " << i;
        // Summed in hundredths to avoid rounding: 3300 + 3300 + 3400 = 10000.
        freightSum += ParseFixedPoint(item.GetChildValue("r_freight"), 2);
    }
    // The booked freight is the entered freight, not three times it.
    EXPECT_EQ(freightSum, 10000);
}

TEST_F(ThreePLSerialItemsTest, OceanRowsKeepTheFormsBoxTypeAndNoBatchLeavesTheFieldAlone)
{
    plan.odType = "ocean";
    plan.vehicleBatch = "";
    ASSERT_TRUE(BuildSerialOrderItems(items, Rows(), plan));
    for (const auto& item : items.children) {
        // The rows carry box types of their own, but for this order type they do not replace the
        // form's; the vehicle case above takes them.
        EXPECT_EQ(item->GetChildValue("box_type"), "40GP");
        // With no batch the field is not added at all, not even empty.
        EXPECT_EQ(item->FindChild("vehicle_batch"), nullptr);
    }
}

TEST_F(ThreePLSerialItemsTest, AFreightPast64BitsWritesNothing)
{
    // Twenty nines exceed the largest 64-bit integer, which has nineteen digits.
    items.children.front()->SetChildValue("r_freight", "99999999999999999999");
    EXPECT_FALSE(BuildSerialOrderItems(items, Rows(), plan));
    // A refusal must come before any change: the list still has its one item, and the weight that
    // a successful build removes is still in it.
    ASSERT_EQ(items.children.size(), 1U);
    EXPECT_EQ(items.children.front()->GetChildValue("weight"), "7.5");
}

TEST_F(ThreePLSerialItemsTest, WithoutFreightTheFirstRowKeepsTheFormsText)
{
    items.children.front()->SetChildValue("r_freight", "");
    ASSERT_TRUE(BuildSerialOrderItems(items, Rows(), plan));
    // A blank freight stays blank in the first row, while the other rows get a plain 0. The first
    // total then consists of the other fee alone.
    EXPECT_EQ(items.children[0]->GetChildValue("r_freight"), "");
    EXPECT_EQ(items.children[1]->GetChildValue("r_freight"), "0");
    EXPECT_EQ(items.children[0]->GetChildValue("r_total_fee"), "20.5");
}

TEST(ThreePLVehicleBatch, TheBatchIsTwentyDigitsWithASuffixUpTo32767)
{
    // The batch can differ from call to call, so many are made to test the rule and not one lucky
    // value.
    for (int n = 0; n < 50; ++n) {
        const std::string batch = CMyDialog::NewVehicleBatch().str();
        ASSERT_EQ(batch.size(), 20U) << batch;
        for (const char c : batch)
            ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << batch;
        // The suffix is the last six of the twenty digits, padded with zeros to keep the length
        // fixed. The digits were checked above, so stoi cannot fail on them.
        EXPECT_LE(std::stoi(batch.substr(14)), 32767) << batch;
    }
}

// Fills the caller's record and returns that same record, so that it can be built inside the call
// under test.
CRZTable& OrderRow(CRZTable& record, std::initializer_list<std::pair<const char*, const char*>> fields)
{
    for (const auto& [name, value] : fields)
        record.SetValue(name, value);
    return record;
}

TEST(ThreePLRowColors, TheFirstMatchingRuleColoursAnOrderRow)
{
    // The first row is both invalid and verified, and invalid wins. Urgency 2 repaints a row in
    // state wt but leaves one in state av its usual colour. A state without a rule, or an empty
    // one, gives a background of 0.
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> fields;
        COLORREF text;
        COLORREF background;
    } cases[] = {
        {{{"od_state", "wt"}, {"is_invalid", "1"}, {"is_verified", "1"}},
         RGB(128, 128, 128),
         RGB(250, 250, 250)},
        {{{"od_state", "wt"}, {"is_verified", "1"}}, RGB(10, 10, 10), RGB(220, 226, 241)},
        {{{"od_state", "wt"}, {"is_done", "1"}}, RGB(10, 10, 10), RGB(198, 217, 241)},
        {{{"od_state", "wt"}, {"urgent", "2"}}, RGB(250, 250, 250), RGB(233, 71, 41)},
        {{{"od_state", "av"}, {"urgent", "2"}}, RGB(10, 10, 10), RGB(254, 255, 204)},
        {{{"od_state", "doing"}}, RGB(10, 10, 10), RGB(152, 245, 152)},
        {{{"od_state", "wt"}}, RGB(10, 10, 10), RGB(255, 204, 204)},
        {{{"od_state", "dd"}}, RGB(10, 10, 10), RGB(198, 217, 241)},
        {{{"od_state", "storage"}}, RGB(10, 10, 10), 0},
        {{{"od_state", ""}}, RGB(10, 10, 10), 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A new record for each case keeps the flags of the previous one from leaking in.
        CRZTable record;
        const ThreePLPaint paint = OrderListRowPaint(OrderRow(record, c.fields));
        EXPECT_EQ(paint.text, c.text) << "case " << n;
        EXPECT_EQ(paint.background, c.background) << "case " << n;
        ++n;
    }
}

TEST(ThreePLRowColors, TheStateCellOfAnOrderInvalidByItsStateIsLikeAnyOther)
{
    CRZTable flagged;
    OrderRow(flagged, {{"od_state", "wt"}, {"is_invalid", "1"}});
    CRZTable stated;
    OrderRow(stated, {{"od_state", "invalid"}});
    // An order can be invalid by its flag or by its state, and only the flag colours the state
    // cell here.
    EXPECT_EQ(OrderListCellBackground("od_state", flagged), RGB(251, 160, 195));
    EXPECT_EQ(OrderListCellBackground("od_state", stated), 0U);
    // These columns keep their own colours on an order invalid by its state, and a column without
    // a rule gives 0.
    EXPECT_EQ(OrderListCellBackground("r_freight", stated), RGB(255, 153, 153));
    EXPECT_EQ(OrderListCellBackground("is_submit", stated), RGB(135, 203, 250));
    EXPECT_EQ(OrderListCellBackground("serial", stated), 0U);
}

TEST(ThreePLRowColors, SettlementRowsGoByFlagsAndTheReturnBoxForm)
{
    // The order of the rules shows where two apply: invalid beats closed, and both verified and
    // urgent beat the back_box colour. The last case has state wt, which colours a row in the
    // order list but has no effect here.
    const struct {
        std::initializer_list<std::pair<const char*, const char*>> fields;
        COLORREF background;
    } cases[] = {
        {{{"is_invalid", "1"}, {"is_closed", "1"}}, RGB(250, 250, 250)},
        {{{"is_verified", "1"}, {"od_type", "back_box"}}, RGB(220, 226, 241)},
        {{{"is_closed", "1"}}, RGB(198, 217, 241)},
        {{{"urgent", "1"}, {"od_type", "back_box"}}, RGB(233, 71, 41)},
        {{{"od_type", "back_box"}}, RGB(152, 245, 152)},
        {{{"od_type", "ltll"}, {"od_state", "wt"}}, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        CRZTable record;
        EXPECT_EQ(SettlementRowPaint(OrderRow(record, c.fields)).background, c.background) << "case " << n++;
    }
    EXPECT_EQ(SettlementCellPaint("total_fee").background, RGB(152, 245, 152));
    EXPECT_EQ(SettlementCellPaint("r_total_fee").text, RGB(10, 10, 10));
    // A column may have a background of its own and still leave the text colour at 0.
    EXPECT_EQ(SettlementCellPaint("freight").text, 0U);
    EXPECT_EQ(SettlementCellPaint("freight").background, RGB(255, 204, 204));
}

} // namespace
