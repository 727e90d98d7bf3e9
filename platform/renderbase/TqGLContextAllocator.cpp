#include "TqGLContextAllocator.h"

CTqGLContextAllocator* CTqGLContextAllocator::globalAllocator()
{
    static CTqGLContextAllocator s_allocator;
    return &s_allocator;
}

void CTqGLContextAllocator::reserve(int width, int height, unsigned count)
{
    m_width = width;
    m_height = height;
    m_count = count;
}

void CTqGLContextAllocator::deallocateContexts()
{
    m_width = 0;
    m_height = 0;
    m_count = 0;
}
