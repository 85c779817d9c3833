// The transfer order editor: its configuration, the loading of a new order from its waybill or
// of a stored order, the caption and buttons, the commands, and the life of a save.

#include "Tavo/tms/transfer/RZTMSTransferOrderDlg.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"

#include "Tavo/controls/ItemWindow.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/transfer/TransferTexts.h"
#include "platform/windows/Wnd.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

// Carries one transfer order between its form items, the record m_record and the service.
// OnInitDialog builds the form and sends either the waybill query of a new order or the reload of
// a stored one. Replies are put into the record and the items by ShowRowInForm, and
// OnQueryFinished then sets what depends on both. A save runs from OnCommandId through SaveForm to
// PostSave, which raises m_saveInFlight; OnSaveReply lowers it, and until then a further save is
// refused.
CSession& EditorSession()
{
    // Static, so the returned reference stays valid after the call. Callers can read session
    // fields without a null test and get the values of a default-made session when nobody is
    // logged in.
    static CSession empty;
    return theSession != nullptr ? *theSession : empty;
}

// Waybill fields a new transfer order takes over: transfer field, waybill field.
constexpr std::pair<const char*, const char*> kWaybillFields[] = {
    {"shipping_order_id", "id"},
    {"r_piece", "piece"},
    {"r_weight", "weight"},
    {"r_volume", "volume"},
    {"goods_name", "goods_name"},
    {"package_name", "package_name"},
    {"consignee_name", "consignee_name"},
    {"consignee_contact", "consignee_contact"},
    {"consignee_phone", "consignee_phone"},
    {"consignee_address", "consignee_address"},
    {"shipping_order_total_fee", "total_fee"},
    {"c_collect", "collect"},
    {"c_collection_fee", "collection_fee"},
    {"receipt_type", "receipt_type"},
    {"number_of_receipt", "number_of_receipt"},
    {"split_type", "split_type"},
    {"expect_arrived_time", "expect_arrived_time"},
    {"pickup_date", "pickup_date"},
};

// What a closed order may still change.
constexpr const char* kClosedOrderFields[] = {"remark",
                                              "p1",
                                              "p2",
                                              "expect_arrived_time",
                                              "carrier_phone",
                                              "query_phone",
                                              "dest_station_phone",
                                              "dest_station_mobile",
                                              "dest_station_address",
                                              "enter_door_fee"};

} // namespace

// Only members are set here; the items are made later by BuildForm, so nothing in this constructor
// may look up a field.
CRZTMSTransferOrderDlg::CRZTMSTransferOrderDlg(CWnd* pParentWnd) : CRZTMSTransferBaseDlg(pParentWnd)
{
    m_tableName = kTable;
    m_modifyAwaitsRecord = true;
    m_stateField = "transfer_order_state";
    TakeRecordPaths(*this, {.query = "/api/queryRZTransferOrder",
                            .insert = "/api/insertRZTransferOrder",
                            .update = "/api/updateRZTransferOrder"});
    m_apiPaths[kPathInvalidate] = "/api/invalidRZTransferOrder";
    m_printType = kPrintType;
    SetCaptionText("中转单信息");
    m_captionButtonFlags = 0x1 | 0x2;
    m_captionStyle = 4;
    m_buttonMargin[2] = 20;
    m_backgroundColor = kPaletteTransferFormBack;
    m_frameColor = kPaletteTransferFormBack;
    // The three stamps share one row at y = 10 and stand 68 apart (20, 88, 156), so moving one
    // means moving the others with it.
    m_verifiedStampX = 20;
    m_verifiedStampY = 10;
    m_reconciledStampX = 88;
    m_reconciledStampY = 10;
    m_closedStampX = 156;
    m_closedStampY = 10;
    // QueryWaybill sends this department with its request. For a stored order the value does not
    // last: ApplyStoredOrder clears the record and loads the one from the reply.
    if (theSession != nullptr)
        m_record.SetValue("department_id", theSession->departmentId);
}

CRZTMSTransferOrderDlg::~CRZTMSTransferOrderDlg() = default;

// An out_type that is empty or unknown counts as a plain transfer, so the caption has a word even
// before a record is loaded.
CString CRZTMSTransferOrderDlg::KindWord() const
{
    const CString outType = m_record.GetValue("out_type");
    if (outType == "outsource")
        return "外包单";
    if (outType == "self")
        return "自营单";
    return "中转单";
}

