// The logistics-fee statement's carrier lookup, its orders, their totals, the order behind a
// line and the print heading.

#include "Tavo/finance/logistics/RZFinanceWMSTransportFeeStatementDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/logistics/LogisticsStatementFamily.h"
#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CRZFinanceWMSTransportFeeStatementDlg::CRZFinanceWMSTransportFeeStatementDlg(CWnd* parent)
    : CRZFinanceFamilyStatementDlg(parent, LogisticsStatementType())
{
}

CRZFinanceWMSTransportFeeStatementDlg::~CRZFinanceWMSTransportFeeStatementDlg() = default;

const char* CRZFinanceWMSTransportFeeStatementDlg::PartyPath() const
{
    return "/api/queryWMSOrderCarrierForTransportStatement";
}

void CRZFinanceWMSTransportFeeStatementDlg::QueryParties()
{
    CAPPParamItem params;
    // A period that is incomplete or backwards adds nothing; the lookup goes without it.
    (void)AddStatementDateParams(&params);
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(PartyPath(), "carrier_name", &params, 0, 500, kFlagQuiet);
}

void CRZFinanceWMSTransportFeeStatementDlg::QueryItems()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    MarkLinesLoading();
    CAPPParamItem params;
    params.AddChild("rz_query_type", m_type.itemQueryType);
    params.AddChild("department_id", theSession != nullptr ? theSession->departmentId.str() : std::string());
    params.AddChild(m_type.statementIdKey, m_record.GetValue("id").str());
    SendQuery(m_type.itemQueryPath, m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

void CRZFinanceWMSTransportFeeStatementDlg::ComputeTotals()
{
    const auto sums = SumValidLines([](const CRZTable& line, LineSums& into) {
        into.payable.AddField(line, "r_total_fee");
        into.writtenOff.AddField(line, "v_r_total_fee");
    });
    if (sums)
        (void)ShowLineSums(*sums);
}

void CRZFinanceWMSTransportFeeStatementDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CControlItem* list = FindItem(m_itemTable);
    if (list == nullptr || list->window == nullptr)
        return;
    const CRZTable* row = GetCurrentRecord(FindItem(m_itemTable));
    if (row == nullptr)
        return;
    const CString order = row->GetValue("wms_order_id");
    // A line not tied to a saved order opens nothing.
    if (!IsPositiveIntString(order.str()))
        return;
    const CString type = row->GetValue("order_type");
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = FitSizeToScreen(m_type.documentWidth, m_type.documentHeight);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("order_type", type);
    args.SetField("id", order);
    // Exactly "in" is a stock-in; every other type is a stock-out.
    (void)OpenDialogModal(type == "in" ? "CRZWMSOrderInDlg" : "CRZWMSOrderOutDlg", args);
}

CString CRZFinanceWMSTransportFeeStatementDlg::PrintTitleHead() const
{
    // Ticked, the carrier heads the title (empty when the statement names none).
    if (FindItem("title_use_custom") != nullptr && GetItemText("title_use_custom") == "1" &&
        FindItemIn(m_tableName, "carrier_name") != nullptr)
        return CString(platform::Utf8ToGbkString(GetItemValue(m_tableName, "carrier_name").str()).c_str());
    return CRZFinanceFamilyStatementDlg::PrintTitleHead();
}

void CRZFinanceWMSTransportFeeStatementDlg::AddPrintHeading(CControlItem& root, int /*W*/) const
{
    (void)AddStatementHeadingRow(root, {{"start_date", "账单周期:", "string", 192, 0, kAlignLeft},
                                        {"stop_date", "至", "string", 192, 0, kAlignCenter},
                                        {"amount", "应收:", "money", 120, 0, kAlignRight},
                                        {"carrier_name", "物流名称:", "string", 0, 0, kAlignCenter},
                                        {"carrier_phone", "物流电话:", "string", 240, 0, kAlignRight},
                                        {"number", "对账单号:", "string", 240, 0, kAlignRight}});
}
