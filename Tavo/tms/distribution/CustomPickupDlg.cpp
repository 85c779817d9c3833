#include "Tavo/tms/distribution/CustomPickupDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/waybills/WaybillSession.h"
#include "src/params/ParamItem.h"

#include <string_view>
#include <tuple>
#include <utility>

namespace
{

constexpr int kPickupLeft = 10;
constexpr int kPickupTop = 10;
constexpr int kPickupHeight = 30;
// The table of waybills entered offline, whose state a pickup can carry.
constexpr const char* kLocalWaybillTable = "LOCAL_SHIPPING_ORDER";

// The twelve waybill fields of the top rows, four columns a row.
struct PickupCell {
    const char* name;
    const char* caption;
    const char* valueKind;
};

constexpr PickupCell kPickupWaybillRows[3][4] = {
    {{"number", "托运单号:", "string"},
     {"origin_station", "发站:", "string"},
     {"dest_station", "到站:", "string"},
     {"arrived_date", "到达日期:", "string"}},
    {{"consignor_name", "发货人:", "string"},
     {"consignor_phone", "发货人电话:", "string"},
     {"consignee_name", "收货人:", "string"},
     {"consignee_phone", "收货人电话:", "string"}},
    {{"goods_name", "货物名称:", "string"},
     {"piece", "件数:", "int"},
     {"weight", "重量:", "float"},
     {"volume", "体积:", "float"}},
};

CString PickupToday()
{
    return CString(FormatDateOffset(0).c_str());
}

} // namespace

BEGIN_MESSAGE_MAP(CCustomPickupDlg, CRZBaseDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

CCustomPickupDlg::CCustomPickupDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "客户自提";
    m_tableName = "DC_SHIPPING_ORDER";
    m_apiPaths[kPathMainQuery] = "/api/queryDCSOrder";
    m_apiPaths[kPathUpdate] = "/api/takeDCSOrder";
    m_queryType = "fee|receipt";
    m_profileSection = "custom_pickup";
    m_buttonMargin[0] = kPickupLeft;
    m_buttonMargin[1] = kPickupTop;
    m_buttonMargin[3] = 50;
    m_editModify = 0;
}

std::unique_ptr<CMyDialog> CCustomPickupDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CCustomPickupDlg>(args);
    dialog->m_editModify = args.mode == kTakeMode ? 1 : 0;
    dialog->m_cancelMode = (args.options & kCancelOption) != 0;
    return dialog;
}

BOOL CCustomPickupDlg::OnInitDialog()
{
    if (m_cancelMode)
        m_captionText = "取消客户自提";
    else if (m_editModify == 0)
        m_captionText = "客户自提信息";
    const bool taking = IsTaking();
    if (taking) {
        const CString today = PickupToday();
        m_record.SetValue("receipt_signed_op", DialogEnvironment().GetLoginName());
        m_record.SetValue("receipt_signed_op_name", waybill_session::OperatorName());
        m_record.SetValue("receipt_signed_date", today);
        m_record.SetValue("collection_fee_op_date", today);
    }
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("id").str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("rz_query_type", m_queryType.str());
    if (!taking)
        EnableAllItems(FALSE);
    (void)SendQuery(m_apiPaths[kPathMainQuery], m_tableName.GetString(), &params, 0, 1, 1);
    EnableItemById(kCmdExit, TRUE);
    EnableItemById(kCmdOk, TRUE);
    SetLookupPeriod(300);
    if (taking)
        QueryReceivers();
    UpdateButtons();
    return TRUE;
}

void CCustomPickupDlg::ShowLocalOrderState()
{
    if (m_tableName != kLocalWaybillTable || !m_record.Has("state"))
        return;
    if (CControlItem* state = FindItem("state")) {
        state->value = m_record.GetValue("state");
        state->RefreshControl();
    }
}

void CCustomPickupDlg::CollectPickupParams(CAPPParamItem* target, BOOL live)
{
    const CControlItem* form = FindItem(m_tableName);
    if (target == nullptr || form == nullptr)
        return;
    form->CollectParams(target, live);
    CAPPParamItem* node = target->FindChild(m_tableName.str());
    const CControlItem* state = FindItemIn(kLocalWaybillTable, "state");
    if (node != nullptr && m_cancelMode && state != nullptr)
        node->AddChild("state", (live ? state->GetValue() : state->value).str(), "string");
    m_dirty = 0;
    ResetItemStates();
    UpdateButtons();
}

// The measures the groups of the form share: a grid of four cells a row, the signing and payment
// groups' values a little narrower than a cell's.
struct CCustomPickupDlg::PickupForm {
    CControlItem* form = nullptr;
    int left = kPickupLeft;
    int top = kPickupTop;
    int cellWidth = 0;
    int captionWidth = 0;
    int narrowValue = 0;
};

