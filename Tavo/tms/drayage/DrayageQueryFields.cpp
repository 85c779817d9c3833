#include "Tavo/tms/drayage/DrayageQueryFields.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/ParamItem.h"

#include <algorithm>
#include <string>
#include <vector>

CControlItem* DrayageDriverCombo(CMyDialog& page, CControlItem& bar)
{
    CControlItem* driver = bar.FindItemSz("driver_name");
    if (driver == nullptr) {
        driver = bar.AddItem("driver_name", "司机:", "", "string", "combo", 64);
        driver->table_code_item_name = "id";
        driver->table_descr_item_name = "driver_name";
        page.GetOrAddTableContainer(*driver);
    }
    return driver;
}

CControlItem* DrayageStateCombo(CControlItem& bar, const char* field)
{
    CControlItem* state = bar.FindItemSz(field);
    if (state == nullptr) {
        state = bar.AddItem(field, "状态:", "", "string", "combo", 32);
        state->table_name = "RZ_CONSTANT";
        state->table_code_item_name = "code";
        state->table_descr_item_name = "descr";
        state->table_type_item_name = "type";
        state->table_type_item_value = "delivery_order_state";
        // Picked from the list, sent as its code; the first entry 全部 sends no state.
        state->fmt |= 0x203;
    }
    return state;
}

void FillDrayageStateCombo(CControlItem& state)
{
    item_windows::FillComboFromLookup(state);
}

void AddDrayageQueryWords(CMyDialog& page, const char* list, const CString& words, CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    std::string sent = words.str();
    const CControlItem* grid = page.FindItem(list);
    if (grid != nullptr && (grid->FindItemSz("s_number") != nullptr || grid->FindItemSz("collect_freight") != nullptr ||
                            grid->FindItemSz("collection_fee") != nullptr))
        sent += (sent.empty() ? "" : "|") + std::string("s_number");
    if (!sent.empty())
        params->SetChildValue("rz_query_type", sent);
}

int DrayageToolbarRight(const CMyDialog& page, const CControlItem& list)
{
    int right = list.value_rc.right;
    if (const CControlItem* layout = page.FindToolItem("adjust_ui", list.name); layout != nullptr && layout->visible)
        right = std::min(right, static_cast<int>(layout->name_rc.left) - 6);
    return right;
}

int PlaceDrayageToolbar(CMyDialog& page, const CControlItem& list, int x, int right, const ListToolbarButton* buttons,
                        std::size_t count)
{
    constexpr int kGap = 6;
    int w = 60;
    int h = 22;
    (void)page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    w = std::max(CMyDialog::PadTextWidth(w), 60);
    int natural = x;
    for (std::size_t n = 0; n < count; ++n) {
        natural += buttons[n].gapBefore;
        if (HasPermission(buttons[n].right))
            natural += w + buttons[n].extraWidth + kGap;
    }
    // Past the limit at the common size, each button as wide as its own caption needs and the
    // groups closer together.
    std::vector<ListToolbarButton> row(buttons, buttons + count);
    if (natural - kGap > right) {
        for (ListToolbarButton& button : row) {
            int least = 0;
            int height = 0;
            (void)page.MeasureButtonText("small_button", button.caption, least, height, nullptr);
            button.extraWidth = std::min(button.extraWidth, CMyDialog::PadTextWidth(least) - w);
            button.gapBefore /= 2;
        }
    }
    const int end = PlaceListToolbar(page, list, x, row.data(), row.size());
    // A button that still finds no room is hidden rather than left under the layout tools.
    for (const ListToolbarButton& button : row) {
        if (CControlItem* item = page.FindItemById(button.id)) {
            // The window keeps the size just placed, also when it was made narrower before.
            item->value_rc = item->name_rc;
            page.ShowItemById(button.id, item->name_rc.right <= right ? TRUE : FALSE);
        }
    }
    return end;
}
