#pragma once
// CAddSubitemDlg "添加子项": a tree with check boxes of what may be added to an element of a
// layout: the tables that matter for the print type, each with its columns, and the standard
// print items. On OK the caller takes deep copies of the ticked items, in tree order.

#include "Tavo/schema/registry/ControlItem.h"
#include "platform/controls/TreeCtrl.h"
#include "platform/windows/Dialog.h"

#include <memory>
#include <vector>

class CAddSubitemDlg : public CDialog
{
  public:
    enum { IDD = 134 };
    static constexpr UINT kSearchId = 1014;
    static constexpr UINT kNextId = 1032;
    static constexpr UINT kTreeId = 1063;

    explicit CAddSubitemDlg(CWnd* pParent = nullptr);
    ~CAddSubitemDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The ticked items' copies; the caller takes them (ownership passes with the move).
    [[nodiscard]] std::vector<std::unique_ptr<CControlItem>> TakeResults() { return std::move(m_results); }

    // Selects the first node, in tree order, whose text holds the text; none clears the match.
    void Search(const CString& text);
    // "下一个": the next node after the current match that holds the search text.
    void SearchNext();
    [[nodiscard]] HTREEITEM GetCurrentMatch() const { return m_currentMatch; }

    CString m_printType;
    CString m_searchText;
    CTreeCtrl m_tree;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSearchChanged();
    void OnRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

  private:
    void BuildTree();
    void AddTablesForType();
    // The UI table as a top-level node with its columns, or its columns under parentNode.
    // Returns the table's node (or parentNode); null when the registry does not hold it.
    HTREEITEM AddTableToTree(const char* uiTableName, HTREEITEM parentNode);
    void AddStandardItems();
    HTREEITEM InsertNode(const CString& text, CControlItem* item, HTREEITEM parentNode);
    [[nodiscard]] HTREEITEM FindFrom(HTREEITEM start, const CString& text) const;
    [[nodiscard]] HTREEITEM NextInTreeOrder(HTREEITEM node) const;
    void Collect(HTREEITEM node, CControlItem* parentCopy);

    CControlItem m_sourceRoot;
    std::vector<std::unique_ptr<CControlItem>> m_results;
    HTREEITEM m_currentMatch = nullptr;
};
