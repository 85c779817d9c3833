#pragma once
// The bottom row of the editors over rows of fees (the dispatch bill, the 3PL run) as it shows.

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <initializer_list>
#include <string>
#include <vector>

// The buttons of the editor's bottom row, left to right, their captions and where their windows stand.
struct BottomRowButton {
    std::string caption;
    CRect box;
};
inline std::vector<BottomRowButton> BottomRow(CMyDialog& editor, std::initializer_list<int> ids)
{
    std::vector<BottomRowButton> row;
    for (const int id : ids) {
        CControlItem* button = editor.FindItemById(id);
        if (button == nullptr || button->window == nullptr) {
            row.push_back({"missing " + std::to_string(id), CRect()});
            continue;
        }
        CRect box;
        button->window->GetWindowRect(&box);
        editor.ScreenToClient(&box);
        CString caption;
        button->window->GetWindowText(caption);
        row.push_back({caption.str(), box});
    }
    return row;
}
