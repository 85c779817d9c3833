#pragma once
// The two rules that show 打开 and 关闭 on the vehicle's positioning page: the refresh after any
// input, from the form's fields, and the one after the page's own load and save replies, from
// the record. Which ran last decides what the user sees.

#include "platform/base/CString.h"

struct LocationSwitchButtons {
    bool openShown = false;
    bool openEnabled = false;
    bool closeShown = false;
    bool closeEnabled = false;
};

// The refresh: positioning on shows 关闭; off, 打开 is offered for an LBS device that is a mobile
// number, any GPS device, and G7 with or without one.
[[nodiscard]] LocationSwitchButtons
LocationButtonsOnRefresh(const CString& isLocation, const CString& deviceId, const CString& serviceType);
// After the page's own reply: only an LBS vehicle with a device shows either button.
[[nodiscard]] LocationSwitchButtons
LocationButtonsAfterReply(const CString& isLocation, const CString& deviceId, const CString& serviceType);
