#pragma once
// CRightPanelSubDlg: the designer's property panel (template 10001, data exchange). It shows the
// element selected in the tree or on the canvas, writes the edits back on 应用, switches a few
// template-wide flags at once and passes the editing commands to the canvas and the page.

#include "platform/windows/Dialog.h"

class CBillSubDlg;
class CControlItem;
class CFormDesignSubDlg;

class CRightPanelSubDlg : public CDialog
{
  public:
    enum { IDD = 10001 };

    explicit CRightPanelSubDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    // The template the designer loaded, made or cleared (may be none); forgets the element.
    void SetTemplate(CControlItem* root);
    // Shows the element's properties; none only forgets it.
    void ShowElement(CControlItem* element);
    // 应用: the fields written into the selected element; false when they were refused (and
    // nothing changed).
    bool Apply();
    void UpdateControlStates();
    [[nodiscard]] CControlItem* GetSelectedElement() const { return m_element; }
    [[nodiscard]] CControlItem* GetTemplateRoot() const { return m_root; }

    CBillSubDlg* m_canvas = nullptr;
    CFormDesignSubDlg* m_designer = nullptr;

    // ---- the values of the controls ----
    CString m_code;
    CString m_caption;
    CString m_default;
    CString m_dbType;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_length = 0;
    int m_rowHeight = 0;
    int m_kind = -1;
    int m_nameFont = -1;
    int m_nameSize = -1;
    int m_nameWeight = -1;
    int m_nameVertical = -1;
    int m_nameHorizontal = -1;
    int m_valueFont = -1;
    int m_valueSize = -1;
    int m_valueWeight = -1;
    int m_valueVertical = -1;
    int m_valueHorizontal = -1;
    int m_pageNumber = 0;
    int m_nameUpright = 0;
    int m_nameMultiLine = 0;
    int m_dependsOnContent = 0;
    int m_below = 0;
    int m_border = 0;
    int m_total = 0;
    int m_noPrint = 0;
    int m_convert = 0;
    int m_dependsOnValue = 0;
    int m_required = 0;
    int m_underline = 0;
    int m_valueUpright = 0;
    int m_valueMultiLine = 0;
    int m_readOnly = 0;
    int m_fill = 0;
    int m_printHeader = 0;
    int m_landscape = 0;
    int m_overlay = 0;
    int m_paging = 0;
    int m_sequence = 0;
    int m_fixedLength = 0;
    int m_varyingRows = 0;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnApply();
    void OnSave();
    void OnSort();
    void OnTableLines();
    void OnAdd();
    void OnDelete();
    void OnShiftHorizontally();
    void OnShiftVertically();
    void OnRootFlag();
    void OnVaryingRows();
    void OnFixedLength();
    void OnDependsOnValue();
    void OnSequence();
    DECLARE_MESSAGE_MAP()

  private:
    void FillLists();
    void ChangeKind(const CString& kind);
    void ShowDefaultText();
    // The element's boxes as the panel's place: left, top, caption height, width and length,
    // and whether the value stands below the caption.
    void ShowPlace(const CControlItem& element, bool list);
    // Its frame, print, number and alignment marks as the panel's ticks and choices.
    void ShowMarks(const CControlItem& element, bool list);
    void ShowFonts(const CControlItem& element);
    // The panel's place, marks and fonts written back into the element.
    void ApplyPlace(CControlItem& element, bool list) const;
    void ApplyMarks(CControlItem& element, bool list) const;
    void ApplyFonts(CControlItem& element) const;
    void EnableControl(UINT id, BOOL enable);
    void ShiftTemplate(bool horizontal);
    [[nodiscard]] CString SelectedText(UINT id, int index) const;
    [[nodiscard]] bool IsList(const CControlItem* element) const;

    CControlItem* m_root = nullptr;
    CControlItem* m_element = nullptr;
};
