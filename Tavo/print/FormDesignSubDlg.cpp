/*
 * Runs the layout designer page: template buttons, a tree of the layout's items, a drawing canvas
 * and a property panel, all pointing into one item tree that m_root owns. m_nodes maps an item to
 * its tree node, and the node's item data points back to the item, so both must change together.
 * Selections from the tree or from SelectItemNode reach the canvas, the panel and m_currentItem.
 * Before a root is replaced or freed, the other parts let go of it. A tree drag changes the nodes
 * first, and the item tree is then rebuilt from them.
 */
#include "Tavo/print/FormDesignSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/print/PrintTemplateLimits.h"
#include "Tavo/print/BillSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiPen.h"
#include "src/params/ParamItem.h"

#include <algorithm>

namespace
{

// The tree covers x 4 to 204, which leaves a gap of 4 before the canvas at 208.
constexpr int kTreeWidth = 200;
// RecalcLayout places the panel 218 pixels from the right edge, so 4 pixels of margin remain
// beside it.
constexpr int kPanelWidth = 214;
// The page's buttons stand on the top row up to here; the panel starts right of them.
constexpr int kButtonRowEnd = 464;
constexpr DWORD kTreeStyles = 0x10A7; // buttons, lines, lines at root, selection shown, no tips, full row
constexpr UINT kTreeBitmap = 148;
// A root carrying this format flag is a screen form in pixels.

constexpr const char* kPixelLayoutKinds[] = {"s_order_ui", "transfer_order_ui", "t_order_ui",
                                             "pickup_ui",  "delivery_ui",       "dispatch_ui"};

// A root without a caption reads as the kind being designed, not as the table behind it.
CString NodeText(const CControlItem* item, const CString& kindName)
{
    if (item->displayname.IsEmpty() && item->parent == nullptr && !kindName.IsEmpty())
        return kindName;
    return item->displayname.IsEmpty() ? item->name : item->displayname;
}

// The walk starts at the item itself, so an item counts as its own descendant. DeleteItemNode
// relies on this to cover the deleted element as well as its branch.
bool IsDescendantOf(const CControlItem* item, const CControlItem* ancestor)
{
    for (const CControlItem* at = item; at != nullptr; at = at->parent) {
        if (at == ancestor)
            return true;
    }
    return false;
}

} // namespace

BEGIN_MESSAGE_MAP(CFormDesignSubDlg, CRZManageSubDlg)
ON_WM_DESTROY()
ON_WM_NCHITTEST()
ON_NOTIFY(TVN_SELCHANGED, CFormDesignSubDlg::kTreeId, OnTreeSelChanged)
ON_NOTIFY(NM_RCLICK, CFormDesignSubDlg::kTreeId, OnTreeRightClick)
ON_MESSAGE(WM_TREE_ITEM_MOVED, OnTreeItemMoved)
ON_NOTIFY(TVN_BEGINDRAG, CFormDesignSubDlg::kTreeId, OnTreeBeginDrag)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CFormDesignSubDlg::CFormDesignSubDlg(CWnd* pParentWnd, const CString& billType, const CString& typeName)
    : CRZManageSubDlg(pParentWnd), m_billType(billType), m_billTypeName(typeName), m_canvasHost(nullptr)
{
    m_tableName = "RZ_PRINT_TEMP";
    m_buttonMargin[0] = 4;
    m_buttonMargin[1] = 4;
    m_buttonMargin[2] = 4;
    m_buttonMargin[3] = 10;
    SetPageId(kDefaultPageId);
}

// Defined where CControlItem is a complete type, which the unique_ptr holding the root needs in
// order to delete it.
CFormDesignSubDlg::~CFormDesignSubDlg() = default;

// Starts a blank layout of 2100 x 1400 units. In millimetre mode a unit is a tenth of a
// millimetre, so the sheet is 210 x 140 mm.
void CFormDesignSubDlg::MakeNewRoot()
{
    auto root = std::make_unique<CControlItem>();
    root->name = "RZ_PRINT_TEMP";
    root->type = "note";
    root->value_rc = CRect(0, 0, 2100, 1400);
    root->bk_color = kPaletteCanvas;
    root->value_color = kPaletteTitleText;
    m_root = std::move(root);
}

