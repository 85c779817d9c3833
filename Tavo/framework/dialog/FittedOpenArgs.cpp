/*
 * Turns a wanted dialog size into open arguments, letting the opener fit the size first.
 */
#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"

DialogOpenArgs FittedOpenArgs(CMyDialog& opener, int width, int height)
{
    const CSize size = opener.FitSizeToScreen(width, height);
    return SizedOpenArgs(&opener, size.cx, size.cy);
}
