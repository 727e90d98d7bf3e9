#pragma once

class QMainWindow;
class QMdiArea;

// The area of the program's main window that holds the document windows;
// null for another window.
QMdiArea* TqWorkspaceOf(QMainWindow* pWindow);
