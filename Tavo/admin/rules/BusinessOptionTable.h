#pragma once
// The business options of the business-rules form as it offers them: one entry per group title
// or option, in the order of the form, with caption, value kind, choices (stored value and
// shown text) and the rights that show it. Captions and choice texts are GBK.

#include "platform/base/WinTypes.h"

#include <initializer_list>
#include <span>

struct OptionChoice {
    const char* code;
    const char* text;
};

enum class OptionKind {
    Title,    // a group's title bar
    Combo,    // fixed choices
    Edit,     // a typed value
    Constant, // the local constants of a type
    Variant,  // a form-variant list
    Branch,   // the enabled branches, answered by the department lookup
};

// The variant lists of the form-variant options.
enum class VariantList { None, Order, ShippingOrder, Dispatch, FleetDispatch, WmsOrder };

struct BusinessOption {
    OptionKind kind;
    const char* key;
    const char* caption;
    const char* dbType; // "string", "bool" or "int"
    std::initializer_list<OptionChoice> choices = {};
    // Any of these rights ("a|b") shows the option; empty: always shown.
    const char* rights = "";
    // An offline login shows it without the right.
    bool offline = false;
    // fmt of the control; 0 takes the kind's usual one.
    UINT fmt = 0;
    // The constant type, or the variant list and whether "定制" ends it.
    const char* constantType = "";
    VariantList variants = VariantList::None;
    bool custom = false;
    // The default is "0" and nothing shows before the first reload.
    bool fixedZero = false;
};

[[nodiscard]] std::span<const BusinessOption> BusinessOptions();
