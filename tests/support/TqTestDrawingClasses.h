#pragma once

#include "TqTestKitSession.h"

#include <documents/TqDatabaseImpl.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDatabaseReactor.h>

#include <vector>

// The classes a drawing of the program needs registered with the kit, in the
// order they register, for a test session of a test that links the shell:
// m_kit.Start(&services, TqTestDrawingClasses()).
inline std::vector<TqTestKitSession::KitClass> TqTestDrawingClasses()
{
    return {
        {&CTqDatabase::rxInit, &CTqDatabase::rxUninit},
        {&CTqDatabaseImpl::rxInit, &CTqDatabaseImpl::rxUninit},
        {&CTqDatabaseReactor::rxInit, &CTqDatabaseReactor::rxUninit},
    };
}
