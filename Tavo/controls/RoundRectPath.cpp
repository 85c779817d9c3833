// The rounded-rectangle path (see the header).

#include "Tavo/controls/RoundRectPath.h"

CRoundRectPath::CRoundRectPath(int x, int y, int width, int height, int rx, int ry)
{
    AddRoundRect(x, y, width, height, rx, ry);
}

void CRoundRectPath::Keep(Gdiplus::Status status)
{
    if (status != Gdiplus::Ok)
        m_lastStatus = status;
}

void CRoundRectPath::AddRoundRect(int x, int y, int width, int height, int rx, int ry)
{
    const int dx = 2 * rx;
    const int dy = 2 * ry;
    Keep(AddArc(x, y, dx, dy, 180.0F, 90.0F));
    Keep(AddLine(x + rx, y, x + width - rx, y));
    Keep(AddArc(x + width - dx, y, dx, dy, 270.0F, 90.0F));
    Keep(AddLine(x + width, y + ry, x + width, y + height - ry));
    Keep(AddArc(x + width - dx, y + height - dy, dx, dy, 0.0F, 90.0F));
    Keep(AddLine(x + width - rx, y + height, x + rx, y + height));
    Keep(AddArc(x, y + height - dy, dx, dy, 90.0F, 90.0F));
    Keep(AddLine(x, y + height - ry, x, y + ry));
}
