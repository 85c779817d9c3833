/*
 * Sets up the shared batch write-off dialog for drayage goods lines and narrows its list to one
 * kind of fee. BuildListColumns adds the full set of fee columns and then calls
 * PruneFeeKindColumns, which asks KeptFeeName for the name fragment that belongs to m_feeCode and
 * drops the money columns without it. BuildFilterBar reuses what is already in the bar and steps x
 * from field to field, so each position depends on the widths before it.
 */
#include "Tavo/finance/writeoff/RZFinanceDrayageV1BatchVerificationDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <string>

namespace
{

constexpr int kDriverLookupSlot = 30;
constexpr UINT kGoodsCaptionAlign = kAlignRight;

// The fees of a goods line, in the order their columns are shown.
constexpr const char* kLineFees[] = {"d_freight",      "d_loading_fee",      "d_unloading_fee",
                                     "d_forklift_fee", "d_warehouse_in_fee", "d_other_fee",
                                     "d_damaged_fee",  "d_c_collect",        "d_c_collection_fee"};

} // namespace

CRZFinanceDrayageV1BatchVerificationDlg::CRZFinanceDrayageV1BatchVerificationDlg(CWnd* pParentWnd)
    : CRZFinanceBatchVefificationDlg(pParentWnd)
{
    m_apiPaths[kPathMainQuery] = "/api/v1/queryRZDrayageUnpayFee";
    m_apiPaths[kPathInsert] = "/api/v1/insertRZDrayageVerification";
    m_queryType = "fee|finance";
    m_tableName = "RZ_DRAYAGE_ORDER_RELATE_GOODS";
    m_listUITable = "ui_table_drayage_order_relate_goods";
    m_captionText = "短驳核销";
    m_apiPaths[kDriverLookupSlot] = "/api/queryRZDrayageOrderDriver";
}

BOOL CRZFinanceDrayageV1BatchVerificationDlg::OnInitDialog()
{
    CRZFinanceBatchVefificationDlg::OnInitDialog();
    QueryDriverNameCondition();
    return TRUE;
}

const char* CRZFinanceDrayageV1BatchVerificationDlg::KeptFeeName(int code)
{
    // Fragments are matched anywhere in a column name, so their length matters. "d_loading_fee"
    // leaves out "d_unloading_fee", which the shorter "loading_fee" would match as well, while
    // "collect" matches both "d_c_collect" and "d_c_collection_fee".
    static constexpr struct {
        int code;
        const char* kept;
    } kKept[] = {{kCmdBatchWriteOffPrepay, "prepay"},
                 {kCmdBatchWriteOffMonthly, "monthly"},
                 {kCmdBatchWriteOffCollect, "collect"},
                 {kCmdBatchWriteOffReceiptPay, "receipt_pay"},
                 {kCmdBatchWriteOffWarehouseIn, "d_warehouse_in_fee"},
                 {kCmdBatchWriteOffDecrease, "decrease_fee"},
                 {kCmdBatchWriteOffIncrease, "increase_fee"},
                 {kCmdBatchWriteOffCollection, "collection_fee"},
                 {kCmdBatchWriteOffOther, "other_fee"},
                 {kCmdBatchWriteOffCollectFreight, "collect_freight"},
                 {kCmdBatchWriteOffForklift, "forklift_fee"},
                 {kCmdBatchWriteOffFreight, "d_freight"},
                 {kCmdBatchWriteOffPark, "d_park_fee"},
                 {kCmdBatchWriteOffOilCard, "oil_card"},
                 {kCmdBatchWriteOffLoading, "d_loading_fee"},
                 {kCmdBatchWriteOffUnloading, "d_unloading_fee"},
                 {kCmdBatchWriteOffOwed, "owed"}};
    for (const auto& entry : kKept) {
        if (entry.code == code)
            return entry.kept;
    }
    return nullptr;
}

