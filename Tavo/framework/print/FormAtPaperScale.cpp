// A dialog's own form at paper scale for one print (see the header).

#include "Tavo/framework/print/FormAtPaperScale.h"

#include "Tavo/schema/registry/ControlItem.h"

#include <cmath>

namespace
{

int ToPaper(int pixels)
{
    return static_cast<int>(std::lround(pixels * CFormAtPaperScale::kTenthsPerPixel));
}

CRect ToPaper(const CRect& r)
{
    return CRect(ToPaper(r.left), ToPaper(r.top), ToPaper(r.right), ToPaper(r.bottom));
}

} // namespace

CFormAtPaperScale::CFormAtPaperScale(CControlItem& form)
{
    Scale(form);
}

CFormAtPaperScale::~CFormAtPaperScale()
{
    for (const KeptBoxes& kept : m_kept) {
        kept.item->name_rc = kept.name;
        kept.item->value_rc = kept.value;
        kept.item->row_height = kept.rowHeight;
    }
}

void CFormAtPaperScale::Scale(CControlItem& item)
{
    m_kept.push_back({&item, item.name_rc, item.value_rc, item.row_height});
    item.name_rc = ToPaper(item.name_rc);
    item.value_rc = ToPaper(item.value_rc);
    if (item.row_height > 0)
        item.row_height = ToPaper(item.row_height);
    for (CControlItem* child : item.GetChildren())
        Scale(*child);
}
