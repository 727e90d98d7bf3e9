#include <commandsbase/TqLayoutControl.h>
#include <commandsbase/TqSetVarValidator.h>

#include <gtest/gtest.h>

namespace {

TEST(SetVarValidator, OneValidatorExistsBetweenCreateAndDestroy)
{
    ASSERT_EQ(CTqSetVarValidator::GetValidator(), nullptr);
    CTqSetVarValidator* pValidator = CTqSetVarValidator::CreateValidator();
    ASSERT_NE(pValidator, nullptr);
    EXPECT_EQ(CTqSetVarValidator::CreateValidator(), pValidator);
    EXPECT_EQ(CTqSetVarValidator::GetValidator(), pValidator);

    CTqSetVarValidator::DestroyValidator();
    EXPECT_EQ(CTqSetVarValidator::GetValidator(), nullptr);
    CTqSetVarValidator::DestroyValidator();   // nothing left to destroy
    EXPECT_EQ(CTqSetVarValidator::GetValidator(), nullptr);
}

void settingsChanged(OdDbDatabase* /*pDb*/, const OdString& /*layoutName*/)
{
}

TEST(LayoutControl, PrintConfigurationSwitchAndCallbackAreKept)
{
    CTqLayoutControl::SetFeaturePrintConfigurations(true, &settingsChanged);
    EXPECT_TRUE(CTqLayoutControl::IsFeaturePrintConfigurations());
    EXPECT_EQ(CTqLayoutControl::GetSettingsCallback(), &settingsChanged);

    CTqLayoutControl::SetFeaturePrintConfigurations(false, nullptr);
    EXPECT_FALSE(CTqLayoutControl::IsFeaturePrintConfigurations());
    EXPECT_EQ(CTqLayoutControl::GetSettingsCallback(), nullptr);
}

} // namespace
