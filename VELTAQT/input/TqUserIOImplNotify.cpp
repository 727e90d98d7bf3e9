#include "TqUserIOImpl.h"

#include <kernel/TqSystemServices.h>

void CTqUserIOImpl::Fire_BeginQuiescentState()
{
    // Idle again: a break the user asked for belongs to the command that
    // just ended.
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->SetUserBreak(false);
    DispatchInputReactorCall(&CTqInputContextReactor::BeginQuiescentState);
}

void CTqUserIOImpl::Fire_EndQuiescentState()
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndQuiescentState);
}

void CTqUserIOImpl::Fire_BeginGetPoint()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetPoint, this);
}

void CTqUserIOImpl::Fire_EndGetPoint(int result, const OdGePoint3d& point)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetPoint, result, this, point);
}

void CTqUserIOImpl::Fire_BeginGetScaleFactor()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetScaleFactor, this);
}

void CTqUserIOImpl::Fire_EndGetScaleFactor(int result, double value)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetScaleFactor, result, this, value);
}

void CTqUserIOImpl::Fire_BeginGetColor(const int* pDefault)
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetColor, pDefault, this);
}

void CTqUserIOImpl::Fire_EndGetColor(int result, int colorIndex)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetColor, result, this, colorIndex);
}

void CTqUserIOImpl::Fire_BeginModifier()
{
    DispatchInputReactorCallExtended(&CTqInputContextReactorExtended::BeginModifier, this);
}

void CTqUserIOImpl::Fire_EndModifier(const CTqString& modifier)
{
    DispatchInputReactorCallExtended(&CTqInputContextReactorExtended::EndModifier, this, modifier);
}
