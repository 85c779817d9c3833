#pragma once
// The rows of the fleet incidents, accidents and violations: each kind's editor and its list.

#include "Tavo/fleet/FleetIncidentDlg.h"
#include "Tavo/fleet/FleetIncidentListPage.h"

[[nodiscard]] const FleetIncidentRow& AccidentEditorRow();
[[nodiscard]] const FleetIncidentListRow& AccidentListRow();
[[nodiscard]] const FleetIncidentRow& ViolationEditorRow();
[[nodiscard]] const FleetIncidentListRow& ViolationListRow();
