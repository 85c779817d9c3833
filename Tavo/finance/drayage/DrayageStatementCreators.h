#pragma once

// The drayage statements' editors and lists, opened by class name.
void RegisterDrayageStatementCreators();
