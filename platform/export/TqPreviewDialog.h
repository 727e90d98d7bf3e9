#pragma once

// The print-preview dialog the program provides to the plot engine; the
// program implements it. What the engine asks of it comes with the preview.
class CTqPreviewDialog
{
public:
    virtual ~CTqPreviewDialog() = default;
};
