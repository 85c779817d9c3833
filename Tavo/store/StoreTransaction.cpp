#include "Tavo/store/StoreTransaction.h"

#include "Tavo/store/SQLite.h"

// One name serves every level: SQLite releases and rolls back to the innermost of that name.
static const char kSavepoint[] = "SAVEPOINT tavo_unit";
static const char kRelease[] = "RELEASE tavo_unit";
static const char kRollbackTo[] = "ROLLBACK TO tavo_unit";

CStoreTransaction::CStoreTransaction(CSQLite& db) : m_db(db)
{
    if (!db.IsOpen())
        return;
    m_savepoint = db.InTransaction();
    const bool begun = m_savepoint ? db.Exec(kSavepoint) : db.BeginExclusive();
    m_state = begun ? State::Open : State::Failed;
}

CStoreTransaction::~CStoreTransaction()
{
    Rollback();
}

bool CStoreTransaction::Commit()
{
    if (m_state != State::Open)
        return false;
    const bool committed = m_savepoint ? m_db.Exec(kRelease) : m_db.Commit();
    if (!committed) {
        Rollback();
        return false;
    }
    m_state = State::Done;
    return true;
}

void CStoreTransaction::Rollback()
{
    if (m_state != State::Open)
        return;
    m_state = State::Done;
    if (m_savepoint) {
        if (m_db.Exec(kRollbackTo))
            (void)m_db.Exec(kRelease);
        return;
    }
    // A failed statement may already have ended the transaction; only an open one is undone.
    if (m_db.InTransaction())
        (void)m_db.Rollback();
}
