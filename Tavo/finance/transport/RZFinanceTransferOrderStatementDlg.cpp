/*
 * Sums the lines of a transfer statement into its header amounts and posts the fee adjustments of
 * single lines. ComputeTotals keeps the share of each line, so an edit can swap one share instead
 * of recounting the list; OnListRowChanged names the edited line through m_changedLine for the
 * length of the base call. OnAdjustFee notes the ids it sends and raises m_adjustInFlight,
 * UpdateButtons holds both adjustment buttons disabled meanwhile, and OnSaveFinished lowers the
 * flag and treats success, unknown outcome and refusal differently.
 */
#include "Tavo/finance/transport/RZFinanceTransferOrderStatementDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/finance/statements/WriteOffChecks.h"
#include "Tavo/finance/transport/StatementExactSum.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

CRZFinanceTransferOrderStatementDlg::CRZFinanceTransferOrderStatementDlg(CWnd* parent)
    : CRZFinanceFamilyStatementDlg(parent, TransferStatementType())
{
}

CRZFinanceTransferOrderStatementDlg::~CRZFinanceTransferOrderStatementDlg() = default;

const char* CRZFinanceTransferOrderStatementDlg::PartyPath() const
{
    return "/api/queryRZTransferOrderCarrier";
}

void CRZFinanceTransferOrderStatementDlg::AddPartyFilters(CAPPParamItem& params) const
{
    // An empty out_type is left out of the query rather than sent as an empty condition;
    // is_reconciled goes along either way.
    const CString outType = m_record.GetValue("out_type");
    if (!outType.IsEmpty())
        params.AddChild("out_type", outType.str());
    params.AddChild("is_reconciled", "0");
}

void CRZFinanceTransferOrderStatementDlg::PresetPicker(DialogOpenArgs& args) const
{
    // Same out_type rule as in AddPartyFilters, so the picker and the party query work under one
    // condition.
    const CString outType = m_record.GetValue("out_type");
    if (!outType.IsEmpty())
        args.SetField("out_type", outType);
}

void CRZFinanceTransferOrderStatementDlg::PreparePickedLine(CRZTable& line) const
{
    CString back;
    if (PositiveLineBack(line, back))
        line.SetValue("back", back);
}

// Worked example: increase_fee 10, monthly 100 and damaged_fee 5 give payable 105 with subDamage
// set and 110 without. A tax_amount of 6 raises either by 6 when addTax is set. The v_ fields go
// to writtenOff in the same way, from their own list of names.
CRZFinanceTransferOrderStatementDlg::LineSums
CRZFinanceTransferOrderStatementDlg::SharesOf(const CRZTable& line, int decimals, bool subDamage,
                                              bool addTax) const
{
    LineSums shares(decimals);
    // An invalid line yields zero shares instead of being skipped, so it still has an entry in
    // m_shares that can be swapped when the line is edited.
    if (line.GetValue("is_invalid") == "1")
        return shares;
    for (const char* fee : {"increase_fee", "monthly", "collect", "receipt_pay", "owed"})
        shares.payable.AddField(line, fee);
    if (subDamage)
        shares.payable.Subtract(line.GetValue("damaged_fee"));
    // Tax has a written-off counterpart, v_tax_amount, so both sides must follow the same option.
    // Damage has none and touches the payable alone.
    if (addTax)
        shares.payable.AddField(line, "tax_amount");
    for (const char* done : {"v_increase_fee", "v_prepay", "v_receipt_pay", "v_collect", "v_monthly",
                             "v_owed", "v_card", "v_oil_card"})
        shares.writtenOff.AddField(line, done);
    if (addTax)
        shares.writtenOff.AddField(line, "v_tax_amount");
    // The increase counts on both sides; collections only on lines the carrier delivers.
    shares.receivable.AddField(line, "increase_fee");
    shares.received.AddField(line, "v_increase_fee");
    if (line.GetValue("is_delivery") == "1") {
        shares.receivable.AddField(line, "c_collection_fee");
        shares.receivable.AddField(line, "c_collect");
        shares.received.AddField(line, "v_c_collect");
        shares.received.AddField(line, "v_c_collection_fee");
    }
    return shares;
}

