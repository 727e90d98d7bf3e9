#include "TqUserIOImpl.h"

#include "TqInputAnswer.h"

#include <commandsbase/TqUserIOLineTracker.h>
#include <commandsbase/TqUserIOTracker.h>

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqDocumentManager.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqUnitsFormatter.h>
#include <kernel/TqUtils.h>

#include <kit/OdDxfCode.h>
#include <kit/OdGeMatrix3d.h>
#include <kit/OdGePlane.h>

#include <QCoreApplication>

namespace {

using ToDirection = int (CTqUnitsFormatter::*)(double&, const CTqString&, int) const;
using FromDirection = double (*)(double, bool, double);

// The drawing's angle settings the requests convert with.
struct AngleSettings
{
    int aunits = 0;
    bool bAngdir = false;
    double angbase = 0.0;
};

AngleSettings angleSettingsOf(const OdDbDatabase* pDb)
{
    AngleSettings settings;
    if (!pDb)
        return settings;
    settings.aunits = pDb->headerValue(L"AUNITS")->getInt16();
    settings.bAngdir = pDb->headerValue(L"ANGDIR")->getInt16() != 0;
    settings.angbase = pDb->headerValue(L"ANGBASE")->getDouble();
    return settings;
}

} // namespace

struct CTqUserIOImpl::AngleFamily
{
    int inputKind;
    void (CTqUserIOImpl::*begin)();
    void (CTqUserIOImpl::*end)(int, double);
    int (CTqUserIOImpl::*passes)(const CTqString&, const double*, const OdGePoint3d*, double*,
                                 CTqEdInputTracker*, const CTqString*, bool,
                                 std::vector<CTqTracker*>*, CTqString&);
    bool bWritesStraight;      // the passes write into the caller's output
    bool bModifiersInFirstStep;
    ToDirection toDirection;   // a typed angle to the direction it names
    FromDirection result;      // what the request returns for a direction
    bool bTwoPointsConverted;  // two points give result(angle), else the angle itself
    bool bPointBeforeKeywords; // second step: a text that is a point is never a keyword
    bool bSentRealIsAlwaysAngle;   // second step: else a distance unless the base was given
    bool bErrorPromptInFirstStep;
    const char* noKeywords;    // first-step refusals
    const char* withKeywords;
};

namespace {

const CTqUserIOImpl::AngleFamily kAngleFamily{
    kInputAngle,
    &CTqUserIOImpl::Fire_BeginGetAngle,
    &CTqUserIOImpl::Fire_EndGetAngle,
    &CTqUserIOImpl::GetAngleInternal,
    false,
    true,
    &CTqUnitsFormatter::StringToAngle,
    &CTqUtils::getRemAngleOf,
    true,
    false,
    true,
    true,
    QT_TRANSLATE_NOOP("CTqUserIOImpl", "Requires valid numeric angle or two points."),
    QT_TRANSLATE_NOOP("CTqUserIOImpl",
                      "Requires valid numeric angle or two points, or option keyword."),
};

const CTqUserIOImpl::AngleFamily kOrientFamily{
    kInputOrientation,
    &CTqUserIOImpl::Fire_BeginGetOrientation,
    &CTqUserIOImpl::Fire_EndGetOrientation,
    &CTqUserIOImpl::GetOrientInternal,
    true,
    false,
    &CTqUnitsFormatter::StringToOrientation,
    &CTqUtils::getOrientationOf,
    false,
    true,
    false,
    false,
    QT_TRANSLATE_NOOP("CTqUserIOImpl", "Requires a valid numeric angle or two points."),
    QT_TRANSLATE_NOOP("CTqUserIOImpl",
                      "Requires a valid numeric angle or two points, or an option keyword."),
};

} // namespace

CTqUserIOImpl::LastPointScope::LastPointScope(CTqUserIOImpl* pUserIO)
    : m_pDb(pUserIO->GetTqDatabase())
{
    if (m_pDb)
        m_saved = m_pDb->getLASTPOINT();
}

CTqUserIOImpl::LastPointScope::~LastPointScope()
{
    Restore();
}

void CTqUserIOImpl::LastPointScope::Restore()
{
    if (m_pDb && m_bRestore)
        m_pDb->setLASTPOINTImpl(m_saved);
    m_bRestore = false;
}

CTqUserIOImpl::InputScope::InputScope(CTqUserIOImpl* pUserIO, int inputKind)
    : m_pUserIO(pUserIO)
{
    m_pUserIO->BeginInput();
    m_pUserIO->GetCurrentIOContext()->SetDefaultTrackers(inputKind);
}

