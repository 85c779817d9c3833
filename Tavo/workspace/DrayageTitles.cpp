/*
 * Looks the title up in a small table: the drayage type picks the row, the id picks the column.
 */
#include "Tavo/workspace/DrayageTitles.h"

#include "Tavo/core/Session.h"
#include "platform/base/CString.h"

namespace
{

struct DrayageNames {
    const char* type;
    const char* list;
    const char* detail;
};

// The last row answers every other value, the empty one included.
constexpr DrayageNames kNames[] = {
    {"dispatch", "派车记录", "派车明细"},
    {"delivery", "送货记录", "送货明细"},
    {"pickup", "提货记录", "提货明细"},
    {nullptr, "短驳记录", "短驳明细"},
};

} // namespace

CString DrayageTitle(int id, const CString& drayageType)
{
    if (id != kDrayageListId && id != kDrayageDetailId)
        return {};
    for (const DrayageNames& names : kNames) {
        // The null type matches any text, so its row must stay last; it is tested first to keep
        // null out of the comparison.
        if (names.type == nullptr || drayageType == names.type)
            return id == kDrayageListId ? names.list : names.detail;
    }
    return {};
}

CString SessionDrayageTitle(int id)
{
    // Without a session the type is empty, which gives the last row's titles.
    return DrayageTitle(id, theSession != nullptr ? theSession->drayageType : CString());
}
