// The demo application of demo/: its exported sources as committed, the libraries the build
// packs from them (read back through our ORCA library), and the Wine prefix and settings
// directory the build writes for scripts/run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "orca/orca_api.h"
#include "pbaccess/orca_functions.h"
#include "pbaccess/orca_session.h"
#include "platform/library_loader.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"
#include "platform/text/names.h"
#include "platform/wine_prefix.h"
#include "settings/settings.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = fs::path(TAVIMOR_SOURCE_DIR) / "demo" / "src";
const fs::path kDemoDir = fs::path(TAVIMOR_BIN_DIR) / ".." / "demo";

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The ORCA entry type of an exported file's extension, -1 for any other file.
int32_t entryTypeOf(const std::string& extension) {
  static const std::map<std::string, int32_t> types = {
      {".sra", PBORCA_APPLICATION}, {".srf", PBORCA_FUNCTION}, {".srm", PBORCA_MENU},      {".srs", PBORCA_STRUCTURE},
      {".sru", PBORCA_USEROBJECT},  {".srw", PBORCA_WINDOW},   {".srd", PBORCA_DATAWINDOW}};
  auto found = types.find(extension);
  return found == types.end() ? -1 : found->second;
}

struct Entry {
  std::string name;
  int32_t type;
  bool operator<(const Entry& other) const { return std::tie(name, type) < std::tie(other.name, other.type); }
  bool operator==(const Entry& other) const = default;
};

// Each folder of demo/src is one library, named like the folder.
std::vector<std::string> libraryNames() {
  std::vector<std::string> names;
  for (const auto& dir : fs::directory_iterator(kSourceDir))
    if (dir.is_directory()) names.push_back(dir.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::set<Entry> sourceEntries(const std::string& library) {
  std::set<Entry> entries;
  for (const auto& file : fs::directory_iterator(kSourceDir / library))
    entries.insert({file.path().stem().string(), entryTypeOf(file.path().extension().string())});
  return entries;
}

TEST(DemoSources, AreExportFilesWithTheirHeaderAndCrLfLineEnds) {
  const std::vector<std::string> libraries = libraryNames();
  ASSERT_GE(libraries.size(), 4u);
  size_t files = 0;
  for (const std::string& library : libraries) {
    for (const auto& file : fs::directory_iterator(kSourceDir / library)) {
      const std::string name = file.path().filename().string();
      SCOPED_TRACE(library + "/" + name);
      ++files;
      EXPECT_NE(entryTypeOf(file.path().extension().string()), -1) << "not an exported source file";
      const std::string text = readFile(file.path());
      const std::string header = "$PBExportHeader$" + name + "\r\n";
      EXPECT_EQ(text.compare(0, header.size(), header), 0) << "first line must be " << header;
      EXPECT_EQ(text.compare(header.size(), 18, "$PBExportComments$"), 0);
      for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        ASSERT_LT(c, 0x80) << "non-ASCII byte at " << i;
        if (c == '\n') {
          ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "LF without CR at " << i;
        }
        if (c == '\r') {
          ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "CR without LF at " << i;
        }
      }
      EXPECT_TRUE(text.ends_with("\r\n"));
    }
  }
  EXPECT_GE(files, 40u);
}

// The packed libraries, opened through our ORCA library. Skips when either is not built.
class DemoLibraries : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const std::string& name : libraryNames()) {
      const fs::path pbl = kDemoDir / (name + ".pbl");
      if (!fs::is_regular_file(pbl)) GTEST_SKIP() << "demo not packed: " << pbl;
      libraries_.push_back(pbl.string());
    }
    std::string error;
    orca_ = LoadedLibrary::open(kDefaultOrcaName, &error, TAVIMOR_BIN_DIR);
    if (!orca_) GTEST_SKIP() << "ORCA library not built: " << error;
    bindOrcaFunctions(*orca_, api_);
    ASSERT_TRUE(api_.sessionOpen && api_.sessionClose && api_.libraryDirectory && api_.entryExport);
    orcaSession_ = std::make_unique<OrcaSession>(api_);
    session_ = orcaSession_->handle();
    ASSERT_NE(session_, nullptr);
  }
  void TearDown() override { orcaSession_.reset(); }

  struct Listing {
    std::string comment;
    std::vector<Entry> entries;
  };

  Listing list(const std::string& pbl) {
    Listing listing;
    char comment[PBORCA_MAXCOMMENT + 1] = {};
    auto collect = [](PBORCA_DIRENTRY* entry, void* data) {
      static_cast<std::vector<Entry>*>(data)->push_back({entry->lpszEntryName, entry->otEntryType});
    };
    EXPECT_EQ(api_.libraryDirectory(session_, pbl.c_str(), comment, sizeof comment, collect, &listing.entries),
              PBORCA_OK)
        << pbl;
    listing.comment = comment;
    return listing;
  }

  std::string exportEntry(const std::string& pbl, const Entry& entry) {
    std::vector<char> buffer(250000);
    EXPECT_EQ(api_.entryExport(session_, pbl.c_str(), entry.name.c_str(), entry.type, buffer.data(),
                               static_cast<int32_t>(buffer.size())),
              PBORCA_OK)
        << entry.name;
    return buffer.data();
  }

  std::vector<std::string> libraries_;  // the packed files, in the order of libraryNames()
  std::unique_ptr<LoadedLibrary> orca_;
  OrcaFunctions api_;
  std::unique_ptr<OrcaSession> orcaSession_;
  HPBORCA session_ = nullptr;
};

