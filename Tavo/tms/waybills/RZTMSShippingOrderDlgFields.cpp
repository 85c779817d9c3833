// How the waybill form reacts while the user works in it: edits, choices, F1, the goods grid's
// menu and its next row, and the lookups the editor asks for itself (quotation, destinations,
// remarks, shipping history).

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/tms/LoadedPopup.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/tms/waybills/ConsignmentHistory.h"
#include "Tavo/tms/waybills/ConsignorRemarkDlg.h"
#include "Tavo/tms/waybills/WaybillEditorSession.h"
#include "platform/windows/Menu.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string>

namespace
{

// Column kinds whose cells OnListEditNextRow compares with the column default as numbers, so that
// "0" and "0.00" count as the same content. A cell of another kind counts as input as soon as it
// holds text.
bool IsNumericKind(const CString& kind)
{
    return kind == "int" || kind == "float" || kind == "weight" || kind == "volume" || kind == "money";
}

} // namespace

// The order of the tests matters: options that work in every mode come first, then the gate for
// new or modified waybills, then the fields that trigger a recalculation. Branches that return
// early decide for themselves whether the base class still hears of the edit.
void CRZTMSShippingOrderDlg::OnItemModified(int code, int id)
{
    // While the lock is set the whole notification is dropped, including the settings and print
    // options below.
    if (m_changeLock)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->window == nullptr)
        return;
    const CString& name = item->name;
    // The print options are handled ahead of the edit gate because they must also work while a
    // saved waybill is only being shown.
    if (IsOneOf(name, {"print_save_order", "print_save_envelope", "print_save_label", "print_save_label_num",
                       "print_save_label_pos", "label_columns", "print_huikou"})) {
        HandleItemChange(item);
        return;
    }
    // There is no return here: besides being stored in the configuration, the edit goes on through
    // the rest of the method like that of an ordinary field.
    if (name == "fixed_origin")
        (void)SetConfigValue("fixed_origin", item->GetValue() == "1" ? "true" : "false");
    if (name == "accept_date_delta") {
        if (!m_editNew)
            return;
        // An emptied box reads as 0 days. Only a number that differs from the current offset is
        // kept in the session and moves accept_date, so retyping the same number leaves a date
        // entered by hand alone.
        const int days = std::atoi(item->GetValue().GetString());
        if (days != DialogEnvironment().GetAcceptDateDelta()) {
            WaybillSession().acceptDateDelta = days;
            SetFieldText("accept_date", DateTimeAfterDays(days));
        }
        return;
    }
    // Outside of editing, only items without a parent, those placed directly on the dialog, reach
    // the base class; edits of form fields are ignored.
    if (!m_editNew && !m_editModify) {
        if (item->parent == nullptr)
            CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    if (name == "need_pickup" && item->type == ControlKind::Checkbox) {
        // item->value is the stored state and GetValue() the live one, so ticking the box and
        // unticking it again clears the modified mark.
        if (item->GetValue() == item->value) {
            item->SetModified(FALSE);
            return;
        }
        // A missing or empty count reads as 0 and allows the change. From 1 upwards the user is
        // warned and the box goes back to its stored state.
        if (std::atoi(m_record.GetValue("pickup_batch_count").GetString()) > 0) {
            ShowWarning("　　该运单已经派车提货，需要把该运单的提货单取消后，才能更改！");
            item->ShowValue(item->value);
        } else {
            item->SetModified(TRUE);
        }
        return;
    }
    // The totals are refreshed from the goods rows first; the base class still gets the edit at
    // the end of the method.
    if (name == kGoodsList && item->type == ControlKind::List)
        UpdateTotalsFromList();
    if (name == "tax_rate" || name == "total_fee") {
        UpdateTaxAmounts();
        CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    if (name == "collect_freight") {
        // Here the conflict is only reported and both fields keep their values, while choosing
        // "collect" in OnItemChanged is undone. At two decimals "0.00" passes silently and "0.01"
        // warns.
        if (ParseFixedPoint(item->GetValue().str(), 2) > 0 && FieldText("settlement_type") == "collect")
            ShowWarning("该票货物有【代收运费】，结算方式不允许选择【到付】！");
        CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    if (name == "add_rebate" || name == "freight") {
        CalcTax("total_fee");
        return;
    }
    if (name == "price") {
        CalcFormFreight(FALSE);
        CRZBaseDlg::OnItemModified(code, id);
        return;
    }
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZTMSShippingOrderDlg::OnItemChanged(int code, int id)
{
    if (!m_editNew && !m_editModify)
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    const CString& name = item->name;
    if (IsOneOf(name, {"origin_station", "dest_station", "origin_city", "dest_city", "consignor_province",
                       "consignor_city", "consignor_county", "consignee_province", "consignee_city",
                       "consignee_county", "project_name", "consignee_address", "consignor_name"})) {
        // The project choices depend on the consignor, so they are asked for again with the name
        // just chosen.
        if (name == "consignor_name" && Field("project_name") != nullptr)
            QueryProjects("project_name", ToUtf8(item->GetText()));
        if (WaybillSession().useMeter)
            QueryQuotation();
        if (name == "dest_station" && item->type == ControlKind::Combo && item->window != nullptr &&
            Field("via_station")) {
            // Without a current record behind the combo, via_station keeps what it shows.
            if (const CRZTable* chosen = GetCurrentRecord(item))
                Field("via_station")->ShowValue(chosen->GetValue("via"));
        }
    } else if (name == "tax_rate") {
        UpdateTaxAmounts();
    } else if (name == "settlement_type") {
        if (item->GetValue() == "collect" && ParseFixedPoint(FieldText("collect_freight").str(), 2) > 0) {
            ShowWarning("该票货有【代收运费】，结算方式不允许选择【到付】！");
            // The choice is replaced rather than merely reported, so "collect" does not stay
            // selected beside a positive collect_freight.
            item->ShowValue("receipt_pay");
        }
    } else if (name == "price_type") {
        CalcFormFreight(TRUE);
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

// Gathers the form's live values and sends one quiet request for quotation_holder. A missing
// customer, or a missing required end of the route, ends the method before anything is sent.
void CRZTMSShippingOrderDlg::QueryQuotation()
{
    if (FindItem("quotation_holder") == nullptr)
        return;
    // Offline there is no quotation: the local store would answer with waybills.
    if (DialogEnvironment().IsOffline())
        return;
    // FieldText yields code page 936 text, so each value is converted before it goes into the
    // request.
    const auto value = [this](const char* name) { return ToUtf8(FieldText(name)); };
    CAPPParamItem params;
    CString customer = value("consignor_name");
    if (customer.IsEmpty())
        customer = value("customer_name");
    if (customer.IsEmpty())
        return;
    params.AddChild("customer_name", customer.str());
    if (const CString project = value("project_name"); !project.IsEmpty())
        params.AddChild("project_name", project.str());
    if (WaybillSession().sOrderWithProvinceCityCounty) {
        const char* fields[][2] = {
            {"origin_province", "consignor_province"}, {"origin_city", "consignor_city"},
            {"origin_county", "consignor_county"},     {"dest_province", "consignee_province"},
            {"dest_city", "consignee_city"},           {"dest_county", "consignee_county"}};
        for (const auto& [param, field] : fields) {
            const CString text = value(field);
            // Provinces and cities are required, counties are not: an empty consignee_city cancels
            // the request, while an empty consignor_county is still sent as an empty
            // origin_county.
            if (text.IsEmpty() && std::string(param).find("county") == std::string::npos)
                return;
            params.AddChild(param, text.str());
        }
    } else {
        // Each end falls back on its own, so a typed origin station can be paired with the
        // consignee's city.
        CString origin = value("origin_station");
        if (origin.IsEmpty())
            origin = value("consignor_city");
        CString dest = value("dest_station");
        if (dest.IsEmpty())
            dest = value("consignee_city");
        if (origin.IsEmpty() || dest.IsEmpty())
            return;
        params.AddChild("origin_station", origin.str());
        params.AddChild("dest_station", dest.str());
    }
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("rz_query_type", "strict|with_range");
    SendQuery("/api/queryQuotation", "quotation_holder", &params, 0, 50, kFlagQuiet);
}

void CRZTMSShippingOrderDlg::LoadDestinations()
{
    // With cities in use the choices come from a server query; offline that query is skipped and
    // the combo is left as it is.
    if (WaybillSession().useCity) {
        if (!DialogEnvironment().IsOffline())
            QueryCities("dest_station", m_record.GetValue("department_id"), CString());
        return;
    }
    FillDestStationCombo();
}

void CRZTMSShippingOrderDlg::LoadRemarkHistory()
{
    CControlItem* remark = Field("remark");
    if (remark == nullptr || remark->type != ControlKind::Combo || remark->window == nullptr)
        return;
    if (DialogEnvironment().IsOffline()) {
        // The old choices are removed before the local rows are read, so an empty history leaves
        // none of them behind.
        remark->DeleteChildren();
        CAPPParamItem rows;
        theLogisticsDB.QueryRemarkHistory("shipping_order", &rows);
        CAPPParamItem entries;
        for (const auto& row : rows.children) {
            const std::string text = row->GetChildValue("remark");
            // Rows without a remark are skipped so that they do not become blank choices.
            if (!text.empty())
                entries.AddObject("item")->AddChild("remark", text);
        }
        FillComboFromRows(remark, &entries, 0);
        return;
    }
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("remark_type", "shipping_order");
    SendQuery("/api/queryRemarkHistory", "remark", &params, 0, 100, kFlagQuiet);
}

void CRZTMSShippingOrderDlg::SetDocumentTitle()
{
    // Only the literal is converted; departmentTitle is joined as it stands and so has to be UTF-8
    // already.
    m_record.SetValue("title", WaybillSession().departmentTitle + ToUtf8("运输委托单"));
}

void CRZTMSShippingOrderDlg::ShowConsignmentHistory(int consignorOnly)
{
    // The callback reads the live form, so names typed but not yet saved are used too.
    OpenConsignmentHistory(
        *this, [this](const char* name) { return FieldText(name); }, nullptr,
        m_record.GetValue("department_id"), consignorOnly != 0);
}

void CRZTMSShippingOrderDlg::UpdateHistoryButtons()
{
    // A name or a contact is enough: an empty consignor_name with a filled consignor_contact still
    // enables the button, provided the form has the name field.
    const auto filled = [this](const char* name, const char* contact) {
        return !FieldText(name).IsEmpty() || !FieldText(contact).IsEmpty();
    };
    EnableItemById(kCmdConsignorHistory,
                   Field("consignor_name") != nullptr && filled("consignor_name", "consignor_contact"));
    EnableItemById(kCmdConsigneeHistory,
                   Field("consignee_name") != nullptr && filled("consignee_name", "consignee_contact"));
}

// This only ever disables the box; no path here enables it again. "waiting_pickup" leaves it alone
// whatever the batch count is.
void CRZTMSShippingOrderDlg::LockNeedPickup()
{
    if (Field("need_pickup") == nullptr)
        return;
    const CString state = m_record.GetValue("shipping_order_state");
    if (state == "waiting_pickup")
        return;
    // A form without a batch_count field locks the box too. With the field present, a count of "0"
    // and a state other than "pickup" it stays open, while a count of "2" locks it.
    const bool locked = Field("batch_count") == nullptr ||
                        std::atoi(m_record.GetValue("batch_count").GetString()) > 0 || state == "pickup";
    if (locked)
        EnableItem(kTable, "need_pickup", FALSE);
}

void CRZTMSShippingOrderDlg::OnF1(int /*code*/, int /*key*/)
{
    OpenConsignorRemark(*this, FieldText("consignor_name"), FieldText("department_id"));
}

void CRZTMSShippingOrderDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    if (GoodsList() == nullptr)
        return;
    CMenu menu;
    CMenu* popup = LoadedPopup(menu, kGoodsMenu);
    if (popup == nullptr)
        return;
    // The menu still opens on a waybill that is only shown, with its delete entry greyed.
    if (!m_editNew && !m_editModify)
        popup->EnableMenuItem(kCmdMenuDeleteRow, MF_BYCOMMAND | MF_GRAYED);
    POINT cursor{};
    GetCursorPos(&cursor);
    // GetCursorPos gives the screen coordinates this call expects, and passing this dialog as
    // owner brings the chosen command to its message map.
    popup->TrackPopupMenu(TPM_LEFTALIGN, cursor.x, cursor.y, this);
}

void CRZTMSShippingOrderDlg::OnListEditNextRow(int /*code*/, int listId)
{
    if (!m_editNew && !m_editModify)
        return;
    CControlItem* list = FindItemById(listId);
    if (list == nullptr || list->type != ControlKind::List)
        return;
    auto* grid = dynamic_cast<CMyListCtrl*>(list->window);
    if (grid == nullptr)
        return;
    // An empty grid skips the test and gets its first row at once.
    if (grid->GetItemCount() > 0) {
        // Cells are read by row id, which is looked up from the last position and need not equal
        // it.
        const int last = grid->GetRowId(grid->GetItemCount() - 1);
        bool used = false;
        for (const CControlItem* column : list->GetChildren()) {
            const CString text = grid->GetItemTextByName(last, column->name.GetString());
            if (text.IsEmpty() || (column->fmt & kFmtReadOnly) != 0)
                continue;
            // With a default of "1", a cell showing "1.00" does not make the row used, but "2"
            // does. Empty and read-only cells were passed over above.
            if (!IsNumericKind(column->db_type) ||
                ParseFixedPoint(text.str(), 6) != ParseFixedPoint(column->default_value.str(), 6)) {
                used = true;
                break;
            }
        }
        // An untouched last row blocks another one, so pressing on repeatedly does not pile up
        // blank goods rows.
        if (!used)
            return;
    }
    AddGoodsRow(list);
    grid->EditFirstCell();
}
