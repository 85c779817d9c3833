/*
 * Builds the common parts of printed statements as a tree of items: a root note, children placed
 * by rectangles, and a bottom bar with its own children. AddStatementPrintItem is the step the bar
 * and its fields go through, so a refused name shows up as null and the caller skips what depends
 * on it. The remaining functions prepare texts, amounts and column widths for such a page. The
 * operator's name and the department title come from the session, which may be null.
 */
#include "Tavo/finance/statements/StatementPrintLayout.h"

#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/StatementPrintHeading.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemContext.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>

// The root is allocated here and has no parent, so the caller must take ownership of it.
CControlItem* NewStatementPrintRoot(const CString& name, int width, int height)
{
    auto* root = new CControlItem;
    root->name = name;
    root->type = "note";
    root->db_type = "table";
    root->name_rc.SetRect(0, 0, width, 0);
    root->value_rc.SetRect(0, 0, width, height);
    SetCaptionAndValueFace(*root, 9, 400);
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;
    return root;
}

CControlItem* AddStatementPrintItem(CControlItem& parent, const char* name, const char* caption,
                                    const char* kind, const char* valueKind, const CRect& captionRect,
                                    const CRect& valueRect, UINT fmt, UINT align)
{
    auto* item = new CControlItem;
    item->name = name;
    item->displayname = caption;
    item->type = kind;
    item->db_type = valueKind;
    item->name_rc = captionRect;
    item->value_rc = valueRect;
    item->fmt = fmt;
    item->namealign = align;
    item->valuealign = align;
    // Once the parent accepts the item it belongs to the tree and the returned pointer is only for
    // further setup; a refused item is still ours and is deleted.
    if (!parent.AddChild(item)) {
        delete item;
        return nullptr;
    }
    return item;
}

void SetCaptionAndValueFace(CControlItem& item, int size, int weight)
{
    // The fourth argument selects which of the two faces is set, so both calls are needed for
    // caption and value to match.
    item.SetFontSpec("微软雅黑", size, weight, TRUE, FALSE);
    item.SetFontSpec("微软雅黑", size, weight, FALSE, FALSE);
}

CString StatementPrintTitle(const CString& customerUtf8)
{
    // A given customer name wins over the department title; with neither, the title is just the
    // fixed suffix. The names are converted from UTF-8 to GBK before the suffix is appended.
    std::string title = !customerUtf8.IsEmpty() ? platform::Utf8ToGbkString(customerUtf8.str())
                        : theSession != nullptr ? platform::Utf8ToGbkString(theSession->departmentTitle.str())
                                                : std::string();
    title += "客户";
    title += "【对账单】";
    return CString(title.c_str());
}

void AddStatementPrintBottomBar(CControlItem& root, int W, int H)
{
    CControlItem* bar =
        AddStatementPrintItem(root, "bottom_bar", "", "container", "", CRect(100, H - 100, 0, 280),
                              CRect(100, H - 100, W - 100, H + 180), 0, kAlignLeft);
    if (bar == nullptr)
        return;
    // The signature's caption is as wide as it prints, never into the hand-over's box beside it.
    const int signWidth = std::clamp(StatementCaptionWidth(root, "客户签章:"), 150, 337);
    (void)AddStatementPrintItem(*bar, "customer_sign", "客户签章:", "text", "string",
                                CRect(100, H - 100, 100 + signWidth, H - 30), CRect(), 0x280, kAlignLeft);
    (void)AddStatementPrintItem(*bar, "brokerage", "经手人:", "text", "string",
                                CRect(437, H - 100, 587, H - 30), CRect(), 0x280, kAlignLeft);
    if (CControlItem* op = AddStatementPrintItem(*bar, "op_name", "制表人:", "edit", "string",
                                                 CRect(774, H - 100, 924, H - 30),
                                                 CRect(924, H - 100, 1074, H - 30), 0x280, kAlignLeft)) {
        // Without a session the operator stays blank. The raw value is set to the same text so
        // that both hold the same content.
        op->value = theSession != nullptr ? theSession->employeeName : CString();
        op->raw_value = op->value;
    }
    if (CControlItem* date = AddStatementPrintItem(
            *bar, "print_date", "打印日期: ", "edit", "string", CRect(W - 437, H - 100, W - 287, H - 30),
            CRect(W - 287, H - 100, W - 100, H - 30), 0x280, kAlignLeft)) {
        date->value = GetTodayString().c_str();
        date->raw_value = date->value;
    }
    if (CControlItem* bank = AddStatementPrintItem(*bar, "bank_account_info", "", "edit", "string", CRect(),
                                                   CRect(100, H - 30, 1150, H + 40), 0, kAlignLeft))
        bank->length = 64;
}

void StretchPrintColumns(CControlItem& list)
{
    const int width = list.value_rc.Width();
    const int count = list.GetChildCount();
    int used = 0;
    for (int i = 0; i < count; ++i) {
        // Integer division drops a remainder, which the last column absorbs: width 1000 over 3
        // columns gives 333, 333 and 334. With no columns the loop does not run, so nothing is
        // divided by zero.
        const int share = i + 1 < count ? width / count : width - used;
        list.GetChild(i)->name_rc.SetRect(used, 0, used + share, 0);
        used += share;
    }
}

INT64 StatementPrintAmount(const CString& text)
{
    INT64 value = 0;
    // The result is in hundredths, so "12.34" gives 1234.
    return ParseFixedPointChecked(text.str().c_str(), 2, value) ? value : 0;
}

CString StatementTaxRateText(const CString& code)
{
    // The first entry with a matching code decides the text. A missing group or an unknown code
    // falls through to returning the code itself.
    if (const CAPPParamItem* constants = ControlItemContext().FindConstantGroup("tax_rate")) {
        for (const auto& entry : constants->children) {
            if (entry->GetChildValue("code") == code.str())
                return CString(entry->GetChildValue("descr").c_str());
        }
    }
    return code;
}
