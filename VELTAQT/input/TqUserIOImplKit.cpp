#include "TqUserIOImpl.h"

#include "TqDDPointTracker.h"
#include "TqDDUserTracker.h"
#include "TqInputResult.h"

#include <kernel/TqDocument.h>
#include <kernel/TqHostAppServices.h>
#include <kernel/TqKeywordArray.h>
#include <kernel/TqSystemServices.h>

#include <renderbase/TqSelectionSetImplPrivate.h>

#include <kit/OdDbSelectionSet.h>
#include <kit/OdError.h>

#include <QString>

namespace {

// Sets the request's keywords and flags from a kit call, and turns the
// request's result into the kit's conventions.
class KitCall
{
public:
    KitCall(CTqUserIOImpl* pUserIO, const OdString& keywords, int flags, const char* name)
        : m_pUserIO(pUserIO), m_name(name)
    {
        CTqUserIOImpl::SplitKeywords(CTqString(keywords), m_keywords);
        m_pUserIO->Initget(flags, m_keywords);
    }
    // Throws OdEdCancel, OdEdKeyword, or OdError for any other failure.
    void Check(int code) const
    {
        if (!m_pUserIO->ProcessResult(code, m_keywords))
            throw OdError(OdString(QStringLiteral("error in %1()").arg(QLatin1String(m_name))));
    }
    const CTqKeywordArray& Keywords() const { return m_keywords; }

private:
    CTqUserIOImpl* m_pUserIO;
    const char* m_name;
    CTqKeywordArray m_keywords;
};

// The prompt as the command line shows it: the kit's text is plain.
CTqString richPrompt(const OdString& prompt)
{
    return CTqString(prompt).EncodeHTML();
}

} // namespace

OdGePoint3d CTqUserIOImpl::getPoint(const OdString& prompt, int /*options*/,
                                    const OdGePoint3d* pDefault, const OdString& keywords,
                                    OdEdPointTracker* pTracker)
{
    KitCall call(this, keywords, 0, "getPoint");
    CTqDDPointTracker tracker(pTracker);
    OdGePoint3d result;
    call.Check(GetPoint(richPrompt(prompt), pDefault, nullptr, result, &tracker, nullptr, false,
                        nullptr, nullptr));
    return result;
}

double CTqUserIOImpl::getAngle(const OdString& prompt, int /*options*/, double defaultValue,
                               const OdString& keywords, OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, 0, "getAngle");
    CTqDDUserTracker tracker(pTracker);
    double result = 0.0;
    call.Check(GetAngle(richPrompt(prompt), &defaultValue, nullptr, &result, nullptr, &tracker,
                        nullptr, false, nullptr, nullptr));
    return result;
}

double CTqUserIOImpl::getDist(const OdString& prompt, int /*options*/, double defaultValue,
                              const OdString& keywords, OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, 0, "getDist");
    CTqDDUserTracker tracker(pTracker);
    double result = 0.0;
    call.Check(GetDist(richPrompt(prompt), &defaultValue, nullptr, &result, nullptr, &tracker,
                       nullptr, false, nullptr, nullptr));
    return result;
}

double CTqUserIOImpl::getReal(const OdString& prompt, int /*options*/, double defaultValue,
                              const OdString& keywords, OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, 0, "getReal");
    CTqDDUserTracker tracker(pTracker);
    double result = 0.0;
    call.Check(GetDouble(richPrompt(prompt), &defaultValue, &result, nullptr, &tracker));
    return result;
}

int CTqUserIOImpl::getInt(const OdString& prompt, int /*options*/, int defaultValue,
                          const OdString& keywords, OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, 0, "getInt");
    CTqDDUserTracker tracker(pTracker);
    int result = 0;
    call.Check(GetInt(richPrompt(prompt), &defaultValue, &result, nullptr, &tracker));
    return result;
}

OdString CTqUserIOImpl::getString(const OdString& prompt, int options,
                                  const OdString& defaultValue, const OdString& keywords,
                                  OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, (options & 2) ? 1 : 0, "getString");
    CTqDDUserTracker tracker(pTracker);
    CTqString result;
    call.Check(GetString((options & 1) != 0, richPrompt(prompt), CTqString(defaultValue), &result,
                         &tracker));
    return result;
}

int CTqUserIOImpl::getKeyword(const OdString& prompt, const OdString& keywords,
                              int defaultIndex, int /*options*/, OdEdInputTracker* pTracker)
{
    KitCall call(this, keywords, 0, "getKeyword");
    const CTqKeywordArray& listed = call.Keywords();
    CTqString defaultValue;
    if (defaultIndex >= 0 && defaultIndex < static_cast<int>(listed.size()))
        defaultValue = listed.GetGlobal(static_cast<std::size_t>(defaultIndex));
    CTqDDUserTracker tracker(pTracker);
    CTqString result;
    const int code = GetKeyword(richPrompt(prompt), defaultValue, &result, &tracker);
    // A keyword always leaves by OdEdKeyword, with its index.
    call.Check(code == TqInputResult::kSuccess ? TqInputResult::kText : code);
    if (code == TqInputResult::kSuccess)
        call.Check(TqInputResult::kError);
    return -1;
}

OdString CTqUserIOImpl::getFilePath(const OdString& prompt, int options,
                                    const OdString& dialogCaption,
                                    const OdString& defaultExtension, const OdString& fileName,
                                    const OdString& filter, const OdString& keywords,
                                    OdEdInputTracker* /*pTracker*/)
{
    KitCall call(this, keywords, 0, "getFilePath");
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

OdDbSelectionSetPtr CTqUserIOImpl::select(const OdString& prompt, int /*options*/,
                                           const OdDbSelectionSet* /*pDefault*/,
                                           const OdString& keywords,
                                           OdEdInputTracker* /*pTracker*/,
                                           OdGePoint3dArray* /*pPoints*/)
{
    KitCall call(this, keywords, 8, "select");
    OdDbSelectionSetPtr pResult = OdDbSelectionSet::createObject(m_pDocument->baseDatabase());
    // The engine's picking fills a set of the document's own; the kit's set
    // only receives the ids.
    CTqSelectionSetImplPrivate picked(m_pDocument, CTqSelectionSetImplPrivate::kNoOptions);
    OdGePoint3dArray points;
    const int code = DoSSGet(kSelectInteractive, &picked, 0x7F1FF, richPrompt(prompt),
                             CTqString(), nullptr, &points, false, 0x79, nullptr);
    if (code != TqInputResult::kNone)
        call.Check(code);
    for (const OdDbObjectId& id : picked.GetIdArray())
        pResult->append(id);
    return pResult;
}

void CTqUserIOImpl::putString(const OdString& text)
{
    if (CTqSystemServices* pServices = GetTqSystemServices())
        pServices->ExactWrite(CTqString(text), m_pDocument);
}

OdSmartPtr<OdEdPointTracker> CTqUserIOImpl::createRubberBand(const OdGePoint3d&)
{
    return OdSmartPtr<OdEdPointTracker>();
}

OdSmartPtr<OdEdPointTracker> CTqUserIOImpl::createRectFrame(const OdGePoint3d&)
{
    return OdSmartPtr<OdEdPointTracker>();
}
