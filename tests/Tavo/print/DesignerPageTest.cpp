// The designer page: its tree of the layout, tree drags (one top node always, the dragged
// node's picture under the mouse, no drop into its own branch), paper-size
// conversion, .xml export and import (refusing what is no layout, holding imports to the
// engine's limits), pictures, and the picture of the whole page.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/print/PrintTemplateLimits.h"
#include "Tavo/store/LogisticsDB.h"
#include "src/crypto/Base64.h"
#include "tests/Tavo/print/DesignerFixture.h"
#include "tests/support/TempDir.h"

#include "platform/gdi/GdiImageList.h"
#include "platform/gdi/GdiPlus.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

class DesignerPageTest : public DesignerFixture
{
  protected:
    int CountNodes(HTREEITEM node)
    {
        int count = 0;
        for (; node != nullptr; node = designer->GetTree().GetNextSiblingItem(node))
            count += 1 + CountNodes(designer->GetTree().GetChildItem(node));
        return count;
    }
    static int CountItems(const CControlItem* item)
    {
        int count = 1;
        for (const CControlItem* child : item->GetChildren())
            count += CountItems(child);
        return count;
    }
    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    TempDir temp;
};

bool PngEncoder(CLSID* clsid)
{
    UINT count = 0;
    UINT size = 0;
    Gdiplus::GetImageEncodersSize(&count, &size);
    std::vector<BYTE> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(count, size, encoders);
    for (UINT i = 0; i < count; ++i) {
        if (std::u16string(encoders[i].MimeType) == u"image/png") {
            *clsid = encoders[i].Clsid;
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(DesignerPageTest, TheTreeHoldsOneNodePerItemUnderTheRoot)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CTreeCtrl& tree = page.GetTree();
    HTREEITEM top = tree.GetRootItem();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(tree.GetNextSiblingItem(top), nullptr);
    EXPECT_EQ(CountNodes(top), CountItems(page.GetRoot()));
    EXPECT_EQ(tree.GetItemText(top), "托运单");
    EXPECT_EQ(tree.GetSelectedItem(), top); // a loaded layout selects its root
    EXPECT_EQ(page.GetPanel().GetTemplateRoot(), page.GetRoot());
    EXPECT_EQ(page.GetCanvas()->GetRoot(), page.GetRoot());
}

TEST_F(DesignerPageTest, DraggedNodesReorderTheItemsAndATopLevelDropIsUndone)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CTreeCtrl& tree = page.GetTree();
    CControlItem* root = page.GetRoot();
    const int items = CountItems(root);
    CControlItem* first = root->GetChild(0);
    CControlItem* second = root->GetChild(1);
    // The tree moved the first node after the second.
    HTREEITEM top = tree.GetRootItem();
    tree.DeleteItem(page.FindNode(first));
    HTREEITEM moved = tree.InsertItem(first->displayname, top, page.FindNode(second));
    tree.SetItemData(moved, reinterpret_cast<DWORD_PTR>(first));
    page.SendMessage(WM_TREE_ITEM_MOVED, 0, 0);
    EXPECT_EQ(root->GetChild(0), second);
    EXPECT_EQ(root->GetChild(1), first);
    EXPECT_EQ(CountItems(root), items - CountItems(first) + 1 + (CountItems(first) - 1));
    const CString xml = page.ExportText();
    const auto at = [&xml](const CControlItem* item) {
        return xml.Find(CString("<name>") + item->name + "</name>");
    };
    EXPECT_GE(at(second), 0);
    EXPECT_LT(at(second), at(first));

    // A drop beside the root: nothing leaves the layout, and one top node stays.
    HTREEITEM stray = tree.InsertItem(second->displayname, TVI_ROOT, TVI_LAST);
    tree.SetItemData(stray, reinterpret_cast<DWORD_PTR>(second));
    page.SendMessage(WM_TREE_ITEM_MOVED, 0, 0);
    EXPECT_EQ(page.GetRoot(), root);
    EXPECT_EQ(root->GetChild(0), second);
    EXPECT_EQ(tree.GetNextSiblingItem(tree.GetRootItem()), nullptr);
    EXPECT_EQ(CountNodes(tree.GetRootItem()), CountItems(root));
}

// The mouse drags the waybill number's node onto the title's: the item follows its node, and a
// drop beside the top node changes nothing.
TEST_F(DesignerPageTest, MouseDragInTheTreeMovesTheItemUnderTheDropTarget)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CTreeCtrl& tree = page.GetTree();
    CControlItem* root = page.GetRoot();
    CControlItem* title = Find(root, "title");
    CControlItem* number = Find(root, "number", "edit");
    const auto rowOf = [&tree](HTREEITEM node) {
        for (int y = 0; y < 700; ++y) {
            if (tree.HitTest(CPoint(80, y)) == node)
                return CPoint(80, y + 2);
        }
        return CPoint(-1, -1);
    };
    const auto toPage = [&tree, &page](CPoint inTree) {
        tree.ClientToScreen(&inTree);
        page.ScreenToClient(&inTree);
        return inTree;
    };
    const int count = root->GetChildCount();
    const CPoint from = rowOf(page.FindNode(number));
    const CPoint onto = rowOf(page.FindNode(title));
    ASSERT_GE(from.y, 0);
    ASSERT_GE(onto.y, 0);
    MouseDown(tree.GetSafeHwnd(), from);
    MouseDragTo(tree.GetSafeHwnd(), CPoint(from.x + 12, from.y - 6));
    MouseDragTo(page.GetSafeHwnd(), toPage(onto));
    EXPECT_EQ(tree.GetDropHilightItem(), page.FindNode(title));
    MouseUp(page.GetSafeHwnd(), toPage(onto));
    ProcessEvents();
    EXPECT_EQ(root->GetChildCount(), count - 1);
    ASSERT_EQ(title->GetChildCount(), 1);
    EXPECT_EQ(title->GetChild(0), number);
    EXPECT_EQ(tree.GetParentItem(page.FindNode(number)), page.FindNode(title));
    EXPECT_EQ(tree.GetNextSiblingItem(tree.GetRootItem()), nullptr);

    // Dropped outside the tree: no target, nothing moves.
    const CPoint again = rowOf(page.FindNode(number));
    const CString before = root->WriteXml();
    MouseDown(tree.GetSafeHwnd(), again);
    MouseDragTo(tree.GetSafeHwnd(), CPoint(again.x + 12, again.y + 6));
    CRect treeRect;
    tree.GetClientRect(&treeRect);
    MouseUp(page.GetSafeHwnd(), toPage(CPoint(treeRect.right + 300, 40)));
    ProcessEvents();
    EXPECT_EQ(root->WriteXml(), before);
}

