// Limits of print templates (see the header).

#include "Tavo/framework/print/PrintTemplateLimits.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/LogisticsDB.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/GdiPlusImage.h"
#include "platform/gdi/Jpeg.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <vector>

namespace
{

// Returns 1 when the value had to move and 0 when it already lay in low..high, so that callers add
// the results up as a count of changes.
int ClampValue(LONG& v, int low, int high)
{
    const LONG clamped = std::clamp<LONG>(v, low, high);
    const int changed = clamped != v ? 1 : 0;
    v = clamped;
    return changed;
}

// Each edge is held on its own, so one rectangle can count as four changes: a right edge of 25000
// becomes 20000 while the other three stay.
int ClampRect(CRect& r)
{
    int changed = 0;
    for (LONG* v : {&r.left, &r.top, &r.right, &r.bottom})
        changed += ClampValue(*v, -kMaxTemplateSide, kMaxTemplateSide);
    return changed;
}

// A size outside 0..200 is reset, not moved to the nearest limit: 250 becomes 0, not 200.
int ClampFont(int& size)
{
    if (size >= 0 && size <= kMaxTemplateFontSize)
        return 0;
    size = 0; // the layout's or the default size then
    return 1;
}

// Clamps the item, then its children depth first. The budget is one count shared by the whole
// tree, so the descendants of an early child use it up before that child's later siblings are
// reached; the root itself is not charged.
int ClampItem(CControlItem* item, int& budget)
{
    int changed = ClampRect(item->name_rc) + ClampRect(item->value_rc);
    changed += ClampFont(item->name_font_size) + ClampFont(item->value_font_size);
    if (item->row_height < 0 || item->row_height > kMaxTemplateSide) {
        item->row_height = 0;
        ++changed;
    }
    // Children past the budget are only noted here and removed after the loop, so that the removal
    // cannot disturb the walk.
    std::vector<CControlItem*> dropped;
    for (CControlItem* child : item->GetChildren()) {
        if (budget <= 0) {
            dropped.push_back(child);
            continue;
        }
        --budget;
        changed += ClampItem(child, budget);
    }
    for (CControlItem* child : dropped) {
        item->RemoveChild(child);
        delete child;
        // Counts once for the dropped child, however many elements lie below it.
        ++changed;
    }
    return changed;
}

// Unlike the print clamp, the lower bound is 0, so negative edges move to 0. maxSide must not be
// negative, since std::clamp needs its low bound no higher than its high one.
int ClampScreenItem(CControlItem& item, int maxSide)
{
    int changed = 0;
    for (CRect* r : {&item.name_rc, &item.value_rc}) {
        for (LONG* v : {&r->left, &r->top, &r->right, &r->bottom})
            changed += ClampValue(*v, 0, maxSide);
    }
    for (CControlItem* child : item.GetChildren())
        changed += ClampScreenItem(*child, maxSide);
    return changed;
}

// Counts descendants without the item itself: two children, one of them with three of its own,
// give 5.
long long CountElements(const CControlItem& item)
{
    long long count = 0;
    for (const CControlItem* child : item.GetChildren())
        count += 1 + CountElements(*child);
    return count;
}

// The first picture of the item's tree larger than a decode may be, named with its size; empty
// when none is.
CString PictureBeyondLimit(const CControlItem& item)
{
    CString reason;
    if ((item.type == ControlKind::Jpg || item.type == ControlKind::Png) && item.picture_data != nullptr &&
        item.picture_length > 0) {
        UINT width = 0;
        UINT height = 0;
        const uint64_t limit = platform::JpegPixelLimit();
        // Bytes whose size cannot be read are not refused here. The product is taken in 64 bits,
        // as 70000 x 70000 pixels is 4.9 billion and would not fit in 32.
        if (platform::ReadPictureSize(item.picture_data, static_cast<size_t>(item.picture_length), width,
                                      height) &&
            static_cast<uint64_t>(width) * height > limit) {
            reason.Format("图片“%s”有%u×%u像素，多于%llu百万像素", item.name.GetString(), width, height,
                          static_cast<unsigned long long>(limit / 1000000));
            return reason;
        }
    }
    for (const CControlItem* child : item.GetChildren()) {
        reason = PictureBeyondLimit(*child);
        if (!reason.IsEmpty())
            return reason;
    }
    return reason;
}

} // namespace

CString PageBeyondBounds(const CControlItem* layout, int width, int height)
{
    CString reason;
    // The bound is on the area, not on the sides: 20000 x 4000 units is 80,000,000, under A0's
    // 99,994,900, and passes although it is longer than an A0 sheet.
    if (static_cast<long long>(width) * height > kMaxPageArea) {
        reason.Format("纸张%d×%d毫米，大于A0", width / 10, height / 10);
        return reason;
    }
    if (layout == nullptr)
        return reason;
    if (const long long elements = CountElements(*layout); elements > kMaxPageElements) {
        reason.Format("有%lld个元素，多于%d个", elements, kMaxPageElements);
        return reason;
    }
    return PictureBeyondLimit(*layout);
}

CString PrintTemplateTitle(const CString& printType, const CString& templateId)
{
    // Stored names are looked up only for a positive id within a session; otherwise, or when no
    // row has that id, the print type serves as the title.
    if (IsPositiveIntString(templateId.str()) && DialogEnvironment().HasSession()) {
        CAPPParamItem rows;
        (void)theLogisticsDB.QueryPrintTemplates(DialogEnvironment().GetCompanyId(), CString(), printType,
                                                 CString(), &rows, FALSE, FALSE);
        for (const auto& row : rows.children)
            if (row->GetChildValue("id") == templateId.str())
                return CString(platform::Utf8ToGbkString(row->GetChildValue("name")));
    }
    return printType;
}

CString PageRefusal(const CString& templateName, const CString& reason)
{
    CString text;
    text.Format("打印模板“%s”超出可打印的范围（%s），未打印！", templateName.GetString(), reason.GetString());
    return text;
}

int ClampPrintTemplate(CControlItem* root)
{
    if (root == nullptr)
        return 0;
    int budget = kMaxTemplateElements;
    const int changed = ClampItem(root, budget);
    if (changed > 0)
        theLog.Write(kLogError, "%s,%d\ntemplate %s clamped in %d places", "MyDialog", __LINE__,
                     root->name.GetString(), changed);
    return changed;
}

// A null root counts as nothing to change.
int ClampScreenForm(CControlItem* root, int maxSide)
{
    return root != nullptr ? ClampScreenItem(*root, maxSide) : 0;
}
