/*
 * Tests building menus by object name and how a menu item's check mark behaves when the item is
 * chosen.
 */
#include "platform/menu.h"

#include "support/test_desktop.h"

#include <QSignalSpy>

using namespace platform;
using testing_support::GuiTest;
using testing_support::TestDesktop;

class MenuTest : public GuiTest {};

// The item is not checkable to Qt, so trigger does not flip the mark before the handler runs. The
// handler sees false, then true, and the mark follows only its setMenuChecked calls. findAction
// follows a path of names, and findItem finds an item at any depth.
TEST_F(MenuTest, ChoosingNeverTogglesTheCheckMarkBehindTheHandler)
{
    QMenu menu;
    menu.setObjectName(QStringLiteral("Menu"));
    QMenu* help = addSubmenu(menu, QStringLiteral("mnuHelp"), QStringLiteral("&Help"), QStringLiteral("Help"));
    addSeparator(*help, QStringLiteral("mnuSep"));
    MenuItem* always = addItem(*help, QStringLiteral("mAlways"), QStringLiteral("Always on Top"),
                               QStringLiteral("Always on Top"));
    std::vector<bool> seen;
    QObject::connect(always, &MenuItem::click, always, [&] {
        seen.push_back(always->isMenuChecked());
        always->setMenuChecked(!always->isMenuChecked());
    });
    QAction* found = TestDesktop::findAction(menu, {QStringLiteral("mnuHelp"), QStringLiteral("mAlways")});
    ASSERT_EQ(found, always);
    found->trigger();
    EXPECT_TRUE(always->isChecked());
    found->trigger();
    EXPECT_FALSE(always->isChecked());
    EXPECT_FALSE(always->isCheckable());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(findItem(menu, QStringLiteral("mAlways")), always);
    EXPECT_EQ(always->property("tag").toString(), QStringLiteral("Always on Top"));
    EXPECT_EQ(always->property("text").toString(), QStringLiteral("Always on Top"));
}
