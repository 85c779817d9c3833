// The sales notes' default layout: the measures in both orientations, the rectangles built
// from them, the title with and without a department title, and the same tree for both print
// types of the editor, built without a window.

#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"
#include "Tavo/pss/sales/SalesOrderNoteLayout.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

namespace
{

// Writes an item and, depth first, its children as one line each, so that two trees can be
// compared as text and a difference shows in the failure message. It covers names, captions, types
// and both rectangles; default values and format flags are not in it, so trees that differ in
// those still compare equal.
std::string SnDump(const CControlItem& item)
{
    std::string text = item.name.str() + "|" + item.displayname.str() + "|" + item.type.str() + "|" +
                       std::to_string(item.name_rc.left) + "," + std::to_string(item.name_rc.top) + "," +
                       std::to_string(item.name_rc.right) + "," + std::to_string(item.name_rc.bottom) + "|" +
                       std::to_string(item.value_rc.left) + "," + std::to_string(item.value_rc.top) + "," +
                       std::to_string(item.value_rc.right) + "," + std::to_string(item.value_rc.bottom) +
                       "\n";
    // Children are taken in their stored order, so the same fields in another order give another
    // text. Skipping out_time leaves out that item's own children too.
    for (const CControlItem* child : item.GetChildren()) {
        // The out time's default is the clock's.
        if (child->name != "out_time")
            text += SnDump(*child);
    }
    return text;
}

} // namespace

TEST(SalesNoteLayout, MeasuresInBothOrientations)
{
    // The figures hang together, which helps when one has to change. Upright, the second column is
    // 280 + 180 + 333 = 793 and the third 793 + 180 + 333 = 1306; the table starts two rows under
    // the header, 459 + 2 * 151 = 761, and the bar stands 37 below the table's end, 761 + 1530 +
    // 37 = 2328.
    struct Case {
        bool landscape;
        int rowHeight, valueWidth, headerTop, secondColumn, thirdColumn, tableTop, tableHeight, barTop,
            operatorTop, signatureTop, goodsUnit, dateUnit;
    } const cases[] = {
        {false, 151, 333, 459, 793, 1306, 761, 1530, 2328, 2365, 2591, 172, 37},
        {true, 103, 623, 351, 1083, 1886, 557, 1080, 1662, 1687, 1841, 251, 69},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landscape);
        const SalesNoteMeasures m = SalesNoteMeasuresFor(c.landscape);
        EXPECT_EQ(m.rowHeight, c.rowHeight);
        EXPECT_EQ(m.valueWidth, c.valueWidth);
        EXPECT_EQ(m.headerTop, c.headerTop);
        EXPECT_EQ(m.secondColumn, c.secondColumn);
        EXPECT_EQ(m.thirdColumn, c.thirdColumn);
        EXPECT_EQ(m.tableTop, c.tableTop);
        EXPECT_EQ(m.tableHeight, c.tableHeight);
        EXPECT_EQ(m.barTop, c.barTop);
        EXPECT_EQ(m.operatorTop, c.operatorTop);
        EXPECT_EQ(m.signatureTop, c.signatureTop);
        EXPECT_EQ(m.goodsUnit, c.goodsUnit);
        EXPECT_EQ(m.dateUnit, c.dateUnit);
    }
}

