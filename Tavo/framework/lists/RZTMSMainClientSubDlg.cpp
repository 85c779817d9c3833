// The transport list-page base: construction, the enabling of the transport commands by the
// states of the ticked rows, the selection helpers of the pages, the announcement of arrival
// replies, the row's document on Enter and the collect-fee menu commands.

#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "src/text/StrUtil.h"

#include <cstdlib>

// Backs the transport list pages: both constructors share one setup, and button enabling,
// selection helpers, Enter and the fee menu commands read the page's main list through
// MainListWithGrid or CurrentRow. UpdateButtons reduces the ticked rows, or else the current row,
// to one set of counts and enables the commands from it; successful queries and saves run it
// again. Replies on the two arrival paths are published as table events, while others go on to
// CMyDialog. The table name, state field and arrival paths are members that steer these choices,
// so they must hold the page's values before the handlers run.
BEGIN_MESSAGE_MAP(CRZTMSMainClientSubDlg, CRZMainClientSubDlg)
ON_COMMAND(kCmdMenuSettleCollectFreight, OnCloseCollectFreight)
ON_COMMAND(kCmdMenuUnsettleCollectFreight, OnUncloseCollectFreight)
ON_COMMAND(kCmdMenuListSettleCollectionFee, OnCloseCollectionFee)
ON_COMMAND(kCmdMenuListUnsettleCollectionFee, OnUncloseCollectionFee)
ON_COMMAND(kCmdMenuStatementCollectFreight, OnVerifyCollectFreight)
ON_COMMAND(kCmdMenuListWriteOffCollectionFee, OnVerifyCollectionFee)
END_MESSAGE_MAP()

namespace
{

// A flag counts as set only when the field reads exactly "1"; an empty field, "0" or "true" all
// count as off.
bool IsFlagOn(const CRZTable& record, const char* flag)
{
    return record.GetValue(flag) == "1";
}

} // namespace

// The configured default is read only when the environment gives no web host. Trailing slashes are
// stripped because the caller appends a path that starts with one: a host ending in "//" would
// otherwise give three slashes in a row. A value made only of slashes comes out empty, which the
// caller treats as no host.
CString CRZTMSMainClientSubDlg::ConfiguredWebHost()
{
    std::string host = DialogEnvironment().GetHostUrl("web").str();
    if (host.empty())
        host = GetConfigValue("default_web_host").str();
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return CString(host.c_str());
}

CRZTMSMainClientSubDlg::CRZTMSMainClientSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    SetUpTransportPage();
}

// The base constructor receives the def first, so the shared setup in the body can ask Def()
// whether the page brings its own paging.
CRZTMSMainClientSubDlg::CRZTMSMainClientSubDlg(CWnd* pParentWnd, const ListPageDef& def)
    : CRZMainClientSubDlg(pParentWnd, def)
{
    SetUpTransportPage();
}

void CRZTMSMainClientSubDlg::SetUpTransportPage()
{
    const CString host = ConfiguredWebHost();
    // Without a host the tracking prefix is left alone, so no prefix starting with a bare
    // "/spc.html" is ever built here.
    if (!host.IsEmpty())
        m_trackingPagePrefix = CString((std::string(host.str()) + "/spc.html?gn=").c_str());
    // A page of a def is paged as its def says.
    if (Def() == nullptr)
        m_pagingMode = 1;
    m_dcMode = 0;
}

// Fills the common open arguments with this page as owner. With fitted set, the requested size
// goes through FitSizeToScreen first; otherwise width and height are passed on unchanged.
DialogOpenArgs CRZTMSMainClientSubDlg::DialogArgs(int width, int height, bool fitted)
{
    DialogOpenArgs args;
    args.owner = this;
    const CSize size = fitted ? FitSizeToScreen(width, height) : CSize(width, height);
    args.width = size.cx;
    args.height = size.cy;
    args.dcMode = m_dcMode;
    return args;
}

// Returns the list item only when it also has a grid. UpdateButtons relies on this: after a
// non-null result it calls the grid without checking it again.
CControlItem* CRZTMSMainClientSubDlg::MainListWithGrid() const
{
    if (m_mainListName.IsEmpty())
        return nullptr;
    CControlItem* list = FindItem(m_mainListName);
    return GridOfList(list) ? list : nullptr;
}

CRZTable* CRZTMSMainClientSubDlg::CurrentRow() const
{
    CControlItem* list = MainListWithGrid();
    return list ? GetCurrentRecord(list) : nullptr;
}

// ---- enabling ----

