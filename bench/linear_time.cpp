// Shows that reading costs time in proportion to what is read: parses generated entries of 1,
// 10 and 100 times a base size in the shapes that cost the most per byte, and lists generated
// libraries whose chains and comments are at the limits, printing the time per megabyte of
// each and the peak memory it took. The time per megabyte must not grow more than 1.5 times
// from 1x to 100x; the program exits with 1 when it does.
//
//   bench_linear_time [BASE_KB]     (default 100: entries of 100 KB, 1 MB and 10 MB;
//                                    libraries of ten times that)
//
// The lists a parse fills are put in name order when they are first read in order (n log n,
// after the parse), which is not part of the times here.
//
// The three sizes of a shape run by turns in one process, round after round, each run with
// the caches flushed, and each size counts its fastest run in processor time, so that a
// machine busy with other work disturbs them alike. The process keeps the memory it frees for its next run, whatever
// the size (by default only small blocks are kept, and only small runs would find their memory at hand while large ones
// wait for fresh pages each time).

#include <malloc.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/kind_table.h"
#include "orca/orca_api.h"
#include "orca/writer/pbl_writer.h"
#include "parser/parser.h"
#include "pbaccess/orca_functions.h"
#include "platform/library_loader.h"
#include "platform/safe_file.h"
#include "platform/ui_host.h"
#include "settings/settings.h"