void CFormDesignSubDlg::BuildPageItems()
{
    // The name rectangle has no area; the value field takes the full column from 4 to 204, the
    // same width as the tree.
    auto* combo = new CControlItem;
    combo->name = "bill_temp";
    combo->type = "combo";
    combo->displayname = "模版选择:";
    combo->name_rc = CRect(4, 54, 4, 54);
    combo->value_rc = CRect(4, 54, 204, 78);
    combo->fmt |= kFmtReadOnly | kFmtFramed;
    combo->table_code_item_name = "id";
    combo->table_descr_item_name = "name";
    AddItem(combo);
    struct PageButton {
        int id;
        const char* caption;
        int x;
    };
    // Each button is 68 wide, so the last one ends at 392 + 68 = 460, just short of kButtonRowEnd.
    // A button added to the right needs that constant raised, or the panel can cover it in a
    // narrow window.
    constexpr PageButton kButtons[] = {{kCmdNew, "新建", 4},      {kCmdCopyNew, "复制新建", 80},
                                       {kCmdApply, "应用", 158},  {kCmdDisableTemplate, "停用", 236},
                                       {kCmdDelete, "删除", 314}, {kCmdConvertPaperSize, "转换", 392}};
    for (const PageButton& button : kButtons)
        AddButtonItem("small_button", button.caption, button.id, button.x, 4, 68, 22);
    auto* title = new CControlItem;
    title->name = "bill_temp_name";
    title->type = "text";
    title->displayname = m_billTypeName;
    title->name_rc = CRect(4, 28, 204, 52);
    title->namealign = kAlignCenter;
    title->name_font_size = 12;
    title->name_font_weight = 800;
    title->bk_color = kPaletteGrey200Back;
    AddItem(title);
}

// The order matters: the root must exist before the tree, panel and canvas take it, and the panel
// host must exist before the first RecalcLayout, which asks it whether it needs a scroll bar.
BOOL CFormDesignSubDlg::OnInitDialog()
{
    MakeNewRoot();
    BuildPageItems();
    CRZManageSubDlg::OnInitDialog();
    ModifyStyleEx(WS_EX_TOOLWINDOW, WS_EX_APPWINDOW);
    SetWindowText(m_billTypeName);
    RegisterChildPageTemplate();
    if (m_panelHost.Create(kChildPageTemplateId, this)) {
        m_panelHost.ShowWindow(SW_SHOW);
        if (m_panel.Create(CRightPanelSubDlg::IDD, &m_panelHost)) {
            m_panel.m_designer = this;
            m_panel.ShowWindow(SW_SHOW);
            m_panelHost.SetPanel(&m_panel);
        }
    }
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | WS_TABSTOP | kTreeStyles,
                  CRect(4, 80, 204, 400), this, kTreeId);
    if (m_imageList.Create(kTreeBitmap, 16, 1, kPaletteRedImageMask))
        m_tree.SetImageList(&m_imageList, TVSIL_NORMAL);
    FillTree();
    m_panel.SetTemplate(m_root.get());
    // This first pass works out m_canvasWidth for the canvas host's requested size. The host has
    // no window yet, so the pass after its creation puts it in place.
    RecalcLayout();

    CRect client;
    GetClientRect(&client);
    m_canvas = new CBillSubDlg(this);
    m_canvas->SetRoot(m_root.get());
    m_canvas->m_layoutType = m_billType;
    // Either a screen form kind or the root's own kFmtUnscaled flag is enough to switch to pixels.
    m_canvas->m_millimetreMode = !UsesPixelLayout() && (m_root->fmt & kFmtUnscaled) == 0;
    m_panel.m_canvas = m_canvas;
    m_canvasHost.m_requestedWidth = m_canvasWidth;
    m_canvasHost.m_requestedHeight = std::max(0, client.Height() - 60);
    m_canvasHost.SetContent(m_canvas);
    RegisterChildPageTemplate();
    m_canvasHost.Create(kChildPageTemplateId, this);
    m_canvasHost.ShowWindow(SW_SHOW);
    RecalcLayout();
    QueryTemplateList();
    UpdateButtons();
    return TRUE;
}

void CFormDesignSubDlg::OnDestroy()
{
    CMyDialog::OnDestroy();
    // The canvas and panel forget the root before it goes.
    if (m_canvas != nullptr) {
        m_canvas->SetRoot(nullptr);
        m_canvas->SelectItem(nullptr);
    }
    m_panel.SetTemplate(nullptr);
    m_currentItem = nullptr;
    // The index is keyed by raw item pointers, so it is emptied before the root and its items are
    // freed.
    m_nodes.clear();
    m_root.reset();
}

