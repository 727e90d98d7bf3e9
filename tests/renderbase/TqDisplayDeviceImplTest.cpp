#include <renderbase/TqDisplayContext.h>
#include <renderbase/TqDisplayContextView.h>
#include <renderbase/TqDisplayDeviceImpl.h>
#include <renderbase/TqGsModelImpl.h>

#include <kernel/TqDeviceReactor.h>

#include <kit/OdDbHandle.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

namespace {

// Writes down what it hears as "<tag>:<notification>" in a shared log.
class CTqFakeDeviceReactor : public CTqDeviceReactor
{
public:
    CTqFakeDeviceReactor(QStringList* pLog, QString tag) : m_pLog(pLog), m_tag(tag) {}

    void ViewCreated(OdGsView*) override { Record("ViewCreated"); }
    void ViewAdded(OdGsView*) override { Record("ViewAdded"); }
    void ViewRemoved(OdGsView*) override { Record("ViewRemoved"); }
    void ViewDestroyed(OdGsView*) override { Record("ViewDestroyed"); }
    void RedrawStarted() override { Record("RedrawStarted"); }
    void RedrawFinished() override { Record("RedrawFinished"); }

    std::function<void(const QString&)> m_onNotification;

private:
    void Record(const char* notification)
    {
        m_pLog->append(m_tag + QLatin1Char(':') + QLatin1String(notification));
        if (m_onNotification)
            m_onNotification(QLatin1String(notification));
    }

