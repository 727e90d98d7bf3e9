#include "TqUserIOImpl.h"

#include "TqDDPointTracker.h"
#include "TqDDUserTracker.h"

#include <kernel/TqDatabase.h>
#include <kernel/TqDocument.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqKeywordArray.h>
#include <kernel/TqResult.h>
#include <kernel/TqSystemServices.h>
#include <kernel/TqTestUtils.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kit/OdDbSelectionSet.h>
#include <kit/OdEdEmptyInput.h>
#include <kit/OdError.h>

#include <QString>

namespace {

// Sets the request's keywords and flags from a kit call, and turns the
// request's result into the kit's conventions.
class KitCall
{
public:
    KitCall(CTqUserIOImpl* pUserIO, const OdString& keywords, int flags, int options,
            const char* name)
        : m_pUserIO(pUserIO), m_name(name), m_bThrowEmpty((options & OdEd::kInpThrowEmpty) != 0)
    {
        CTqUserIOImpl::SplitKeywords(CTqString(keywords), m_keywords);
        if (options & OdEd::kInpNonZero)
            flags |= 2;
        if (options & OdEd::kInpNonNegative)
            flags |= 4;
        m_pUserIO->Initget(flags, m_keywords);
    }
    // Throws OdEdCancel, OdEdKeyword, OdEdEmptyInput (an empty answer the
    // caller wants to hear of), or OdError for any other failure.
    void Check(int code) const
    {
        if (m_bThrowEmpty
            && (code == TqResult::kNone
                || (code == TqResult::kText && m_pUserIO->GetUserInput().isEmpty())))
            throw OdEdEmptyInput();
        if (!m_pUserIO->ProcessResult(code, m_keywords))
            throw OdError(OdString(QStringLiteral("error in %1()").arg(QLatin1String(m_name))));
    }
    const CTqKeywordArray& Keywords() const { return m_keywords; }
    // The default an empty answer gives; none when the caller hears of it.
    template <typename T>
    const T* Default(const T* pDefault) const
    {
        return m_bThrowEmpty ? nullptr : pDefault;
    }

private:
    CTqUserIOImpl* m_pUserIO;
    const char* m_name;
    bool m_bThrowEmpty;
    CTqKeywordArray m_keywords;
};

// The prompt line as the command line shows it. The kit's text is plain and
// carries no line break: written as it comes it would join the line of the
// answer before it, typed text and all, and the next answer would run into
// it. Like the engine's own prompts it starts a line and ends in the prompt
// mark, which stands for the colon a kit prompt ends with ("Specify first
// point:"). No text stays no text: the request then words its own prompt.
CTqString richPrompt(const CTqUserIOImpl* pUserIO, const OdString& prompt)
{
    // Without a user interface there is no one to prompt, as for the
    // engine's own prompts.
    if (prompt.isEmpty() || !CTqTestUtils::IsGUIEnabled())
        return CTqString();
    OdString text = prompt;
    text.trimRight();
    if (!text.isEmpty() && text.getAt(text.getLength() - 1) == L':')
        text = text.left(text.getLength() - 1);
    CTqString line(L"\n");
    pUserIO->FormatOptionsTail(CTqString(text).EncodeHTML(), line);
    return line;
}

} // namespace

OdGePoint3d CTqUserIOImpl::getPoint(const OdString& prompt, int options,
                                    const OdGePoint3d* pDefault, const OdString& keywords,
                                    OdEdPointTracker* pTracker)
{
    KitCall call(this, keywords, 0, options, "getPoint");
    CTqDDPointTracker tracker(pTracker);
    OdGePoint3d result;
    const OdGePoint3d base = getLASTPOINT();
    const OdGePoint3d* pBase = (options & OdEd::kGptRubberBand) ? &base : nullptr;
    call.Check(GetPoint(richPrompt(this, prompt), call.Default(pDefault), pBase, result, &tracker, nullptr,
                        false, nullptr, nullptr));
    return result;
}

double CTqUserIOImpl::getAngle(const OdString& prompt, int options, double defaultValue,
                               const OdString& keywords, OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, 0, options, "getAngle");
    CTqDDUserTracker tracker(pTracker);
    double result = 0.0;
    const OdGePoint3d base = getLASTPOINT();
    const OdGePoint3d* pBase = (options & OdEd::kGanFromLastPoint) ? &base : nullptr;
    call.Check(GetAngle(richPrompt(this, prompt), call.Default(&defaultValue), pBase, &result, nullptr,
                        &tracker, nullptr, false, nullptr, nullptr));
    return result;
}

double CTqUserIOImpl::getDist(const OdString& prompt, int options, double defaultValue,
                              const OdString& keywords, OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, 0, options, "getDist");
    CTqDDUserTracker tracker(pTracker);
    double result = 0.0;
    const OdGePoint3d base = getLASTPOINT();
    const OdGePoint3d* pBase = (options & OdEd::kGdsFromLastPoint) ? &base : nullptr;
    call.Check(GetDist(richPrompt(this, prompt), call.Default(&defaultValue), pBase, &result, nullptr,
                       &tracker, nullptr, false, nullptr, nullptr));
    return result;
}

