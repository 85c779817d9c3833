// The transport-order invoicing form: two columns from the transport-order layout, the city
// look-ups against the regions and the order's figures as the invoicing figures' start.

#include "Tavo/finance/invoices/InvoiceOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <map>
#include <string_view>

namespace
{

constexpr int kRowHeight = 28;

enum class Place { Left, Right, Full };

struct OrderField {
    const char* name;
    const char* kind;
    Place place;
    UINT fmt;
    const char* caption; // in place of the layout's
};

const OrderField kOrderFields[] = {
    {"tgn", "edit", Place::Left, kFmtReadOnly, nullptr},
    {"inv_state", "edit", Place::Right, kFmtReadOnly, nullptr},
    {"number", "edit", Place::Left, kFmtReadOnly, nullptr},
    {"batch_number", "edit", Place::Right, kFmtReadOnly, nullptr},
    {"transport_type", "edit", Place::Left, 0x202, nullptr},
    {"out_type", "combo", Place::Right, 0x202, nullptr},
    {"driver_name", "edit", Place::Left, 0, "司　　机:"},
    {"driver_phone", "edit", Place::Right, 0, nullptr},
    {"vehicle_number", "edit", Place::Left, 0, nullptr},
    {"veh_color", "combo", Place::Right, kFmtReadOnly, nullptr},
    {"veh_type", "combo", Place::Left, kFmtReadOnly, nullptr},
    {"veh_size", "combo", Place::Right, kFmtReadOnly, nullptr},
    {"vehicle_company", "edit", Place::Full, 0, nullptr},
    {"consignor_city", "combo", Place::Left, 0, "发货城市:"},
    {"consignee_city", "combo", Place::Right, 0x4, "目的城市:"},
    {"consignor_name", "edit", Place::Left, 0, nullptr},
    {"consignor_phone", "edit", Place::Right, 0, nullptr},
    {"consignor_address", "combo", Place::Full, 0x40000, nullptr},
    {"consignee_name", "edit", Place::Left, 0, nullptr},
    {"consignee_phone", "edit", Place::Right, 0, nullptr},
    {"consignee_address", "combo", Place::Full, 0x40000, nullptr},
    {"dispatch_time", "date", Place::Left, 0, nullptr},
    {"expect_arrived_time", "date", Place::Right, 0, nullptr},
    {"goods_name", "edit", Place::Left, 0, nullptr},
    {"goods_type", "combo", Place::Right, 0, nullptr},
    {"total_weight", "edit", Place::Left, 0, nullptr},
    {"total_volume", "edit", Place::Right, 0, nullptr},
    {"inv_weight", "edit", Place::Left, 0, nullptr},
    {"inv_volume", "edit", Place::Right, 0, nullptr},
    {"freight", "edit", Place::Left, kFmtFramed, nullptr},
    {"inv_pay", "edit", Place::Right, kFmtReadOnly, nullptr},
    {"inv_freight", "edit", Place::Left, kFmtFramed, nullptr},
    {"inv_amount", "edit", Place::Right, kFmtReadOnly | kFmtFramed, nullptr},
    {"remark", "edit", Place::Full, 0, "备　　注:"},
};

constexpr const char* kHiddenFields[] = {"consignor_city_code", "consignee_city_code", "consignor_city_lng",
                                         "consignor_city_lat",  "consignee_city_lng",  "consignee_city_lat"};

// The transport type's two codes, when the session holds no constants of the type.
const std::pair<const char*, const char*> kTransportTypes[] = {{"ltll", "零担"}, {"throuth", "直送"}};

bool IsCity(std::string_view name)
{
    return name == "consignor_city" || name == "consignee_city";
}

CString CityField(const CString& city, const char* part)
{
    return city + "_" + part;
}

} // namespace

CInvoiceOrderDlg::CInvoiceOrderDlg(CWnd* pParentWnd) : CInvoiceBookingDlg(pParentWnd)
{
    SetUpRecordEditor(*this, "代开发票信息", kTable, "/api/queryRZTransportOrder",
                      "/api/v1/invoice/order/insert", "/api/v1/invoice/order/insert");
    m_reloadQueryType = "invoice|fee";
    m_buttonMargin[3] = 50;
}

BOOL CInvoiceOrderDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (CControlItem* form = FindItem(kTable))
        item_windows::Enable(*form, IsApplying() ? TRUE : FALSE);
    m_pageSize = 4000;
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(m_reloadQueryType);
    UpdateButtons();
    return TRUE;
}

void CInvoiceOrderDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 600;
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + 30;
    const int column = (width - 2 * side - 4) / 2;
    const int label = FitLabelWidth(90);
    const CSession& session = SessionOrDefaults();
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_transport_order");

    auto* form = NewFormItem(kTable, "table");
    form->value_font_name = "微软雅黑";
    form->value_font_weight = 800;
    form->valuealign = kAlignCenter;
    CControlItem* id = form->AddItem("id", "", "", "id", "", 0);
    id->fmt |= kFmtNotPrinted;
    id->value = m_record.GetValue("id");
    for (const char* name : kHiddenFields)
        form->AddItem(name, "", "", "string", "", 0)->fmt |= kFmtNotPrinted;
    AddDepartmentItem(form);

    int row = 0;
    int rightShift = 0;
    for (const OrderField& field : kOrderFields) {
        const std::string_view name = field.name;
        const int y = top + row * kRowHeight;
        auto* item = new CControlItem;
        item->name = field.name;
        const char* kind = field.kind;
        if (name == "dispatch_time" && session.dispatchingHasTime)
            kind = "datetime";
        if (name == "expect_arrived_time" && session.preTimeHasTime)
            kind = "datetime";
        int x = side;
        int value = column - label;
        if (field.place == Place::Right)
            x = side + column + 4 + rightShift;
        else if (field.place == Place::Full)
            value = label + 2 * (column - label);
        // A date-time departure is wider; its neighbour moves along.
        if (name == "dispatch_time" && std::string_view(kind) == "datetime")
            value = column;
        (void)ApplyColumnDef(item, layout, kind, x, y, label, value, kRowHeight, true);
        item->type = kind;
        item->fmt |= field.fmt;
        if (field.caption != nullptr)
            item->displayname = field.caption;
        if (name == "inv_state" || name == "inv_pay")
            item->text_color = kPaletteInvoiceMarkedText;
        if (IsCity(name)) {
            // Required: the framework's save check takes this caption red.
            item->value_color = kPaletteInvoiceMarkedText;
            item->table_code_item_name = "sname";
            item->table_descr_item_name = "sname";
            if (name == "consignor_city")
                item->value = session.departmentName;
        }
        if (IsCity(name) || name == "remark")
            item->namealign = kAlignRight;
        if (name == "consignor_address" || name == "consignee_address") {
            item->table_code_item_name = "address";
            item->table_descr_item_name = "address";
        }
        if (name == "transport_type") {
            item->value = m_record.GetValue("transport_type");
            if (SessionOrDefaults().FindConstantGroup("transport_type") == nullptr) {
                item->table_name.Empty();
                for (const auto& [code, text] : kTransportTypes)
                    item->AddItem(code, text, code, nullptr, nullptr, 0);
            }
        }
        rightShift = name == "dispatch_time" && value == column ? label : 0;
        if (!form->AddChild(item)) {
            delete item;
            continue;
        }
        if (field.place != Place::Left)
            ++row;
    }
    AddItem(form);
    for (const char* name : {"driver_name", "consignor_city", "consignee_city"})
        if (CControlItem* item = form->FindItemSz(name))
            GetOrAddTableContainer(*item);
    if (m_editNew)
        AddSaveExitButtons(true);
    else
        AddOkButton(true, false);
    StyleFormItems(form);
}

void CInvoiceOrderDlg::OnQueryData(CAPPParamItem* reply)
{
    // Applying keeps the opener's id: the reply's fields join the record without it.
    if (IsApplying() && reply != nullptr && GetParamValue(reply, "tag") == kTable) {
        if (CAPPParamItem* items = reply->FindChild("items"))
            for (const auto& row : items->children)
                row->RemoveChildren("id");
    }
    CInvoiceBookingDlg::OnQueryData(reply);
}

void CInvoiceOrderDlg::OnQueryFinished(int code, const char* tag)
{
    CInvoiceBookingDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr || CString(tag) != kTable || !m_editNew)
        return;
    // The application starts from the order's own figures.
    SetItemValue(kTable, "inv_freight", m_record.GetValue("freight"));
    SetItemValue(kTable, "inv_weight", m_record.GetValue("total_weight"));
    SetItemValue(kTable, "inv_volume", m_record.GetValue("total_volume"));
    // A loaded city is a name only: it is picked from the regions before it is sent.
    for (const char* city : {"consignor_city", "consignee_city"})
        if (CControlItem* item = FindItemIn(kTable, city))
            TakeRegion(*item, nullptr);
}

void CInvoiceOrderDlg::TakeRegion(CControlItem& city, const CRZTable* region)
{
    SetItemValue(kTable, CityField(city.name, "code").str().c_str(), region ? region->GetValue("id") : CString());
    SetItemValue(kTable, CityField(city.name, "lng").str().c_str(), region ? region->GetValue("Lng") : CString());
    SetItemValue(kTable, CityField(city.name, "lat").str().c_str(), region ? region->GetValue("Lat") : CString());
}

void CInvoiceOrderDlg::OnItemModified(int code, int id)
{
    if (!IsApplying())
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    if (IsCity(item->name.str()) && item->window != nullptr) {
        const CString text = item->GetValue();
        // Typing makes the city a name again: only the region whose name it shows still holds.
        const CRZTable* picked = item_windows::GetSelectedRecord(*item);
        const bool shown = picked != nullptr && picked->GetValue("sname") == text;
        TakeRegion(*item, shown ? picked : nullptr);
        if (!text.IsEmpty() && !shown)
            QueryRegions(item->name.str().c_str(), "2", text);
    }
    CInvoiceBookingDlg::OnItemModified(code, id);
}

void CInvoiceOrderDlg::OnItemChanged(int code, int id)
{
    if (!IsApplying())
        return;
    CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    if (IsCity(item->name.str()) && item->window != nullptr)
        TakeRegion(*item, item_windows::GetSelectedRecord(*item));
    CInvoiceBookingDlg::OnItemChanged(code, id);
}

void CInvoiceOrderDlg::SaveForm(int code, int id)
{
    // The framework's check first (an empty city); then each city needs its region.
    if (!CheckRequiredFields())
        return;
    for (const char* city : {"consignor_city", "consignee_city"}) {
        CControlItem* item = FindItemIn(kTable, city);
        if (item == nullptr)
            continue;
        if (GetItemValue(kTable, CityField(item->name, "code").str().c_str()).IsEmpty()) {
            (void)ShowWarning("【" + item->displayname + "】请从下拉列表中选择城市后再保存!");
            return;
        }
    }
    CInvoiceBookingDlg::SaveForm(code, id);
}
