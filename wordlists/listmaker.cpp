#include "wordlists/listmaker.h"

#include "search/listcodec.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <vector>

namespace {

// English possessives and contractions ("cat's", "don't") and Italian elisions ("dell'amore",
// "all'adulatore") are not rhyme words: each repeats a word of the list with a prefix or
// suffix, so a search for an ending would list the same word several times over.
bool isApostropheForm(const QString& word) {
    return word.contains(u'\'') || word.contains(u'\u2019');
}

struct Keyed {
    QCollatorSortKey key;
    QString word;
};

} // namespace

QStringList decodeWords(QByteArrayView bytes) {
    Utf8Detector detector;
    detector.feed(bytes);
    const ListCodec codec(detector.isUtf8() ? ListEncoding::Utf8 : ListEncoding::Windows1252);
    return codec.decode(bytes).split(u'\n', Qt::SkipEmptyParts);
}

QStringList cleanWords(QStringList words, const ListRecipe& recipe) {
    if (recipe.dropApostropheForms)
        words.removeIf(isApostropheForm);
    // Sort keys make the sort fast: one collation per word instead of one per comparison.
    const QCollator collator(recipe.locale);
    std::vector<Keyed> keyed;
    keyed.reserve(words.size());
    for (const QString& word : std::as_const(words))
        keyed.push_back({collator.sortKey(word), word});
    // Words the collation holds equal keep one fixed order, so every build writes the same list.
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        const int order = a.key.compare(b.key);
        return order != 0 ? order < 0 : a.word < b.word;
    });
    // A repeated line would show the same rhyme twice in the results and add nothing.
    const auto repeats =
        std::unique(keyed.begin(), keyed.end(),
                    [](const Keyed& a, const Keyed& b) { return a.word == b.word; });
    keyed.erase(repeats, keyed.end());
    QStringList sorted;
    sorted.reserve(keyed.size());
    for (const Keyed& k : keyed)
        sorted.append(k.word);
    return sorted;
}

std::optional<QByteArray> encodeWords(const QStringList& words, QString* unencodable) {
    const ListCodec codec(ListEncoding::Windows1252);
    QByteArray bytes;
    for (const QString& word : words) {
        const std::optional<QByteArray> encoded = codec.encode(word);
        if (!encoded) {
            *unencodable = word;
            return std::nullopt;
        }
        bytes.append(*encoded).append('\n');
    }
    return bytes;
}
