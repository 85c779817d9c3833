#include "Tavo/fleet/fuel/RZOildCardFuelDlg.h"
#include "Tavo/fleet/FleetRecordForm.h"

#include "Tavo/fleet/fuel/FuelAmount.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>
#include <string_view>

BEGIN_MESSAGE_MAP(CRZOildCardFuelDlg, CRZBaseDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{

// One field a row, top to bottom; the values take the dialog's width.
constexpr FormGrid kFuelGrid{.left = 20, .top = 10, .captionWidth = 90, .rowHeight = 34};
constexpr int kFuelCardRows = 50;
// No busy pop-up while the user types.
constexpr int kFuelQuietLookup = 1;

const FormField kFuelFields[] = {
    {"fuel_time", "datetime"},
    {"card_number", "combo"},
    {"vehicle_number", "combo"},
    {"driver_name"},
    {"quantity"},
    {"price"},
    {"amount"},
    {"mileage"},
    {"gas_station"},
    {"address"},
    {"remark"},
};

} // namespace

CRZOildCardFuelDlg::CRZOildCardFuelDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpFleetRecordEditor(*this, "加油记录", kTable, "/api/queryFuelList", "/api/insertFuelList",
                           "/api/updateFuelList");
    m_apiPaths[kPathInvalidate] = "/api/invalidFuelList";
}

bool CRZOildCardFuelDlg::HasPresetCard() const
{
    CString card = m_record.GetValue("card_number");
    card.Trim();
    return !card.IsEmpty();
}

BOOL CRZOildCardFuelDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (m_editNew) {
        if (!HasPresetCard())
            QueryOilCards("card_number", CString(), CString());
        QueryVehicles("vehicle_number", "line", CString(), CString());
    } else {
        OpenStoredRecordLocked(*this, kTable);
    }
    UpdateButtons();
    return TRUE;
}

void CRZOildCardFuelDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 400;
    const int valueWidth = width - 170;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_fuel_list");
    CControlItem* form = FindItem(kTable);
    // The fields join the form before the form joins the dialog, which gives each its control id.
    const bool newForm = form == nullptr;
    if (newForm) {
        form = NewFormItem(kTable, "table");
        form->displayname = "加油记录";
    }
    for (const char* name : {"id", "department_id"})
        if (form->FindItemSz(name) == nullptr)
            (void)form->AddHiddenId(name, m_record.GetValue(name));
    const bool presetCard = HasPresetCard();
    for (int row = 0; row < static_cast<int>(std::size(kFuelFields)); ++row) {
        const FormField& field = kFuelFields[row];
        const std::string_view name = field.name;
        const bool card = name == "card_number";
        CControlItem* item = form->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        const char* kind = card && presetCard ? "edit" : field.kind;
        (void)ApplyColumnDef(item, table, kind, kFuelGrid.left, kFuelGrid.RowTop(row), kFuelGrid.captionWidth,
                             valueWidth, kFuelGrid.rowHeight, true);
        if (card && presetCard) {
            item->fmt |= kFmtReadOnly;
            item->value = m_record.GetValue("card_number");
        } else if (card) {
            item->table_code_item_name = "number";
            item->table_descr_item_name = "number";
        } else if (name == "vehicle_number") {
            item->table_code_item_name = "vehicle_number";
            item->table_descr_item_name = "vehicle_number";
        } else if (name == "fuel_time" && m_editNew) {
            item->value = GetDateTimeAfter(0, 0).c_str();
        }
        if (made && !form->AddChild(item)) {
            delete item;
            continue;
        }
        if (item->type == ControlKind::Combo)
            GetOrAddTableContainer(*item);
    }
    FinishFleetRecordForm(*this, form, newForm);
}

void CRZOildCardFuelDlg::UpdateAmount()
{
    ShowFormAmount(*this, kTable, &FuelAmountFixed);
}

void CRZOildCardFuelDlg::OnItemModified(int code, int id)
{
    if (!m_editNew && !m_editModify)
        return;
    const CControlItem* item = FindItemById(id);
    if (item == nullptr || FindItemIn(kTable, item->name) != item) {
        CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    const CString& name = item->name;
    // A stored record keeps its amount; only a new one follows litres and price.
    if (m_editNew && (name == "price" || name == "quantity"))
        UpdateAmount();
    if (name == "card_number" && item->type == ControlKind::Combo) {
        m_cardLookupDue = true;
        ArmLookupTimer();
    }
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZOildCardFuelDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kLookupTimer && m_cardLookupDue) {
        m_cardLookupDue = false;
        SendCardLookup();
        return;
    }
    CRZBaseDlg::OnTimer(nIDEvent);
}

void CRZOildCardFuelDlg::SendCardLookup()
{
    const CControlItem* card = FindItemIn(kTable, "card_number");
    if (card == nullptr || card->type != ControlKind::Combo)
        return;
    CString text = card->GetValue();
    text.Trim();
    if (text == m_lastCardText)
        return;
    m_lastCardText = text;
    CAPPParamItem params;
    if (!text.IsEmpty())
        params.AddChild("number", text.str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery("/api/queryOilCard", "card_number", &params, 0, kFuelCardRows, kFuelQuietLookup);
}

void CRZOildCardFuelDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "vehicle_number" && FindItemIn(kTable, "vehicle_number") == item &&
        !item->GetValue().IsEmpty()) {
        // A stored record keeps the driver it names; a new one takes the vehicle's.
        const bool fills = m_editNew || (m_editModify && m_record.GetValue("driver_name").IsEmpty());
        if (fills)
            if (const CRZTable* vehicle = item_windows::GetSelectedRecord(*item))
                SetItemValue(kTable, "driver_name", vehicle->GetValue("driver_name"));
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CRZOildCardFuelDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    QueryVehicles("vehicle_number", "line", CString(), CString());
}
