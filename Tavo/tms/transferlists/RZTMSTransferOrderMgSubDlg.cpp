// The transfer order list: configuration by variant, the query bar, the grid and its tool
// buttons, the default columns, the query's words, button enabling, the carrier mark, opening
// the editor and the grid's fee cells.

#include "Tavo/tms/transferlists/RZTMSTransferOrderMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListLayoutPlan.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <vector>

BEGIN_MESSAGE_MAP(CRZTMSTransferOrderMgSubDlg, CRZReceiptMgSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kTransferLayout = "ui_table_rz_transfer_order";
constexpr int kCarrierMarkImage = 33;

constexpr const char* kTransferColumns[] = {"accept_date",
                                            "dispatch_time",
                                            "number",
                                            "s_number",
                                            "department_name",
                                            "carrier_name",
                                            "is_verified",
                                            "update_count",
                                            "damaged_count",
                                            "transfer_order_state",
                                            "dest_station_name",
                                            "goods_name",
                                            "package_name",
                                            "r_piece",
                                            "r_weight",
                                            "r_volume",
                                            "settlement_type",
                                            "total_fee",
                                            "s_total_fee",
                                            "gross_profit",
                                            "profit_rate",
                                            "prepay",
                                            "collect",
                                            "receipt_pay",
                                            "monthly",
                                            "oil_card",
                                            "card",
                                            "back",
                                            "receipt_state",
                                            "receipt_type",
                                            "receipt_descr",
                                            "freight",
                                            "delivery_fee",
                                            "loading_fee",
                                            "warehousing_in_fee",
                                            "forklift_fee",
                                            "advanced_fee",
                                            "c_collection_fee",
                                            "v_c_collection_fee",
                                            "c_collect",
                                            "v_c_collect",
                                            "consignor_name",
                                            "consignor_contact",
                                            "consignor_phone",
                                            "carrier_number",
                                            "carrier_contact",
                                            "carrier_phone",
                                            "dest_station_phone",
                                            "dest_station_address",
                                            "dest_station_mobile",
                                            "query_phone",
                                            "consignee_name",
                                            "consignee_contact",
                                            "consignee_address",
                                            "consignee_phone",
                                            "consignor_address",
                                            "remark"};

bool WaitingStepShown()
{
    return theSession != nullptr && theSession->transferHasWaiting;
}

// 回单管理 shows to a holder of any of its four rights.
bool ReceiptToolShown()
{
    for (const char* right : {"rz_transfer_order_receipt_signed", "rz_transfer_order_receipt_unsigned",
                              "rz_transfer_order_receipt_recved", "rz_transfer_order_receipt_unrecved"})
        if (HasPermission(right))
            return true;
    return false;
}

// The tool buttons by right, 发车 and 取消发车 by the waiting step of the business options too;
// the room after a row stays whether or not its button is there.
constexpr ToolButtonDef kTransferTools[] = {
    {.id = kCmdInvalidate, .caption = "作废", .right = "rz_transfer_order_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_transfer_order_delete", .roomAfter = 8},
    {.id = kCmdVerify, .caption = "审核", .right = "rz_transfer_order_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "rz_transfer_order_unverify", .roomAfter = 20},
    {.id = kCmdDepart, .caption = "发车", .right = "rz_transfer_order_depart", .shownWhen = WaitingStepShown},
    {.id = kCmdUndepart,
     .caption = "取消发车",
     .right = "rz_transfer_order_undepart",
     .shownWhen = WaitingStepShown},
    {.id = kCmdTrack, .caption = "运输跟踪", .right = "track_new"},
    {.id = kCmdBatchTrack, .caption = "批量跟踪", .right = "track_new"},
    {.id = kCmdConfirmArrival, .caption = "到货确认", .right = "rz_transfer_order_arrived"},
    {.id = kCmdCancelArrival, .caption = "取消到货", .right = "rz_transfer_order_unarrived", .roomAfter = 8},
    {.id = kCmdCalculateFees, .caption = "费用计算", .right = "transfer_order_freight_calc"},
    {.id = kCmdEnterFees, .caption = "费用录入", .right = "rz_transfer_order_fee_update"},
    {.id = kCmdSaveFees, .caption = "费用保存", .right = "rz_transfer_order_fee_update", .roomAfter = 8},
    {.id = kCmdReceiptMenu, .caption = "回单管理", .roomAfter = 20, .shownWhen = ReceiptToolShown},
    {.id = kCmdPrintList, .caption = "打印", .style = "print_button"},
};

// The time kinds of the date range, with their captions.
constexpr const char* kTransferTimeKinds[] = {"accept_date", "受理时间从:", "dispatch_time",
                                              "中转时间从:", nullptr};

const QueryFieldDef kTransferBar[] = {
    {.name = "carrier_number"},
    {.name = "carrier_name", .wide = true, .kind = "combo", .length = 64},
    {.name = "transfer_order_state", .kind = "combo"},
    {.name = "receipt_state", .kind = "combo"},
};

constexpr const char* kEditedFeeColumns[] = {
    "freight",      "delivery_fee",  "pickup_fee",    "loading_fee", "unloading_fee", "warehousing_in_fee",
    "forklift_fee", "advanced_fee",  "dispatch_time", "r_piece",     "r_volume",      "r_weight",
    "price",        "vehicle_number"};

constexpr ApiPathDef kTransferPaths[] = {
    {kPathMainQuery, "/api/queryRZTransferOrder"},  {kPathImport, "/api/insertRZTransferOrder"},
    {kPathUpdate, "/api/updateRZTransferOrder"},    {kPathInvalidate, "/api/invalidRZTransferOrder"},
    {kPathDelete, "/api/deleteRZTransferOrder"},    {kPathVerify, "/api/verifyRZTransferOrder"},
    {kPathUnverify, "/api/unverifyRZTransferOrder"}};
constexpr const char* kTransferEvents[] = {"rz_transfer_order", "event_department_changed"};

// On a page too narrow for the whole row of tools beside the Excel and layout buttons (330 px,
// 只显选中 and the room between them), the tools take a second line from 费用计算 on (AdjustLayout).
const ListPageDef kTransferPage{.table = "RZ_TRANSFER_ORDER",
                                .mainList = CRZTMSTransferOrderMgSubDlg::kDefaultList,
                                .uiTable = kTransferLayout,
                                .caption = "中转记录:",
                                .stateField = "transfer_order_state",
                                .paths = kTransferPaths,
                                .events = kTransferEvents,
                                .tools = kTransferTools,
                                .queryFields = kTransferBar,
                                .columns = kTransferColumns,
                                .excel = {.importKind = "temp_transfer_order",
                                          .importUITable = kTransferLayout,
                                          .importRight = "rz_transfer_order_import"},
                                .bar = {.captionWidth = 80,
                                        .pageFontWidths = true,
                                        .timeKindMore = 24,
                                        .timeKindEntryRoom = 36,
                                        .branchCaptionLess = 20},
                                .combos = {.branch = true, .noBranchInCentre = true},
                                .flatGrid = false,
                                .baseButtonRules = true,
                                .captionRow = {.listGap = 8, .captionless = true, .excelOnRow = true},
                                .toolRow = {.gap = 100,
                                            .centred = true,
                                            .showSelectedCheck = true,
                                            .checkAfterCaption = true,
                                            .checkAtToolsTop = true},
                                .ownColumns = true,
                                .paletteGridLines = false,
                                .uneditableGrid = true,
                                .timeKinds = kTransferTimeKinds,
                                .centreQueryPath = "/api/queryDCTransferOrder",
                                .queryType = "fee|finance"};

// 外包记录 and 自营记录 list the transfers of their kind in grids of their own; the kind travels
// with every query and recalculation.
constexpr ListPageDef TransferVariant(ListPageDef def, const char* grid, const char* caption,
                                      std::span<const FixedQueryDef> kind)
{
    def.mainList = grid;
    def.caption = caption;
    def.fixedQuery = kind;
    return def;
}
constexpr FixedQueryDef kOutsourcedKind[] = {{"out_type", "outsource"}};
constexpr FixedQueryDef kOwnBranchKind[] = {{"out_type", "self"}};
const ListPageDef kTransferVariants[] = {
    kTransferPage,
    TransferVariant(kTransferPage, "rz_transfer_order_out_mg_table", "外包记录:", kOutsourcedKind),
    TransferVariant(kTransferPage, "rz_transfer_order_self_mg_table", "自营记录:", kOwnBranchKind),
};

const ListPageDef& TransferVariantOf(const CString& grid)
{
    for (const ListPageDef& variant : kTransferVariants)
        if (grid == variant.mainList)
            return variant;
    return kTransferPage;
}

} // namespace

CRZTMSTransferOrderMgSubDlg::CRZTMSTransferOrderMgSubDlg(CWnd* pParentWnd, const CString& grid)
    : CRZReceiptMgSubDlg(pParentWnd, TransferVariantOf(grid))
{
    m_arrivalPath = "/api/arrivedRZTransferOrder";
    m_cancelArrivalPath = "/api/unarrivedRZTransferOrder";
    m_printType = "transfer_order_list";
    m_attachmentType = "transfer";
}

std::unique_ptr<CMyDialog> CRZTMSTransferOrderMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZTMSTransferOrderMgSubDlg>(args.owner, args.GetField("ui_table"));
    ApplyDialogOpenArgs(*page, args);
    return page;
}