// While a node is dragged its picture follows the mouse over the tree, hot spot (8, 8); the
// drop takes it away. A node dropped into its own branch changes nothing.
TEST_F(DesignerPageTest, DraggedNodesPictureFollowsTheMouseAndAnOwnBranchDropChangesNothing)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CTreeCtrl& tree = page.GetTree();
    CControlItem* root = page.GetRoot();
    CControlItem* title = Find(root, "title");
    CControlItem* number = Find(root, "number", "edit");
    const auto rowOf = [&tree](HTREEITEM node) {
        for (int y = 0; y < 700; ++y) {
            if (tree.HitTest(CPoint(80, y)) == node)
                return CPoint(80, y + 2);
        }
        return CPoint(-1, -1);
    };
    const auto toPage = [&tree, &page](CPoint inTree) {
        tree.ClientToScreen(&inTree);
        page.ScreenToClient(&inTree);
        return inTree;
    };
    CRect treeRect;
    tree.GetClientRect(&treeRect);
    const CPoint from = rowOf(page.FindNode(number));
    ASSERT_GE(from.y, 0);
    HWND lock = nullptr;
    RECT shown{};
    EXPECT_FALSE(DragImageShown(lock, shown));
    MouseDown(tree.GetSafeHwnd(), from);
    MouseDragTo(tree.GetSafeHwnd(), CPoint(from.x + 12, from.y - 6));
    // Over the empty lower part of the tree, where it is all background.
    const CPoint below(treeRect.Width() / 3, treeRect.bottom - 60);
    MouseDragTo(page.GetSafeHwnd(), toPage(below));
    ProcessEvents();
    ASSERT_TRUE(DragImageShown(lock, shown));
    EXPECT_EQ(lock, tree.GetSafeHwnd());
    EXPECT_EQ(shown.left, below.x - 8);
    EXPECT_EQ(shown.top, below.y - 8);
    const CRect picture(shown);
    EXPECT_GT(picture.Width(), 20);
    EXPECT_GT(picture.Height(), 10);
    const Snapshot shot = RenderWindow(tree.GetSafeHwnd());
    shot.SavePng(temp.File("designer_tree_drag.png").c_str());
    if (const char* folder = std::getenv("TAVO_SHOT_DIR"))
        shot.SavePng((std::string(folder) + "/designer_tree_drag.png").c_str());
    // The node's row is drawn in the picture; the background around it stays the tree's.
    const COLORREF background = shot.Pixel(picture.left, picture.bottom + 12);
    EXPECT_GT(shot.CountDifferent(picture, background), picture.Width() * picture.Height() / 2);
    EXPECT_EQ(shot.CountDifferent(CRect(picture.left, picture.bottom + 4, picture.right, picture.bottom + 30),
                                  background),
              0);
    EXPECT_EQ(shot.CountDifferent(CRect(picture.right + 4, picture.top, picture.right + 40, picture.bottom),
                                  background),
              0);
    MouseUp(page.GetSafeHwnd(), toPage(CPoint(treeRect.right + 300, 40)));
    ProcessEvents();
    EXPECT_FALSE(DragImageShown(lock, shown));

    // The number goes under the title; then the title is dropped onto the number, its own child.
    MouseDown(tree.GetSafeHwnd(), from);
    MouseDragTo(tree.GetSafeHwnd(), CPoint(from.x + 12, from.y - 6));
    MouseDragTo(page.GetSafeHwnd(), toPage(rowOf(page.FindNode(title))));
    MouseUp(page.GetSafeHwnd(), toPage(rowOf(page.FindNode(title))));
    ProcessEvents();
    ASSERT_EQ(number->parent, title);
    tree.Expand(page.FindNode(title), TVE_EXPAND);
    ProcessEvents();
    const CString before = root->WriteXml();
    const int nodes = CountNodes(tree.GetRootItem());
    const CPoint titleRow = rowOf(page.FindNode(title));
    const CPoint numberRow = rowOf(page.FindNode(number));
    ASSERT_GE(numberRow.y, 0);
    MouseDown(tree.GetSafeHwnd(), titleRow);
    MouseDragTo(tree.GetSafeHwnd(), CPoint(titleRow.x + 12, titleRow.y + 6));
    MouseDragTo(page.GetSafeHwnd(), toPage(numberRow));
    MouseUp(page.GetSafeHwnd(), toPage(numberRow));
    ProcessEvents();
    EXPECT_EQ(root->WriteXml(), before);
    EXPECT_EQ(CountNodes(tree.GetRootItem()), nodes);
    EXPECT_EQ(number->parent, title);
}

