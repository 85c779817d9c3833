#include "Tavo/store/DurableCommits.h"

#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"

namespace
{

// SQLite's FULL level of "synchronous": a commit is on disk when it returns.
constexpr long long kSynchronousFull = 2;

// The connection's level (0 off .. 3 extra), or -1 when it cannot be read.
long long SynchronousLevel(CLogisticsDB& db)
{
    long long level = -1;
    (void)db.ReadRows(CSqlText("PRAGMA synchronous"), [&](CSqlStatement& row) { level = row.Int64(0); });
    return level;
}

} // namespace

bool MakeCommitsDurable(CLogisticsDB& db)
{
    if (SynchronousLevel(db) >= kSynchronousFull)
        return true;
    if (db.InTransaction() || !db.Execute("PRAGMA synchronous=FULL"))
        return false;
    return SynchronousLevel(db) >= kSynchronousFull;
}
