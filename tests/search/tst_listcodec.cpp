// The list encodings: Windows-1252 as the system's converter has it, both ways.
#include "search/listcodec.h"

#include <QStringDecoder>
#include <QTest>

class ListCodecTest : public QObject {
    Q_OBJECT
private slots:
    void windows1252AsTheSystemDecodesIt();
    void windows1252RoundTrip();
};

void ListCodecTest::windows1252AsTheSystemDecodesIt() {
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
    QCOMPARE(codec.encode(codec.decode(all)), std::optional<QByteArray>(all));
    QCOMPARE(codec.encode(QStringLiteral("ő")), std::nullopt);
}

QTEST_GUILESS_MAIN(ListCodecTest)
#include "tst_listcodec.moc"