TEST_F(DesignerPageTest, PaperSizeConversionScalesByTheSmallerRatio)
{
    struct Case {
        CRect rootName;
        CRect rootValue;
        double width, height;
        CRect item;
        CRect expected;
    };
    const Case cases[] = {
        // 2100 wide, 1400 high, to 1050 x 1400: factor 0.5; 7 becomes 3.
        {CRect(0, 0, 2100, 0), CRect(0, 0, 2100, 1400), 1050, 1400, CRect(7, 100, 207, 160),
         CRect(3, 50, 103, 80)},
        // A new layout (no name width): the height ratio alone.
        {CRect(0, 0, 0, 0), CRect(0, 0, 2100, 1400), 2100, 2800, CRect(10, 20, 30, 40),
         CRect(20, 40, 60, 80)},
        // Both entries 0: every coordinate 0.
        {CRect(0, 0, 2100, 0), CRect(0, 0, 2100, 1400), 0, 0, CRect(10, 20, 30, 40), CRect(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        CFormDesignSubDlg& page = OpenDesigner("s_order_temp", false);
        CControlItem* root = page.GetRoot();
        CControlItem* item = root->AddItem("x", "x", nullptr, "string", "edit", 0);
        item->name_rc = c.item;
        item->value_rc = c.item;
        root->name_rc = c.rootName;
        root->value_rc = c.rootValue;
        page.ConvertPaperSize(c.width, c.height);
        EXPECT_EQ(item->name_rc, c.expected);
        EXPECT_EQ(item->value_rc, c.expected);
        EXPECT_EQ(root->value_rc, CRect(0, 0, static_cast<int>(c.width), static_cast<int>(c.height)));
    }
}

TEST_F(DesignerPageTest, ExportAndImportRoundTripTheLayoutByteForByte)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CControlItem* number = Find(page.GetRoot(), "number", "edit");
    number->displayname = "运单号 \"A\" 'B' <&>";
    number->default_value = CString(GbkToUtf8String("到付").c_str());
    number->SetFontSpec("黑体", 14, 700, TRUE, FALSE);
    number->fmt |= kFmtFramed;
    const CString before = page.GetRoot()->WriteXml();
    const std::string path = temp.File("waybill.xml");
    PushFileAnswer({path});
    page.OnExportTemplate();
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, std::string(before.GetString())); // quotes are entities: the escape step adds nothing
    EXPECT_EQ(bytes.find("<?xml"), std::string::npos);

    PushFileAnswer({path});
    page.OnImportTemplate();
    EXPECT_EQ(page.GetRoot()->WriteXml(), before);
    CControlItem* again = Find(page.GetRoot(), "number", "edit");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->displayname, "运单号 \"A\" 'B' <&>");
    EXPECT_EQ(again->name_font_name, "黑体");
}

