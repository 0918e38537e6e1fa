#include "annex/dialog/naselectdialog.h"

#include "annex/nad.h"
#include "core/message.h"
#include "core/ttool.h"
#include "core/widgets/fensterplatz.h"
#include "platform/dostext.h"
#include "platform/varnwin.h"
#include "resources/resources.h"

#include <QFile>
#include <QLayoutItem>
#include <QLocale>
#include <QPixmap>
#include <QRegion>
#include <QShowEvent>
#include <string>
#include <sys/stat.h>

NA_SelectDialog::NA_SelectDialog()
    : QDialog(nullptr)
{
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    // The form reads the tool button's icon, and the rows the flags, from
    // the embedded resources.
    karn07_init_resources();
    setupUi(this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &NA_SelectDialog::storedata);
    connect(pb_tool, &QPushButton::clicked, this, &NA_SelectDialog::start_tool);
}

NA_SelectDialog::~NA_SelectDialog() = default;

void NA_SelectDialog::showEvent(QShowEvent* event)
{
    fill_na_list();
    // The list scrolls in its own area; the dialog fits its screen.
    Dialog_Einpassen(*this, {});
    QDialog::showEvent(event);
    Auf_Den_Bildschirm(*this);
}

void NA_SelectDialog::refresh_na_list()
{
    // The same list as the activation uses, with the same bounded names, so
    // that every listed name activates the set it shows.
    Build_NAD_List();
}

void NA_SelectDialog::fill_na_list()
{
    refresh_na_list();
    radio_buttons_.clear();
    flag_labels_.clear();
    while (QLayoutItem* item = gridLayout_na->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    sc_na_area->clearMask();
    const std::string active = Get_Active_NAD_Name();
    const int count = NAD_List_Count();
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(this);
        auto* label = new QLabel(this);
        label->setContentsMargins(0, 0, 0, 0);
        label->setFixedSize(26, 19);
        // The flag of id k is "ef" with k + 1 in two digits; a missing
        // picture leaves the label empty.
        const QString flag = QString(":/Flags/images/ef%1.ico").arg(NAD_List_Id(i) + 1, 2, 10, QChar('0'));
        if (QFile::exists(flag))
            label->setPixmap(QPixmap(flag));
        radio_buttons_.push_back(button);
        flag_labels_.push_back(label);
        button->setChecked(active == NAD_List_Name(i));
        button->setText(dos_to_qstring(NAD_List_Name(i)));
        connect(button, SIGNAL(toggled(bool)), &mapper_, SLOT(map()));
        mapper_.setMapping(button, i);
        gridLayout_na->addWidget(button, i, 0);
        gridLayout_na->addWidget(label, i, 1);
    }
    gridLayout_na->setRowStretch(count, 2);
}

void NA_SelectDialog::storedata()
{
    std::string chosen = Get_Active_NAD_Name();
    for (size_t i = 0; i < radio_buttons_.size(); ++i)
        if (radio_buttons_[i]->isChecked() && NAD_List_Name(static_cast<int>(i)))
            chosen = NAD_List_Name(static_cast<int>(i));
    Activate_NAD_By_Name(chosen.c_str());
    emit naChanged();
}

int NA_SelectDialog::start_na_editor()
{
    const char* exec = NUVGetEnv("EXEC");
    const std::string path = NUV_Program_Path(exec, "Lunebrak");
    struct stat st;
    if (!exec || !*exec || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        Message_Printf("Der Editor f\x81r nationale Anh\x84nge (Lunebrak) ist nicht installiert.\n");
        return -1;
    }
    // The annex name reaches the editor as one argument; no shell reads it.
    const std::string name = Get_Active_NAD_Name();
    const char* argv[] = {path.c_str(), name.c_str(), nullptr};
    return NUVSpawnv(NUV_SPAWN_WAIT, path.c_str(), argv);
}

void NA_SelectDialog::start_tool()
{
    start_na_editor();
    refresh_na_list();
    fill_na_list();
}
