#pragma once
// The wave pages' creators on the dialog seam.

void RegisterWaveCreators();