CControlItem* CCustomPickupDlg::PlacePickupField(const PickupForm& layout, const char* name,
                                                 const char* caption, const char* kind, const char* valueKind,
                                                 int labelLeft, int labelRight, int fieldRight, int y,
                                                 bool editable)
{
    // Caption from labelLeft to labelRight, value to fieldRight.
    CControlItem* item = layout.form->AddItem(name, caption, "", valueKind, kind, 64);
    item->name_rc.SetRect(labelLeft, y, labelRight, y + kPickupHeight);
    item->value_rc.SetRect(labelRight, y, fieldRight, y + kPickupHeight);
    if (!editable && std::string_view(kind) == "edit")
        item->fmt |= kFmtReadOnly;
    return item;
}

void CCustomPickupDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 1000);
    PickupForm layout;
    layout.cellWidth = (width - 2 * layout.left) / 4;
    layout.captionWidth = layout.cellWidth / 4 + 28;
    layout.narrowValue = layout.cellWidth - layout.captionWidth - 4;
    const bool taking = IsTaking();

    CControlItem* form = NewFormItem(m_tableName, "container");
    AddItem(form);
    for (const char* hidden : {"id", "department_id"}) {
        CControlItem* item = form->AddItem(hidden, "", "", "id", "id", 0);
        item->value = m_record.GetValue(hidden);
    }
    layout.form = form;
    AddPickupWaybillRows(layout);
    AddPickupSigning(layout);
    AddPickupPayment(layout);
    for (CControlItem* child : form->GetChildren()) {
        child->fmt |= kFmtFramed;
        child->namealign = kAlignRight;
    }
    StyleFormItems(form);
    if (taking)
        AddSaveExitButtons(true);
    else
        AddOkButton(true, false);
}

void CCustomPickupDlg::AddPickupWaybillRows(const PickupForm& layout)
{
    const int left = layout.left;
    const int top = layout.top;
    const int cellWidth = layout.cellWidth;
    const int captionWidth = layout.captionWidth;
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 4; ++k) {
            const PickupCell& cell = kPickupWaybillRows[row][k];
            const int x = left + k * cellWidth;
            (void)PlacePickupField(layout, cell.name, cell.caption, "edit", cell.valueKind, x,
                                   x + captionWidth, x + cellWidth, top + row * 30, false);
        }
    }
    (void)PlacePickupField(layout, "remark", "备　　注:", "edit", "string", left, left + captionWidth,
                           left + 2 * cellWidth, top + 90, false);
    (void)PlacePickupField(layout, "collect_freight", "到付运费:", "edit", "float", left, left + captionWidth,
                           left + cellWidth, top + 140, false);
    CControlItem* collected =
        PlacePickupField(layout, "r_collect_freight", "实收:", "edit", "float", left + cellWidth,
                         left + cellWidth + captionWidth, left + 2 * cellWidth, top + 140, true);
    collected->fmt |= kFmtFramed;
}

void CCustomPickupDlg::AddPickupSigning(const PickupForm& layout)
{
    const int left = layout.left;
    const int top = layout.top;
    const int cellWidth = layout.cellWidth;
    const int captionWidth = layout.captionWidth;
    const int narrowValue = layout.narrowValue;
    (void)AddGroupItem("group_pickup", "签收信息", left, top + 200, 4 * cellWidth, 75, kPalettePickupGroup);
    CControlItem* require =
        PlacePickupField(layout, "receipt_require", "回单要求:", "edit", "string", left, left + captionWidth,
                         left + captionWidth + narrowValue, top + 207, false);
    require->value_color = kPaletteRequiredCaption;
    (void)PlacePickupField(layout, "number_of_signed", "实签份数:", "edit", "int",
                           left + captionWidth + narrowValue, left + 2 * captionWidth + narrowValue,
                           left + 2 * captionWidth + 2 * narrowValue, top + 207, true);
    CControlItem* signer =
        PlacePickupField(layout, "receipt_signer", "签收人:", "combo", "string", left, left + captionWidth,
                         left + captionWidth + narrowValue, top + 237, true);
    signer->table_code_item_name = "name";
    signer->table_descr_item_name = "name";
    signer->fmt |= kFmtColumnList;
    GetOrAddTableContainer(*signer);
    const int signingLeft = left + 2 * captionWidth + 3 * narrowValue;
    (void)PlacePickupField(layout, "receipt_signer_idnumber", "身份证:", "edit", "string",
                           left + captionWidth + narrowValue, left + 2 * captionWidth + narrowValue,
                           signingLeft, top + 237, true);
    CControlItem* agent = PlacePickupField(layout, "is_agent", "代签", "checkbox", "bool", signingLeft,
                                           signingLeft, signingLeft + narrowValue, top + 237, true);
    agent->value = "0";
    agent->default_value = "0";
    CControlItem* signed_ = PlacePickupField(layout, "receipt_signed_date", "签收日期:", "date", "string",
                                             signingLeft + captionWidth, signingLeft + 2 * captionWidth,
                                             signingLeft + 2 * captionWidth + narrowValue, top + 237, true);
    signed_->value = PickupToday();
    signed_->default_value = signed_->value;
}