namespace {

using namespace tavimor;

constexpr double kAllowedGrowth = 1.5;

class CountingHost : public UiHost {
 public:
  MsgAnswer messageBox(const std::string&, const std::string&, MsgButtons, MsgIcon, MsgAnswer answer) override {
    ++boxes;
    return answer;
  }
  long boxes = 0;
};

// ---- entry sources of about `bytes` bytes, in six shapes ----

const std::string kForward = "forward\r\nglobal type w_bench from window\r\nend type\r\nend forward\r\n\r\n";

std::string randomName(std::mt19937& random) {
  std::string name = "v_";
  for (int i = 0; i < 10; ++i) name += static_cast<char>('a' + random() % 26);
  return name;
}

// A section of lines from `line(i)` until the text holds `bytes`.
std::string section(const std::string& head, const std::string& tail, size_t bytes,
                    const std::function<std::string(int)>& line) {
  std::string text = kForward + head;
  for (int i = 0; text.size() < bytes; ++i) text += line(i);
  return text + tail;
}

struct ParseShape {
  const char* name;
  std::function<std::string(size_t)> source;
};

std::vector<ParseShape> parseShapes() {
  return {
      {"random variable names",
       [](size_t bytes) {
         std::mt19937 random(22);
         return section("type variables\r\n", "end variables\r\n", bytes,
                        [&](int) { return "integer " + randomName(random) + "\r\n"; });
       }},
      {"ascending variable names",
       [](size_t bytes) {
         return section("type variables\r\n", "end variables\r\n", bytes, [](int i) {
           char name[16];
           std::snprintf(name, sizeof name, "v_%09d", i);
           return "integer " + std::string(name) + "\r\n";
         });
       }},
      {"many events",
       [](size_t bytes) {
         std::mt19937 random(11);
         return section("", "", bytes,
                        [&](int) { return "event ue_" + randomName(random) + ";return 1\r\nend event\r\n\r\n"; });
       }},
      {"many controls",
       [](size_t bytes) {
         std::mt19937 random(33);
         return section("", "", bytes, [&](int) {
           return "type cb_" + randomName(random) + " from commandbutton within w_bench\r\nend type\r\n\r\n";
         });
       }},
      {"';' runs in prototypes",
       [](size_t bytes) {
         return section("type prototypes\r\n", "end prototypes\r\n", bytes, [](int) { return ";\r\n"; });
       }},
      {"';' runs in variables",
       [](size_t bytes) {
         return section("type variables\r\n", "end variables\r\n", bytes, [](int) { return ";\r\n"; });
       }},
  };
}

// One full parse of the entry into a fresh model, as selecting its class makes it.
void parseOnce(const std::string& source) {
  CountingHost host;
  Settings settings;
  std::unique_ptr<TObjectManager> objects = std::make_unique<TObjectManager>();
  TpLibObject* globals = objects->newGlobalsObject();
  const bool cancel = false;
  TParser parser(ParserContext{host, settings, globals, objects, cancel});
  TpLibObject* entry = objects->NewLibObject();
  entry->Name = "w_bench";
  entry->EntryType = 7;
  entry->Kind = kindOfEntryType(7);
  parser.ParseEntry(*entry, source, true);
}

// ---- libraries of about `bytes` bytes, with chains and comments at the limits ----

void put32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void put16(std::string& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

// Entries named f_<n>, `count` of them, each with its own chain: the first with the comment
// `first`, the others with `comment`.
orca::PblImage libraryOf(size_t count, const std::string& comment, const std::string& first) {
  std::vector<orca::PblWriterEntry> entries;
  for (size_t i = 0; i < count; ++i) {
    orca::PblWriterEntry entry;
    entry.name = "f_" + std::to_string(i) + ".srf";
    entry.comment = i == 0 ? first : comment;
    entry.text = "global type f_x from function_object\r\nend type\r\n";
    entries.push_back(std::move(entry));
  }
  return orca::buildPbl(entries, orca::PblWriterOptions{});
}

// Points every entry record (ANSI) at the chain at `chain`, of `dataSize` bytes of data with
// `comment` bytes of comment first.
void pointEntriesAt(orca::PblImage& image, uint32_t chain, uint32_t dataSize, uint16_t comment) {
  for (uint32_t entry : image.entryOffsets) {
    put32(image.bytes, entry + 8, chain);
    put32(image.bytes, entry + 12, dataSize);
    put16(image.bytes, entry + 20, comment);
  }
}

struct ListShape {
  const char* name;
  std::function<std::string(size_t)> library;
};

// What an entry of libraryOf takes in the file: its record and its block of data.
constexpr size_t kEntryBytes = 32 + 512;

std::vector<ListShape> listShapes() {
  const std::string longest(0xFFFF, 'c');
  const uint32_t longestData = 0xFFFF + 48;  // the longest comment and the text of libraryOf
  return {
      {"comments of 65535 characters",
       [=](size_t bytes) { return libraryOf(std::max<size_t>(1, bytes / 67072), longest, longest).bytes; }},
      {"every entry on one chain of the longest comment",
       [=](size_t bytes) {
         // Short records fill the nodes, about a hundred entries to a node of 3 KB.
         orca::PblImage image = libraryOf(std::max<size_t>(2, (bytes - 67072) / kEntryBytes), "", longest);
         pointEntriesAt(image, image.dataOffsets[0], longestData, 0xFFFF);
         return image.bytes;
       }},
      {"every entry on one chain of empty blocks",
       [](size_t bytes) {
         orca::PblImage image = libraryOf(std::max<size_t>(2, bytes / 2 / kEntryBytes), "", "");
         // A block with the comment, and before it empty blocks ten bytes apart, each linked
         // to the one before it.
         const uint32_t data = static_cast<uint32_t>(image.bytes.size());
         std::string block = "DAT*" + std::string(6, '\0') + std::string(50, 'c');
         put16(block, 8, 50);
         block.resize(512, '\0');
         image.bytes += block;
         const uint32_t base = data + 512;
         const uint32_t count = static_cast<uint32_t>(bytes / 2 / 10);
         for (uint32_t i = 0; i < count; ++i) {
           std::string empty = "DAT*" + std::string(6, '\0');
           put32(empty, 4, i == 0 ? data : base + (i - 1) * 10);
           image.bytes += empty;
         }
         pointEntriesAt(image, base + (count - 1) * 10, 100, 50);
         return image.bytes;
       }},
  };
}

// ---- measuring ----

constexpr int kFactors[] = {1, 10, 100};
constexpr int kSizes = 3;

// The processor time this process has had: what the work took, without the time other
// processes of a busy machine had in between.
double cpuSeconds() {
  struct timespec now {};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

// Fills the processor's caches with other data, so that a run does not find its input and
// memory there from the run before: a small input would, a large one cannot.
void flushCaches() {
  static std::vector<char> other(64 << 20);
  for (size_t i = 0; i < other.size(); i += 64) ++other[i];
}

// Runs `body` in a process of its own that keeps the memory it frees for later use; returns
// what the body wrote (n doubles) and the process's peak memory, or an empty result.
std::vector<double> inChild(size_t n, const std::function<std::vector<double>()>& body, long* peakKb) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFds[0]);
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, 1 << 30);
    const std::vector<double> result = body();
    const size_t bytes = result.size() * sizeof(double);
    ::_exit(result.size() == n && ::write(pipeFds[1], result.data(), bytes) == static_cast<ssize_t>(bytes) ? 0 : 1);
  }
  ::close(pipeFds[1]);
  std::vector<double> result(n);
  const bool read = ::read(pipeFds[0], result.data(), n * sizeof(double)) == static_cast<ssize_t>(n * sizeof(double));
  ::close(pipeFds[0]);
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  if (peakKb) *peakKb = usage.ru_maxrss;
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? result : std::vector<double>{};
}

struct Shape {
  const char* name;
  // Makes the input of size i (0, 1, 2 for 1x, 10x, 100x) and returns its bytes.
  std::function<size_t(int)> prepare;
  // Reads input i once.
  std::function<void(int)> work;
};

