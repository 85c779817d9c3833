#pragma once
// The fuel-card pages and dialogs for the dialog factory: 油卡管理 and what its lists open.

void RegisterFuelCardCreators();
