#pragma once
// The base of the platform layer: types, strings, geometry, time, threads, files and code pages.

#include "platform/base/CString.h"
#include "platform/base/CodePage.h"
#include "platform/base/Crt.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"
#include "platform/system/Files.h"
#include "platform/system/Sync.h"
#include "platform/system/SysTime.h"
