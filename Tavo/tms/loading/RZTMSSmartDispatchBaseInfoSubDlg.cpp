#include "Tavo/tms/loading/RZTMSSmartDispatchBaseInfoSubDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemEntries.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/pickers/SelectOilCardDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/loading/DispatchVehicle.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CRZTMSSmartDispatchBaseInfoSubDlg::CRZTMSSmartDispatchBaseInfoSubDlg(CWnd* pParentWnd)
    : CMyOrderDlg(kChildPageTemplateId, pParentWnd)
{
    m_tableName = "RZ_TRANSPORT_ORDER";
    m_editNew = 1;
    m_editModify = 0;
    m_buttonMargin[0] = m_leftMargin;
    m_buttonMargin[1] = m_topMargin;
}

BOOL CRZTMSSmartDispatchBaseInfoSubDlg::OnInitDialog()
{
    const bool dispatchPaths = m_tableName == "RZ_TMS_DISPATCH";
    m_apiPaths[kPathInsert] = dispatchPaths ? "/api/v1/tms/dispatch/insert" : "/api/insertRZTransportOrder";
    m_apiPaths[kPathUpdate] =
        dispatchPaths ? "/api/v1/tms/dispatch/base/update" : "/api/updateRZTransportOrder";
    m_apiPaths[kPathMainQuery] = dispatchPaths ? "/api/v1/tms/dispatch/query" : "/api/queryRZTransportOrder";
    if (m_tableName == "RZ_TRANSPORT_ORDER")
        BuildTransportOrderLayout();
    else
        BuildDispatchLayout();
    CMyOrderDlg::OnInitDialog();
    SendInitialLookups();
    if (CControlItem* settlement = FindItemIn(m_tableName, "settlement_type"))
        CalcShippingOrderPayment(settlement);
    UpdateButtons();
    return TRUE;
}

void CRZTMSSmartDispatchBaseInfoSubDlg::SendInitialLookups()
{
    // Every lookup names the record's department; the employee and history ones need the service.
    // Each drop list is asked for once, and only when the form has it: a list asked twice shows
    // whichever answer came last, and an answer for a field the form lacks is dropped.
    const auto has = [this](const char* name) { return FindItemIn(m_tableName, name) != nullptr; };
    FillAddressBookCombo("dispatch_station_name", "dispatch", "dispatch_station_name", nullptr, CString(), 1);
    FillAddressBookCombo("dest_station_name", "dispatch", "dest_station_name", nullptr, CString(), 1);
    if (has("vehicle_type"))
        QueryVehicleTypes("vehicle_type", FALSE);
    if (SessionOrDefaults().dispatchType == "driver")
        QueryVehicleDrivers("distribution", "driver_name");
    else
        QueryDrivers(CString(), "driver_name");
    // The plate is asked for only where it is a drop list: a list of vehicles answered into the
    // plate's box put its first plate over the truck's own, or not, as the answers came.
    if (const CControlItem* plate = FindItemIn(m_tableName, "vehicle_number");
        plate != nullptr && plate->type == ControlKind::Combo) {
        QueryVehicles("vehicle_number", "distribution", CString(), CString());
        QueryVehicles("vehicle_number", CString(), "0", CString());
    }
    if (has("copilot_name"))
        QueryEmployeesByPosition("driver", "copilot_name", false);
    if (has("suppercargo_name"))
        QueryEmployeesByPosition("supercargo", "suppercargo_name", false);
    if (has("carrier_name"))
        FillAddressBookCombo("carrier_name", "dispatch", "supplier", nullptr, CString(), 3);
}

void CRZTMSSmartDispatchBaseInfoSubDlg::SetVehicle(CDispatchVehicle* vehicle)
{
    CControlItem* form = Form();
    // What was typed for one truck is not another's; the same truck read again keeps it.
    if (form != nullptr && vehicle != m_vehicle)
        item_entries::Forget(*form);
    m_vehicle = vehicle;
    if (form != nullptr)
        form->ResetValues();
    CString id;
    if (vehicle != nullptr) {
        m_record.MergeFrom(vehicle->m_record);
        if (form != nullptr) {
            item_windows::SetValuesFromRecord(*form, &vehicle->m_record);
            item_windows::Enable(*form, TRUE);
        }
        id = vehicle->m_record.GetValue("id");
    }
    const bool saved = IsPositiveIntString(id.str());
    m_editModify = saved ? 1 : 0;
    m_editNew = saved ? 0 : 1;
    UpdateButtons();
}

