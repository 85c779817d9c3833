/*
 * Registers the shared child page template once: a repeated call finds the id already there and
 * returns before building another.
 */
#include "Tavo/framework/ChildPageTemplate.h"

#include "platform/DialogTemplate.h"

void RegisterChildPageTemplate()
{
    if (FindDialogTemplate(kChildPageTemplateId) != nullptr)
        return;
    DialogTemplate t;
    t.id = kChildPageTemplateId;
    t.style = WS_CHILD | WS_CLIPCHILDREN;
    t.cx = 200;
    t.cy = 150;
    RegisterDialogTemplate(t);
}
