#pragma once

#include <QStringList>

namespace versifex {

// The program's arguments as QCommandLineParser reads them: the program itself first.
QStringList argumentList(int argc, char* argv[]);

} // namespace versifex