void CRZTMSSmartDispatchBaseInfoSubDlg::OnItemModified(int code, int id)
{
    if (m_editNew == 0 && m_editModify == 0)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->parent == nullptr || item->parent->name != m_tableName ||
        (item->fmt & kFmtReadOnly) != 0)
        return;
    const CString& name = item->name;
    CControlItem* form = Form();
    if (name == "advance_pay" || name == "advance_oil") {
        // Kept in the record only: neither form has a field for it.
        const int decimals = GetFeeDecimals();
        const INT64 pay = ParseFee(form->GetItemValue("advance_pay"));
        const INT64 oil = ParseFee(form->GetItemValue("advance_oil"));
        m_record.SetValue("advance_fee", FixedToString(pay + oil, decimals).c_str());
    } else if (name != "max_volume" && name != "max_weight" && name != "freight" &&
               item->db_type == ValueKind::Money) {
        if (form->FindItemSz("freight") != nullptr)
            CalcTax(form->FindItemSz("freight"), m_tableName);
    }
    // A driver's name typed is looked up by the order form's delayed lookup among the vehicles'
    // drivers, and only so: the dialog's customer search answers under the same field with no
    // driver, and would empty the list whenever its answer came after theirs.
    CMyOrderDlg::OnItemModified(code, id);
}

int CRZTMSSmartDispatchBaseInfoSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOilCard) {
        ChooseOilCards();
        return 1;
    }
    return CMyOrderDlg::OnCommandId(code, id);
}

void CRZTMSSmartDispatchBaseInfoSubDlg::ChooseOilCards()
{
    CControlItem* form = Form();
    if (form == nullptr)
        return;
    CSelectOilCardDlg::ChooseForForm(*this, m_tableName, form->GetItemValue("oil_card_number"));
}

void CRZTMSSmartDispatchBaseInfoSubDlg::UpdateButtons()
{
    CMyOrderDlg::UpdateButtons();
    // The workbench inserts each vehicle's document itself; a header saved before that insert
    // came back would make a second document of the same vehicle.
    const bool editing = m_editNew != 0 || m_editModify != 0;
    EnableItemById(kCmdSave, editing && m_vehicle != nullptr && m_vehicle->IsSaved() ? TRUE : FALSE);
}

void CRZTMSSmartDispatchBaseInfoSubDlg::OnSaveItemsReply(CAPPParamItem* reply)
{
    m_saved.ClearValues();
    m_hasSaved = false;
    m_savedIsShown = true;
    CAPPParamItem* items = reply != nullptr ? reply->FindChild("items") : nullptr;
    const CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
    if (item == nullptr || GetParamValue(reply, "tag") != m_tableName.str()) {
        CMyOrderDlg::OnSaveItemsReply(reply);
        return;
    }
    m_saved.LoadFromItem(item);
    m_hasSaved = true;
    // The reply of an earlier vehicle's save: the form shows another document by now.
    const CString shownId = m_vehicle != nullptr ? m_vehicle->GetId() : CString();
    const bool sameDocument = m_vehicle != nullptr &&
                              (CompareDigitStrings(m_saved.GetValue("id").str(), shownId.str()) == 0 ||
                               (!m_vehicle->IsSaved() && m_saved.GetValue("vehicle_number") ==
                                                             m_vehicle->m_record.GetValue("vehicle_number")));
    m_savedIsShown = sameDocument;
    if (sameDocument) {
        CMyOrderDlg::OnSaveItemsReply(reply);
        return;
    }
    AfterRequest(m_tableName, GetParamValue(reply, "api").c_str(), items);
}

void CRZTMSSmartDispatchBaseInfoSubDlg::OnSaveFinished(int code, const char* tag, const char* /*api*/)
{
    if (code != 0 || tag == nullptr || m_tableName != tag || m_page == nullptr || !m_hasSaved)
        return;
    CRZTable saved;
    saved.CopyFrom(m_savedIsShown ? m_record : m_saved);
    if (m_savedIsShown)
        saved.MergeFrom(m_saved);
    m_hasSaved = false;
    m_page->UpdateVehicleInfo(saved);
}
