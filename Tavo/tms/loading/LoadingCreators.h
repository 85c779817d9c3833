#pragma once
// The loading workbench's pages and the arrival dialog, registered with the dialog factory.

void RegisterLoadingCreators();