int CRZTMSTransferOrderMgSubDlg::HostPageId() const
{
    const auto* host = dynamic_cast<const CRZManageSubDlg*>(GetParent());
    return host != nullptr ? static_cast<int>(host->GetPageId()) : 0;
}

void CRZTMSTransferOrderMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    if (params == nullptr || m_queryType.IsEmpty())
        return;
    CString words = m_queryType;
    const CControlItem* list = FindItem(m_mainListName);
    if (list != nullptr &&
        (list->FindItemSz("track_descr") != nullptr || list->FindItemSz("track_time") != nullptr))
        words += "|track";
    params->SetChildValue("rz_query_type", words.str());
}

void CRZTMSTransferOrderMgSubDlg::UpdateButtons()
{
    CRZReceiptMgSubDlg::UpdateButtons();
    CControlItem* list = FindItem(m_mainListName);
    CMyListCtrl* grid = GridOfList(list);
    if (grid == nullptr)
        return;
    TransferStateCounts counts;
    if (grid->GetCheckedCount() > 0)
        counts = TickedCounts().transfer;
    else if (const CRZTable* current = GetCurrentRecord(list))
        counts = Classify(*current).transfer;
    const auto& [waitingAccept, accepted, working, arrived, rejected, waiting, verified, invalid,
                 considered] = counts;
    SetToolStates(*this, {{kCmdInvalidate, working + waitingAccept + waiting + rejected > 0},
                          {kCmdDelete, invalid > 0},
                          {kCmdTrack, working > 0},
                          {kCmdConfirmArrival, working > 0},
                          {kCmdCancelArrival, arrived > 0},
                          {kCmdVerify, accepted + working + arrived > 0 && verified < considered},
                          {kCmdUnverify, verified > 0},
                          {kCmdBatchTrack, grid->GetCheckedCount() > 0}});
}

