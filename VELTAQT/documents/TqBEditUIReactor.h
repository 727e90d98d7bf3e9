#pragma once

#include <kernel/TqDatabase.h>
#include <kernel/TqModule.h>

#include <kit/OdStaticRxObject.h>

// Keeps the block editor's interface in step with commands and documents.
// Each document holds one.
// TODO(block editor): its registration with the command stack and the
// document manager, and its reactions.
class CTqBEditUIReactor : public OdStaticRxObject<CTqEditorReactor>,
                          public OdStaticRxObject<CTqDocumentManagerReactor>
{
};
