#pragma once

#include <kit/OdTypes.h>

// What a named timer has gathered. Only outermost scopes add time: a scope
// opened while another of the same name is open is counted as nested.
struct CTqIncrementalTimerInfo
{
    OdInt32 m_nOpenScopes = 0;        // scopes of this name open right now
    double m_dTotalSeconds = 0.0;     // sum over the completed outermost scopes
    double m_dMinSeconds = 0.0;       // shortest completed outermost scope (0 before one)
    double m_dMaxSeconds = 0.0;       // longest
    OdUInt64 m_nCount = 0;            // completed outermost scopes
    OdUInt64 m_nNestedCount = 0;      // completed scopes inside one of the same name
    OdUInt64 m_nTotalNanoseconds = 0; // the total, exact
    // Where the first outermost scope began, in nanoseconds from the
    // process's start (-1 before one), and how many scopes of other names
    // were open around it then: the phase table orders and indents by them.
    OdInt64 m_nFirstStartNanoseconds = -1;
    OdInt32 m_nFirstDepth = 0;
};
