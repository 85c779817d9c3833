#include "Tavo/framework/dialog/saving/StoredTimeOfDay.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <string>
#include <string_view>

void KeepStoredTimesOfDay(const CControlItem& form, const CRZTable& stored, CAPPParamItem& record)
{
    constexpr size_t kDateLength = 10; // "yyyy-mm-dd"
    for (const CControlItem* field : form.GetChildren()) {
        // Boxes that show the time as well send what they show.
        if (field->type != ControlKind::Date)
            continue;
        CAPPParamItem* sent = record.FindChild(field->name.str());
        const std::string kept = stored.GetValue(field->name).str();
        if (sent == nullptr || kept.size() <= kDateLength || kept[kDateLength] != ' ')
            continue;
        if (sent->value == std::string_view(kept).substr(0, kDateLength))
            sent->value = kept;
    }
}