TEST(SalesNoteLayout, TheNotePlacesItsFieldsTableAndSignaturesByTheMeasures)
{
    const std::unique_ptr<CControlItem> note(
        BuildSalesNoteLayout("PSS_S_ORDER", false, "杭州总部", "王晓明", "now"));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->name, "PSS_S_ORDER");
    EXPECT_EQ(note->table_name, "WMS_ORDER");
    EXPECT_EQ(note->value_rc, CRect(0, 0, 2100, 2970));
    const CControlItem* title = note->FindItemSz("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->displayname, "杭州总部【入库单】");
    // The title box is two rows high: 120 + 2 * 151 = 422.
    EXPECT_EQ(title->name_rc, CRect(100, 120, 2000, 422));
    // One field's two rectangles: caption is compared with name_rc and value with value_rc. In the
    // header a caption is 180 wide and its value follows at once, so out_time runs 280 to 460 and
    // then 460 to 793. The signature fields have a value of no height at the caption's lower edge,
    // 2742.
    struct Place {
        const char* name;
        CRect caption;
        CRect value;
    } const places[] = {
        {"out_time", CRect(280, 459, 460, 610), CRect(460, 459, 793, 610)},
        {"warehouse_name", CRect(793, 459, 973, 610), CRect(973, 459, 1306, 610)},
        {"order_number", CRect(1306, 459, 1486, 610), CRect(1486, 459, 1819, 610)},
        {"customer_name", CRect(280, 610, 460, 761), CRect(460, 610, 793, 761)},
        {"remark", CRect(793, 610, 973, 761), CRect(973, 610, 1306, 761)},
        {"PSS_S_ORDER_GOODS_LIST", CRect(100, 761, 2000, 761), CRect(100, 761, 2000, 2291)},
        {"bottom_bar", CRect(100, 2328, 1900, 2328), CRect(100, 2328, 1900, 2932)},
        {"op_name", CRect(100, 2365, 280, 2516), CRect(280, 2365, 446, 2516)},
        {"charge_name", CRect(100, 2591, 370, 2742), CRect(370, 2742, 637, 2742)},
        {"signed_date", CRect(793, 2591, 973, 2742), CRect(973, 2742, 1306, 2742)},
        {"verification_info", CRect(1486, 2591, 1666, 2742), CRect(1666, 2742, 1999, 2742)},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        // Asserted inside the loop, since the rectangles are read through this pointer; a missing
        // field ends the test under its traced name.
        const CControlItem* item = note->FindItemSz(p.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc, p.caption);
        EXPECT_EQ(item->value_rc, p.value);
    }
    // The time and the operator are passed in as text and must arrive unchanged as defaults, so
    // the builder itself needs neither clock nor account.
    EXPECT_EQ(note->FindItemSz("out_time")->default_value, "now");
    EXPECT_EQ(note->FindItemSz("op_name")->default_value, "王晓明");
    // The goods columns' widths in the unit of 172.
    const CControlItem* goods = note->FindItemSz("PSS_S_ORDER_GOODS_LIST");
    // A column's width is held in name_rc.right. Several are plain shares of the unit: 129 is
    // three quarters of 172, 258 one and a half, 344 twice.
    const int widths[] = {151, 365, 323, 129, 151, 258, 172, 151, 344};
    // The count is asserted first because the loop below steps through widths once per column and
    // would read past its end if there were more.
    ASSERT_EQ(goods->GetChildren().size(), std::size(widths));
    int n = 0;
    for (const CControlItem* column : goods->GetChildren())
        EXPECT_EQ(column->name_rc.right, widths[n++]) << column->name.str();
}

TEST(SalesNoteLayout, AnEmptyDepartmentTitleLeavesTheNotesWordAlone)
{
    // Built in landscape, so the test also sees the page's sides exchanged, 2970 by 2100.
    const std::unique_ptr<CControlItem> note(BuildSalesNoteLayout("PSS_S_ORDER", true, "", "", "now"));
    EXPECT_EQ(note->FindItemSz("title")->displayname, "【入库单】");
    EXPECT_EQ(note->value_rc, CRect(0, 0, 2970, 2100));
}

TEST(SalesNoteLayout, BothPrintTypesOfTheEditorGetTheSameTreeWithoutAWindow)
{
    // The editor is made as an object without a parent and no window is created for it.
    // BuildPrintLayout must work in that state, and the handle is checked at the end to show that
    // building the layouts did not create one.
    CRZPSSSalesOrderDlg editor(nullptr);
    const std::unique_ptr<CControlItem> out(editor.BuildPrintLayout("pss_s_order", 0));
    const std::unique_ptr<CControlItem> delivery(editor.BuildPrintLayout("pss_delivery_order", 0));
    ASSERT_TRUE(out && delivery);
    // The dumps can be equal because SnDump leaves out out_time, whose default may differ between
    // the two calls.
    EXPECT_EQ(SnDump(*out), SnDump(*delivery));
    EXPECT_EQ(editor.GetSafeHwnd(), nullptr);
}
