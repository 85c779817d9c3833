#include "Tavo/tms/services/RZTMSCustomerPickupDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/waybills/WaybillSession.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr int kPickupRow = 30;
constexpr int kPickupBoxWidth = 24;

// How a field of the form looks: read-only, shown by code, red caption or value, wider.
enum PickupLook : unsigned {
    kPickupPlain = 0,
    kPickupShownOnly = 1,
    kPickupCoded = 2,
    kPickupRedCaption = 4,
    kPickupRedValue = 8,
    kPickupWide = 16,     // a caption and two values
    kPickupQuarter = 32,  // a quarter of the row
    kPickupTakeOnly = 64, // editable in take mode only
};

struct PickupField {
    const char* name;
    const char* kind;
    unsigned look;
    const char* caption = nullptr; // null keeps the definition's
    const char* valueKind = nullptr;
};

struct PickupRow {
    int step; // pixels down from the previous row
    std::initializer_list<PickupField> fields;
};

// The waybill's rows, each so many pixels under the one before.
const PickupRow kPickupRows[] = {
    {0,
     {{"number", "edit", kPickupShownOnly},
      {"origin_station", "edit", kPickupShownOnly},
      {"dest_station", "edit", kPickupShownOnly},
      {"shipping_order_state", "combo", kPickupShownOnly | kPickupCoded | kPickupRedCaption}}},
    {kPickupRow,
     {{"consignee_name", "edit", kPickupShownOnly | kPickupWide},
      {"consignee_phone", "edit", kPickupShownOnly},
      {"settlement_type", "combo", kPickupShownOnly | kPickupCoded | kPickupRedCaption}}},
    {kPickupRow,
     {{"goods_name", "edit", kPickupShownOnly},
      {"piece", "edit", kPickupShownOnly},
      {"weight", "edit", kPickupShownOnly},
      {"volume", "edit", kPickupShownOnly}}},
    {kPickupRow,
     {{"number_of_receipt", "edit", kPickupShownOnly}, {"remark", "edit", kPickupShownOnly | kPickupWide}}},
    {50,
     {{"collect", "edit", kPickupShownOnly | kPickupRedCaption, "到付运费:"},
      {"r_c_collect", "edit", kPickupTakeOnly},
      {"r_c_collect_remark", "edit", kPickupWide | kPickupTakeOnly, nullptr, "string"}}},
    {kPickupRow,
     {{"collection_fee", "edit", kPickupShownOnly | kPickupRedCaption},
      {"r_c_collection_fee", "edit", kPickupTakeOnly},
      {"r_c_collection_fee_remark", "edit", kPickupWide | kPickupTakeOnly, nullptr, "string"}}},
};

// The receivers' drop list shows their names and ID numbers and fills the name; the signing
// date starts as today.
void CompleteReceiptSigning(CMyDialog& dialog, CControlItem& form)
{
    if (CControlItem* signer = form.FindItemSz("receipt_signer")) {
        signer->table_code_item_name = "name";
        signer->table_descr_item_name = "name";
        (void)signer->AddItem("name", "姓名", "", "string", "", 32);
        (void)signer->AddItem("idnumber", "身份证号", "", "string", "", 32);
        dialog.GetOrAddTableContainer(*signer);
    }
    if (CControlItem* date = form.FindItemSz("op_date")) {
        date->value = FormatDateOffset(0);
        date->default_value = date->value;
    }
}

} // namespace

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

std::unique_ptr<CMyDialog> CRZTMSCustomerPickupDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZTMSCustomerPickupDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    // The opener's flag stands, off included.
    dialog->m_dcMode = args.dcMode;
    return dialog;
}

BOOL CRZTMSCustomerPickupDlg::OnInitDialog()
{
    const CString today = FormatDateOffset(0);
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
    SetTimer(kLookupTimer, 300);
    if (IsTakeMode())
        QueryReceivers();
    UpdateButtons();
    return TRUE;
}

void CRZTMSCustomerPickupDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 800;
    const int margin = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    // Four cells a row: a quarter of the room, its caption a sixteenth and 28 px.
    const int inner = width - 2 * margin;
    const int quarter = inner / 4;
    const int captionWidth = inner / 16 + 28;
    const int valueWidth = quarter - captionWidth;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_shipping_order");
    const bool take = IsTakeMode();

    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->type = "container";
    form->db_type = "table";
    AddItem(form);
    for (const char* hidden : {"id", "department_id", "site_id", "shipping_order_state_id"}) {
        auto* item = new CControlItem;
        item->name = hidden;
        item->type = "id";
        item->db_type = "id";
        if (!form->AddChild(item))
            delete item;
    }
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    const auto addFields = [&](std::initializer_list<PickupField> fields) {
        int x = margin;
        for (const PickupField& field : fields) {
            auto* item = new CControlItem;
            item->name = field.name;
            const bool box = std::string(field.name) == "is_agent";
            // The proxy box takes only its box, so that the signing date stays inside the dialog.
            const int fieldWidth = box                                  ? kPickupBoxWidth
                                   : (field.look & kPickupWide) != 0    ? captionWidth + 2 * valueWidth
                                   : (field.look & kPickupQuarter) != 0 ? quarter
                                                                        : valueWidth;
            const int fieldCaption = box ? captionWidth - 20 : captionWidth;
            x = ApplyColumnDef(item, table, field.kind, x, y, fieldCaption, fieldWidth, kPickupRow, true);
            if (field.caption != nullptr)
                item->displayname = field.caption;
            if (field.valueKind != nullptr)
                item->db_type = field.valueKind;
            // A recorded pickup is only shown: nothing of it can be typed again.
            if ((field.look & kPickupShownOnly) != 0 || ((field.look & kPickupTakeOnly) != 0 && !take))
                item->fmt |= kFmtReadOnly;
            if ((field.look & kPickupCoded) != 0)
                item->fmt |= kFmtCoded;
            if ((field.look & kPickupRedCaption) != 0)
                ItemTextColor(*item) = kPaletteMarkedCaption;
            if ((field.look & kPickupRedValue) != 0)
                item->value_color = kPaletteMarkedCaption;
            if (!form->AddChild(item))
                delete item;
        }
    };
    for (const PickupRow& row : kPickupRows) {
        y += row.step;
        addFields(row.fields);
    }
    y += 90;
    AddGroupItem("group_pickup", "签收信息", margin, y, 4 * quarter, 75, kPaletteCornflowerBlueGroupBar);
    y += 7;
    addFields({{"receipt_descr", "edit", kPickupShownOnly | kPickupRedValue},
               {"number_of_op", "edit", kPickupTakeOnly, "签收份数:", "int"}});
    y += kPickupRow;
    addFields({{"receipt_signer", "combo", kPickupTakeOnly},
               {"receipt_signer_idnumber", "edit", kPickupQuarter | kPickupTakeOnly, "身份证号:"},
               {"is_agent", "checkbox", kPickupTakeOnly, "代签"},
               {"op_date", "date", kPickupTakeOnly, "签收日期:", "date"}});
    CompleteReceiptSigning(*this, *form);
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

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
        SetItemValue(m_tableName, "number_of_op", m_record.GetValue("number_of_receipt"));
        SetItemValue(m_tableName, "c_collect", m_record.GetValue("collect"));
        SetItemValue(m_tableName, "c_collection_fee", m_record.GetValue("collection_fee"));
        SetItemValue(m_tableName, "department_id", DialogEnvironment().GetCurrentDepartmentId());
    } else {
        SetItemValue(m_tableName, "op_date", m_record.GetValue("receipt_signed_date"));
        SetItemValue(m_tableName, "number_of_op", m_record.GetValue("number_of_signed"));
    }
}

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
