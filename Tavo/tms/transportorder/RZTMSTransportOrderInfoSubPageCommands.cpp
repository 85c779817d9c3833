// The info page's own commands: the oil-card and region pickers of the form, and the row menu of
// the loaded waybills with arrival, its undoing and truck delivery posted for the acting rows.

#include "Tavo/tms/transportorder/RZTMSTransportOrderInfoSubPage.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/framework/pickers/SelectOilCardDlg.h"
#include "Tavo/framework/pickers/SelectProvinceCityDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/LoadedGoodsMenu.h"
#include "platform/windows/Menu.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// What a row-menu command asks of each acting row and where it goes.
struct LoadedGoodsChange {
    int command;
    // A row takes part only when this field holds exactly the allowed value. The new value is
    // posted under the same field name.
    const char* testField;
    const char* allowed;
    const char* setValue;
    const char* path;
};

// Confirming arrival takes a row from "working" to "arrived" and cancelling takes it back, so a
// row fits at most one of the two. A new command needs a row here and a case in RunPageCommand.
constexpr LoadedGoodsChange kLoadedGoodsChanges[] = {
    {kCmdMenuConfirmArrival, "transport_order_state", "working", "arrived",
     "/api/arrivedRZTransportOrderRelateGoods"},
    {kCmdMenuCancelArrival, "transport_order_state", "arrived", "working",
     "/api/unarrivedRZTransportOrderRelateGoods"},
    {kCmdMenuSetDirectDelivery, "is_truck_delivery", "0", "1", "/api/setTruckDelivery"},
};

} // namespace

// True means the id belongs to this page, even if the user cancelled the picker or no row
// qualified. OnCommandId then stops and the base class doesn't see the command.
bool CRZTMSTransportOrderInfoSubPage::RunPageCommand(int id)
{
    switch (id) {
    case kCmdOilCard:
        PickOilCards();
        return true;
    case kCmdConsignorRegion:
        PickRegion("consignor_region");
        return true;
    case kCmdConsigneeRegion:
        PickRegion("consignee_region");
        return true;
    case kCmdMenuView:
        OpenCurrentWaybill();
        return true;
    case kCmdMenuReturnToStock:
        // Returning a waybill to stock runs the page's ordinary record deletion.
        DeleteRecord(0, id);
        return true;
    // The three share one routine, which tells them apart by the table above.
    case kCmdMenuConfirmArrival:
    case kCmdMenuCancelArrival:
    case kCmdMenuSetDirectDelivery:
        PostLoadedGoodsChange(id);
        return true;
    default:
        return false;
    }
}

void CRZTMSTransportOrderInfoSubPage::PickOilCards()
{
    CSelectOilCardDlg::ChooseForForm(*this, kTable, FieldValue("oil_card_number"));
}

// The picker opens on the field's present text. Cancelling leaves the field and its modified mark
// untouched.
void CRZTMSTransportOrderInfoSubPage::PickRegion(const char* field)
{
    CControlItem* item = FindItemIn(kTable, field);
    if (item == nullptr)
        return;
    CSelectProvinceCityDlg picker(this);
    picker.SetDialogSize(320, 400);
    picker.m_record.SetValue("region", item->GetValue());
    if (picker.DoModal() != IDOK)
        return;
    item->SetValue(picker.m_record.GetValue("region"));
    item->SetModified(TRUE);
}

// A form field that exists but is empty gives an empty text; the record is asked only when the
// form has no such field.
CString CRZTMSTransportOrderInfoSubPage::FieldValue(const char* name) const
{
    const CControlItem* item = FindItemIn(kTable, name);
    return item != nullptr ? item->GetValue() : m_record.GetValue(name);
}

