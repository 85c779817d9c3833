// The property panel on the designer page: what it shows of an element, what 应用 writes, the
// switches that act at once, and the commands it passes on (fonts, borders, order, shifts).

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/forms/InputNumberDlg.h"
#include "Tavo/print/SetFontDlg.h"
#include "Tavo/print/SetTableFormatDlg.h"
#include "Tavo/print/SortItemDlg.h"
#include "tests/Tavo/print/DesignerFixture.h"

#include "platform/controls/ComboBox.h"

#include <functional>

using namespace platform::test;

namespace
{

// The tests share one sequence. Show selects an element and the panel fills from it, the test sets
// panel members, UpdateData(FALSE) copies them into the controls, and Press(1029) writes them to
// the element. Members set without UpdateData(FALSE) would leave the old values in the controls.
class PropertyPanelTest : public DesignerFixture
{
  protected:
    CRightPanelSubDlg& Panel() { return designer->GetPanel(); }
    void Show(CControlItem* item) { designer->SelectItemNode(item); }
    // SendMessage returns only after the handler has run, so a test can check the element on the
    // next line. The message does not toggle a check box, so tests set its state with
    // CheckDlgButton first.
    void Press(int id) { Panel().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // Starting at -1 searches the list from its top, and the whole entry must match. A kind that
    // is not in the list gives CB_ERR, which is -1.
    int KindIndex(const char* kind)
    {
        // The box is a window of the template, not a CComboBox object: ask it by message.
        return static_cast<int>(Panel().SendDlgItemMessage(1075, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                           reinterpret_cast<LPARAM>(kind)));
    }
    // Answers the next modal dialog with the action on the dialog object.
    template <class Dialog> static void Answer(const std::function<void(Dialog&)>& action)
    {
        // Queue the action before sending the command that opens the dialog, because that command
        // does not return until the dialog closes. The static_cast checks nothing, so Dialog must
        // be the class that really opens next.
        PushModalAction(
            [action](HWND hwnd) { action(*static_cast<Dialog*>(CWnd::FromHandlePermanent(hwnd))); });
    }
};

} // namespace

TEST_F(PropertyPanelTest, ApplyingTwiceChangesNothingTheSecondTime)
{
    OpenDesigner();
    // Covers the root and its direct children; columns inside a list are not visited on their own.
    std::vector<CControlItem*> elements{designer->GetRoot()};
    for (CControlItem* child : designer->GetRoot()->GetChildren())
        elements.push_back(child);
    for (CControlItem* element : elements) {
        SCOPED_TRACE(element->name.GetString());
        // Applying an empty code opens a modal warning, and no answer is queued for one here.
        if (element->name.IsEmpty())
            continue;
        Show(element);
        Panel().Apply();
        // The reference is the state after the first apply, so that one may still normalise
        // values. Only a difference made by the second apply fails the test.
        const CString once = element->WriteXml();
        Show(element);
        Panel().Apply();
        EXPECT_EQ(element->WriteXml(), once);
    }
}

TEST_F(PropertyPanelTest, ShowsTheRectanglesAndWritesEditedOnes)
{
    OpenDesigner();
    // The type is needed as well as the name, since the form also holds a code_128 element called
    // "number".
    CControlItem* number = Find(designer->GetRoot(), "number", "edit");
    Show(number);
    CRightPanelSubDlg& panel = Panel();
    EXPECT_EQ(panel.m_code, "number");
    EXPECT_EQ(panel.m_caption, "运单号:");
    EXPECT_EQ(panel.m_x, 100);
    EXPECT_EQ(panel.m_width, 200);
    EXPECT_EQ(panel.m_length, 800);
    EXPECT_EQ(panel.m_below, 0);
    // Caption, size, value below the caption, flags, alignments and fonts from the controls.
    panel.m_caption = "单号:";
    panel.m_x = 120;
    panel.m_height = 80;
    panel.m_below = 1;
    panel.m_length = 90;
    panel.m_border = 1;
    panel.m_noPrint = 1;
    panel.m_nameHorizontal = 2;
    panel.m_valueVertical = 0;
    // These two members hold positions in their lists, not the size or weight itself: entry 8 is
    // 14 and entry 4 is 700.
    panel.m_nameSize = 8;    // "14"
    panel.m_valueWeight = 4; // "700"
    panel.UpdateData(FALSE);
    Press(1029);
    EXPECT_EQ(number->displayname, "单号:");
    // The left edge moves to 120 and the width of 200 puts the right edge at 320. The top stays at
    // 170, and the new height of 80 gives a bottom of 250.
    EXPECT_EQ(number->name_rc, CRect(120, 170, 320, 250));
    // With the value below the caption, m_length is the height of the value box instead of its
    // width. The box starts at the caption's bottom, 250, ends at 250 + 90 = 340, and takes over
    // the caption's left and right edges.
    EXPECT_EQ(number->value_rc, CRect(120, 250, 320, 340));
    // The mask holds two flags, 0x1000 and 0x400, and both must be set; other bits of fmt are
    // ignored.
    EXPECT_EQ(number->fmt & 0x1400, 0x1400U);
    EXPECT_EQ(number->namealign, 0x20000000U);
    EXPECT_EQ(number->valuealign, 0x12000000U); // left as shown, top as chosen
    EXPECT_EQ(number->name_font_size, 14);
    EXPECT_EQ(number->value_font_weight, 700);
}

TEST_F(PropertyPanelTest, AnEmptyCodeIsRefusedBeforeTheKindChanges)
{
    OpenDesigner();
    CControlItem* number = Find(designer->GetRoot(), "number", "edit");
    // This child is a marker. Changing to datesp replaces the children with year, month and day,
    // so "keep" survives only if the refusal comes before any rebuilding.
    auto* day = new CControlItem;
    day->name = "keep";
    number->AddChild(day);
    Show(number);
    Panel().m_code.Empty();
    Panel().m_kind = KindIndex("datesp");
    Panel().UpdateData(FALSE);
    CString warned;
    Answer<CWarningDlg>([&warned](CWarningDlg& box) {
        // The text is copied out while the box is open. If no warning appeared, warned would stay
        // empty and the comparison below would fail.
        warned = box.m_text;
        box.EndDialog(IDOK);
    });
    Press(1029);
    EXPECT_EQ(warned, "代码不能为空!");
    EXPECT_EQ(number->type, "edit");
    ASSERT_EQ(number->GetChildCount(), 1);
    EXPECT_EQ(number->GetChild(0)->name, "keep");
}

TEST_F(PropertyPanelTest, KindChangesRebuildChildrenAlsoInTheTree)
{
    OpenDesigner();
    CControlItem* number = Find(designer->GetRoot(), "number", "edit");
    Show(number);
    Panel().m_kind = KindIndex("datesp");
    Panel().UpdateData(FALSE);
    Press(1029);
    EXPECT_EQ(number->type, "datesp");
    ASSERT_EQ(number->GetChildCount(), 3);
    const char* parts[] = {"year", "month", "day"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(number->GetChild(i)->name, parts[i]);
        // The element's children and the tree nodes are separate structures, and a kind change has
        // to update both.
        EXPECT_NE(designer->FindNode(number->GetChild(i)), nullptr);
    }
    // A bool selector without a lookup gets 是 and 否; "null" empties the kind.
    number->db_type = "bool";
    Show(number);
    Panel().m_kind = KindIndex("selector");
    Panel().UpdateData(FALSE);
    Press(1029);
    ASSERT_EQ(number->GetChildCount(), 2);
    EXPECT_EQ(number->GetChild(0)->displayname, "是");
    Show(number);
    Panel().m_kind = KindIndex("null");
    Panel().UpdateData(FALSE);
    Press(1029);
    EXPECT_TRUE(number->type.IsEmpty());
    Show(number);
    // An empty type is shown as the "null" entry, so the kind survives being written and shown
    // again.
    EXPECT_EQ(Panel().m_kind, KindIndex("null"));
}

TEST_F(PropertyPanelTest, ChineseDefaultTextSurvivesShowDependsOnValueAndApply)
{
    OpenDesigner();
    CControlItem* number = Find(designer->GetRoot(), "number", "edit");
    Show(number);
    Panel().m_default = "运费到付（现金）";
    Panel().m_dependsOnValue = 1;
    Panel().UpdateData(FALSE);
    Press(1029);
    // The panel works with the GBK text while the element stores UTF-8, so the stored fields are
    // compared byte by byte with the converted string.
    const std::string utf8 = GbkToUtf8String("运费到付（现金）");
    EXPECT_EQ(std::string(number->default_value.GetString()), utf8);
    EXPECT_EQ(std::string(number->raw_value.GetString()), utf8);
    EXPECT_EQ(std::string(number->value.GetString()), utf8);
    Show(number);
    EXPECT_EQ(Panel().m_default, "运费到付（现金）");
    // Switching 依赖值 off and on shows the default and the alternative value in turn.
    for (int tick : {0, 1}) {
        // CheckDlgButton changes the box without notifying the dialog, so the click is sent
        // separately. The box starts ticked, which makes 0 and then 1 two real changes.
        Panel().CheckDlgButton(1063, tick);
        Press(1063);
        EXPECT_EQ(Panel().m_default, "运费到付（现金）");
    }
    // Applying again after the switches must give the same bytes; a text converted to UTF-8 twice
    // would differ.
    Press(1029);
    EXPECT_EQ(std::string(number->default_value.GetString()), utf8);
}

TEST_F(PropertyPanelTest, PageNumberPlaceAndRootSwitches)
{
    OpenDesigner();
    CControlItem* root = designer->GetRoot();
    Show(root);
    Panel().m_pageNumber = 4;
    Panel().UpdateData(FALSE);
    Press(1029);
    // The choice at position 4 is stored on the root as the attribute text "bottom", and showing
    // the root turns it back into 4.
    EXPECT_EQ(root->GetAttribute("page_type"), "bottom");
    Show(root);
    EXPECT_EQ(Panel().m_pageNumber, 4);
    // 横打 and 打印表头 act at once, set and cleared.
    for (int on : {1, 0}) {
        Panel().CheckDlgButton(1040, on);
        Panel().CheckDlgButton(1073, on);
        // One click message is enough for both boxes: the handler brings both root flags in line
        // with them, without 应用.
        Press(1040);
        EXPECT_EQ((root->fmt & 0x800000) != 0, on == 1);
        EXPECT_EQ((root->fmt & 0x8000000) != 0, on == 1);
    }
}

TEST_F(PropertyPanelTest, ListSequenceAndFixedLength)
{
    OpenDesigner();
    CControlItem* goods = nullptr;
    for (CControlItem* child : designer->GetRoot()->GetChildren()) {
        if (child->type == "list")
            goods = child;
    }
    ASSERT_NE(goods, nullptr);
    // The flag has the opposite sense to the box: a clear bit shows as a ticked sequence, and
    // unticking 1010 sets the bit on apply. Clearing it first gives the test a known start.
    goods->fmt &= ~0x10000000U;
    Show(goods);
    EXPECT_EQ(Panel().m_sequence, 1);
    EXPECT_EQ(Panel().m_below, 1);
    Panel().CheckDlgButton(1010, 0);
    Panel().CheckDlgButton(1000, 1);
    Press(1000);
    // This bit is checked before 1029 is pressed, because switch 1000 writes to the element at
    // once.
    EXPECT_NE(goods->fmt & 0x80000000U, 0U);
    Press(1029);
    EXPECT_NE(goods->fmt & 0x10000000U, 0U);
}

TEST_F(PropertyPanelTest, FontsBordersOrderAndShiftsGoThroughTheirDialogs)
{
    OpenDesigner();
    CControlItem* root = designer->GetRoot();
    CControlItem* goods = nullptr;
    for (CControlItem* child : root->GetChildren()) {
        if (child->type == "list")
            goods = child;
    }
    ASSERT_NE(goods, nullptr);
    Show(goods);
    // The caption font of the list and all its columns.
    Answer<CSetFontDlg>([](CSetFontDlg& d) {
        static_cast<CMyComboBox*>(d.FindItem("font_name")->window)->SelectString("Noto Sans CJK SC", TRUE);
        static_cast<CMyComboBox*>(d.FindItem("font_size")->window)->SelectString("12", TRUE);
        static_cast<CMyComboBox*>(d.FindItem("font_weight")->window)->SelectString("700", TRUE);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
    });
    designer->OnSetTitleFont();
    EXPECT_EQ(goods->name_font_name, "Noto Sans CJK SC");
    EXPECT_EQ(goods->name_font_size, 12);
    // Guards the access to the second column below, which shows that the font reached the columns
    // and not only the list.
    ASSERT_GT(goods->GetChildCount(), 1);
    EXPECT_EQ(goods->GetChild(1)->name_font_weight, 700);

    // Borders: hide the vertical rules of the list.
    Answer<CSetTableFormatDlg>([](CSetTableFormatDlg& d) {
        static_cast<CMyCheckBox*>(d.FindItem("hide_v_line")->window)->SetCheck(TRUE, TRUE);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(1911, BN_CLICKED), 0);
    });
    Press(1042);
    EXPECT_NE(goods->fmt & 0x4U, 0U);