TransferRowCounts CRZTMSTransferOrderMgSubDlg::Classify(const CRZTable& record)
{
    ++m_actingRowsRead;
    TransferRowCounts part;
    CountTickedRow(record, part.transport);
    CountReceipt(record, part.receipt);
    TransferStateCounts& own = part.transfer;
    ++own.considered;
    const CString state = record.GetValue("transfer_order_state");
    own.waitingAccept += state == "waiting_accept";
    own.accepted += state == "accepted";
    own.working += state == "working";
    own.arrived += state == "arrived";
    own.rejected += state == "rejected";
    own.waiting += state == "waiting" || state == "draft";
    own.verified += record.GetValue("is_verified") == "1";
    own.invalid += record.GetValue("is_invalid") == "1";
    return part;
}

const TransferRowCounts& CRZTMSTransferOrderMgSubDlg::TickedCounts()
{
    if (const CMyListCtrl* grid = GetMainListControl(); grid != nullptr && !m_tally.InStep(*grid))
        m_tally.Rebuild(*grid, [this](const CRZTable& record) { return Classify(record); });
    return m_tally.Sums();
}

CRZTMSMainClientSubDlg::TickedRowCounts CRZTMSTransferOrderMgSubDlg::CountTickedRows(CControlItem* list)
{
    if (list == nullptr || list->name != m_mainListName)
        return CRZReceiptMgSubDlg::CountTickedRows(list);
    return TickedCounts().transport;
}

