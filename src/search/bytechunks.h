// Thirty-two bytes of a list looked at together, each question answered as a bit mask with
// bit k for byte k. Two forms: a pair of SSE2 registers, which every x86-64 processor has,
// and one AVX2 register, for processors that have it. A search is written once as a template
// over the form; its AVX2 copy is made in a function marked with the AVX2 target that inlines
// everything it calls (flatten), and chosen at run time by useAvx2().
#pragma once

#ifdef __SSE2__
#include "search/lastbytes.h"

#include <QtGlobal>
#include <immintrin.h>

namespace bytechunks {

// Where the processor has AVX2, unless VERSIFEX_NO_AVX2 is set in the environment, so that the
// SSE2 form can be tested and measured on any machine.
inline bool useAvx2() {
    static const bool use =
        __builtin_cpu_supports("avx2") && qEnvironmentVariableIsEmpty("VERSIFEX_NO_AVX2");
    return use;
}

struct Sse2Chunk {
    __m128i low, high;

    static Sse2Chunk load(const void* at) {
        const auto* p = static_cast<const __m128i*>(at);
        return {_mm_loadu_si128(p), _mm_loadu_si128(p + 1)};
    }
    static quint32 mask(__m128i low, __m128i high) {
        return static_cast<quint32>(_mm_movemask_epi8(low)) |
               static_cast<quint32>(_mm_movemask_epi8(high)) << 16;
    }
    // The bytes equal to c.
    quint32 equal(char c) const {
        const __m128i n = _mm_set1_epi8(c);
        return mask(_mm_cmpeq_epi8(low, n), _mm_cmpeq_epi8(high, n));
    }
    // The bytes above c and below d, both taken as signed: moved so that the range starts at
    // -128, one comparison tells.
    quint32 between(char c, char d) const {
        const __m128i shift = _mm_set1_epi8(static_cast<char>(c + 1 + 128));
        const __m128i limit = _mm_set1_epi8(static_cast<char>(d - c - 1 - 128));
        return mask(_mm_cmplt_epi8(_mm_sub_epi8(low, shift), limit),
                    _mm_cmplt_epi8(_mm_sub_epi8(high, shift), limit));
    }
    // The bytes below c, taken as signed.
    quint32 below(char c) const {
        const __m128i n = _mm_set1_epi8(c);
        return mask(_mm_cmplt_epi8(low, n), _mm_cmplt_epi8(high, n));
    }
    // The bytes beyond ASCII.
    quint32 nonAscii() const { return mask(low, high); }
    // The line breaks, LF or CR.
    quint32 breaks() const {
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        return mask(_mm_or_si128(_mm_cmpeq_epi8(low, lf), _mm_cmpeq_epi8(low, cr)),
                    _mm_or_si128(_mm_cmpeq_epi8(high, lf), _mm_cmpeq_epi8(high, cr)));
    }
    // The line breaks whose byte before, in before (the chunk loaded one byte earlier), is c.
    quint32 breaksAfter(const Sse2Chunk& before, char c) const {
        const __m128i lf = _mm_set1_epi8('\n');
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i n = _mm_set1_epi8(c);
        const auto half = [&](__m128i bytes, __m128i previous) {
            return _mm_and_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr)),
                                 _mm_cmpeq_epi8(previous, n));
        };
        return mask(half(low, before.low), half(high, before.high));
    }
    // The line breaks whose byte before, in before, is one of last.
    quint32 breaksAfterAnyOf(const Sse2Chunk& before, const LastBytes& last) const {
        __m128i lowOf =
            last.high ? _mm_cmplt_epi8(before.low, _mm_setzero_si128()) : _mm_setzero_si128();
        __m128i highOf =
            last.high ? _mm_cmplt_epi8(before.high, _mm_setzero_si128()) : _mm_setzero_si128();
        for (int k = 0; k < last.count; ++k) {
            const __m128i n = _mm_set1_epi8(last.values[static_cast<size_t>(k)]);
            lowOf = _mm_or_si128(lowOf, _mm_cmpeq_epi8(before.low, n));
            highOf = _mm_or_si128(highOf, _mm_cmpeq_epi8(before.high, n));
        }
        const Sse2Chunk after{lowOf, highOf};
        return breaks() & after.mask(after.low, after.high);
    }
};

struct Avx2Chunk {
    __m256i bytes;

    [[gnu::target("avx2")]] static Avx2Chunk load(const void* at) {
        return {_mm256_loadu_si256(static_cast<const __m256i*>(at))};
    }
    [[gnu::target("avx2")]] static quint32 mask(__m256i m) {
        return static_cast<quint32>(_mm256_movemask_epi8(m));
    }
    [[gnu::target("avx2")]] quint32 equal(char c) const {
        return mask(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8(c)));
    }
    [[gnu::target("avx2")]] quint32 between(char c, char d) const {
        const __m256i shift = _mm256_set1_epi8(static_cast<char>(c + 1 + 128));
        const __m256i limit = _mm256_set1_epi8(static_cast<char>(d - c - 1 - 128));
        return mask(_mm256_cmpgt_epi8(limit, _mm256_sub_epi8(bytes, shift)));
    }
    [[gnu::target("avx2")]] quint32 below(char c) const {
        return mask(_mm256_cmpgt_epi8(_mm256_set1_epi8(c), bytes));
    }
    [[gnu::target("avx2")]] quint32 nonAscii() const { return mask(bytes); }
    [[gnu::target("avx2")]] __m256i breakBytes() const {
        return _mm256_or_si256(_mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\n')),
                               _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('\r')));
    }
    [[gnu::target("avx2")]] quint32 breaks() const { return mask(breakBytes()); }
    [[gnu::target("avx2")]] quint32 breaksAfter(const Avx2Chunk& before, char c) const {
        return mask(
            _mm256_and_si256(breakBytes(), _mm256_cmpeq_epi8(before.bytes, _mm256_set1_epi8(c))));
    }
    [[gnu::target("avx2")]] quint32 breaksAfterAnyOf(const Avx2Chunk& before,
                                                     const LastBytes& last) const {
        __m256i of = last.high ? _mm256_cmpgt_epi8(_mm256_setzero_si256(), before.bytes)
                               : _mm256_setzero_si256();
        for (int k = 0; k < last.count; ++k)
            of = _mm256_or_si256(
                of, _mm256_cmpeq_epi8(before.bytes,
                                      _mm256_set1_epi8(last.values[static_cast<size_t>(k)])));
        return mask(_mm256_and_si256(breakBytes(), of));
    }
};

} // namespace bytechunks
#endif
