// Tests of the shortcut bar on a bar that subclasses a child window of a
// test frame.

#include "toolkit/skins/CTKTestSystem.h"

#include "toolkit/extras/CTKShortcutBar.h"
#include "toolkit/skins/CTKShortcutBarSkin2003.h"
#include "toolkit/skins/CTKSkinnedApp.h"

#include <gtest/gtest.h>

TEST(ShortcutBarSkin, TheCurrentSkinsPartElseAClassicOneOfTheBarsOwn)
{
    CTKTestSystem system;
    CTKShortcutBar bar;
    CTKShortcutBarSkin* pOwn = bar.GetShortcutBarSkin();
    EXPECT_NE(dynamic_cast<CTKShortcutBarSkinClassic*>(pOwn), nullptr);
    {
        CTKSkinnedApp app;
        ASSERT_TRUE(app.SetCurrentSkin("Office 2003"));
        EXPECT_NE(dynamic_cast<CTKShortcutBarSkin2003*>(bar.GetShortcutBarSkin()), nullptr);
    }
    EXPECT_EQ(bar.GetShortcutBarSkin(), pOwn);
}
