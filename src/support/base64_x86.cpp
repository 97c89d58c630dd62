// Base64 in SSE4.1 and AVX2, each compiled for its own instructions and chosen only where the processor has them.
#include "support/base64_blocks.h"

#if defined(__x86_64__)

#include <immintrin.h>

#define SSE4_1 __attribute__((target("sse4.1")))
#define AVX2 __attribute__((target("avx2")))

namespace korvelin::base64_blocks {
namespace {

// A letter's nibbles classify it: the two classes share a bit only for a byte outside the alphabet.
SSE4_1 __m128i low_nibble_classes() {
  // "A" (0x41) gives 0x11 here and 0x04 below, which share no bit; "=" (0x3D) gives 0x1B and 0x02,
  // which do. Every entry holds 0x10, so a high nibble of 0, 1 or 8 and up is refused whatever the
  // low one is.
  return _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
}
SSE4_1 __m128i high_nibble_classes() {
  return _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
}
// What to add to a letter to get its value, by its high nibble; "/" looks one place lower.
SSE4_1 __m128i offsets_by_high_nibble() {
  // "+" is 43 + 19 = 62, "0" is 48 + 4 = 52, "A" is 65 - 65 = 0 and "a" is 97 - 71 = 26. "/"
  // shares its high nibble with "+", so it takes entry 1 instead: 47 + 16 = 63.
  return _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
}
// Spreads 12 bytes over 16 lanes of 16 bits, two 6-bit values to each.
SSE4_1 __m128i spread_triples() { return _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10); }
// Gathers the three bytes of each lane of 32 bits, highest first.
SSE4_1 __m128i gather_triples() { return _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1); }
// What to add to a value to get its letter, by a class of values.
SSE4_1 __m128i letter_offsets() {
  return _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                       '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
}

SSE4_1 bool decode_16(const char* letters, char* bytes) {
  const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(letters));
  // The shift works on 32 bits at a time, so the mask must drop the bits that slide in from the
  // neighbouring byte.
  const __m128i high = _mm_and_si128(_mm_srli_epi32(text, 4), _mm_set1_epi8(0x0F));
  const __m128i low = _mm_and_si128(text, _mm_set1_epi8(0x0F));
  if (!_mm_testz_si128(_mm_shuffle_epi8(low_nibble_classes(), low), _mm_shuffle_epi8(high_nibble_classes(), high))) {
    return false;
  }
  const __m128i slash = _mm_cmpeq_epi8(text, _mm_set1_epi8('/'));
  const __m128i values = _mm_add_epi8(text, _mm_shuffle_epi8(offsets_by_high_nibble(), _mm_add_epi8(slash, high)));
  // Joins letters as first * 64 + second, then pairs as first * 4096 + second. For "TWFu", 19 * 64
  // + 22 = 1238 and 5 * 64 + 46 = 366, and 1238 * 4096 + 366 = 0x4D616E, the bytes of "Man" in one
  // number.
  const __m128i pairs = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));
  const __m128i triples = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00011000));
  // Stores 16 bytes, 12 decoded and four zeros, so the caller must have room for the extra four.
  _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), _mm_shuffle_epi8(triples, gather_triples()));
  return true;
}

AVX2 __m256i both_lanes(__m128i half) { return _mm256_broadcastsi128_si256(half); }

AVX2 bool decode_32(const char* letters, char* bytes) {
  const __m256i text = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(letters));
  const __m256i high = _mm256_and_si256(_mm256_srli_epi32(text, 4), _mm256_set1_epi8(0x0F));
  const __m256i low = _mm256_and_si256(text, _mm256_set1_epi8(0x0F));
  if (!_mm256_testz_si256(_mm256_shuffle_epi8(both_lanes(low_nibble_classes()), low),
                          _mm256_shuffle_epi8(both_lanes(high_nibble_classes()), high))) {
    return false;
  }
  const __m256i slash = _mm256_cmpeq_epi8(text, _mm256_set1_epi8('/'));
  const __m256i offsets = _mm256_shuffle_epi8(both_lanes(offsets_by_high_nibble()), _mm256_add_epi8(slash, high));
  const __m256i pairs = _mm256_maddubs_epi16(_mm256_add_epi8(text, offsets), _mm256_set1_epi32(0x01400140));
  const __m256i triples = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
  const __m256i lanes = _mm256_shuffle_epi8(triples, both_lanes(gather_triples()));
  // The byte shuffle cannot cross lanes and leaves four zero bytes at the end of each; moving
  // words 3 and 7 last makes the 24 decoded bytes contiguous.
  const __m256i packed = _mm256_permutevar8x32_epi32(lanes, _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes), packed);
  return true;
}

