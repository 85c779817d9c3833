/*
 * Runs one waybill's pickup dialog, either to record a new pickup (take mode) or to show a
 * recorded one. OnInitDialog fixes the table name and the endpoints, builds the form and then asks
 * for the record; the reply reaches OnQueryFinished, which copies values from m_record into form
 * items whose names differ from the record's. The form, the replies' tags and the item lookups
 * share m_tableName, so it must not change once the form is built. Take mode decides what can be
 * typed and saved, while m_dcMode separately picks the endpoints.
 */
#include "Tavo/tms/services/RZTMSCustomerPickupDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/waybills/WaybillSession.h"
#include "src/params/ParamItem.h"

#include <initializer_list>

namespace
{

constexpr int kPickupRow = 30;
constexpr int kPickupBoxWidth = 24;

// The waybill's rows, each so many pixels under the one before: the recorded waybill is only
// shown; the rest is typed in take mode only. Wide fields span two cells.
struct PickupRow {
    int step; // pixels down from the previous row
    std::initializer_list<FormField> fields;
};

const PickupRow kPickupRows[] = {
    {0,
     {{.name = "number", .fmt = kFmtReadOnly},
      {.name = "origin_station", .fmt = kFmtReadOnly},
      {.name = "dest_station", .fmt = kFmtReadOnly},
      {.name = "shipping_order_state", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded}}},
    {kPickupRow,
     {{.name = "consignee_name", .span = 2, .fmt = kFmtReadOnly},
      {.name = "consignee_phone", .fmt = kFmtReadOnly},
      {.name = "settlement_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded}}},
    {kPickupRow,
     {{.name = "goods_name", .fmt = kFmtReadOnly},
      {.name = "piece", .fmt = kFmtReadOnly},
      {.name = "weight", .fmt = kFmtReadOnly},
      {.name = "volume", .fmt = kFmtReadOnly}}},
    {kPickupRow,
     {{.name = "number_of_receipt", .fmt = kFmtReadOnly},
      {.name = "remark", .span = 2, .fmt = kFmtReadOnly}}},
    {50,
     {{.name = "collect", .caption = "到付运费:", .fmt = kFmtReadOnly},
      {.name = "r_c_collect"},
      {.name = "r_c_collect_remark", .span = 2, .dbType = "string"}}},
    {kPickupRow,
     {{.name = "collection_fee", .fmt = kFmtReadOnly},
      {.name = "r_c_collection_fee"},
      {.name = "r_c_collection_fee_remark", .span = 2, .dbType = "string"}}},
};

// The captions and values in red: the state and the money the customer still owes.
constexpr const char* kPickupRedCaptions[] = {"shipping_order_state", "settlement_type", "collect",
                                              "collection_fee"};
constexpr const char* kPickupRedValues[] = {"receipt_descr"};

// The receivers' drop list shows their names and ID numbers and fills the name; the signing
// date starts as today.
void CompleteReceiptSigning(CMyDialog& dialog, CControlItem& form)
{
    if (CControlItem* signer = form.FindItemSz("receipt_signer")) {
        // Code and description both come from the name column, so picking a receiver yields the
        // name and no separate key; OnItemChanged fetches the ID number from the picked record.
        signer->table_code_item_name = "name";
        signer->table_descr_item_name = "name";
        (void)signer->AddItem("name", "姓名", "", "string", "", 32);
        (void)signer->AddItem("idnumber", "身份证号", "", "string", "", 32);
        dialog.GetOrAddTableContainer(*signer);
    }
    if (CControlItem* date = form.FindItemSz("op_date")) {
        // View mode gets today's date here as well; OnQueryFinished puts the recorded signing date
        // over it when the reply is in.
        date->value = FormatDateOffset(0);
        date->default_value = date->value;
    }
}

} // namespace

// These are starting values. OnInitDialog sets both paths again from m_dcMode, changes the
// caption, and in take mode also the table name; view mode keeps DC_SHIPPING_ORDER.
CRZTMSCustomerPickupDlg::CRZTMSCustomerPickupDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "客户自提";
    m_tableName = "DC_SHIPPING_ORDER";
    m_stateField = "shipping_order_state";
    m_profileSection = "custom_pickup";
    m_queryType = "fee|receipt";
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrder";
    m_apiPaths[kPathUpdate] = "/api/takeDCSOrder";
    m_dcMode = 1;
    m_buttonMargin[3] = 50;
}

// The constructor turns m_dcMode on, so the opener's value has to be written after construction
// and before OnInitDialog chooses the endpoints. An opener passing 0 gets queryRZSOrder and
// takeRZSOrder.
std::unique_ptr<CMyDialog> CRZTMSCustomerPickupDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CRZTMSCustomerPickupDlg>(args);
    // The opener's flag stands, off included.
    dialog->m_dcMode = args.dcMode;
    return dialog;
}

BOOL CRZTMSCustomerPickupDlg::OnInitDialog()
{
    const CString today = FormatDateOffset(0);
    // The operator and today's date go into m_record ahead of BuildForm and the base
    // initialisation, and the table name has to be settled here because BuildForm names the form
    // after it.
    if (IsTakeMode()) {
        m_record.SetValue("receipt_signed_op", DialogEnvironment().GetLoginName());
        m_record.SetValue("receipt_signed_op_name", waybill_session::OperatorName());
        m_record.SetValue("op_date", today);
        m_record.SetValue("collection_fee_op_date", today);
        m_tableName = "RZ_SHIPPING_ORDER";
    }
    m_apiPaths[kPathMainQuery] = m_dcMode ? "/api/queryDCSOrder" : "/api/queryRZSOrder";
    m_apiPaths[kPathUpdate] = m_dcMode ? "/api/takeDCSOrder" : "/api/takeRZSOrder";
    BuildForm();
    m_captionText = IsTakeMode() ? "新建客户自提" : "客户自提信息";
    CRZBaseDlg::OnInitDialog();
    ReloadRecord("fee|receipt");
    // The order-entry base's deferred lookups run on this tick.
    SetLookupPeriod(300);
    if (IsTakeMode())
        QueryReceivers();
    UpdateButtons();
    return TRUE;
}

void CRZTMSCustomerPickupDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 800);
    const int margin = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    // Four cells a row: a quarter of the room, its caption a sixteenth and 28 px.
    const int inner = width - 2 * margin;
    // For a width of 800 and a margin of 10, inner is 780, a quarter 195, the caption 780 / 16 +
    // 28 = 76 and the value 195 - 76 = 119. Integer division can leave up to 3 px unused at the
    // right.
    const int quarter = inner / 4;
    const int captionWidth = inner / 16 + 28;
    const int valueWidth = quarter - captionWidth;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_shipping_order");
    const bool take = IsTakeMode();

    CControlItem* form = NewFormItem(m_tableName, "container");
    AddItem(form);
    for (const char* hidden : {"id", "department_id", "site_id", "shipping_order_state_id"})
        (void)AddHiddenField(*form, hidden, CString(), HiddenOnReset::Cleared);
    const FormGrid grid{
        .left = margin, .captionWidth = captionWidth, .valueWidth = valueWidth, .rowHeight = kPickupRow};
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    for (const PickupRow& row : kPickupRows) {
        // The step is added before the row is placed, so the first row's 0 keeps it at the top
        // margin. From a top of 10 the rows land at 10, 40, 70, 100, 150 and 180.
        y += row.step;
        (void)PlaceFormFieldsAlong(*this, *form, table, grid, row.fields, margin, y);
    }
    // y is still the top of the last row, so 90 covers that row's 30 px and 60 px of space. With a
    // top of 10 the group starts at 270 and ends at 345, with its two rows at 277 and 307.
    y += 90;
    AddGroupItem("group_pickup", "签收信息", margin, y, 4 * quarter, 75, kPaletteCornflowerBlueGroupBar);
    y += 7;
    const FormField count[] = {{.name = "receipt_descr", .fmt = kFmtReadOnly},
                               {.name = "number_of_op", .caption = "签收份数:", .dbType = "int"}};
    (void)PlaceFormFieldsAlong(*this, *form, table, grid, count, margin, y);
    y += kPickupRow;
    // The proxy box takes only its box, so that the signing date stays inside the dialog.
    const FormField signing[] = {
        {.name = "receipt_signer", .kind = "combo"},
        {.name = "receipt_signer_idnumber", .caption = "身份证号:", .valueWidth = quarter},
        {.name = "is_agent",
         .kind = "checkbox",
         .caption = "代签",
         .valueWidth = kPickupBoxWidth,
         .captionWidth = captionWidth - 20},
        {.name = "op_date", .kind = "date", .caption = "签收日期:", .dbType = "date"}};
    (void)PlaceFormFieldsAlong(*this, *form, table, grid, signing, margin, y);
    // A recorded pickup is only shown: nothing of it can be typed again.
    if (!take)
        for (CControlItem* item : form->GetChildren())
            if (item->type != ControlKind::Id)
                item->fmt |= kFmtReadOnly;
    for (const char* name : kPickupRedCaptions)
        if (CControlItem* item = form->FindItemSz(name))
            ItemTextColor(*item) = kPaletteMarkedCaption;
    for (const char* name : kPickupRedValues)
        if (CControlItem* item = form->FindItemSz(name))
            item->value_color = kPaletteMarkedCaption;
    // Needs the signer and date items, so it follows the signing row.
    CompleteReceiptSigning(*this, *form);
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

