#pragma once
// What the fleet's list pages set up alike: the query bar's container, windows for items added
// after the page exists, and the command buttons by right in the list's caption row.

#include "Tavo/framework/lists/ListQueryBar.h"
#include <cstddef>

class CControlItem;
class CMyDialog;

// The caption row above a list placed at the list's top.
inline constexpr int kFleetListCaptionHeight = 28;

struct FleetListButton {
    int id;
    const char* caption;
    // The right the button needs; none is made for a user without it.
    const char* right;
    int roomBefore = 0; // pixels before it, whether or not the buttons before it exist
    // The caption its size is measured by.
    const char* sizedBy = "回单管理";
    // One fifth wider than the caption measures.
    bool padded = true;
};

// Every captioned column of the UI table into the list, in the table's order.
void AddFleetUITableColumns(CMyDialog& page, CControlItem* list, const char* uiTable);
// Every captioned column of a layout kept as a table definition (kind "ui_table"), in its order.
void AddFleetDefinedColumns(CControlItem* list, const char* tableName);
// Places (or moves) the buttons the user may use from x in the caption row above the list,
// `gap` apart; returns the x after the last one.
int PlaceFleetListButtons(CMyDialog& page, const CControlItem& list, int x, const FleetListButton* buttons,
                          std::size_t count, int gap);
