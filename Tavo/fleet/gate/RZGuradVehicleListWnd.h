#pragma once
// CRZGuradVehicleListWnd: the gate's card view, one card per outbound order returned by the
// service: its sequence, plate, escort mark and gate state in large blue type, and a 放行 button
// drawn on the card.

#include "Tavo/controls/TableView.h"

struct UITableDef;

class CRZGuradVehicleListWnd : public CTableView
{
  public:
    CRZGuradVehicleListWnd();

    // Makes the card's items once and places them by the row height.
    void LayoutTemplate() override;
    // The view draws the texts; the card adds its 放行 button face.
    void DrawRow(CDC* dc, const RECT& rowRect, COLORREF background, int index) override;
    // Takes over what the UI table's column of the item's name gives (kind, length, caption with
    // ":" and right-aligned when asked, lookup, flags and entries), places the item and returns
    // the x where the next one starts.
    int SetupTemplateItem(CControlItem* item, const UITableDef* table, const char* kind, int x, int y,
                          int captionWidth, int valueWidth, int height, bool withColon);

  private:
    CControlItem* CardItem(const char* name);

    CFont m_buttonFont;
};
