#include "OdGsNode.h"

OdGsNode::~OdGsNode() = default;
