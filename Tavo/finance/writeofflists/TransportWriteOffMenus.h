#pragma once
// The transport-order write-off page's own menus: the row menu 507 with the order in which its
// fee items are set up (several fees share one triple; the last run decides), and the batch
// menu 510 with the fee field each item writes off.

#include "platform/base/WinTypes.h"

#include <span>

inline constexpr UINT kTransportRowMenu = 507;
inline constexpr UINT kTransportBatchMenu = 510;

// One run of the fee-item rule: the fee and its write-off, close and reopen ids (0: none).
struct TransportFeeRun {
    const char* fee;
    UINT verifyId;
    UINT closeId;
    UINT reopenId;
};

// The runs on the row menu, in order.
[[nodiscard]] std::span<const TransportFeeRun> TransportFeeRuns();

// A batch item: its id and the fee field it opens the batch write-off for; null where the
// write-off base's own command (a fee kind) answers the id.
struct TransportBatchItem {
    UINT id;
    const char* fee;
};

[[nodiscard]] std::span<const TransportBatchItem> TransportBatchItems();
// The fee of a batch item of the page; null when the id is not one of them or the base answers it.
[[nodiscard]] const char* TransportBatchFee(UINT id);

// Puts the two menus into the resource table (once).
void RegisterTransportWriteOffMenus();
