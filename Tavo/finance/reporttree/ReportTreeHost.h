#pragma once
// ReportTreeHost: the part the two report trees (财务报表 and 财务分析) share. It keeps the tree
// of report names at the left of its page and the one report page shown to its right: a page
// is made by class name through the dialog seam, without a parent, as a child window from the
// list-page template, and destroyed and deleted before the next one is made.

#include "platform/base/CString.h"
#include "platform/controls/TreeCtrl.h"
#include "platform/gdi/GdiImageList.h"

#include <functional>
#include <memory>
#include <span>

class CMyDialog;
struct DialogOpenArgs;

// A node of a report tree, shown to holders of any of its rights ("a|b").
struct ReportTreeNode {
    const char* text;
    const char* rights;
    // The report page class it opens; null: none.
    const char* page = nullptr;
    // Under the last root before it (shown only with it), rather than a root.
    bool under = false;
    // Drawn with the report picture.
    bool picture = false;
    // One the page may open with.
    bool start = false;
    // Shown only to a customer's own login.
    bool customersOnly = false;
};

// What a tree shows of its nodes: its last root, its first and last start nodes; null for none.
struct ReportTreeShown {
    HTREEITEM lastRoot = nullptr;
    HTREEITEM firstStart = nullptr;
    HTREEITEM lastStart = nullptr;
};

class ReportTreeHost
{
  public:
    static constexpr UINT kTreeId = 4000;
    static constexpr int kTreeWidth = 160;
    static constexpr int kTreeGap = 10;
    static constexpr int kMargin = 8;
    // The list page's bar, which these pages leave out but whose height the tree still keeps free.
    static constexpr int kBarHeight = 32;
    static constexpr int kLeafImage = 24;

    // The owner keeps the tree's margins round its page.
    explicit ReportTreeHost(CMyDialog& owner);
    ~ReportTreeHost();
    ReportTreeHost(const ReportTreeHost&) = delete;
    ReportTreeHost& operator=(const ReportTreeHost&) = delete;

    // The tree control at the top left margin, with the report images when leaves use them.
    void CreateTree(bool leafImages);
    // A node at the end of its level (a root under TVI_ROOT).
    HTREEITEM AddNode(const char* text, HTREEITEM parent, bool leaf);
    // The nodes the user may see, in their order.
    ReportTreeShown AddNodes(std::span<const ReportTreeNode> nodes);
    [[nodiscard]] CTreeCtrl& Tree() { return m_tree; }
    // The page class of the node of that text; null for none.
    [[nodiscard]] static const char* PageOf(std::span<const ReportTreeNode> nodes, const CString& text);
    // The selected node's text; isLeaf tells whether it has a parent. Empty without one.
    [[nodiscard]] CString SelectedText(bool* isLeaf) const;

    // The shown page replaced by a new page of the class; an empty class leaves none.
    void ShowPage(const char* className);
    // The same with the opener's arguments, and a last say over the page before its window is made.
    void ShowPage(const char* className, const DialogOpenArgs& args,
                  const std::function<void(CMyDialog&)>& prepare = {});
    void DestroyPage();
    [[nodiscard]] CMyDialog* Page() const { return m_page.get(); }

    // Tree and page inside the owner's client area; rightMargin is what the page leaves free
    // at the right.
    void Place(int rightMargin);

  private:
    CMyDialog& m_owner;
    CTreeCtrl m_tree;
    CImageList m_images;
    std::unique_ptr<CMyDialog> m_page;
};
