#pragma once
// The transport order's form fields that pick its driver, its truck and the truck's type, as its
// info page and the direct note lay them: each picks the rest of its group through the columns
// its list shows.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ItemFlags.h"

inline constexpr FormField kDriverPickField = {.name = "driver_name",
                                               .kind = "combo",
                                               .caption = "司　　机:",
                                               .fmt = kFmtColumnList,
                                               .defaultValue = "driver_name|vehicle_number"};
inline constexpr FormField kTruckPickField = {.name = "vehicle_number",
                                              .kind = "combo",
                                              .caption = "车牌号码:",
                                              .fmt = kFmtColumnList,
                                              .defaultValue = "vehicle_number|driver_name"};
inline constexpr FormField kTruckTypePickField = {.name = "vehicle_type",
                                                  .kind = "combo",
                                                  .caption = "车辆类型:",
                                                  .fmt = kFmtColumnList,
                                                  .defaultValue = "name|spec|max_weight|max_volume"};
