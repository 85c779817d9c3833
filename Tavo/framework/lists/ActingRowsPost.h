#pragma once
// An action over the acting rows of a list page (the ticked rows, else the current one) that
// takes only some of them: their ids go as the request's "items" once the user, asked with
// their number, says yes.

#include <functional>

class CMyDialog;
class CRZTable;

// Posts the acting rows of the page's main list that the rule takes (and whose id is a whole
// positive number) to the path under the tag, after the question (its %d the number of rows).
// False when no row was taken or the answer was no.
bool AskAndPostActingRows(CMyDialog& page, const char* path, const char* tag, const char* question,
                          const std::function<bool(const CRZTable& row, bool current)>& takes);
