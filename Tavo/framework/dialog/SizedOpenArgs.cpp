/*
 * Fills in only the owner and the size; the other fields stay as DialogOpenArgs initialises them.
 */
#include "Tavo/framework/dialog/SizedOpenArgs.h"

DialogOpenArgs SizedOpenArgs(CWnd* owner, int width, int height)
{
    DialogOpenArgs args;
    args.owner = owner;
    args.width = width;
    args.height = height;
    return args;
}