void CFormDesignSubDlg::RecalcLayout()
{
    CRect client;
    GetClientRect(&client);
    // An empty client area, as in a minimised window, keeps the last known sizes instead of
    // collapsing the columns.
    if (!client.IsRectEmpty()) {
        m_clientWidth = client.Width();
        m_clientHeight = client.Height();
        // A column too short for the panel takes its scroll bar's width from the canvas.
        const int bar = m_panelHost.NeedsBar(m_clientHeight - 14) ? CPanelColumnHost::kBarWidth : 0;
        // 430 is the 208 left of the canvas, a gap of 4, the panel's 214 and a margin of 4. A
        // client 1280 wide without a bar gives a canvas of 850, from 208 to 1058, and a panel from
        // 1062 to 1276.
        m_canvasWidth = std::max(0, m_clientWidth - 430 - bar);
    }
    CMyDialog::RecalcLayout();
    const UINT flags = SWP_NOZORDER;
    // A window smaller than the columns shrinks the canvas and lists to nothing, never below.
    const auto height = [this](int less) { return std::max(0, m_clientHeight - less); };
    if (m_canvasHost.GetSafeHwnd() != nullptr)
        m_canvasHost.SetWindowPos(nullptr, 208, 30, m_canvasWidth, height(40), flags);
    if (m_panelHost.GetSafeHwnd() != nullptr) {
        const int bar = m_panelHost.NeedsBar(height(14)) ? CPanelColumnHost::kBarWidth : 0;
        // The panel never moves left over the buttons. Without a bar this limit applies below a
        // client width of 682; at 600 the panel stays at 464 and runs past the right edge.
        const int left = std::max(kButtonRowEnd, m_clientWidth - 218 - bar);
        m_panelHost.SetWindowPos(nullptr, left, 4, kPanelWidth + bar, height(14), flags);
    }
    if (m_tree.GetSafeHwnd() != nullptr)
        m_tree.SetWindowPos(nullptr, 4, 80, kTreeWidth, height(64), flags);
}

void CFormDesignSubDlg::OnPaintDialog(CDC* dc)
{
    CRZManageSubDlg::OnPaintDialog(dc);
    if (m_canvasHost.GetSafeHwnd() == nullptr)
        return;
    CRect frame;
    m_canvasHost.GetWindowRect(&frame);
    ScreenToClient(&frame);
    // One pixel larger than the host on each side, so the line lies on the page itself and the
    // child window does not cover it.
    frame.InflateRect(1, 1);
    CPen pen(PS_SOLID, 1, m_itemFrameColor);
    CPen* oldPen = dc->SelectObject(&pen);
    // The null brush leaves the inside of the rectangle unfilled.
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(&frame);
    dc->SelectObject(oldBrush);
    // The local pen must be out of the device context before its destructor deletes it.
    dc->SelectObject(oldPen);
}

// Resize zones along the edges: corners 4 x 3 and 3 x 4 pixels, edges 3 pixels.
LRESULT CFormDesignSubDlg::OnNcHitTest(CPoint point)
{
    CRect window;
    GetWindowRect(&window);
    const int left = point.x - window.left;
    const int top = point.y - window.top;
    // The right and bottom of a window rectangle lie one past the last pixel, so the 1 taken off
    // makes the last column and row count as distance 0.
    const int right = window.right - 1 - point.x;
    const int bottom = window.bottom - 1 - point.y;
    // Takes the distances to two edges: (3, 2) and (2, 3) are in the corner, (3, 3) is not.
    // Corners are tested before edges because a point such as (0, 0) satisfies both.
    const auto corner = [](int a, int b) { return (a < 4 && b < 3) || (a < 3 && b < 4); };
    if (corner(left, top))
        return HTTOPLEFT;
    if (corner(right, top))
        return HTTOPRIGHT;
    if (corner(right, bottom))
        return HTBOTTOMRIGHT;
    if (corner(left, bottom))
        return HTBOTTOMLEFT;
    if (left < 3)
        return HTLEFT;
    if (top < 3)
        return HTTOP;
    if (right < 3)
        return HTRIGHT;
    if (bottom < 3)
        return HTBOTTOM;
    return CMyDialog::OnNcHitTest(point);
}

