/*
 * Keeps m_sums equal to the total of the parts stored in m_rows, one part per ticked row. Note and
 * Forget adjust both by a single row, but only while InStep finds the grid's versions where Follow
 * last left them, apart from the caller's own ticks. After Clear the versions are -1, so InStep
 * fails and both do nothing until Rebuild has counted the shown ticked rows.
 */
#include "Tavo/tms/transferlists/TransferTickTally.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ActingRows.h"

bool CTransferTickTally::InStep(const CMyListCtrl& grid, int ownTicks) const
{
    // With 7 stored and the grid at 8, one own tick is in step; at 9 a tick went untold and the
    // sums are stale.
    const long long ticks = grid.Model().TickVersion() - m_tickVersion;
    return m_tickVersion >= 0 && ticks >= 0 && ticks <= ownTicks &&
           m_shapeVersion == grid.Model().ShapeVersion();
}

void CTransferTickTally::Follow(const CMyListCtrl& grid)
{
    m_tickVersion = grid.Model().TickVersion();
    m_shapeVersion = grid.Model().ShapeVersion();
}

// The sign is 1 to put a part in and -1 to take it out. A counter added to the structs must be
// added here too, or its sum stays zero.
void CTransferTickTally::Add(const TransferRowCounts& part, int sign)
{
    CRZTMSMainClientSubDlg::TickedRowCounts& t = m_sums.transport;
    t.rows += sign * part.transport.rows;
    t.invalid += sign * part.transport.invalid;
    t.working += sign * part.transport.working;
    t.arrived += sign * part.transport.arrived;
    t.tos += sign * part.transport.tos;
    t.closed += sign * part.transport.closed;
    t.verified += sign * part.transport.verified;
    CRZReceiptMgSubDlg::ReceiptCounts& r = m_sums.receipt;
    r.waiting += sign * part.receipt.waiting;
    r.signedRows += sign * part.receipt.signedRows;
    r.handin += sign * part.receipt.handin;
    r.sent += sign * part.receipt.sent;
    r.recved += sign * part.receipt.recved;
    r.returned += sign * part.receipt.returned;
    r.verified += sign * part.receipt.verified;
    r.considered += sign * part.receipt.considered;
    TransferStateCounts& s = m_sums.transfer;
    s.waitingAccept += sign * part.transfer.waitingAccept;
    s.accepted += sign * part.transfer.accepted;
    s.working += sign * part.transfer.working;
    s.arrived += sign * part.transfer.arrived;
    s.rejected += sign * part.transfer.rejected;
    s.waiting += sign * part.transfer.waiting;
    s.verified += sign * part.transfer.verified;
    s.invalid += sign * part.transfer.invalid;
    s.considered += sign * part.transfer.considered;
}

void CTransferTickTally::Note(const CMyListCtrl& grid, const CRZTable* record, const TransferRowCounts& part,
                              int ownTicks)
{
    // Counts that lost step are taken again when next read; a part would not mend them.
    if (record == nullptr || !InStep(grid, ownTicks))
        return;
    // try_emplace leaves an existing part as it was, so the old values can be subtracted before
    // the new ones replace them. A row told twice still counts once.
    auto [entry, added] = m_rows.try_emplace(record, part);
    if (!added) {
        Add(entry->second, -1);
        entry->second = part;
    }
    Add(part, 1);
    Follow(grid);
}

void CTransferTickTally::Forget(const CMyListCtrl& grid, const CRZTable* record, int ownTicks)
{
    if (!InStep(grid, ownTicks))
        return;
    // A row without a stored part changes no sum, but its tick is still followed.
    if (auto entry = m_rows.find(record); entry != m_rows.end()) {
        Add(entry->second, -1);
        m_rows.erase(entry);
    }
    Follow(grid);
}

void CTransferTickTally::Clear()
{
    m_rows.clear();
    m_sums = TransferRowCounts{};
    m_tickVersion = -1;
    m_shapeVersion = -1;
}

void CTransferTickTally::Rebuild(const CMyListCtrl& grid, const Classify& classify)
{
    Clear();
    const int shown = grid.GetItemCount();
    for (int pos = 0; pos < shown; ++pos) {
        const int rowId = grid.GetRowId(pos);
        if (!IsRowTicked(grid, rowId))
            continue;
        if (const CRZTable* record = grid.GetItemData(rowId)) {
            const TransferRowCounts part = classify(*record);
            m_rows.emplace(record, part);
            Add(part, 1);
        }
    }
    Follow(grid);
}
