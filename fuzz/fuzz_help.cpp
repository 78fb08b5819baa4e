// libFuzzer target for the help reader.
//
// The input is a help file in UTF-8 (invalid bytes read as replacement characters), or, after
// a UTF-16 byte-order mark (FF FE), UTF-16 code units, little-endian, so that any code unit
// (lone surrogates, NUL, controls) reaches the reader.
//
// For each input: the reader finishes within a time proportional to the text's length; a
// refused document keeps nothing; an accepted one stays within every bound of helpbounds.h,
// counted here on the tree and its topics; its canonical HTML reads back to the same tree; and
// each topic's HTML, which is what Qt is given, reads without a refusal. Any failure aborts.
#include "helpviewer/canonicalhtml.h"
#include "helpviewer/helpbounds.h"
#include "helpviewer/helpreader.h"
#include "helpviewer/helptopics.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace versifex::help;

namespace {

// CPU time, so that other work on the machine does not count. The bound is generous for the
// sanitizers; a reading that grows with the square of the text passes it at once.
constexpr qint64 BaseNanoseconds = 200'000'000;
constexpr qint64 NanosecondsPerCharacter = 20'000;

[[noreturn]] void violated(const char* what) {
    std::fprintf(stderr, "fuzz_help: invariant violated: %s\n", what);
    std::abort();
}

void check(bool holds, const char* what) {
    if (!holds)
        violated(what);
}

qint64 cpuNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

QString textOf(const uint8_t* data, size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    if (size < 2 || data[0] != 0xFF || data[1] != 0xFE)
        return QString::fromUtf8(bytes, static_cast<qsizetype>(size));
    bytes += 2;
    QString text(static_cast<qsizetype>(size - 2) / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(static_cast<char16_t>(static_cast<uchar>(bytes[2 * i]) |
                                              static_cast<uchar>(bytes[2 * i + 1]) << 8));
    return text;
}

// What the tree holds, counted apart from the reader.
struct Counts {
    qsizetype elements = 0;
    int deepest = 0;
    int deepestTables = 0;
    qsizetype longestWord = 0;
};

bool isWordBreak(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == QChar(0x200B);
}

void count(const HelpElement& element, int depth, int tables, qsizetype* word, Counts* counts) {
    if (element.tag == HelpTag::Text) {
        for (const QChar c : element.text) {
            *word = isWordBreak(c) ? 0 : *word + 1;
            counts->longestWord = std::max(counts->longestWord, *word);
        }
        return;
    }
    if (element.tag != HelpTag::Body) {
        ++counts->elements;
        tables += element.tag == HelpTag::Table;
        counts->deepest = std::max(counts->deepest, depth);
        counts->deepestTables = std::max(counts->deepestTables, tables);
    }
    if (isBlock(element.tag))
        *word = 0;
    for (const HelpElement& child : element.children)
        count(child, depth + 1, tables, word, counts);
    if (isBlock(element.tag))
        *word = 0;
}

void checkTopics(const QList<HelpTopic>& topics) {
    check(topics.size() <= MaxTopics, "more topics than the bound");
    qsizetype keywords = 0;
    for (const HelpTopic& topic : topics) {
        keywords += topic.keywords.size();
        check(topic.title.size() <= MaxLabelLength, "a title longer than a label");
        const HelpTree shown = readHelp(topic.html);
        check(shown.problem.isEmpty(), "a topic's HTML breaks a bound");
        Counts counts;
        qsizetype word = 0;
        count(shown.body, 0, 0, &word, &counts);
        check(counts.elements <= MaxTopicElements, "a topic with more elements than the bound");
    }
    check(keywords <= MaxKeywords, "more keywords than the bound");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString html = textOf(data, size);
    const qint64 start = cpuNanoseconds();
    const HelpTree tree = readHelp(html);
    const QList<HelpTopic> topics = topicsOf(tree.body);
    const qint64 spent = cpuNanoseconds() - start;
    check(spent <= BaseNanoseconds + NanosecondsPerCharacter * html.size(),
          "reading took longer than its bound");
    if (!tree.problem.isEmpty()) {
        check(tree.body.children.isEmpty() && tree.styleSheet.isEmpty(),
              "a refused document kept something");
        return 0;
    }
    Counts counts;
    qsizetype word = 0;
    count(tree.body, 0, 0, &word, &counts);
    check(counts.elements <= MaxElements, "more elements than the bound");
    check(counts.deepest <= MaxNesting, "elements nested deeper than the bound");
    check(counts.deepestTables <= MaxTableNesting, "tables nested deeper than the bound");
    check(counts.longestWord <= MaxWordLength, "a word longer than the bound");
    check(tree.styleSheet.size() <= MaxStyleSheetLength, "a style sheet longer than the bound");
    const HelpTree again = readHelp(canonicalHtml(tree.body));
    check(again.problem.isEmpty(), "the canonical HTML breaks a bound");
    check(again.body == tree.body, "the canonical HTML reads as another tree");
    checkTopics(topics);
    return 0;
}
