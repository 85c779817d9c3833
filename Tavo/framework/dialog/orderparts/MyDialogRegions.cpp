// Province, city and county choices of the consignor and consignee sides, filled from the
// session's region tree. A refill keeps the shown name selected when the new list holds it, and
// only a selected entry carries the choice down to the next level.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/base/CodePage.h"

#include <initializer_list>
#include <string>

namespace
{

using RegionNames = std::initializer_list<const char*>;

// The item names one side may use at each level, in order of preference: FirstRegionItem takes the
// first that exists on the dialog. The list cityForCounty is separate because the city level also
// accepts a station field, while the county level does not when it has to look up the city itself.
struct RegionSideNames {
    RegionNames province;
    RegionNames city;
    RegionNames county;
    RegionNames cityForCounty; // where the county level reads its city from
};

const RegionSideNames kConsignorSide = {{"consignor_province", "origin_province"},
                                        {"consignor_city", "origin_city", "origin_station"},
                                        {"consignor_county", "origin_county"},
                                        {"consignor_city", "origin_city"}};
const RegionSideNames kConsigneeSide = {{"consignee_province", "dest_province", "province"},
                                        {"consignee_city", "dest_city", "city", "dest_station"},
                                        {"consignee_county", "dest_county", "county"},
                                        {"consignee_city", "dest_city", "city"}};

const RegionSideNames& RegionSide(BOOL consignorSide)
{
    return consignorSide ? kConsignorSide : kConsigneeSide;
}

// Presence alone decides. If consignor_city exists but is no combo, origin_city is not tried and
// nothing is filled at that level.
CControlItem* FirstRegionItem(const CMyDialog& dialog, RegionNames names)
{
    for (const char* name : names) {
        if (CControlItem* item = dialog.FindItem(name))
            return item;
    }
    return nullptr;
}

// A null item, another kind of control and a combo whose window does not exist all give null,
// which the callers treat as nothing to fill or nothing selected.
CMyComboBox* LiveRegionCombo(const CControlItem* item)
{
    if (item == nullptr || item->type != ControlKind::Combo)
        return nullptr;
    auto* box = dynamic_cast<CMyComboBox*>(item->window);
    return box != nullptr && box->GetSafeHwnd() != nullptr ? box : nullptr;
}

// The selected entry's code; false when the item is no live combo or nothing is selected.
bool SelectedRegionCode(const CControlItem* item, CString& code)
{
    CMyComboBox* box = LiveRegionCombo(item);
    const int selected = box != nullptr ? box->GetCurSel() : -1;
    if (selected < 0)
        return false;
    const char* text = box->GetItemCode(selected);
    // An entry without a code still counts as selected and yields an empty code.
    code = text != nullptr ? text : "";
    return true;
}

// Lists the regions of the level (under parentId below the provinces) in the tree's order and
// returns whether an entry ended up selected. Only the listed names are converted to GBK.
bool RefillRegions(CControlItem* item, const char* level, const CString& parentId)
{
    CMyComboBox* box = LiveRegionCombo(item);
    const CAPPParamItem* tree =
        DialogEnvironment().HasSession() ? DialogEnvironment().GetRegionTree() : nullptr;
    // This check has to come before ResetContent: without a session or a tree the old list then
    // stays in place.
    if (box == nullptr || tree == nullptr)
        return false;
    box->ResetContent();
    // Level 1 holds the provinces, which ignore parentId. For level 2 and parent 12, only nodes
    // with level 2 and pid 12 are listed.
    const bool province = std::string(level) == "1";
    for (const auto& node : tree->children) {
        if (node->GetChildValue("level") != level)
            continue;
        if (!province && node->GetChildValue("pid") != parentId.str())
            continue;
        // The id is added as the entry's code. SelectedRegionCode hands it back, and the next
        // level down compares it with pid, which is what links the three lists.
        const std::string name = platform::Utf8ToGbkString(node->GetChildValue("name"));
        (void)box->AddItem(name.c_str(), node->GetChildValue("id").c_str(), "", FALSE);
    }
    return box->GetCurSel() >= 0;
}

} // namespace

// Starts the cascade at the top. If no province ends up selected, the city and county lists are
// not touched and keep their entries.
void CMyDialog::FillRegionCombos(BOOL consignorSide)
{
    CControlItem* province = FirstRegionItem(*this, RegionSide(consignorSide).province);
    CString code;
    // The refill must run first, since it decides which entry the code is then read from.
    if (RefillRegions(province, "1", "") && SelectedRegionCode(province, code))
        FillCityCombo(consignorSide, code);
}

void CMyDialog::FillCityCombo(BOOL consignorSide, const CString& provinceId)
{
    const RegionSideNames& side = RegionSide(consignorSide);
    CString parent = provinceId;
    // An empty provinceId means the province currently selected on the form. With none selected,
    // the city list stays as it was.
    if (parent.IsEmpty() && !SelectedRegionCode(FirstRegionItem(*this, side.province), parent))
        return;
    CControlItem* city = FirstRegionItem(*this, side.city);
    CString code;
    // The code is handed on, not looked up again, so a city chosen in a station field still
    // reaches the counties although cityForCounty does not name it.
    if (RefillRegions(city, "2", parent) && SelectedRegionCode(city, code))
        FillCountyCombo(consignorSide, code);
}

void CMyDialog::FillCountyCombo(BOOL consignorSide, const CString& cityId)
{
    const RegionSideNames& side = RegionSide(consignorSide);
    CString parent = cityId;
    // The form is read only when the caller gives no cityId, and a station field is not considered
    // here.
    if (parent.IsEmpty() && !SelectedRegionCode(FirstRegionItem(*this, side.cityForCounty), parent))
        return;
    (void)RefillRegions(FirstRegionItem(*this, side.county), "3", parent);
}

// Runs the cascade over items named by the caller and stops at the city: the empty county name it
// passes ends the chain in FillCityComboNamed.
void CMyDialog::FillProvinceComboNamed(const char* provinceItem, const char* cityItem)
{
    CControlItem* province = provinceItem != nullptr ? FindItem(provinceItem) : nullptr;
    CString code;
    if (RefillRegions(province, "1", "") && SelectedRegionCode(province, code) && cityItem != nullptr &&
        *cityItem != '\0')
        FillCityComboNamed(provinceItem, cityItem, "", code);
}

void CMyDialog::FillCityComboNamed(const char* provinceItem, const char* cityItem, const char* countyItem,
                                   const CString& provinceId)
{
    CString parent = provinceId;
    // Without a provinceId the named province item supplies it; a null name counts as nothing
    // selected, and the call ends with the lists unchanged.
    if (parent.IsEmpty() &&
        !SelectedRegionCode(provinceItem != nullptr ? FindItem(provinceItem) : nullptr, parent))
        return;
    CControlItem* city = cityItem != nullptr ? FindItem(cityItem) : nullptr;
    CString code;
    if (RefillRegions(city, "2", parent) && SelectedRegionCode(city, code) && countyItem != nullptr &&
        *countyItem != '\0')
        FillCountyComboNamed(provinceItem, cityItem, countyItem, code);
}

// The province name is not needed, because the city's code alone picks the counties by their pid.
void CMyDialog::FillCountyComboNamed(const char* /*provinceItem*/, const char* cityItem,
                                     const char* countyItem, const CString& cityId)
{
    CString parent = cityId;
    if (parent.IsEmpty() && !SelectedRegionCode(cityItem != nullptr ? FindItem(cityItem) : nullptr, parent))
        return;
    (void)RefillRegions(countyItem != nullptr ? FindItem(countyItem) : nullptr, "3", parent);
}
