#include "Tavo/controls/RZMenuNode.h"

CRZMenuNode::~CRZMenuNode()
{
    // The menu deletes only the top-level nodes: the branch goes with its node.
    for (CRZMenuNode* node = child; node != nullptr;) {
        CRZMenuNode* following = node->next;
        delete node;
        node = following;
    }
}
