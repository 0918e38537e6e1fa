#include "annex/nadtables.h"
#include "core/fehlerliste.h"
#include "model/karn07data.h"
#include "core/message.h"
#include "core/startup.h"
#include "core/widgets/boxzeit.h"
#include "core/widgets/busywindow.h"
#include "import/pixelhilfen.h"
#include "legacysheets/install.h"
#include "mainwindow/mainwindow07.h"
#include "platform/dostext.h"
#include "platform/helpview.h"
#include "platform/screen.h"
#include "platform/varnwin.h"

#include <QApplication>
#include <QLocale>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    Init_Environment();

    if (argc < 5) {
        std::printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        return 0;
    }
    // The identifier names the component's files in the working folder: a
    // path or a name longer than 15 characters could reach other files.
    if (!Check_Bauteil_Id(argv[1])) {
        std::printf("%s\n", Bauteil_Id_Ablehnung(argv[1]).c_str());
        return EXIT_BAUTEIL_ID_UNGUELTIG;
    }
    // A run meant to end by itself whose time is no number would wait for
    // a person that nobody is: it ends now, with the line that says why,
    // and with a code that a script does not take for a run that was done.
    bool refused = false;
    Screen_Close_After_Setting(&refused);
    if (refused)
        return EXIT_EINSTELLUNG_UNGUELTIG;
    std::strcpy(bauteil_id, argv[1]);
    file_id = Parse_File_Id(argv[3]);

    Read_Folders();

    // The private data folder is handed back as the bytes it is.
    char privat[NUV_FOLDER_MAX_CHARS + 1];
    std::snprintf(privat, sizeof privat, "%s", CurOb_Privat_Datapath());
    Set_CurOb_Privat_Datapath(privat);
    Set_NUV_Data_Path(privat);

    char position_file[DATEINAME_MAX];
    std::snprintf(position_file, sizeof position_file, "%s_%02d.txt", bauteil_id, file_id);
    position_title = Read_Position_Title(position_file);
    Read_Position_Info(bauteil_id);

    Build_Component_Names();
    // Without DRAM the settings file lies in the working folder.
    std::strncat(font_dir, font_dir[0] ? "/karn07_fonts" : "karn07_fonts",
                 sizeof font_dir - std::strlen(font_dir) - 1);
    Read_Short_Title(position_file, short_title, SHORT_TITLE_SIZE);

    Init_Helpview(CurOb_Privat_Datapath(), "7R_KARN07.HLP");
    // The annex library prints the tables of the other Eurocodes through
    // the printers it is handed.
    Install_NAD_Table_Printers();
    qInstallMessageHandler(qt_message_sink);

    int rc;
    {
        QApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        Load_Qt_Translations();
        Init_Core_Widget_Resources();
        Install_Widget_Message_Boxes();
        // An unattended run ends every box it shows by itself.
        Install_Unattended_Boxes();
        Install_Legacy_Sheets();
        // The busy message turns the import's sand clock.
        Set_Busy_Sandclock_Calls(Start_Sandclock_Thread, Stop_Sandclock_Thread);
        MainWindow07* window = new MainWindow07();
        window->setLocale(QLocale(QLocale::German, QLocale::Germany));
        main_window = window;
        window->show();
        app.exec();
        main_window = nullptr;
        delete window;
    }
    rc = 1;
    return rc;
}
