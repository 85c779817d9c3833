/*
 * Builds a print layout as a tree of control items: NewPrintRoot makes the root, and the title and
 * signatures are hung below a given parent through AddPrintField. The department, the employee and
 * the date are read while the layout is built, so it keeps the values of that moment.
 */
#include "Tavo/tms/transportorder/TransportOrderPrintFields.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/CaptionedItem.h"
#include "platform/base/CodePage.h"

namespace transport_print
{

CControlItem* AddPrintField(CControlItem* parent, const char* name, const char* type, const char* dbType,
                            const char* caption, const CRect& nameRect, const CRect& valueRect, UINT fmt,
                            UINT namealign)
{
    CControlItem* item = NewCaptionedItem(name, caption, type, dbType);
    item->name_rc = nameRect;
    item->value_rc = valueRect;
    // The flags and alignment replace what the new item had instead of adding to it, so a caller
    // has to pass every bit it needs.
    item->fmt = fmt;
    item->namealign = namealign;
    return AddedOrDropped(*parent, item);
}

std::unique_ptr<CControlItem> NewPrintRoot(const char* table, int width, int height)
{
    auto root = std::make_unique<CControlItem>();
    root->name = table;
    root->type = "note";
    root->db_type = "table";
    // The caption box has no height, which leaves the full page to the value box.
    root->name_rc.SetRect(0, 0, width, 0);
    root->value_rc.SetRect(0, 0, width, height);
    root->SetFontSpec("微软雅黑", 9, 400, TRUE, FALSE);
    root->SetFontSpec("微软雅黑", 9, 400, FALSE, FALSE);
    root->bk_color = kPaletteCanvas;
    root->text_color = kPaletteGrey16Text;
    return root;
}

void AddPrintTitle(CControlItem* root, const char* listName, int right)
{
    const CSession& session = SessionOrDefaults();
    // The session holds the department's title in UTF-8.
    const CString department =
        session.departmentTitle.IsEmpty() ? session.departmentName : session.departmentTitle;
    // Only the department's text is converted; listName is appended as it stands and so has to be
    // in the display code page already.
    const CString title = CString(platform::Utf8ToGbkString(department.str()).c_str()) + listName;
    if (CControlItem* heading = AddPrintField(root, "title", "text", "", title, CRect(100, 50, right, 190),
                                              CRect(), 0, kAlignCenter)) {
        heading->SetFontSpec("微软雅黑", 18, 600, TRUE, FALSE);
        heading->SetFontSpec("微软雅黑", 18, 600, FALSE, FALSE);
    }
}

void AddSignatureFields(CControlItem* bar, int width, int height, const char* dateCaption)
{
    // The signature strip is 70 units (7 mm) high and ends 3 mm above the page's lower edge: on a
    // height of 1400 it runs from 1300 to 1370.
    const int top = height - 100;
    const int bottom = height - 30;
    (void)AddPrintField(bar, "custom_sign", "text", "", "客户签章:", CRect(100, top, 280, bottom), CRect(),
                        0x280, kRightName);
    (void)AddPrintField(bar, "brokerage", "text", "", "经手人:", CRect(505, top, 685, bottom), CRect(), 0x280,
                        kRightName);
    if (CControlItem* lister =
            AddPrintField(bar, "lister", "edit", "string", "制表人:", CRect(910, top, 1090, bottom),
                          CRect(1090, top, 1315, bottom), 0x280, kRightName))
        lister->value = SessionOrDefaults().employeeName;
    // The date is placed from the right edge, the other three fields from the left. The lister
    // ends at 1315, so the two stay apart from a width of 1820 on; at 2100 the date's caption
    // starts at 1595.
    if (CControlItem* date = AddPrintField(bar, "print_date", "edit", "string", dateCaption,
                                           CRect(width - 505, top, width - 325, bottom),
                                           CRect(width - 325, top, width - 100, bottom), 0x280, kRightName))
        date->value = FormatDateOffset(0).c_str();
}

} // namespace transport_print
