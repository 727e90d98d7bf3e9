#pragma once

#include <kit/OdDbObjectId.h>

#include <vector>

class OdDbUserIO;
class OdGeMatrix3d;

// The entities a command of this module works on, asked for with "Select
// objects:" through the document's selection (windows, crossing, Last,
// Previous, ALL, the pickfirst set ...). A command that changes them
// leaves out those on a locked layer and says how many it left; one that
// only reads them takes them all. What it hands back are ids of entities
// that are there (not erased), each once, in the order they were selected.
class CTqEditSelection
{
public:
    enum class Use { Change, Read };

    // Asks for the entities. An empty list when the user selected nothing
    // or, for Change, nothing off the locked layers: the command then ends
    // without a word. A cancel leaves by OdEdCancel.
    static std::vector<OdDbObjectId> Ask(OdDbUserIO* pIO, Use use);

    // Maps each entity by xform, each as one change; returns how many
    // could not follow it (a kind the kit cannot map, a circle stretched
    // in one direction), which stay as they were.
    static int TransformAll(const std::vector<OdDbObjectId>& ids, const OdGeMatrix3d& xform);
    // Tells the user how many entities stayed as they were; nothing for 0.
    static void ReportUnchanged(OdDbUserIO* pIO, int count);
};
