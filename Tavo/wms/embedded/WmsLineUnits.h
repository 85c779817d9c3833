#pragma once
// Weights to tonnes and volumes to cubic metres for the embedded order form's goods lines, in
// integers only: each division rounds half away from zero, and a pound is 0.4535924 kg exactly
// (no double, which loses digits past 2^53). False (result untouched) past 64 bits.

#include "platform/base/WinTypes.h"

#include <string_view>

[[nodiscard]] bool WmsLineWeightToTon(std::string_view unit, INT64 value, INT64& result);
[[nodiscard]] bool WmsLineVolumeToM3(std::string_view unit, INT64 value, INT64& result);