CTqUserIOImpl::InputScope::~InputScope()
{
    m_pUserIO->EndInput();
}

void CTqUserIOImpl::SetLastPointQuietly(const OdGePoint3d& point)
{
    if (CTqDatabase* pDb = GetTqDatabase())
        pDb->setLASTPOINTImpl(point);
}

void CTqUserIOImpl::UsePlane(const OdGePlane* pPlane)
{
    if (!pPlane)
        return;
    CTqWorkingPlane plane;
    pPlane->getCoordSystem(plane.origin, plane.xAxis, plane.yAxis);
    SetWorkingPlane(plane);
    CTqUserIOContext* pContext = GetCurrentIOContext();
    pContext->SetInitGetFlags(pContext->GetInitGetFlags() | 1024);
}

void CTqUserIOImpl::Fire_BeginGetAngle()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetAngle, this);
}

void CTqUserIOImpl::Fire_EndGetAngle(int result, double value)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetAngle, result, this, value);
}

void CTqUserIOImpl::Fire_BeginGetOrientation()
{
    DispatchInputReactorCall(&CTqInputContextReactor::BeginGetOrientation, this);
}

void CTqUserIOImpl::Fire_EndGetOrientation(int result, double value)
{
    DispatchInputReactorCall(&CTqInputContextReactor::EndGetOrientation, result, this, value);
}

int CTqUserIOImpl::GetAngle(const CTqString& prompt, const double* pDefault,
                            const OdGePoint3d* pBase, double* pResult,
                            CTqUserIO::CTqRange<double>* /*pRange*/, CTqEdInputTracker* pTracker,
                            const CTqString* pRefusal, bool /*bLineFlag*/,
                            std::vector<CTqTracker*>* pExtra, const OdGePlane* pPlane)
{
    return RunAngleRequest(kAngleFamily, prompt, pDefault, pBase, pResult, pTracker, pRefusal,
                           pExtra, pPlane);
}

int CTqUserIOImpl::GetOrient(const CTqString& prompt, const double* pDefault,
                             const OdGePoint3d* pBase, double* pResult,
                             CTqUserIO::CTqRange<double>* /*pRange*/, CTqEdInputTracker* pTracker,
                             const CTqString* pRefusal, bool /*bLineFlag*/,
                             std::vector<CTqTracker*>* pExtra, const OdGePlane* pPlane)
{
    return RunAngleRequest(kOrientFamily, prompt, pDefault, pBase, pResult, pTracker, pRefusal,
                           pExtra, pPlane);
}

int CTqUserIOImpl::RunAngleRequest(const AngleFamily& family, const CTqString& prompt,
                                   const double* pDefault, const OdGePoint3d* pBase,
                                   double* pResult, CTqEdInputTracker* pTracker,
                                   const CTqString* pRefusal, std::vector<CTqTracker*>* pExtra,
                                   const OdGePlane* pPlane)
{
    InputScope request(this, family.inputKind);
    UsePlane(pPlane);
    // An orientation is written straight into the caller's output; an
    // angle only when it succeeds.
    double value = 0.0;
    double* pValue = family.bWritesStraight && pResult ? pResult : &value;
    SetCurrentPrompt(prompt, false);
    (this->*family.begin)();
    ParserPauseScope pause(this, true);
    // A successful request with the command's base point leaves that point
    // as LASTPOINT; every other end puts the old one back.
    LastPointScope lastPoint(this);
    if (pBase)
        SetLastPointQuietly(*pBase);
    CTqString scratch;
    const int result = (this->*family.passes)(prompt, pDefault, pBase, pValue, pTracker, pRefusal,
                                              false, pExtra, scratch);
    if (pBase && result == TqResult::kSuccess)
        lastPoint.Keep();
    else
        lastPoint.Restore();
    if (result == TqResult::kSuccess && pResult)
        *pResult = *pValue;
    (this->*family.end)(result, *pValue);
    return result;
}

