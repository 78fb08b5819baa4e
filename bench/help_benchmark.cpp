// Opens help files the way the viewer does: reads and checks the file, builds the window, shows
// it and paints it once. The files are the hostile ones of the help window test and files at
// the viewer's bounds; the target is about two seconds for any file of at most 4 MB.
#include "helpviewer/helpdocument.h"
#include "helpviewer/helpwindow.h"
#include "hostilehelp.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <string>

using namespace versifex::help;

namespace {

void openHelp(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        const LoadedHelp help = loadHelp(path);
        HelpWindow window(help, HelpFinderCommand);
        window.show();
        window.grab();
        QCoreApplication::processEvents();
        state.SetLabel(help.builtIn ? "refused" : "shown");
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    for (const HostileHelp& file : hostileHelpFiles()) {
        const QString path = dir.filePath(QString::fromUtf8(file.name) + QStringLiteral(".hlp"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.content) != file.content.size())
            qFatal("cannot write %s", qPrintable(path));
        const std::string name =
            std::string(file.name) + " (" + std::to_string(file.content.size() / 1024) + " KB)";
        benchmark::RegisterBenchmark(name.c_str(), openHelp, path)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
