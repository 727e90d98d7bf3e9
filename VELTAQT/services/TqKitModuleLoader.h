#pragma once

#include <kit/OdRxModule.h>

#include <QString>
#include <QStringList>

#include <functional>

// Loads the drawing kit's modules at kit start and unloads them at its stop,
// in the fixed order the program relies on.
class CTqKitModuleLoader
{
public:
    struct Context
    {
        std::function<bool()> isExiting;
        bool bHidden = false;
        bool bAutomation = false;
        QString resourceModuleName;
        QString applicationDir;
        unsigned mtMode = 0;
    };

    explicit CTqKitModuleLoader(Context context);

    OdRxModulePtr LoadPdfModule(bool bPdfium);
    OdRxModulePtr LoadDgnUnderlay();
    void LoadModules(int first, int last);
    bool HasFatalFailure() const;
    QStringList FailedFatalModules() const;
    void UnloadPdfAndDgn();
    void UnloadFirst();
    void UnloadStopList();
    void UnloadExtCommandsAndResourceModule();

private:
    Context m_context;
    QStringList m_failedFatal;
};