bool CRZTMSTransportOrderInfoSubPage::BuildGoodsMenu(CMenu& menu) const
{
    CMyListCtrl* grid = GoodsGrid();
    // Row id 0 stands for no current row.
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    const CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    if (record == nullptr)
        return false;
    // The menu has to be registered before LoadMenu asks for it by its id.
    RegisterLoadedGoodsMenu();
    if (!menu.LoadMenu(kLoadedGoodsMenu) || menu.GetSubMenu(0) == nullptr)
        return false;
    // The loaded menu is only a holder; the popup with the entries is its first submenu.
    CMenu* popup = menu.GetSubMenu(0);
    const CString state = record->GetValue("transport_order_state");
    const bool deliverable = record->GetValue("is_truck_delivery") != "1" && state != "canceled";
    // For a row in state "working" that isn't delivered by truck, only the cancelling of arrival
    // is greyed. Entries not named here stay as the menu has them.
    const std::pair<int, bool> enabled[] = {{kCmdMenuSetDirectDelivery, deliverable},
                                            {kCmdMenuConfirmArrival, state == "working"},
                                            {kCmdMenuCancelArrival, state == "arrived"}};
    for (const auto& [command, on] : enabled)
        if (!on)
            popup->EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
    return true;
}

void CRZTMSTransportOrderInfoSubPage::OnRightClick(int /*code*/, int listId)
{
    if (FindItemById(listId) == GoodsList())
        TrackRowMenuAtCursor(this, [this](CMenu& menu) { return BuildGoodsMenu(menu); });
}

// Finds the command's table row, gathers the acting rows, drops those that don't fit and posts the
// rest in one request. An unknown command or a missing grid ends it before anything is asked.
void CRZTMSTransportOrderInfoSubPage::PostLoadedGoodsChange(int command)
{
    const LoadedGoodsChange* change = nullptr;
    for (const LoadedGoodsChange& candidate : kLoadedGoodsChanges)
        if (candidate.command == command)
            change = &candidate;
    CMyListCtrl* grid = GoodsGrid();
    if (change == nullptr || grid == nullptr)
        return;
    CString arrivedTime;
    // The time is asked once and used for each posted row; cancelling the dialog posts nothing.
    // The rows are gathered afterwards, as they stand when the dialog closes.
    if (command == kCmdMenuConfirmArrival) {
        DialogOpenArgs args = SizedOpenArgs(this, 320, 400);
        args.mode = 1;
        args.options = CRZTMSMainClientSubDlg::kArrivalEditable;
        CRZTable confirmed;
        if (OpenDialogModal("CArrivedConfirmDlg", args, &confirmed) != IDOK)
            return;
        arrivedTime = confirmed.GetValue("arrived_date");
    }
    std::vector<int> rows;
    // Ticks win over the current row: with rows 2 and 3 ticked and row 1 current, only 2 and 3 are
    // taken.
    if (grid->GetCheckedCount() == 0) {
        if (const int rowId = grid->GetSelectedItem(); rowId != 0)
            rows.push_back(rowId);
    } else {
        // Positions run from 0, but ticks and records are looked up by row id, so each position is
        // translated first.
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (const int rowId = grid->GetRowId(pos); grid->GetCheck(rowId, 0) != 0)
                rows.push_back(rowId);
    }
    CAPPParamItem request;
    CAPPParamItem* items = request.AddArray("items");
    // Rows that don't fit are skipped without a message: confirming arrival for a "working", an
    // "arrived" and another "working" row posts two items.
    for (const int rowId : rows) {
        const CRZTable* record = grid->GetItemData(rowId);
        // Only a stored, valid row in the state the command starts from takes part.
        if (record == nullptr || record->GetValue("is_invalid") == "1" ||
            !IsPositiveIntString(record->GetValue("id").str()) ||
            record->GetValue(change->testField) != change->allowed)
            continue;
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", record->GetValue("id").str());
        // The department is optional and sent only when it is a positive number.
        if (const CString department = record->GetValue("department_id");
            IsPositiveIntString(department.str()))
            item->AddChild("department_id", department.str());
        item->AddChild(change->testField, change->setValue);
        if (command == kCmdMenuConfirmArrival)
            item->AddChild("arrived_time", arrivedTime.str());
    }
    // When no row is left, no request goes out.
    if (!items->children.empty())
        (void)PostSave(change->path, kGoodsList, &request, 0);
}
