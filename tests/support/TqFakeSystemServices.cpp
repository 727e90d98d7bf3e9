#include "TqFakeSystemServices.h"

CTqString CTqFakeSystemServices::FindFile(const CTqString& name, bool /*report*/,
                                          OdRxObject* /*pHintObject*/, int /*hint*/)
{
    ++m_nLookups;
    const auto found = m_files.find(name.toQString());
    return found == m_files.end() ? CTqString() : CTqString(found->second);
}

void CTqFakeSystemServices::Write(const CTqString& text, CTqDocument* pDocument)
{
    m_output.push_back(Output{text.toQString(), pDocument, false});
}

void CTqFakeSystemServices::WriteLine(const CTqString& text, CTqDocument* pDocument)
{
    m_output.push_back(Output{text.toQString(), pDocument, true});
}

int CTqFakeSystemServices::MessageBox(const CTqString& text, const CTqString& caption,
                                      unsigned int type)
{
    m_boxes.push_back(caption.toQString() + "|" + text.toQString() + "|"
                      + QString::number(type));
    if (m_answers.empty())
        return 1;
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}
