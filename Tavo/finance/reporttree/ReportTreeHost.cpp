#include "Tavo/finance/reporttree/ReportTreeHost.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/forms/ChildPageTemplate.h"

namespace
{

// Buttons, lines, lines at the root, selection always shown, no tips, full-row selection.
constexpr DWORD kReportTreeStyles = 0x10A7;
constexpr UINT kReportTreeBitmap = 10013;

} // namespace

ReportTreeHost::~ReportTreeHost()
{
    DestroyPage();
}

void ReportTreeHost::CreateTree(bool leafImages)
{
    m_tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_GROUP | kReportTreeStyles,
                  CRect(kMargin, kMargin, kMargin + kTreeWidth, kMargin + 200), &m_owner, kTreeId);
    if (leafImages && m_images.Create(kReportTreeBitmap, 16, 1, kPaletteRedImageMask))
        m_tree.SetImageList(&m_images, TVSIL_NORMAL);
}

HTREEITEM ReportTreeHost::AddNode(const char* text, HTREEITEM parent, bool leaf)
{
    if (leaf)
        return m_tree.InsertItem(text, kLeafImage, kLeafImage, parent, TVI_LAST);
    return m_tree.InsertItem(text, parent, TVI_LAST);
}

CString ReportTreeHost::SelectedText(bool* isLeaf) const
{
    HTREEITEM node = m_tree.GetSafeHwnd() != nullptr ? m_tree.GetSelectedItem() : nullptr;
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

void ReportTreeHost::ShowPage(const char* className, const DialogOpenArgs& args,
                              const std::function<void(CMyDialog&)>& prepare)
{
    DestroyPage();
    if (className == nullptr || *className == '\0')
        return;
    std::unique_ptr<CMyDialog> page = CreateDialogByName(className, args);
    if (!page)
        return;
    if (prepare)
        prepare(*page);
    RegisterChildPageTemplate();
    if (!page->Create(kChildPageTemplateId, &m_owner))
        return;
    page->ShowWindow(SW_SHOW);
    m_page = std::move(page);
}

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
