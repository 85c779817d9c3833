// The older rate form: its four-column layout from the rate's columns, the kind-driven lists,
// the range-price captions, the goods-number menu and picker, and the warehouse's zones.

#include "Tavo/wms/fees/rates/RZWMSRateOldDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/Menu.h"
#include "src/ParamItem.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr int kRateCaption = 90;
constexpr int kRateFieldHeight = 30;
constexpr COLORREF kRequired = RGB(255, 0, 0);
// Pick-only combo; combo with an empty first entry; a float that shows "0" for nothing.
constexpr UINT kPickOnly = 0x200;
constexpr UINT kEmptyFirst = 0x8;
constexpr UINT kReadOnly = 0x200;
constexpr UINT kShowZero = 0x400000;

struct RateField {
    const char* name;
    const char* kind;
    bool colon;
    bool wide;
};

void RegisterGoodsMenu()
{
    static const bool registered = [] {
        MenuResourceItem popup{MF_POPUP,
                               0,
                               "ADD_GOODS",
                               {{MF_STRING, CRZWMSRateOldDlg::kPickGoods, "选择货品", {}},
                                {MF_STRING, CRZWMSRateOldDlg::kClearGoods, "清除内容", {}}}};
        RegisterMenuResource(CRZWMSRateOldDlg::kGoodsMenu, {popup});
        return true;
    }();
    (void)registered;
}

} // namespace

CRZWMSRateOldDlg::CRZWMSRateOldDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    RegisterGoodsMenu();
    m_captionText = "合同明细";
    m_tableName = kTable;
    m_apiPaths[0] = "/api/queryWMSRate";
    m_apiPaths[2] = "/api/insertWMSRate";
    m_apiPaths[4] = "/api/updateWMSRate";
    m_buttonMargin[3] = 50;
}

int CRZWMSRateOldDlg::CellValueWidth(int width, int margin)
{
    return (width - 2 * margin - 50) / 4 - kRateCaption;
}

CControlItem* CRZWMSRateOldDlg::Field(const char* name) const
{
    return FindItemIn(m_tableName.str().c_str(), name);
}

BOOL CRZWMSRateOldDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    if (CControlItem* warehouse = Field("warehouse_name"))
        FillWarehouseCombo(warehouse);
    return TRUE;
}

void CRZWMSRateOldDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 1000;
    const int m = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int w = CellValueWidth(W, m);
    const int cell = kRateCaption + w;
    const UITableDef* table = theTableContainer.FindUITable(kUITable);

    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr) {
        form = new CControlItem;
        form->name = m_tableName;
        form->table_name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        for (const char* hidden : {"id", "customer_id", "relate_id", "department_id"}) {
            auto* item = new CControlItem;
            item->name = hidden;
            item->type = "id";
            item->db_type = std::string(hidden) == "id" ? "id" : "string";
            item->value = m_record.GetValue(hidden);
            if (!form->AddChild(item))
                delete item;
        }
        AddItem(form);
    }
    const auto add = [&](const RateField& field, int x, int y) -> CControlItem* {
        CControlItem* item = form->FindItemSz(field.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = field.name;
            if (!form->AddChild(item)) {
                delete item;
                return nullptr;
            }
        }
        (void)ApplyColumnDef(item, table, field.kind, x, y, kRateCaption, field.wide ? 2 * w + kRateCaption : w,
                             kRateFieldHeight, field.colon);
        return item;
    };
    const auto row = [&](int offset, std::initializer_list<RateField> fields) {
        int x = m;
        for (const RateField& field : fields) {
            (void)add(field, x, top + offset);
            x += field.wide ? 2 * cell : cell;
        }
    };
    row(0, {{"customer_name", "edit", true, true}});
    row(36, {{"t", "combo", true, false},
             {"warehouse_name", "combo", true, false},
             {"classify_name", "combo", true, false},
             {"number", "edit", true, false}});
    row(72, {{"f_type", "combo", true, false},
             {"c_type", "combo", true, false},
             {"q_type", "combo", true, false},
             {"price", "edit", true, false}});
    for (int k = 1; k <= 4; ++k) {
        const int x = m + (k - 1) * cell;
        (void)add({("s_value" + std::to_string(k)).c_str(), "edit", false, false}, x, top + 108);
        (void)add({("s_price" + std::to_string(k)).c_str(), "edit", true, false}, x, top + 144);
    }
    for (int k = 1; k <= 8; ++k) {
        const int x = m + ((k - 1) % 4) * cell;
        const int y = top + (k <= 4 ? 180 : 252);
        (void)add({("range" + std::to_string(k)).c_str(), "edit", false, false}, x, y);
        (void)add({("price" + std::to_string(k)).c_str(), "edit", true, false}, x, y + 36);
    }
    row(324, {{"box_type", "edit", true, false},
              {"v", "edit", true, false},
              {"mon_days", "edit", true, false},
              {"free_days", "edit", true, false}});
    row(360, {{"vk", "edit", true, false},
              {"r_type", "combo", true, false},
              {"area", "edit", true, false},
              {"location", "edit", true, false}});
    row(396, {{"round_type", "combo", true, true}, {"divider", "edit", true, false}});
    int x = m + 22;
    for (const char* flag : {"o_o", "by_gross"}) {
        if (CControlItem* box = add({flag, "checkbox", false, false}, x, top + 432)) {
            box->name_rc.SetRect(x, top + 432, x + 90, top + 432 + kRateFieldHeight);
            box->value_rc = box->name_rc;
        }
        x += 90;
    }

    // The customer comes with the rate; the level is a code of its own list.
    if (CControlItem* customer = form->FindItemSz("customer_name")) {
        customer->fmt |= kReadOnly;
        customer->value = m_record.GetValue("customer_name");
    }
    if (CControlItem* level = form->FindItemSz("t")) {
        level->table_name = "RZ_CONSTANT";
        level->table_code_item_name = "code";
        level->table_descr_item_name = "descr";
        level->table_type_item_name = "type";
        level->table_type_item_value = "wt";
        level->value = m_record.GetValue("t");
    }
    for (const char* name : {"customer_name", "t", "f_type", "c_type", "q_type"})
        form->FindItemSz(name)->value_color = kRequired;
    for (const char* name : {"t", "classify_name", "f_type", "c_type", "q_type", "r_type", "round_type"})
        form->FindItemSz(name)->fmt |= kPickOnly;
    for (const char* name : {"warehouse_name", "classify_name", "r_type", "round_type"})
        form->FindItemSz(name)->fmt |= kEmptyFirst;
    form->FindItemSz("range1")->fmt2 |= kShowZero;
    for (const char* name : {"warehouse_name", "classify_name", "c_type", "r_type"})
        (void)GetOrAddTableContainer(*form->FindItemSz(name));

    if (CControlItem* number = form->FindItemSz("number"); number && !FindItemById(1912)) {
        const int bx = number->value_rc.right + 2;
        const int by = top + 36 + 7;
        (void)AddButtonItem("small_button", "...", 1912, bx, by, 40, 22);
    }
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CRZWMSRateOldDlg::OnAdd(int /*code*/, int /*id*/)
{
    CControlItem* button = FindItemById(1912);
    if (!button || !button->window)
        return;
    CRect box;
    button->window->GetWindowRect(&box);
    ShowMenuAt(box.left, box.bottom + 1, kGoodsMenu);
}

int CRZWMSRateOldDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case 1912:
        OnAdd(code, id);
        return 1;
    case kPickGoods:
        PickGoodsNumber();
        return 1;
    case kClearGoods:
        if (CControlItem* number = Field("number"))
            number->SetValue("");
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZWMSRateOldDlg::PickGoodsNumber()
{
    DialogOpenArgs args;
    args.owner = this;
    args.width = 800;
    args.height = 600;
    args.SetField("customer_id", m_record.GetValue("customer_id"));
    args.SetField("customer_name", m_record.GetValue("customer_name"));
    CRZTable picked;
    // A picker closed without a choice keeps the number that was there.
    if (OpenDialogModal("CWarehouseSelectItemDlg", args, &picked) != IDOK)
        return;
    if (CControlItem* number = Field("number"))
        number->SetValue(picked.GetValue("number"));
}

void CRZWMSRateOldDlg::RenameRangePrices(const CString& qType, bool alsoFiveAndSix)
{
    const int kind = std::atoi(qType.GetString());
    const bool prices = kind == 2 || (alsoFiveAndSix && kind == 5);
    const bool fees = kind == 3 || (alsoFiveAndSix && kind == 6);
    if (!prices && !fees)
        return;
    const char* word = prices ? "区间价" : "区间费";
    for (int k = 1; k <= 8; ++k) {
        CControlItem* price = Field(("price" + std::to_string(k)).c_str());
        if (!price)
            continue;
        price->displayname.Format("%s%d:", word, k);
        RepaintItem(price);
    }
}

void CRZWMSRateOldDlg::ApplyFeeKind(bool storage, bool clear)
{
    if (CControlItem* method = Field("c_type")) {
        if (clear)
            method->SetValue("");
        method->table_name = "RZ_CONSTANT";
        method->table_type_item_value = storage ? "warehouse_charge_type" : "wms_charge_type";
        item_windows::FillComboFromLookup(*method);
    }
    if (CControlItem* detail = Field("r_type")) {
        if (clear)
            detail->SetValue("");
        if (storage) {
            detail->table_name = "RZ_CONSTANT";
            detail->table_type_item_value = "r_type";
            item_windows::FillComboFromLookup(*detail);
        } else {
            item_windows::ClearCombo(*detail);
        }
    }
}

void CRZWMSRateOldDlg::OnItemModified(int code, int id)
{
    CMyOrderDlg::OnItemModified(code, id);
}

void CRZWMSRateOldDlg::OnItemChanged(int code, int id)
{
    if (const CControlItem* item = m_changeLock ? nullptr : FindItemById(id)) {
        if (item->name == "q_type") {
            RenameRangePrices(item->GetValue(), false);
        } else if (item->name == "f_type") {
            ApplyFeeKind(item->GetValue() == "1", true);
        } else if (item->name == "warehouse_name") {
            // The form has no zone field; the zones are asked for as the form always has.
            CAPPParamItem params;
            params.AddChild("warehouse_name", item->GetValue().str());
            params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
            (void)SendQuery("/api/queryWMSZone", "zone", &params, 0, 50, kFlagQuiet);
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}
