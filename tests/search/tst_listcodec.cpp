// The list encodings: Windows-1252 as the system's converter has it, both ways, and the text
// of a UTF-8 hit.
#include "search/listcodec.h"

#include <QStringDecoder>
#include <QTest>

class ListCodecTest : public QObject {
    Q_OBJECT
private slots:
    void windows1252AsTheSystemDecodesIt();
    void windows1252RoundTrip();
    void utf8Hits_data();
    void utf8Hits();
};

void ListCodecTest::windows1252AsTheSystemDecodesIt() {
    // The decoder is stateless, so each one-byte decode starts fresh and every byte is judged
    // alone. The codec must agree with the system for all 256 values, including those the encoding
    // leaves undefined.
    QStringDecoder system("windows-1252", QStringConverter::Flag::Stateless);
    const ListCodec codec(ListEncoding::Windows1252);
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        QCOMPARE(codec.decode(QByteArrayView(&byte, 1)), system.decode(QByteArrayView(&byte, 1)));
    }
}

void ListCodecTest::windows1252RoundTrip() {
    const ListCodec codec(ListEncoding::Windows1252);
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    // Decoding all 256 bytes and encoding them back must give the same bytes, so no byte may
    // decode to a character that encodes to a different byte.
    QCOMPARE(codec.encode(codec.decode(all)), std::optional<QByteArray>(all));
    // A character with no Windows-1252 byte gives no encoding at all rather than a substitute.
    QCOMPARE(codec.encode(QStringLiteral("ő")), std::nullopt);
}

void ListCodecTest::utf8Hits_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII and two bytes") << QByteArray("canci\xc3\xb3n") << u"canción"_qs;
    QTest::newRow("three and four bytes") << QByteArray("\xe2\x82\xac\xf0\x9f\x8e\xb5"
                                                        "a")
                                          << u"€\U0001F3B5a"_qs;
    // U+FEFF is kept as text, in the middle of a hit and at its start alike, rather than stripped
    // as a byte order mark.
    QTest::newRow("U+FEFF leading the rest")
        << QByteArray("s\xc3\xb3\xef\xbb\xbfl") << u"só\uFEFFl"_qs;
    QTest::newRow("U+FEFF first") << QByteArray("\xef\xbb\xbfsol") << u"\uFEFFsol"_qs;
    // Each control character becomes one U+FFFD, while the tab passes through unchanged.
    QTest::newRow("controls") << QByteArray("a\x01\xc2\x85\xe2\x80\xa8\tb")
                              << u"a\uFFFD\uFFFD\uFFFD\tb"_qs;
    // Broken sequences must be replaced exactly as QString::fromUtf8 replaces them.
    QTest::newRow("broken sequences") << QByteArray("a\xc3z\xbf\xc0\xaf"
                                                    "b")
                                      << QString::fromUtf8("a\xc3z\xbf\xc0\xaf"
                                                           "b");
}

void ListCodecTest::utf8Hits() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const ListCodec codec(ListEncoding::Utf8);
    QString page = QStringLiteral("sol ");
    // appendHit adds to the page rather than replacing it, so the "sol " already there must stay
    // in front.
    codec.appendHit(page, bytes, false);
    QCOMPARE(page, u"sol "_qs + text);
}

QTEST_GUILESS_MAIN(ListCodecTest)
#include "tst_listcodec.moc"