CRZReceiptMgSubDlg::ReceiptCounts CRZTMSTransferOrderMgSubDlg::CountTickedReceipts()
{
    return TickedCounts().receipt;
}

int CRZTMSTransferOrderMgSubDlg::CountChecked(CRZTable* record, BOOL checked)
{
    const int counted = CRZReceiptMgSubDlg::CountChecked(record, checked);
    // The tick being told moved the grid's tick version once; counts out of step otherwise are
    // taken again when read, so the row is not read for them now.
    if (const CMyListCtrl* grid = GetMainListControl();
        grid != nullptr && record != nullptr && m_tally.InStep(*grid, 1)) {
        if (checked)
            m_tally.Note(*grid, record, Classify(*record), 1);
        else
            m_tally.Forget(*grid, record, 1);
    }
    return counted;
}

void CRZTMSTransferOrderMgSubDlg::ForgetTickedRow(CControlItem* list, const CAPPParamItem* row,
                                                  std::vector<long long>& held)
{
    // A ticked row's record changes in place or goes: its part goes first, while the record is
    // still there, and comes back from what the record holds afterwards.
    CMyListCtrl* grid = list != nullptr && list->name == m_mainListName ? GetMainListControl() : nullptr;
    const long long id = grid != nullptr && row != nullptr ? std::atoll(GetParamValue(row, "id").c_str()) : 0;
    const CRZTable* record = id > 0 ? grid->GetItemData(grid->FindItemByRecordId(id)) : nullptr;
    if (record != nullptr && m_tally.Holds(record)) {
        m_tally.Forget(*grid, record, 0);
        held.push_back(id);
    }
}

void CRZTMSTransferOrderMgSubDlg::NoteTickedRows(const std::vector<long long>& held)
{
    CMyListCtrl* grid = GetMainListControl();
    for (const long long id : held) {
        const int rowId = grid != nullptr ? grid->FindItemByRecordId(id) : 0;
        const CRZTable* record = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
        if (record != nullptr && IsRowTicked(*grid, rowId) && m_tally.InStep(*grid))
            m_tally.Note(*grid, record, Classify(*record), 0);
    }
}

void CRZTMSTransferOrderMgSubDlg::ApplyRowToList(CControlItem* list, CAPPParamItem* row)
{
    std::vector<long long> held;
    ForgetTickedRow(list, row, held);
    CRZReceiptMgSubDlg::ApplyRowToList(list, row);
    NoteTickedRows(held);
}

void CRZTMSTransferOrderMgSubDlg::ApplyReplyRows(CControlItem* list, CAPPParamItem* items)
{
    std::vector<long long> held;
    if (items != nullptr)
        for (const auto& row : items->children)
            if (row->name == "item")
                ForgetTickedRow(list, row.get(), held);
    CRZReceiptMgSubDlg::ApplyReplyRows(list, items);
    NoteTickedRows(held);
}

void CRZTMSTransferOrderMgSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    // A new fill frees the records the tally knew by.
    if (offset == 0 && list != nullptr && list->name == m_mainListName)
        m_tally.Clear();
    CRZReceiptMgSubDlg::FillListFromReply(list, rows, offset);
}

void CRZTMSTransferOrderMgSubDlg::MarkRowCounters(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    CRZReceiptMgSubDlg::MarkRowCounters(grid, rowId, record);
    if (grid == nullptr || record == nullptr)
        return;
    ++m_rowsMarked;
    const bool bound = std::atoll(record->GetValue("carrier_company_id").str().c_str()) != 0;
    if (const ColumnInfo* carrier = grid->FindColumnByName("carrier_name"))
        grid->SetItemImage(rowId, carrier->m_index, bound ? kCarrierMarkImage : -1);
}

void CRZTMSTransferOrderMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    // The editor keeps its own print kind, "transfer_order", the one its layout answers.
    EditTransferOrder(3, 0);
}

void CRZTMSTransferOrderMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    CRZReceiptMgSubDlg::SetupEditableColumns(list);
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        const std::string name = column->name.str();
        if (std::any_of(std::begin(kEditedFeeColumns), std::end(kEditedFeeColumns),
                        [&](const char* fee) { return name == fee; })) {
            column->type = "edit";
        } else if (name == "remark" || name == "carrier_number") {
            column->type = "edit";
            column->db_type = "string";
            column->length = name == "remark" ? 255 : 32;
            // The receipt base shows the carrier's number read-only; here it is typed in.
            column->fmt &= ~kFmtReadOnly;
        } else if (name == "price_type") {
            column->type = "combo";
        } else if (name == "s_number" || name == "number" || name == "order_numbers") {
            column->type = "edit";
            column->fmt |= kFmtReadOnly;
        }
    }
}

void CRZTMSTransferOrderMgSubDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    CControlItem* list = MainListWithGrid();
    if (list != nullptr && list->id == static_cast<int>(listId)) {
        CMyListCtrl* grid = GridOfList(list);
        const int rowId = GridParamRowId(lParam);
        const int column = GridParamColumn(lParam);
        const CRZTable* record = grid->GetItemData(rowId);
        const ColumnInfo* edited = grid->GetColumn(column);
        if (!RecalcTransferRow(rowId, column, grid) && record != nullptr && edited != nullptr &&
            edited->m_item != nullptr)
            grid->SetItemTextByName(rowId, edited->m_item->name.str().c_str(),
                                    record->GetValue(edited->m_item->name));
    }
    CRZReceiptMgSubDlg::OnListRowChanged(listId, lParam);
}

void CRZTMSTransferOrderMgSubDlg::OnListCellChanged(WPARAM listId, LPARAM lParam)
{
    OnListRowChanged(listId, lParam);
}

void CRZTMSTransferOrderMgSubDlg::AdjustLayout(ListLayoutPlan& plan)
{
    const QueryBarForm& bar = Def()->bar;
    plan.barLeft += 4;
    plan.rowHeight = m_queryItemHeight - 8;
    plan.timeKindWidth = QueryChoicesWidth(*this, Def()->timeKinds, plan.captionWidth + bar.timeKindMore,
                                           bar.timeKindEntryRoom);
    plan.timeKindChosen = "dispatch_time";
    plan.secondLineFrom = kCmdCalculateFees;
    plan.secondLineRoom = 520;
}

template <>
const PageRegistration kPageRegistration<CRZTMSTransferOrderMgSubDlg>{[] {
    // The tabs in the tab area this one class serves, and their tiles in the menu.
    static constexpr PageEntry kRows[] = {
        {.id = 190,
         .keys = "rz_transfer_order_out",
         .title = "外包记录",
         .className = "CRZTMSTransferOrderMgSubDlg",
         .settingName = "ui_table",
         .settingValue = "rz_transfer_order_out_mg_table",
         .tile = {.icon = 349, .iconColor = kPaletteSalmonTile, .choice = TileChoice::AFirst}},
        {.id = 191,
         .keys = "rz_transfer_order_self",
         .title = "自营记录",
         .className = "CRZTMSTransferOrderMgSubDlg",
         .settingName = "ui_table",
         .settingValue = "rz_transfer_order_self_mg_table",
         .tile = {.icon = 349, .iconColor = kPaletteSalmonTile, .choice = TileChoice::AFirst}},
        {.id = 205,
         .keys = "rz_transfer_order_mg",
         .title = "中转记录",
         .className = "CRZTMSTransferOrderMgSubDlg",
         .tile = {.icon = 349, .iconColor = kPaletteSalmonTile, .choice = TileChoice::AElse}}};
    RegisterPage(kRows, &CRZTMSTransferOrderMgSubDlg::MakeForOpener);
}};