// Walks from the item itself up to the root, and a null item gives false. The change handlers go
// by item name, and names such as remark and delivery_type occur in both the order and the waybill
// section, so they need this test to leave the waybill's items alone.
bool CRZTMSTransferOrderDlg::InWaybillSection(const CControlItem* item) const
{
    for (const CControlItem* at = item; at != nullptr; at = at->parent)
        if (at->name == kWaybillTable)
            return true;
    return false;
}

// The item tree has to exist before the base initialisation and before FindItem looks for the
// form, hence BuildForm comes first and the queries last.
BOOL CRZTMSTransferOrderDlg::OnInitDialog()
{
    UpdateCaption();
    BuildForm();
    m_showStateStamp = 0;
    CRZTMSTransferBaseDlg::OnInitDialog();
    // WS_EX_APPWINDOW gives the editor its own taskbar button, although it is opened from a parent
    // window.
    ModifyStyleEx(0, WS_EX_APPWINDOW);
    CControlItem* form = FindItem(kTable);
    if (m_editNew) {
        QueryWaybill();
        CSession& session = EditorSession();
        const std::pair<const char*, CString> shipper[] = {{"shipper_name", session.departmentTitle},
                                                           {"shipper_contact", session.departmentContact},
                                                           {"shipper_phone", session.departmentPhone},
                                                           {"shipper_address", session.departmentAddress}};
        // The shipper goes into the record as well as the items, because ApplyWaybillToOrder later
        // shows the whole record in the form again and both must agree.
        for (const auto& [name, value] : shipper) {
            SetItemValue(kTable, name, value);
            m_record.SetValue(name, value);
        }
        FillComboList("carrier_name", "carrier_name", "", CString());
        QueryOilCards("oil_card_number", "single", "take_back|hold");
    } else {
        ReloadRecord(m_dcMode ? "s_order|fee" : "s_order|fee|s_fee");
        // A stored order opens for reading. Input becomes possible through OnModify, which for a
        // closed order frees only the kClosedOrderFields.
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
        m_showStateStamp = 1;
        m_verifiedStampOn = m_closedStampOn = m_reconciledStampOn = 1;
    }
    if (CControlItem* statement = Field("statement_number"))
        item_windows::Show(*statement, FALSE);
    // The price stays locked until a price type is chosen, since CalcFreight cannot tell which
    // quantity to multiply without one. OnItemChanged and OnModify unlock it.
    EnableItem(kTable, "price", FALSE);
    UpdateButtons();
    // Returning FALSE tells the dialog manager that the focus has been set here; with TRUE it
    // would move the focus to the first control.
    if (CControlItem* time = Field("dispatch_time"); time != nullptr && time->window != nullptr) {
        time->window->SetFocus();
        return FALSE;
    }
    return TRUE;
}

// Sends nothing unless shipping_order_id is a positive number. The reply is tagged kWaybillTable,
// which is what OnQueryFinished tests for before it copies waybill items into the order.
void CRZTMSTransferOrderDlg::QueryWaybill()
{
    const CString waybill = m_record.GetValue("shipping_order_id");
    if (!IsPositiveIntString(waybill.str()))
        return;
    // The path depends on two choices: transfer_2 reads the order path and any other type the
    // inventory path, each with a variant for m_dcMode. For example, transfer_2 without m_dcMode
    // asks /api/queryRZSOrder.
    const bool second = m_record.GetValue("transport_type") == "transfer_2";
    const char* path = second ? (m_dcMode ? "/api/queryDCSOrder" : "/api/queryRZSOrder")
                              : (m_dcMode ? "/api/queryDCSOrderInventory" : "/api/queryRZSOrderInventory");
    CAPPParamItem params;
    params.SetChildValue("rz_query_type", "fee");
    params.SetChildValue("id", waybill.str());
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery(path, kWaybillTable, &params, 0, 1, 1);
}

