#ifndef KARN07_MODEL_PROJEKTDATEI_H
#define KARN07_MODEL_PROJEKTDATEI_H

// The project file of a component ("%s_%02d.inp"): the input of the node
// between runs, as 8-bit text of one record per line.

#include "model/karn07data.h"

#include <string>

constexpr int PROJEKT_VERSION = 1005;
// Longest text token (a load-combination name or label, a product name) in
// bytes; a longer token is a read error.
constexpr int PROJEKT_TOKEN_MAX = 255;

// Results of Read_Project_File.
constexpr int PROJEKT_GELESEN = 1;
constexpr int PROJEKT_NICHT_OFFEN = 0;
constexpr int PROJEKT_LESEFEHLER = -1;

// Writes the model into the file. The file is written under a temporary
// name in the same folder and renamed over the old one only when every
// byte was written, so a failed save leaves the old file as it was.
// A file the user may not write (platform/dateifehler.h) is refused and
// stays as it is. Unnamed load combinations are named "Last" (in the model
// too). Returns 1 when the file was written, 0 otherwise with the system's
// error code in *fehler (EACCES for a refused file). A successful save
// removes the temporary files of earlier saves that were killed half-way.
// *geschrieben receives the bytes of a file that was written.
int Write_Project_File(KARN07_MODELL& model, const char* path, int* fehler = nullptr,
                       std::string* geschrieben = nullptr);

// Reads the file into the model. The reader works on a copy and the model
// takes it over only when the whole file was read; then the stored annex
// set is activated. Returns PROJEKT_GELESEN, PROJEKT_NICHT_OFFEN, or
// PROJEKT_LESEFEHLER with the layout line (from 1) that failed in *line.
// *fehler receives the system's error code of a file that cannot be opened
// or whose reading failed on the disk, 0 for a file that is cut off or
// malformed.
int Read_Project_File(KARN07_MODELL& model, const char* path, int* line, int* fehler = nullptr);

#endif
