#pragma once

#include <kit/TqExport.h>

#include <kit/TqDbRootExtension.h>

// The program's text, font and PDF hook, installed while the kit runs.
// TODO(pdf hooks): the PDF shade type, circle sides and hatch answers.
class TQ_EXPORT CTqDbRootExtensionImpl : public CTqDbRootExtension
{
};
