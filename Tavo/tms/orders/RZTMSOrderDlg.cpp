// The customer order editor: configuration, opening, the record query, new and copy-new, the
// enabling rules of its buttons, one save at a time, and 转运单 for the order shown.

#include "Tavo/tms/orders/RZTMSOrderDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/orders/OrderSettings.h"
#include "Tavo/tms/orders/OrderTranslation.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// Flags and marks the service keeps for an order it has seen: a copy starts without them.
constexpr const char* kCopyClearedFlags[] = {"is_verified",      "is_closed", "is_invalid",   "is_done",
                                             "statement_number", "verifier",  "verified_date"};

CString SessionWeightUnit()
{
    return theSession != nullptr ? theSession->unitOfWeight : CString();
}

CString SessionVolumeUnit()
{
    return theSession != nullptr ? theSession->unitOfVolume : CString();
}

} // namespace

CRZTMSOrderDlg::CRZTMSOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kTable;
    m_mainListName = "rz_order_goods_list";
    m_stateField = "order_state";
    TakeRecordPaths(
        *this,
        {.query = "/api/queryRZOrder", .insert = "/api/insertRZOrder", .update = "/api/updateRZOrder"});
    m_apiPaths[kPathInvalidate] = "/api/invalidRZOrder";
    m_orderType = "order";
    m_captionHeight = kCaptionBand;
    m_record.SetValue("order_type", OrderSettingCode("order_type", "order_type"));
    SetCaptionText("订单信息");
}

int CRZTMSOrderDlg::FormWidth() const
{
    return RequestedWidthOr(*this, 1100);
}

int CRZTMSOrderDlg::DialogHeight() const
{
    return RequestedHeightOr(*this, 820);
}

void CRZTMSOrderDlg::ApplyCreateDefaults()
{
    SetCaptionText("新建订单");
    m_record.SetValue("order_state", "waiting_accept");
    CString station = OrderSettingText("order_station", 64);
    if (station.IsEmpty() && theSession != nullptr)
        station = theSession->departmentName;
    m_record.SetValue("origin_station", station);
    if (theSession != nullptr)
        m_record.SetValue("op_name", theSession->employeeName.IsEmpty() ? theSession->userName
                                                                        : theSession->employeeName);
    const CString now = GetDateTimeAfter(0, 0).c_str();
    m_record.SetValue("po_time", now);
    m_record.SetValue("pickup_date", now);
    m_record.SetValue("business_type", "delivery");
}

BOOL CRZTMSOrderDlg::OnInitDialog()
{
    if (m_editNew)
        m_record.SetValue("business_type", "delivery");
    ++m_changeLock;
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* form = FindItem(kTable)) {
        const std::unique_ptr<CAPPParamItem> shown(m_record.ToItem(true));
        form->SetValuesFromParams(shown.get());
        if (!m_editNew)
            item_windows::Enable(*form, FALSE);
    }
    --m_changeLock;
    const CString id = m_record.GetValue("id");
    if (IsPositiveIntString(id.str())) {
        CAPPParamItem params;
        params.AddChild("id", id.str());
        params.AddChild("rz_query_type", "fee");
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, 1);
    } else {
        QueryCustomers("customer_name", CString(), CString());
    }
    const bool useCity = theSession != nullptr && theSession->useCity;
    if (FindItemIn(kTable, "origin_station") != nullptr) {
        if (useCity)
            QueryCities("origin_station", m_record.GetValue("department_id"), CString());
        else
            FillOriginStationCombo();
    }
    if (FindItemIn(kTable, "dest_station") != nullptr) {
        if (useCity)
            QueryCities("dest_station", m_record.GetValue("department_id"), CString());
        else
            FillDestStationCombo();
    }
    FillAddressBookCombo("origin_warehouse", "order", "warehouse", nullptr, CString(), 0);
    UpdateCaption();
    UpdateButtons();
    return TRUE;
}

void CRZTMSOrderDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0 || tag == nullptr || std::string(tag) != kTable)
        return;
    ShowRecordUnits();
    ApplyOrderType();
}

void CRZTMSOrderDlg::ShowRecordUnits()
{
    SetItemValue(kTable, "weight_unit", m_record.GetValue("unit_of_weight"));
    SetItemValue(kTable, "volume_unit", m_record.GetValue("unit_of_volume"));
}

CString CRZTMSOrderDlg::FormValue(const char* name) const
{
    return GetItemValue(kTable, name);
}

bool CRZTMSOrderDlg::FormChanged() const
{
    return m_pendingChanges > 0;
}

