#pragma once
// The pickers of the framework that the dialog services open by class name.

// Registers their creators with the dialog factory; start-up calls it once.
void RegisterFrameworkPickers();
