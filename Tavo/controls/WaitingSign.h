#pragma once
// What a window shows while its query is out: "正在查询，请稍候..." in a framed box over the
// middle of what waits, and a busy pointer over the window. It is no window of its own: the
// window that waits draws it in its own paint, so when the answer comes the paint that shows it
// shows no sign, and nothing under a sign's window is exposed to be painted again.

#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"
#include "platform/gdi/GdiFont.h"

class CDC;

// The words of a window that waits for its query's answer, in its own paint or in a popup.
inline constexpr const char kQueryingWords[] = "正在查询，请稍候...";

class CWaitingSign
{
  public:
    CWaitingSign() = default;
    CWaitingSign(const CWaitingSign&) = delete;
    CWaitingSign& operator=(const CWaitingSign&) = delete;

    // From now on the window's paints draw the sign (in the face's font, the DC's own when
    // none) and the pointer over the window is the busy one.
    void Begin(HWND window, CFont* face);
    // The sign is no longer drawn and the pointer is the usual one again.
    void End();
    [[nodiscard]] bool Showing() const { return m_window != nullptr; }

    // Where the sign stands over the area (the window's client coordinates) drawn with dc: in
    // the middle, a third of the way down, no wider than the area.
    [[nodiscard]] CRect BoxOver(CDC& dc, const CRect& area);
    // Draws the sign over the area, while it shows.
    void Paint(CDC& dc, const CRect& area);

  private:
    HWND m_window = nullptr;
    CFont m_font;
};
