#include "Tavo/pss/stock/PssStockBar.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/text/Encoding.h"
#include "src/params/ParamItem.h"

#include <string>

void PlacePssStockCustomer(CMyDialog& page, CControlItem& bar, int& x, const PssBarUnits& units)
{
    const bool made = bar.FindItemSz("supplier_name") == nullptr;
    CControlItem* customer = PlacePssBarItem(page, bar, "supplier_name", "客户:", "combo", 64, x,
                                             kPssStockBarTop, units.caption / 2, units.value * 3 / 2);
    if (customer != nullptr && made) {
        customer->table_name = "RZ_CUSTOMER";
        customer->table_code_item_name = "id";
        customer->table_descr_item_name = "name";
    }
}

void PlacePssStockWarehouse(CMyDialog& page, CControlItem& bar, int& x, int captionWidth, int valueWidth)
{
    if (DialogEnvironment().GetMultiWarehouse() != "multi")
        return;
    const bool made = bar.FindItemSz("warehouse_id") == nullptr;
    CControlItem* combo = PlacePssBarItem(page, bar, "warehouse_id", "仓库:", "combo", 16, x, kPssStockBarTop,
                                          captionWidth, valueWidth);
    if (combo == nullptr || !made)
        return;
    combo->table_code_item_name = "id";
    combo->table_descr_item_name = "name";
    (void)combo->AddItem("", "", "", nullptr, nullptr, 0);
    if (const CAPPParamItem* warehouses = DialogEnvironment().GetWarehouseList()) {
        for (const auto& warehouse : warehouses->children) {
            const std::string id = warehouse->GetChildValue("id");
            // The names come from the service in UTF-8; the combo shows GBK.
            CString name = warehouse->GetChildValue("name").c_str();
            Utf8ToGbk(name);
            (void)combo->AddItem(id.c_str(), name, id.c_str(), nullptr, nullptr, 0);
        }
    }
    if (combo->window != nullptr)
        item_windows::FillComboFromLookup(*combo);
}

void PlacePssStockChoice(CMyDialog& page, CControlItem& bar, const char* name, const char* caption,
                         const char* const (*entries)[2], std::size_t count, int& x, int captionWidth,
                         int valueWidth)
{
    if (bar.FindItemSz(name) == nullptr) {
        CControlItem* combo = bar.AddItem(name, caption, "", "string", "combo", 8);
        if (combo == nullptr)
            return;
        combo->namealign = kAlignRight;
        // Chosen by code, no blank entry before the first.
        combo->fmt = (combo->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
        for (std::size_t n = 0; n < count; ++n)
            (void)combo->AddItem(entries[n][0], entries[n][1], entries[n][0], nullptr, nullptr, 0);
        if (count > 0) {
            combo->default_value = entries[0][0];
            combo->value = entries[0][0];
        }
    }
    (void)PlacePssBarItem(page, bar, name, caption, "combo", 8, x, kPssStockBarTop, captionWidth, valueWidth);
}

void UsePlainPssStockGrid(CRZMainClientSubDlg& page)
{
    if (CMyListCtrl* grid = page.GetMainListControl()) {
        grid->m_flat = 1;
        grid->Redraw();
    }
}