TEST_F(DesignerPageTest, ImportRefusesWhatIsNoLayoutAndHoldsLayoutsToTheLimits)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CControlItem* root = page.GetRoot();
    const CString before = root->WriteXml();
    for (const char* text :
         {"<items><item><name>x</name></item></items>", "<item><name>x</name>", "not xml", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(page.ImportText(text));
        EXPECT_EQ(page.GetRoot(), root);
        EXPECT_EQ(root->WriteXml(), before);
    }
    // A missing file changes nothing either.
    PushFileAnswer({temp.File("missing.xml")});
    page.OnImportTemplate();
    EXPECT_EQ(page.GetRoot(), root);

    const char* hostile = "<item><type>note</type><name>x</name><value_rc><left>0</left><top>0</top>"
                          "<right>900000</right><bottom>1400</bottom></value_rc><item><type>edit</type>"
                          "<name>far</name><name_font_size>5000</name_font_size><name_rc><left>-800000</left>"
                          "<top>0</top><right>10</right><bottom>10</bottom></name_rc></item></item>";
    ASSERT_TRUE(page.ImportText(hostile));
    CControlItem* far = Find(page.GetRoot(), "far");
    ASSERT_NE(far, nullptr);
    EXPECT_GE(far->name_rc.left, -kMaxTemplateSide);
    EXPECT_LE(far->name_font_size, kMaxTemplateFontSize);
    EXPECT_LE(page.GetRoot()->value_rc.right, kMaxTemplateSide);
}

