#pragma once
// The session's region list indexed for the waybill import: by level, by id, by parent and by
// the parent's short name, so that resolving the regions of a row scans only the entries that
// can match, in the list's own order.

#include <map>
#include <string>
#include <vector>

#include "Tavo/excel/import/ImportSessionData.h"

class CAPPParamItem;

class CImportRegionIndex
{
  public:
    explicit CImportRegionIndex(const std::vector<ImportRegion>& regions);

    // Fills the province, city and county fields of one party ("consignor", "consignee" or
    // empty) from its station and its address. Never fails.
    void ResolveRegion(const char* prefix, CAPPParamItem& row) const;

    // Entries the last calls compared, for tests that count the work.
    [[nodiscard]] long long Visited() const { return m_visited; }

  private:
    using Entries = std::vector<const ImportRegion*>;
    [[nodiscard]] const ImportRegion* ById(const std::string& id) const;
    // The first entry of the list whose name (or short name) the text holds.
    [[nodiscard]] const ImportRegion* FirstNamedIn(const Entries* entries, const std::string& text,
                                                   const char* level = nullptr) const;

    std::vector<ImportRegion> m_regions;
    Entries m_levels[4];
    std::map<std::string, const ImportRegion*> m_byId;
    std::map<std::string, Entries> m_byPid;
    std::map<std::string, Entries> m_byPsname;
    mutable long long m_visited = 0;
};
