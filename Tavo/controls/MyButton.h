#pragma once
// The owner-drawn push button of every window: state bitmaps, a PNG image on a plain face, or
// a rounded coloured face with a caption; an optional left icon and close icon; blinking.

#include "Tavo/controls/Palette.h"
#include "platform/controls/Button.h"
#include "platform/gdi/GdiBitmap.h"

class CDC;

class CMyButton : public CButton
{
  public:
    CMyButton();
    ~CMyButton() override;

    // Bitmap resources by id: the first four slots are emptied, then loaded for nonzero ids;
    // the checked and hover slots change only for a nonzero id.
    BOOL SetBitmaps(UINT normal, UINT pressed, UINT third, UINT disabled, UINT checked, UINT hover);
    void SetChecked(BOOL checked);
    // Timer 10 alternates the two colour sets every 500 ms while on.
    void SetBlink(BOOL on);
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // The close square of the current client size.
    [[nodiscard]] CRect GetCloseRect() const;
    // Corner radius of the rounded face for a button of that size.
    [[nodiscard]] static int CornerRadius(int width, int height);

    // What a paint in the given item state shows: the table entry of the face and text colours
    // (-1: the bitmap or image decides), the image slot (-1 none) and the bitmap slot (-1 none).
    struct StateChoice {
        int colorEntry = 0;
        int imageSlot = 0;
        int bitmapSlot = 0;
    };
    [[nodiscard]] StateChoice ChooseState(UINT itemState) const;

    BOOL m_squareFace = FALSE;
    UINT m_leftIcon = 0;
    UINT m_leftIconHover = 0;
    BOOL m_checked = FALSE;
    BOOL m_blink = FALSE;
    BOOL m_overCloseIcon = FALSE;
    BOOL m_closeIconPressed = FALSE;
    BOOL m_openBottom = FALSE;
    DWORD m_style = 0;
    int m_fontSize = 16;
    int m_fontWeight = 800;
    COLORREF m_circleColor = 0;
    COLORREF m_backColor = kPaletteGrey214Back;
    COLORREF m_faceColors[9];
    COLORREF m_textColors[9];
    UINT m_closeIcons[9] = {};
    UINT m_images[3] = {};
    CBitmap m_bitmaps[6];
    // A picture prepared by a form builder (the builder owns it), drawn in place of the normal
    // PNG image at cx x cy (its own size unless both are positive), with its colour.
    struct PictureSlot {
        CBitmap* image = nullptr;
        int cx = 0;
        int cy = 0;
        COLORREF color = 0;
    };
    PictureSlot m_pictureSlot;
    BOOL m_closable = FALSE;
    int m_closeIconSize = 16;
    int m_blinkCount = 0;
    BOOL m_tracking = FALSE;
    BOOL m_hover = FALSE;
    CString m_caption;
    CString m_fontName = "微软雅黑";

    static constexpr DWORD kIconAbove = 0x01000000;
    static constexpr DWORD kIconInCircle = 0x20000000;

  protected:
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

  private:
    // Watches for the pointer's rest over the button and for its leaving.
    void TrackPointer();
    void PaintFace(CDC& dc, const CRect& rect, COLORREF face) const;
    void PaintCaption(CDC& dc, const CRect& rect, COLORREF text);
    // The picture the normal image stands for: the builder's picture when it holds one.
    [[nodiscard]] bool HasNormalPicture() const;
    void DrawNormalPicture(CDC& dc, const CRect& box) const;
    [[nodiscard]] bool HasSlotPicture() const;
};

// Draws the PNG resource centred in the rectangle, at width x height when both are positive,
// else at its own size; nothing when it is missing or cannot be decoded.
void DrawPngResource(UINT id, CDC* dc, const RECT& rect, int width, int height);
