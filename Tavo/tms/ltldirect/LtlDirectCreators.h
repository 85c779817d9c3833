#pragma once
// The LTL direct dispatch note, opened through the seam by its class name.

void RegisterLtlDirectCreators();
