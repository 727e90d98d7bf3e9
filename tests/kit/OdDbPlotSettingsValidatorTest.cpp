#include "support/TqPrinters.h"

#include <kit/OdDbObjectId.h>
#include <kit/OdDbPlotSettings.h>
#include <kit/OdDbPlotSettingsValidator.h>
#include <kit/TqDbExtension.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps what the kit asks about print settings and answers eKeyNotFound.
class PlotRecorder : public CTqDbExtension
{
public:
    OdResult setPlotViewId(OdDbPlotSettingsValidator* pValidator, OdDbPlotSettings* pSettings,
                           const OdDbObjectId& viewId) override
    {
        return record(pValidator, pSettings,
                      "view " + std::to_string(static_cast<OdUInt64>(viewId.getHandle())));
    }
    OdResult setPlotPaperSize(OdDbPlotSettingsValidator* pValidator, OdDbPlotSettings* pSettings,
                              double width, double height) override
    {
        return record(pValidator, pSettings, "paper " + number(width) + "x" + number(height));
    }
    OdResult setMargins(OdDbPlotSettingsValidator* pValidator, OdDbPlotSettings* pSettings,
                        double left, double bottom, double right, double top) override
    {
        return record(pValidator, pSettings,
                      "margins " + number(left) + " " + number(bottom) + " " + number(right) + " "
                          + number(top));
    }
    OdResult setStyleSheet(OdDbPlotSettingsValidator* pValidator, OdDbPlotSettings* pSettings,
                           const OdString& name) override
    {
        return record(pValidator, pSettings, "style " + name.toUtf8());
    }

    std::vector<std::string> m_calls;

private:
    static std::string number(double value) { return std::to_string(static_cast<int>(value)); }
    OdResult record(OdDbPlotSettingsValidator* pValidator, OdDbPlotSettings* pSettings,
                    const std::string& call)
    {
        m_calls.push_back(call + (pValidator == m_pExpectedValidator ? "" : " (another validator)")
                          + (pSettings == m_pExpectedSettings ? "" : " (other settings)"));
        return eKeyNotFound;
    }

public:
    const OdDbPlotSettingsValidator* m_pExpectedValidator = nullptr;
    const OdDbPlotSettings* m_pExpectedSettings = nullptr;
};

class PlotSettingsValidator : public ::testing::Test
{
protected:
    void TearDown() override { SetTqDbExtension(nullptr); }

    // Each of the kit's four changes once; their answers in that order.
    static std::vector<OdResult> changeAll(OdDbPlotSettingsValidator& validator,
                                           OdDbPlotSettings& settings)
    {
        return {
            validator.changePlotViewId(&settings, OdDbObjectId(OdDbHandle(0x2A), nullptr)),
            validator.changePlotPaperSize(&settings, 210, 297),
            validator.changeMargins(&settings, 1, 2, 3, 4),
            validator.changeStyleSheet(&settings, L"mono.ctb"),
        };
    }

    static void expectPaper(const OdDbPlotSettings& settings, const std::vector<double>& expected)
    {
        std::vector<double> actual(6);
        settings.getPlotPaperSize(actual[0], actual[1]);
        settings.getPlotPaperMargins(actual[2], actual[3], actual[4], actual[5]);
        EXPECT_EQ(actual, expected);
    }
};

TEST_F(PlotSettingsValidator, AnInstalledHookIsAskedEveryChangeAndItsAnswerStands)
{
    PlotRecorder hook;
    SetTqDbExtension(&hook);
    OdDbPlotSettingsValidator2 extended;
    OdDbPlotSettingsValidator plain;
    OdDbPlotSettings settings;
    hook.m_pExpectedSettings = &settings;
    for (OdDbPlotSettingsValidator* pValidator : {static_cast<OdDbPlotSettingsValidator*>(&extended), &plain}) {
        SCOPED_TRACE(pValidator == &plain ? "plain" : "extended");
        hook.m_calls.clear();
        hook.m_pExpectedValidator = pValidator;
        EXPECT_EQ(changeAll(*pValidator, settings), std::vector<OdResult>(4, eKeyNotFound));
        EXPECT_EQ(hook.m_calls, (std::vector<std::string>{"view 42", "paper 210x297",
                                                          "margins 1 2 3 4", "style mono.ctb"}));
    }
    // The hook changed nothing, so nothing changed.
    expectPaper(settings, {0, 0, 0, 0, 0, 0});
}

TEST_F(PlotSettingsValidator, WithoutAHookTheExtendedValidatorAnswersAndAPlainOneCannot)
{
    OdDbPlotSettings settings;
    OdDbPlotSettingsValidator plain;
    EXPECT_EQ(changeAll(plain, settings), std::vector<OdResult>(4, eNotImplementedYet));
    expectPaper(settings, {0, 0, 0, 0, 0, 0});

    OdDbPlotSettingsValidator2 extended;
    EXPECT_EQ(changeAll(extended, settings),
              (std::vector<OdResult>{eNotImplementedYet, eOk, eOk, eNotImplementedYet}));
    expectPaper(settings, {210, 297, 1, 2, 3, 4});
}

} // namespace