bool CFormDesignSubDlg::UsesPixelLayout() const
{
    return std::any_of(std::begin(kPixelLayoutKinds), std::end(kPixelLayoutKinds),
                       [this](const char* kind) { return m_billType == kind; });
}

// ---- the item tree ----

HTREEITEM CFormDesignSubDlg::FindNode(const CControlItem* item) const
{
    // An item that was never indexed, a null one included, gives a null node rather than an error.
    const auto found = m_nodes.find(item);
    return found != m_nodes.end() ? found->second : nullptr;
}

// Adds the item and, through AddTreeChildren, its whole branch; the two call each other down the
// tree. A null parentNode makes a top-level node. If the insert fails, the branch below is left
// out too.
void CFormDesignSubDlg::InsertItemNode(CControlItem* item, HTREEITEM parentNode)
{
    HTREEITEM node = m_tree.InsertItem(NodeText(item, m_billTypeName), 0, 0,
                                       parentNode != nullptr ? parentNode : TVI_ROOT, TVI_LAST);
    if (node == nullptr)
        return;
    m_tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(item));
    // Must be recorded before the recursion: AddTreeChildren looks the node up here, and a null
    // result would put the children at the top level.
    m_nodes[item] = node;
    AddTreeChildren(item);
}

void CFormDesignSubDlg::AddTreeChildren(CControlItem* item)
{
    HTREEITEM node = FindNode(item);
    for (CControlItem* child : item->GetChildren())
        InsertItemNode(child, node);
}

// Only adds nodes. A refill must call DeleteAllNodes first, or the root would appear twice.
void CFormDesignSubDlg::FillTree()
{
    if (m_root && m_tree.GetSafeHwnd() != nullptr)
        InsertItemNode(m_root.get(), nullptr);
}

// Drops the nodes and their index; the items themselves stay untouched.
void CFormDesignSubDlg::DeleteAllNodes()
{
    m_nodes.clear();
    if (m_tree.GetSafeHwnd() != nullptr)
        m_tree.DeleteAllItems();
}

void CFormDesignSubDlg::OnTreeSelChanged(NMHDR* /*pNMHDR*/, LRESULT* pResult)
{
    *pResult = 0;
    HTREEITEM node = m_tree.GetSelectedItem();
    auto* item = node != nullptr ? reinterpret_cast<CControlItem*>(m_tree.GetItemData(node)) : nullptr;
    // Losing the selection altogether leaves the current item and the panel as they were.
    if (item == nullptr)
        return;
    // SelectItemNode sets the canvas before the tree, so the notification it causes finds the item
    // already selected here and does not select it again.
    if (m_canvas != nullptr && m_canvas->GetSelectedItem() != item)
        m_canvas->SelectItem(item);
    m_panel.ShowElement(item);
    m_currentItem = item;
}

void CFormDesignSubDlg::SelectItemNode(CControlItem* item)
{
    HTREEITEM node = FindNode(item);
    if (node != nullptr && node == m_tree.GetSelectedItem())
        return;
    // The canvas takes the selection at once: the drag that follows the press moves this item.
    if (m_canvas != nullptr)
        m_canvas->SelectItem(item);
    m_currentItem = item;
    if (node != nullptr)
        m_tree.SelectItem(node);
    // An item without a node causes no tree notification, so the panel is updated here directly.
    m_panel.ShowElement(item);
}

void CFormDesignSubDlg::OnItemMoved(CControlItem* item)
{
    // The panel shows the current item only, so moving another one needs no refresh.
    if (item == m_currentItem)
        m_panel.ShowElement(item);
}

// The parent must already have a node, otherwise nothing is added. The new item brings its whole
// branch with it.
void CFormDesignSubDlg::AddItemNodes(CControlItem* parent, CControlItem* item)
{
    HTREEITEM parentNode = FindNode(parent);
    if (parentNode == nullptr)
        return;
    InsertItemNode(item, parentNode);
    m_tree.Expand(parentNode, TVE_EXPAND);
    m_tree.Invalidate();
}

// The text is worked out afresh, so a caption that was emptied falls back to the item's name, or
// for the root to the kind being designed.
void CFormDesignSubDlg::RenameItemNode(CControlItem* item)
{
    if (HTREEITEM node = item != nullptr ? FindNode(item) : nullptr)
        m_tree.SetItemText(node, NodeText(item, m_billTypeName));
}

