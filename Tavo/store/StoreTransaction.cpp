/*
 * Opens a unit of work as a savepoint or a transaction, remembers which in m_savepoint, and ends
 * it by the matching calls while m_state is Open.
 */
#include "Tavo/store/StoreTransaction.h"

#include "Tavo/store/SQLite.h"

CStoreTransaction::CStoreTransaction(CSQLite& db) : m_db(db)
{
    if (!db.IsOpen())
        return;
    m_savepoint = db.InTransaction();
    const bool begun = m_savepoint ? db.OpenSavepoint() : db.BeginExclusive();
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
    const bool committed = m_savepoint ? m_db.ReleaseSavepoint() : m_db.Commit();
    // The state is still Open here, so Rollback does act.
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
        // SQLite keeps a savepoint after rolling back to it, so it is released too.
        if (m_db.RollbackToSavepoint())
            (void)m_db.ReleaseSavepoint();
        return;
    }
    // A failed statement may already have ended the transaction; only an open one is undone.
    if (m_db.InTransaction())
        (void)m_db.Rollback();
}
