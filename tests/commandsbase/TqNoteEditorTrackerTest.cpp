#include "support/TqFakeDocument.h"
#include "support/TqTestKitSession.h"

#include <commandsbase/TqNoteEditorTracker.h>
#include <renderbase/TqViewWidget.h>

#include <kit/OdDbBlockTableRecord.h>
#include <kit/OdDbDatabase.h>
#include <kit/OdDbHostAppServices.h>
#include <kit/OdDbLine.h>
#include <kit/OdDbMText.h>
#include <kit/OdDbText.h>
#include <kit/OdError.h>
#include <kit/OdGsView.h>
#include <kit/OdRxObjectImpl.h>
#include <kit/OdRxSystemServices.h>
#include <kit/OdStaticRxObject.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

// A drawing with a text "ab" of height 2 at (100, 50), open for write, and
// a view widget of 300 x 200 pixels looking at (100, 50), 40 units high.
class TqNoteEditorTrackerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_kit.Start(&m_services);
        m_pDb = m_host.createDatabase();
        OdDbTextPtr pText = OdRxObjectImpl<OdDbText>::createObject();
        pText->setPosition(OdGePoint3d(100, 50, 0));
        pText->setHeight(2.0);
        pText->setTextString(L"ab");
        m_textId = Append(pText.get());
        m_pEntity = OdDbEntity::cast(m_textId.openObject(OdDb::kForWrite).get());
        m_pView = OdRxObjectImpl<OdGsView>::createObject();
        m_pWidget = std::make_unique<CTqViewWidget>(&m_document, m_pView.get());
        m_pWidget->resize(300, 200);
        m_pView->onSize(300, 200);
        m_pView->setView(OdGePoint3d(100, 50, 0), 40);
    }
    void TearDown() override
    {
        m_pWidget.reset();
        m_pView.release();
        m_pEntity.release();
        m_pDb.release();
        m_kit.Stop();
    }
    OdDbObjectId Append(OdDbEntity* pEntity)
    {
        return OdDbBlockTableRecord::cast(
                   m_pDb->getModelSpaceId().openObject(OdDb::kForWrite).get())
            ->appendOdDbEntity(pEntity);
    }

    // Hands the tracker one event aimed at pObject.
    bool Give(CTqNoteEditorTracker& tracker, QObject* pObject, QEvent&& event)
    {
        return tracker.eventFilter(pObject, &event, m_bDone, m_pResult);
    }
    static QKeyEvent Key(int key, const QString& text = QString(),
                         QEvent::Type type = QEvent::KeyPress)
    {
        return QKeyEvent(type, key, Qt::NoModifier, text);
    }
    static QMouseEvent Click(const QPoint& pixel, Qt::MouseButton button = Qt::LeftButton)
    {
        return QMouseEvent(QEvent::MouseButtonPress, pixel, button, button, Qt::NoModifier);
    }
    QString Text() const
    {
        if (const auto* pText = dynamic_cast<const OdDbText*>(m_pEntity.get()))
            return pText->textString().toQString();
        return static_cast<const OdDbMText*>(m_pEntity.get())->contents().toQString();
    }

    OdStaticRxObject<OdRxSystemServices> m_services;
    TqTestKitSession m_kit;
    OdStaticRxObject<OdDbHostAppServices> m_host;
    OdDbDatabasePtr m_pDb;
    OdDbObjectId m_textId;
    OdSmartPtr<OdDbEntity> m_pEntity;
    OdStaticRxObject<CTqFakeDocument> m_document;
    OdGsViewPtr m_pView;
    std::unique_ptr<CTqViewWidget> m_pWidget;
    bool m_bDone = false;
    OdResBufPtr m_pResult;
};

} // namespace

