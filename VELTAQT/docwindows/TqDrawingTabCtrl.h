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

    // Shows the strip along the top edge of its parent, as wide as it.
    void Show();
    // Hides the strip; whoever hides it deletes it later.
    void Hide() { hide(); }
    // Brings the tabs up to date with the open drawings and the strip's
    // width with its parent's.
    void Update();
    // Activates the drawing after (forward) or before the active one.
    void TraverseDocument(bool bForward);
};