// Replaces the record and the form's contents with the stored order, then lays the waybill's fees
// over them. Clearing first keeps a field that the reply lacks from showing the value of an
// earlier load. ShowRowInForm has already ruled out a null form or row.
void CRZTMSTransferOrderDlg::ApplyStoredOrder(CControlItem* form, CAPPParamItem* row)
{
    m_record.ClearValues();
    m_record.LoadFromItem(row);
    item_windows::ClearAll(*form);
    ShowRecordFields(*form, m_record);
    const CAPPParamItem* waybillRow = row->FindChild(kWaybillTable);
    CControlItem* waybill = FindItem(kWaybillTable);
    // By now the order itself is loaded and shown, so a reply without a waybill row loses only the
    // waybill's fees.
    if (waybillRow == nullptr || waybill == nullptr)
        return;
    waybill->SetValuesFromParams(waybillRow);
    // Gathered in a record of its own, so that the merge touches just the fee fields set below and
    // leaves the rest of the order as loaded.
    CRZTable extra;
    extra.SetValue("shipping_order_total_fee", waybillRow->GetChildValue("total_fee").c_str());
    std::string collect = waybillRow->GetChildValue("collect");
    // The second key is tried only when collect is empty. A collect of "0" is not empty: it stays,
    // and the test below then drops it.
    if (collect.empty())
        collect = waybillRow->GetChildValue("collect_freight");
    // Parsed with two decimals, so "12.50" becomes 1250 and passes. An amount of zero or less is
    // left out, and the merge then has nothing to put over the order's own value.
    if (ParseFixedPoint(collect, 2) > 0)
        extra.SetValue("collect_freight", collect.c_str());
    const std::string collection = waybillRow->GetChildValue("collection_fee");
    if (ParseFixedPoint(collection, 2) > 0)
        extra.SetValue("collection_fee", collection.c_str());
    m_record.MergeFrom(extra);
    // Shown a second time because the fees were merged after the first pass.
    ShowRecordFields(*form, m_record);
}

// The waybill section is refreshed in either mode, but the order takes over waybill values only
// while it is new. A stored order keeps its own quantities, which a split may have made smaller
// than the waybill's.
void CRZTMSTransferOrderDlg::ApplyWaybillToOrder(CAPPParamItem* row)
{
    CControlItem* waybill = FindItem(kWaybillTable);
    CRZTable record;
    record.LoadFromItem(row);
    if (waybill != nullptr) {
        item_windows::ClearAll(*waybill);
        ShowRecordFields(*waybill, record);
    }
    if (!m_editNew)
        return;
    if (CControlItem* form = FindItem(kTable)) {
        CRZTable copied;
        // A new order starts with the waybill's full quantities: a waybill of 10 pieces gives
        // r_piece 10 until SplitWaybill or the user changes it. The waybill's id becomes
        // shipping_order_id, the link the order is saved with.
        for (const auto& [field, source] : kWaybillFields)
            copied.SetValue(field, record.GetValue(source));
        m_record.MergeFrom(copied);
        ShowRecordFields(*form, m_record);
    }
    const CString outType = m_record.GetValue("out_type");
    // Only a plain transfer takes the waybill's destination; with an outside carrier or an own
    // branch the station is left to the station look-ups.
    if (outType != "outsource" && outType != "self" && Field("dest_station_name") != nullptr)
        SetItemValue(kTable, "dest_station_name", record.GetValue("dest_station"));
}

// The row is formatted in place before anything reads it, so the record and the items receive the
// same text. The form's name then decides who handles it, and forms other than the order and the
// waybill go to the base class.
void CRZTMSTransferOrderDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    if (form == nullptr || row == nullptr)
        return;
    FormatRecord(row);
    if (form->name == kTable)
        ApplyStoredOrder(form, row);
    else if (form->name == kWaybillTable)
        ApplyWaybillToOrder(row);
    else
        CRZTMSTransferBaseDlg::ShowRowInForm(form, row);
    // A child without children is a plain value and was handled with the row. A child that has
    // some is a nested record, and it fills the item of the same name if this form holds one.
    for (const auto& child : row->children) {
        if (child->children.empty())
            continue;
        if (CControlItem* inner = form->FindItem(CString(child->name.c_str())))
            FillItemFromReply(child.get(), inner, 0, 0);
    }
}

// A failed query leaves the form as it was. A null tag is read as empty and so matches neither
// table.
void CRZTMSTransferOrderDlg::OnQueryFinished(int code, const char* tag)
{
    if (code != 0)
        return;
    const CString replyTag = tag != nullptr ? tag : "";
    // Tested after each successful reply rather than once at opening, because out_type may become
    // known only when the record arrives.
    if (m_record.GetValue("out_type") == "outsource") {
        if (CControlItem* vehicle = Field("vehicle_number"))
            vehicle->value_color = kPaletteBlackValueText;
    }
    // The caption is made from out_type and number, which these two replies can change; replies
    // for combo lists carry other tags and leave it alone.
    if (replyTag == kTable || replyTag == kWaybillTable)
        UpdateCaption();
    if (replyTag == kTable)
        InvalidateStamps();
    // Both values are read from the waybill section's items, so the reply must have been shown
    // there first. The remark follows only while the box remark_from_sorder is ticked.
    if (replyTag == kWaybillTable && m_editNew) {
        SetItemValue(kTable, "delivery_type", GetItemValue(kWaybillTable, "delivery_type"));
        if (const CControlItem* box = FindItem("remark_from_sorder");
            box != nullptr && box->GetValue() == "1")
            SetItemValue(kTable, "remark", GetItemValue(kWaybillTable, "remark"));
    }
}