TEST_F(DesignerPageTest, PicturesAreCheckedAndDecodedBeforeTheyAreStored)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CControlItem* picture = page.GetRoot()->AddItem("picture", "图片(png)", nullptr, "", "png", 0);
    page.AddItemNodes(page.GetRoot(), picture);
    page.SelectItemNode(picture);

    // A real picture: 4 x 3 pixels saved as PNG.
    const std::string png = temp.File("logo.png");
    {
        Gdiplus::Bitmap bitmap(4, 3, PixelFormat32bppARGB);
        CLSID clsid{};
        ASSERT_TRUE(PngEncoder(&clsid));
        const std::u16string wide(png.begin(), png.end());
        ASSERT_EQ(bitmap.Save(wide.c_str(), &clsid), Gdiplus::Ok);
    }
    std::ifstream file(png, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(page.LoadPictureFile(png.c_str()));
    EXPECT_EQ(std::string(picture->value.GetString()), Base64Encode(bytes));

    // Text that is no picture, a file beyond 2 MB and a missing file are refused with the warning.
    const std::string text = temp.File("note.png");
    WriteFile(text, "not a picture");
    const std::string huge = temp.File("huge.png");
    WriteFile(huge, bytes + std::string(CFormDesignSubDlg::kMaxPictureBytes, '\0'));
    for (const std::string& path : {text, huge, temp.File("missing.png")}) {
        SCOPED_TRACE(path);
        CString warned;
        PushModalAction([&warned](HWND hwnd) {
            auto* box = static_cast<CWarningDlg*>(CWnd::FromHandlePermanent(hwnd));
            warned = box->m_text;
            box->EndDialog(IDOK);
        });
        EXPECT_FALSE(page.LoadPictureFile(path.c_str()));
        EXPECT_EQ(warned, "该文件不存在，请重新选择正确格式的图片文件！");
        EXPECT_EQ(std::string(picture->value.GetString()), Base64Encode(bytes));
    }
}

// Offline, 保存 keeps the edited layout in the local store under the selected template; read back
// it is the same tree, Chinese captions, quotes, fonts and flags included.
TEST_F(DesignerPageTest, OfflineSaveKeepsTheEditedLayoutInTheLocalStore)
{
    ASSERT_TRUE(store.Open());
    Grant({"bill_design", "bill_temp_save"});
    session->offlineMark = true;
    CFormDesignSubDlg& page = OpenDesigner();
    CControlItem* number = Find(page.GetRoot(), "number", "edit");
    number->displayname = "运单号 \"A\"";
    number->SetFontSpec("黑体", 16, 800, TRUE, FALSE);
    number->fmt |= kFmtNotPrinted | kFmtFramed;
    CRZTable entry;
    entry.SetValue("id", "601");
    entry.SetValue("name", "标准托运单");
    entry.SetValue("is_used", "0");
    auto* combo = static_cast<CMyComboBox*>(page.FindItem("bill_temp")->window);
    ASSERT_NE(combo, nullptr);
    combo->AddItemWithData("标准托运单", &entry, FALSE);
    combo->SetCurSel(0, FALSE);
    page.GetPanel().SendMessage(WM_COMMAND, MAKEWPARAM(1006, BN_CLICKED), 0);
    const CString before = page.GetRoot()->WriteXml(); // with the root's tab order the save set
    const CString stored = theLogisticsDB.GetPrintTemplateContent("601");
    ASSERT_FALSE(stored.IsEmpty());
    ASSERT_TRUE(page.ImportText(stored));
    EXPECT_EQ(page.GetRoot()->WriteXml(), before);
    combo->ResetContent();
}

