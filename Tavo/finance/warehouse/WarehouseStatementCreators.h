#pragma once

// The warehouse purchase and sales statements' editors and lists, opened by class name.
void RegisterWarehouseStatementCreators();