void CRZTMSMainClientSubDlg::UpdateButtons()
{
    // A page with a def goes by its def's tools (and the list-page base's rules where it asks).
    if (const ListPageDef* def = Def(); def != nullptr && !def->baseButtonRules) {
        CRZMainClientSubDlg::UpdateButtons();
        return;
    }
    // Calls CMyDialog directly, skipping the list-page base's version, which only the early return
    // above uses.
    CMyDialog::UpdateButtons();
    CControlItem* list = MainListWithGrid();
    if (!list)
        return;
    // Customer pick-up starts disabled and is enabled again only in the single-row branch below,
    // so it stays off while rows are ticked or no row is current.
    EnableItemById(kCmdCustomerPickUp, FALSE);
    const CRZTable* current = GetCurrentRecord(list);
    TickedRowCounts counts;
    if (GridOfList(list)->GetCheckedCount() > 0) {
        counts = CountTickedRows(list);
    } else if (!current) {
        // With no row at all the counts stay zero, so the count-based buttons further down switch
        // off by themselves; this list covers the ones that follow a single row.
        for (const int id : {kCmdInvalidateEntry, kCmdDelete, kCmdTransfer, kCmdSecondTransfer, kCmdOutsource,
                             kCmdSelfOperate, kCmdSecondOutsource, kCmdSecondSelfOperate, kCmdTrack,
                             kCmdVerify, kCmdUnverify, kCmdAccept, kCmdUnaccept, kCmdReject})
            EnableItemById(id, FALSE);
    } else {
        // The single-row buttons follow the current row only.
        const bool invalid = IsFlagOn(*current, "is_invalid");
        // Invalidity overrides the stored state: a row with is_invalid "1" and state "working" is
        // treated as "invalid". A page without a state field treats its valid rows as "waiting".
        const CString state = invalid                  ? CString("invalid")
                              : m_stateField.IsEmpty() ? CString("waiting")
                                                       : current->GetValue(m_stateField);
        const bool waiting = state == "waiting";
        // A row that needs pick-up can be invalidated only while it is "waiting_pickup"; once it
        // reads "waiting" the button is off. Other rows need "waiting".
        EnableItemById(kCmdInvalidateEntry,
                       IsFlagOn(*current, "need_pickup") ? state == "waiting_pickup" : waiting);
        // Deletion is open only to a row already invalidated, so the two commands follow one
        // another.
        EnableItemById(kCmdDelete, state == "invalid");
        for (const int id : {kCmdTransfer, kCmdOutsource, kCmdSelfOperate, kCmdCustomerPickUp})
            EnableItemById(id, waiting);
        for (const int id : {kCmdSecondTransfer, kCmdSecondOutsource, kCmdSecondSelfOperate, kCmdTrack})
            EnableItemById(id, TRUE);
        if (m_tableName == "RZ_SHIPPING_ORDER") {
            EnableItemById(kCmdAccept, state == "waiting_accept");
            EnableItemById(kCmdReject, state == "waiting_accept");
            // Acceptance can be undone only on a waiting order that came from a transfer, shown by
            // a positive origin_order_id together with the origin type "transfer".
            EnableItemById(kCmdUnaccept,
                           waiting && IsPositiveIntString(current->GetValue("origin_order_id").str()) &&
                               current->GetValue("origin_order_type") == "transfer");
        }
        // The current row is expressed as counts of 0 or 1 so the rules below serve both cases.
        // The values are positional and must follow the field order of TickedRowCounts.
        counts = {1,
                  invalid ? 1 : 0,
                  state == "working",
                  state == "arrived",
                  current->GetValue("tos") == "o",
                  IsFlagOn(*current, "is_closed"),
                  IsFlagOn(*current, "is_verified") && state != "invalid"};
    }
    // Invalid rows are taken out before comparing. With three rows ticked, one invalid and one
    // closed, valid is 2 and closed is 1, so close and unclose are both enabled: one row is left
    // for each.
    const int valid = counts.rows - counts.invalid;
    EnableItemById(kCmdAddNote, current != nullptr);
    EnableItemById(kCmdViewNotes, current != nullptr);
    for (const int id : {kCmdPickUp, kCmdSecondPickUp, kCmdDeliver, kCmdSecondDelivery})
        EnableItemById(id, TRUE);
    EnableItemById(kCmdConfirmArrival, counts.working > 0);
    EnableItemById(kCmdCancelArrival, counts.arrived > 0);
    for (const int id : {kCmdUnclose, kCmdUnsettle})
        EnableItemById(id, counts.closed > 0);
    for (const int id : {kCmdClose, kCmdSettle})
        EnableItemById(id, valid > counts.closed);
    // On RZ_T_ORDER, verifying depends on having a row whose tos is "o", not on how many rows are
    // still unverified.
    EnableItemById(kCmdVerify, m_tableName == "RZ_T_ORDER" ? counts.tos > 0 : valid > counts.verified);
    EnableItemById(kCmdUnverify, counts.verified > 0);
    // Write-off, like the note buttons, looks at the current row even when other rows are ticked.
    EnableItemById(kCmdWriteOff,
                   current && !IsFlagOn(*current, "is_closed") && !IsFlagOn(*current, "is_invalid"));
    // Entering and saving fees exclude each other: exactly one of the two is enabled, depending on
    // the entry mode.
    EnableItemById(kCmdEnterFees, m_feeEntryMode == 0);
    EnableItemById(kCmdSaveFees, m_feeEntryMode != 0);
    // Then a def's tools by their own rules.
    if (const ListPageDef* def = Def())
        EnableToolButtons(*this, def->tools);
}

