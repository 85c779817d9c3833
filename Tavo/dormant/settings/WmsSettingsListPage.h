#pragma once
// CWmsSettingsListPage: what the WMS settings pages share, each its own host: a query row 40 high
// of fields made once and placed at fixed widths, the list 20 under it filling the page, drawn
// flat, and the tool buttons by right right above the list, each carrying its right as its
// alias; at a larger font setting the list moves down so that its caption row stays under the
// query row. Each page is a row, WmsSettingsPageDef.

#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"

#include <span>

class CControlItem;

// A field of the query row, made by its maker the first time and placed on every pass.
struct WmsSettingsField {
    const char* name;
    int captionWidth;
    int valueWidth;
    CControlItem* (*make)(CControlItem& bar);
};

struct WmsSettingsPageDef {
    // The list's table, names, layout, caption, state field, paths, tools, flags and Excel
    // buttons (SettingsListDef).
    ListPageDef list;
    std::span<const WmsSettingsField> fields;
    // The list's alias; null: none.
    const char* alias = nullptr;
    // The grid in the list header's colour on the page's background, its caption left-aligned;
    // false: the grid in the palette's line colour.
    bool headerColouredGrid = false;
    // Sized as its host asked (m_requestedWidth, m_requestedHeight) where it asked; else as its
    // window is.
    bool requestedSize = false;
    // How far the list's right edge stops short of the margin.
    int rightInset = 0;
};

// The settings pages' list def: laid out by the page, its tool buttons 8 px apart with their
// bottoms 2 px above the list, and no Excel buttons unless the def asks.
constexpr ListPageDef SettingsListDef(ListPageDef def)
{
    def.layout = ListLayout::Own;
    def.toolRow.aboveList = 2;
    def.toolRow.spacing = 8;
    return def;
}

class CWmsSettingsListPage : public CRZManageSubDlg
{
  public:
    CWmsSettingsListPage(CWnd* pParentWnd, const WmsSettingsPageDef& def);

    BOOL OnInitDialog() override;
    void OnLayout() override;
    // Each tool by its row's rule; tools left to the base are the page's own.
    void UpdateButtons() override;
    CRZTable* CreateRecordTable() override;

    // The x after the last tool button.
    int toolRowEnd = 0;

  private:
    // The fields and 查询 and 清除 from the page's margins; returns how low the row reaches.
    int PlaceQueryRow();
    // The list from `top` to the page's edges, with its caption row right above it.
    CControlItem& PlaceListAndCaptionRow(int top, int width, int height);
    // How high the list's caption row reaches.
    [[nodiscard]] int CaptionRowTop(const CControlItem& list) const;

    const WmsSettingsPageDef& m_settings;
};
