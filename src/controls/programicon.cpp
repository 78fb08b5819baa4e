/*
 * Builds the program's QIcon on an engine that maps each side length found in a folder to its file
 * and to a pixmap decoded on first use. Every request goes through bestSide, which picks the
 * smallest stored side at least as large as the request, or the largest side when none is. pixmap
 * then decodes that file once, keeps the result, and returns a scaled copy when the request's size
 * differs from it.
 */
#include "controls/programicon.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>

#include <map>

namespace {

const QString IconPrefix = QStringLiteral("versifex-");
const QString IconSuffix = QStringLiteral(".png");

class ProgramIconEngine : public QIconEngine {
public:
    // The sizes there are, each with its file; pictures are decoded only when asked for.
    ProgramIconEngine(const QString& folderPath, int largest) {
        const QDir folder(folderPath);
        // Filtered by hand: a name filter would load the regular-expression library.
        for (const QString& name : folder.entryList(QDir::Files)) {
            if (!name.startsWith(IconPrefix) || !name.endsWith(IconSuffix))
                continue;
            // The number between prefix and suffix is the side, so "versifex-48.png" gives 48. A
            // middle that is not a number gives 0 from toInt and is skipped, as is any side above
            // largest.
            const int side =
                QStringView(name).sliced(IconPrefix.size()).chopped(IconSuffix.size()).toInt();
            if (side > 0 && side <= largest)
                sizes_[side] = {folder.filePath(name), QPixmap()};
        }
        Q_ASSERT(!sizes_.empty());
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& [side, entry] : sizes_)
            sizes << QSize(side, side);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The side is capped at the request: with sides 32 and 48, a 40x40 request picks 48 and
        // reports 40x40.
        const int side = bestSide(size);
        return QSize(side, side).boundedTo(size);
    }

    // The smallest size that covers the request, scaled down when it is larger.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        Entry& entry = sizes_.at(bestSide(size));
        if (entry.picture.isNull())
            entry.picture = QPixmap(entry.file);
        // Only an exact size match returns the kept pixmap itself. KeepAspectRatio makes a
        // non-square request yield a square that fits its shorter side.
        if (entry.picture.size() == size)
            return entry.picture;
        return entry.picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // The copy takes the map as it stands, including any pixmaps already decoded.
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

private:
    int bestSide(const QSize& size) const {
        // The longer side of the request is looked up. With sides 16, 32 and 64, a 20x24 request
        // gives 32 and a 100x100 request gives 64. The map must not be empty for rbegin to be
        // valid.
        const auto covering = sizes_.lower_bound(std::max(size.width(), size.height()));
        return covering == sizes_.end() ? sizes_.rbegin()->first : covering->first;
    }

    struct Entry {
        QString file;
        QPixmap picture;
    };
    std::map<int, Entry> sizes_;
};

} // namespace

QIcon programIcon(const QString& folder, int largest) {
    return QIcon(new ProgramIconEngine(folder, largest));
}
