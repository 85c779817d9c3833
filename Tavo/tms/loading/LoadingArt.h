#pragma once
// The pictures of the workbench's icon buttons (Tavo/res/bitmap, drawn by
// scripts/gen-loading-art.py).

#include "platform/base/WinTypes.h"

inline constexpr UINT kArtReloadVehicles = 10020;
inline constexpr UINT kArtPickVehicles = 10021;
inline constexpr UINT kArtDeleteVehicle = 10022;
inline constexpr UINT kArtShowInfo = 10023;
inline constexpr UINT kArtHideInfo = 10024;
inline constexpr UINT kArtShowList = 10025;
inline constexpr UINT kArtHideList = 10026;
