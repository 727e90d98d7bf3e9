#pragma once

#include <kit/TqExport.h>

// The pool of offscreen drawing contexts the views share. The start
// reserves room for them once the main window stands; the stop gives the
// reservation back before the kit goes. The views paint with QPainter, so
// the pool holds the reservation only: its size and how many contexts it
// may make.
class TQ_EXPORT CTqGLContextAllocator
{
public:
    static CTqGLContextAllocator* globalAllocator();

    // Room for count contexts of width x height pixels; ~0u for no limit.
    void reserve(int width, int height, unsigned count);
    void deallocateContexts();

    bool isReserved() const { return m_count != 0; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    unsigned count() const { return m_count; }

private:
    int m_width = 0;
    int m_height = 0;
    unsigned m_count = 0;
};
