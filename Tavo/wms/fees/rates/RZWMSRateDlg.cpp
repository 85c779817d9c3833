// The newer rate editor: its layout from the rate's columns with the document type, fee item,
// dates, billing cycle and type boxes; the document type choosing lists, start steps and type
// boxes; the fee item naming the fee; the warehouse choosing the warehouse id.

#include "Tavo/wms/fees/rates/RZWMSRateDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/CheckBoxRow.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// The column each in- or out-type box stands in.
constexpr int kTypeBoxWidth = 94;

// The code and record of the combo's chosen entry.
CString ChosenCode(CControlItem* item)
{
    CMyComboBox* box = item_windows::LiveComboOf(item);
    const int index = box ? box->GetCurSel() : -1;
    return index >= 0 ? CString(box->GetItemCode(index)) : CString();
}

const CRZTable* ChosenRecord(CControlItem* item)
{
    CMyComboBox* box = item_windows::LiveComboOf(item);
    const int index = box ? box->GetCurSel() : -1;
    return index >= 0 ? static_cast<const CRZTable*>(box->GetItemData(index)) : nullptr;
}

} // namespace

CRZWMSRateDlg::CRZWMSRateDlg(CWnd* pParentWnd) : CWmsRateFormDlg(pParentWnd, "仓储费率")
{
}

BOOL CRZWMSRateDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    EnableTypeFlags(false);
    ShowTypeSections(0);
    if (IsPositiveIntString(m_record.GetValue("id").str())) {
        ReloadRecord(CString());
    } else {
        if (!IsPositiveIntString(m_record.GetValue("customer_id").str())) {
            (void)ShowWarning("缺少客户信息");
            return TRUE;
        }
        QueryOrderNames("order_descr");
    }
    if (CControlItem* warehouse = Field("warehouse_name"))
        FillWarehouseCombo(warehouse);
    if (m_editNew) {
        QueryItemClassify("classify_name");
        if (CControlItem* level = Field("t"); level && level->window)
            level->window->SetFocus();
    }
    return TRUE;
}

void CRZWMSRateDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 1000);
    const int m = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int w = CellValueWidth(width, m);
    const bool isNew = m_editNew != 0;
    const char* chosen = isNew ? "combo" : "edit";

    // fee_name and fee_descr name the fee the rate prices: they go with the rate it saves.
    CControlItem* form = RateForm({"id", "warehouse_id", "customer_id", "relate_id", "department_id",
                                   "order_name", "fee_name", "fee_descr"});
    PlaceRow(form, 0, {{.name = "rate_no"}, {.name = "customer_name", .span = 2}}, w);
    PlaceRow(form, 1, kLevelRow, w);
    PlaceRow(form, 2,
             {{.name = "order_descr", .kind = chosen},
              {.name = "begin_date", .kind = "date"},
              {.name = "end_date", .kind = "date"},
              {.name = "fee_code", .kind = chosen}},
             w);
    PlaceRow(form, 3,
             {{.name = "c_type", .kind = "combo", .span = 2},
              {.name = "q_type", .kind = "combo"},
              {.name = "price"}},
             w);
    PlacePriceRows(form, 4, w);
    PlaceRow(form, 12,
             {{.name = "round_type", .kind = "combo", .span = 2},
              {.name = "divider"},
              {.name = "s_cond", .kind = "combo"}},
             w);
    PlaceRow(form, 13,
             {{.name = "billing_cycle", .kind = "combo", .span = 2},
              {.name = "billing_cycle_end_day", .kind = "combo"}},
             w);
    AddTypeSection(form, "wms_type_in_info", "人库类型", "wms_in_type", top + 513);
    AddTypeSection(form, "wms_type_out_info", "出库类型", "wms_out_type", top + 513);
    PlaceTicks(form, 558, {"o_o", "by_gross", "not_include_out_day"}, w);

    MarkRateFields(
        form, {.readOnly = {"rate_no", "customer_name", "number"},
               .required = {"customer_name", "t", "order_descr", "fee_code", "s_cond"},
               .pickOnly = {"t", "classify_name", "r_type", "round_type", "s_cond", "billing_cycle",
                            "billing_cycle_end_day"},
               .emptyFirst = {"warehouse_name", "classify_name", "r_type", "round_type"},
               .lookups = {"warehouse_name", "classify_name", "c_type", "r_type", "order_descr", "fee_code"},
               .levelType = "t"});
    form->FindItemSz("customer_name")->value = m_record.GetValue("customer_name");
    form->FindItemSz("warehouse_name")->value = m_record.GetValue("warehouse_name");
    SYSTEMTIME now{};
    GetLocalTime(&now);
    form->FindItemSz("begin_date")->value.Format("%04d-01-01", now.wYear);
    form->FindItemSz("end_date")->value.Format("%04d-12-31", now.wYear);
    form->FindItemSz("s_cond")->value = "0";
    // The end day is shown by its entry's code.
    form->FindItemSz("billing_cycle_end_day")->fmt |= kFmtCoded;
    if (isNew) {
        form->FindItemSz("order_descr")->fmt |= kFmtReadOnly;
        CControlItem* fee = form->FindItemSz("fee_code");
        fee->fmt |= kFmtReadOnly | kFmtColumnList;
        fee->table_code_item_name = "fee_code";
        fee->table_descr_item_name = "fee_code";
        fee->default_value = "fee_code|fee_name";
    } else {
        form->FindItemSz("order_descr")->fmt |= kFmtReadOnly;
        form->FindItemSz("fee_code")->fmt |= kFmtReadOnly;
    }

    AddGoodsButton(form);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CRZWMSRateDlg::AddTypeSection(CControlItem* form, const char* groupName, const char* caption,
                                   const char* constantType, int y)
{
    const int m = m_buttonMargin[0];
    const int width = RequestedWidthOr(*this, 1000);
    const int groupLeft = m + 22;
    const int groupWidth = width - m - 45;
    (void)AddGroupItem(groupName, caption, groupLeft, y, groupWidth, 36, kPaletteRateTypeGroup);
    std::vector<CString>& codes = std::string(constantType) == "wms_in_type" ? m_inTypes : m_outTypes;
    codes.clear();
    CControlItemContext& services = ControlItemContext();
    CLockGuard guard(services.GetConstantsLock());
    const CAPPParamItem* constants = services.FindConstantGroup(constantType);
    if (constants == nullptr)
        return;
    std::vector<CControlItem*> boxes;
    for (const auto& row : constants->children) {
        const std::string code = row->GetChildValue("code");
        if (code.empty())
            continue;
        // A code of both lists keeps its one box in the in-type section.
        if (&codes == &m_outTypes &&
            std::find(m_inTypes.begin(), m_inTypes.end(), CString(code.c_str())) != m_inTypes.end())
            continue;
        CControlItem* box = form->FindItemSz(code.c_str());
        if (box == nullptr) {
            box = new CControlItem;
            box->name = code.c_str();
            if (!form->AddChild(box)) {
                delete box;
                continue;
            }
        }
        box->type = "checkbox";
        box->db_type = "bool";
        box->displayname = CString(platform::Utf8ToGbkString(row->GetChildValue("descr")));
        box->value = "0";
        boxes.push_back(box);
        codes.emplace_back(code.c_str());
    }
    (void)LayCheckBoxRow(*this, boxes,
                         {.left = m + 90,
                          .top = y + 3,
                          .right = groupLeft + groupWidth,
                          .height = 30,
                          .column = kTypeBoxWidth});
}

