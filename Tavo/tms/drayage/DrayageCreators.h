#pragma once

// The drayage editor and its default layouts for the form designer.
void RegisterDrayageCreators();