// Writes the title item inside the form and the window's caption. A new outsourced order reads
// 新建外包单, a stored one without a number 外包单信息, and with the number T1 外包单信息【T1】.
void CRZTMSTransferOrderDlg::UpdateCaption()
{
    const CString word = KindWord();
    if (CControlItem* title = Field("title"); title != nullptr && !m_titleFixed) {
        title->SetValue(EditorSession().departmentTitle + Utf8Text("【" + word + "】"));
        // The title band is painted on the dialog itself: its old text goes with the redraw.
        if (GetSafeHwnd() != nullptr)
            Invalidate(TRUE);
    }
    CString caption;
    if (m_editNew) {
        caption = "新建" + word;
    } else {
        const CString number = GbkText(m_record.GetValue("number"));
        caption = number.IsEmpty() ? word + "信息" : word + "信息【" + number + "】";
    }
    SetCaptionText(caption.GetString());
    // The call names CRZBaseDlg and not the direct base, so an override in CRZTMSTransferBaseDlg
    // would be passed over.
    CRZBaseDlg::UpdateCaption();
}

// Returns 1 for the commands handled here, even when a save was refused, so that the base class
// does not handle them again.
int CRZTMSTransferOrderDlg::OnCommandId(int code, int id)
{
    if (id == kCmdSave || id == kCmdSaveAndExit) {
        // While a save is on its way a second press neither posts again nor changes what
        // follows the first; while a combo's list is out, its box may not yet show the entry
        // chosen (a key or a post is refused as the button is).
        if (!m_saveInFlight && !ComboListsDue()) {
            // Set before the save starts, because OnSaveFinished reads it once the reply is in. A
            // plain save writes 0, which cancels the wish to close left by an earlier save that
            // failed.
            m_closeAfterSave = id == kCmdSaveAndExit ? 1 : 0;
            SaveForm(code, id);
        }
        // Kept whatever became of the save: the next order starts from the same shipper.
        StoreShipperSettings();
        return 1;
    }
    if (id == kCmdSplitLine) {
        SplitWaybill();
        return 1;
    }
    return CRZTMSTransferBaseDlg::OnCommandId(code, id);
}

// Stores what the items show now, typed text included, under the user's name and the field names.
// The results are dropped: a failed write must not disturb the save.
void CRZTMSTransferOrderDlg::StoreShipperSettings()
{
    const CString user = EditorSession().userName;
    for (const char* name : {"shipper_name", "shipper_contact", "shipper_phone", "shipper_address"})
        (void)theLogisticsDB.SetUserConfig(user, name, FieldValue(name));
}

// Repeats the test of OnCommandId for calls that do not come through the command. The flag is not
// raised here but in PostSave, so a form the base class refuses to post leaves the buttons usable.
void CRZTMSTransferOrderDlg::SaveForm(int code, int id)
{
    // One save at a time: a second click while the first is on its way would post the order twice.
    if (m_saveInFlight || ComboListsDue())
        return;
    CRZTMSTransferBaseDlg::SaveForm(code, id);
}

// The flag is raised before the post. Raised afterwards, a reply handled within the call would
// lower it first, and the editor would then wait for a reply that had already come.
int CRZTMSTransferOrderDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    m_saveInFlight = 1;
    EnableItemById(kCmdSave, FALSE);
    EnableItemById(kCmdSaveAndExit, FALSE);
    return CRZTMSTransferBaseDlg::PostSave(api, tag, params, flags);
}

// Trims the request's items/item node before it goes out, and a request without that node is left
// as it is. A new order has no positive id yet, so it does send its starting state.
void CRZTMSTransferOrderDlg::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
    if (item == nullptr)
        return;
    for (const std::string& name : m_unsentNames)
        item->RemoveChildren(name.c_str());
    // The state is the service's once the order exists: an update never sends the state read
    // earlier, so a departure or arrival recorded meanwhile is not overwritten.
    if (IsPositiveIntString(item->GetChildValue("id")))
        item->RemoveChildren("transfer_order_state");
}

void CRZTMSTransferOrderDlg::OnSaveReply(CAPPParamItem* reply)
{
    // Lowered before the base class handles the reply, because UpdateButtons keeps both save
    // buttons disabled while the flag is set.
    m_saveInFlight = 0;
    CRZTMSTransferBaseDlg::OnSaveReply(reply);
}

