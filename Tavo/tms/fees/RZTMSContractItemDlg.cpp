#include "Tavo/tms/fees/RZTMSContractItemDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr int kItemCaption = 90;
constexpr int kItemRow = 36;

enum class ItemMark { None, Required, Red };

struct ItemField {
    const char* name;
    const char* kind;
    bool pickOnly;
    ItemMark mark;
};

// Four to a row; a null name ends a row early.
constexpr ItemField kItemRows[][4] = {
    {{"b_t", "combo", true, ItemMark::Required},
     {"price_type", "combo", true, ItemMark::Required},
     {"origin_address", "edit", false, ItemMark::Red},
     {"dest_address", "edit", false, ItemMark::Red}},
    {{"vehicle_type", "combo", true, ItemMark::Red},
     {"goods_code", "edit", false, ItemMark::Red},
     {"factory", "edit", false, ItemMark::None},
     {"factory_area", "edit", false, ItemMark::None}},
    {{"goods_name", "edit", false, ItemMark::None},
     {"package_name", "edit", false, ItemMark::None},
     {"box_type", "combo", false, ItemMark::None},
     {"spec", "edit", false, ItemMark::None}},
    {{"model", "edit", false, ItemMark::None},
     {"length", "edit", false, ItemMark::None},
     {"width", "edit", false, ItemMark::None},
     {"height", "edit", false, ItemMark::None}},
    {{"package_piece", "edit", false, ItemMark::None},
     {"package_weight", "edit", false, ItemMark::None},
     {"package_volume", "edit", false, ItemMark::None},
     {"folding_ratio", "edit", false, ItemMark::None}},
    {{"item_weight", "edit", false, ItemMark::None}, {"item_volume", "edit", false, ItemMark::None}, {}, {}},
    {{"pickup_value", "edit", false, ItemMark::None},
     {"pickup_fee", "edit", false, ItemMark::None},
     {"delivery_value", "edit", false, ItemMark::None},
     {"delivery_fee", "edit", false, ItemMark::None}},
    {{"back_price_type", "combo", true, ItemMark::None},
     {"back_price", "edit", false, ItemMark::None},
     {"back_freight", "edit", false, ItemMark::None},
     {"mileage", "edit", false, ItemMark::None}},
    {{"long_start", "edit", false, ItemMark::None},
     {"long_fee", "edit", false, ItemMark::None},
     {"depart_fee", "edit", false, ItemMark::None},
     {}},
    {{"q_type", "combo", true, ItemMark::Red},
     {"price", "edit", false, ItemMark::None},
     {"starting_price", "edit", false, ItemMark::None},
     {"starting_value", "edit", false, ItemMark::None}},
    {{"range1", "edit", false, ItemMark::None},
     {"range2", "edit", false, ItemMark::None},
     {"range3", "edit", false, ItemMark::None},
     {"range4", "edit", false, ItemMark::None}},
    {{"price1", "edit", false, ItemMark::None},
     {"price2", "edit", false, ItemMark::None},
     {"price3", "edit", false, ItemMark::None},
     {"price4", "edit", false, ItemMark::None}},
};

} // namespace

CRZTMSContractItemDlg::CRZTMSContractItemDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
    const TmsContractKind& carrier = TmsCarrierContractKind();
    m_captionText = "合同明细";
    m_tableName = carrier.itemTable;
    m_apiPaths[kPathMainQuery] = carrier.itemQueryPath;
    m_apiPaths[kPathInsert] = carrier.itemInsertPath;
    m_apiPaths[kPathUpdate] = carrier.itemUpdatePath;
    m_buttonMargin[3] = 50;
}

bool CRZTMSContractItemDlg::IsCustomerItem() const
{
    return m_tableName == TmsCustomerContractKind().itemTable;
}

BOOL CRZTMSContractItemDlg::OnInitDialog()
{
    const TmsContractKind& kind = IsCustomerItem() ? TmsCustomerContractKind() : TmsCarrierContractKind();
    m_tableName = kind.itemTable;
    m_apiPaths[kPathMainQuery] = kind.itemQueryPath;
    m_apiPaths[kPathInsert] = kind.itemInsertPath;
    m_apiPaths[kPathUpdate] = kind.itemUpdatePath;
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    if (FindItemIn(m_tableName, "vehicle_type") != nullptr)
        QueryVehicleTypes("vehicle_type", FALSE);
    return TRUE;
}

void CRZTMSContractItemDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int W = m_requestedWidth > 0 ? m_requestedWidth : 900;
    const int m = m_buttonMargin[0];
    const int field = (W - 2 * m - 20) / 4 - kItemCaption;
    const TmsContractKind& kind = IsCustomerItem() ? TmsCustomerContractKind() : TmsCarrierContractKind();
    const UITableDef* table = theTableContainer.FindUITable(kind.itemUITable);

    CControlItem* form = NewFormItem(m_tableName, "container");
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    for (const char* name : {"id", "contract_id", "department_id"})
        (void)AddHiddenField(*form, name, m_record.GetValue(name), HiddenOnReset::Cleared);
    int y = m_buttonMargin[1];
    for (const auto& row : kItemRows) {
        int x = m;
        for (const ItemField& itemField : row) {
            if (itemField.name == nullptr)
                break;
            auto* item = new CControlItem;
            item->name = itemField.name;
            const bool range = std::string(itemField.name).rfind("range", 0) == 0;
            (void)ApplyColumnDef(item, table, itemField.kind, x, y, kItemCaption, field, kItemRow - 6, !range);
            if (itemField.pickOnly)
                item->fmt |= kFmtReadOnly;
            if (itemField.mark != ItemMark::None)
                item->value_color =
                    itemField.mark == ItemMark::Required ? kPaletteRequiredCaption : kPaletteMarkedCaption;
            if (std::string(itemField.name) == "vehicle_type") {
                item->table_name = "VEHICLE_TYPE";
                item->table_descr_item_name = "name";
                item->table_code_item_name = "vehicle_type";
            }
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
            x += kItemCaption + field;
        }
        y += kItemRow;
    }
    for (const char* name : {"vehicle_type", "box_type"}) {
        if (CControlItem* combo = form->FindItemSz(name))
            GetOrAddTableContainer(*combo);
    }
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CRZTMSContractItemDlg::OnItemChanged(int code, int id)
{
    const CControlItem* item = m_changeLock ? nullptr : FindItemById(id);
    if (item != nullptr && item->name == "q_type") {
        const int kind = std::atoi(item->GetValue().GetString());
        const char* prefix = kind == 2 ? "区间价" : kind == 3 ? "区间费" : nullptr;
        for (int i = 1; prefix != nullptr && i <= 8; ++i) {
            const std::string name = "price" + std::to_string(i);
            if (CControlItem* price = FindItemIn(m_tableName, name.c_str())) {
                price->displayname.Format("%s%d:", prefix, i);
                RepaintItem(price);
            }
        }
    }
    CMyOrderDlg::OnItemChanged(code, id);
}
