#pragma once
// Marks that must outlive a crash (a request sent, a waybill uploaded) need each commit on disk
// when it returns: SQLite's "synchronous" at FULL or above on the connection.

class CLogisticsDB;

// Raises the connection to FULL when it runs lower; false when it cannot. SQLite takes a new
// level only outside a transaction, so inside one the connection must already be there.
[[nodiscard]] bool MakeCommitsDurable(CLogisticsDB& db);
