// The purchase order's default note layout: its measures in portrait and landscape, the title by
// print type, the goods table's columns and the signature bar, as the designer takes them.

#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/pss/orders/PurchaseOrderNoteLayout.h"
#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// The expected numbers are tied together. The goods table starts two rows below the first row: 459
// + 2 * 151 = 761 in portrait and 351 + 2 * 103 = 557 in landscape. It ends above the signature
// bar: 761 + 1530 = 2291 against 2328, and 557 + 1080 = 1637 against 1662. A change to one measure
// therefore usually moves several of these.
TEST(PurchaseNoteLayout, MeasuresFollowTheOrientation)
{
    struct Case {
        bool landscape;
        int rowHeight, valueWidth, firstRowTop, tableTop, tableHeight, barTop;
    } const cases[] = {
        {false, 151, 333, 459, 761, 1530, 2328},
        {true, 103, 623, 351, 557, 1080, 1662},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.landscape ? "landscape" : "portrait");
        const PurchaseNoteMeasures m = PurchaseNoteMeasuresFor(c.landscape);
        EXPECT_EQ(m.rowHeight, c.rowHeight);
        EXPECT_EQ(m.valueWidth, c.valueWidth);
        EXPECT_EQ(m.firstRowTop, c.firstRowTop);
        EXPECT_EQ(m.tableTop, c.tableTop);
        EXPECT_EQ(m.tableHeight, c.tableHeight);
        EXPECT_EQ(m.barTop, c.barTop);
    }
}

TEST(PurchaseNoteLayout, TheTreeNamesItsNoteAndPlacesTheGoodsTableAndSignatures)
{
    // Both print types share one geometry, so the expectations in the loop are the same for
    // either, apart from the title.
    for (const char* type : {"pss_receiving_order", "pss_p_order"}) {
        SCOPED_TRACE(type);
        const std::unique_ptr<CControlItem> note(BuildPurchaseNoteLayout(
            "PSS_P_ORDER", type, false, "杭州顺远物流", "王晓明", "2026-12-20 09:00:00"));
        ASSERT_TRUE(note);
        EXPECT_EQ(note->type, "note");
        EXPECT_EQ(note->table_name, "WMS_ORDER");
        EXPECT_EQ(note->value_rc, CRect(0, 0, 2100, 2970));
        const CControlItem* title = note->FindItemSz("title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->displayname, std::string(type) == "pss_receiving_order" ? "杭州顺远物流【收货单】"
                                                                                 : "杭州顺远物流【入库单】");
        const CControlItem* when = note->FindItemSz("op_time");
        ASSERT_NE(when, nullptr);
        // The label starts at the portrait firstRowTop and is one row high: 459 + 151 = 610.
        EXPECT_EQ(when->name_rc, CRect(280, 459, 460, 610));
        EXPECT_EQ(when->default_value, "2026-12-20 09:00:00");
        const CControlItem* goods = note->FindItemSz("PSS_P_ORDER_GOODS_LIST");
        ASSERT_NE(goods, nullptr);
        // The bottom edge is tableTop plus tableHeight, 761 + 1530 = 2291.
        EXPECT_EQ(goods->value_rc, CRect(100, 761, 2000, 2291));
        ASSERT_EQ(goods->GetChildCount(), 9);
        EXPECT_EQ(goods->GetChild(0)->name, "number");
        EXPECT_EQ(goods->GetChild(0)->name_rc.Width(), 172 - 21);
        EXPECT_EQ(goods->GetChild(8)->name, "descr");
        const CControlItem* bar = note->FindItemSz("bottom_bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->value_rc.top, 2328);
        // Searched from the bar and not from the note, so the name has to sit inside the signature
        // bar.
        const CControlItem* op = bar->FindItemSz("op_name");
        ASSERT_NE(op, nullptr);
        EXPECT_EQ(op->default_value, "王晓明");
        // 签收日期 with its 年, 月 and 日 parts, each after a line.
        int parts = 0;
        // This counts the bar's direct children; a part nested one level deeper would be missed.
        for (const CControlItem* child : bar->GetChildren())
            parts += child->name == "note_static" ? 1 : 0;
        EXPECT_EQ(parts, 3);
    }
}

class PurchaseNoteDesignerTest : public PssPageTest
{
};

TEST_F(PurchaseNoteDesignerTest, TheEditorGivesItsLayoutWithoutAWindow)
{
    CRZPSSPurchaseOrderDlg editor(nullptr);
    // With 1 as the second argument the page comes out landscape, 2970 wide and 2100 high.
    const std::unique_ptr<CControlItem> note(editor.BuildPrintLayout("pss_p_order", 1));
    ASSERT_TRUE(note);
    EXPECT_EQ(note->name, "PSS_P_ORDER");
    EXPECT_EQ(note->value_rc, CRect(0, 0, 2970, 2100));
    // Still no window handle after the build, so the layout can be had from an editor that was
    // never opened.
    EXPECT_EQ(editor.GetSafeHwnd(), nullptr);
}

} // namespace
