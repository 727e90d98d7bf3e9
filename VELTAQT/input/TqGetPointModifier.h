#pragma once

#include <kit/TqExport.h>

#include <kernel/TqString.h>

#include <kit/OdGePoint3d.h>

#include <deque>
#include <stack>
#include <vector>

class CTqTracker;
class CTqUserIOImpl;

// One run of a point modifier typed at a point prompt: a coordinate filter,
// From, the middle of two points, tracking, a temporary track point or a
// one-shot object-snap override. Each operation asks its own prompts through
// the engine's point loop, so modifiers nest; the program-wide state stack
// tells nested prompts which modifier is active. Every operation pushes one
// state and pops it, and gives the request back its initget flags,
// keywords, snap switches and OSMODE, on every way out.
class TQ_EXPORT CTqGetPointModifier
{
public:
    enum Type
    {
        kFilter = 1,
        kFrom = 2,
        kMiddle = 3,
        kTracking = 4,
        kTempTrackPoint = 5,
        kOsnap = 6,
    };
    // Coordinate masks of a filter.
    static constexpr int kMaskX = 0x100;
    static constexpr int kMaskY = 0x200;
    static constexpr int kMaskZ = 0x400;
    static constexpr int kMaskAll = kMaskX | kMaskY | kMaskZ;

    struct State
    {
        int type;
        int mask;       // a filter's coordinates, else 0
        int snapMode;   // an override's snap mode, else -1
    };

    // pTracker is drawn during the prompts; pTrackers (null: none) go with
    // them. Neither is owned.
    CTqGetPointModifier(CTqUserIOImpl* pUserIO, CTqTracker* pTracker,
                        const std::vector<CTqTracker*>* pTrackers);
    virtual ~CTqGetPointModifier();

    CTqGetPointModifier(const CTqGetPointModifier&) = delete;
    CTqGetPointModifier& operator=(const CTqGetPointModifier&) = delete;

    // The innermost active modifier; null for none.
    static const State* GetType();
    // The innermost modifier's mask; 0 for none.
    static int GetMode();

    void BeginModifier(int type, int mask, int snapMode);
    void EndModifier();

    // Each returns 5100 with result, or the code that ended it.
    int DoGetPoint(int mask, OdGePoint3d& result);
    int DoFrom(OdGePoint3d& result);
    int DoMTP(OdGePoint3d& result);
    int DoTrack(OdGePoint3d& result);
    int DoTempTrackPoint(OdGePoint3d& result);
    int DoOsnap(const CTqString& name, OdGePoint3d& result);
    int DoOsnapIntersection(int mode, OdGePoint3d& result);
    int DoOsnapNormal(int mode, OdGePoint3d& result);

    // The snap mode of a global snap name or an abbreviation of one, with
    // its underscore ("_end"): 5100 with mode, -5001 for none or several.
    static int GetOsnapMode(const CTqString& text, int& mode);
    static bool IsOsnapMode(const CTqString& text, int* pMode);
    // The name a snap mode is shown by ("End point"; "ESnaps" for others).
    static CTqString ConvertToString(int mode);

private:
    // One prompt of the operation, with its tracker (the modifier's unless
    // given) and trackers.
    int AskPoint(const CTqString& prompt, OdGePoint3d& point, CTqTracker* pTracker);
    int AskPoint(const CTqString& prompt, OdGePoint3d& point);
    void WriteNotFound(int mode) const;

    class Scope;

    CTqUserIOImpl* m_pUserIO;
    CTqTracker* m_pTracker;
    std::vector<CTqTracker*> m_trackers;
    int m_savedFlags = 0;
    std::vector<CTqString> m_savedGlobals;
    std::vector<CTqString> m_savedLocals;
    bool m_bSavedOtrack = false;
    bool m_bSavedOsnap = false;
    int m_nSavedOsmode = 0;

    static std::stack<State, std::deque<State>> s_Stack;
};
