#pragma once
// CFormDesignSubDlg: the tab page in which a user designs the print templates (and screen
// layouts) of one document kind: the item tree on the left, the layout on the canvas in a
// scrolling host in the middle, and the property panel on the right. The page owns the layout
// root; tree, canvas and panel always show the same root.

#include "Tavo/framework/forms/ScrollViewDlg.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/print/PanelColumnHost.h"
#include "Tavo/print/RightPanelSubDlg.h"
#include "platform/controls/TreeCtrl.h"
#include "platform/gdi/GdiImageList.h"

#include <map>
#include <memory>
#include <vector>

class CAPPParamItem;
class CBillSubDlg;
class CRZTable;

// The tree tells its page that a node was dragged to a new place.
inline constexpr UINT WM_TREE_ITEM_MOVED = WM_USER + 7;

class CFormDesignSubDlg : public CRZManageSubDlg
{
  public:
    static constexpr UINT kTreeId = 4000;
    static constexpr UINT kDefaultPageId = 114;
    // A picture chosen for a "jpg" or "png" element is at most this large.
    static constexpr long kMaxPictureBytes = 2 * 1024 * 1024;

    CFormDesignSubDlg(CWnd* pParentWnd, const CString& billType, const CString& typeName);
    ~CFormDesignSubDlg() override;

    BOOL OnInitDialog() override;
    void RecalcLayout() override;
    int OnCommandId(int code, int id) override;

    // ---- what the canvas and the panel call ----
    void SelectItemNode(CControlItem* item);
    void OnItemMoved(CControlItem* item);
    void AddItemNodes(CControlItem* parent, CControlItem* item);
    void DeleteItemNode(CControlItem* item);
    // The item's node takes the item's caption (its name when it has none).
    void RenameItemNode(CControlItem* item);
    void ClearItemNodes();
    void RebuildTree();
    void RefreshCanvasHost();
    // The panel's "保存": the layout as it stands, under the selected template's name.
    void SaveTemplate(const CString& name);

    // ---- template records ----
    // The kind's templates: from the service, offline from the local store.
    void QueryTemplateList();
    void OnQueryData(CAPPParamItem* reply) override;
    void OnSaveItemsReply(CAPPParamItem* reply) override;
    // The template combo's selection loads the template's layout.
    void OnItemChanged(int code, int id) override;
    void UpdateButtons() override;
    void OnNew(int code, int id) override;
    void OnCopyNew(int code, int id) override;
    // 应用: the selected saved template becomes the one in use (online only).
    void OnCommand1569(int code, int id) override;
    void DisableTemplate();
    void DeleteTemplate();
    void OnApplyToDepartment();
    // The combo from the template list; the remembered or in-use entry is selected with
    // notification. The kept entry, when the list holds it, stays chosen without one: the
    // layout on screen is the user's.
    void FillTemplateCombo(const CRZTable* kept = nullptr);
    // The layout of a template record (its "content"); a missing or broken one is empty.
    void LoadTemplateRecord(const CAPPParamItem* record);
    [[nodiscard]] const std::vector<std::unique_ptr<CRZTable>>& GetTemplates() const { return m_templates; }
    // The template selected in the combo, or null.
    [[nodiscard]] CRZTable* SelectedTemplate() const;

    // ---- layouts ----
    // The layout read from a parsed <item> tree (null: an empty root); forgets the selection.
    void LoadLayout(CAPPParamItem* tree);
    // The whole layout converted to a new paper width and height (tenths of a millimetre).
    void ConvertPaperSize(double width, double height);
    static void ScaleItems(CControlItem* parent, double factor);
    // The <item> text of the layout as the export writes it.
    [[nodiscard]] CString ExportText() const;
    // FALSE, changing nothing, when the bytes are no <item> layout.
    BOOL ImportText(const CString& bytes);
    // FALSE (with a warning) when the file is missing, too large or no picture of the kind.
    BOOL LoadPictureFile(const CString& path);

