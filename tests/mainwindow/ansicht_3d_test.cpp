// The switch of the main window to the 3D view and back.

#include "fenster.h"

#include "mainwindow/ui_mainwindow07.h"

#include <QTest>

using fenster::Fenster;

namespace {

class Ansicht3D : public Fenster {};

TEST_F(Ansicht3D, SwitchTo3DAndBack)
{
    auto w = fenster();
    if (!w->ui.action_sys->isEnabled())
        GTEST_SKIP() << "no graphics system for the 3D view";
    w->show();
    w->ui.action_sys->setChecked(true);
    EXPECT_EQ(w->ansicht_2d, nullptr);
    EXPECT_NE(w->ansicht_3d, nullptr);
    EXPECT_TRUE(w->ui.wd_zoom_buttons->isHidden());
    EXPECT_FALSE(w->ui.rotXSlider->isHidden());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    Fenster::bild(*w, "ansicht_3d.png");
    w->ui.action_sys->setChecked(false);
    ASSERT_NE(w->ansicht_2d, nullptr);
    EXPECT_EQ(w->ansicht_3d, nullptr);
    EXPECT_DOUBLE_EQ(w->zoom_faktor, 1.0);
    EXPECT_EQ(w->ui.rotZSlider->value(), 50);
    // One click is one zoom step, whatever the switches before.
    w->ui.btnImageZoomInWand->click();
    EXPECT_DOUBLE_EQ(w->zoom_faktor, 1.111111111111111);
}

} // namespace
