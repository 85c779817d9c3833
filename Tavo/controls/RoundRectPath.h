#pragma once
// CRoundRectPath: a graphics path that can hold rectangles with rounded corners, the outline of
// the owner-drawn push buttons' faces.

#include "platform/gdi/GdiPlusPath.h"

class CRoundRectPath : public Gdiplus::GraphicsPath
{
  public:
    CRoundRectPath() = default;
    // An empty path followed by AddRoundRect with these values.
    CRoundRectPath(int x, int y, int width, int height, int rx, int ry);

    // Appends the rectangle clockwise from its top-left corner, the corners quarter ellipses of
    // 2·rx by 2·ry; a step that fails leaves its status as the last status, later steps still run.
    void AddRoundRect(int x, int y, int width, int height, int rx, int ry);
    // The status of the last step that failed; Ok while every step succeeded.
    [[nodiscard]] Gdiplus::Status GetLastStatus() const { return m_lastStatus; }

  private:
    void Keep(Gdiplus::Status status);

    Gdiplus::Status m_lastStatus = Gdiplus::Ok;
};