// Must be called while the item and its parents are still alive, because the checks follow their
// parent pointers. It also clears the panel when the item shown is a child of the one being
// deleted.
void CFormDesignSubDlg::DeleteItemNode(CControlItem* item)
{
    // The panel and the page let go of an element that is about to be deleted.
    if (m_currentItem != nullptr && IsDescendantOf(m_currentItem, item)) {
        m_currentItem = nullptr;
        m_panel.ShowElement(nullptr);
    }
    HTREEITEM node = FindNode(item);
    if (m_tree.GetSelectedItem() == nullptr || node == nullptr)
        return;
    // Deleting the node removes its whole branch from the tree, so the entries of all descendants
    // go too. erase returns the next valid iterator, which keeps the loop sound.
    for (auto it = m_nodes.begin(); it != m_nodes.end();) {
        if (IsDescendantOf(it->first, item))
            it = m_nodes.erase(it);
        else
            ++it;
    }
    m_tree.DeleteItem(node);
}

void CFormDesignSubDlg::ClearItemNodes()
{
    // The root survives the clearing, so it may stay current; any other current item is released.
    if (m_currentItem != m_root.get()) {
        m_currentItem = nullptr;
        m_panel.ShowElement(nullptr);
    }
    HTREEITEM rootNode = m_tree.GetRootItem();
    if (rootNode == nullptr)
        return;
    while (HTREEITEM child = m_tree.GetChildItem(rootNode))
        m_tree.DeleteItem(child);
    // The root's handle is read before the index is emptied, then put back as its single entry.
    const HTREEITEM kept = FindNode(m_root.get());
    m_nodes.clear();
    if (kept != nullptr)
        m_nodes[m_root.get()] = kept;
}

void CFormDesignSubDlg::RebuildTree()
{
    DeleteAllNodes();
    FillTree();
    // The old handles are gone after the refill, so the selection is found again through the item,
    // which has not changed.
    if (HTREEITEM node = FindNode(m_currentItem))
        m_tree.SelectItem(node);
}

void CFormDesignSubDlg::RefreshCanvasHost()
{
    if (m_canvasHost.GetSafeHwnd() == nullptr)
        return;
    m_canvasHost.LayoutBars();
    m_canvasHost.PlaceContent();
}

// The item tree follows the node tree after a drag. Only one top-level node may exist: a drop
// beside the root would make a child the root or lose the other top-level items, so the tree is
// rebuilt from the items instead.
LRESULT CFormDesignSubDlg::OnTreeItemMoved(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    HTREEITEM top = m_tree.GetRootItem();
    const auto* topItem = top != nullptr ? reinterpret_cast<CControlItem*>(m_tree.GetItemData(top)) : nullptr;
    if (top == nullptr || topItem != m_root.get() || m_tree.GetNextSiblingItem(top) != nullptr) {
        RebuildTree();
        return 0;
    }
    // Works from the nodes' item data and not from m_nodes, which still holds the handles from
    // before the drag.
    RebuildItemsFromNode(top);
    // Node handles of moved items changed: index them again.
    RebuildTree();
    if (m_canvas != nullptr)
        m_canvas->Redraw();
    return 0;
}

// Makes the item's children match the node's children in membership and order, then does the same
// for each child. Detached items are reachable only through the nodes, so an item without a node
// would drop out of the layout.
void CFormDesignSubDlg::RebuildItemsFromNode(HTREEITEM node)
{
    auto* item = reinterpret_cast<CControlItem*>(m_tree.GetItemData(node));
    if (item == nullptr)
        return;
    item->DetachChildren();
    for (HTREEITEM child = m_tree.GetChildItem(node); child != nullptr;
         child = m_tree.GetNextSiblingItem(child)) {
        auto* childItem = reinterpret_cast<CControlItem*>(m_tree.GetItemData(child));
        if (childItem == nullptr)
            continue;
        // An item dragged out of a branch not yet visited still names its old parent here.
        childItem->parent = nullptr;
        item->AddChild(childItem);
        RebuildItemsFromNode(child);
    }
}

// ---- dragging nodes in the tree ----

