#include "dialog_fixture.h"

class Form : public DialogTest {};

TEST_F(Form, Smoke)
{
    VerbindungsmittelDialog d;
    d.show_stab(&stab(0), &blech(), 1);
    EXPECT_FALSE(d.isVisible());
}
