#include "Tavo/finance/writeofflists/RZFinanceVerificationTOrderMgSubDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr const char* kTOrderHead[] = {"order_time",    "order_number", "order_type", "b_t",
                                       "tos",           "is_submit",    "is_reconciled", "project_name",
                                       "project_type",  "customer_name"};
constexpr const char* kTOrderRegions[] = {"consignor_province", "consignor_city",   "consignor_county",
                                          "consignee_province", "consignee_city",   "consignee_county"};
constexpr const char* kTOrderStations[] = {"origin_station", "dest_station"};
constexpr const char* kTOrderTail[] = {
    "consignor_name", "settlement_type", "statement_state", "is_closed",        "closed_remark",
    "total_fee",      "v_total_fee",     "v_amount",        "r_amount",         "p_total_fee",
    "v_p_total_fee",  "supplier",        "goods_name",      "package_name",     "piece",
    "weight",         "volume",          "consignee_name",  "consignee_contact", "consignee_phone",
    "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "remark"};

} // namespace

CRZFinanceVerificationTOrderMgSubDlg::CRZFinanceVerificationTOrderMgSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationTOrderMgSubDlg"))
{
}

void CRZFinanceVerificationTOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(Def().columnSource);
    if (list == nullptr || layout == nullptr)
        return;
    const bool regions = theSession != nullptr && theSession->tOrderWithProvinceCityCounty;
    for (const char* column : kTOrderHead)
        (void)AddTableItem(list, layout, column);
    if (regions) {
        for (const char* column : kTOrderRegions)
            (void)AddTableItem(list, layout, column);
    } else {
        for (const char* column : kTOrderStations)
            (void)AddTableItem(list, layout, column);
    }
    for (const char* column : kTOrderTail)
        (void)AddTableItem(list, layout, column);
}
