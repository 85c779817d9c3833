#pragma once
// What the vehicle list decides from a row alone: which positioning commands its current row
// allows, and the warning companions of its due dates.

class CAPPParamItem;
class CRZTable;
class CSession;

struct VehicleCommandStates {
    bool setPositioning = false;  // 1460 设置定位
    bool stopPositioning = false; // 1461 停用定位
    bool bindDevice = false;      // 1931 绑定设备
    bool unbindDevice = false;    // 1932 解绑设备
};

// The commands for the current row; null when the list has none.
[[nodiscard]] VehicleCommandStates VehicleCommandsFor(const CRZTable* row);

// Each due date the row holds gets "<date>_delta" set to its business option's days, when the
// option is above 0, so that the list's date warning starts that many days ahead.
void MarkVehicleDueDates(CAPPParamItem& row, const CSession* session);
