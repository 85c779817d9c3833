#pragma once
// CReportTreePage: a tree of the reports the user's rights allow at the page's left and the
// report of the chosen node beside it, one at a time. 财务报表 and 财务分析 are its two kinds.

#include "Tavo/finance/reporttree/ReportTreeHost.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"

#include <span>

struct NMHDR;

// What tells one report tree from the other.
struct ReportTreeKind {
    std::span<const ReportTreeNode> nodes;
    // The leaves drawn with the report picture.
    bool leafImages;
    // What the shown report leaves free at the page's right.
    int rightMargin;
    // The page opens on its first start node, scrolled into sight, rather than on its last.
    bool opensOnFirst;
    // Only a leaf opens its report, a group leaving the shown one; otherwise every node replaces
    // the shown report with its own, a group with none.
    bool leavesOnly;
    // The report class of a node's text for the session's rights; null for none.
    const char* (*reportClassOf)(const CString& text);
};

class CReportTreePage : public CRZTMSMainClientSubDlg
{
  public:
    CReportTreePage(CWnd* pParentWnd, const ReportTreeKind& kind);

    BOOL OnInitDialog() override;
    void RecalcLayout() override;

    [[nodiscard]] ReportTreeHost& Host() { return m_host; }

  protected:
    // The report of the node's text replaces the shown one; a text of no report leaves none.
    void ShowReportOf(const CString& text);

    void OnDestroy();
    void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

  private:
    const ReportTreeKind& m_kind;
    ReportTreeHost m_host;
};