CRZTMSMainClientSubDlg::TickedRowCounts CRZTMSMainClientSubDlg::CountTickedRows(CControlItem* list)
{
    TickedRowCounts counts;
    (void)ForEachActingRow(*this, list,
                           [&](const CRZTable& record, bool) { CountTickedRow(record, counts); });
    return counts;
}

// An invalid row adds to rows and invalid and then stops, so its state, closed and verified flags
// never reach the totals that are compared with the valid rows.
void CRZTMSMainClientSubDlg::CountTickedRow(const CRZTable& record, TickedRowCounts& counts) const
{
    ++counts.rows;
    if (IsFlagOn(record, "is_invalid")) {
        ++counts.invalid;
        return;
    }
    const CString state = record.GetValue(m_stateField);
    counts.working += state == "working";
    counts.arrived += state == "arrived";
    counts.tos += record.GetValue("tos") == "o";
    counts.closed += IsFlagOn(record, "is_closed");
    counts.verified += IsFlagOn(record, "is_verified");
}

void CRZTMSMainClientSubDlg::OnQueryFinished(int code, const char* /*tag*/)
{
    if (code == 0)
        UpdateButtons();
}

void CRZTMSMainClientSubDlg::OnSaveFinished(int code, const char* /*tag*/, const char* api)
{
    if (code != 0)
        return;
    // Edit marks are cleared only when the successful save used the remembered path. A null api is
    // ruled out before the comparison, and a failed save returns earlier, so its marks remain.
    if (!m_savedEditPath.empty() && api && m_savedEditPath == api)
        ClearSavedEditMarks();
    UpdateButtons();
}

// ---- selection helpers ----

int CRZTMSMainClientSubDlg::CountSelectedByState(int& invalid, int& loaded, int& working, int& arrived,
                                                 int& verified)
{
    // The outputs are zeroed before the list check, so a caller gets zeros, not stale numbers,
    // when there is no grid.
    invalid = loaded = working = arrived = verified = 0;
    CControlItem* list = MainListWithGrid();
    if (!list)
        return 0;
    int rows = 0;
    (void)ForEachActingRow(*this, list, [&](const CRZTable& record, bool current) {
        // Counting has a side effect: it enables the track button when the current row is among
        // the rows visited.
        if (current)
            EnableItemById(kCmdTrack, TRUE);
        ++rows;
        if (IsFlagOn(record, "is_invalid")) {
            ++invalid;
        } else {
            const CString state = record.GetValue(m_stateField);
            loaded += state == "loaded";
            working += state == "working";
            arrived += state == "arrived";
        }
        // Verified is counted outside the validity test, so a row both invalid and verified adds
        // to both totals here, unlike in CountTickedRow.
        verified += IsFlagOn(record, "is_verified");
    });
    return rows;
}

// Appends without clearing, so a caller reusing the vector keeps its earlier ids. Rows whose id is
// not a positive integer are skipped.
void CRZTMSMainClientSubDlg::CollectSelectedIds(std::vector<CString>& ids)
{
    (void)ForEachActingRow(*this, MainListWithGrid(), [&](const CRZTable& record, bool) {
        const CString id = record.GetValue("id");
        if (IsPositiveIntString(id.str()))
            ids.push_back(id);
    });
}

bool CRZTMSMainClientSubDlg::IsWaybillStateEditable(const CString& state)
{
    for (const char* editable : {"waiting", "working", "arrived", "waiting_pickup", "pickup"}) {
        if (state == editable)
            return true;
    }
    return false;
}

// With a record, an invalid one is refused, and one waiting for pick-up passes only while in_count
// is zero or less: "0" or an empty count passes, "3" does not. With a null record the state alone
// decides, and an empty state is treated like "waiting".
bool CRZTMSMainClientSubDlg::CanInvalidateWaybill(const CString& state, const CRZTable* record)
{
    if (record) {
        if (IsFlagOn(*record, "is_invalid"))
            return false;
        if (state == "waiting_pickup")
            return std::atoi(record->GetValue("in_count")) <= 0;
    }
    return state.IsEmpty() || state == "waiting" || state == "waiting_pickup";
}

