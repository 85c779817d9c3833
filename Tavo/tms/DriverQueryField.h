#pragma once
// The query bar's driver choice of the transport lists: the drivers the service lists for the
// page, chosen by id and shown by name, one and a half boxes wide.

#include "Tavo/framework/lists/ListPageDef.h"

inline constexpr QueryFieldDef kDriverQueryField{.name = "driver_name",
                                                 .caption = "司机:",
                                                 .wide = true,
                                                 .kind = "combo",
                                                 .captionLess = 20,
                                                 .lookupKey = "id",
                                                 .lookupShown = "driver_name",
                                                 .lookupTable = true,
                                                 .ownField = true,
                                                 .length = 64};
