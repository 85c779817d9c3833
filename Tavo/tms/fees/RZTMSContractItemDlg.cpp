#include "Tavo/tms/fees/RZTMSContractItemDlg.h"

#include "Tavo/tms/fees/RZContractItemDlg.h"

#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/fees/TmsContractKinds.h"

#include <cstdlib>
#include <string>

namespace
{

constexpr int kItemCaption = 90;

using Mark = ContractPartField::Mark;

// Four to a row; a null name ends a row early.
constexpr ContractPartRow kItemRows[] = {
    {{"b_t", "combo", true, Mark::Required, false},
     {"price_type", "combo", true, Mark::Required, false},
     {"origin_address", "edit", false, Mark::Marked, false},
     {"dest_address", "edit", false, Mark::Marked, false}},
    {{"vehicle_type", "combo", true, Mark::Marked, false},
     {"goods_code", "edit", false, Mark::Marked, false},
     {"factory", "edit", false, Mark::None, false},
     {"factory_area", "edit", false, Mark::None, false}},
    {{"goods_name", "edit", false, Mark::None, false},
     {"package_name", "edit", false, Mark::None, false},
     {"box_type", "combo", false, Mark::None, false},
     {"spec", "edit", false, Mark::None, false}},
    {{"model", "edit", false, Mark::None, false},
     {"length", "edit", false, Mark::None, false},
     {"width", "edit", false, Mark::None, false},
     {"height", "edit", false, Mark::None, false}},
    {{"package_piece", "edit", false, Mark::None, false},
     {"package_weight", "edit", false, Mark::None, false},
     {"package_volume", "edit", false, Mark::None, false},
     {"folding_ratio", "edit", false, Mark::None, false}},
    {{"item_weight", "edit", false, Mark::None, false},
     {"item_volume", "edit", false, Mark::None, false},
     {},
     {}},
    {{"pickup_value", "edit", false, Mark::None, false},
     {"pickup_fee", "edit", false, Mark::None, false},
     {"delivery_value", "edit", false, Mark::None, false},
     {"delivery_fee", "edit", false, Mark::None, false}},
    {{"back_price_type", "combo", true, Mark::None, false},
     {"back_price", "edit", false, Mark::None, false},
     {"back_freight", "edit", false, Mark::None, false},
     {"mileage", "edit", false, Mark::None, false}},
    {{"long_start", "edit", false, Mark::None, false},
     {"long_fee", "edit", false, Mark::None, false},
     {"depart_fee", "edit", false, Mark::None, false},
     {}},
    {{"q_type", "combo", true, Mark::Marked, false},
     {"price", "edit", false, Mark::None, false},
     {"starting_price", "edit", false, Mark::None, false},
     {"starting_value", "edit", false, Mark::None, false}},
    {{"range1", "edit", false, Mark::None, false, true},
     {"range2", "edit", false, Mark::None, false, true},
     {"range3", "edit", false, Mark::None, false, true},
     {"range4", "edit", false, Mark::None, false, true}},
    {{"price1", "edit", false, Mark::None, false},
     {"price2", "edit", false, Mark::None, false},
     {"price3", "edit", false, Mark::None, false},
     {"price4", "edit", false, Mark::None, false}},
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
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 900;
    const int m = m_buttonMargin[0];
    const int field = (width - 2 * m - 20) / 4 - kItemCaption;
    const TmsContractKind& kind = IsCustomerItem() ? TmsCustomerContractKind() : TmsCarrierContractKind();
    const UITableDef* table = theTableContainer.FindUITable(kind.itemUITable);

    CControlItem* form = NewFormItem(m_tableName, "container");
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    for (const char* name : {"id", "contract_id", "department_id"})
        (void)AddHiddenField(*form, name, m_record.GetValue(name), HiddenOnReset::Cleared);
    AddContractPartFields(*this, *form, table, kItemRows, m, m_buttonMargin[1], field, kItemCaption);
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
