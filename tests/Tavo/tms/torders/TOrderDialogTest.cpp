// The T-order dialog without its windows: the freight by price type, unit and decimals with
// rounding and overflow, the goods totals, the fee kinds of the total, the checks before a save
// in their exact texts, the new order prepared from the current one, and layout t1's places.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/saving/StoredTimeOfDay.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/tms/torders/RZTMSTOrderDlg.h"
#include "Tavo/tms/torders/TOrderFormParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace
{

using TOrderFields = std::vector<std::pair<const char*, const char*>>;

// Puts a T-order dialog into a known state, calls one of its methods and compares what comes back:
// a field's text, a record value, a rectangle or the text of a warning. The first tests get a
// dialog from DialogWith with no window created; later ones call Create, pump events and destroy
// the window themselves. State is shared through the base fixture's login, env, host and fake, so
// layouts, decimals and rights are set there before the call that reads them. An expected warning
// must be answered in advance through AnswerWarning, because the box is modal and appears in the
// middle of the call under test. TOrderGoodsTest builds on this fixture with a dialog that already
// shows a stored order.
class TOrderDialogTest : public TOrderPageTest
{
  protected:
    // A dialog whose form holds just these fields with these values.
    std::unique_ptr<CRZTMSTOrderDlg> DialogWith(const TOrderFields& fields)
    {
        // A field left out of the list does not exist on the form, which differs from one listed
        // with an empty value. Several cases rest on this: without a quantity field the freight
        // stays as it was, and without unit fields the unit checks are passed over.
        auto dialog = std::make_unique<CRZTMSTOrderDlg>(&host);
        auto* root = new CControlItem;
        // The root carries the order table's name because other tests look the form up by that
        // same constant, through FindItem(kTable).
        root->name = CRZTMSTOrderDlg::kTable;
        root->type = "note";
        root->table_name = CRZTMSTOrderDlg::kTable;
        root->db_type = "table";
        for (const auto& [name, value] : fields) {
            auto* item = new CControlItem;
            item->name = name;
            item->db_type = "string";
            item->value = value;
            root->AddChild(item);
        }
        // The items are created with new and never deleted here; they are handed to the tree, and
        // the tree to the dialog.
        dialog->AddItem(root);
        return dialog;
    }
    // The next warning box is answered and its text kept.
    void AnswerWarning()
    {
        // The action runs later, when the modal box opens, and captures this, so it must not
        // outlast the fixture. One call answers one box, which is why the loops below call it once
        // per expected warning.
        platform::test::PushModalAction([this](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(dialog->m_text.str());
            // Any other modal dialog is closed with IDOK as well but leaves no text, so a wrong
            // kind of box shows up as a missing warning instead of a hanging test. The cast
            // requires the box to be a CDialog.
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    std::string Warnings() const
    {
        // The texts are joined without a separator: one warning compares equal to its exact text,
        // and no warning gives the empty string that the save cases use for "goes ahead".
        std::string text;
        for (const std::string& warning : warnings)
            text += warning;
        return text;
    }
    void TearDown() override
    {
        // Unused answers are dropped before the base class tears down, as they point to this
        // fixture and would otherwise wait for a box in a later test.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }

    // Filled in the order the boxes appear. A test that loops over cases and wants one case's text
    // must clear it first.
    std::vector<std::string> warnings;
};

// The price type chooses the quantity that multiplies the price, and the result is shown with two
// decimals. The weight case at two decimals gives 0.35 * 1234.5 = 432.075, which must become
// 432.08; binary floating point could land just below the half and give 432.07.
TEST_F(TOrderDialogTest, FreightByPriceTypeUnitAndDecimals)
{
    struct Case {
        const char* name;
        int weightDecimal;
        // The freight is listed too, since CalcFreight needs a field to write to. Its starting
        // value matters where the result must be told apart from "left alone": 9 has to be cleared
        // by the negative price, while 88 and 66 have to survive.
        TOrderFields fields;
        const char* freight;
    };
    // A piece count is cut, not rounded: "3.9 箱" counts as 3, so 2.5 * 3 = 7.5. Where there is no
    // piece field, total_piece takes its place, giving 10 * 12 = 120.
    const Case cases[] = {
        {"piece", 4, {{"price_type", "piece"}, {"price", "2.5"}, {"piece", "3"}, {"freight", ""}}, "7.5"},
        {"piece count reads its leading digits",
         4,
         {{"price_type", "piece"}, {"price", "2.5"}, {"piece", "3.9 箱"}, {"freight", ""}},
         "7.5"},
        {"total pieces without a piece field",
         4,
         {{"price_type", "piece"}, {"price", "10"}, {"total_piece", "12"}, {"freight", ""}},
         "120"},
        {"weight rounds half away from zero",
         2,
         {{"price_type", "weight"}, {"price", "0.35"}, {"weight", "1234.5"}, {"freight", ""}},
         "432.08"},
        {"weight decimals beyond six are read with six",
         9,
         {{"price_type", "weight"}, {"price", "1"}, {"weight", "2.1234567"}, {"freight", ""}},
         "2.12"},
        {"volume",
         4,
         {{"price_type", "volume"}, {"price", "120"}, {"total_volume", "1.255"}, {"freight", ""}},
         "150.6"},
        {"vehicle", 4, {{"price_type", "vehicle"}, {"price", "1800"}, {"freight", ""}}, "1800"},
        // A zero amount shows as the framework shows zero money: empty.
        {"vehicle with a negative price",
         4,
         {{"price_type", "vehicle"}, {"price", "-5"}, {"freight", "9"}},
         ""},
        {"mileage keeps the freight",
         4,
         {{"price_type", "mileage"}, {"price", "3"}, {"freight", "88"}},
         "88"},
        {"no quantity field keeps the freight",
         4,
         {{"price_type", "weight"}, {"price", "3"}, {"freight", "66"}},
         "66"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because the login is shared by the whole loop and the previous
        // case's decimals would otherwise carry over.
        login->weightDecimal = c.weightDecimal;
        login->volumeDecimal = 4;
        auto dialog = DialogWith(c.fields);
        dialog->CalcFreight();
        EXPECT_EQ(dialog->FieldText("freight"), c.freight);
    }
}

// A freight too large for a 64-bit integer must not wrap round into a plausible amount. The old 12
// stays in the field and the user is told.
TEST_F(TOrderDialogTest, FreightPastSixtyFourBitsKeepsTheFieldAndSaysSo)
{
    // Both the products and a plain price are covered. 900000000000 squared is 8.1e23, 9000000000
    // * 99999999999999 is about 9e23 and the vehicle price alone is about 1e23, while a signed
    // 64-bit integer ends near 9.22e18.
    const TOrderFields overflowing[] = {
        {{"price_type", "weight"}, {"price", "900000000000"}, {"weight", "900000000000"}, {"freight", "12"}},
        {{"price_type", "piece"}, {"price", "9000000000"}, {"piece", "99999999999999"}, {"freight", "12"}},
        {{"price_type", "vehicle"}, {"price", "99999999999999999999999"}, {"freight", "12"}},
    };
    for (const TOrderFields& fields : overflowing) {
        AnswerWarning();
        auto dialog = DialogWith(fields);
        dialog->CalcFreight();
        EXPECT_EQ(dialog->FieldText("freight"), "12");
    }
    // Compares count and text together: exactly one warning for each overflowing case, with
    // nothing added.
    EXPECT_EQ(warnings, std::vector<std::string>(std::size(overflowing), "计费金额超出范围"));
}

// For purchase and sales orders a line's weight and volume are converted to the order's units
// before adding; for a transport order the bare numbers are added, whatever unit the line names.
TEST_F(TOrderDialogTest, GoodsTotalsConvertUnitsOnlyForPurchaseAndSales)
{
    struct Line {
        const char* piece;
        const char* weight;
        const char* weightUnit;
        const char* volume;
        const char* volumeUnit;
    };
    struct Case {
        const char* orderType;
        const char* unitOfWeight;
        std::vector<Line> lines;
        const char* piece;
        const char* weight;
        const char* volume;
    };
    // Purchase: 500 g becomes 0.5 kg and 1000 cm3 becomes 0.001 m3. Sales in t: 1500 kg is 1.5,
    // plus 0.25, makes 1.75. An order unit that is no weight, such as 箱, leaves the 12
    // unconverted. Transport keeps 500 although the line says g and the order kg. With no lines
    // the totals are "0", not empty.
    const Case cases[] = {
        {"purchase", "kg", {{"2", "500", "g", "1000", "cm3"}}, "2", "0.5", "0.001"},
        {"sales", "t", {{"1", "1500", "kg", "1", "m3"}, {"3", "0.25", "t", "2", "m3"}}, "4", "1.75", "3"},
        {"sales", "箱", {{"1", "12", "kg", "", ""}}, "1", "12", "0"},
        {"transport", "kg", {{"5", "500", "g", "", ""}}, "5", "500", "0"},
        {"transport", "kg", {}, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.orderType) + " " + c.unitOfWeight);
        auto dialog = DialogWith({{"order_type", c.orderType},
                                  {"unit_of_weight", c.unitOfWeight},
                                  {"unit_of_volume", "m3"},
                                  {"total_piece", ""},
                                  {"weight", ""}});
        // This item only carries the list's name. The lines live in a container found by that
        // name, so they can be summed without any grid on the form.
        CControlItem list;
        list.name = CRZTMSTOrderDlg::kGoodsList;
        CRZTableContainer* lines = dialog->GetOrAddTableContainer(list);
        for (const Line& line : c.lines) {
            auto* record = new CRZTable;
            record->SetValue("piece", line.piece);
            record->SetValue("weight", line.weight);
            record->SetValue("weight_unit", line.weightUnit);
            record->SetValue("volume", line.volume);
            record->SetValue("volume_unit", line.volumeUnit);
            // The record is passed on and not deleted here. All lines must be in the container
            // before SumGoodsLines runs.
            lines->AddTable(record);
        }
        dialog->SumGoodsLines();
        // The totals go to two places under partly different names: the record's piece is shown in
        // the form field total_piece, while weight is called the same in both. Volume is checked
        // in the record alone, as this form has no field for it.
        EXPECT_EQ(dialog->m_record.GetValue("piece"), c.piece);
        EXPECT_EQ(dialog->m_record.GetValue("weight"), c.weight);
        EXPECT_EQ(dialog->m_record.GetValue("volume"), c.volume);
        EXPECT_EQ(dialog->FieldText("total_piece"), c.piece);
        EXPECT_EQ(dialog->FieldText("weight"), c.weight);
    }
}

// When a sum overflows, neither the form nor the record may take a partial total; both keep the 7
// they started with.
TEST_F(TOrderDialogTest, GoodsTotalsPastSixtyFourBitsChangeNothing)
{
    AnswerWarning();
    auto dialog = DialogWith({{"order_type", "transport"}, {"total_piece", "7"}});
    dialog->m_record.SetValue("piece", "7");
    CControlItem list;
    list.name = CRZTMSTOrderDlg::kGoodsList;
    CRZTableContainer* lines = dialog->GetOrAddTableContainer(list);
    // The plain sum, 18000000000000, fits easily into 64 bits, so the limit is met through the
    // scaling of decimals. At six decimals one line is 9e18, just under the limit of about
    // 9.22e18, and the second takes the sum past it.
    for (int i = 0; i < 2; ++i) {
        auto* record = new CRZTable;
        record->SetValue("piece", "9000000000000");
        lines->AddTable(record);
    }
    dialog->SumGoodsLines();
    EXPECT_EQ(dialog->FieldText("total_piece"), "7");
    EXPECT_EQ(dialog->m_record.GetValue("piece"), "7");
    EXPECT_NE(Warnings().find("数量超出范围"), std::string::npos);
}

// FillFeeContainer decides which fees make up the total. Sums such as total_fee, and amounts that
// are no charge of their own, must stay out, or they would be counted into the total as well.
TEST_F(TOrderDialogTest, FeeContainerHoldsTheChargeableFeeKindsInTableOrder)
{
    CControlItem total;
    // A nameless child is there beforehand. Since freight must be in front afterwards, simply
    // appending the fees to what is already there would not pass.
    total.AddChild(new CControlItem);
    CRZTMSTOrderDlg::FillFeeContainer(&total);
    std::vector<std::string> names;
    for (const CControlItem* fee : total.GetChildren())
        names.push_back(fee->name.str());
    // Stops the test here if the list is too short, so that front() below is never called on an
    // empty vector.
    ASSERT_GE(names.size(), 10u);
    EXPECT_EQ(names.front(), "freight");
    for (const char* kind :
         {"depart_fee", "pickup_fee", "delivery_fee", "insurance", "other_fee", "adjust_fee"})
        EXPECT_NE(std::find(names.begin(), names.end(), kind), names.end()) << kind;
    for (const std::string& name : names) {
        // rfind with position 0 can match only at the start, so this is a prefix test: a name that
        // contains v_ or n_ further on is still allowed.
        EXPECT_NE(name.rfind("v_", 0), 0u) << name;
        EXPECT_NE(name.rfind("n_", 0), 0u) << name;
        for (const char* excluded : {"total_fee", "prepay", "collect", "rebate", "tax_amount", "bad_debt"})
            EXPECT_NE(name, excluded);
    }
}

// CheckRequiredFields stops at the first failing check, shows its text and returns zero; a nonzero
// result lets the save go ahead.
TEST_F(TOrderDialogTest, SaveChecksInTheirOrderAndExactTexts)
{
    // A form that passes all checks. Its rebate of "0.00" must count as no rebate, or the empty
    // is_rebate_paid beside it would already block the save.
    const TOrderFields complete = {{"project_name", ""},       {"dest_station", "宁波"},
                                   {"origin_station", "杭州"}, {"price_type", "weight"},
                                   {"vehicle_type", ""},       {"settlement_type", "monthly"},
                                   {"rebate", "0.00"},         {"is_rebate_paid", ""},
                                   {"unit_of_weight", "kg"},   {"unit_of_volume", "m3"}};
    // Returns a changed copy of the complete form. It replaces values of fields that are already
    // there and ignores other names, so a new case on another field needs that field in the
    // complete list first.
    const auto with = [&](TOrderFields changes) {
        TOrderFields fields = complete;
        for (const auto& [name, value] : changes)
            for (auto& field : fields)
                if (std::string(field.first) == name)
                    field.second = value;
        return fields;
    };
    struct Case {
        const char* name;
        TOrderFields fields;
        const char* message; // empty: the save goes ahead
    };
    // With both stations empty the text names 到站, which fixes the order of those two checks. A
    // project name lifts the station check, and a vehicle type is asked for with the price types
    // mileage and vehicle but not with piece or weight. The last case has no unit fields at all
    // and passes, whereas empty ones are refused.
    const Case cases[] = {
        {"complete", complete, ""},
        {"no stations", with({{"dest_station", ""}, {"origin_station", ""}}),
         "    【到站】不能为空，请输入到站后再保存!"},
        {"no origin", with({{"origin_station", ""}}), "    【发站】不能为空，请输入发站后再保存!"},
        {"a project needs no stations", with({{"project_name", "华东项目"}, {"dest_station", ""}}), ""},
        {"mileage without vehicle", with({{"price_type", "mileage"}}),
         "    车型不能为空，请选择车型后再保存!"},
        {"vehicle without vehicle", with({{"price_type", "vehicle"}}),
         "    车型不能为空，请选择车型后再保存!"},
        {"piece without vehicle", with({{"price_type", "piece"}}), ""},
        {"no settlement", with({{"settlement_type", ""}}),
         "    【结算方式】不能为空，请输入结算方式后再保存!"},
        {"unpaid rebate", with({{"rebate", "5"}}), "    【回扣已付】不能为空，请选择回扣是否已付后再保存!"},
        {"paid rebate", with({{"rebate", "5"}, {"is_rebate_paid", "1"}}), ""},
        {"no weight unit", with({{"unit_of_weight", ""}}), "    【重量单位】为选择，请选择重量单位后在保存!"},
        {"no volume unit", with({{"unit_of_volume", ""}}), "    【体积单位】为选择，请选择体积单位后在保存!"},
        {"form without the unit fields", {{"dest_station", "宁波"}, {"settlement_type", "monthly"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's list runs through the whole loop, so without this the second warning would
        // be compared together with the first.
        warnings.clear();
        // An answer is queued only where a warning is due; an unused one would stay in the script
        // for a later box.
        if (*c.message != '\0')
            AnswerWarning();
        auto dialog = DialogWith(c.fields);
        EXPECT_EQ(dialog->CheckRequiredFields() != 0, *c.message == '\0');
        EXPECT_EQ(Warnings(), c.message);
    }
}

// ResetRecordForNew works on the record itself: what identifies or approves the old order is
// blanked, while the parties, the price type and the department stay for the next entry.
TEST_F(TOrderDialogTest, NewOrderKeepsTheOrderColumnsAndBlanksWhatTheServiceKeeps)
{
    // The form has no fields here, so the values checked below can only come from the record.
    auto dialog = DialogWith({});
    const TOrderFields record = {{"id", "88104"},
                                 {"order_number", "TO2612100104"},
                                 {"global_number", "GN1"},
                                 {"customer_number", "C9"},
                                 {"contract_number", "HT1"},
                                 {"remark", "易碎"},
                                 {"is_verified", "1"},
                                 {"is_closed", "1"},
                                 {"is_reconciled", "1"},
                                 {"customer_name", "宁波海润电器有限公司"},
                                 {"consignee_name", "刘伟"},
                                 {"price_type", "weight"},
                                 {"department_id", "7"},
                                 {"order_id", "88104"},
                                 {"price", "0.35"}};
    for (const auto& [name, value] : record)
        dialog->m_record.SetValue(name, value);
    dialog->ResetRecordForNew();
    for (const char* blank : {"id", "order_number", "global_number", "customer_number", "contract_number",
                              "remark", "is_verified", "is_closed", "is_reconciled", "order_id"})
        EXPECT_EQ(dialog->m_record.GetValue(blank), "") << blank;
    EXPECT_EQ(dialog->m_record.GetValue("customer_name"), "宁波海润电器有限公司");
    EXPECT_EQ(dialog->m_record.GetValue("consignee_name"), "刘伟");
    EXPECT_EQ(dialog->m_record.GetValue("price_type"), "weight");
    EXPECT_EQ(dialog->m_record.GetValue("department_id"), "7");
}

// Places are computed when the layout is built, so the dialog size has to be set before
// BuildLayoutT1. With a row height of 32, three rows lead from 62 to 158, five to 318 and three to
// 414; the fee section takes four rows to 542, and the rebate row makes it five, to 574.
TEST_F(TOrderDialogTest, LayoutT1PlacesItsSectionsByTheDialogWidth)
{
    for (const bool rebate : {false, true}) {
        SCOPED_TRACE(rebate);
        CRZTMSTOrderDlg dialog(nullptr);
        dialog.SetDialogSize(1200, 800);
        // The expected numbers hold only if a caption of 80 is not widened. If the font made it
        // wider, the test ends here and not in a long run of wrong coordinates.
        ASSERT_EQ(dialog.FitLabelWidth(80), 80);
        CControlItem* root = dialog.BuildLayoutT1(rebate);
        dialog.AddItem(root);
        // The name must exist in the layout, as the found item is used without a null check;
        // optional items such as the rebate are looked up directly instead.
        const auto rect = [&](const char* name) { return root->FindItemSz(name)->name_rc; };
        const auto value = [&](const char* name) { return root->FindItemSz(name)->value_rc; };
        EXPECT_EQ(rect("origin_station"), CRect(110, 62, 164, 94));
        EXPECT_EQ(value("origin_station").right, 343);
        EXPECT_EQ(value("order_number").right, 1126);
        EXPECT_EQ(rect("consignee_name").left, 600);
        EXPECT_EQ(root->FindItemSz("customer_name")->value_color, kPaletteRequiredCaption);
        // The fee slots are 196 wide, a caption of 70 and a value of 126, starting at the side
        // margin: 10, 10 + 196 = 206, and so on to 10 + 5 * 196 = 990.
        const int feeLefts[] = {10, 206, 402, 598, 794, 990};
        const char* fees[] = {"pickup_fee",  "delivery_fee",     "unloading_fee",
                              "packing_fee", "warehouse_in_fee", "advanced_fee"};
        for (size_t i = 0; i < std::size(fees); ++i) {
            EXPECT_EQ(rect(fees[i]).left, feeLefts[i]) << fees[i];
            EXPECT_EQ(rect(fees[i]).Width(), 70) << fees[i];
            EXPECT_EQ(value(fees[i]).Width(), 126) << fees[i];
        }
        // The remark covers two slots: its own value of 126 plus a whole slot of 196 makes 322.
        EXPECT_EQ(value("remark").Width(), 322);
        EXPECT_EQ(dialog.m_sideMargin, 10);
        // The titles lie at 62, 158, 318, 414 and 542 (574 with the rebate row).
        EXPECT_EQ(rect("base_info_title").top, 62);
        EXPECT_EQ(rect("contact_info_title").top, 158);
        EXPECT_EQ(rect("cargo_info_title").top, 318);
        EXPECT_EQ(rect("fee_info_title").top, 414);
        EXPECT_EQ(rect("remark_info_title").top, rebate ? 574 : 542);
        EXPECT_EQ(root->FindItemSz("rebate") != nullptr, rebate);
        // The consignor column comes before the consignee column.
        std::vector<std::string> order;
        for (const CControlItem* child : root->GetChildren())
            order.push_back(child->name.str());
        // Gives the position among the root's children. A name that is not there gives the number
        // of children, which sorts after all the real ones.
        const auto at = [&](const char* name) {
            return std::find(order.begin(), order.end(), name) - order.begin();
        };
        EXPECT_LT(at("consignor_address"), at("consignee_name"));
        // The total is made of the fee kinds.
        EXPECT_GT(root->FindItemSz("total_fee")->GetChildCount(), 10);
    }
}

} // namespace

namespace
{

// Unlike t1, this layout has the same places with and without the rebate, which gets no row of its
// own. After a first row of 32 the rows are 28 high: 58, 90, 118, 146 and so on.
TEST_F(TOrderDialogTest, LayoutT3PlacesTheGoodsGridBetweenPartiesAndFees)
{
    env.Grant("tod_nom_fee"); // nominal fees in use: the tall grid
    for (const bool rebate : {false, true}) {
        SCOPED_TRACE(rebate);
        CRZTMSTOrderDlg dialog(nullptr);
        dialog.SetDialogSize(1200, 800);
        CControlItem* root = dialog.BuildLayoutT3(rebate);
        dialog.AddItem(root);
        const auto rect = [&](const char* name) { return root->FindItemSz(name)->name_rc; };
        const auto value = [&](const char* name) { return root->FindItemSz(name)->value_rc; };
        EXPECT_EQ(rect("base_info_title"), CRect(30, 58, 1170, 90));
        EXPECT_EQ(rect("origin_station"), CRect(110, 58, 164, 90));
        EXPECT_EQ(value("origin_station"), CRect(164, 58, 343, 90));
        EXPECT_EQ(rect("dest_station").left, 343);
        EXPECT_EQ(rect("order_time").left, 600);
        EXPECT_EQ(rect("order_number").left, 885);
        EXPECT_EQ(rect("customer_name").top, 90);
        EXPECT_EQ(rect("pickup_date").top, 118);
        EXPECT_EQ(rect("contact_info_title").top, 146);
        EXPECT_EQ(rect("consignor_name").top, 174);
        EXPECT_EQ(value("consignee_address").Width(), 490);
        EXPECT_EQ(rect("cargo_info_title").top, 286);
        // The grid starts one row below its title, 286 + 28 = 314, and is 336 high, or twelve
        // rows, so the fee title follows at 650.
        EXPECT_EQ(value(CRZTMSTOrderDlg::kGoodsList), CRect(30, 314, 1170, 650));
        EXPECT_EQ(rect("fee_info_title").top, 650);
        EXPECT_EQ(rect("delivery_type"), CRect(20, 678, 90, 706));
        EXPECT_EQ(value("delivery_type").Width(), 123);
        EXPECT_EQ(rect("upstairs_fee").top, 706);
        EXPECT_EQ(rect("collect").top, 734);
        EXPECT_EQ(rect("remark_info_title"), CRect(20, 762, 1180, 790));
        // The remark spans two slots and the salesman takes the sixth, as in layout t1.
        EXPECT_EQ(rect("remark").left, 599);
        EXPECT_EQ(value("remark").right, 985);
        EXPECT_EQ(rect("salesman").left, 985);
        EXPECT_EQ(value("salesman").right, 1178);
        EXPECT_EQ(dialog.m_sideMargin, 20);
        EXPECT_EQ(root->FindItemSz("rebate") != nullptr, rebate);
        EXPECT_EQ(root->FindItemSz("rate_id"), nullptr);
        EXPECT_EQ(root->FindItemSz("order_number")->valuealign, 0x10000000u);
        EXPECT_EQ(root->FindItemSz("customer_number")->valuealign, 0x10040000u);
        std::vector<std::string> order;
        for (const CControlItem* child : root->GetChildren())
            order.push_back(child->name.str());
        const auto at = [&](const char* name) {
            return std::find(order.begin(), order.end(), name) - order.begin();
        };
        EXPECT_LT(at("consignor_address"), at("consignee_name"));
        if (rebate) {
            // The rebate must directly follow the tax amount in child order, not merely come
            // somewhere after it.
            EXPECT_EQ(at("rebate"), at("tax_amount") + 1);
        }
    }
}

// Opens real windows for several layout names and checks what must be there whichever form was
// built: title, QR code, command buttons and, where the layout has a grid, its columns.
TEST_F(TOrderDialogTest, NewOrderOpensWithItsFormGoodsColumnsAndCommandBar)
{
    struct Case {
        const char* ui;
        bool goodsGrid;
    };
    const Case cases[] = {{"t1", false}, {"t1r", false}, {"t3", true}, {"t3r", true}, {"", true}};
    // Rights are granted before any dialog is created, as the form and its command bar are set up
    // during opening.
    for (const char* right : {"rz_t_order_new", "rz_t_order_update"})
        env.Grant(right);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ui);
        login->tOrderUi = c.ui;
        auto dialog = std::make_unique<CRZTMSTOrderDlg>(&host);
        // New mode is set before Create, so the dialog already opens as a new order.
        dialog->m_editNew = 1;
        dialog->SetDialogSize(1100, 770);
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // Runs the messages that Create left in the queue; the form is examined only after they
        // have been handled.
        platform::test::ProcessEvents();
        CControlItem* goods = dialog->FindItem(CRZTMSTOrderDlg::kGoodsList);
        EXPECT_EQ(goods != nullptr, c.goodsGrid);
        if (goods != nullptr) {
            EXPECT_NE(goods->window, nullptr);
            // Layout t3 brings its own goods columns; t3r, t6 and the default form, which build
            // none of their own, take t3's, so their lines show.
            std::vector<std::string> columns;
            for (const CControlItem* column : goods->GetChildren())
                columns.push_back(column->name.str());
            const std::vector<std::string> t3 = {"goods_code", "goods_name", "package_name", "piece",
                                                 "weight",     "volume",     "goods_remark"};
            // Comparing whole vectors fixes the order of the columns as well as their names.
            EXPECT_EQ(columns, t3);
        }
        EXPECT_EQ(dialog->m_record.GetValue("order_type"), "transport");
        EXPECT_NE(dialog->FindItem("title"), nullptr);
        EXPECT_NE(dialog->Field("weixin_qr_code"), nullptr);
        // A layout may do without the settlement type, but where the field exists its value must
        // have the colour of required fields.
        EXPECT_EQ(dialog->Field("settlement_type") == nullptr ||
                      dialog->Field("settlement_type")->value_color == kPaletteRequiredCaption,
                  true);
        for (const int id : {1900, 1557, 1938, 1901, 1905, 1470, 1902, 1936, 1376, 1366, 1675, 1808})
            EXPECT_NE(dialog->FindItemById(id), nullptr) << id;
        // The window is destroyed while the dialog object still exists; the unique_ptr frees the
        // object afterwards.
        dialog->DestroyWindow();
    }
    // The sales layout t6 has a goods grid of its own, with the same columns.
    login->tOrderUi = "t6";
    auto sales = std::make_unique<CRZTMSTOrderDlg>(&host);
    sales->m_editNew = 1;
    sales->SetDialogSize(1100, 770);
    ASSERT_TRUE(sales->Create(CRZBaseDlg::kEmptyTemplate, &host));
    platform::test::ProcessEvents();
    const CControlItem* goods = sales->FindItem(CRZTMSTOrderDlg::kGoodsList);
    ASSERT_NE(goods, nullptr);
    EXPECT_GE(goods->GetChildCount(), 7);
    sales->DestroyWindow();
}

} // namespace

namespace
{

// A t3 dialog opened for a stored order whose reply carried two goods lines, one of them never
// saved.
class TOrderGoodsTest : public TOrderDialogTest
{
  protected:
    // Opens an empty new order first and then shows a hand-made reply row in it, so no service
    // call has to be scripted for the order. The dialog is returned in stored mode with its window
    // open, and the caller has to destroy it.
    std::unique_ptr<CRZTMSTOrderDlg> OpenStored()
    {
        login->tOrderUi = "t3";
        for (const char* right : {"rz_t_order_new", "rz_t_order_update"})
            env.Grant(right);
        auto dialog = std::make_unique<CRZTMSTOrderDlg>(&host);
        dialog->m_editNew = 1;
        dialog->SetDialogSize(1100, 770);
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        CAPPParamItem row;
        row.name = "item";
        for (const auto& [name, value] : TOrderFields{{"id", "88101"},
                                                      {"order_number", "TO2612100101"},
                                                      {"tos", "confirmed"},
                                                      {"is_verified", "1"},
                                                      {"p_state", "pd"},
                                                      {"verifier", "王审核"},
                                                      {"created_time", "2026-12-10 08:00:00"},
                                                      {"customer_name", "杭州恒达纺织有限公司"},
                                                      {"consignee_name", "上海联华超市配送中心"},
                                                      {"price_type", "weight"},
                                                      {"department_id", "7"}})
            row.AddChild(name, value);
        CAPPParamItem* lines = row.AddArray(CRZTMSTOrderDlg::kGoodsList);
        // The empty id marks the line that was never saved. The order matters to the callers: the
        // saved line is at grid position 0, the unsaved one at 1.
        for (const char* id : {"880011", ""}) {
            CAPPParamItem* line = lines->AddObject("item");
            line->AddChild("id", id);
            line->AddChild("goods_name", *id != '\0' ? "布匹" : "样品");
            line->AddChild("piece", *id != '\0' ? "12" : "1");
            line->AddChild("weight", "10.2");
        }
        // New mode ends before the row is shown, so the reply is taken in as a stored order and
        // the callers start from there.
        dialog->m_editNew = 0;
        dialog->ShowRowInForm(dialog->FindItem(CRZTMSTOrderDlg::kTable), &row);
        platform::test::ProcessEvents();
        return dialog;
    }
    static void Select(CRZTMSTOrderDlg& dialog, int position)
    {
        // The events are run at once so that the dialog has taken note of the selection before the
        // next command acts on it.
        dialog.GoodsGrid()->SetCurSel(position);
        platform::test::ProcessEvents();
    }
};

// Grid and container part ways on deletion: the grid loses both lines, while the container keeps
// the saved one with is_deleted set, because the service still has to hear of it.
TEST_F(TOrderGoodsTest, ReplyFillsTheGoodsGridAndADeletedSavedLineGoesWithTheNextSave)
{
    auto dialog = OpenStored();
    CMyListCtrl* grid = dialog->GoodsGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetItemCount(), 2);
    // Puts the stored order into modify mode before its lines are deleted.
    dialog->m_editModify = 1;
    // The unsaved line goes at once; the saved one stays, marked, for the save.
    Select(*dialog, 1);
    dialog->DeleteRecord(0, 1449);
    Select(*dialog, 0);
    dialog->DeleteRecord(0, 1449);
    EXPECT_EQ(grid->GetItemCount(), 0);
    const CRZTableContainer* lines = dialog->FindTableContainer(CRZTMSTOrderDlg::kGoodsList);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->Records().size(), 1u);
    EXPECT_EQ(lines->Records().front()->GetValue("is_deleted"), "1");
    CAPPParamItem request;
    request.AddArray("items")->AddObject("item")->AddChild("id", "88101");
    // Adds the goods lines to the order item already in the request. A deleted line is sent with
    // just its id and the mark; its name, piece and weight are left out.
    dialog->OnSaveItems(&request);
    EXPECT_EQ(request.ToJson(),
              R"({"items":[{"id":"88101","RZ_T_ORDER_CARGO_LIST":[{"id":"880011","is_deleted":"1"}]}]})");
    // The deletion travels inside the save, so the separate delete call must not have been made.
    EXPECT_TRUE(fake.CallsTo("/api/deleteRZTOrderCargo").empty());
    dialog->DestroyWindow();
}

// The date in the request is compared with the date part of the stored value. If equal, the stored
// value with its time is sent; if the user chose another day, the new date goes out as it is.
TEST_F(TOrderGoodsTest, TheSavedOrderKeepsItsTimeOfDayWhileItsDateIsLeftAlone)
{
    // The order-time box holds the date only; the stored order holds the time as well.
    struct Case {
        const char* stored;
        const char* boxDate;
        const char* sent;
    };
    // With 2026-12-10 08:00:00 stored, sending the box's bare 2026-12-10 would lose the 08:00:00
    // although nobody touched the field. A stored value without a time gains none.
    const Case cases[] = {
        {"2026-12-10 08:00:00", "2026-12-10", "2026-12-10 08:00:00"},
        {"2026-12-10 08:00:00", "2026-12-12", "2026-12-12"},
        {"2026-12-10", "2026-12-10", "2026-12-10"},
    };
    auto dialog = OpenStored();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.boxDate);
        dialog->m_record.SetValue("order_time", c.stored);
        CAPPParamItem request;
        CAPPParamItem* order = request.AddArray("items")->AddObject("item");
        order->AddChild("id", "88101");
        order->AddChild("order_time", c.boxDate);
        KeepStoredTimesOfDay(*dialog->FindItem(CRZTMSTOrderDlg::kTable), dialog->m_record, *order);
        EXPECT_EQ(order->GetChildValue("order_time"), c.sent);
    }
    dialog->DestroyWindow();
}

// The stored order is confirmed and verified, so a copy that kept those columns would start out
// approved. Its state goes back to draft and the service's columns are emptied, while the
// customer, consignee and price type carry over.
TEST_F(TOrderGoodsTest, CopyNewOfAConfirmedOrderStartsADraftWithoutWhatTheServiceKept)
{
    auto dialog = OpenStored();
    dialog->OnCopyNew(0, 1557);
    const CRZTable& record = dialog->m_record;
    EXPECT_EQ(record.GetValue("tos"), "draft");
    for (const char* blank : {"id", "order_number", "is_verified", "p_state", "verifier", "created_time"})
        EXPECT_EQ(record.GetValue(blank), "") << blank;
    EXPECT_EQ(record.GetValue("customer_name"), "杭州恒达纺织有限公司");
    EXPECT_EQ(record.GetValue("consignee_name"), "上海联华超市配送中心");
    EXPECT_EQ(record.GetValue("price_type"), "weight");
    EXPECT_EQ(record.GetValue("department_id"), "7");
    // The copy leaves stored mode, so the dialog now treats the record as a new order.
    EXPECT_EQ(dialog->m_editNew, 1);
    // The copy starts with one empty goods line and is captioned as a new order.
    EXPECT_EQ(dialog->GoodsGrid()->GetItemCount(), 1);
    EXPECT_EQ(dialog->GetCaptionText(), "订单录入");
    dialog->DestroyWindow();
}

// UpdateButtons derives the button states from the record and the mode flags, so one dialog serves
// all cases once these are set again.
TEST_F(TOrderGoodsTest, CommandStatesFollowModeAndVerification)
{
    auto dialog = OpenStored();
    // A button that is missing or has no window counts as disabled, so the helper can be asked
    // about any id.
    const auto enabled = [&](int id) {
        const CControlItem* button = dialog->FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled() != FALSE;
    };
    struct Case {
        const char* name;
        const char* accountType;
        const char* verified;
        int editNew;
        bool save, modify, fresh;
    };
    // Modify is open only for the stored order not yet verified; verification closes it for
    // company and customer accounts alike. A new order turns things round: save is on, while new
    // and copy are off.
    const Case cases[] = {
        {"stored, company, verified", "company", "1", 0, false, false, true},
        {"stored, company, open", "company", "0", 0, false, true, true},
        {"stored, customer, verified", "custom", "1", 0, false, false, true},
        {"new", "company", "0", 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        env.userType = c.accountType;
        dialog->m_record.SetValue("is_verified", c.verified);
        // The same state in all cases, in place of the confirmed one from the reply, so that
        // differences come from the mode, the verification and the account type.
        dialog->m_record.SetValue("tos", "w");
        dialog->m_editNew = c.editNew;
        dialog->m_editModify = 0;
        dialog->UpdateButtons();
        EXPECT_EQ(enabled(1901), c.save);
        EXPECT_EQ(enabled(1938), c.modify);
        EXPECT_EQ(enabled(1900), c.fresh);
        EXPECT_EQ(enabled(1557), c.fresh);
        EXPECT_EQ(enabled(1902), c.editNew == 0);
    }
    dialog->DestroyWindow();
}

// The form must be usable without a dialog, so no item in the tree may point to an owner or a
// window.
TEST_F(TOrderDialogTest, DesignersDefaultFormIsBuiltWithoutWindowsAndWithoutOwner)
{
    for (const char* ui : {"t1", "t3", "t4", "t5", "t6", "t2"}) {
        SCOPED_TRACE(ui);
        login->tOrderUi = ui;
        // The builder returns a tree that belongs to the caller; the unique_ptr frees it after
        // each layout.
        std::unique_ptr<CControlItem> root(CRZTMSTOrderDlg::BuildDesignForm());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->window, nullptr);
        // The title bars and the title belong to the tree the designer edits.
        for (const char* name : {"contact_info_title", "remark_info_title", "title"})
            EXPECT_NE(root->FindItemSz(name), nullptr) << name;
        EXPECT_NE(root->FindItemSz("title")->displayname.str().find("运输委托单"), std::string::npos);
        // An explicit stack visits the whole tree, including items nested in containers, which a
        // loop over the root's children would miss.
        std::vector<const CControlItem*> stack{root.get()};
        int items = 0;
        while (!stack.empty()) {
            const CControlItem* item = stack.back();
            stack.pop_back();
            ++items;
            EXPECT_EQ(item->owner, nullptr) << item->name.str();
            EXPECT_EQ(item->window, nullptr) << item->name.str();
            for (const CControlItem* child : item->GetChildren())
                stack.push_back(child);
        }
        EXPECT_GT(items, 60);
        const std::string layout = ui;
        // Of these layouts only t1 and t5 come without a goods grid; t2 has one too.
        EXPECT_EQ(root->FindItemSz(CRZTMSTOrderDlg::kGoodsList) != nullptr, layout != "t1" && layout != "t5");
    }
    // The designer reaches it by the form type, through the seam.
    RegisterDesignFormBuilder("t_order_ui", &CRZTMSTOrderDlg::BuildDesignForm);
    // The seam passes on the builder's result, so this tree is the caller's to free as well. An
    // unknown form type gives null, which callers have to expect.
    std::unique_ptr<CControlItem> viaSeam(BuildDesignForm("t_order_ui"));
    EXPECT_NE(viaSeam, nullptr);
    EXPECT_EQ(BuildDesignForm("no_such_form"), nullptr);
    // Takes the registration back, as it is made through a free function and would otherwise
    // outlast this test.
    RegisterDesignFormBuilder("t_order_ui", nullptr);
}

} // namespace