double CTqUserIOImpl::getReal(const OdString& prompt, int options, double defaultValue,
                              const OdString& keywords, OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, 0, options, "getReal");
    CTqDDUserTracker tracker(pTracker);
    double result = 0.0;
    call.Check(GetDouble(richPrompt(this, prompt), call.Default(&defaultValue), &result, nullptr, &tracker));
    return result;
}

int CTqUserIOImpl::getInt(const OdString& prompt, int options, int defaultValue,
                          const OdString& keywords, OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, 0, options, "getInt");
    CTqDDUserTracker tracker(pTracker);
    int result = 0;
    call.Check(GetInt(richPrompt(this, prompt), call.Default(&defaultValue), &result, nullptr, &tracker));
    return result;
}

OdString CTqUserIOImpl::getString(const OdString& prompt, int options,
                                  const OdString& defaultValue, const OdString& keywords,
                                  OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, (options & 2) ? 1 : 0, options, "getString");
    CTqDDUserTracker tracker(pTracker);
    CTqString result;
    call.Check(GetString((options & 1) != 0, richPrompt(this, prompt), CTqString(defaultValue),
                         &result, &tracker));
    return result;
}

int CTqUserIOImpl::getKeyword(const OdString& prompt, const OdString& keywords,
                              int defaultIndex, int options, OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, 0, options, "getKeyword");
    const CTqKeywordArray& listed = call.Keywords();
    CTqString defaultValue;
    if (defaultIndex >= 0 && defaultIndex < static_cast<int>(listed.size()))
        defaultValue = listed.GetGlobal(static_cast<std::size_t>(defaultIndex));
    CTqDDUserTracker tracker(pTracker);
    CTqString result;
    const int code = GetKeyword(richPrompt(this, prompt), defaultValue, &result, &tracker);
    // A keyword always leaves by OdEdKeyword, with its index.
    call.Check(code == TqResult::kSuccess ? TqResult::kText : code);
    if (code == TqResult::kSuccess)
        call.Check(TqResult::kError);
    return -1;
}

OdString CTqUserIOImpl::getFilePath(const OdString& prompt, int options,
                                    const OdString& dialogCaption,
                                    const OdString& defaultExtension, const OdString& fileName,
                                    const OdString& filter, const OdString& keywords,
                                    OdEdInputTracker* /*pTracker*/)
{
    KitCall call(this, keywords, 0, options, "getFilePath");
    CTqSystemServices* pServices = GetTqSystemServices();
    CTqHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
    bool bUseDialog = pHost && pHost->getFILEDIA() != 0;
    const CTqString filterText = CTqString(filter.toQString().replace(QLatin1Char('|'),
                                                                      QLatin1Char('&')));
    CTqUserIO::_FileNameRetVal retVal = CTqUserIO::kFileNameNone;
    CTqString result;
    int filterIndex = 0;
    CTqString chosenFilter;
    const int code = GetFileName(
        bUseDialog, CTqString(prompt), CTqString(fileName), &retVal, &result, 0,
        (options & 1) ? CTqUserIO::kFileNameSave : CTqUserIO::kFileNameOpen,
        CTqString(dialogCaption), CTqString(defaultExtension), filterText, CTqString(fileName),
        &filterIndex, &chosenFilter, CTqUserIO::kFileNameNoFlags, nullptr);
    call.Check(code);
    return result;
}

OdDbSelectionSetPtr CTqUserIOImpl::select(const OdString& prompt, int options,
                                           const OdDbSelectionSet* /*pDefault*/,
                                           const OdString& keywords,
                                           OdEdInputTracker* /*pTracker*/,
                                           OdGePoint3dArray* /*pPoints*/)
{
    KitCall call(this, keywords, 8, options, "select");
    OdDbSelectionSetPtr pResult = OdDbSelectionSet::createObject(m_pDocument->baseDatabase());
    // The engine's picking fills a set of the document's own; the kit's set
    // only receives the ids. Entities on locked layers are selected too: the
    // command decides (an editing command leaves them out and says how many,
    // a listing takes them).
    CTqSelectionSetImplPrivate picked(m_pDocument, CTqSelectionSetImplPrivate::kNoOptions);
    OdGePoint3dArray points;
    const int code = DoSSGet(kSelectInteractive, &picked, 0x7F1FF, richPrompt(this, prompt),
                             CTqString(), nullptr, &points, false, 0x78, nullptr);
    if (code != TqResult::kNone)
        call.Check(code);
    for (const OdDbObjectId& id : picked.GetIdArray())
        pResult->append(id);
    return pResult;
}

// A command's output is a line of its own that every output device hears
// (a batch job's standard output too), unlike the prompts.
void CTqUserIOImpl::putString(const OdString& text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->WriteLine(CTqString(text), m_pDocument);
}

OdGePoint3d CTqUserIOImpl::getLASTPOINT() const
{
    const CTqDatabase* pDb = GetTqDatabase();
    return pDb ? pDb->getLASTPOINT() : OdGePoint3d();
}

void CTqUserIOImpl::setLASTPOINT(const OdGePoint3d& point)
{
    SetLastPointQuietly(point);
}

OdSmartPtr<OdEdPointTracker> CTqUserIOImpl::createRubberBand(const OdGePoint3d&)
{
    return OdSmartPtr<OdEdPointTracker>();
}

OdSmartPtr<OdEdPointTracker> CTqUserIOImpl::createRectFrame(const OdGePoint3d&)
{
    return OdSmartPtr<OdEdPointTracker>();
}
