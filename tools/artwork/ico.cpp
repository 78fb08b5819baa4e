/*
 * Builds a Windows .ico file in memory. icoFile converts each entry to ARGB32 and encodes it as a
 * bitmap: a header, then either a 256-colour palette with one index per pixel or BGRA pixels,
 * bottom row first, then a 1-bit AND mask. It then writes the 6-byte file header and one 16-byte
 * directory entry per image, each pointing at that image's data. Eight-bit entries pass through
 * quantize, a median cut that reserves index 0 for pixels with alpha below 128, the same threshold
 * andMask uses.
 */
#include "ico.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace art {

namespace {

// One distinct opaque colour and the number of pixels that have it.
struct Colour {
    std::array<int, 3> rgb;
    int weight;
};

// A half-open range [begin, end) of the colour list; splits reorder entries only inside it, so
// boxes stay contiguous and never overlap.
struct Box {
    std::size_t begin;
    std::size_t end;
    // Returns the channel with the widest spread and stores that spread in *range; ties go to the
    // lower channel, red before green before blue.
    int longestAxis(const std::vector<Colour>& colours, int* range) const {
        std::array<int, 3> lo{255, 255, 255};
        std::array<int, 3> hi{0, 0, 0};
        for (std::size_t i = begin; i < end; ++i) {
            for (int c = 0; c < 3; ++c) {
                lo[c] = std::min(lo[c], colours[i].rgb[c]);
                hi[c] = std::max(hi[c], colours[i].rgb[c]);
            }
        }
        int axis = 0;
        for (int c = 1; c < 3; ++c) {
            if (hi[c] - lo[c] > hi[axis] - lo[axis]) {
                axis = c;
            }
        }
        *range = hi[axis] - lo[axis];
        return axis;
    }
};

// Little-endian, as the file format stores its numbers.
void put16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

void put32(QByteArray& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

// The 1-bit AND mask, bottom row first, rows padded to 32 bits: 1 marks a transparent pixel.
QByteArray andMask(const QImage& argb) {
    const int w = argb.width();
    const int h = argb.height();
    // Each mask row is padded to whole 32-bit words: 48 pixels need 6 bytes, stored in 8.
    const int stride = (w + 31) / 32 * 4;
    QByteArray mask(stride * h, '\0');
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(h - 1 - y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(row[x]) < 128) {
                // Bit 7 is the leftmost pixel of each byte; e.g. x = 10 sets 0x20 in byte 1 of its
                // row.
                mask[y * stride + x / 8] =
                    static_cast<char>(mask[y * stride + x / 8] | (0x80 >> (x % 8)));
            }
        }
    }
    return mask;
}

QByteArray bitmapHeader(int w, int h, int bitCount, int imageBytes, int coloursUsed) {
    QByteArray out;
    put32(out, 40);                                // biSize
    put32(out, static_cast<std::uint32_t>(w));     // biWidth
    // The height counts both the colour rows and the mask rows, so it is twice the icon height.
    put32(out, static_cast<std::uint32_t>(2 * h)); // biHeight: colour rows and mask rows
    put16(out, 1);                                 // biPlanes
    put16(out, bitCount);                          // biBitCount
    put32(out, 0);                                 // biCompression: BI_RGB
    // Size of the pixel data plus the mask, then two zero resolution fields, the number of palette
    // colours and zero for colours required.
    put32(out, static_cast<std::uint32_t>(imageBytes));
    put32(out, 0);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(coloursUsed));
    put32(out, 0);
    return out;
}

QByteArray paletteImage(const QImage& argb) {
    const QImage indexed = quantize(argb, 256);
    const int w = argb.width();
    const int h = argb.height();
    // Index rows are padded to a multiple of 4 bytes; e.g. 30 pixels take 32 bytes.
    const int stride = (w + 3) / 4 * 4;
    const QByteArray mask = andMask(argb);
    QByteArray out = bitmapHeader(w, h, 8, stride * h + mask.size(), 256);
    const QVector<QRgb> table = indexed.colorTable();
    // All 256 slots are written, with black past the end of the table, so the palette size matches
    // the 256 in the header.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }
    for (int y = h - 1; y >= 0; --y) {
        const uchar* row = indexed.constScanLine(y);
        out.append(reinterpret_cast<const char*>(row), w);
        out.append(QByteArray(stride - w, '\0'));
    }
    out.append(mask);
    return out;
}

QByteArray trueColourImage(const QImage& argb) {
    const int w = argb.width();
    const int h = argb.height();
    const QByteArray mask = andMask(argb);
    // At 4 bytes per pixel every row is already a multiple of 4 bytes, so no padding is needed,
    // and no palette is declared.
    QByteArray out = bitmapHeader(w, h, 32, w * 4 * h + mask.size(), 0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(static_cast<char>(qBlue(row[x])));
            out.append(static_cast<char>(qGreen(row[x])));
            out.append(static_cast<char>(qRed(row[x])));
            // Alpha is written straight, because icoFile has already converted the image to ARGB32
            // without premultiplication.
            out.append(static_cast<char>(qAlpha(row[x])));
        }
    }
    out.append(mask);
    return out;
}

} // namespace

