#pragma once
// The front-warehouse pages and editor, registered with the dialog seam at start-up.

void RegisterFrontCreators();
