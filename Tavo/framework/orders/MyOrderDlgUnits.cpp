// Package fields and unit captions of entry forms: a chosen package's descriptions and per-case
// quantities go into the form, and the chosen weight and volume units into the captions.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/orderparts/OrderFormNumbers.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "src/numbers/FixedPoint.h"
#include "src/text/Encoding.h"

#include <iterator>

namespace
{

struct UnitCaptionKind {
    const char* item;
    bool weight;
    const char* setting;
    const char* constantType;
    const char* captionPrefix;
    const char* plainCaption;
    const char* column;
    const char* label;
};

const UnitCaptionKind kUnitCaptionKinds[] = {
    {"unit_of_weight", true, "unit_of_weight", "weight", "重量(", "重量", "weight", "weight_unit"},
    {"unit_of_volume", false, "unit_of_volume", "volume", "体积(", "体积", "volume", "volume_unit"},
};

} // namespace

void CMyOrderDlg::FillPackageFromRecord(const CRZTable* record)
{
    if (record == nullptr)
        return;
    // "meterial" is the stored field's own spelling.
    for (const char* name : {"package_name", "specification", "model", "meterial"})
        SetItemValue(m_tableName, name, record->GetValue(name));
}

void CMyOrderDlg::FillPackageQuantities(const CRZTable* record)
{
    if (record == nullptr)
        return;
    const INT64 cases = LeadingWholeNumber(GetItemValue(m_tableName, "cases"));
    const struct {
        const char* field;
        const char* source;
    } pairs[] = {{"weight", "package_weight"},
                 {"volume", "package_volume"},
                 {"r_weight", "r_package_weight"},
                 {"r_volume", "r_package_volume"}};
    // Every product first: a quantity past 64 bits leaves the form as it was.
    CString texts[4];
    for (size_t i = 0; i < std::size(pairs); ++i) {
        INT64 perCase = 0;
        INT64 product = 0;
        if (!ParseFixedPointChecked(record->GetValue(pairs[i].source).GetString(), kOrderQuantityDecimals,
                                    perCase) ||
            !FixedCheckedMul(perCase, cases, product)) {
            ShowWarningDlg(kAmountOverflowMessage, this);
            return;
        }
        texts[i] = FixedToString(product, kOrderQuantityDecimals).c_str();
    }
    SetItemValue(m_tableName, "package_piece", record->GetValue("package_piece"));
    for (size_t i = 0; i < std::size(pairs); ++i)
        SetItemValue(m_tableName, pairs[i].field, texts[i]);
}

void CMyOrderDlg::UpdateUnitCaptions(CControlItem* unitItem, BOOL save)
{
    if (unitItem == nullptr)
        return;
    const UnitCaptionKind* kind = nullptr;
    for (const UnitCaptionKind& candidate : kUnitCaptionKinds) {
        if (unitItem->name == candidate.item)
            kind = &candidate;
    }
    if (kind == nullptr)
        return;
    const CString unit = unitItem->GetValue();
    const CString orderType = GetItemValue(m_tableName, "order_type");
    if (save) {
        // The choice outlasts the form: later forms and the next start begin from it.
        DialogEnvironment().SetCurrentUnit(kind->weight, unit);
        (void)SetConfigValue(kind->setting, unit);
        unitItem->SetModified(unit != unitItem->value ? TRUE : FALSE);
    }
    CString description = DialogEnvironment().GetConstantDescr(kind->constantType, unit);
    Utf8ToGbk(description);

    if (!m_mainListName.IsEmpty()) {
        CString caption = CString(kind->captionPrefix) + description + ")";
        if (m_tableName == "RZ_T_ORDER" && (orderType == "purchase" || orderType == "sales"))
            caption = kind->plainCaption;
        CControlItem* list = FindItem(m_mainListName);
        if (auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr)
            grid->SetColumnCaption(kind->column, caption);
    }
    if (CControlItem* label = FindItemIn(m_tableName, kind->label)) {
        label->displayname = description;
        item_windows::InvalidateFrame(*label);
        if (GetSafeHwnd() != nullptr)
            Invalidate();
    }
}