// The reply is tagged receipt_signer, the signer item's name, so OnQueryFinished leaves it to the
// base class: that tag is not m_tableName.
void CRZTMSCustomerPickupDlg::QueryReceivers()
{
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery("/api/queryReceiver", "receipt_signer", &params, 0, 50, 3);
}

void CRZTMSCustomerPickupDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr || m_tableName != tag)
        return;
    if (IsTakeMode()) {
        SetItemValue(m_tableName, "op_date", CString(FormatDateOffset(0)));
        // The number of signed copies is proposed from the number of receipts: a waybill with 3
        // receipts starts with 3, which the user can overwrite.
        SetItemValue(m_tableName, "number_of_op", m_record.GetValue("number_of_receipt"));
        SetItemValue(m_tableName, "c_collect", m_record.GetValue("collect"));
        SetItemValue(m_tableName, "c_collection_fee", m_record.GetValue("collection_fee"));
        SetItemValue(m_tableName, "department_id", DialogEnvironment().GetCurrentDepartmentId());
    } else {
        // The record holds these under other names than the form items, so they are copied one by
        // one.
        SetItemValue(m_tableName, "op_date", m_record.GetValue("receipt_signed_date"));
        SetItemValue(m_tableName, "number_of_op", m_record.GetValue("number_of_signed"));
    }
}