void CRZWMSRateDlg::ShowTypeSections(int kind)
{
    const struct {
        const char* group;
        const std::vector<CString>* codes;
        bool shown;
    } sections[] = {{"wms_type_in_info", &m_inTypes, kind == 1},
                    {"wms_type_out_info", &m_outTypes, kind == 2}};
    for (const auto& section : sections) {
        if (CControlItem* group = FindItem(section.group))
            ShowItemById(group->id, section.shown ? TRUE : FALSE);
        for (const CString& code : *section.codes)
            if (CControlItem* box = Field(code.str().c_str()))
                ShowItemById(box->id, section.shown ? TRUE : FALSE);
    }
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CRZWMSRateDlg::EnableTypeFlags(bool on)
{
    for (const std::vector<CString>* codes : {&m_inTypes, &m_outTypes})
        for (const CString& code : *codes)
            if (CControlItem* box = Field(code.str().c_str())) {
                if (!on)
                    box->SetValue("0");
                EnableItemById(box->id, on ? TRUE : FALSE);
            }
}

void CRZWMSRateDlg::EnableStartSteps(bool on, bool clear)
{
    for (int k = 1; k <= 4; ++k)
        for (const char* stem : {"s_value", "s_price"})
            if (CControlItem* step = Field((stem + std::to_string(k)).c_str())) {
                if (clear)
                    step->SetValue("");
                EnableItemById(step->id, on ? TRUE : FALSE);
            }
}

void CRZWMSRateDlg::FillBillingDays(const CString& cycle)
{
    CControlItem* days = Field("billing_cycle_end_day");
    CMyComboBox* box = item_windows::LiveComboOf(days);
    if (box == nullptr)
        return;
    box->ResetContent();
    if (cycle == "M") {
        for (int day = 1; day <= 28; ++day) {
            CString text;
            CString code;
            text.Format("%d日", day);
            code.Format("%d", day);
            (void)box->AddItem(text, code, nullptr, FALSE);
        }
    } else if (cycle == "W") {
        const char* const names[] = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
        for (int day = 0; day < 7; ++day) {
            CString code;
            code.Format("%d", day);
            (void)box->AddItem(names[day], code, nullptr, FALSE);
        }
    }
}

void CRZWMSRateDlg::OnDocTypeChanged(CControlItem* item)
{
    const bool isNew = m_editNew != 0;
    const CString type = item != nullptr && item->type == ControlKind::Combo
                             ? ChosenCode(item)
                             : m_record.GetValue("order_name");
    if (isNew)
        if (CControlItem* name = Field("order_name"))
            name->SetValue(type);
    const bool storage = type == kStorage;
    ListChargeMethods(storage, isNew);
    EnableTypeFlags(!storage);
    if (storage)
        EnableStartSteps(false, true);
    else
        EnableStartSteps(isNew, false);
    ShowTypeSections(type == "WMS_ORDER_IN" ? 1 : type == "WMS_ORDER_OUT" ? 2 : 0);
}

void CRZWMSRateDlg::OnItemChanged(int code, int id)
{
    if (!Editing())
        return;
    CControlItem* item = m_changeLock ? nullptr : FindItemById(id);
    if (item != nullptr && item->name == "q_type") {
        RenameRangePrices(item->GetValue(), true);
    } else if (item != nullptr && item->name == "order_descr") {
        OnDocTypeChanged(item);
        const CString type = ChosenCode(item);
        if (CControlItem* name = Field("order_name"))
            name->SetValue(type);
        m_record.SetValue("fee_descr", "");
        if (CControlItem* descr = Field("fee_descr"))
            descr->SetValue("");
        QueryOrderRFees(type, "fee_code");
    } else if (item != nullptr && item->name == "fee_code") {
        const CRZTable* row = ChosenRecord(item);
        const CString feeName = item->GetValue();
        const CString feeDescr = row ? row->GetValue("fee_name") : CString();
        m_record.SetValue("fee_name", feeName);
        m_record.SetValue("fee_descr", feeDescr);
        if (CControlItem* name = Field("fee_name"))
            name->SetValue(feeName);
        if (CControlItem* descr = Field("fee_descr"))
            descr->SetValue(feeDescr);
    } else if (item != nullptr && item->name == "billing_cycle") {
        FillBillingDays(item->GetValue());
    } else if (item != nullptr && item->name == "warehouse_name") {
        // The chosen warehouse is the one the rate is saved for.
        if (CControlItem* warehouseId = Field("warehouse_id"))
            warehouseId->SetValue(ChosenCode(item));
    }
    CMyOrderDlg::OnItemChanged(code, id);
}

void CRZWMSRateDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr || std::string(tag) != kTable)
        return;
    if (CControlItem* form = FindItem(m_tableName))
        for (CControlItem* field : form->GetChildren())
            field->SetValue(m_record.GetValue(field->name));
    OnDocTypeChanged(Field("order_descr"));
    FillBillingDays(m_record.GetValue("billing_cycle"));
    if (CControlItem* days = Field("billing_cycle_end_day"))
        days->SetValue(m_record.GetValue("billing_cycle_end_day"));
    const CString type = m_record.GetValue("order_name");
    ShowTypeSections(type == "WMS_ORDER_IN" ? 1 : type == "WMS_ORDER_OUT" ? 2 : 0);
}

void CRZWMSRateDlg::OnModify(int code, int id)
{
    QueryItemClassify("classify_name");
    CRZBaseDlg::OnModify(code, id);
    EnableStartSteps(m_record.GetValue("order_name") != kStorage, false);
}
