// Makes one bundled word list from a Debian word list:
//   versifex-makelist SOURCE TARGET LOCALE [--drop-apostrophe-forms]
#include "wordlists/listmaker.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

int fail(const QString& message) {
    QTextStream(stderr) << "versifex-makelist: " << message << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    const bool dropOption = args.size() == 4 && args.at(3) == u"--drop-apostrophe-forms";
    if (args.size() != 3 && !dropOption)
        return fail(QStringLiteral("usage: SOURCE TARGET LOCALE [--drop-apostrophe-forms]"));

    const QLocale locale(args.at(2));
    if (locale.name() != args.at(2))
        return fail(u"unknown locale " % args.at(2));

    QFile source(args.at(0));
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.fileName() % u": " % source.errorString());
    const QStringList words = decodeWords(source.readAll());
    const QStringList cleaned = cleanWords(words, {locale, dropOption});
    QString unencodable;
    const std::optional<QByteArray> bytes = encodeWords(cleaned, &unencodable);
    if (!bytes)
        return fail(source.fileName() % u": \"" % unencodable % u"\" has no form in Windows-1252");

    // Written to a temporary file and renamed, so a failed run leaves no half list behind
    // that the build would take as up to date.
    QSaveFile target(args.at(1));
    if (!target.open(QIODevice::WriteOnly) || target.write(*bytes) != bytes->size() ||
        !target.commit())
        return fail(target.fileName() % u": " % target.errorString());
    QTextStream(stdout) << target.fileName() << ": " << words.size() << " lines read, "
                        << cleaned.size() << " written" << Qt::endl;
    return 0;
}
