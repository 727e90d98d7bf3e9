#pragma once

#include <kit/TqExport.h>

#include <QWidget>

// The strip of drawing tabs along the top of the document area, one tab per
// open drawing.
// TODO(drawing tabs): the tabs themselves; until then the strip is an empty
// bar of its height, so the area's margins and the rules for showing it
// already hold.
class TQ_EXPORT CTqDrawingTabCtrl : public QWidget
{
    Q_OBJECT
public:
    explicit CTqDrawingTabCtrl(QWidget* pParent);

    void Show() { show(); }
    // Hides the strip; whoever hides it deletes it later.
    void Hide() { hide(); }
    // Brings the tabs up to date with the open drawings.
    void Update() {}
    // Activates the next (forward) or previous drawing's tab.
    void TraverseDocument(bool /*bForward*/) {}
};
