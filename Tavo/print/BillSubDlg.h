#pragma once
// CBillSubDlg: the designer's drawing surface. It shows one layout as it will print (or appear on
// screen) with rulers along the top and left, lets the mouse pick an item and drag it with an
// XOR outline and a position read-out, and offers the edits the designer page and its property
// panel invoke. It owns no layout: the page owns the root and keeps its tree and panel in step
// through the callbacks.

#include "Tavo/framework/dialog/MyDialog.h"
#include "platform/gdi/GdiBitmap.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiFont.h"
#include "platform/gdi/GdiPen.h"

class CFormDesignSubDlg;

class CBillSubDlg : public CMyDialog
{
  public:
    // The ruler bands along the top and left edges.
    static constexpr int kRulerSize = 25;

    explicit CBillSubDlg(CFormDesignSubDlg* host);
    ~CBillSubDlg() override;

    BOOL OnInitDialog() override;
    void OnPaintDialog(CDC* dc) override;

    void SetPageSize(int width, int height);
    void RefreshLayout();
    void Redraw();
    void SelectItem(CControlItem* item);
    void AddSubItems();
    // 1 when the selected item was deleted (after the user agreed), else 0.
    int DeleteSelectedItem();
    void ClearAllItems();
    void ShiftItemsHorizontally(int dx);
    void ShiftItemsVertically(int dy);
    [[nodiscard]] CControlItem* GetRoot() const { return m_root; }
    void SetRoot(CControlItem* root) { m_root = root; }
    [[nodiscard]] CControlItem* GetSelectedItem() const { return m_selected; }

    // The item under a window point, or none.
    [[nodiscard]] CControlItem* HitTest(CPoint windowPoint) const;
    // Pixels per millimetre of the screen (millimetre mode), or 10 in pixel mode.
    [[nodiscard]] double ScaleX() const;
    [[nodiscard]] double ScaleY() const;
    // The "%6.2f\r\n%6.2f" text the read-out shows for an outline at that window point.
    [[nodiscard]] CString ReadOutText(CPoint outlineTopLeft) const;
    [[nodiscard]] CSize GetPageSizePixels() const { return CSize(m_pageWidth, m_pageHeight); }
    [[nodiscard]] const CRect& GetOutline() const { return m_outline; }
    [[nodiscard]] bool IsDragging() const { return m_dragging; }
    // How often the page image was rendered; a drag must not add to it.
    [[nodiscard]] int GetRenderCount() const { return m_renderCount; }
    [[nodiscard]] CDC& GetPageImage() { return m_pageDC; }

    // Millimetre mode: layout units are tenths of a millimetre; otherwise screen pixels.
    bool m_millimetreMode = true;
    // The print type or screen layout being designed.
    CString m_layoutType;

  protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

  private:
    void RenderPage();
    void DrawRulers(CDC* dc);
    void EraseFeedback(CDC* dc);
    void DrawFeedback(CDC* dc);
    void ApplyDragOutline();
    [[nodiscard]] int ToPixelsX(int units) const;
    [[nodiscard]] int ToPixelsY(int units) const;
    [[nodiscard]] CRect ToPixels(const CRect& units) const;
    [[nodiscard]] CControlItem* HitTestIn(const CControlItem* parent, CPoint pagePoint) const;
    [[nodiscard]] double ReadOutUnit() const;

    CFormDesignSubDlg* m_host;
    CControlItem* m_root = nullptr;
    CControlItem* m_selected = nullptr;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    CDC m_pageDC;
    CBitmap m_pageBitmap;
    CBitmap* m_oldPageBitmap = nullptr;
    CDC m_saveDC;
    CBitmap m_saveBitmap;
    CBitmap* m_oldSaveBitmap = nullptr;
    bool m_dragging = false;
    bool m_feedbackShown = false;
    CRect m_outline;
    CPoint m_downPoint;
    CPoint m_lastPoint;
    CPen m_outlinePen;
    CPen m_guidePen;
    CFont m_readOutFont;
    int m_renderCount = 0;
};
