#pragma once

#include "TqExport.h"

#include "OdRxObject.h"
#include "OdString.h"

class OdEdInputTracker;

namespace OdEd
{
// Option bits every request of OdEdUserIO and OdDbUserIO takes, above the
// bits of its own.
enum InputOptions : int
{
    // An empty answer leaves the request by OdEdEmptyInput instead of
    // giving the request's default.
    kInpThrowEmpty = 0x100,
    // A number or distance of zero, or below zero, is refused and asked
    // for again.
    kInpNonZero = 0x200,
    kInpNonNegative = 0x400,
    // A distance or angle shown by a point is measured from the last point
    // given (OdDbUserIO::getLASTPOINT) rather than from a first point asked
    // for.
    kGdsFromLastPoint = 0x800,
    kGanFromLastPoint = 0x800,
    // A point request shows a rubber band from the last point given.
    kGptRubberBand = 0x1000,
    // Typed text the request cannot read as its value or one of its
    // keywords (a number at a point request among it) leaves the request by
    // OdEdOtherInput, carrying the text, instead of being refused: the
    // command reads it its own way (a zoom scale, say).
    kInpThrowOther = 0x2000,
};
} // namespace OdEd

// Where a command asks its user for values. keywords: the request's
// keyword list ("Yes No", or local names, "_" and global names); a chosen
// keyword leaves the call by OdEdKeyword, a cancel by OdEdCancel, an empty
// answer under OdEd::kInpThrowEmpty by OdEdEmptyInput, other text under
// OdEd::kInpThrowOther by OdEdOtherInput, any other failure by OdError.
class TQ_EXPORT OdEdUserIO : public OdRxObject
{
public:
    // Asks for one of keywords; defaultIndex names the keyword an empty
    // answer chooses (-1: none).
    virtual int getKeyword(const OdString& prompt, const OdString& keywords,
                           int defaultIndex = -1, int options = 0,
                           OdEdInputTracker* pTracker = nullptr) = 0;
    virtual int getInt(const OdString& prompt, int options = 0, int defaultValue = 0,
                       const OdString& keywords = OdString(),
                       OdEdInputTracker* pTracker = nullptr) = 0;
    virtual double getReal(const OdString& prompt, int options = 0, double defaultValue = 0.0,
                           const OdString& keywords = OdString(),
                           OdEdInputTracker* pTracker = nullptr) = 0;
    // options bit 1: blanks are part of the answer; bit 2: an empty answer
    // is refused.
    virtual OdString getString(const OdString& prompt, int options = 0,
                               const OdString& defaultValue = OdString(),
                               const OdString& keywords = OdString(),
                               OdEdInputTracker* pTracker = nullptr) = 0;
    // options bit 1: a name to save, else one to open.
    virtual OdString getFilePath(const OdString& prompt, int options = 0,
                                 const OdString& dialogCaption = OdString(),
                                 const OdString& defaultExtension = OdString(),
                                 const OdString& fileName = OdString(),
                                 const OdString& filter = OdString(),
                                 const OdString& keywords = OdString(),
                                 OdEdInputTracker* pTracker = nullptr) = 0;
    virtual void putString(const OdString& text) = 0;
    virtual void putError(const OdString& text) { putString(text); }
    // Whether a person answers (a script or a batch run does not).
    virtual bool interactive() { return true; }
};