SSE4_1 __m128i letters_of(__m128i values) {
  // The class is 0 for 26 to 51, 1 to 10 for the digits, 11 for 62 and 12 for 63. Values below 26
  // saturate to 0 too, so the comparison turns theirs into 13: 19 becomes 19 + 65, which is "T".
  const __m128i classes = _mm_or_si128(_mm_subs_epu8(values, _mm_set1_epi8(51)),
                                       _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), values), _mm_set1_epi8(13)));
  return _mm_add_epi8(values, _mm_shuffle_epi8(letter_offsets(), classes));
}

// The 6-bit values of the triples in `spread`, one to a byte.
SSE4_1 __m128i values_of(__m128i spread) {
  // Multiplying acts as a different shift in each 16-bit half: the high product moves the first
  // and third values down by 10 and 6, the low product the second and fourth up by 4 and 8. For
  // "Man" the first half is 0x4D61: 0x4C00 >> 10 is 19, and 0x0160 << 4 puts 22 in the upper byte.
  const __m128i high = _mm_mulhi_epu16(_mm_and_si128(spread, _mm_set1_epi32(0x0FC0FC00)), _mm_set1_epi32(0x04000040));
  const __m128i low = _mm_mullo_epi16(_mm_and_si128(spread, _mm_set1_epi32(0x003F03F0)), _mm_set1_epi32(0x01000010));
  return _mm_or_si128(high, low);
}

AVX2 __m256i letters_of(__m256i values) {
  const __m256i small = _mm256_cmpgt_epi8(_mm256_set1_epi8(26), values);
  const __m256i classes =
      _mm256_or_si256(_mm256_subs_epu8(values, _mm256_set1_epi8(51)), _mm256_and_si256(small, _mm256_set1_epi8(13)));
  return _mm256_add_epi8(values, _mm256_shuffle_epi8(both_lanes(letter_offsets()), classes));
}

AVX2 __m256i values_of(__m256i spread) {
  const __m256i high =
      _mm256_mulhi_epu16(_mm256_and_si256(spread, _mm256_set1_epi32(0x0FC0FC00)), _mm256_set1_epi32(0x04000040));
  const __m256i low =
      _mm256_mullo_epi16(_mm256_and_si256(spread, _mm256_set1_epi32(0x003F03F0)), _mm256_set1_epi32(0x01000010));
  return _mm256_or_si256(high, low);
}

}  // namespace

SSE4_1 std::size_t decode_sse4_1(const char* letters, std::size_t count, char* bytes) {
  std::size_t done = 0;
  // Asks for 32 letters to decode 16, since the store writes 16 bytes: 32 letters make at least 22
  // even when padded, but 16 make at most 12.
  for (; done + 32 <= count && decode_16(letters + done, bytes); done += 16) bytes += 12;
  return done;
}

AVX2 std::size_t decode_avx2(const char* letters, std::size_t count, char* bytes) {
  std::size_t done = 0;
  // The same margin for a store of 32 bytes: 48 letters make at least 34.
  for (; done + 48 <= count && decode_32(letters + done, bytes); done += 32) bytes += 24;
  // This runs after a bad letter too, and may still decode the first 16 letters of the refused
  // block.
  return done + decode_sse4_1(letters + done, count - done, bytes);
}

SSE4_1 std::size_t encode_sse4_1(const char* bytes, std::size_t count, char* letters) {
  std::size_t done = 0;
  // Each step loads 16 bytes but encodes 12, so up to 15 are left for the plain code.
  for (; done + 16 <= count; done += 12, letters += 16) {
    const __m128i input = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + done));
    const __m128i text = letters_of(values_of(_mm_shuffle_epi8(input, spread_triples())));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(letters), text);
  }
  return done;
}

AVX2 std::size_t encode_avx2(const char* bytes, std::size_t count, char* letters) {
  std::size_t done = 0;
  // The second load starts 12 bytes in and reads 16, hence 28. Loading the halves apart gives each
  // lane its own 12 bytes, as the shuffle needs.
  for (; done + 28 <= count; done += 24, letters += 32) {
    const auto* first = reinterpret_cast<const __m128i*>(bytes + done);
    const auto* second = reinterpret_cast<const __m128i*>(bytes + done + 12);
    const __m256i input =
        _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(first)), _mm_loadu_si128(second), 1);
    const __m256i text = letters_of(values_of(_mm256_shuffle_epi8(input, both_lanes(spread_triples()))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(letters), text);
  }
  return done + encode_sse4_1(bytes + done, count - done, letters);
}

}  // namespace korvelin::base64_blocks

#endif
