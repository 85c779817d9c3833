#pragma once
// What each control kind does with a value, one row per kind: how its live value is read from its
// window, how a value is shown, and what it sends for the whole form, the filled fields and the
// changed fields. The item's readers and collectors look the row up and follow it.

#include "Tavo/schema/registry/ControlItemKind.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CAPPParamItem;
class CControlItem;

struct ControlKindOperations {
    ControlKind kind;
    // The live value (UTF-8, untrimmed) of an item whose window is live.
    CString (*readWindow)(const CControlItem& item);
    // Shows a stored value (UTF-8): in the window, the caption, or the picture.
    void (*show)(CControlItem& item, const CString& text);
    // The whole form: the value read live (live) or from the item, appended to target.
    void (*sendWhole)(const CControlItem& item, CAPPParamItem* target, BOOL live);
    // The filled fields, for an item whose window is live: the text to send (UTF-8), or empty
    // when the row appended its own node (a list) or sends nothing.
    CString (*sendFilled)(const CControlItem& item, CAPPParamItem* target);
    // The changed fields: FALSE when the item sends nothing more (or appended its own node);
    // else text is what it sends.
    BOOL(*sendChanged)
    (const CControlItem& item, CAPPParamItem* parentNode, const CString& nodeName, CString& text);
    // Takes part in the changed fields when an item inside it changed (a list's rows).
    bool changedByRows;
};

// The row of the kind; kinds without a row of their own take the row of plain values.
[[nodiscard]] const ControlKindOperations& OperationsOf(ControlKind kind);

// The rules every kind's sending shares. A numeric value kind takes only a number or nothing;
// an empty number or flag is sent as a zero; a node is appended only when its text is accepted.
[[nodiscard]] bool AcceptsSentValue(ValueKind kind, const CString& text);
[[nodiscard]] CString ZeroFilled(ValueKind kind, const CString& text);
void AppendSentNode(CAPPParamItem* target, const CString& nodeName, const CControlItem& item,
                    const CString& text);
