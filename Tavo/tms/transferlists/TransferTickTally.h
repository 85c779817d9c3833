#pragma once
// CTransferTickTally: the button counts of the transfer list's ticked rows, kept as rows are
// ticked, unticked or changed, so that one tick costs the row it changes however many rows are
// ticked. The grid's tick and shape versions tell when rows were ticked or moved without the
// page hearing of it (by program, a sort, a filter, a refill): the counts are then taken again.

#include "Tavo/framework/lists/RZReceiptMgSubDlg.h"

#include <functional>
#include <unordered_map>

class CMyListCtrl;
class CRZTable;

// The transfer list's own counts: rows by transfer state, verified and invalidated rows.
struct TransferStateCounts {
    int waitingAccept = 0;
    int accepted = 0;
    int working = 0;
    int arrived = 0;
    int rejected = 0;
    int waiting = 0; // "waiting" or "draft"
    int verified = 0;
    int invalid = 0;
    int considered = 0;
};

// One row's part of every rule of the page and its bases.
struct TransferRowCounts {
    CRZTMSMainClientSubDlg::TickedRowCounts transport;
    CRZReceiptMgSubDlg::ReceiptCounts receipt;
    TransferStateCounts transfer;
};

class CTransferTickTally
{
  public:
    using Classify = std::function<TransferRowCounts(const CRZTable&)>;

    // The counts stand for the grid's ticked rows as they are now, but for the ticks of the
    // change being told (one for a tick or an untick, none for a row whose record changed).
    [[nodiscard]] bool InStep(const CMyListCtrl& grid, int ownTicks = 0) const;
    // A row ticked or changed while ticked: its part, in place of what it was.
    void Note(const CMyListCtrl& grid, const CRZTable* record, const TransferRowCounts& part, int ownTicks);
    // A row unticked, or about to go.
    void Forget(const CMyListCtrl& grid, const CRZTable* record, int ownTicks);
    [[nodiscard]] bool Holds(const CRZTable* record) const { return m_rows.count(record) != 0; }
    // Every part dropped; the next use takes the counts again.
    void Clear();
    // Takes the counts again from every ticked row the grid shows.
    void Rebuild(const CMyListCtrl& grid, const Classify& classify);
    [[nodiscard]] const TransferRowCounts& Sums() const { return m_sums; }

  private:
    void Follow(const CMyListCtrl& grid);
    void Add(const TransferRowCounts& part, int sign);

    std::unordered_map<const CRZTable*, TransferRowCounts> m_rows;
    TransferRowCounts m_sums;
    long long m_tickVersion = -1;
    long long m_shapeVersion = -1;
};
