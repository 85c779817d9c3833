#pragma once
// Dialog template 130: the empty child template of pages, page hosts, scrolling hosts and
// their viewports.

#include "platform/base/WinTypes.h"

inline constexpr UINT kChildPageTemplateId = 130;

// Registers the template unless one with its id is there already.
void RegisterChildPageTemplate();
