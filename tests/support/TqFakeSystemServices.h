#pragma once

#include <kernel/TqSystemServices.h>

#include <QString>

#include <deque>
#include <map>
#include <vector>

// A services hub for tests: it finds files from a table, records message
// boxes and command-line output, and answers what a test set beforehand.
// Register it with SetTqSystemServices and unregister it before it goes.
class CTqFakeSystemServices : public CTqSystemServices
{
public:
    // One Write or WriteLine call.
    struct Output
    {
        QString text;
        CTqDocument* pDocument = nullptr;
        bool bLine = false;     // WriteLine
    };

    // Looks the name up in m_files (exact name → full path); empty when absent.
    CTqString FindFile(const CTqString& name, bool report, OdRxObject* pHintObject,
                       int hint) override;
    void Write(const CTqString& text, CTqDocument* pDocument = nullptr) override;
    void WriteLine(const CTqString& text, CTqDocument* pDocument = nullptr) override;
    CTqMainFrame* GetMainFrame() override { return m_pMainFrame; }
    // Records "caption|text|type" and answers with the next of m_answers, or
    // 1 (OK) when none is left.
    int MessageBox(const CTqString& text, const CTqString& caption, unsigned int type) override;
    OdCodePageId GetSystemCodepage() override { return m_codePage; }
    void SetSystemCodepage(OdCodePageId codePage) override { m_codePage = codePage; }

    std::map<QString, QString> m_files;
    int m_nLookups = 0;                  // FindFile calls
    std::vector<QString> m_boxes;        // "caption|text|type" per box shown
    std::deque<int> m_answers;
    std::vector<Output> m_output;
    CTqMainFrame* m_pMainFrame = nullptr;
    OdCodePageId m_codePage = CP_UNDEFINED;
};
