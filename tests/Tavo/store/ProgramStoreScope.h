#pragma once
// The program's own store (theLogisticsDB) on a tavo.db of its own for one test, with the
// registry's table definitions loaded; closed when the scope goes, so the next test starts from
// nothing.

#include <string>

#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "tests/support/TempDir.h"

class ProgramStoreScope
{
  public:
    ProgramStoreScope() = default;
    ProgramStoreScope(const ProgramStoreScope&) = delete;
    ProgramStoreScope& operator=(const ProgramStoreScope&) = delete;
    ~ProgramStoreScope() { theLogisticsDB.Close(); }

    // Opens tavo.db in the scope's folder; with migrate, its local tables are made from the
    // registry (callers that start the store the way the program does pass false).
    [[nodiscard]] bool Open(bool migrate = true) { return Open(m_dir.File("tavo.db"), migrate); }
    [[nodiscard]] bool Open(const std::string& path, bool migrate = true)
    {
        theTableContainer.Clear();
        theTableContainer.LoadDefinitions();
        if (!theLogisticsDB.Open(path.c_str()))
            return false;
        return !migrate || theLogisticsDB.MigrateLocalTables() == 0;
    }

    // The scope's folder, ending with '/', and a file in it.
    [[nodiscard]] const std::string& Folder() const { return m_dir.Path(); }
    [[nodiscard]] std::string File(const std::string& name) const { return m_dir.File(name); }

  private:
    TempDir m_dir;
};
