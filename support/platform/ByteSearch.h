#pragma once

// Searching bytes eight at a time, for the readers' hot loops: a word's bytes equal to a given
// byte are found exactly (no borrow runs from one byte into the next), so each answer is the
// plain loop's.

#include <QtAlgorithms>
#include <QtGlobal>
#include <cstring>

namespace ByteSearch {

// The high bit of each byte of `word` that equals `byte`, no other bit.
inline quint64 BytesEqual(quint64 word, unsigned char byte) {
    constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
    const quint64 x = word ^ (0x0101010101010101ULL * byte); // the byte's places are zero
    return ~(((x & low7) + low7) | x | low7);
}

inline quint64 WordAt(const char* at) {
    quint64 word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// How many bytes of [at, end) equal `byte`.
inline qsizetype CountOf(const char* at, const char* end, unsigned char byte) {
    qsizetype count = 0;
    for (; end - at >= 8; at += 8) // one bit a byte found, summed by a multiplication
        count += qsizetype(((BytesEqual(WordAt(at), byte) >> 7) * 0x0101010101010101ULL) >> 56);
    for (; at < end; ++at)
        count += static_cast<unsigned char>(*at) == byte ? 1 : 0;
    return count;
}

// The first byte of [at, end) that is `a` or `b`, or `end`.
inline const char* FirstOf(const char* at, const char* end, unsigned char a, unsigned char b) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN // the first byte in memory is the word's lowest
    for (; end - at >= 8; at += 8) {
        const quint64 word = WordAt(at);
        if (const quint64 found = BytesEqual(word, a) | BytesEqual(word, b))
            return at + qCountTrailingZeroBits(found) / 8;
    }
#endif
    for (; at < end; ++at)
        if (static_cast<unsigned char>(*at) == a || static_cast<unsigned char>(*at) == b)
            return at;
    return end;
}

} // namespace ByteSearch
