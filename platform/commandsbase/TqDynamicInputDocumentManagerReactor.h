#pragma once

#include <kit/TqExport.h>

// Follows the drawings for dynamic input, so that its tooltips go with the
// drawing they belong to. There is one while the main window exists.
// TODO(dynamic input): move the tooltips when the active drawing changes.
class TQ_EXPORT CTqDynamicInputDocumentManagerReactor
{
public:
    static void Create();    // a second Create keeps the first
    static void Destroy();
    static CTqDynamicInputDocumentManagerReactor* Instance();   // null outside the two

private:
    CTqDynamicInputDocumentManagerReactor() = default;
};
