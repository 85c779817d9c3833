#pragma once
// What the purchase-order and the sales-order list pages share: the stock move of the current
// row after the user confirms it, and the enabling of the buttons the page has.

#include <cstddef>

class CMyDialog;

struct PssStockMove {
    const char* question;        // after the note number, for the move
    const char* reverseQuestion; // after the note number, for its undoing
    const char* path;
    const char* reversePath;
};
// Asks about the current row of list and posts its id to the move's (or its undoing's) path.
void PostPssStockMove(CMyDialog& page, const char* list, const PssStockMove& move, bool reverse);

struct PssButtonState {
    int id;
    bool on;
};
// Each button the page has, on or off; buttons it lacks are passed over.
void EnablePssButtons(CMyDialog& page, const PssButtonState* states, std::size_t count);
