/*
 * Edits the interface settings of one customer or one carrier in a single dialog class.
 * MakeForOpener fixes the mode, and OnInitDialog must apply it before BuildForm, since the table
 * name, the layout and the paths depend on it. The queries for the interface types and the stored
 * settings follow once the form exists. Replies and a change of the type both lead to
 * RelabelParams, which renames the general parameter fields. The values are cleared when the form
 * is closed and again on destruction.
 */
#include "Tavo/admin/master/customers/RZCustomerIFDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"

#include <iterator>
#include <string_view>

namespace
{

constexpr int kIfMargin = 20;
constexpr int kIfCaption = 100;
constexpr int kIfRow = 32;

// A field name and the kind of control it gets; the order of the table is the order on the form.
struct IfRow {
    const char* name;
    const char* kind;
};
constexpr IfRow kIfRows[] = {
    {"if_type", "combo"},    {"if_open", "combo"},  {"if_host", "edit"},    {"if_port", "edit"},
    {"if_appid", "edit"},    {"if_appkey", "edit"}, {"if_account", "edit"}, {"if_passwd", "edit"},
    {"if_callback", "edit"}, {"if_param1", "edit"}, {"if_param2", "edit"},  {"if_param3", "edit"},
    {"if_param4", "edit"},
};

// The customer's exchanges, two boxes a row; a null second leaves the first the whole row.
constexpr const char* kCustomerBoxes[][2] = {
    {"is_get_order", "is_sync_goods"},
    {"not_sync_goods_wv", nullptr},
    {"is_back_done", "is_back_track"},
    {"is_back_manual_track", "is_back_signed"},
    {"is_back_receipt", "is_back_vehicle_track"},
};

// A caption for one of the general parameter fields under a certain interface type.
struct ParamCaption {
    const char* name;
    const char* caption;
};
constexpr ParamCaption kDebangCaptions[] = {{"if_param1", "客户代码:"},
                                            {"if_param2", "sign值:"},
                                            {"if_param3", "下单模式:"},
                                            {"if_param4", "产品类型:"}};
// Only the third parameter is renamed for this type; the other fields aren't touched by its table.
constexpr ParamCaption kZhanyanCaptions[] = {{"if_param3", "快递单号回传地址:"}};

} // namespace

CRZCustomerIFDlg::CRZCustomerIFDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    // Insert and update share one path, so the same call serves first-time and changed settings.
    // These are the customer values, which OnInitDialog replaces in carrier mode.
    SetUpRecordEditor(*this, "客户接口配置", "RZ_CUSTOMER_IF", "/api/queryRZCustomerIF", "/api/setCustomerIF",
                      "/api/setCustomerIF");
    m_buttonMargin[0] = kIfMargin;
    m_buttonMargin[3] = 50;
}

CRZCustomerIFDlg::~CRZCustomerIFDlg()
{
    // Covers a dialog that is destroyed without passing through CloseForm. After CloseForm it
    // finds the values already empty.
    WipeForm();
}

std::unique_ptr<CMyDialog> CRZCustomerIFDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CRZCustomerIFDlg>(args);
    // Mode 1 means carrier and any other value customer, so an opener that sets no such mode gets
    // the customer form.
    dialog->m_carrierMode = args.mode == 1 ? 1 : 0;
    return dialog;
}

BOOL CRZCustomerIFDlg::OnInitDialog()
{
    // Has to come before BuildForm, which names the form after m_tableName; changed later,
    // FindItem(m_tableName) would no longer find it.
    if (m_carrierMode != 0) {
        m_captionText = "承运商接口配置";
        m_tableName = "RZ_CARRIER_IF";
        m_apiPaths[kPathMainQuery] = "/api/queryRZCarrierIF";
        m_apiPaths[kPathInsert] = "/api/setCarrierIF";
        m_apiPaths[kPathUpdate] = "/api/setCarrierIF";
    }
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // The types are asked for without conditions, and the reply is tagged for the if_type combo.
    CAPPParamItem types;
    (void)SendQuery("/api/queryIFType", "if_type", &types, 0, 50, 1);
    // The opener's record must hold the key of its mode: carrier_id for a carrier, id for a
    // customer. If it is empty no settings are queried and the form keeps its starting values.
    const char* key = m_carrierMode != 0 ? "carrier_id" : "id";
    const CString value = m_record.GetValue(key);
    if (!value.IsEmpty()) {
        CAPPParamItem params;
        params.AddChild(key, value.str());
        (void)SendQuery(m_apiPaths[kPathMainQuery], m_tableName.GetString(), &params, 0, 1, 1);
    }
    return TRUE;
}

void CRZCustomerIFDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 460);
    const int margin = m_buttonMargin[0];
    // With a width of 460 and a margin of 20 this is 460 - 40 - 20 - 100 = 300, so the values run
    // from 120 to 420.
    const int valueWidth = width - 2 * margin - 20 - kIfCaption;
    const UITableDef* table = theTableContainer.FindUITable(m_carrierMode != 0 ? "ui_table_rz_carrier_if"
                                                                               : "ui_table_rz_customer_if");
    CControlItem* form = FindItem(m_tableName);
    // Tells the first build from a later layout pass. Starting values are set only on the first,
    // so a new layout doesn't overwrite what was loaded or typed.
    const bool newForm = form == nullptr;
    if (newForm) {
        form = NewFormItem(m_tableName, "table");
        for (const char* hidden : {"id", "department_id", "customer_id", "carrier_id"})
            (void)form->AddItem(hidden, "", "", "id", "id", 0);
        // The three lookups are used without a null check and rely on the loop above having just
        // added these names. A name removed there must be removed here too.
        form->FindItemSz("department_id")->value = DialogEnvironment().GetCurrentDepartmentId();
        form->FindItemSz("customer_id")->value = m_record.GetValue("customer_id");
        form->FindItemSz("carrier_id")->value = m_record.GetValue("carrier_id");
    }
    int y = m_buttonMargin[1];
    // The owner's name is taken from the record for display and can't be edited here.
    const char* owner = m_carrierMode != 0 ? "carrier_name" : "customer_name";
    if (CControlItem* name = form->FindOrAddItem(owner)) {
        (void)ApplyColumnDef(name, table, "edit", margin, y, kIfCaption, valueWidth, kIfRow, true);
        name->fmt |= kFmtReadOnly;
        if (newForm)
            name->value = m_record.GetValue(owner);
    }
    for (const IfRow& row : kIfRows) {
        // Advanced before the item is looked up, so a field that can't be added leaves an empty
        // line and the later ones keep their places.
        y += kIfRow;
        CControlItem* item = form->FindOrAddItem(row.name);
        if (item == nullptr)
            continue;
        // A column the layout lacks leaves the row without a caption.
        if (table == nullptr || table->FindColumn(row.name) == nullptr)
            item->displayname.Empty();
        (void)ApplyColumnDef(item, table, row.kind, margin, y, kIfCaption, valueWidth, kIfRow, true);
        const std::string_view name = row.name;
        if (name == "if_type") {
            item->table_name.Empty();
            // The combo stores the code and shows the name. RelabelParams compares the codes, so
            // they must stay as the server sends them.
            item->table_code_item_name = "code";
            item->table_descr_item_name = "name";
            item->fmt |= kFmtCoded;
        } else if (name == "if_open") {
            item->fmt |= kFmtReadOnly | kFmtCoded;
            item->default_value = "0";
            if (newForm)
                item->value = "0";
        } else if (name == "if_passwd") {
            item->fmt |= kFmtPassword;
        }
    }
    // The lower part depends on the mode: bank fields and one box for a carrier, the table of
    // exchange boxes for a customer.
    if (m_carrierMode != 0) {
        for (const char* name : {"if_bank_account", "if_bank_name"}) {
            y += kIfRow;
            if (CControlItem* item = form->FindOrAddItem(name))
                (void)ApplyColumnDef(item, table, "edit", margin, y, kIfCaption, valueWidth, kIfRow, true);
        }
        y += kIfRow;
        if (CControlItem* sms = form->FindOrAddItem("is_sms"))
            (void)ApplyColumnDef(sms, table, "checkbox", margin + kIfCaption, y, 0, valueWidth, kIfRow,
                                 false);
    } else {
        // At a width of 460, half is (460 - 40 - 20) / 2 = 200: the first box runs from 40 to 240
        // and the second from 240 to 440. A box without a partner gets the full 400.
        const int half = (width - 2 * margin - 20) / 2;
        for (const auto& pair : kCustomerBoxes) {
            y += kIfRow;
            if (CControlItem* first = form->FindOrAddItem(pair[0]))
                (void)ApplyColumnDef(first, table, "checkbox", margin + 20, y, 0,
                                     pair[1] != nullptr ? half : 2 * half, kIfRow, false);
            if (pair[1] != nullptr)
                if (CControlItem* second = form->FindOrAddItem(pair[1]))
                    (void)ApplyColumnDef(second, table, "checkbox", margin + 20 + half, y, 0, half, kIfRow,
                                         false);
        }
    }
    // Added after all its rows are in place, and only when it was made in this call.
    if (newForm)
        AddItem(form);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

// Looks up the captions by the current type code and changes just the fields its table names. It
// returns early when there is no form yet or the type has no captions of its own.
void CRZCustomerIFDlg::RelabelParams()
{
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    const CString type = GetItemValue(m_tableName.GetString(), "if_type");
    const auto relabel = [form](const ParamCaption* captions, std::size_t count) {
        for (std::size_t n = 0; n < count; ++n)
            if (CControlItem* item = form->FindItemSz(captions[n].name))
                item->displayname = captions[n].caption;
    };
    if (type == "DEBANG")
        relabel(kDebangCaptions, std::size(kDebangCaptions));
    else if (type == "ZHANYAN")
        relabel(kZhanyanCaptions, std::size(kZhanyanCaptions));
    else
        return;
    // New captions show only after a repaint, which needs a window; before that the first painting
    // picks them up.
    if (GetSafeHwnd() != nullptr)
        Invalidate();
}

void CRZCustomerIFDlg::OnQueryFinished(int code, const char* tag)
{
    // The base goes first, so that a type delivered by the reply is already in the form when the
    // captions are chosen.
    CRZBaseDlg::OnQueryFinished(code, tag);
    RelabelParams();
}

void CRZCustomerIFDlg::OnItemChanged(int code, int id)
{
    // Reacts to the type alone; a change in another field can't alter the captions.
    if (const CControlItem* item = FindItemById(id); item != nullptr && item->name == "if_type")
        RelabelParams();
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZCustomerIFDlg::CloseForm(int code, int id)
{
    // Done before the base closes the form, while the controls can still be emptied along with the
    // values.
    WipeForm();
    CRZBaseDlg::CloseForm(code, id);
}

// Clears the host, account, key and password fields with all other values, in the items, in the
// controls and in the record the form was filled from.
void CRZCustomerIFDlg::WipeForm()
{
    if (CControlItem* form = FindItem(m_tableName)) {
        for (CControlItem* item : form->GetChildren()) {
            item->value.Empty();
            // An item may have no control or one whose window is gone, as can happen on
            // destruction; then only the stored value is emptied.
            if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
                item->ShowValue(CString());
        }
    }
    // Stands outside the form check, so the record is cleared even when no form was built.
    m_record.ClearValues();
}