// Measures a shape: the three sizes take turns for five rounds of about a fifth of a second
// each, so that a machine that grows busier slows all of them alike; the fastest run of each
// counts. Its peak memory is that of a process that read it once.
// Prints a line per size; returns whether the time per megabyte stayed within bounds.
bool measureShape(const Shape& shape) {
  const std::vector<double> result = inChild(
      2 * kSizes,
      [&] {
        std::vector<double> out(2 * kSizes, 1e9);
        int runsPerRound[kSizes];
        for (int i = 0; i < kSizes; ++i) {
          out[kSizes + i] = static_cast<double>(shape.prepare(i));
          const double start = cpuSeconds();
          shape.work(i);
          // Enough runs for a fifth of a second in each round, ten at the most.
          runsPerRound[i] = std::min(10, 1 + static_cast<int>(0.2 / std::max(cpuSeconds() - start, 1e-6)));
        }
        for (int round = 0; round < 5; ++round) {
          for (int i = 0; i < kSizes; ++i) {
            for (int run = 0; run < runsPerRound[i]; ++run) {
              flushCaches();
              const double start = cpuSeconds();
              shape.work(i);
              out[i] = std::min(out[i], cpuSeconds() - start);
            }
          }
        }
        return out;
      },
      nullptr);
  bool linear = result.size() == 2 * kSizes;
  std::vector<double> perMb;
  for (int i = 0; i < kSizes && linear; ++i) {
    long peakKb = 0;
    const bool once = !inChild(
                           1,
                           [&] {
                             shape.prepare(i);
                             shape.work(i);
                             return std::vector<double>{0};
                           },
                           &peakKb)
                           .empty();
    const double megabytes = result[kSizes + i] / 1e6;
    perMb.push_back(result[i] / megabytes);
    std::printf("  %-52s %3dx %7.2f MB %8.2f ms/MB  peak %7.1f MB%s\n", i == 0 ? shape.name : "", kFactors[i],
                megabytes, perMb.back() * 1e3, peakKb / 1024.0, once ? "" : "  (failed)");
    linear = linear && once;
  }
  if (!linear) {
    std::printf("  %-52s failed\n", shape.name);
    return false;
  }
  const double growth = perMb.back() / perMb.front();
  std::printf("  %-52s growth from 1x to 100x: %.2f %s\n", "", growth, growth <= kAllowedGrowth ? "ok" : "GROWS");
  return growth <= kAllowedGrowth;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const size_t base = (argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 100) * 1000;
  if (base == 0) {
    std::fprintf(stderr, "usage: bench_linear_time [BASE_KB]\n");
    return 2;
  }
  bool allLinear = true;

  std::printf("parsing an entry in full (time per MB of source):\n");
  for (const ParseShape& parse : parseShapes()) {
    std::string sources[kSizes];
    allLinear = measureShape({parse.name,
                              [&](int i) {
                                sources[i] = parse.source(base * kFactors[i]);
                                return sources[i].size();
                              },
                              [&](int i) { parseOnce(sources[i]); }}) &&
                allLinear;
  }

  std::string error;
  std::unique_ptr<LoadedLibrary> dll = LoadedLibrary::open("PBORC050.DLL", &error);
  OrcaFunctions orca;
  if (!dll || bindOrcaFunctions(*dll, orca)) {
    std::fprintf(stderr, "cannot load the ORCA library: %s\n", error.c_str());
    return 1;
  }
  std::string directory =
      (std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + std::string("/tavimor-bench-XXXXXX");
  if (!mkdtemp(directory.data())) return 1;
  auto pathOf = [&](int i) { return directory + "/bench" + std::to_string(i) + ".pbl"; };
  // Libraries of ten times the base size, as large as real libraries come at 1x.
  std::printf("listing a library (time per MB of library):\n");
  for (const ListShape& list : listShapes()) {
    allLinear = measureShape({list.name,
                              [&](int i) {
                                const std::string bytes = list.library(10 * base * kFactors[i]);
                                return replaceFileContents(pathOf(i), bytes, nullptr) ? bytes.size() : 0;
                              },
                              [&](int i) {
                                HPBORCA session = orca.sessionOpen();
                                char comment[PBORCA_MAXCOMMENT + 1];
                                orca.libraryDirectory(
                                    session, pathOf(i).c_str(), comment, sizeof comment, [](PBORCA_DIRENTRY*, void*) {},
                                    nullptr);
                                orca.sessionClose(session);
                              }}) &&
                allLinear;
  }
  std::filesystem::remove_all(directory);
  return allLinear ? 0 : 1;
}
