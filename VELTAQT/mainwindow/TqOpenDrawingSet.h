#pragma once

#include <kernel/TqString.h>

#include <set>

// The payload of the main window's custom event kEventType: drawings that
// the maker's libraries ask to open, each with the same value handed on to
// the drawing's first command. The sender allocates it; the window frees it
// when the event is handled.
struct CTqOpenDrawingSet
{
    static constexpr int kEventType = 1280;

    int passThrough = 0;
    std::set<CTqString> names;
};
