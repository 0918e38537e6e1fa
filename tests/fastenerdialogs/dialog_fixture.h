#ifndef KARN07_TESTS_FASTENERDIALOGS_DIALOG_FIXTURE_H
#define KARN07_TESTS_FASTENERDIALOGS_DIALOG_FIXTURE_H

// The environment of the fastener dialog tests: one application object for
// the whole run (the dialogs connect to every widget that exists), the
// example component's folders and its product catalogues.

#include "model/karn07data.h"
#include "core/startup.h"
#include "fastenerdialogs/verbindungsmitteldialog.h"
#include "platform/varnwin.h"

#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

inline std::string quelle(const char* rel)
{
    return std::string(KARN07_SOURCE_DIR) + "/" + rel;
}

inline QApplication* Application()
{
    static int argc = 1;
    static char name[] = "test_fastenerdialogs";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        setenv("DATA", quelle("examples/knoten1/DATA").c_str(), 1);
        setenv("DRAM", quelle("examples/knoten1/DRAM").c_str(), 1);
        setenv("EXEC", quelle("examples/knoten1/EXEC").c_str(), 1);
        setenv("NUV_PRIVAT_DATAPATH", quelle("examples/knoten1/DATA/7r-krn07").c_str(), 1);
        Set_CurOb_Privat_Datapath(quelle("examples/knoten1/DATA/7r-krn07").c_str());
        Read_Folders();
        Read_Model_Catalogues();
        return new QApplication(argc, argv);
    }();
    return app;
}

// Whether entry i of a combo box can be chosen.
inline bool eintrag_an(QComboBox* c, int i)
{
    auto* m = qobject_cast<QStandardItemModel*>(c->model());
    return m && m->item(i) && m->item(i)->isEnabled();
}

// The one model with its defaults: the dialogs work on it (the fastener
// areas need the whole node).
class DialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        Application();
        Init_Model_Defaults(karn07_data);
    }
    KARN07_STAB& stab(int k) { return karn07_data.knoten.stab[k]; }
    KARN07_BLECH& blech() { return karn07_data.knoten.blech; }
};

#endif
