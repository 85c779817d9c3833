#pragma once
// The service's track page of a transport order, as the track-fetch list opens it in the browser.

#include "platform/base/CString.h"

// The web host's "/track/tracking.html?track_id=" with the id, percent-encoded; empty unless the
// host is an http or https address and the id is a positive whole number, so that nothing a
// record carries can change where the browser goes.
[[nodiscard]] CString BuildTrackPageUrl(const CString& webHost, const CString& id);
