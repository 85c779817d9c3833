#pragma once
// The creators of the small administration and settings dialogs and pages, registered by name.

void RegisterAdminSettingsCreators();
