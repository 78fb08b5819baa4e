// The All Results window's filters over a search's words, without a window: lengths in
// letters, texts compared as the search's matching options compare, the list's order kept.
#include "results/resultfilter.h"

#include <QTest>

namespace {

// A letter outside the basic plane, an accent written as its own mark, a space inside a hit.
const QStringList Words{
    QStringLiteral("Rathaus"),   QStringLiteral("Maus"),        QStringLiteral("Krankenhaus"),
    QStringLiteral("Mäuse"),     QStringLiteral("Ma\u0308use"), QString::fromUcs4(U"\U0001D510aus"),
    QStringLiteral("Alte Maus"),
};

// Maps row numbers back to words, so a failed comparison prints the words rather than numbers.
QStringList wordsOf(const QList<int>& rows) {
    QStringList words;
    for (const int row : rows)
        words << Words[row];
    return words;
}

} // namespace

class ResultFilterTest : public QObject {
    Q_OBJECT
private slots:
    void passing_data();
    void passing();
};

void ResultFilterTest::passing_data() {
    QTest::addColumn<ResultFilter>("filter");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<bool>("ignoreAccents");
    QTest::addColumn<QString>("typedWord");
    QTest::addColumn<QList<int>>("rows");
    // Every row of Words, for filters that should keep them all.
    const QList<int> all{0, 1, 2, 3, 4, 5, 6};
    const QString haus = QStringLiteral("Haus");
    ResultFilter f;
    QTest::newRow("no filter") << f << false << false << haus << all;
    // Each row copies the filter when it is added, so resetting it here starts the next row from
    // no filter.
    f = {};
    f.shortest = 5;
    // "𝔐aus" has 4 letters in 5 UTF-16 units and is dropped, as "Maus" is; "Alte Maus" counts its
    // space and passes.
    QTest::newRow("shortest: letters, not UTF-16 units")
        << f << false << false << haus << QList<int>{0, 2, 3, 4, 6};
    f = {};
    f.longest = 4;
    QTest::newRow("longest") << f << false << false << haus << QList<int>{1, 5};
    f.shortest = 5;
    f.longest = 6;
    QTest::newRow("shortest and longest: a mark is a letter")
        << f << false << false << haus << QList<int>{3, 4};
    f = {};
    f.startsWith = QStringLiteral("m");
    // Every word begins with a capital, so an exact lowercase "m" keeps none.
    QTest::newRow("starts with, exactly") << f << false << false << haus << QList<int>{};
    QTest::newRow("starts with, case ignored") << f << true << false << haus << QList<int>{1, 3, 4};
    f = {};
    f.contains = QStringLiteral("äu");
    QTest::newRow("contains, exactly") << f << false << false << haus << QList<int>{3};
    // With accents ignored, "äu" matches the plain "au" that every word holds.
    QTest::newRow("contains, accents ignored") << f << false << true << haus << all;
    f = {};
    f.withoutLetters = QStringLiteral("k ä");
    QTest::newRow("without letters: a space separates them")
        << f << false << false << haus << QList<int>{0, 1, 4, 5, 6};
    f.withoutLetters = QStringLiteral("K");
    QTest::newRow("without letters, case ignored")
        << f << true << false << haus << QList<int>{0, 1, 3, 4, 5, 6};
    f = {};
    f.hideCompounds = true;
    QTest::newRow("hide compounds, exactly") << f << false << false << haus << all;
    // "Haus" written exactly appears in no word; with case ignored, Rathaus and Krankenhaus are
    // hidden as compounds.
    QTest::newRow("hide compounds, case ignored")
        << f << true << false << haus << QList<int>{1, 3, 4, 5, 6};
    // Every word holding "aus" is hidden; only the two Mäuse spellings lack it.
    QTest::newRow("hide compounds of a part")
        << f << false << false << QStringLiteral("aus") << QList<int>{3, 4};
    QTest::newRow("hide compounds of the empty word: none")
        << f << false << false << QString() << all;
    f.shortest = 5;
    f.startsWith = QStringLiteral("M");
    // Filters combine: Mäuse and its marked spelling are the only words of at least 5 letters that
    // start with "M" and do not hold "Maus".
    QTest::newRow("all at once, in list order")
        << f << false << false << QStringLiteral("Maus") << QList<int>{3, 4};
}

void ResultFilterTest::passing() {
    QFETCH(ResultFilter, filter);
    QFETCH(bool, ignoreCase);
    QFETCH(bool, ignoreAccents);
    QFETCH(QString, typedWord);
    QFETCH(QList<int>, rows);
    // The typed word and the matching options go in with the words; passing yields the row numbers
    // that pass, in list order.
    const FilterableWords words(Words, typedWord, {ignoreCase, ignoreAccents});
    QCOMPARE(wordsOf(words.passing(filter)), wordsOf(rows));
}

// Like the other filter test, this one runs without an application object.
QTEST_APPLESS_MAIN(ResultFilterTest)
#include "tst_resultfilter.moc"