// The page as the user sees it: tree, buttons, rulers and page on the canvas with the selected
// item in red, and the panel filled for it.
TEST_F(DesignerPageTest, PictureOfTheDesignerShowsTreeCanvasSelectionAndPanel)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CControlItem* number = Find(page.GetRoot(), "number", "edit");
    page.SelectItemNode(number);
    ProcessEvents();
    const Snapshot shot = RenderWindow(page.GetSafeHwnd());
    ASSERT_GT(shot.width, 1000);
    shot.SavePng(temp.File("designer.png").c_str());
    if (const char* keep = std::getenv("TAVO_KEEP_PNG"))
        shot.SavePng(keep);
    CRect treeRect;
    page.GetTree().GetWindowRect(&treeRect);
    page.ScreenToClient(&treeRect);
    EXPECT_GT(shot.CountDifferent(treeRect, RGB(255, 255, 255)), 200); // node texts
    // The canvas: ruler labels and the page's colour, and red where the selected item is drawn.
    CRect canvasRect;
    page.GetCanvas()->GetWindowRect(&canvasRect);
    page.ScreenToClient(&canvasRect);
    EXPECT_EQ(shot.Pixel(canvasRect.left + 5, canvasRect.top + 300), RGB(240, 240, 240)); // the ruler band
    CRect visiblePage(canvasRect.left + 25, canvasRect.top + 25, canvasRect.left + 700, canvasRect.top + 500);
    int pageColoured = 0;
    for (int y = visiblePage.top; y < visiblePage.bottom; y += 2) {
        for (int x = visiblePage.left; x < visiblePage.right; x += 2)
            pageColoured += shot.Pixel(x, y) == RGB(240, 240, 220);
    }
    EXPECT_GT(pageColoured, 20000);
    // Ruler labels: dark pixels in the top band.
    EXPECT_GT(shot.CountDifferent(
                  CRect(canvasRect.left + 25, canvasRect.top, canvasRect.left + 600, canvasRect.top + 25),
                  RGB(240, 240, 240)),
              50);
    const CRect selected(canvasRect.left + 25 + 37, canvasRect.top + 25 + 64, canvasRect.left + 25 + 113,
                         canvasRect.top + 25 + 90);
    int red = 0;
    for (int y = selected.top; y < selected.bottom; ++y) {
        for (int x = selected.left; x < selected.right; ++x) {
            const COLORREF c = shot.Pixel(x, y);
            red += GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90;
        }
    }
    EXPECT_GT(red, 20);
    CRect panelRect;
    page.GetPanel().GetWindowRect(&panelRect);
    page.ScreenToClient(&panelRect);
    CRect hostRect;
    page.GetCanvasHost().GetWindowRect(&hostRect);
    page.ScreenToClient(&hostRect);
    EXPECT_GT(panelRect.left, hostRect.right);
    EXPECT_GT(hostRect.left, treeRect.right);
    EXPECT_EQ(page.GetPanel().m_code, "number");
}

// On a short screen the property panel keeps its height and its column scrolls: the wheel over
// the panel brings 保存 into the column, and the canvas gives up the bar's width.
TEST_F(DesignerPageTest, OnAShortPageThePanelScrollsSoItsLowestButtonsCanBeReached)
{
    CFormDesignSubDlg& page = OpenDesigner();
    CPanelColumnHost& column = page.GetPanelHost();
    CWnd* save = page.GetPanel().GetDlgItem(1006);
    ASSERT_NE(save, nullptr);
    const auto rectIn = [&page](CWnd& wnd) {
        CRect rect;
        wnd.GetWindowRect(&rect);
        page.ScreenToClient(&rect);
        return rect;
    };
    EXPECT_FALSE(column.GetBar().IsWindowVisible()) << "a tall page needs no bar";
    const int wideCanvas = rectIn(page.GetCanvasHost()).Width();
    EXPECT_LE(rectIn(*save).bottom, rectIn(column).bottom);

    page.SetWindowPos(nullptr, 0, 0, 1180, 600, SWP_NOZORDER);
    page.RecalcLayout();
    ProcessEvents();
    EXPECT_TRUE(column.GetBar().IsWindowVisible());
    EXPECT_GT(rectIn(*save).top, rectIn(column).bottom) << "保存 starts out of sight";
    EXPECT_EQ(rectIn(page.GetCanvasHost()).Width(), wideCanvas - CPanelColumnHost::kBarWidth);
    EXPECT_LT(rectIn(page.GetCanvasHost()).right, rectIn(column).left);

    // Wheel turns over the panel's free space, as far as the column goes.
    for (int turn = 0; turn < 10; ++turn) {
        platform::test::Wheel(page.GetPanel().GetSafeHwnd(), POINT{3, 200}, -120);
        ProcessEvents();
    }
    const CRect reached = rectIn(*save);
    EXPECT_GE(reached.top, rectIn(column).top);
    EXPECT_LE(reached.bottom, rectIn(column).bottom);
    EXPECT_EQ(column.GetOffset(), column.GetBar().GetMaxPos());

    // Tall again: the bar goes and the panel is back at its top.
    page.SetWindowPos(nullptr, 0, 0, 1180, 780, SWP_NOZORDER);
    page.RecalcLayout();
    ProcessEvents();
    EXPECT_FALSE(column.GetBar().IsWindowVisible());
    EXPECT_EQ(column.GetOffset(), 0);
    EXPECT_EQ(rectIn(page.GetCanvasHost()).Width(), wideCanvas);
}
