#pragma once

#include <customization/TqUIImpl.h>

#include <QString>
#include <QStringList>

// The user-interface manager as far as a profile drives it: every call is
// written to the shared log. It knows the workspaces "Drafting" and "Other",
// "Other" being current.
class CTqRecordingUI : public CTqUIImpl
{
public:
    explicit CTqRecordingUI(QStringList& log) : m_log(log) {}

    bool HasWorkspace(const CTqString& name) const override
    {
        return name.toQString() == QLatin1String("Drafting")
            || name.toQString() == QLatin1String("Other");
    }
    bool HasCurrentWorkspace() const override { return true; }
    CTqString GetCurrentWorkspaceName() const override { return m_current; }
    void ResetWorkspace(const CTqString& name) override
    {
        m_log << QStringLiteral("ResetWorkspace ") + name.toQString();
        m_current = name;
    }
    void Load(CTqSettings*) override { m_log << QStringLiteral("Load"); }
    void Save(CTqSettings*) override { m_log << QStringLiteral("Save"); }
    void LoadToolBarLayout(CTqSettings*, const CTqString&) override
    {
        m_log << QStringLiteral("LoadToolBarLayout");
    }
    void SaveToolBarLayout(CTqSettings*, const CTqString&) override
    {
        m_log << QStringLiteral("SaveToolBarLayout");
    }
    void RestoreState() override { m_log << QStringLiteral("RestoreState"); }
    void SaveState(CTqSettings*) override { m_log << QStringLiteral("SaveState"); }
    void SetCleanScreenState(bool bOn) override
    {
        m_log << QStringLiteral("SetCleanScreenState %1").arg(bOn);
    }

private:
    QStringList& m_log;
    CTqString m_current = CTqString(QStringLiteral("Other"));
};

// The user-interface manager the program's profiles drive; null: none.
inline void TqSetUI(CTqRecordingUI* pUI)
{
    SetTqUIImpl(pUI);
}
