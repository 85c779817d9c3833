#pragma once
// The tool buttons of the WMS settings pages: those the user holds the right of, in a row right
// above the list from its left edge, each as large as the sample caption "回单管理" needs (at
// least 60 x 22), 8 pixels apart.

#include "Tavo/framework/lists/ListPageDef.h"

#include <span>

class CMyDialog;

// The x after the last button placed.
int PlaceSettingsToolButtons(CMyDialog& page, int left, int listTop, std::span<const ToolButtonDef> tools);
