// The warehouse statements' counterpart lookup, lines, totals, events and print heading.

#include "Tavo/finance/warehouse/RZFinanceWMSStatementDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/finance/warehouse/WarehouseStatementFamily.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CRZFinanceWMSStatementDlg::CRZFinanceWMSStatementDlg(CWnd* parent, const StatementEditorType& type,
                                                     const WarehouseStatementVariant& variant)
    : CRZFinanceFamilyStatementDlg(parent, type), m_variant(variant)
{
}

CRZFinanceWMSStatementDlg::~CRZFinanceWMSStatementDlg() = default;

CRZFinanceWMSPurchaseStatementDlg::CRZFinanceWMSPurchaseStatementDlg(CWnd* parent)
    : CRZFinanceWMSStatementDlg(parent, WarehousePurchaseStatementType(),
                                WarehouseStatementVariantOf(WarehousePurchaseStatementType()))
{
}

CRZFinanceWMSSalesStatementDlg::CRZFinanceWMSSalesStatementDlg(CWnd* parent)
    : CRZFinanceWMSStatementDlg(parent, WarehouseSalesStatementType(),
                                WarehouseStatementVariantOf(WarehouseSalesStatementType()))
{
}

const char* CRZFinanceWMSStatementDlg::PartyPath() const
{
    return m_variant.counterpartPath;
}

void CRZFinanceWMSStatementDlg::QueryParties()
{
    // The counterparts the service knows for statements fill the combo, under the statement's
    // department. A period that is incomplete or backwards adds nothing; the lookup goes without it.
    CAPPParamItem params;
    (void)AddStatementDateParams(&params);
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendQuery(PartyPath(), m_variant.partyField, &params, 0, 500, kFlagQuiet);
}

void CRZFinanceWMSStatementDlg::QueryItems()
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

void CRZFinanceWMSStatementDlg::ComputeTotals()
{
    const auto sums = SumValidLines([](const CRZTable& line, LineSums& into) {
        into.payable.AddField(line, "r_total_fee");
        into.writtenOff.AddField(line, "v_r_total_fee");
    });
    if (sums)
        (void)ShowLineSums(*sums);
}

void CRZFinanceWMSStatementDlg::RefreshEventRow(const CString& eventName, CAPPParamItem* row)
{
    // The framework's lookup of the record the event names; only this statement's is shown.
    CRZFinanceStatementDlg::RefreshEventRow(eventName, row);
}

void CRZFinanceWMSStatementDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    // A line is an order expense: Enter opens nothing.
}

void CRZFinanceWMSStatementDlg::PresetPicker(DialogOpenArgs& args) const
{
    args.SetField("customer_name", GetItemValue(m_tableName, m_variant.partyField));
}

CString CRZFinanceWMSStatementDlg::PrintTitleHead() const
{
    // Ticked, the counterpart heads the title (empty when the statement names none).
    if (FindItem("title_use_custom") != nullptr && GetItemText("title_use_custom") == "1" &&
        FindItemIn(m_tableName, m_variant.partyField) != nullptr)
        return CString(
            platform::Utf8ToGbkString(GetItemValue(m_tableName, m_variant.partyField).str()).c_str());
    return CRZFinanceFamilyStatementDlg::PrintTitleHead();
}

void CRZFinanceWMSStatementDlg::AddPrintHeading(CControlItem& root, int /*W*/) const
{
    (void)AddStatementHeadingRow(root, {m_variant.printHeading.begin(), m_variant.printHeading.end()});
}
