#include "TqUtilsResources.h"

QString CTqUtilsResources::resourceStringSimplified(const CTqString& text)
{
    return text.toQString().simplified();
}

QString CTqUtilsResources::resourceStringUrl4PList(const CTqString& text)
{
    const QString lowered = resourceStringSimplified(text).toLower();
    QString kept;
    kept.reserve(lowered.size());
    for (const QChar c : lowered) {
        const char16_t code = c.unicode();
        const bool bAllowed = (code >= u'a' && code <= u'z') || (code >= u'0' && code <= u'9')
                              || code == u'-' || code == u'.';
        if (bAllowed)
            kept.append(c);
    }
    return kept;
}
