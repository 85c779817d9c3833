#include "Tavo/tms/drayage/DrayageQueryFields.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"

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
        state->fmt |= kFmtComboSelectFirst | kFmtCoded | kFmtReadOnly;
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
