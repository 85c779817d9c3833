#pragma once

#include "platform/WinTypes.h"

// Connects the item model to the windows of the form framework: dialogs make item windows
// through it, items release their windows when deleted, and values are shown in and read from
// live windows. Called once at start-up, before the first dialog is built.
void InstallItemWindows();

class CAPPParamItem;
class CControlItem;
// One "item" node per visible row of a list item's grid into node, in the filled-fields form
// (row key and every cell) or the full form (the row's record and its cells, empty rows left
// out); FALSE when the item has no live grid.
BOOL CollectGridRows(const CControlItem& list, CAPPParamItem* node, BOOL filled);

class CWnd;
// A "title_bar" item for a builder to place: transparent, grey line, caption rectangle at
// (x, y) of the given size. The caller owns it.
CControlItem* MakeTitleBar(const char* itemName, const char* caption, int x, int y, int width, int height);
// The picture box of a "pic_url" item on the owner's window, with the caption font, loading
// the item's address when it has one.
CWnd* CreatePicUrlWindow(CControlItem& item, CWnd* ownerWnd);