void CFormDesignSubDlg::OnTreeBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* info = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
    // The root's node holds the whole layout and stays where it is.
    if (info->itemNew.hItem == nullptr || info->itemNew.hItem == m_tree.GetRootItem())
        return;
    // Without a picture of the node there is no drag.
    m_dragImage.reset(m_tree.CreateDragImage(info->itemNew.hItem));
    if (!m_dragImage)
        return;
    // A non-null drag node is what tells OnMouseMove and OnLButtonUp that a drag is running.
    m_dragNode = info->itemNew.hItem;
    m_dragImage->BeginDrag(0, CPoint(8, 8));
    CImageList::DragEnter(&m_tree, info->ptDrag);
    // With the capture, mouse messages over the tree come to this page, whose handlers carry the
    // drag on.
    SetCapture();
}

// During a drag the mouse points are in the page's client coordinates, while the image list and
// the hit test need the tree's, so the point goes by way of the screen.
CPoint CFormDesignSubDlg::PointInTree(CPoint point) const
{
    CPoint inTree = point;
    ClientToScreen(&inTree);
    m_tree.ScreenToClient(&inTree);
    return inTree;
}

// DragLeave also lifts the update lock that DragEnter put on the tree, so this must run before
// nodes are changed. The image is freed only after the drag has ended.
void CFormDesignSubDlg::EndTreeDrag()
{
    CImageList::DragLeave(&m_tree);
    CImageList::EndDrag();
    m_dragImage.reset();
    m_dragNode = nullptr;
}

// Climbs from the node under the point to the top. If A is dragged over its own grandchild, the
// climb meets A and the drop is refused; a point over no node gives null as well.
HTREEITEM CFormDesignSubDlg::DropTargetAt(CPoint point) const
{
    HTREEITEM target = m_tree.HitTest(PointInTree(point));
    // Not onto itself or into its own branch.
    for (HTREEITEM at = target; at != nullptr; at = m_tree.GetParentItem(at)) {
        if (at == m_dragNode)
            return nullptr;
    }
    return target;
}

void CFormDesignSubDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_dragNode == nullptr) {
        CRZManageSubDlg::OnMouseMove(nFlags, point);
        return;
    }
    CImageList::DragMove(PointInTree(point));
    // The picture stays off the tree while the highlight moves, so no trace of it is painted in.
    CImageList::DragShowNolock(FALSE);
    // A null target takes the highlight off, which shows that a drop here would do nothing.
    m_tree.Select(DropTargetAt(point), TVGN_DROPHILITE);
    CImageList::DragShowNolock(TRUE);
}

// A tree control cannot move a node to another parent, so a move is a copy followed by a delete.
// Until then both nodes point to the same item. The copies are not entered in m_nodes; the rebuild
// after the drop does that.
HTREEITEM CFormDesignSubDlg::CopyNodes(HTREEITEM node, HTREEITEM newParent)
{
    HTREEITEM copy = m_tree.InsertItem(m_tree.GetItemText(node), 0, 0, newParent, TVI_LAST);
    if (copy == nullptr)
        return nullptr;
    m_tree.SetItemData(copy, m_tree.GetItemData(node));
    for (HTREEITEM child = m_tree.GetChildItem(node); child != nullptr;
         child = m_tree.GetNextSiblingItem(child))
        CopyNodes(child, copy);
    return copy;
}

void CFormDesignSubDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_dragNode == nullptr) {
        CMyDialog::OnLButtonUp(nFlags, point);
        return;
    }
    ReleaseCapture();
    // The target is found while the dragged node is known, so that a drop into its own branch
    // is refused rather than copying the branch into itself.
    HTREEITEM target = DropTargetAt(point);
    // Kept in a local because EndTreeDrag clears the field.
    HTREEITEM dragged = m_dragNode;
    EndTreeDrag();
    m_tree.Select(nullptr, TVGN_DROPHILITE);
    // A drop beside the tree's top node, or into the dragged branch, changes nothing.
    if (target == nullptr)
        return;
    if (CopyNodes(dragged, target) == nullptr)
        return;
    m_tree.DeleteItem(dragged);
    m_tree.Expand(target, TVE_EXPAND);
    // The message is handled before SendMessage returns, and its handler rebuilds the tree, so the
    // node handles held here are no longer valid afterwards.
    SendMessage(WM_TREE_ITEM_MOVED, 0, 0);
}

