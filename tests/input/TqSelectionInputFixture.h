#pragma once

#include "support/TqTypedInputFixture.h"

#include <kit/OdDbObjectId.h>
#include <kit/OdDbSelectionSet.h>

#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class CTqSelectionSetImplPrivate;
class CTqViewWidget;

// A drawing to select in, built in model space (names in brackets are the
// ones tests use):
//   [L1] line (0,0)-(10,0), [L2] line (0,10)-(10,10),
//   [C1] circle at (30,0) radius 2, [C2] circle at (30,10) radius 2,
//   group "PAIR" of L1 and C1,
//   [INNERLINE] line (0,0)-(2,0) in block INNER; [INNERREF] a reference
//   of INNER at (0,5) in block OUTER; [OUTERREF] a reference of OUTER at
//   (100,0) scaled by 2, made last. INNERLINE lies at (100,10)-(104,10)
//   in the world.
// The drawing view, 400 x 300 pixels, shows one drawing unit a pixel
// around (50, 5).
// Answers are queued as typed text ("" is Enter, "<Esc>" a cancel), as
// "<set:L2,C2>", a kit selection set sent as input, or as "<click:5,0>"
// ("<shiftclick:5,0>" with Shift held), a click in the view at the pixel
// of that drawing point, or the press ("<press:5,0>") or release
// ("<release:5,0>") of one.
class TqSelectionInputFixture : public TqTypedInputFixture
{
protected:
    void SetUp() override;

    OdDbObjectId Id(const QString& name) const { return m_ids.value(name); }
    // Names of ids, in the order given; unknown ids as "?".
    QStringList Names(const std::vector<OdDbObjectId>& ids) const;
    std::vector<OdDbObjectId> Ids(const QStringList& names) const;

    void QueueAnswers(const QStringList& answers);
    // A set of the document the requests fill; the main set gets ids.
    std::unique_ptr<CTqSelectionSetImplPrivate> NewSet() const;
    void PreSelect(const QStringList& names);
    QStringList MainSetNames() const;
    CTqSelectionSetImplPrivate* MainSet() const;

    // A click that CTqClickFailingTracker turns into an error, with before
    // run first in the wait.
    void AnswerFailingClickAfter(std::function<void()> before) const;

    // Exact output since the last command started.
    QStringList ExactOutput() const;

    CTqViewWidget* m_pView = nullptr;
    QMap<QString, OdDbObjectId> m_ids;
    std::vector<OdDbSelectionSetPtr> m_sentSets;   // kept while answers wait
};
