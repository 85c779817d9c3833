#pragma once
// The order support dialogs register with the dialog factory under their class names.

void RegisterSupportCreators();
