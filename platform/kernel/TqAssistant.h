#pragma once

#include <kit/TqExport.h>

// The assistant that walks a user through a task beside the drawing. It
// runs while one of its walk-throughs is open and is stopped when the
// program ends.
// TODO(assistant): the walk-throughs; until they exist none is ever open.
class TQ_EXPORT CTqAssistant
{
public:
    static CTqAssistant* Instance();

    bool isRunning() const { return m_bRunning; }
    void terminate() { m_bRunning = false; }

private:
    bool m_bRunning = false;
};
