#pragma once
// The location map's stock tab registered with the dialog-factory seam.

void RegisterLocationMapCreators();