void CCustomPickupDlg::AddPickupPayment(const PickupForm& layout)
{
    const int left = layout.left;
    const int top = layout.top;
    const int cellWidth = layout.cellWidth;
    const int captionWidth = layout.captionWidth;
    const int narrowValue = layout.narrowValue;
    (void)AddGroupItem("group_payment", "代收货款", left, top + 297, 4 * cellWidth, 75, kPalettePickupGroup);
    (void)PlacePickupField(layout, "collection_fee", "代收货款:", "edit", "money", left, left + captionWidth,
                           left + captionWidth + narrowValue, top + 304, false);
    (void)PlacePickupField(layout, "r_collection_fee", "实收:", "edit", "money",
                           left + captionWidth + narrowValue, left + 2 * captionWidth + narrowValue,
                           left + 2 * captionWidth + 2 * narrowValue, top + 304, true);
    CControlItem* note = PlacePickupField(layout, "collection_remark", "备　　注:", "edit", "string", left,
                                          left + captionWidth, left + 2 * cellWidth - 8, top + 334, true);
    note->valuealign |= kAlignLeft;
    const CString account = DialogEnvironment().GetLoginName();
    const CString name = waybill_session::OperatorName();
    for (const auto& [field, value] :
         {std::pair<const char*, CString>{"collection_fee_op", account}, {"collection_fee_op_name", name}}) {
        CControlItem* hidden = layout.form->AddItem(field, "", "", "string", "id", 32);
        hidden->value = value;
        hidden->default_value = value;
    }

    (void)AddGroupItem("group_op", "经办人", left, top + 394, 4 * cellWidth, 45, kPalettePickupGroup);
    for (const auto& [field, caption, value, opLeft] :
         {std::tuple<const char*, const char*, CString, int>{"receipt_sign_op", "帐号:", account, left},
          {"receipt_sign_op_name", "姓名:", name, left + captionWidth + narrowValue}}) {
        CControlItem* op =
            PlacePickupField(layout, field, caption, "edit", "string", opLeft, opLeft + captionWidth,
                             opLeft + captionWidth + narrowValue, top + 401, false);
        op->value = value;
        op->default_value = value;
    }
}

void CCustomPickupDlg::QueryReceivers()
{
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    (void)SendQuery("/api/queryReceiver", "receipt_signer", &params, 0, 50, 3);
}

void CCustomPickupDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kReceiverTimer && m_receiverLookupPending) {
        m_receiverLookupPending = false;
        const CControlItem* signer = FindItemIn(m_tableName.GetString(), "receipt_signer");
        const CString typed = signer != nullptr ? signer->GetText().Trim() : CString();
        if (!typed.IsEmpty() && typed != m_lastReceiverText)
            QueryReceivers();
        m_lastReceiverText = typed;
    }
    CRZBaseDlg::OnTimer(nIDEvent);
}

void CCustomPickupDlg::OnItemModified(int code, int id)
{
    if (CControlItem* item = FindItemById(id)) {
        if (item->name == "is_agent")
            item->SetModified(item->GetValue() != item->value ? TRUE : FALSE);
        else if (item->name == "receipt_signer") {
            m_receiverLookupPending = true;
            ArmLookupTimer();
        }
    }
    CRZBaseDlg::OnItemModified(code, id);
}

void CCustomPickupDlg::OnItemChanged(int /*code*/, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->name != "receipt_signer" || item->window == nullptr)
        return;
    const CRZTable* picked = item_windows::GetSelectedRecord(*item);
    if (picked == nullptr)
        return;
    if (CControlItem* idNumber = FindItemIn(m_tableName.GetString(), "receipt_signer_idnumber")) {
        idNumber->SetValue(picked->GetValue("idnumber"));
        idNumber->RefreshControl();
    }
}

void CCustomPickupDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    // The signing is dated the day of the pickup, whatever the waybill carried.
    if (IsTaking() && code == 0 && tag != nullptr && m_tableName == tag)
        SetItemValue(m_tableName.GetString(), "receipt_signed_date", PickupToday());
}

void CCustomPickupDlg::UpdateButtons()
{
    EnableItemById(kCmdSave, m_pendingChanges > 0 ? TRUE : FALSE);
}

int CCustomPickupDlg::OnCommandId(int code, int id)
{
    if (id == kCmdCancel)
        return 1;
    return CRZBaseDlg::OnCommandId(code, id);
}
