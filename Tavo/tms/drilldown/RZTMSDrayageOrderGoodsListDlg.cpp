// The drayage goods lines of a per-line statement row: the 38 columns, each fee with its
// written-off part, and the query of the row's party and period.

#include "Tavo/tms/drilldown/RZTMSDrayageOrderGoodsListDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/drayage/DrayageGoodsColumns.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// The array order is the column order on screen, because BuildListColumns adds the names one by
// one. A fee is followed by its v_ twin, as in d_park_fee, v_d_park_fee; collection_fee,
// collect_freight and remark stand without one. A new fee should go in as a pair to keep the two
// cells side by side.
constexpr const char* kDrayageGoodsPaidFees[] = {
    "v_d_total_fee",        "collection_fee",   "collect_freight", "d_freight_fee",   "v_d_freight_fee",
    "d_forklift_fee",       "v_d_forklift_fee", "d_loading_fee",   "v_d_loading_fee", "d_warehouse_in_fee",
    "v_d_warehouse_in_fee", "d_other_fee",      "v_d_other_fee",   "d_damaged_fee",   "v_d_damaged_fee",
    "d_park_fee",           "v_d_park_fee",     "d_customs_fee",   "v_d_customs_fee", "remark"};
constexpr auto kDrayageGoodsColumns = JoinColumns(kDrayageGoodsLineHead, kDrayageGoodsPaidFees);

// Added to the top margin for the grid's upper edge. With a top margin of 10 the caption takes 10
// to 30 and the grid starts at 50.
constexpr int kDrayageGoodsListTop = 40;

} // namespace

CRZTMSDrayageOrderGoodsListDlg::CRZTMSDrayageOrderGoodsListDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "短驳单查询结果", "RZ_DRAYAGE_ORDER_RELATE_GOODS", kList, kQueryPath);
    m_stateField = "drayage_order_state";
    m_profileSection = "/tms/drayage_order_relate_goods_list";
    m_queryType = "s_order|fee|d_order";
    m_buttonMargin[3] = 50;
}

// The period and the flag must be in the members before the dialog opens, because OnInitDialog
// sends the query straight away.
std::unique_ptr<CMyDialog> CRZTMSDrayageOrderGoodsListDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CRZTMSDrayageOrderGoodsListDlg>(args);
    dialog->m_startDate = args.GetField("rz_start_date");
    dialog->m_stopDate = args.GetField("rz_stop_date");
    // Mode 1 is the same value as CDrillDownListDlg::kUnpaidFeesOnly; this class derives from
    // CRZBaseDlg directly, so the two have to be kept equal by hand.
    dialog->m_unpaidFeesOnly = args.mode == 1;
    return dialog;
}

BOOL CRZTMSDrayageOrderGoodsListDlg::OnInitDialog()
{
    // The list item exists before the base initialisation runs, and the query comes last because
    // it names that list as its target.
    BuildList();
    CRZBaseDlg::OnInitDialog();
    QueryGoods();
    return TRUE;
}

void CRZTMSDrayageOrderGoodsListDlg::BuildList()
{
    CControlItem* list = FindItem(kList);
    // The flags, the caption rectangle and the picker list are set once, when the item is first
    // made. The layout steps after this block run on each call, for a list that was already there
    // as well.
    if (list == nullptr) {
        list = NewListItem(kList, m_tableName, "ui_table_drayage_order_relate_goods", "短驳清单:");
        // The list's own columns, not every column of its layout.
        list->fmt |= kFmtOwnColumns;
        list->name_rc.SetRect(m_buttonMargin[0], m_buttonMargin[1], m_buttonMargin[0] + 100,
                              m_buttonMargin[1] + 20);
        AddPickerList(*this, list);
    }
    UseRequestedSizeForLayout();
    StretchToClient(list, m_buttonMargin[0], m_buttonMargin[1] + kDrayageGoodsListTop);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, list->value_rc.top, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, true);
}

void CRZTMSDrayageOrderGoodsListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(list->ui_table.str());
    // An AddTableItem result is dropped here, so a column that yields no item does not stop the
    // ones after it.
    for (const char* column : kDrayageGoodsColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMSDrayageOrderGoodsListDlg::QueryGoods()
{
    // The payable lines are not the unpaid ones: without a query of its own nothing is asked.
    if (m_unpaidFeesOnly) {
        ShowWarning(kNoUnpaidPath);
        return;
    }
    CAPPParamItem params;
    // Sent even when the record has no department; the value is then an empty string.
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    // Zero from ValidateDateString counts as a valid date. The period goes out whole or not at
    // all: with a good start and an empty stop, neither date is sent.
    if (ValidateDateString(m_startDate.str()) == 0 && ValidateDateString(m_stopDate.str()) == 0) {
        params.AddChild("rz_start_date", m_startDate.str());
        params.AddChild("rz_stop_date", m_stopDate.str());
    }
    // The two parties are independent conditions: a row naming both a driver and a carrier sends
    // both.
    for (const char* party : {"driver_name", "carrier_name"})
        if (const CString value = m_record.GetValue(party); !value.IsEmpty())
            params.AddChild(party, value.str());
    // An empty, zero or non-numeric run id adds no condition, so the query stays one over the
    // party and period.
    if (const CString run = m_record.GetValue("drayage_order_id"); IsPositiveIntString(run.str()))
        params.AddChild("drayage_order_id", run.str());
    params.AddChild("rz_query_type", "fee|finance");
    SendQuery(m_apiPaths[kPathMainQuery], kList, &params, 0, GetPageSize(), 1);
}
