#include "Tavo/framework/dialog/ChildPageTemplate.h"

#include "platform/windows/DialogTemplate.h"

void RegisterChildPageTemplate()
{
    RegisterPlainTemplate(kChildPageTemplateId, WS_CHILD | WS_CLIPCHILDREN, 200, 150);
}
