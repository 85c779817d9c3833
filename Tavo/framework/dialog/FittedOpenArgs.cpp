#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/framework/dialog/MyDialog.h"

DialogOpenArgs FittedOpenArgs(CMyDialog& opener, int width, int height)
{
    const CSize size = opener.FitSizeToScreen(width, height);
    return UnfittedOpenArgs(opener, size.cx, size.cy);
}

DialogOpenArgs UnfittedOpenArgs(CMyDialog& opener, int width, int height)
{
    DialogOpenArgs args;
    args.owner = &opener;
    args.width = width;
    args.height = height;
    return args;
}
