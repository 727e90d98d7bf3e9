#pragma once

class CTqPlPreviewEngine;
class CTqPreviewParameters;

// The print-preview dialog the program provides to the plot engine; the
// program implements it.
// TODO(plot): what the engine asks of it beyond running it, with the
// preview.
class CTqPreviewDialog
{
public:
    virtual ~CTqPreviewDialog() = default;

    // Shows the preview of the engine with the parameters, modally: 1 when
    // the user accepted it, 2 otherwise.
    virtual int Run(CTqPlPreviewEngine* pEngine, CTqPreviewParameters* pParameters) = 0;
};
