#include "platform/text/text_find.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Where the compiler can build a function for AVX2 and ask the processor for it, the scan
// takes 32 places at a time on processors that have it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(_WIN32)
#define TAVIMOR_FIND_WITH_AVX2 1
#include <immintrin.h>
#endif

namespace tavimor {
namespace {

// Bytes of exported PowerBuilder source, the most frequent first; any other byte counts
// as rarer than all of them.
constexpr std::string_view kCommonBytes = " etroin\r\nsa_ldpcm\twufhg.by=\"()kxv/1:,0";

struct Commonness {
  unsigned char of[256] = {};
  constexpr Commonness() {
    for (std::size_t i = 0; i < kCommonBytes.size(); ++i)
      of[static_cast<unsigned char>(kCommonBytes[i])] = static_cast<unsigned char>(kCommonBytes.size() - i);
  }
};
constexpr Commonness kCommonness;

int commonness(char byte) { return kCommonness.of[static_cast<unsigned char>(byte)]; }

constexpr std::size_t kBlock = 64;

#if defined(TAVIMOR_FIND_WITH_AVX2)
// Looks at the places from `at` on, 32 at a time, while 32 more can start before `last`:
// the first where the needle stands, or npos with `at` at the first place not looked at.
__attribute__((target("avx2"))) std::size_t scanWithAvx2(const char* data, std::size_t& at, std::size_t last,
                                                         std::string_view needle, std::size_t rare1,
                                                         std::size_t rare2) {
  const __m256i wanted1 = _mm256_set1_epi8(needle[rare1]);
  const __m256i wanted2 = _mm256_set1_epi8(needle[rare2]);
  for (; at + 32 <= last + 1; at += 32) {
    const __m256i at1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + rare1));
    const __m256i at2 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + rare2));
    auto candidates = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(at1, wanted1), _mm256_cmpeq_epi8(at2, wanted2))));
    while (candidates) {
      const std::size_t place = at + static_cast<std::size_t>(std::countr_zero(candidates));
      if (std::memcmp(data + place, needle.data(), needle.size()) == 0) return place;
      candidates &= candidates - 1;
    }
  }
  return std::string_view::npos;
}

// Asked while the program starts, possibly before the runtime has asked the processor
// itself: __builtin_cpu_init makes the answer right whatever the order.
const bool kProcessorHasAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

}  // namespace

RareBytes rareBytesOf(std::string_view needle) {
  RareBytes rare;
  if (needle.size() < 2) return rare;
  std::size_t rare1 = 0;
  std::size_t rare2 = 1;
  if (commonness(needle[rare2]) < commonness(needle[rare1])) std::swap(rare1, rare2);
  for (std::size_t i = 2; i < needle.size(); ++i) {
    const int c = commonness(needle[i]);
    if (c < commonness(needle[rare1])) {
      rare2 = rare1;
      rare1 = i;
    } else if (c < commonness(needle[rare2])) {
      rare2 = i;
    }
  }
  rare.First = std::min(rare1, rare2);
  rare.Second = std::max(rare1, rare2);
  return rare;
}

std::size_t findText(std::string_view text, std::string_view needle, std::size_t from) {
  return findText(text, needle, from, rareBytesOf(needle));
}

std::size_t findText(std::string_view text, std::string_view needle, std::size_t from, RareBytes rare) {
  const std::size_t size = needle.size();
  if (from > text.size() || size > text.size() - from) return std::string_view::npos;
  if (size == 0) return from;
  if (size == 1) {
    const void* at = std::memchr(text.data() + from, needle[0], text.size() - from);
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data()) : std::string_view::npos;
  }
  // A short text, such as the rest of a line, is not worth setting up the block search for.
  if (text.size() - from < kBlock) return text.find(needle, from);
  const std::size_t rare1 = rare.First;
  const std::size_t rare2 = rare.Second;
  const char byte1 = needle[rare1];
  const char byte2 = needle[rare2];

  const char* data = text.data();
  const std::size_t last = text.size() - size;  // the last place the needle can start
  auto matchesAt = [&](std::size_t at) {
    return data[at + rare1] == byte1 && data[at + rare2] == byte2 && std::memcmp(data + at, needle.data(), size) == 0;
  };
  std::size_t at = from;
#if defined(TAVIMOR_FIND_WITH_AVX2)
  if (kProcessorHasAvx2) {
    if (const std::size_t found = scanWithAvx2(data, at, last, needle, rare1, rare2); found != std::string_view::npos)
      return found;
  }
#endif
#if defined(__SSE2__)
  // Sixteen places at a time: a bit for each place where both rare bytes stand.
  const __m128i wanted1 = _mm_set1_epi8(byte1);
  const __m128i wanted2 = _mm_set1_epi8(byte2);
  for (; at + 16 <= last + 1; at += 16) {
    const __m128i at1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + rare1));
    const __m128i at2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at + rare2));
    auto candidates = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(at1, wanted1), _mm_cmpeq_epi8(at2, wanted2))));
    while (candidates) {
      const std::size_t place = at + static_cast<std::size_t>(std::countr_zero(candidates));
      if (std::memcmp(data + place, needle.data(), size) == 0) return place;
      candidates &= candidates - 1;
    }
  }
#else
  for (; at + kBlock <= last + 1; at += kBlock) {
    // Written so that compilers compare the whole block at once.
    unsigned char candidates = 0;
    for (std::size_t k = 0; k < kBlock; ++k)
      candidates |= static_cast<unsigned char>((data[at + k + rare1] == byte1) & (data[at + k + rare2] == byte2));
    if (!candidates) continue;
    for (std::size_t k = 0; k < kBlock; ++k)
      if (matchesAt(at + k)) return at + k;
  }
#endif
  for (; at <= last; ++at)
    if (matchesAt(at)) return at;
  return std::string_view::npos;
}

}  // namespace tavimor
