/*
 * Runs a tree of report names and the single report page beside it on behalf of an owner dialog.
 * The owner calls CreateTree, then AddNodes, which filters by rights, and later ShowPage for a
 * chosen class. ShowPage replaces m_page but does not position it, so Place has to follow.
 */
#include "Tavo/finance/reporttree/ReportTreeHost.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"

#include <cstring>
#include <string>

namespace
{

// Buttons, lines, lines at the root, selection always shown, no tips, full-row selection.
constexpr DWORD kReportTreeStyles = 0x10A7;
constexpr UINT kReportTreeBitmap = 10013;

// Tests the rights between the bars one by one and stops at the first one held. For "a|b" it tests
// a, moves start past the bar, then tests b and ends. Null or empty rights give false, so such a
// node stays hidden.
bool HoldsAnyRight(const char* rights)
{
    for (const char* start = rights; start != nullptr && *start != '\0';) {
        const char* bar = std::strchr(start, '|');
        if (HasPermission(bar != nullptr ? CString(std::string(start, bar).c_str()) : CString(start)))
            return true;
        start = bar != nullptr ? bar + 1 : nullptr;
    }
    return false;
}

} // namespace

// Writes into the owner at once, so the owner's CMyDialog part must already be constructed, as it
// is when the host is a member of a derived page.
ReportTreeHost::ReportTreeHost(CMyDialog& owner) : m_owner(owner)
{
    for (const int side : {0, 1, 2})
        m_owner.m_buttonMargin[side] = kMargin;
}

ReportTreeHost::~ReportTreeHost()
{
    DestroyPage();
}

void ReportTreeHost::CreateTree(bool leafImages)
{
    // The height of 200 is provisional until Place runs.
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_GROUP | kReportTreeStyles,
                  CRect(kMargin, kMargin, kMargin + kTreeWidth, kMargin + 200), &m_owner, kTreeId);
    // The tree control does not own its image list, so m_images keeps it. If the bitmap fails to
    // load, the tree works without pictures.
    if (leafImages && m_images.Create(kReportTreeBitmap, 16, 1, kPaletteRedImageMask))
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
}

HTREEITEM ReportTreeHost::AddNode(const char* text, HTREEITEM parent, bool leaf)
{
    if (leaf)
        return m_tree.InsertItem(text, kLeafImage, kLeafImage, parent, TVI_LAST);
    return m_tree.InsertItem(text, parent, TVI_LAST);
}

ReportTreeShown ReportTreeHost::AddNodes(std::span<const ReportTreeNode> nodes)
{
    ReportTreeShown shown;
    const bool customer = DialogEnvironment().GetUserType() == "custom";
    bool rootShown = false;
    for (const ReportTreeNode& node : nodes) {
        const bool visible = (!node.customersOnly || customer) && HoldsAnyRight(node.rights);
        // Updated for hidden roots too. If 仓储管理 is hidden, lastRoot still points at 运输管理, and
        // without this flag the warehouse reports would be added there.
        if (!node.under)
            rootShown = visible;
        if (!visible || (node.under && !rootShown))
            continue;
        HTREEITEM item = AddNode(node.text, node.under ? shown.lastRoot : TVI_ROOT, node.picture);
        if (!node.under)
            shown.lastRoot = item;
        if (node.start) {
            // The first start node sticks while lastStart moves on. With every right held, the
            // 财务分析 tree yields 运单收支利润分析 as first and 订单收支利润分析 as last.
            shown.firstStart = shown.firstStart != nullptr ? shown.firstStart : item;
            shown.lastStart = item;
        }
    }
    return shown;
}

// Checks no rights; the first node with this text and a page wins, so group captions give null.
const char* ReportTreeHost::PageOf(std::span<const ReportTreeNode> nodes, const CString& text)
{
    for (const ReportTreeNode& node : nodes)
        if (text == node.text && node.page != nullptr)
            return node.page;
    return nullptr;
}

CString ReportTreeHost::SelectedText(bool* isLeaf) const
{
    HTREEITEM node = m_tree.GetSafeHwnd() != nullptr ? m_tree.GetSelectedItem() : nullptr;
    // Leaf here means having a parent, so a root without children does not count as one.
    if (isLeaf != nullptr)
        *isLeaf = node != nullptr && m_tree.GetParentItem(node) != nullptr;
    return node != nullptr ? m_tree.GetItemText(node) : CString();
}

void ReportTreeHost::DestroyPage()
{
    if (!m_page)
        return;
    // Its window goes first, which also takes it out of the registry, so a reply still on its
    // way finds no page.
    if (m_page->GetSafeHwnd() != nullptr)
        m_page->DestroyWindow();
    m_page.reset();
}

void ReportTreeHost::ShowPage(const char* className)
{
    ShowPage(className, DialogOpenArgs{});
}

// The old page goes before anything can fail, so an empty name, an unknown class or a failed
// Create leaves no page shown. The new page stays in a local until its window exists and is
// deleted on an early return.
void ReportTreeHost::ShowPage(const char* className, const DialogOpenArgs& args,
                              const std::function<void(CMyDialog&)>& prepare)
{
    DestroyPage();
    if (className == nullptr || *className == '\0')
        return;
    std::unique_ptr<CMyDialog> page = CreateDialogByName(className, args);
    if (!page)
        return;
    // Runs before Create, so what it sets is in place when the page's window is made.
    if (prepare)
        prepare(*page);
    RegisterChildPageTemplate();
    if (!page->Create(kChildPageTemplateId, &m_owner))
        return;
    page->ShowWindow(SW_SHOW);
    m_page = std::move(page);
}

// In a 1000 x 600 client area the tree is 600 - 32 - 8 - 8 = 552 high. The page starts at x 178
// and is 822 wide with rightMargin 0, or 814 with 8.
void ReportTreeHost::Place(int rightMargin)
{
    if (m_owner.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    m_owner.GetClientRect(&client);
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
    if (m_tree.GetSafeHwnd() != nullptr)
        m_tree.SetWindowPos(nullptr, kMargin, kMargin, kTreeWidth,
                            client.Height() - kBarHeight - kMargin - kMargin, flags);
    if (m_page && m_page->GetSafeHwnd() != nullptr)
        m_page->SetWindowPos(nullptr, kMargin + kTreeWidth + kTreeGap, kMargin,
                             client.Width() - kMargin - kTreeWidth - kTreeGap - rightMargin,
                             client.Height() - kMargin - kMargin, flags);
}
