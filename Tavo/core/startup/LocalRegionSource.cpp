/*
 * Reads one level of the region tree from the local store on each call, keeping nothing between
 * calls: an empty parent code selects by level, any other code by parent.
 */
#include "Tavo/core/startup/LocalRegionSource.h"

#include "Tavo/store/LogisticsDB.h"
#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

namespace
{

// Provinces are the regions of the first level; every other level hangs below its parent's id.
constexpr const char* kProvinceLevel = "1";

} // namespace

std::vector<RegionEntry> CLocalRegionSource::Children(const CString& parentCode)
{
    CAPPParamItem rows;
    const bool top = parentCode.IsEmpty();
    // A closed store or a failed query gives an empty list, the same answer as a region without
    // children.
    if (!theLogisticsDB.IsOpen() ||
        theLogisticsDB.QueryRegions(top ? CString() : parentCode, top ? CString(kProvinceLevel) : CString(),
                                    FALSE, &rows) != 0)
        return {};
    std::vector<RegionEntry> regions;
    regions.reserve(rows.children.size());
    for (const auto& row : rows.children) {
        RegionEntry entry;
        entry.code = row->GetChildValue("id").c_str();
        entry.name = row->GetChildValue("name").c_str();
        Utf8ToGbk(entry.name);
        // A region without an id could not be asked for its children later, so it is left out.
        if (!entry.code.IsEmpty())
            regions.push_back(entry);
    }
    return regions;
}
