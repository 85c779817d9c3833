#pragma once

// The dispatch bill list and editor at the dialog-factory seam.
void RegisterVehicleDispatchCreators();
