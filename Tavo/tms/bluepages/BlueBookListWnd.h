#pragma once
// CBlueBookListWnd: the blue pages' card view, one card per line company: its name across the
// top, origin and destination in large blue type joined by a red line, and five contact lines on
// the right.

#include "Tavo/controls/TableView.h"

#include <map>
#include <memory>
#include <utility>

class CBlueBookListWnd : public CTableView
{
  public:
    // Where the contact block starts, and the narrowest its values get.
    static constexpr int kContactLeft = 590;
    static constexpr int kContactMinWidth = 800;

    // Makes the card's items once and places them by the row height and m_templateWidth.
    void LayoutTemplate() override;
    // The view draws captions and edits; the card adds its texts and the line.
    void DrawRow(CDC* dc, const RECT& rowRect, COLORREF background, int index) override;

  private:
    CControlItem* CardItem(const char* name, const char* kind);
    CFont* CardFont(int size, int weight);

    std::map<std::pair<int, int>, std::unique_ptr<CFont>> m_cardFonts;
};
