#pragma once

#include <kit/TqExport.h>

#include <kit/TqGeExtension.h>

// The program's geometry hook, installed while the kit runs.
// TODO(curve hooks): the ellipse perimeter and the closest points on
// elliptic arcs.
class TQ_EXPORT CTqGeExtensionImpl : public CTqGeExtension
{
};
