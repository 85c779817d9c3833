#pragma once
// The customer order pages and dialogs registered with the dialog factory under their class names.

void RegisterOrderCreators();