bool CRZTMSMainClientSubDlg::IsStateWaitingOrInvalid(const CString& state)
{
    return state == "waiting" || state == "invalid";
}

// ---- announcing replies ----

void CRZTMSMainClientSubDlg::AfterRequest(const char* table, const char* api, CAPPParamItem* items)
{
    const CString path = api ? api : "";
    if (path.IsEmpty())
        return;
    const bool arrival = (!m_arrivalPath.IsEmpty() && path == m_arrivalPath) ||
                         (!m_cancelArrivalPath.IsEmpty() && path == m_cancelArrivalPath);
    if (!arrival) {
        CMyDialog::AfterRequest(table, api, items);
        return;
    }
    // Arrival and cancel-arrival replies are published straight to the table's listeners and do
    // not pass through CMyDialog::AfterRequest.
    PublishTableEvent(table, 2, items);
}

// ---- the row's document ----

void CRZTMSMainClientSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    const CString& table = m_tableName;
    auto is = [&table](std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (table == name)
                return true;
        }
        return false;
    };
    // The table name picks the document to open, and a table matching none of the branches does
    // nothing. Several tables can share one document, as the receipt and distribution tables share
    // the shipping order.
    if (is({"RZ_SHIPPING_ORDER", "RZ_SHIPPING_ORDER_RECEIPT", "RZ_DISTRIBUTION_FEE",
            "RZ_DISTRIBUTION_FINANCE"}))
        OpenShippingOrderDlg(3, CString(), CString(), CString());
    else if (is({"RZ_T_ORDER"}))
        EditTOrder(3);
    else if (is({"RZ_T_ORDER_EXPENSE"}))
        EditTOrderExpense(3);
    else if (is({"RZ_TRANSPORT_ORDER", "RZ_TRANSPORT_ORDER_RELATE_GOODS"})) {
        // Transport orders open in the direct-transport editor when the department's business type
        // is "V_DIRECT", and in the ordinary one otherwise.
        if (DialogEnvironment().GetDepartmentBusinessType() == "V_DIRECT")
            EditDirectTransportOrder(3);
        else
            EditTransportOrder(3, 0);
    } else if (is({"RZ_TRANSFER_ORDER"}))
        EditTransferOrder(3, 5);
    else if (is({"RZ_TRANSPORT", "RZ_TRANSPORT_RELATE_ORDER"}))
        OpenTransportDlg(3, "");
    else if (is({"RZ_DRAYAGE_ORDER", "RZ_DRAYAGE_ORDER_RELATE_GOODS"}))
        EditDrayageOrder(3, 0);
    else if (is({"RZ_ORDER"}))
        EditCustomerOrder(3);
    else if (is({"RZ_ORDER_EXPENSE"}))
        EditCustomerOrderExpense(3);
    else if (is({"DISPATCH"}))
        OpenFleetDispatchDlg(3);
    else if (is({"RZ_SHIPPING_ORDER_EXPENSE"}))
        EditWaybillExpense(3);
    else if (is({"WMS_ORDER"}))
        OpenWmsOrderDlg(3, CString(), CString(), "D"); // without an order type it opens nothing
    else if (is({"RZ_TMS_DISPATCH"}))
        EditDispatchBill(3, 7);
    else if (is({"LINE"}))
        OpenLineDlg(3);
}

// ---- collect-freight and collection-fee menu commands ----

void CRZTMSMainClientSubDlg::OnCloseCollectFreight()
{
    CloseFeeColumn("c_collect", true);
}

void CRZTMSMainClientSubDlg::OnUncloseCollectFreight()
{
    CloseFeeColumn("c_collect", false);
}

void CRZTMSMainClientSubDlg::OnCloseCollectionFee()
{
    CloseFeeColumn("c_collection_fee", true);
}

void CRZTMSMainClientSubDlg::OnUncloseCollectionFee()
{
    CloseFeeColumn("c_collection_fee", false);
}

void CRZTMSMainClientSubDlg::OnVerifyCollectFreight()
{
    // Does nothing without a current row. The receipt table uses the fee name without the "c_"
    // prefix, so the column passed on depends on the page's table.
    if (const CRZTable* row = CurrentRow())
        OpenVerificationDlg(row, m_tableName == "RZ_SHIPPING_ORDER_RECEIPT" ? "collect" : "c_collect");
}

void CRZTMSMainClientSubDlg::OnVerifyCollectionFee()
{
    if (const CRZTable* row = CurrentRow())
        OpenVerificationDlg(row, m_tableName == "RZ_SHIPPING_ORDER_RECEIPT" ? "collection_fee"
                                                                            : "c_collection_fee");
}
