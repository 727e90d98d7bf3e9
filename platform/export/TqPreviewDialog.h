#pragma once

// The print-preview dialog the program provides to the plot engine; the
// program implements it.
// TODO(plot): what the engine asks of it, with the preview.
class CTqPreviewDialog
{
public:
    virtual ~CTqPreviewDialog() = default;
};