// After a successful save the form shows the signing date and copy count from m_record, read once
// the base handler has run; a failed save leaves this step out.
void CRZTMSCustomerPickupDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code != 0 || tag == nullptr || m_tableName != tag)
        return;
    SetItemValue(m_tableName, "op_date", m_record.GetValue("receipt_signed_date"));
    SetItemValue(m_tableName, "number_of_op", m_record.GetValue("number_of_signed"));
}

void CRZTMSCustomerPickupDlg::OnItemChanged(int /*code*/, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->name != "receipt_signer" || item->window == nullptr)
        return;
    // The selection is read from the combo's window, hence the window test above. With no receiver
    // selected the ID number is emptied, so one person's number does not stay beside another's
    // name.
    const CRZTable* picked = item_windows::GetSelectedRecord(*item);
    if (CControlItem* idNumber = FindItemIn(m_tableName, "receipt_signer_idnumber")) {
        idNumber->SetValue(picked != nullptr ? picked->GetValue("idnumber") : CString());
        idNumber->RefreshControl();
    }
}

void CRZTMSCustomerPickupDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    EnableItemById(kCmdSave, IsTakeMode() ? TRUE : FALSE);
}

int CRZTMSCustomerPickupDlg::OnCommandId(int code, int id)
{
    // A recorded pickup is never posted again, whatever reaches the dialog.
    if (id == kCmdSave && !IsTakeMode())
        return 1;
    return CRZBaseDlg::OnCommandId(code, id);
}
