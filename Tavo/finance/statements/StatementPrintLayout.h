#pragma once
// The pieces both customer statements' built-in print layouts share: the root note, elements
// placed in template units, the title text and the bottom bar of signatures, the operator, the
// print date and the bank details. The handover, journal and bill summary prints build on them too.

#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CControlItem;
class CRect;

// A new root note of the page (value kind "table"), 微软雅黑 9, centred.
[[nodiscard]] CControlItem* NewStatementPrintRoot(const CString& name, int width, int height);
// One element under parent; null when the parent refuses the name.
CControlItem* AddStatementPrintItem(CControlItem& parent, const char* name, const char* caption,
                                    const char* kind, const char* valueKind, const CRect& captionRect,
                                    const CRect& valueRect, UINT fmt, UINT align);
// The element's caption and value in 微软雅黑 of one size and weight.
void SetCaptionAndValueFace(CControlItem& item, int size, int weight);
// The title: the branch's title (or the customer's, when given) with "客户【对账单】" (GBK).
[[nodiscard]] CString StatementPrintTitle(const CString& customerUtf8);
// The bottom bar with its five elements, along the page's bottom edge.
void AddStatementPrintBottomBar(CControlItem& root, int width, int height);
// The list's columns fill its width; the last takes what is left.
void StretchPrintColumns(CControlItem& list);
// The amount of a form text at 2 decimals; 0 when it is empty or unreadable.
[[nodiscard]] INT64 StatementPrintAmount(const CString& text);
// The text of the tax rate's constant by its code; the code itself without one.
[[nodiscard]] CString StatementTaxRateText(const CString& code);
