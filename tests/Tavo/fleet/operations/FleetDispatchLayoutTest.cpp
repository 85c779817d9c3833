// The dispatch order's forms: the grid both built-in layouts stand on, what each layout holds,
// the print canvas, the choice of the form, the history buttons and the button bar by rights.

#include "tests/Tavo/fleet/operations/FleetDispatchFixture.h"

#include "Tavo/controls/combo/MyDateTimeCtrl.h"
#include "Tavo/fleet/operations/FleetDispatchGrid.h"

#include <memory>
#include <set>
#include <string>
#include <utility>

namespace
{

TEST(FleetDispatchGridTest, LeftoverPixelsAreSplitOnBothSides)
{
    struct Case {
        int width, height;
        bool layoutB;
        int column, left, row, step;
    };
    const Case cases[] = {
        {1100, 740, false, 88, 22, 28, 28},
        {1100, 740, true, 88, 22, 28, 29},
        {1024, 700, false, 82, 20, 26, 26},
        {2100, 1400, true, 171, 24, 55, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const FleetDispatchGrid grid = MakeFleetDispatchGrid(c.width, c.height, c.layoutB);
        EXPECT_EQ(grid.column, c.column);
        EXPECT_EQ(grid.left, c.left);
        EXPECT_EQ(grid.row, c.row);
        EXPECT_EQ(grid.step, c.step);
        EXPECT_EQ(grid.ColumnX(12), c.width - c.left - (c.width - 12 * c.column) % 2);
    }
}

// Names of the root's direct children.
std::set<std::string> NamesOf(const CControlItem& root)
{
    std::set<std::string> names;
    for (const CControlItem* item : root.GetChildren())
        names.insert(item->name.str());
    return names;
}

TEST_F(FleetDispatchTest, LayoutsHoldTheirOwnFields)
{
    CRZFleetDispatchDlg builder(nullptr);
    builder.SetDialogSize(1100, 740);
    std::unique_ptr<CControlItem> a(builder.BuildLayoutByCode("d1", FALSE));
    std::unique_ptr<CControlItem> b(builder.BuildLayoutByCode("rz_1", FALSE));
    const auto inA = NamesOf(*a);
    const auto inB = NamesOf(*b);
    for (const char* shared :
         {"id", "title", "origin_station", "number", "consignor_name", "DISPATCH_GOODS_INFO",
          "settlement_type", "total_fee", "vehicle_number", "remark", "track_info", "freight"}) {
        EXPECT_TRUE(inA.count(shared)) << shared;
        EXPECT_TRUE(inB.count(shared)) << shared;
    }
    for (const char* onlyA :
         {"chartered_or_r_price", "is_chartered", "r_price", "r_weight", "r_total_fee", "stuff_1"}) {
        EXPECT_TRUE(inA.count(onlyA)) << onlyA;
        EXPECT_FALSE(inB.count(onlyA)) << onlyA;
    }
    for (const char* onlyB : {"co_pilot_name", "co_pilot_phone"}) {
        EXPECT_TRUE(inB.count(onlyB)) << onlyB;
        EXPECT_FALSE(inA.count(onlyB)) << onlyB;
    }
    // The goods lists differ in their columns.
    const CControlItem* goodsA = a->FindItemSz("DISPATCH_GOODS_INFO");
    const CControlItem* goodsB = b->FindItemSz("DISPATCH_GOODS_INFO");
    ASSERT_NE(goodsA, nullptr);
    ASSERT_NE(goodsB, nullptr);
    EXPECT_EQ(goodsA->GetChildCount(), 17);
    EXPECT_EQ(goodsB->GetChildCount(), 15);
    EXPECT_NE(goodsA->FindItemSz("actual_weight"), nullptr);
    EXPECT_NE(goodsB->FindItemSz("volume"), nullptr);
    for (const CControlItem* column : goodsA->GetChildren())
        EXPECT_NE(column->fmt & 0x4000, 0u) << column->name.str();

    // Layout A's places on the grid of 1100 x 740: cw 88, L 22, r 28.
    const CControlItem* settlement = a->FindItemSz("settlement_type");
    EXPECT_EQ(settlement->name_rc.left, 22);
    EXPECT_EQ(settlement->value_rc.Width(), 2 * 88);
    EXPECT_EQ(settlement->value_color, COLORREF(255)); // required
    const CControlItem* number = a->FindItemSz("number");
    EXPECT_EQ(number->value_rc.right, 1100 - 22);
    EXPECT_EQ(number->namealign, 0x20000000u);
    EXPECT_EQ(a->FindItemSz("remark")->value_rc.Width(), 11 * 88);
    EXPECT_EQ(a->FindItemSz("track_info")->value_rc.right, 22 + 12 * 88);
    // Layout B's total has its own caption colour and its vehicle is not required.
    EXPECT_EQ(b->FindItemSz("total_fee")->value_color, COLORREF(200));
    EXPECT_NE(b->FindItemSz("vehicle_number")->value_color, COLORREF(255));
}

// The header row holds more than a narrow dialog's width. Its captions and boxes never cover
// one another, in the row's order; the batch caption takes its own width after the carrier's box;
// the batch box holds a batch number of sixteen characters and the time's box its whole date and
// time; where the row has room, the boxes keep their widths.
TEST_F(FleetDispatchTest, TheHeaderRowsCaptionsAndBoxesStandInTurnAndHoldTheirValues)
{
    const struct {
        const char* layout;
        int width, height;
    } cases[] = {{"d1", 1100, 740}, {"d1", 1210, 790},   {"d1", 1320, 888},
                 {"d1", 1400, 820}, {"rz_1", 1100, 740}, {"rz_1", 1210, 790}};
    const char* const row[] = {"origin_station", "dest_station",  "supplier",
                               "batch_number",   "dispatch_time", "number"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " at " + std::to_string(c.width));
        CRZFleetDispatchDlg builder(nullptr);
        builder.SetDialogSize(c.width, c.height);
        std::unique_ptr<CControlItem> form(builder.BuildLayoutByCode(c.layout, FALSE));
        int right = 0;
        for (const char* name : row) {
            const CControlItem* field = form->FindItemSz(name);
            ASSERT_NE(field, nullptr) << name;
            CSize caption;
            builder.MeasureText(field->displayname.GetString(), caption);
            EXPECT_GE(field->name_rc.left, right) << name << " stands over the field before it";
            EXPECT_GE(field->name_rc.Width(), caption.cx) << name;
            EXPECT_EQ(field->value_rc.left, field->name_rc.right) << name;
            right = field->value_rc.right;
        }
        EXPECT_LE(right, c.width - (c.width - 12 * ((c.width - 40) / 12)) / 2);
        CSize batchNumber;
        builder.MeasureText("PCYS2612180002-1", batchNumber);
        EXPECT_GE(form->FindItemSz("batch_number")->value_rc.Width(), batchNumber.cx + 4);
        CSize digits;
        builder.MeasureText("2014", digits);
        const CControlItem* time = form->FindItemSz("dispatch_time");
        const int kind = time->type == "date" ? CMyDateTimeCtrl::KIND_DATE : CMyDateTimeCtrl::KIND_DATETIME;
        EXPECT_GE(time->value_rc.Width(),
                  CMyDateTimeCtrl::FittingWidth(static_cast<int>(digits.cx) - 4, kind) + 2);
    }
    // Where the row has room every box keeps its width.
    CRZFleetDispatchDlg wide(nullptr);
    wide.SetDialogSize(1600, 900);
    std::unique_ptr<CControlItem> form(wide.BuildLayoutByCode("d1", FALSE));
    const bool dateOnly = form->FindItemSz("dispatch_time")->type == "date";
    for (const auto& [name, width] :
         {std::pair{"dest_station", 120}, std::pair{"supplier", 140}, std::pair{"batch_number", 120},
          std::pair{"dispatch_time", dateOnly ? 2 * 130 - 20 : 2 * 130}})
        EXPECT_EQ(form->FindItemSz(name)->value_rc.Width(), width) << name;
}

// The three rows of the tracking text are whole pixels of the dialog's height: the box ends above
// 选项设置 and 截屏 however the height divides. A printed form has no buttons and keeps its rows.
TEST_F(FleetDispatchTest, TheTrackingBoxEndsAboveTheSmallButtons)
{
    for (const auto& [width, height] : {std::pair{1100, 740}, std::pair{1100, 720}, std::pair{1210, 790},
                                        std::pair{1320, 768}, std::pair{1320, 888}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        for (const char* layout : {"d1", "rz_1"}) {
            CRZFleetDispatchDlg builder(nullptr);
            builder.SetDialogSize(width, height);
            std::unique_ptr<CControlItem> form(builder.BuildLayoutByCode(layout, FALSE));
            const CControlItem* track = form->FindItemSz("track_info");
            ASSERT_NE(track, nullptr);
            EXPECT_LT(track->value_rc.bottom, CRZFleetDispatchDlg::SmallButtonsTop(height)) << layout;
            EXPECT_GT(track->value_rc.Height(), 2 * ((height - 60) / 24)) << layout;
        }
    }
    OpenNew();
    const CControlItem* track = editor->FindItem(CRZFleetDispatchDlg::kTable)->FindItemSz("track_info");
    for (const int button : {1675, 1808})
        EXPECT_LT(track->value_rc.bottom, editor->FindItemById(button)->name_rc.top) << button;
    CRZFleetDispatchDlg printer(nullptr);
    std::unique_ptr<CControlItem> print(printer.BuildLayoutByCode("", TRUE));
    EXPECT_EQ(print->FindItemSz("track_info")->value_rc.Height(), 3 * 55 + 3);
}

TEST_F(FleetDispatchTest, PrintLayoutsUseTheirOwnCanvas)
{
    CRZFleetDispatchDlg builder(nullptr);
    builder.SetDialogSize(900, 600);
    std::unique_ptr<CControlItem> print(builder.BuildLayoutByCode("", TRUE));
    EXPECT_EQ(print->value_rc, CRect(0, 0, 2100, 1400));
    EXPECT_EQ(print->fmt & 0x2000000, 0u);
    EXPECT_NE(print->FindItemSz("co_pilot_name"), nullptr); // layout B
    // cw 171, L 24 on the 2100-pixel canvas.
    EXPECT_EQ(print->FindItemSz("settlement_type")->name_rc.left, 24);
    EXPECT_EQ(builder.m_requestedWidth, 2100);
}

TEST_F(FleetDispatchTest, FormChoiceFollowsTheOption)
{
    struct Case {
        const char* option;
        bool layoutA;
    };
    for (const Case& c : {Case{"d1", true}, Case{"rz_1", false}, Case{"custom", true}}) {
        SCOPED_TRACE(c.option);
        session.dispatchUi = c.option;
        OpenNew();
        EXPECT_EQ(Field("r_total_fee") != nullptr, c.layoutA);
        EXPECT_EQ(Field("co_pilot_name") != nullptr, !c.layoutA);
        // Every form gets the hidden department and the unit items.
        EXPECT_EQ(Field("department_id")->GetValue(), "12");
        EXPECT_NE(Field("unit_of_weight"), nullptr);
        EXPECT_EQ(Field("remark")->table_type_item_value, "dispatch");
        // The title left the form for the dialog.
        EXPECT_EQ(Field("title"), nullptr);
        ASSERT_NE(editor->FindItem("title"), nullptr);
        EXPECT_EQ(editor->FindItem("title")->GetValue().str(), Utf8Text(u8"杭州顺达物流【派车单】"));
        editor->DestroyWindow();
    }
}

TEST_F(FleetDispatchTest, HistoryButtonsFollowTheOptionInBothLayouts)
{
    for (const char* layout : {"d1", "rz_1"}) {
        for (const bool hidden : {false, true}) {
            SCOPED_TRACE(std::string(layout) + (hidden ? " hidden" : " shown"));
            session.dispatchUi = layout;
            session.notShowConsignmentHistory = hidden;
            OpenNew();
            EXPECT_EQ(editor->FindItemById(1987) != nullptr, !hidden);
            EXPECT_EQ(editor->FindItemById(1423) != nullptr, !hidden);
            EXPECT_EQ((Field("consignor_name")->fmt & 0x4000000) != 0, !hidden);
            editor->DestroyWindow();
        }
    }
}

TEST_F(FleetDispatchTest, ButtonBarFollowsTheRights)
{
    struct Case {
        std::set<std::string> rights;
        std::set<int> buttons; // of the rights-bound ones
    };
    const Case cases[] = {
        {{}, {}},
        {{"dispatch_insert"}, {1900, 1557, 1901, 1905}},
        {{"dispatch_update"}, {1938, 1901, 1905}},
        {{"dispatch_invalid"}, {1937}},
        {{"dispatch_insert", "dispatch_update", "dispatch_invalid"}, {1900, 1557, 1938, 1901, 1905, 1937}},
    };
    for (const Case& c : cases) {
        env.rights.children.clear();
        std::string label;
        for (const std::string& right : c.rights) {
            env.Grant(right.c_str());
            label += right + " ";
        }
        SCOPED_TRACE(label);
        OpenNew();
        for (const int id : {1900, 1557, 1938, 1901, 1905, 1937})
            EXPECT_EQ(editor->FindItemById(id) != nullptr, c.buttons.count(id) == 1) << id;
        for (const int id : {1902, 1936, 1675, 1808})
            EXPECT_NE(editor->FindItemById(id), nullptr) << id;
        // 打印 follows the last granted button; 退出 sits at the right margin.
        CControlItem* exitButton = editor->FindItemById(kCmdExit);
        EXPECT_EQ(exitButton->name_rc.left, 1100 - 22 - 90);
        editor->DestroyWindow();
    }
}

} // namespace
