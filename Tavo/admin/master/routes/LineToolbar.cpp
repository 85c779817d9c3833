#include "Tavo/admin/master/routes/LineToolbar.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/admin/master/routes/RZLineRegionDlg.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

const ToolButtonDef kRouteTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_line_new"},
    {.id = kCmdDelete, .caption = "删除", .right = "line_delete"},
    {.id = kCmdActivate, .caption = "启用", .right = "rz_line_active"},
    {.id = kCmdDeactivate, .caption = "停用", .right = "rz_line_deactive"},
    {.id = kCmdDeliveryAreas, .caption = "配送区域", .right = "dest_region"},
};

const ToolButtonDef kRegionTools[] = {
    {.id = kCmdDelete, .caption = "删除", .right = "line_delete"},
    {.id = kCmdDeliveryAreas, .caption = "配送区域", .right = "dest_region"},
};

bool IsStoppedLine(const CRZTable& record, bool hasStateField)
{
    return !hasStateField || record.GetValue("is_deactive") != "0";
}

} // namespace

std::span<const ToolButtonDef> RouteToolButtons()
{
    return kRouteTools;
}

std::span<const ToolButtonDef> RegionToolButtons()
{
    return kRegionTools;
}

void UpdateLineButtons(CMyDialog& page, bool hasStateField)
{
    CControlItem* list = page.m_mainListName.IsEmpty() ? nullptr : page.FindItem(page.m_mainListName);
    page.EnableItemById(kCmdDeliveryAreas,
                        list != nullptr && page.GetCurrentRecord(list) != nullptr ? TRUE : FALSE);
    int stopped = 0;
    int active = 0;
    (void)ForEachActingRow(page, list, [&](const CRZTable& record, bool) {
        ++(IsStoppedLine(record, hasStateField) ? stopped : active);
    });
    page.EnableItemById(kCmdActivate, stopped > 0 ? TRUE : FALSE);
    page.EnableItemById(kCmdDeactivate, active > 0 ? TRUE : FALSE);
    page.EnableItemById(kCmdDelete, stopped > 0 ? TRUE : FALSE);
}

void DeleteStoppedLines(CMyDialog& page)
{
    const CString& path = page.m_apiPaths[kPathDelete];
    if (path.IsEmpty() || page.m_mainListName.IsEmpty())
        return;
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    (void)ForEachActingRow(page, page.FindItem(page.m_mainListName), [&](const CRZTable& record, bool) {
        const CString id = record.GetValue("id");
        if (IsStoppedLine(record, true) && IsSavedRecordId(id.str()))
            items->AddChild("item", "")->AddChild("id", id.str());
    });
    if (items->children.empty())
        return;
    CString question;
    question.Format("    您真的要删除选中的【%d条】的记录吗?  删除后将不能恢复!",
                    static_cast<int>(items->children.size()));
    if (page.AskYesNo(question) != 1)
        return;
    page.PostDelete(path, page.m_mainListName, &request);
}

void OpenLineRegions(CMyDialog& page, const CString& lineId)
{
    if (!IsSavedRecordId(lineId.str()))
        return;
    CRZLineRegionDlg regions(&page);
    const CSize size = page.FitSizeToScreen(1024, 700);
    regions.SetDialogSize(size.cx, size.cy);
    regions.m_record.SetValue("id", lineId);
    (void)regions.DoModal();
    if (regions.GetSafeHwnd())
        regions.DestroyWindow();
}
