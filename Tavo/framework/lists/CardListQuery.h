#pragma once
// What a list shown as cards (CTableView) does around its cards: a one-line query bar of text
// fields, the list item that takes the replies, the view made under the bar and kept filling
// the rest of the dialog, and the reply's rows turned into cards.

#include <cstddef>
#include <functional>

class CAPPParamItem;
class CMyDialog;
class CTableView;

// A text field of the bar: its caption at labelX from the bar's left, the field right after it.
struct CardQueryField {
    const char* name;
    const char* caption;
    int labelX;
    int length;
};

// The bar of those fields at (x, y), made once (framed, typed into, each caption right against
// its field); the query buttons after the last field; and, once, the list item named list.
void BuildCardQueryBar(CMyDialog& dialog, const CardQueryField* fields, std::size_t count, int x, int y,
                       int height, const char* list);

// Makes cards the dialog's child id with its cards as wide as the client less margin, taken once
// so that a later resize moves the view but keeps the cards that wide; then the first query.
void OpenCardView(CMyDialog& dialog, CTableView& cards, unsigned id, int margin);

// The card view from top down to the client's margins.
void PlaceCardView(CMyDialog& dialog, CTableView& cards, int margin, int top);

// The reply's "item" rows as cards, after those shown unless offset is 0. prepare, when given,
// sees each row before it becomes a card.
void AddReplyCards(CTableView& cards, CAPPParamItem& rows, int offset,
                   const std::function<void(CAPPParamItem& row)>& prepare = nullptr);
