#pragma once

class QCommandLineParser;

namespace versifex {

// Makes `parser` accept the options that QGuiApplication and QApplication take out of the
// arguments themselves (-platform NAME, -style NAME, -reverse, ...), hidden from its help,
// so that the arguments can be read before the application starts.
void acceptQtOptions(QCommandLineParser* parser);

} // namespace versifex
