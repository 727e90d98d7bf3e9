#include <commandsbase/TqDlgCloudStorage.h>
#include <commandsbase/TqDlgDesignResources.h>
#include <commandsbase/TqDlgDrawingRecovery.h>
#include <commandsbase/TqDlgLayerManagerPalette.h>
#include <commandsbase/TqDlgLightList.h>
#include <commandsbase/TqDlgParameters.h>
#include <commandsbase/TqDlgXRef.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// A palette tells its panels apart with QObject::inherits, so each panel
// must answer to its own class name, be a widget, and answer to no other
// panel's name.
TEST(TqPaletteDialogsTest, EachPanelAnswersToItsOwnClassNameOnly)
{
    const std::vector<std::pair<const char*, std::function<QWidget*()>>> panels = {
        {"CTqDlgLightList", [] { return new CTqDlgLightList; }},
        {"CTqDlgCloudStorage", [] { return new CTqDlgCloudStorage; }},
        {"CTqDlgDesignResources", [] { return new CTqDlgDesignResources; }},
        {"CTqDlgXRef", [] { return new CTqDlgXRef; }},
        {"CTqDlgParameters", [] { return new CTqDlgParameters; }},
        {"CTqDlgDrawingRecovery", [] { return new CTqDlgDrawingRecovery; }},
        {"CTqDlgLayerManagerPalette", [] { return new CTqDlgLayerManagerPalette; }},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.first);
        QWidget parent;
        QWidget* pPanel = panel.second();
        pPanel->setParent(&parent);
        EXPECT_STREQ(pPanel->metaObject()->className(), panel.first);
        EXPECT_TRUE(pPanel->inherits("QWidget"));
        for (const auto& other : panels)
            EXPECT_EQ(pPanel->inherits(other.first), &other == &panel) << other.first;
    }
}