// ---- layouts ----

void CFormDesignSubDlg::AdoptRoot(std::unique_ptr<CControlItem> root, bool millimetreMode)
{
    // All holders of the old root let go before the assignment to m_root frees it. The new root
    // must not be null; both callers see to that.
    DeleteAllNodes();
    m_panel.SetTemplate(nullptr);
    m_currentItem = nullptr;
    if (m_canvas != nullptr) {
        m_canvas->SelectItem(nullptr);
        m_canvas->SetRoot(nullptr);
    }
    m_root = std::move(root);
    // The root's two colours are replaced by the palette's, whatever the layout brought along.
    m_root->bk_color = kPaletteCanvas;
    m_root->value_color = kPaletteTitleText;
    if (m_canvas != nullptr) {
        // The mode is set before RefreshLayout, so the new root is not drawn at the old layout's
        // scale.
        m_canvas->m_millimetreMode = millimetreMode;
        m_canvas->SetRoot(m_root.get());
    }
    FillTree();
    m_panel.SetTemplate(m_root.get());
    if (HTREEITEM rootNode = FindNode(m_root.get())) {
        // Selecting the node sends the change notification, through which the canvas, the panel
        // and m_currentItem take the new root.
        m_tree.SelectItem(rootNode);
        m_tree.SetFocus();
        m_tree.Expand(rootNode, TVE_EXPAND);
    }
    if (m_canvas != nullptr)
        m_canvas->RefreshLayout();
}

// A null tree still replaces the current layout, with a bare default item as its root.
void CFormDesignSubDlg::LoadLayout(CAPPParamItem* tree)
{
    auto root = std::make_unique<CControlItem>();
    if (tree != nullptr) {
        root->ReadXml(tree);
        // Layouts from files and from the server are held to the engine's limits.
        ClampPrintTemplate(root.get());
    }
    const bool millimetre = !UsesPixelLayout() && (root->fmt & kFmtUnscaled) == 0;
    root->ClearImages();
    AdoptRoot(std::move(root), millimetre);
}

void CFormDesignSubDlg::ReplaceLayout(std::unique_ptr<CControlItem> root)
{
    // Unlike in LoadLayout, null here keeps the current layout.
    if (!root)
        return;
    const bool millimetre = (root->fmt & kFmtUnscaled) == 0;
    AdoptRoot(std::move(root), millimetre);
}

// Scales everything below the parent but not the parent, whose size ConvertPaperSize sets itself.
// Results are cut toward zero, so 105 at 0.7 becomes 73 and repeated conversions can lose a little
// each time.
void CFormDesignSubDlg::ScaleItems(CControlItem* parent, double factor)
{
    const auto scale = [factor](CRect& rect) {
        rect = CRect(static_cast<int>(rect.left * factor), static_cast<int>(rect.top * factor),
                     static_cast<int>(rect.right * factor), static_cast<int>(rect.bottom * factor));
    };
    for (CControlItem* child : parent->GetChildren()) {
        ScaleItems(child, factor);
        scale(child->name_rc);
        scale(child->value_rc);
    }
}

void CFormDesignSubDlg::ConvertPaperSize(double width, double height)
{
    if (!m_root)
        return;
    // The old sizes are read before the rectangles are overwritten below. A size of zero gives no
    // ratio, and the other direction then decides alone.
    const int nameWidth = m_root->name_rc.Width();
    const int valueHeight = m_root->value_rc.Height();
    const double t = nameWidth > 0 ? width / nameWidth : 0;
    const double u = valueHeight > 0 ? height / valueHeight : 0;
    double factor = 0;
    if (t > 0 && u > 0)
        factor = std::min(t, u);
    else if (t > 0)
        factor = t;
    else
        factor = u > 0 ? u : 0;
    // The name rectangle keeps the paper width, from which the next conversion takes its width
    // ratio.
    m_root->name_rc = CRect(0, 0, static_cast<int>(width), 0);
    m_root->value_rc = CRect(0, 0, static_cast<int>(width), static_cast<int>(height));
    ScaleItems(m_root.get(), factor);
    if (m_canvas != nullptr)
        m_canvas->SetRoot(m_root.get());
    m_panel.SetTemplate(m_root.get());
    m_panel.ShowElement(m_root.get());
    if (m_canvas != nullptr)
        m_canvas->RefreshLayout();
}