int CTqUserIOImpl::GetDirection(const CTqString& prompt, const double* pDefault,
                                const OdGePoint3d* pBase, double* pResult,
                                CTqUserIO::CTqRange<double>* /*pRange*/,
                                CTqEdInputTracker* pTracker, const CTqString* pRefusal,
                                bool bLineFlag, std::vector<CTqTracker*>* pExtra,
                                const OdGePlane* pPlane)
{
    OdGeVector3d xAxis;
    OdGeVector3d yAxis;
    if (pPlane) {
        OdGePoint3d origin;
        pPlane->getCoordSystem(origin, xAxis, yAxis);
    } else {
        xAxis = GetWorkingPlane().xAxis;
        yAxis = GetWorkingPlane().yAxis;
    }
    const OdGeVector3d normal = xAxis.crossProduct(yAxis);
    // The request measures from the plane's X axis; the command speaks in
    // the axes the plane's normal gives, as drawings store angles.
    double planeDefault = 0.0;
    if (pDefault) {
        OdGeVector3d direction = OdGeVector3d::kXAxis;
        direction.rotateBy(*pDefault, OdGeVector3d::kZAxis);
        direction.transformBy(OdGeMatrix3d::planeToWorld(normal));
        planeDefault = xAxis.angleTo(direction, normal);
    }
    double value = 0.0;
    const int result = GetAngle(prompt, pDefault ? &planeDefault : nullptr, pBase, &value, nullptr,
                                pTracker, pRefusal, bLineFlag, pExtra, pPlane);
    if (result != TqResult::kSuccess)
        return result;
    OdGeVector3d direction = xAxis;
    direction.rotateBy(value, normal);
    direction.transformBy(OdGeMatrix3d::worldToPlane(normal));
    if (pResult)
        *pResult = OdGeVector3d::kXAxis.angleTo(direction, OdGeVector3d::kZAxis);
    return result;
}

int CTqUserIOImpl::GetAngleInternal(const CTqString& prompt, const double* pDefault,
                                    const OdGePoint3d* pBase, double* pResult,
                                    CTqEdInputTracker* pTracker, const CTqString* pRefusal,
                                    bool /*bUnused*/, std::vector<CTqTracker*>* pExtra,
                                    CTqString& scratch)
{
    return RunAnglePasses(kAngleFamily, prompt, pDefault, pBase, pResult, pTracker, pRefusal,
                          pExtra, scratch);
}

int CTqUserIOImpl::GetOrientInternal(const CTqString& prompt, const double* pDefault,
                                     const OdGePoint3d* pBase, double* pResult,
                                     CTqEdInputTracker* pTracker, const CTqString* pRefusal,
                                     bool /*bUnused*/, std::vector<CTqTracker*>* pExtra,
                                     CTqString& scratch)
{
    return RunAnglePasses(kOrientFamily, prompt, pDefault, pBase, pResult, pTracker, pRefusal,
                          pExtra, scratch);
}