TEST_F(DemoLibraries, ListEverySourceFileAsAnEntryWithTheLibraryComment) {
  const std::vector<std::string> names = libraryNames();
  size_t total = 0;
  for (size_t i = 0; i < libraries_.size(); ++i) {
    SCOPED_TRACE(libraries_[i]);
    Listing listing = list(libraries_[i]);
    EXPECT_FALSE(listing.comment.empty());
    std::set<Entry> listed(listing.entries.begin(), listing.entries.end());
    EXPECT_EQ(listed.size(), listing.entries.size()) << "an entry is listed twice";
    EXPECT_EQ(listed, sourceEntries(names[i]));
    total += listing.entries.size();
  }
  EXPECT_GE(libraries_.size(), 4u);
  EXPECT_GE(total, 40u);
}

TEST_F(DemoLibraries, ExportTheSourceWithoutTheExportHeaderLines) {
  const std::string pbl = (kDemoDir / "oebase.pbl").string();
  const std::string file = readFile(kSourceDir / "oebase" / "w_base.srw");
  const size_t start = file.find("\r\n", file.find("$PBExportComments$")) + 2;
  EXPECT_EQ(exportEntry(pbl, {"w_base", PBORCA_WINDOW}), file.substr(start));
}

TEST_F(DemoLibraries, HoldOneApplicationAndOneEntryFoundAgainInALaterLibrary) {
  std::map<std::string, std::vector<size_t>, NameLess> foundIn;
  int applications = 0;
  for (size_t i = 0; i < libraries_.size(); ++i)
    for (const Entry& entry : list(libraries_[i]).entries) {
      foundIn[entry.name].push_back(i);
      applications += entry.type == PBORCA_APPLICATION;
    }
  EXPECT_EQ(applications, 1);
  std::vector<std::string> duplicates;
  for (const auto& [name, where] : foundIn)
    if (where.size() > 1) duplicates.push_back(name);
  EXPECT_EQ(duplicates, std::vector<std::string>{"f_format_money"});
}

// The ancestor named by the "global type <name> from <ancestor>" line of the forward section.
std::string ancestorOf(const std::string& source, const std::string& name) {
  const std::string opening = "global type " + name + " from ";
  const size_t at = source.find(opening);
  if (at == std::string::npos) return {};
  const size_t start = at + opening.size();
  return source.substr(start, source.find("\r\n", start) - start);
}

TEST_F(DemoLibraries, NameAnAncestorForEveryWindowMenuAndUserObject) {
  // Built-in PowerBuilder classes the demo inherits from directly.
  const std::set<std::string> builtIn = {"window",      "menu",       "userobject",    "nonvisualobject",
                                         "transaction", "datawindow", "commandbutton", "singlelineedit"};
  std::map<std::string, std::string> ancestors;
  for (const std::string& pbl : libraries_)
    for (const Entry& entry : list(pbl).entries)
      if (entry.type == PBORCA_WINDOW || entry.type == PBORCA_MENU || entry.type == PBORCA_USEROBJECT)
        ancestors[entry.name] = ancestorOf(exportEntry(pbl, entry), entry.name);

  for (const auto& [name, ancestor] : ancestors) {
    EXPECT_FALSE(ancestor.empty()) << name;
    EXPECT_TRUE(builtIn.count(ancestor) || ancestors.count(ancestor)) << name << " inherits the unknown " << ancestor;
  }
  // The longest chain of the demo's own windows.
  size_t deepest = 0;
  for (const auto& [name, ancestor] : ancestors) {
    size_t depth = 0;
    for (std::string at = name; ancestors.count(at) && depth < ancestors.size(); at = ancestors[at]) ++depth;
    if (name.starts_with("w_")) deepest = std::max(deepest, depth);
  }
  EXPECT_GE(deepest, 3u);
  EXPECT_EQ(ancestors["w_customer_sheet"], "w_sheet");
  EXPECT_EQ(ancestors["w_sheet"], "w_base");
  EXPECT_EQ(ancestors["u_dw_lines"], "u_dw");
  EXPECT_EQ(ancestors["m_customer"], "m_frame");
}

