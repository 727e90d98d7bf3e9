#pragma once

#include <kit/TqExport.h>

// The dimension palette: the dimension styles and overrides offered beside
// the drawing. It follows the main window: made ready when the window
// exists, released before the window goes.
// TODO(dimension palette): the palette itself.
class TQ_EXPORT CTqDimPaleteManager
{
public:
    static CTqDimPaleteManager* getInstance();

    void Initialize() { m_bInitialized = true; }
    void UnInitialize() { m_bInitialized = false; }
    bool IsInitialized() const { return m_bInitialized; }

private:
    bool m_bInitialized = false;
};
