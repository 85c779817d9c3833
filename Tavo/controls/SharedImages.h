#pragma once
// The program's shared 16 x 16 image strip (bitmap resource 148): check boxes, arrows, tree and
// filter marks, with pure red as the transparent colour.

#include "platform/gdi/GdiImageList.h"

inline constexpr UINT IDB_SHARED_IMAGES = 148;

// Fills an empty list from resource 148, or from a plainly drawn strip with the same indexes
// when the resource table does not hold it. FALSE when the list could not be made.
BOOL LoadSharedImages(CImageList& list);