void CRZTMSOrderDlg::UpdateButtons()
{
    CMyOrderDlg::UpdateButtons();
    const auto enable = [this](int id, bool on) { EnableItemById(id, on ? TRUE : FALSE); };
    enable(kCmdExit, true);
    enable(kCmdPrint, !m_editNew);
    enable(kCmdScreenshot, true);
    const bool locked = m_record.GetValue("is_closed") == "1" || m_record.GetValue("is_verified") == "1";
    const CString account = theSession != nullptr ? theSession->accountType : CString();
    if (account != "company" && locked) {
        for (const int id : {kCmdCopyNew, kCmdNew, kCmdPrint})
            enable(id, true);
        for (const int id : {kCmdDelete, kCmdSave, kCmdModify, kCmdCancel, kCmdInvalidateForm, kCmdTransfer,
                             kCmdDirectTransport, kCmdSaveAndPrint})
            enable(id, false);
        return;
    }
    const bool changed = FormChanged();
    const CString state =
        m_record.GetValue("is_verified") == "1" ? CString("verified") : m_record.GetValue("order_state");
    const bool saving = (m_editNew || (changed && m_editModify)) && !m_saveInFlight;
    enable(kCmdSave, saving);
    enable(kCmdSaveAndPrint, saving);
    // A rejected order is the one the order list invalidates; the editor offers the same.
    const bool rejected = state == "rejected" && m_record.GetValue("is_invalid") != "1";
    enable(kCmdInvalidateForm, state == "waiting" || state == "waiting_pickup" || rejected);
    enable(kCmdModify,
           !m_editNew && !m_editModify && m_record.GetValue("is_verified") != "1" && state != "invalid");
    enable(kCmdCancel, changed && m_editModify);
    enable(kCmdDelete, false);
    enable(kCmdNew, !m_editNew);
    enable(kCmdCopyNew, !m_editNew);
    // 转运单 translates through the order page's routine, so it follows that routine's states.
    const bool translatable = !m_editNew && !changed && CanTranslateOrder(m_record);
    enable(kCmdTransfer, translatable);
    enable(kCmdDirectTransport, translatable);
    enable(kCmdInsuranceHelp, true);
    enable(kCmdBuyInsurance, !(state == "arrived" && FormValue("need_insurance") != "1"));
}

void CRZTMSOrderDlg::OnNew(int /*code*/, int /*id*/)
{
    m_editNew = 1;
    m_editModify = 0;
    m_record.ClearValues();
    m_record.SetValue("department_id", DialogEnvironment().GetCurrentDepartmentId());
    m_record.SetValue("order_state", "draft");
    m_record.SetValue("origin_station", "");
    const int days = theSession != nullptr ? theSession->acceptDateDelta : 0;
    m_record.SetValue("po_time", GetDateTimeAfter(24 * days, 0).c_str());
    m_record.SetValue("unit_of_piece", "piece");
    m_record.SetValue("unit_of_weight", SessionWeightUnit());
    m_record.SetValue("weight_unit", SessionWeightUnit());
    m_record.SetValue("unit_of_volume", SessionVolumeUnit());
    m_record.SetValue("volume_unit", SessionVolumeUnit());
    ++m_changeLock;
    if (CControlItem* form = ShowRecordAsNew())
        if (CControlItem* settlement = form->FindItemSz("settlement_type"))
            UpdatePrepayCombos(settlement->GetValue());
    --m_changeLock;
    m_pendingChanges = 0;
    Invalidate(TRUE);
    UpdateButtons();
    QueryCustomers("customer_name", CString(), CString());
    FillOriginStationCombo();
    FillViaStationCombo();
    FillDestStationCombo();
    QuerySalesmen();
    FillAddressBookCombo("consignor_name", "shipping", "consignor_name", nullptr, CString(), 0);
}

CControlItem* CRZTMSOrderDlg::ShowRecordAsNew()
{
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return nullptr;
    form->ClearModified();
    form->ResetValues();
    const std::unique_ptr<CAPPParamItem> shown(m_record.ToItem(true));
    form->SetValuesFromParams(shown.get());
    item_windows::Enable(*form, TRUE);
    return form;
}

void CRZTMSOrderDlg::OnCopyNew(int /*code*/, int /*id*/)
{
    m_record.SetValue("id", "0");
    m_record.SetValue("order_state", "draft");
    for (const char* name : {"number", "remark", "number_of_receipt", "receipt_type"})
        m_record.SetValue(name, "");
    for (const char* name : {"piece", "weight", "volume"})
        m_record.SetValue(name, "0");
    if (const CControlItem* table = theTableContainer.FindTable(kTable))
        for (const CControlItem* column : table->GetChildren())
            if (column->db_type == ValueKind::Money)
                m_record.SetValue(column->name, "");
    for (const char* name : kCopyClearedFlags)
        m_record.SetValue(name, "");
    m_editNew = 1;
    m_editModify = 0;
    ResetItemStates();
    ++m_changeLock;
    (void)ShowRecordAsNew();
    ShowRecordUnits();
    if (CControlItem* settlement = FindItemIn(kTable, "settlement_type"))
        UpdatePrepayCombos(settlement->GetValue());
    --m_changeLock;
    m_pendingChanges = 0;
    const CString customer = FormValue("customer_name");
    if (!customer.IsEmpty()) {
        m_pendingInfoItem = "customer_name";
        m_pendingInfoKeyName = "customer_name";
        m_pendingInfoKeyValue = customer;
        m_infoLookupDue = 1;
        ArmLookupTimer();
    }
    FillDestStationCombo();
    Invalidate(TRUE);
    UpdateButtons();
}

int CRZTMSOrderDlg::OnCommandId(int code, int id)
{
    if (id == kCmdTransfer) {
        // The order as shown and saved: the button is off while changes are pending.
        if (!m_editNew && !FormChanged())
            OpenWaybillFromOrder(this, m_record);
        return 1;
    }
    if (id == kCmdNew) {
        OnNew(code, id);
        return 1;
    }
    if (id == kCmdCopyNew) {
        OnCopyNew(code, id);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZTMSOrderDlg::SaveForm(int code, int id)
{
    if (!m_saveInFlight)
        CRZBaseDlg::SaveForm(code, id);
}

int CRZTMSOrderDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    const int posted = CRZBaseDlg::PostSave(api, tag, params, flags);
    m_saveInFlight = posted == 0 && tag != nullptr && std::string(tag) == kTable;
    UpdateButtons();
    return posted;
}

void CRZTMSOrderDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    m_saveInFlight = false;
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // The saved order comes back into the form, which clears the unit boxes it does not hold.
    if (code == 0 && tag != nullptr && std::string(tag) == kTable)
        ShowRecordUnits();
    UpdateButtons();
}
