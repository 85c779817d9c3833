#pragma once
// An all-or-nothing unit of work on the connection: an exclusive transaction of its own, or a
// savepoint inside the caller's transaction. Anything not committed is rolled back.

class CSQLite;

class CStoreTransaction
{
  public:
    explicit CStoreTransaction(CSQLite& db);
    ~CStoreTransaction();
    CStoreTransaction(const CStoreTransaction&) = delete;
    CStoreTransaction& operator=(const CStoreTransaction&) = delete;

    // False when the transaction or savepoint could not be opened; nothing may then be written.
    [[nodiscard]] bool IsOpen() const { return m_state == State::Open; }
    // Makes the work durable (or part of the caller's transaction); on failure rolls it back.
    [[nodiscard]] bool Commit();
    // Undoes the work; nothing when already finished.
    void Rollback();

  private:
    enum class State { Failed, Open, Done };

    CSQLite& m_db;
    State m_state = State::Failed;
    bool m_savepoint = false;
};