// After a failed save the dialog stays open with the user's input, even when the command was save
// and exit.
void CRZTMSTransferOrderDlg::OnSaveFinished(int code, const char* /*tag*/, const char* /*api*/)
{
    if (code != 0)
        return;
    // The saved order is shown by its number, no longer as a new one.
    UpdateCaption();
    // Posted, not sent: the window closes from the message loop, after this handler and its
    // callers have returned, and not beneath them.
    if (m_closeAfterSave)
        PostMessage(WM_CLOSE, 0, 0);
}

// Takes a split type and quantities from a modal dialog and puts them into the order's items.
// Nothing is posted here; the split reaches the service with the next save. Cancelling, or
// choosing no type, changes nothing.
void CRZTMSTransferOrderDlg::SplitWaybill()
{
    const CString waybill = m_record.GetValue("shipping_order_id");
    if (waybill.IsEmpty())
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 320, 500);
    args.dcMode = m_dcMode;
    args.SetField("id", waybill);
    args.SetField("department_id", m_record.GetValue("department_id"));
    args.SetField("transport_type", m_record.GetValue("transport_type"));
    CRZTable result;
    if (OpenDialogModal("CRZSplitShippingOrderDlg", args, &result) != IDOK)
        return;
    const CString type = result.GetValue("SPLIT_TYPE");
    const CString piece = result.GetValue("SPLIT_PIECE");
    const CString weight = result.GetValue("SPLIT_WEIGHT");
    const CString volume = result.GetValue("SPLIT_VOLUME");
    const CSession& session = EditorSession();
    if (type.IsEmpty())
        return;
    // One positive quantity is enough: 0 pieces with a weight of 1.5 goes on, while three zeros
    // end here.
    if (std::atoi(piece.str().c_str()) < 1 && ParseFixedPoint(weight.str(), session.weightDecimal) <= 0 &&
        ParseFixedPoint(volume.str(), session.volumeDecimal) <= 0)
        return;
    // A waybill section without a split_type item counts as not split yet, so any type is
    // accepted.
    const CString current = FindItemIn(kWaybillTable, "split_type") != nullptr
                                ? GetItemValue(kWaybillTable, "split_type")
                                : CString("not");
    // A waybill already split one way cannot be split another way.
    if (current != type && current != "not")
        return;
    const std::pair<const char*, CString> values[] = {
        {"split_type", type}, {"r_piece", piece}, {"r_weight", weight}, {"r_volume", volume}};
    for (const auto& [name, value] : values)
        if (CControlItem* item = Field(name))
            item->SetValue(value);
}

void CRZTMSTransferOrderDlg::OnModify(int code, int id)
{
    // A closed order skips the base class, which would open more than the few permitted fields.
    // The edit flag and the buttons therefore have to be set here.
    if (m_record.GetValue("is_closed") == "1") {
        for (const char* name : kClosedOrderFields)
            EnableItem(kTable, name, TRUE);
        m_editModify = 1;
        UpdateButtons();
        return;
    }
    CRZTMSTransferBaseDlg::OnModify(code, id);
    // These locks follow the base call so that they have the last word over the fields it enables.
    if (Field("price_type") != nullptr)
        EnableItem(kTable, "price", !FieldValue("price_type").IsEmpty());
    // For a carrier bound to a company, the carrier and the type of destination stay fixed. The
    // two station names stay fixed as well, unless the session's transferNoSiteName leaves them
    // open.
    if (IsPositiveIntString(m_record.GetValue("carrier_company_id").str())) {
        EnableItem(kTable, "carrier_name", FALSE);
        if (!EditorSession().transferNoSiteName) {
            EnableItem(kTable, "dispatch_station_name", FALSE);
            EnableItem(kTable, "dest_station_name", FALSE);
        }
        EnableItem(kTable, "dest_station_type", FALSE);
    }
}

// The base class sets the buttons first, and the rules of this order are laid over its result.
// Damage can be registered and listed only once the order has arrived.
void CRZTMSTransferOrderDlg::UpdateButtons()
{
    CRZTMSTransferBaseDlg::UpdateButtons();
    const BOOL arrived = m_record.GetValue("transfer_order_state") == "arrived";
    EnableItemById(kCmdRegisterDamage, arrived);
    EnableItemById(kCmdDamageList, arrived);
    if (CControlItem* statement = Field("statement_number"))
        item_windows::Show(*statement, m_record.GetValue("is_reconciled") == "1");
    // Comes last, so that whatever was enabled above, saving stays off while a reply or a combo's
    // list is still due.
    if (m_saveInFlight || ComboListsDue()) {
        EnableItemById(kCmdSave, FALSE);
        EnableItemById(kCmdSaveAndExit, FALSE);
    }
}
