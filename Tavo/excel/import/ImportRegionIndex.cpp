/*
 * Guesses the regions of a waybill party by substring matches against the region list. The
 * constructor copies the list and builds tables of pointers into that copy, which the lookups then
 * read. ResolveRegion goes from wide to narrow: it takes a city or county from the station when
 * the row has no province, otherwise a province and then a city from the address, and last a
 * county under the region found. Row fields are read and written as UTF-8, while names are matched
 * in GBK.
 */
#include "Tavo/excel/import/ImportRegionIndex.h"

#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

namespace
{

// Whether the text holds the part, on character boundaries; an empty part is in no text.
bool Holds(const std::string& text, const std::string& part)
{
    return !part.empty() && CString(text).Find(part.c_str()) >= 0;
}

// Row fields hold UTF-8 and the list's names are GBK; without this conversion Holds would miss
// Chinese names. Set converts back.
std::string Gbk(const CAPPParamItem& row, const std::string& field)
{
    return platform::Utf8ToGbkString(row.GetChildValue(field));
}

std::string TrimmedGbk(const CAPPParamItem& row, const std::string& field)
{
    CString text(Gbk(row, field));
    text.Trim();
    return text.str();
}

void Set(CAPPParamItem& row, const std::string& field, const std::string& gbk)
{
    row.SetChildValue(field, platform::GbkToUtf8String(gbk));
}

int LevelOf(const std::string& level)
{
    // A level other than these three goes to slot 0, which ResolveRegion does not search, but the
    // entry can still be reached by id, by parent and by short name.
    return level == "1" ? 1 : level == "2" ? 2 : level == "3" ? 3 : 0;
}

} // namespace

CImportRegionIndex::CImportRegionIndex(const std::vector<ImportRegion>& regions) : m_regions(regions)
{
    // The tables point into m_regions, so it must not grow, shrink or be reassigned once this loop
    // has run.
    for (const ImportRegion& region : m_regions) {
        m_levels[LevelOf(region.level)].push_back(&region);
        // When an id occurs twice, emplace keeps the first entry.
        m_byId.emplace(region.id, &region);
        m_byPid[region.pid].push_back(&region);
        m_byPsname[region.psname].push_back(&region);
    }
}

const ImportRegion* CImportRegionIndex::ById(const std::string& id) const
{
    const auto found = m_byId.find(id);
    return found != m_byId.end() ? found->second : nullptr;
}

const ImportRegion* CImportRegionIndex::FirstNamedIn(const Entries* entries, const std::string& text,
                                                     const char* level) const
{
    if (entries == nullptr)
        return nullptr;
    for (const ImportRegion* region : *entries) {
        // The counter changes in const methods without a lock, so one index must not serve two
        // threads at once.
        ++m_visited;
        if (level != nullptr && region->level != level)
            continue;
        if (Holds(text, region->name) || Holds(text, region->sname))
            return region;
    }
    return nullptr;
}

void CImportRegionIndex::ResolveRegion(const char* prefix, CAPPParamItem& row) const
{
    // "consignor" gives "consignor_province", while a null or empty prefix gives plain "province".
    const std::string base = prefix != nullptr && *prefix ? std::string(prefix) + "_" : std::string();
    const std::string provinceField = base + "province";
    const std::string cityField = base + "city";
    const std::string countyField = base + "county";
    const std::string address = TrimmedGbk(row, base + "address");
    // An empty prefix counts as the receiving side and takes the destination station.
    const bool consignor = base == "consignor_";
    const std::string station = Gbk(row, consignor ? "origin_station" : "dest_station");
    const std::string province = Gbk(row, provinceField);

    std::string regionId;
    std::string provinceShort;
    // A province short name found in the list; without one, the searches by short name would
    // look under an unrelated province and fill in a wrong city or county.
    bool provinceMatched = false;
    bool countyFound = false;
    bool toCounty = false;

    if (!station.empty() && province.empty()) {
        const ImportRegion* city = nullptr;
        for (const ImportRegion* region : m_levels[2]) {
            ++m_visited;
            // The test runs the other way round than for an address: the list's name must hold the
            // station, so "Hangzhou" finds an entry "Hangzhou City".
            if (Holds(region->name, station)) {
                city = region;
                break;
            }
        }
        if (city != nullptr) {
            if (const ImportRegion* parent = ById(city->pid))
                Set(row, provinceField, parent->name);
            Set(row, cityField, city->name);
            regionId = city->id;
            // The address is no longer searched for a province or city, only for a county under
            // this city; provinceMatched stays false, so no search by short name follows.
            toCounty = true;
        } else {
            for (const ImportRegion* county : m_levels[3]) {
                ++m_visited;
                if (!Holds(county->name, station))
                    continue;
                if (const ImportRegion* parent = ById(county->pid)) {
                    Set(row, cityField, parent->name);
                    if (const ImportRegion* grand = ById(parent->pid))
                        Set(row, provinceField, grand->name);
                }
                Set(row, countyField, county->name);
                return;
            }
        }
    }

    if (!toCounty) {
        if (address.empty())
            return;
        const ImportRegion* matched = nullptr;
        for (const ImportRegion* region : m_levels[1]) {
            ++m_visited;
            // A typed province may be shorter than the list's name, so the name must hold it; an
            // address is longer, so it must hold the name.
            const bool hit = !province.empty()
                                 ? Holds(region->name, province) || Holds(region->sname, province)
                                 : Holds(address, region->name) || Holds(address, region->sname);
            if (hit) {
                matched = region;
                break;
            }
        }
        if (matched != nullptr) {
            if (province.empty())
                Set(row, provinceField, matched->name);
            regionId = matched->id;
            provinceShort = matched->sname;
            provinceMatched = true;
        }

        const ImportRegion* city = nullptr;
        if (Gbk(row, cityField).empty() && !regionId.empty()) {
            const auto children = m_byPid.find(regionId);
            city = FirstNamedIn(children != m_byPid.end() ? &children->second : nullptr, address, "2");
        }
        if (city == nullptr && provinceMatched) {
            const auto under = m_byPsname.find(provinceShort);
            if (under != m_byPsname.end()) {
                for (const ImportRegion* region : under->second) {
                    ++m_visited;
                    if ((region->level == "2" || region->level == "3") &&
                        (Holds(address, region->name) || Holds(address, region->sname))) {
                        city = region;
                        countyFound = region->level == "3";
                        break;
                    }
                }
            }
        }
        if (city != nullptr) {
            Set(row, cityField, city->name);
            regionId = city->id;
        }
    }

    if (countyFound || !Gbk(row, countyField).empty())
        return;
    // When no city was matched, regionId may still be the province, whose cities the level test
    // passes over.
    const auto children = m_byPid.find(regionId);
    if (const ImportRegion* county =
            FirstNamedIn(children != m_byPid.end() ? &children->second : nullptr, address, "3")) {
        Set(row, countyField, county->name);
        return;
    }
    if (!provinceMatched)
        return;
    const auto under = m_byPsname.find(provinceShort);
    if (const ImportRegion* county =
            FirstNamedIn(under != m_byPsname.end() ? &under->second : nullptr, address, "3"))
        Set(row, cityField, county->name);
}
