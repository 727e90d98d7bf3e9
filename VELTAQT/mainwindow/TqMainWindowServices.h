#pragma once

#include <QString>

class CTqDocument;
class CTqDocumentManager;
class QWidget;

// What the main window's parts look up in the services, in one place.
namespace TqMainWindowServices {

// The product's program name: the window's bare title and the title of its
// message boxes.
QString ProgramName();
CTqDocumentManager* DocumentManager();
// The widget of the kernel's main frame, or pFallback while the services
// know none.
QWidget* MainFrameWidget(QWidget* pFallback);
// The document's window; null for a document without one (or null).
QWidget* DocumentWindowOf(const CTqDocument* pDocument);

} // namespace TqMainWindowServices