    // ---- commands ----
    void OnConvertPaperSize();
    void OnExportTemplate();
    void OnImportTemplate();
    void OnChoosePicture();
    void OnSetTitleFont();
    void OnSetContentFont();
    void OnAddSubItems();
    void OnClearAllItems();
    // 使用默认: the kind's built-in layout replaces the one being edited; a kind without one
    // leaves it as it is.
    void OnUseDefault();
    // The page takes the tree as its layout; the canvas mode follows the tree's screen-form flag.
    void ReplaceLayout(std::unique_ptr<CControlItem> root);

    [[nodiscard]] CControlItem* GetRoot() const { return m_root.get(); }
    [[nodiscard]] CControlItem* GetCurrentItem() const { return m_currentItem; }
    [[nodiscard]] CBillSubDlg* GetCanvas() const { return m_canvas; }
    [[nodiscard]] CRightPanelSubDlg& GetPanel() { return m_panel; }
    [[nodiscard]] CTreeCtrl& GetTree() { return m_tree; }
    [[nodiscard]] CScrollViewDlg& GetCanvasHost() { return m_canvasHost; }
    [[nodiscard]] CPanelColumnHost& GetPanelHost() { return m_panelHost; }
    // The tree node of an item, or null.
    [[nodiscard]] HTREEITEM FindNode(const CControlItem* item) const;

    CString m_billType;
    CString m_billTypeName;
    CString m_currentTemplateId;

  protected:
    void OnDestroy();
    void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnTreeItemMoved(WPARAM wParam, LPARAM lParam);
    void OnTreeBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnPaintDialog(CDC* dc) override;
    LRESULT OnNcHitTest(CPoint point);
    DECLARE_MESSAGE_MAP()

  private:
    // The department of the page's record, else the session's.
    [[nodiscard]] CString PageDepartment() const;
    // The layout's text as the saves write it: the root's tab order set first, logged.
    [[nodiscard]] CString LayoutTextForSave();
    // The layout-in-use copy of the kind in the local store, under that template name.
    void WriteLayoutInUse(const CString& templateName, const CString& xml);
    // A new entry of the kind under that name (UTF-8), holding the layout as it stands.
    CRZTable* AddTemplateEntry(const CString& name);
    // Asks for a template name; empty when cancelled or nothing was typed.
    [[nodiscard]] CString AskTemplateName(int width, int height);
    void PostTemplateAction(const char* api, const char* tag, const CString& departmentId);
    void BuildPageItems();
    void MakeNewRoot();
    void SetFontOfCurrent(BOOL caption);
    void InsertItemNode(CControlItem* item, HTREEITEM parentNode);
    void AddTreeChildren(CControlItem* item);
    void FillTree();
    void DeleteAllNodes();
    void AdoptRoot(std::unique_ptr<CControlItem> root, bool millimetreMode);
    [[nodiscard]] bool UsesPixelLayout() const;
    void RebuildItemsFromNode(HTREEITEM node);
    [[nodiscard]] HTREEITEM DropTargetAt(CPoint point) const;
    HTREEITEM CopyNodes(HTREEITEM node, HTREEITEM newParent);
    // The point of the page's client area in the tree's.
    [[nodiscard]] CPoint PointInTree(CPoint point) const;
    void EndTreeDrag();

    CTreeCtrl m_tree;
    CImageList m_imageList;
    CBillSubDlg* m_canvas = nullptr; // owned by the canvas host
    std::unique_ptr<CControlItem> m_root;
    CControlItem* m_currentItem = nullptr;
    // The column before the panel it holds, so the panel goes first.
    CPanelColumnHost m_panelHost;
    CRightPanelSubDlg m_panel;
    CScrollViewDlg m_canvasHost;
    std::map<const CControlItem*, HTREEITEM> m_nodes;
    // The page's templates, in the order of the reply or of their creation; the combo's
    // entries point at them.
    std::vector<std::unique_ptr<CRZTable>> m_templates;
    // The node being dragged in the tree, or null, and the picture of it that follows the mouse.
    HTREEITEM m_dragNode = nullptr;
    std::unique_ptr<CImageList> m_dragImage;
    int m_canvasWidth = 0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
};