    QStringList* m_pLog;
    QString m_tag;
};

// A layout id of no drawing: the device only keeps it.
OdDbObjectId layoutId(OdUInt64 handle)
{
    return OdDbObjectId(OdDbHandle(handle), nullptr);
}

TEST(TqDisplayDeviceImplTest, ShowsOneActiveViewPerLayoutAndReleasesItWithNotice)
{
    QStringList log;
    CTqFakeDeviceReactor reactor(&log, QStringLiteral("r"));
    CTqDisplayDeviceImpl device(nullptr);
    device.AddReactor(&reactor);
    EXPECT_EQ(device.GetActiveView(), nullptr);

    device.SetLayout(layoutId(0x22));
    ASSERT_EQ(device.GetViewCount(), 1);
    EXPECT_EQ(device.GetActiveView(), device.GetView(0));
    EXPECT_EQ(device.GetView(1), nullptr);
    EXPECT_EQ(log, QStringList({"r:ViewCreated", "r:ViewAdded"}));

    // Another layout: the old view goes before the new one comes.
    log.clear();
    device.SetLayout(layoutId(0x23));
    EXPECT_EQ(log, QStringList({"r:ViewRemoved", "r:ViewDestroyed", "r:ViewCreated",
                                "r:ViewAdded"}));
    EXPECT_NE(device.GetActiveView(), nullptr);
    EXPECT_EQ(device.GetLayout(), layoutId(0x23));

    log.clear();
    device.ReleaseViews();
    EXPECT_EQ(log, QStringList({"r:ViewRemoved", "r:ViewDestroyed"}));
    EXPECT_EQ(device.GetViewCount(), 0);
    EXPECT_EQ(device.GetActiveView(), nullptr);
    EXPECT_TRUE(device.GetLayout().isNull());

    // A null layout shows nothing.
    log.clear();
    device.SetLayout(OdDbObjectId());
    EXPECT_EQ(device.GetViewCount(), 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST(TqDisplayDeviceImplTest, RedrawsOnlyWhileUpdatesAreOn)
{
    QStringList log;
    CTqFakeDeviceReactor reactor(&log, QStringLiteral("r"));
    CTqDisplayDeviceImpl device(nullptr);
    device.AddReactor(&reactor);

    device.Resize(640, 480, true);
    EXPECT_EQ(device.GetSize(), QSize(640, 480));
    EXPECT_FALSE(device.Redraw());
    EXPECT_EQ(device.GetRedrawCount(), 0);
    EXPECT_TRUE(log.isEmpty());

    device.EnableUpdate(true);
    device.Resize(-5, 300, true);
    EXPECT_EQ(device.GetSize(), QSize(0, 300));
    EXPECT_EQ(device.GetRedrawCount(), 1);
    device.Resize(800, 600, false);
    EXPECT_EQ(device.GetRedrawCount(), 1);
    EXPECT_EQ(log, QStringList({"r:RedrawStarted", "r:RedrawFinished"}));
}

// Reactors hear each notice once, in the order they were added; one
// removed while the device tells another is not told any more.
TEST(TqDisplayDeviceImplTest, ReactorsAreToldInOrderAndOnlyWhileRegistered)
{
    QStringList log;
    CTqFakeDeviceReactor first(&log, QStringLiteral("a"));
    CTqFakeDeviceReactor second(&log, QStringLiteral("b"));
    CTqDisplayDeviceImpl device(nullptr);
    device.AddReactor(&first);
    device.AddReactor(&second);
    device.AddReactor(&first);   // kept once
    first.m_onNotification = [&](const QString& notification) {
        if (notification == QLatin1String("RedrawStarted"))
            device.RemoveReactor(&second);
    };
    device.EnableUpdate(true);
    device.Redraw();
    EXPECT_EQ(log, QStringList({"a:RedrawStarted", "a:RedrawFinished"}));
    EXPECT_FALSE(device.HasReactor(&second));
}

TEST(TqDisplayDeviceImplTest, GraphicsModelCountsTheViewsOfItsDrawingAndClearsOnlyItsOwn)
{
    auto* pDrawing = reinterpret_cast<OdDbDatabase*>(0x1000);
    auto* pOtherDrawing = reinterpret_cast<OdDbDatabase*>(0x2000);
    std::unique_ptr<CTqGsModelImpl> pModel = CTqGsModelImpl::CreateModel(pDrawing);
    EXPECT_EQ(pModel->GetDatabase(), pDrawing);
    EXPECT_EQ(pModel->GetOption(), 0);
    {
        CTqDisplayDeviceImpl device(nullptr);
        device.AddReactor(pModel.get());
        device.SetLayout(layoutId(0x22));
        EXPECT_EQ(pModel->GetViewCount(), 1);
    }
    // The device released its view as it went.
    EXPECT_EQ(pModel->GetViewCount(), 0);

    pModel->Clear(pOtherDrawing);
    EXPECT_EQ(pModel->GetClearCount(), 0);
    pModel->Clear(pDrawing);
    EXPECT_EQ(pModel->GetClearCount(), 1);
}

} // namespace

// Bound to a window's display context, the device paints inside the
// context's view area, filling it, and follows its size; focus and cursor
// given to the area reach the view. The context is the window's and goes
// with it, the view widget with the views.
TEST(TqDisplayDeviceImplTest, AViewInsideTheContextFillsItsArea)
{
    auto pWindow = std::make_unique<QWidget>();
    CTqDisplayContext* pContext = CTqDisplayDeviceImpl::CreateDisplayContext(pWindow.get(),
                                                                             nullptr, 257);
    ASSERT_NE(pContext, nullptr);
    EXPECT_EQ(pContext->parent(), pWindow.get());
    EXPECT_EQ(pContext->GetMode(), 257);
    CTqDisplayContextView* pArea = pContext->GetViewWidget();
    ASSERT_NE(pArea, nullptr);
    EXPECT_EQ(pArea->parentWidget(), pWindow.get());
    QMetaObject::invokeMethod(pArea, "OSWakeup");
    EXPECT_EQ(pArea->GetWakeupCount(), 1);

    CTqDisplayDeviceImpl device(nullptr);
    device.BindToContext(pContext);
    EXPECT_EQ(device.GetDisplayContext(), pContext);
    pWindow->resize(300, 200);
    pArea->setGeometry(0, 0, 300, 200);
    device.SetLayout(layoutId(0x22));
    QPointer<CTqViewWidget> pView(device.GetViewWidget());
    ASSERT_FALSE(pView.isNull());
    EXPECT_EQ(pView->parentWidget(), pArea) << "no window of its own";
    EXPECT_FALSE(pView->isWindow());
    pWindow->show();
    EXPECT_EQ(pView->geometry(), QRect(0, 0, 300, 200));

    pArea->resize(240, 120);
    EXPECT_EQ(pView->size(), QSize(240, 120));
    EXPECT_EQ(device.GetSize(), QSize(240, 120));
    EXPECT_EQ(device.GetActiveView()->deviceWidth(), 240);

    pArea->setCursor(Qt::BlankCursor);
    EXPECT_EQ(pView->cursor().shape(), Qt::BlankCursor);
    EXPECT_EQ(pArea->focusProxy(), pView.data());

    // The next layout's view takes the place of the last one.
    device.SetLayout(layoutId(0x23));
    EXPECT_TRUE(pView.isNull());
    ASSERT_NE(device.GetViewWidget(), nullptr);
    EXPECT_EQ(device.GetViewWidget()->parentWidget(), pArea);
    EXPECT_EQ(pArea->focusProxy(), device.GetViewWidget());

    // The window may go first: the device lets go of what Qt deleted.
    QPointer<QObject> pContextGuard(pContext);
    pWindow.reset();
    EXPECT_TRUE(pContextGuard.isNull());
    EXPECT_EQ(device.GetViewWidget(), nullptr);
    device.ReleaseViews();
}

// A device of no context keeps its view widget as a window of its own.
TEST(TqDisplayDeviceImplTest, WithoutAContextTheViewIsAWindowOfItsOwn)
{
    CTqDisplayDeviceImpl device(nullptr);
    device.SetLayout(layoutId(0x22));
    ASSERT_NE(device.GetViewWidget(), nullptr);
    EXPECT_TRUE(device.GetViewWidget()->isWindow());
    device.Resize(90, 70, false);
    EXPECT_EQ(device.GetViewWidget()->size(), QSize(90, 70));
}
