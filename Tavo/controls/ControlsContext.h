#pragma once
// What the plain widgets read of the login session. The session lives in the application core,
// above the widgets; a layer above installs an implementation once. Until then, and in tests that
// install none, the do-nothing default answers as if nobody were logged in.

#include "platform/base/CString.h"

class CControlsContext
{
  public:
    virtual ~CControlsContext() = default;

    // The session's font-size setting, 0, 1 or 2; 0 without a session.
    [[nodiscard]] virtual int GetFontSize() const { return 0; }
    // The product code ("WMS", "IWD", ...).
    [[nodiscard]] virtual CString GetProductCode() const { return {}; }
    // The company's kind of business ("warehouse", "e-commerce" or another text).
    [[nodiscard]] virtual CString GetBusinessKind() const { return {}; }
    // Decimal places of typed numbers by field role (the session's options).
    struct InputPrecisions {
        int price = 3;
        int volume = 4;
        int weight = 4;
        int fee = 2;
    };
    [[nodiscard]] virtual InputPrecisions GetInputPrecisions() const { return {}; }
    // The business's money symbol (option "money_symbol") in the program's code page; empty
    // when none is set.
    [[nodiscard]] virtual CString GetMoneySymbol() const { return {}; }
};

// The installed context, or the do-nothing default.
[[nodiscard]] const CControlsContext& ControlsContext();
// Installs the context the widgets read from now on; null restores the default.
void InstallControlsContext(const CControlsContext* context);
