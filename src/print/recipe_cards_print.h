#pragma once
// Printing the cards of a tagged card file, sheet by sheet.
#include <string>

namespace mj {

class PrintEngine;
class Settings;
class Ui;
struct RecipePrintFormat;

// Whether the format's cards fit on the printer's page within the margins
// in force; false after the message. Throws PrintError for margins that are
// no numbers.
bool CardsFitPage(PrintEngine& engine, Settings& settings, const RecipePrintFormat& format, Ui& ui);

// Lays out the cards of the file at `path` and prints each sheet (each after
// the first on a new page), or writes its lines into the print file. The page
// has been started with the margins the cards fit in. Throws PrintError, and
// FileError when the file cannot be read.
void PrintCardFile(PrintEngine& engine, Settings& settings, const RecipePrintFormat& format,
                   const std::string& path);

}  // namespace mj
