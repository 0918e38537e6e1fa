// The switch of the main window to the 3D view and back.

#include "fenster.h"

#include "mainwindow/ui_mainwindow07.h"

#include <QTest>

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

using fenster::Fenster;

namespace {

// Switching back to 2D destroys the last GL context, and Mesa then unloads
// its DRI driver (swrast_dri.so under Xvfb). Two blocks the driver keeps in
// its own globals are never given back; once the driver is gone the leak
// check sees them as lost and cannot name their library. Kept loaded, the
// driver holds them until the process ends, as every other library does.
void dri_treiber_behalten()
{
    std::vector<std::string> treiber;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* daten) {
            const char* name = info->dlpi_name;
            const size_t n = name ? std::strlen(name) : 0;
            if (n > 7 && std::strstr(name, "/dri/") && std::strcmp(name + n - 7, "_dri.so") == 0)
                static_cast<std::vector<std::string>*>(daten)->push_back(name);
            return 0;
        },
        &treiber);
    for (const std::string& t : treiber)
        dlopen(t.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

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
    QTest::qWait(100);
    dri_treiber_behalten();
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
