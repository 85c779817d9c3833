/*
 * Picks each side of a dialog's opening size on its own, zero or less meaning not asked for: a
 * request of 900 by 0 with defaults 800 and 600 gives 900 by 600.
 */
#include "Tavo/framework/dialog/RequestedSize.h"

#include "Tavo/framework/dialog/MyDialog.h"

int RequestedWidthOr(const CMyDialog& dialog, int defaultWidth)
{
    return dialog.m_requestedWidth > 0 ? dialog.m_requestedWidth : defaultWidth;
}

int RequestedHeightOr(const CMyDialog& dialog, int defaultHeight)
{
    return dialog.m_requestedHeight > 0 ? dialog.m_requestedHeight : defaultHeight;
}

RequestedSize RequestedSizeOr(const CMyDialog& dialog, int defaultWidth, int defaultHeight)
{
    return {RequestedWidthOr(dialog, defaultWidth), RequestedHeightOr(dialog, defaultHeight)};
}
