#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/framework/dialog/MyDialog.h"

DialogOpenArgs FittedOpenArgs(CMyDialog& opener, int width, int height)
{
    DialogOpenArgs args;
    args.owner = &opener;
    const CSize size = opener.FitSizeToScreen(width, height);
    args.width = size.cx;
    args.height = size.cy;
    return args;
}