void CRZFinanceDrayageV1BatchVerificationDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(m_listUITable.str());
    if (list && layout) {
        auto add = [&](const std::string& name) { (void)AddTableItem(list, layout, name.c_str()); };
        for (const char* name : {"accept_date", "number", "consignor_name", "goods_name", "settlement_type"})
            add(name);
        // Three prefixes over nine fees give 27 names. All the plain ones come first, then the
        // "n_" group and then the "v_" group, so "d_freight" is followed much later by
        // "n_d_freight" and "v_d_freight".
        for (const char* prefix : {"", "n_", "v_"}) {
            for (const char* fee : kLineFees)
                add(std::string(prefix) + fee);
        }
        AddCustomFeeColumns(list, layout);
        for (const char* name :
             {"package_name", "r_piece", "r_weight", "r_volume", "receipt_descr", "remark"})
            add(name);
    }
    // Pruning comes last because it works on the columns already in the list, including the custom
    // fee columns just added.
    PruneFeeKindColumns(list);
}

void CRZFinanceDrayageV1BatchVerificationDlg::PruneFeeKindColumns(CControlItem* list)
{
    const char* kept = KeptFeeName(m_feeCode);
    // A code without an entry in KeptFeeName and a custom fee both leave the list as it was built.
    if (!list || !kept || IsCustomFee())
        return;
    // Money columns that are no total and do not hold the kept name go, each with its
    // companions; the walk starts again after every removal, as the list has changed.
    for (bool removed = true; removed;) {
        removed = false;
        for (const CControlItem* column : list->GetChildren()) {
            // The name is copied because RemoveFeeColumns changes the list this column belongs to,
            // and a reference into the column might not outlive the call. The loop ends only if
            // that call really takes the named column out; otherwise the next walk would find it
            // again.
            const CString name = column->name;
            // Text and date columns fail the Money test and stay. With the fragment "d_freight",
            // the money columns "d_freight", "n_d_freight" and "v_d_freight" stay too, while
            // "d_other_fee" goes.
            if (column->db_type != ValueKind::Money || name.Find("total") >= 0 || name.Find(kept) >= 0)
                continue;
            RemoveFeeColumns(list, name);
            removed = true;
            break;
        }
    }
}

void CRZFinanceDrayageV1BatchVerificationDlg::BuildFilterBar(int labelWidth, int fieldWidth, int x, int y,
                                                             int height)
{
    // An existing bar is used again, and the driver and vehicle fields are added only when they
    // are missing, so a repeated call makes no second copy of them.
    CControlItem* bar = FindItem(m_queryContainerName);
    if (!bar) {
        bar = new CControlItem;
        bar->type = "container";
        bar->name = m_queryContainerName;
        bar->db_type = "table";
        AddItem(bar);
    }
    x += AddDateRange(bar, "发车日期从:", labelWidth, fieldWidth, x, y, height, false) + 8;
    if (!bar->FindItem("driver_name")) {
        CControlItem* driver = bar->AddItem("driver_name", "司机:", "", "string", "combo", 16);
        driver->table_descr_item_name = "driver_name";
        driver->fmt |= kFmtFramed;
        driver->namealign = kGoodsCaptionAlign;
        // The hidden conditions are added in the same branch as the driver field, so they enter
        // the bar once, together with it.
        AddHiddenFeeConditions(bar);
        driver->name_rc.SetRect(x, y, x + labelWidth, y + height);
        driver->value_rc.SetRect(x + labelWidth, y, x + labelWidth + fieldWidth + 40, y + height);
    }
    // x moves on whether or not the driver field was added just now, which keeps the following
    // fields in place. The 40 matches the extra width of the driver value.
    x += labelWidth + fieldWidth + 40;
    if (!bar->FindItem("vehicle_number")) {
        CControlItem* vehicle = bar->AddItem("vehicle_number", "车牌:", "", "string", "combo", 16);
        vehicle->table_descr_item_name = "vehicle_number";
        vehicle->fmt |= kFmtComboEmptyEntry | kFmtFramed;
        vehicle->namealign = kGoodsCaptionAlign;
        vehicle->name_rc.SetRect(x, y, x + labelWidth, y + height);
        vehicle->value_rc.SetRect(x + labelWidth, y, x + labelWidth + fieldWidth, y + height);
    }
    x += labelWidth + fieldWidth;
    // The combo may be absent. Then x stays where it is and the query buttons move up to the
    // vehicle field instead of leaving a gap.
    if (CControlItem* department =
            AddDepartmentCombo(x, y, labelWidth / 2, fieldWidth, height, FALSE, FALSE)) {
        department->value = m_record.GetValue("department_id").str();
        x += labelWidth / 2 + fieldWidth;
    }
    AddQueryButtons(x + 8, y, height);
    StyleFormItems(bar);
}