// Keys edit the text and are taken with their releases; an unprintable
// character changes nothing; Enter ends with 5100; Escape after changes
// gives the text back and ends with -5002.
TEST_F(TqNoteEditorTrackerTest, KeysEditAndEnd)
{
    CTqNoteEditorTracker tracker(m_pEntity, 0, CTqWorkingPlane(), true, 7);
    EXPECT_EQ(tracker.GetName(), QStringLiteral("CTqNoteEditorTracker"));
    EXPECT_TRUE(Give(tracker, nullptr, Key(Qt::Key_C, "c")));
    EXPECT_TRUE(Give(tracker, nullptr, Key(Qt::Key_C, "c", QEvent::KeyRelease)));
    EXPECT_TRUE(Give(tracker, nullptr, Key(Qt::Key_Tab, "\t")));
    EXPECT_TRUE(Give(tracker, nullptr, Key(Qt::Key_Backspace)));
    EXPECT_TRUE(Give(tracker, nullptr, Key(Qt::Key_Backspace)));
    EXPECT_TRUE(Give(tracker, nullptr, Key(Qt::Key_D, "d")));
    EXPECT_EQ(Text(), QStringLiteral("ad"));
    EXPECT_FALSE(m_bDone);
    EXPECT_TRUE(Give(tracker, nullptr, Key(Qt::Key_Escape)));
    EXPECT_TRUE(m_bDone);
    EXPECT_EQ(m_pResult->restype(), -5002);
    EXPECT_EQ(Text(), QStringLiteral("ab")) << "a cancel gives the text back";

    m_bDone = false;
    CTqNoteEditorTracker second(m_pEntity, 0, CTqWorkingPlane(), false, 0);
    Give(second, nullptr, Key(Qt::Key_E, "e"));
    EXPECT_TRUE(Give(second, nullptr, Key(Qt::Key_Return)));
    EXPECT_TRUE(m_bDone);
    EXPECT_EQ(m_pResult->restype(), 5100);
    EXPECT_EQ(Text(), QStringLiteral("abe"));
}

// A left click in a view outside the text ends with its drawing point; on
// the text it is taken and the edit goes on; a right click, a click on
// another widget and a wheel pass on.
TEST_F(TqNoteEditorTrackerTest, ClicksOutsideTheTextEndWithThePoint)
{
    CTqNoteEditorTracker tracker(m_pEntity, 0, CTqWorkingPlane(), false, 0);
    QWidget other;
    EXPECT_TRUE(Give(tracker, m_pWidget.get(), Click(QPoint(155, 95))));
    EXPECT_FALSE(m_bDone) << "on the text";
    EXPECT_FALSE(Give(tracker, m_pWidget.get(), Click(QPoint(20, 20), Qt::RightButton)));
    EXPECT_FALSE(Give(tracker, &other, Click(QPoint(20, 20))));
    EXPECT_FALSE(m_bDone);

    EXPECT_TRUE(Give(tracker, m_pWidget.get(), Click(QPoint(20, 20))));
    EXPECT_TRUE(m_bDone);
    ASSERT_EQ(m_pResult->restype(), 5009);
    EXPECT_TRUE(m_pResult->getPoint3d().isEqualTo(m_pWidget->DeviceToWorld(QPointF(20, 20))));
}

// Multi-line text is edited in its contents; an entity that is no text, or
// a text erased meanwhile, raises OdError at the first change.
TEST_F(TqNoteEditorTrackerTest, OnlyTextsCanBeEdited)
{
    OdDbMTextPtr pMText = OdRxObjectImpl<OdDbMText>::createObject();
    pMText->setContents(L"m");
    const OdDbObjectId mtextId = Append(pMText.get());
    m_pEntity = OdDbEntity::cast(mtextId.openObject(OdDb::kForWrite).get());
    CTqNoteEditorTracker multi(m_pEntity, 0, CTqWorkingPlane(), false, 0);
    Give(multi, nullptr, Key(Qt::Key_N, "n"));
    EXPECT_EQ(Text(), QStringLiteral("mn"));

    const OdDbObjectId lineId = Append(OdRxObjectImpl<OdDbLine>::createObject().get());
    m_pEntity = OdDbEntity::cast(lineId.openObject(OdDb::kForWrite).get());
    CTqNoteEditorTracker line(m_pEntity, 0, CTqWorkingPlane(), false, 0);
    try {
        Give(line, nullptr, Key(Qt::Key_X, "x"));
        ADD_FAILURE() << "a line was edited";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eNotThatKindOfClass);
    }
    EXPECT_TRUE(Give(line, nullptr, Key(Qt::Key_Return))) << "ending needs no change";

    m_pEntity = OdDbEntity::cast(m_textId.openObject(OdDb::kForWrite).get());
    m_pEntity->erase();
    CTqNoteEditorTracker erased(m_pEntity, 0, CTqWorkingPlane(), false, 0);
    try {
        Give(erased, nullptr, Key(Qt::Key_X, "x"));
        ADD_FAILURE() << "an erased text was edited";
    } catch (const OdError& error) {
        EXPECT_EQ(error.code(), eWasErased);
    }
}
