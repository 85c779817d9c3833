#pragma once
// The drop-down field of forms, query bars and grid editors: entries with text, code, extra
// text and a record; an inner edit to type in; a list that filters as the user types. It tells
// the selected entry (shown) from the committed one (last confirmed), and keeps text that
// matches no entry as free text.

#include "Tavo/controls/EditEx.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/ComboEntry.h"
#include "Tavo/controls/combo/MyComboDropWnd.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiImageList.h"

class CRZTable;

// Codes of WM_USER+1 between the box and its list.
enum ComboCode : WPARAM {
    COMBO_LIST_UP = 1,
    COMBO_LIST_DOWN = 2,
    COMBO_ROW_CLICKED = 3,
    COMBO_CLOSE = 4,
    COMBO_OPEN = 5,
    COMBO_LIST_RELEASE = 6,
    COMBO_LIST_CAPTURE = 7,
    COMBO_ENTER_OPEN = 8,
    COMBO_ESCAPE = 9,
    COMBO_WALK = 10,
    COMBO_ENTER_CLOSED = 11,
};

class CMyComboBox : public CWnd
{
  public:
    CMyComboBox();
    ~CMyComboBox() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- entries ----
    int AddItem(LPCTSTR text, LPCTSTR code, LPCTSTR extra, BOOL atHead);
    int AddItemWithData(LPCTSTR text, void* data, BOOL atHead);
    void DeleteItem(int index);
    void DeleteItemByCode(LPCTSTR code);
    void ResetContent();
    void ResetContentNotify();
    // A fill between BeginUpdate and EndUpdate (they nest) looks at the shown text once and
    // repaints once, however many entries it adds.
    void BeginUpdate();
    void EndUpdate();
    // Reads of the shown text from the window since creation; tests count work with it.
    [[nodiscard]] long long GetTextReads() const { return m_textReads; }
    [[nodiscard]] int GetCurSel() const;
    [[nodiscard]] int GetCount() const { return m_count; }
    // Entries stepped over by lookups and renumbering since creation; tests count work with it.
    [[nodiscard]] long long GetEntriesWalked() const { return m_walked; }
    [[nodiscard]] const char* GetItemText(int index) const;
    [[nodiscard]] const char* GetItemCode(int index) const;
    [[nodiscard]] void* GetItemData(int index) const;
    int SetItemData(int index, void* data);
    [[nodiscard]] int FindCode(LPCTSTR code) const;
    int SetCurSel(int index, BOOL notify);
    int SelectCode(LPCTSTR code, BOOL notify);
    int SelectString(LPCTSTR text, BOOL notify);
    void SetWindowText(LPCTSTR text);
    void CommitTypedText();

    // ---- appearance and mode ----
    void SetReadOnly(BOOL readOnly);
    void SetEnabled(BOOL enabled);
    [[nodiscard]] BOOL IsEnabled() const { return m_enabled; }
    void SetFont(CFont* font);
    void AddImages(UINT bitmapId);
    void RecalcLayout();
    void ShowDropDown();
    void FilterByText();

    [[nodiscard]] static bool IsVerifiedRecord(const CRZTable* record);
    [[nodiscard]] int GetCommittedIndex() const { return m_committed ? m_committed->index : -1; }
    [[nodiscard]] BOOL IsDropOpen() const { return m_dropOpen; }
    // Asked to open while it had no entries (a look-up's answer still to come) and not closed since.
    [[nodiscard]] BOOL IsOpenAwaited() const { return m_openAwaited; }
    [[nodiscard]] const CString& GetFreeText() const { return m_freeText; }
    [[nodiscard]] CMyComboDropWnd& GetDropWnd() { return m_dropWnd; }
    [[nodiscard]] CEditEx& GetEdit() { return m_edit; }
    [[nodiscard]] CString GetText() const;
    // Whether the text it shows would still show whole, without an ellipsis, in a box `width`
    // pixels wide.
    [[nodiscard]] bool ShowsTextWholeAt(int width);
    // The height the list takes for the present entries.
    [[nodiscard]] int DropHeight() const;

    BOOL m_openUpward = FALSE;
    BOOL m_superscripts = FALSE;
    BOOL m_verifiedColumn = FALSE;
    BOOL m_defaultVerified = FALSE;
    BOOL m_filterAsYouType = TRUE;
    int m_editHeight = 18;
    int m_verifiedColumnWidth = 16;
    int m_dropWidth = 0;
    DWORD m_style = 0;
    DWORD m_textStyle = 0;
    UINT m_clearIcon = 0;
    BOOL m_clearIconPressed = FALSE;
    CString m_name;
    CString m_freeText;
    CImageList m_imageList;
    CEditEx m_edit;
    CFont* m_font = nullptr;
    CBrush m_backBrush;
    CBrush m_activeBackBrush;
    COLORREF m_backColor = kPaletteWhiteBack;
    COLORREF m_textColor = kPaletteBlackText;
    COLORREF m_activeTextColor = kPaletteText;
    COLORREF m_disabledActiveBackColor = kPaletteComboDisabledActiveBack;
    COLORREF m_activeBackColor = kPaletteComboActiveBack;
    COLORREF m_disabledBackColor = kPaletteGrey250DisabledBack;
    CFont m_verifiedFont;
    CRect m_arrowRect;
    CRect m_clearRect;
    int m_maxDropHeight = 160;
    BOOL m_dropOpen = FALSE;
    BOOL m_openAwaited = FALSE;
    BOOL m_active = FALSE;
    BOOL m_enabled = TRUE;
    BOOL m_readOnly = FALSE;
    BOOL m_transparent = FALSE;
    int m_maxLength = 255;

  protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnKillFocus(CWnd* pNewWnd);
    void OnSetFocus(CWnd* pOldWnd);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    LRESULT OnPrivate(WPARAM wParam, LPARAM lParam);
    LRESULT OnFormNotify(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

  private:
    friend class CMyComboDropWnd;

    ComboEntry* EntryAt(int index) const;
    ComboEntry* InsertEntry(LPCTSTR text, void* data, BOOL atHead);
    void DeleteAllEntries();
    ComboEntry* FindText(const CString& text, bool ignoreCase) const;
    void Renumber();
    void ShowEntry(ComboEntry* entry);
    void OpenList();
    void CloseList();
    // Opens the list on the entries the text matches (lower case), or closes it when none does.
    void ShowMatches(const CString& lowerFilter);
    void EnterWhileOpen();
    void EnterWhileClosed();
    // The entry matching the typed text becomes the selection; true when the committed
    // entry changed.
    bool SelectTypedEntry();
    void ReturnToCommitted();
    void OnTyped();
    // The keystroke filter of the field kind of the item that owns this combo.
    bool AcceptsTypedChar(char ch);
    void Activate();
    void OnEditFocusLost();
    void Notify(WPARAM code);
    void PostNotify(WPARAM code);
    void Repaint();
    void DrawBox(CDC* dc);
    bool HasFocusInside(HWND focus) const;
    COLORREF BackgroundColor() const;

    ComboEntry* m_entries = nullptr;
    ComboEntry* m_last = nullptr; // so that a fill appends without walking the list
    int m_count = 0;
    mutable long long m_walked = 0;
    mutable long long m_textReads = 0;
    int m_updateDepth = 0;
    CString m_batchText;            // the shown text while a fill runs
    bool m_batchShowsEntry = false; // an entry the fill added has the shown text
    bool m_repaintPending = false;
    ComboEntry* m_selected = nullptr;
    ComboEntry* m_committed = nullptr;
    CMyComboDropWnd m_dropWnd;
};
