#pragma once
// What the wave list's two tab pages lay out alike: a caption at the top left, 刷新 beside it,
// and the grid under it down to the bottom margin with the layout and export buttons in its
// caption row. Each item is made once and placed again on every pass.

class CControlItem;
class CMyDialog;

// The page's grid item, made on the first call.
CControlItem* PlaceWaveTabPage(CMyDialog& page, const char* caption, const char* uiTable);
