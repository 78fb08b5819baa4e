#include "search/rhymescan.h"

#include <cstring>
#include <limits>
#include <optional>

namespace {

// Most lines differ from the ending in their last byte: they are rejected on it, inline.
bool endsWith(QByteArrayView line, QByteArrayView ending) {
    const qsizetype n = ending.size();
    return line.size() >= n &&
           (n == 0 || (line.back() == ending.back() &&
                       std::memcmp(line.data() + line.size() - n, ending.data(), size_t(n)) == 0));
}

// Matches lines against the ending and the word in the list's own encoding. A text with a
// character that the encoding cannot hold matches no line.
class LineMatcher {
public:
    LineMatcher(WordListReader& dic, const QString& ending, const QString& word)
        : dic_(dic), codec_(dic.encoding()), ending_(codec_.encode(ending)),
          word_(codec_.encode(word)) {}

    bool isHit(const ListLine& line) {
        if (!ending_)
            return false;
        if (line.inBlock())
            return endsWith(line.view, *ending_) && !(word_ && line.view == *word_);
        if (word_ && dic_.equals(line, *word_))
            return false;
        return dic_.tail(line, ending_->size()) == *ending_;
    }
    QString text(const ListLine& line) {
        return codec_.decode(line.inBlock() ? line.view : QByteArrayView(dic_.bytes(line)));
    }

private:
    WordListReader& dic_;
    ListCodec codec_;
    std::optional<QByteArray> ending_;
    std::optional<QByteArray> word_;
};

} // namespace

ScanOutcome scanWordList(WordListReader& dic, const QString& ending, const QString& word,
                         PageStore& store) {
    constexpr qint16 MaxHits = std::numeric_limits<qint16>::max();
    ScanOutcome outcome;
    store.clear();
    store.curpage = 0;
    int pageLimit = 0;
    LineMatcher matcher(dic, ending, word);
    ListLine line;
    do {
        pageLimit += PageStore::PageSize;
        ++store.curpage;
        QString& page = store.results[size_t(store.curpage)];
        bool pageOver = false;
        while (!pageOver) {
            switch (dic.readLine(line)) {
            case WordListReader::Status::End:
                outcome.stop = ScanStop::EmptyList;
                return outcome;
            case WordListReader::Status::Error:
                outcome.stop = ScanStop::ReadError;
                return outcome;
            case WordListReader::Status::Line:
                break;
            }
            if (matcher.isHit(line) && !dic.failed()) {
                if (outcome.hits == MaxHits) {
                    outcome.stop = ScanStop::Overload;
                    return outcome;
                }
                const QString hit = matcher.text(line);
                if (!dic.failed()) {
                    ++outcome.hits;
                    page += hit;
                    page += u' ';
                }
            }
            if (dic.failed()) {
                outcome.stop = ScanStop::ReadError;
                return outcome;
            }
            const bool pageFull = outcome.hits == pageLimit;
            const bool listOver = dic.atEndOfStream();
            pageOver = pageFull || listOver;
        }
    } while (!dic.atEndOfStream());
    return outcome;
}