    // 排序: the first column moved to the end relinks the columns.
    const CString first = goods->GetChild(0)->name;
    Answer<CSortItemDlg>([](CSortItemDlg& d) {
        // The selection follows the moved column. With columns a, b, c the steps give b, a, c and
        // then b, c, a. The loop ends before the last entry, which has nothing below it.
        for (int i = 0; i + 1 < d.m_list.GetCount(); ++i) {
            d.m_list.SetCurSel(i);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(CSortItemDlg::kDownId, BN_CLICKED), 0);
        }
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    Press(1032);
    EXPECT_EQ(goods->GetChild(goods->GetChildCount() - 1)->name, first);
    HTREEITEM goodsNode = designer->FindNode(goods);
    // The tree is walked sibling by sibling to its last column, to check that it shows the new
    // order as the element does.
    HTREEITEM lastNode = designer->GetTree().GetChildItem(goodsNode);
    while (designer->GetTree().GetNextSiblingItem(lastNode) != nullptr)
        lastNode = designer->GetTree().GetNextSiblingItem(lastNode);
    EXPECT_EQ(designer->GetTree().GetItemText(lastNode),
              goods->GetChild(goods->GetChildCount() - 1)->displayname);

    // 左右平移 −5 mm moves every element 50 units left.
    CControlItem* number = Find(root, "number", "edit");
    // Taken before the shift, since the command changes the rectangle in place. One millimetre is
    // 10 units, so -5 becomes -50.
    const int left = number->name_rc.left;
    Answer<CInputNumberDlg>([](CInputNumberDlg& d) {
        d.GetDlgItem(CInputNumberDlg::kValueId)->SetWindowText("-5");
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    Press(1008);
    EXPECT_EQ(number->name_rc.left, left - 50);
}

// 应用 on an element without a caption box (the bar code) or on the page's root writes the same
// boxes back: the element keeps its place and the page its size.
TEST_F(PropertyPanelTest, ApplyKeepsBarCodesInPlaceAndThePageItsSize)
{
    OpenDesigner();
    CControlItem* root = designer->GetRoot();
    CControlItem* code = Find(root, "number", "code_128");
    ASSERT_NE(code, nullptr);
    // Both rectangles are copied before the first apply, so the later checks compare with the
    // untouched layout.
    const CRect codeValue = code->value_rc;
    const CRect page = root->value_rc;
    Show(code);
    // With no caption box to measure, the panel takes the position from the value box and shows
    // its width as the length.
    EXPECT_EQ(Panel().m_x, codeValue.left);
    EXPECT_EQ(Panel().m_length, codeValue.Width());
    Press(1029);
    EXPECT_EQ(code->value_rc, codeValue);
    // The caption must stay without width; otherwise applying would give the bar code a caption
    // box.
    EXPECT_EQ(code->name_rc.Width(), 0);
    Show(root);
    EXPECT_EQ(Panel().m_width, page.Width());
    Press(1029);
    EXPECT_EQ(root->value_rc, page);
}