int CTqUserIOImpl::RunAnglePasses(const AngleFamily& family, const CTqString& givenPrompt,
                                  const double* pDefault, const OdGePoint3d* pBase,
                                  double* pResult, CTqEdInputTracker* pTracker,
                                  const CTqString* pRefusal,
                                  const std::vector<CTqTracker*>* pExtra, CTqString& scratch)
{
    CTqString prompt = givenPrompt;
    SetCurrentPrompt(prompt, false);
    m_userInput = CTqString();
    scratch = CTqString();
    LastPointScope lastPoint(this);

    const CTqUnitsFormatter* pFormatter = GetUnitsFormatter();
    const AngleSettings settings = angleSettingsOf(GetTqDatabase());
    const bool bKeywords = !GetKeywordsResolver()->GetKeywords().empty();
    const int flags = InitgetFlags();
    CTqSystemServices* pServices = GetTqSystemServices();
    const auto writeOnly = [&](const CTqString& text) {
        if (pServices)
            pServices->ExactWrite(text, m_pDocument);
    };
    // A typed angle, in AUNITS or else in any notation.
    const auto readAngle = [&](const CTqString& text, double& angle) {
        return pFormatter
               && ((pFormatter->*family.toDirection)(angle, text, settings.aunits)
                       == TqResult::kSuccess
                   || (pFormatter->*family.toDirection)(angle, text, -1)
                          == TqResult::kSuccess);
    };
    // A typed angle becomes an angle answer with the output.
    const auto typedAngle = [&](const CTqString& text, OdResBufPtr& pAnswer, int& code) {
        double angle = 0.0;
        if (!readAngle(text, angle))
            return false;
        *pResult = angle;
        pAnswer = TqInputAnswer::Real(OdResBuf::kRtAngle, angle);
        code = TqResult::kSuccess;
        return true;
    };
    const auto readPoint = [&](const CTqString& text, OdGePoint3d& point, const OdGePoint3d* pFrom) {
        return pFormatter
               && pFormatter->StringToPoint(point, text, 0, pFrom) == TqResult::kSuccess;
    };
    // A sent number in AUNITS as an angle answer; code -5001 when it is
    // none.
    const auto sentAngle = [&](OdResBufPtr& pAnswer, int& code) {
        m_userInput = CTqString();
        CTqUtils::ConvertToString(m_userInput, pAnswer.get());
        *pResult = TqInputAnswer::Number(pAnswer);
        double angle = 0.0;
        if (CTqUtils::ConvertAngle(&angle, *pResult, settings.aunits) == TqResult::kSuccess) {
            *pResult = angle;
            pAnswer = TqInputAnswer::Real(OdResBuf::kRtAngle, angle);
            code = TqResult::kSuccess;
        } else {
            code = TqResult::kError;
        }
    };
    const auto refusalText = [&](const char* noKeywords, const char* withKeywords) -> CTqString {
        if (pRefusal)
            return *pRefusal;
        return CTqString(L"\n") + Translated(bKeywords ? withKeywords : noKeywords);
    };

    OdGePoint3d first;
    OdGePoint3d second;
    OdResBufPtr pAnswer;
    int code = TqResult::kError;
    const bool bBaseGiven = pBase != nullptr;
    if (bBaseGiven) {
        first = *pBase;
    } else {
        for (;;) {
            m_userInput = CTqString();
            {
                CTqUserIOTracker tracker(pTracker);
                GetInput(&tracker, prompt, true, false, false, pExtra, pAnswer);
            }
            code = TqResult::kError;
            if (TqInputAnswer::IsType(pAnswer, OdResBuf::kRtString)) {
                pAnswer = ProcessKeywords(TrimmedAnswer(pAnswer->getString()), nullptr, pExtra,
                                          family.bModifiersInFirstStep);
                code = TqResult::kText;
            }
            if (EndsWithAnswer(pAnswer, code))
                return code;
            switch (TqInputAnswer::TypeOf(pAnswer)) {
            case OdResBuf::kRtString: {
                PrintParameter(pAnswer);
                const CTqString text = pAnswer->getString();
                if (readPoint(text, first, nullptr)) {
                    pAnswer = TqInputAnswer::Point(first);
                    code = TqResult::kSuccess;
                } else if (!typedAngle(text, pAnswer, code)
                           && EndsUnreadable(text, pDefault, pResult, code)) {
                    return code;
                }
                break;
            }
            case OdResBuf::kRtPoint2d:
            case OdResBuf::kRtPoint3d:
                code = TqResult::kSuccess;
                break;
            case OdResBuf::kRtDouble:
            case OdResBuf::kRtInt16:
            case OdResBuf::kRtInt32:
                PrintParameter(pAnswer);
                sentAngle(pAnswer, code);
                break;
            case OdResBuf::kRtAngle:
                PrintParameter(pAnswer);
                code = TqResult::kSuccess;
                break;
            default:
                if (!TakeAnswerText(pAnswer, code))
                    return code;
                break;
            }

            if (m_userInput.isEmpty())
                CTqUtils::ConvertToString(m_userInput, pAnswer.get());
            // A sent number that is no angle stays a number, and is refused
            // with the texts.
            const OdDxfCode::Type kind = TqInputAnswer::ClassOf(pAnswer);
            if (kind == OdDxfCode::Angle) {
                *pResult = family.result(pAnswer->getDouble(), settings.bAngdir, settings.angbase);
                return code;
            }
            if (kind == OdDxfCode::Point) {
                first = pAnswer->getPoint3d();
                prompt = L"<b>" + Translated("Specify second point") + L"</b>&raquo;";
                break;
            }
            const CTqString message = refusalText(family.noKeywords, family.withKeywords);
            if (family.bErrorPromptInFirstStep)
                WriteRefusal(message);
            else
                writeOnly(message);
        }
    }

    SetLastPointQuietly(first);
    second = OdGePoint3d::kOrigin;
    SetBasePoint(first);
    for (;;) {
        m_userInput = CTqString();
        CTqUserIOLineTracker band(pTracker, first, (flags & 32) != 0, false);
        // TODO(dynamic input): before each wait the tooltip takes the prompt
        // again and its second-point mode (3 for angles, 5 for
        // orientations); there is no tooltip in this build.
        GetInput(&band, prompt, true, false, false, pExtra, pAnswer);
        code = TqResult::kError;
        bool bHeldPoint = false;
        if (TqInputAnswer::IsType(pAnswer, OdResBuf::kRtString)) {
            const CTqString text = TrimmedAnswer(pAnswer->getString());
            if (family.bPointBeforeKeywords && readPoint(text, second, &first)) {
                bHeldPoint = true;
                pAnswer->setString(text);
            } else {
                pAnswer = ProcessKeywords(text, &band, pExtra, true);
            }
            code = TqResult::kText;
        }
        if (EndsWithAnswer(pAnswer, code))
            return code;
        switch (TqInputAnswer::TypeOf(pAnswer)) {
        case OdResBuf::kRtString: {
            PrintParameter(pAnswer);
            const CTqString text = pAnswer->getString();
            double value = 0.0;
            if (bHeldPoint || readPoint(text, second, &first)) {
                pAnswer = TqInputAnswer::Point(second);
                code = TqResult::kSuccess;
            } else if (bBaseGiven) {
                if (!typedAngle(text, pAnswer, code)
                    && EndsUnreadable(text, pDefault, pResult, code))
                    return code;
            } else if (pFormatter
                       && pFormatter->StringToReal(value, text, 0, 1) == TqResult::kSuccess) {
                pAnswer = TqInputAnswer::Real(OdResBuf::kRtDouble, value);
                code = TqResult::kSuccess;
            } else if (EndsUnreadable(text, pDefault, pResult, code)) {
                return code;
            }
            break;
        }
        case OdResBuf::kRtPoint2d:
        case OdResBuf::kRtPoint3d:
            code = TqResult::kSuccess;
            break;
        case OdResBuf::kRtDouble:
            PrintParameter(pAnswer);
            if (family.bSentRealIsAlwaysAngle || bBaseGiven) {
                sentAngle(pAnswer, code);
            } else {
                CTqUtils::ConvertToString(m_userInput, pAnswer.get());
                *pResult = pAnswer->getDouble();
                code = TqResult::kSuccess;
            }
            break;
        case OdResBuf::kRtInt16:
        case OdResBuf::kRtInt32:
            PrintParameter(pAnswer);
            if (bBaseGiven) {
                sentAngle(pAnswer, code);
            } else {
                *pResult = TqInputAnswer::Number(pAnswer);
                pAnswer = TqInputAnswer::Real(OdResBuf::kRtDouble, *pResult);
                code = TqResult::kSuccess;
            }
            break;
        case OdResBuf::kRtAngle:
            PrintParameter(pAnswer);
            code = TqResult::kSuccess;
            break;
        default:
            TakeAnswerText(pAnswer, code);
            return code;
        }

        if (m_userInput.isEmpty())
            CTqUtils::ConvertToString(m_userInput, pAnswer.get());
        const OdDxfCode::Type kind = TqInputAnswer::ClassOf(pAnswer);
        if (kind == OdDxfCode::Double) {
            // A distance along the rubber band from the first point.
            const OdGePoint3d from = GetBasePoint();
            const OdGePoint3d* pTarget = GetRubberLinePoint();
            const OdGeVector3d toward = pTarget ? *pTarget - from : OdGeVector3d();
            second = toward.length() <= OdGeContext::gTol.equalPoint()
                         ? from
                         : from + toward.normal() * pAnswer->getDouble();
            break;
        }
        if (kind == OdDxfCode::Angle) {
            *pResult = family.result(pAnswer->getDouble(), settings.bAngdir, settings.angbase);
            return code;
        }
        if (kind == OdDxfCode::Point) {
            second = pAnswer->getPoint3d();
            break;
        }
        writeOnly(refusalText(
            QT_TRANSLATE_NOOP("CTqUserIOImpl", "Requires a valid numeric angle or a second point."),
            QT_TRANSLATE_NOOP("CTqUserIOImpl", "Requires a valid numeric angle or a second point, "
                                               "or an option keyword.")));
    }

    if (code != TqResult::kSuccess)
        return code;
    const OdGeMatrix3d toPlane = WorldToWorkingPlaneMatrix();
    first.transformBy(toPlane);
    second.transformBy(toPlane);
    first.z = 0.0;
    second.z = 0.0;
    const double angle = OdGeVector3d::kXAxis.angleTo(second - first, OdGeVector3d::kZAxis);
    if (family.bTwoPointsConverted) {
        const CTqDocument* pActive = ACTIVE_DOCUMENT();
        const AngleSettings active =
            angleSettingsOf(pActive ? pActive->baseDatabase() : GetTqDatabase());
        *pResult = family.result(angle, active.bAngdir, active.angbase);
    } else {
        *pResult = angle;
    }
    return TqResult::kSuccess;
}
