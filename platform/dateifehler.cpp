#include "platform/dateifehler.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

const char* Datei_Fehler_Grund_Text(int fehler, DATEI_ZUGRIFF zugriff)
{
    switch (fehler) {
    case 0:
        return "";
    case ENOSPC:
    case EDQUOT:
        return "kein Speicherplatz";
    case EACCES:
    case EPERM:
    case EROFS:
        if (zugriff == DATEI_AUSFUEHREN)
            return "keine Berechtigung zum Starten";
        return zugriff == DATEI_SCHREIBEN ? "keine Schreibberechtigung" : "keine Leseberechtigung";
    case ENOEXEC:
        // A file in the program's place that is no program of this system
        // (a Windows program, a script without its interpreter line).
        if (zugriff == DATEI_AUSFUEHREN)
            return "kein startbares Programm";
        return std::strerror(fehler);
    case ENOENT:
        return "Datei oder Ordner nicht vorhanden";
    case EISDIR:
        // A folder where the file should be: the user has to move it.
        return "ist ein Ordner";
    default:
        // The system's text in the user's language where one is installed.
        return std::strerror(fehler);
    }
}

QString Datei_Fehler_Grund(int fehler, DATEI_ZUGRIFF zugriff)
{
    return QString::fromLocal8Bit(Datei_Fehler_Grund_Text(fehler, zugriff));
}

QString Datei_Fehler_Zeile(const char* pfad, int fehler, DATEI_ZUGRIFF zugriff)
{
    const QString name = QString::fromLocal8Bit(pfad ? pfad : "");
    const QString grund = Datei_Fehler_Grund(fehler, zugriff);
    return grund.isEmpty() ? name : name + QStringLiteral(": ") + grund;
}

int Datei_Schreibgeschuetzt(const char* pfad)
{
    struct stat st;
    if (!pfad || !pfad[0] || ::stat(pfad, &st) != 0)
        return 0;
    if ((st.st_mode & 0222) == 0)
        return 1;
    return ::access(pfad, W_OK) != 0 && errno != ENOENT ? 1 : 0;
}

int Reste_Entfernen(const char* ziel, const char* suffix)
{
    if (!ziel || !ziel[0])
        return 0;
    const std::string pfad = ziel;
    const size_t schraeg = pfad.rfind('/');
    const std::string ordner = schraeg == std::string::npos ? std::string(".") : pfad.substr(0, schraeg + 1);
    const std::string praefix =
        (schraeg == std::string::npos ? pfad : pfad.substr(schraeg + 1)) + (suffix ? suffix : "");
    DIR* d = ::opendir(ordner.c_str());
    if (!d)
        return 0;
    int entfernt = 0;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() != praefix.size() + 6 || name.compare(0, praefix.size(), praefix) != 0)
            continue;
        bool muster = true;
        for (size_t i = praefix.size(); i < name.size(); ++i)
            if (!std::isalnum(static_cast<unsigned char>(name[i])))
                muster = false;
        if (!muster)
            continue;
        const std::string voll = schraeg == std::string::npos ? name : ordner + name;
        struct stat st;
        // Only regular files: a folder or link of that name is not ours.
        if (::lstat(voll.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(voll.c_str()) == 0)
            ++entfernt;
    }
    ::closedir(d);
    return entfernt;
}