QImage quantize(const QImage& image, int colours) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) >= 128) {
                // Alpha is forced to opaque, so one colour seen at different alphas above the
                // threshold is counted once.
                ++counts[row[x] | 0xFF000000U];
            }
        }
    }
    std::vector<Colour> list;
    for (const auto& [rgb, n] : counts) {
        list.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb)}, n});
    }

    // Median cut: split the box with the widest spread of colour at its weighted median
    // until there are enough boxes (index 0 stays black for transparent pixels).
    std::vector<Box> boxes;
    if (!list.empty()) {
        boxes.push_back({0, list.size()});
    }
    // Splitting stops at colours - 1 boxes, leaving index 0 free, or earlier when no box can be
    // split.
    while (static_cast<int>(boxes.size()) < colours - 1) {
        int best = -1;
        int bestRange = 0;
        int bestAxis = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // A box holding a single distinct colour cannot be split.
            if (boxes[i].end - boxes[i].begin < 2) {
                continue;
            }
            int range = 0;
            const int axis = boxes[i].longestAxis(list, &range);
            // The comparison is strict, so boxes whose colours are all equal on every channel are
            // never chosen, and ties go to the earlier box.
            if (range > bestRange) {
                best = static_cast<int>(i);
                bestRange = range;
                bestAxis = axis;
            }
        }
        if (best < 0) {
            break;
        }
        Box box = boxes[static_cast<std::size_t>(best)];
        auto first = list.begin() + static_cast<std::ptrdiff_t>(box.begin);
        auto last = list.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::stable_sort(first, last, [bestAxis](const Colour& a, const Colour& b) {
            return a.rgb[bestAxis] < b.rgb[bestAxis];
        });
        long total = 0;
        for (auto it = first; it != last; ++it) {
            total += it->weight;
        }
        long sum = 0;
        // cut ends at the first entry where the running weight reaches half the total, and never
        // beyond end - 1, so both halves keep at least one colour. Example: weights 1, 1, 2 (total
        // 4) reach 2 after two entries, so cut = begin + 2.
        std::size_t cut = box.begin + 1;
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            sum += list[i].weight;
            cut = i + 1;
            if (2 * sum >= total) {
                break;
            }
        }
        boxes[static_cast<std::size_t>(best)] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }

    // Palette index i holds box i - 1, after the black reserved for transparency.
    QVector<QRgb> palette{qRgb(0, 0, 0)};
    for (const Box& box : boxes) {
        long n = 0;
        std::array<long, 3> sum{0, 0, 0};
        for (std::size_t i = box.begin; i < box.end; ++i) {
            n += list[i].weight;
            for (int c = 0; c < 3; ++c) {
                sum[c] += static_cast<long>(list[i].rgb[c]) * list[i].weight;
            }
        }
        // Rounded weighted mean of the box's colours. n is positive because every box holds at
        // least one counted colour.
        palette.append(qRgb(static_cast<int>((sum[0] + n / 2) / n),
                            static_cast<int>((sum[1] + n / 2) / n),
                            static_cast<int>((sum[2] + n / 2) / n)));
    }
    // Black padding gives the table exactly `colours` entries.
    while (palette.size() < colours) {
        palette.append(qRgb(0, 0, 0));
    }

    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    const int used = static_cast<int>(boxes.size());
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(row[x]) < 128) {
                dst[x] = 0;
                continue;
            }
            // Nearest palette colour by squared distance weighted 3, 4 and 2 for red, green and
            // blue. Only indices 1 to used are searched, so opaque pixels never get index 0 or a
            // padding slot.
            int best = 1;
            int bestDistance = 1 << 30;
            for (int i = 1; i <= used; ++i) {
                const int dr = qRed(row[x]) - qRed(palette[i]);
                const int dg = qGreen(row[x]) - qGreen(palette[i]);
                const int db = qBlue(row[x]) - qBlue(palette[i]);
                const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            dst[x] = static_cast<uchar>(best);
        }
    }
    return out;
}

QByteArray icoFile(const QVector<IcoEntry>& entries) {
    QVector<QByteArray> images;
    for (const IcoEntry& e : entries) {
        const QImage argb = e.image.convertToFormat(QImage::Format_ARGB32);
        images.append(e.bitCount == 8 ? paletteImage(argb) : trueColourImage(argb));
    }
    QByteArray out;
    put16(out, 0); // reserved
    put16(out, 1); // type: icon
    put16(out, static_cast<int>(entries.size()));
    // The first image follows the 6-byte header and the directory; e.g. two entries put it at
    // offset 38.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const QImage& img = entries[i].image;
        // One byte cannot hold 256, so 0 stands for 256 in the directory.
        out.append(static_cast<char>(img.width() >= 256 ? 0 : img.width()));
        out.append(static_cast<char>(img.height() >= 256 ? 0 : img.height()));
        out.append('\0'); // colour count: 0 stands for 256 or more
        out.append('\0'); // reserved
        put16(out, 1);    // planes
        put16(out, entries[i].bitCount);
        // Each entry records its image's byte size and offset, and the running offset advances so
        // the images follow one another in entry order.
        put32(out, static_cast<std::uint32_t>(images[i].size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const QByteArray& data : images) {
        out.append(data);
    }
    return out;
}

} // namespace art
