#pragma once
// The vehicle pages and dialogs for the dialog factory: 车辆管理 and the editors it opens.

void RegisterVehicleCreators();
