#include "Tavo/store/StoreTransaction.h"

#include <string>

#include "Tavo/store/SQLite.h"

// One name serves every level: SQLite releases and rolls back to the innermost of that name.
static const std::string kSavepoint = "SAVEPOINT tavo_unit";
static const std::string kRelease = "RELEASE tavo_unit";
static const std::string kRollbackTo = "ROLLBACK TO tavo_unit";

CStoreTransaction::CStoreTransaction(CSQLite& db) : m_db(db)
{
    if (!db.IsOpen())
        return;
    m_savepoint = db.InTransaction();
    const bool begun = m_savepoint ? db.ExecPrepared(kSavepoint) : db.BeginExclusive();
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
    const bool committed = m_savepoint ? m_db.ExecPrepared(kRelease) : m_db.Commit();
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
        if (m_db.ExecPrepared(kRollbackTo))
            (void)m_db.ExecPrepared(kRelease);
        return;
    }
    // A failed statement may already have ended the transaction; only an open one is undone.
    if (m_db.InTransaction())
        (void)m_db.Rollback();
}
