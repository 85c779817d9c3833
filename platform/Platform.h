#pragma once
// The base of the platform layer: types, strings, geometry, time, threads, files and code pages.

#include "platform/CodePage.h"
#include "platform/CString.h"
#include "platform/Crt.h"
#include "platform/Files.h"
#include "platform/Geometry.h"
#include "platform/Sync.h"
#include "platform/SysTime.h"
#include "platform/WinTypes.h"