void CRZFinanceTransferOrderStatementDlg::ComputeTotals()
{
    const CRZTableContainer* lines = FindTableContainer(m_itemTable);
    if (lines == nullptr)
        return;
    const int decimals = CWriteOffChecks::FeeDecimals();
    const bool subDamage = GetItemValue(m_tableName, "sub_damage") == "1";
    const bool addTax = GetItemValue(m_tableName, "add_tax") == "1";
    // Packs the three options into one number to compare with the last count: 2 decimals with
    // damage on and tax off give 2 * 4 + 2 + 0 = 10. The factor 4 leaves room for the two flags,
    // so different settings cannot collide.
    const int options = decimals * 4 + (subDamage ? 2 : 0) + (addTax ? 1 : 0);
    const size_t count = lines->Records().size();
    // The short path needs a known edited line, kept sums, and the same generation, line count and
    // options as at the last full count. If one of them differs, a kept share may be out of date
    // and the whole list is counted again.
    const auto changed = m_changedLine != nullptr ? m_shares.find(m_changedLine) : m_shares.end();
    if (m_sums && changed != m_shares.end() && m_sharesGeneration == LinesGeneration() &&
        m_sharesCount == count && m_sharesOptions == options) {
        // One line edited: its old share out, its new one in.
        LineSums now = SharesOf(*m_changedLine, decimals, subDamage, addTax);
        // The old share must leave the sum before the map entry is overwritten, as it is the only
        // record of what the line added. A line going from 100 to 120 takes a total of 500 to 400,
        // then to 520.
        m_sums->Add(changed->second, true);
        m_sums->Add(now, false);
        changed->second = now;
        CountLinesVisited(1);
    } else {
        // Every line of the record list, also those the settlement filter hides.
        m_shares.clear();
        m_sums = std::make_unique<LineSums>(decimals);
        for (const CRZTable* line : lines->Records()) {
            LineSums shares = SharesOf(*line, decimals, subDamage, addTax);
            m_sums->Add(shares, false);
            m_shares.insert_or_assign(line, shares);
        }
        CountLinesVisited(static_cast<long long>(count));
        // These three values describe the list the shares were taken from and are written only
        // after a full count; the short path requires them unchanged.
        m_sharesGeneration = LinesGeneration();
        m_sharesCount = count;
        m_sharesOptions = options;
    }
    // A sum that cannot be shown spoils the kept sums too: the next count starts afresh.
    if (!ShowLineSums(*m_sums))
        m_sums.reset();
}

// The pointer is set before the base handler and cleared after it, so only a ComputeTotals run
// within that call can take the short path. Left set, it would make a later count look at this one
// line and miss changes elsewhere.
void CRZFinanceTransferOrderStatementDlg::OnListRowChanged(WPARAM listId, LPARAM lParam)
{
    const CControlItem* list = FindItemById(static_cast<int>(listId));
    const auto* grid = list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    // Without a list or grid the pointer is null, which sends ComputeTotals to the full count.
    m_changedLine = grid != nullptr ? grid->GetItemData(GridParamRowId(lParam)) : nullptr;
    CRZFinanceFamilyStatementDlg::OnListRowChanged(listId, lParam);
    m_changedLine = nullptr;
}

void CRZFinanceTransferOrderStatementDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    const bool tax = item != nullptr && item->name == "add_tax";
    CRZFinanceFamilyStatementDlg::OnItemModified(code, id);
    // The tax counts at once, as the damage does: the payable shown and saved is never stale.
    if (tax && (m_editNew || m_editModify) && !m_changeLock)
        ComputeTotals();
}