// The Wine prefix and the settings directory scripts/run starts the browser with.
TEST(DemoPrefix, LeadsFromRegistryAndWinIniToThePbIniOfThePackedLibraries) {
  const fs::path prefixDir = kDemoDir / "prefix";
  const fs::path settings = kDemoDir / "config" / "tavimor" / "tavimor.ini";
  if (!fs::is_regular_file(prefixDir / "system.reg")) GTEST_SKIP() << "demo prefix not written: " << prefixDir;
  const WinePrefix prefix(fs::canonical(prefixDir).string());

  const std::optional<std::string> exe = RegistryStore(prefix).readString(
      RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\pb60.exe", "");
  ASSERT_TRUE(exe.has_value());
  const std::string lowered = asciiLower(*exe);
  ASSERT_TRUE(lowered.ends_with("\\pb60.exe")) << *exe;
  const std::string pbDir = lowered.substr(0, lowered.size() - 9);
  EXPECT_EQ(asciiLower(readProfileString(prefix.windowsDirectory() + "/win.ini", "PowerBuilder", "initpath060", "")),
            pbDir);

  const std::string pbIni = prefix.toLocalPath(pbDir + "\\pb.ini");
  ASSERT_TRUE(fs::is_regular_file(pbIni)) << pbIni;
  const std::string app = readProfileString(pbIni, "Application", "AppName", "");
  const std::string appLib = readProfileString(pbIni, "Application", "AppLib", "");
  EXPECT_EQ(app, "ordentry");
  std::vector<std::string> pieces;
  std::stringstream list(readProfileString(pbIni, "Application", "$" + appLib + "(" + app + ")", ""));
  for (std::string piece; std::getline(list, piece, ';');) pieces.push_back(piece);
  const std::vector<std::string> names = libraryNames();
  ASSERT_EQ(pieces.size(), names.size());
  EXPECT_EQ(pieces.front(), appLib);
  for (const std::string& piece : pieces) {
    const std::string local = prefix.toLocalPath(piece);
    ASSERT_TRUE(fs::is_regular_file(local)) << piece;
    const std::string stem = asciiLower(fs::path(local).stem().string());
    EXPECT_TRUE(std::count(names.begin(), names.end(), stem)) << piece;
    EXPECT_EQ(readFile(local), readFile(kDemoDir / (stem + ".pbl"))) << piece << " is not the packed library";
  }

  // Settings: PB.INI from PowerBuilder's location, the Select Application pane, the demo
  // application preselected, and no exit question.
  ASSERT_TRUE(fs::is_regular_file(settings)) << settings;
  const std::string path = settings.string();
  EXPECT_EQ(readProfileString(path, "StartUp", "IniPrecedence", ""), "pb");
  EXPECT_EQ(readProfileString(path, "StartUp", "StartUpOption", ""), "select");
  EXPECT_EQ(readProfileString(path, "StartUp", "ConfirmExit", ""), "0");
  EXPECT_EQ(readProfileString(path, "StartUp", "AppName", ""), app);
  EXPECT_EQ(readProfileString(path, "StartUp", "AppLib", ""), appLib);

  // Every window has a placement that fits a 1280 x 800 screen, so that the first start shows
  // usable windows rather than the 200 x 200 default.
  for (const char* section : {"TMainForm", "TwClasses", "TwVariables", "TwFunctions", "TwHierarchy", "TwScript",
                              "TwSelapp", "TwOInfo", "TwDups", "TwLibList"}) {
    SCOPED_TRACE(section);
    auto value = [&](const char* key) { return std::atoi(readProfileString(path, section, key, "-1").c_str()); };
    EXPECT_GE(value("x"), 0);
    EXPECT_GE(value("y"), 0);
    EXPECT_GT(value("width"), 200);
    EXPECT_GT(value("height"), 200);
    EXPECT_LE(value("x") + value("width"), 1280);
    EXPECT_LE(value("y") + value("height"), 800);
  }
}

}  // namespace
}  // namespace tavimor