int CRZFinanceTransferOrderStatementDlg::OnAdjustFee(int /*code*/, int /*id*/)
{
    // A posted command reaches here without its button: the right is checked again.
    if (!HasPermission("rz_s_order_fee_adjust") || m_adjustInFlight)
        return 1;
    CControlItem* list = FindItem(m_itemTable);
    if (list == nullptr || ItemGrid() == nullptr)
        return 1;
    // The grid is closed and m_adjusting dropped before the edits are collected, so what is posted
    // matches what the list holds.
    item_windows::Enable(*list, FALSE);
    m_adjusting = 0;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    if (CollectAdjustments(items, m_type.sourceKey) > 0) {
        m_adjustSent.clear();
        // The ids are kept because the answer is matched to lines by id in OnSaveFinished. They
        // and the flag are set before PostSave, so a completion finds both in place.
        for (const auto& item : items->children)
            m_adjustSent.insert(item->GetChildValue("id"));
        m_adjustInFlight = true;
        UpdateButtons();
        PostSave(kTransferFeeAdjustPath, m_itemTable, &params, 0);
    }
    // Also reached when no edit was collected: nothing is posted then, and this method leaves the
    // list disabled with m_adjusting at 0.
    UpdateButtons();
    return 1;
}

void CRZFinanceTransferOrderStatementDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // Saves other than the adjustment, and those without a path, belong to the base class. The
    // std::string makes this a comparison of text, not of pointers.
    if (api == nullptr || std::string(api) != kTransferFeeAdjustPath) {
        CRZFinanceFamilyStatementDlg::OnSaveFinished(code, tag, api);
        return;
    }
    // Lowered before the outcome is handled, since UpdateButtons at the end would otherwise keep
    // both adjustment buttons disabled.
    m_adjustInFlight = false;
    if (LastSaveOk()) {
        // Only the lines sent lose their marks; a line edited since keeps its own.
        if (CRZTableContainer* lines = FindTableContainer(m_itemTable)) {
            for (CRZTable* line : lines->Records()) {
                if (m_adjustSent.count(line->GetValue("id").str()) != 0)
                    line->RemoveValue("is_dirty");
            }
        }
        // Must follow the removal of the marks, because it counts the lines that still carry one.
        RecountDirtyLines();
    } else if (LastSaveUnknown()) {
        // The adjustment may have landed: the lines are read again before anything is resent.
        QueryItems();
    } else {
        // Refused: the typed values stay, to be corrected and sent again.
        m_adjusting = 1;
        if (CControlItem* list = FindItem(m_itemTable))
            item_windows::Enable(*list, TRUE);
    }
    // The ids serve one answer only and are dropped whatever the outcome; the next adjustment
    // collects its own.
    m_adjustSent.clear();
    UpdateButtons();
}

void CRZFinanceTransferOrderStatementDlg::UpdateButtons()
{
    // The base sets the button states first; the other way round it could enable again what the
    // flag disables here.
    CRZFinanceFamilyStatementDlg::UpdateButtons();
    if (m_adjustInFlight && ItemGrid() != nullptr) {
        EnableItemById(kCmdAdjustFees, FALSE);
        EnableItemById(kCmdSaveAdjustment, FALSE);
    }
}

CString CRZFinanceTransferOrderStatementDlg::PrintTitleHead() const
{
    const CControlItem* custom = FindItem("title_use_custom");
    const CControlItem* carrier = FindItemIn(m_tableName, "carrier_name");
    // The carrier's name heads the print only if the option is ticked and the carrier field
    // exists; otherwise the base title is used.
    if (custom != nullptr && custom->GetValue() == "1" && carrier != nullptr) {
        // The name the combo shows; its stored value (UTF-8) before the entries have come.
        const CString shown = carrier->GetText();
        return !shown.IsEmpty() ? shown
                                : CString(platform::Utf8ToGbkString(carrier->GetValue().str()).c_str());
    }
    return CRZFinanceFamilyStatementDlg::PrintTitleHead();
}
